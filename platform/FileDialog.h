// FileDialog: the editors' open and save dialogs, our own small file browser drawn with Dear ImGui.
// Choose*File opens the browser as a modal popup and returns at once; the callback runs later, from
// DrawFileDialog, with the chosen path, or with nothing when the person cancels. Browsing never
// changes the working directory. One dialog at a time: opening another cancels the first.
// DrawFileDialog must be called once per frame inside the ImGui frame (the tweak-bar layer does).
// Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/DirectoryList.h"

namespace platform
{
enum class FileDialogKind
{
    Open,
    Save,
};

using FileChosen = std::function<void(const std::optional<std::string>& path)>;

// The browser's state and rules, apart from its drawing, so tests drive it as a person would.
class FileBrowser
{
public:
    // An empty folder opens in the working directory.
    FileBrowser(FileDialogKind kind, const std::string& folder, FileChosen onChosen);

    FileDialogKind Kind() const { return kind_; }
    const std::string& Folder() const { return folder_; }
    // The folder's entries that the filter lets through (folders always), folders first.
    const std::vector<DirectoryEntry>& Entries() const { return entries_; }

    // A folder entry browses into it; a file entry becomes the file name.
    void Pick(const DirectoryEntry& entry);
    void GoUp();
    std::string& FileName() { return fileName_; }

    // The open dialog's filters: "All" ("*.*", the first, chosen at the start) and "Text" ("*.TXT").
    static const std::vector<std::string>& FilterNames();
    int Filter() const { return filter_; }
    void SetFilter(int filter);

    // Chooses folder + file name: the open dialog needs an existing file, the save dialog an existing
    // folder. A refusal keeps the dialog open and explains itself in Problem().
    void Confirm();
    void Cancel();
    bool IsOpen() const { return open_; }
    const std::string& Problem() const { return problem_; }

private:
    void Refresh();
    void Finish(const std::optional<std::string>& path);

    FileDialogKind kind_;
    std::string folder_;
    std::vector<DirectoryEntry> entries_;
    std::string fileName_;
    int filter_ = 0;
    std::string problem_;
    FileChosen onChosen_;
    bool open_ = true;
};

void ChooseOpenFile(const std::string& folder, FileChosen onChosen);
void ChooseSaveFile(const std::string& folder, FileChosen onChosen);

// The open dialog, or null when none is open.
FileBrowser* ActiveFileDialog();
// Ends the open dialog without an answer, as the bars end with the editor that asked: nothing it was
// opened for may run after that.
void DropFileDialog();
void DrawFileDialog();
}
