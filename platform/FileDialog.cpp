/*
 * Lets a person walk through folders and settle on one path, then hands that path, or nothing, to
 * a callback. Opening a dialog puts a new browser in gActiveBrowser and moves the previous one to
 * gReplacedBrowsers, which the next draw empties. On each draw the clicks and keys of the frame
 * are gathered first, then a picked entry is applied, and after it a cancel or a confirm. Both of
 * those end in Finish, which closes the browser before it runs the callback, while a refused
 * confirm leaves the browser open with a message.
 */
#include "platform/FileDialog.h"

#include <cctype>
#include <filesystem>
#include <memory>

#include <imgui.h>
#include <imgui_stdlib.h>

namespace platform
{
namespace
{
// A finished browser stays here until another replaces it or DropFileDialog moves it away, so a
// non-null pointer alone does not mean that a dialog is open.
std::unique_ptr<FileBrowser> gActiveBrowser;
// Browsers replaced while one of their own calls runs (a callback that opens the next dialog) live
// until the next draw, so no caller is left holding a deleted browser.
std::vector<std::unique_ptr<FileBrowser>> gReplacedBrowsers;

bool EndsWithNoCase(const std::string& text, const std::string& suffix)
{
    // Without this check the unsigned subtraction below would wrap around for a text shorter than
    // the suffix.
    if (text.size() < suffix.size())
        return false;
    for (size_t i = 0; i < suffix.size(); ++i)
    {
        // For "notes.TXT" and ".txt" the sizes are 9 and 4, so the comparison starts at index 5,
        // the dot.
        const char a = text[text.size() - suffix.size() + i];
        const char b = suffix[i];
        if (std::tolower(static_cast<unsigned char>(a)) != std::tolower(static_cast<unsigned char>(b)))
            return false;
    }
    return true;
}

// Works on the text of the path alone: "maps/old" joined with ".." gives "maps/", and "." with
// ".." gives "..". An absolute name replaces the folder, so a full path typed as the file name is
// taken as it stands.
std::string Join(const std::string& folder, const std::string& name)
{
    return (std::filesystem::path(folder) / name).lexically_normal().string();
}

void Open(FileDialogKind kind, const std::string& folder, FileChosen onChosen)
{
    FileBrowser* previous = gActiveBrowser.get();
    if (gActiveBrowser)
        gReplacedBrowsers.push_back(std::move(gActiveBrowser));
    // The new browser is in place before the old one is cancelled, so the old callback already
    // finds the new dialog active. When that callback is itself what opens this dialog, the old
    // browser is closed by then and is not cancelled twice.
    gActiveBrowser = std::make_unique<FileBrowser>(kind, folder, std::move(onChosen));
    if (previous && previous->IsOpen())
        previous->Cancel();
}
}

FileBrowser::FileBrowser(FileDialogKind kind, const std::string& folder, FileChosen onChosen)
    : kind_(kind), folder_(folder.empty() ? "." : folder), onChosen_(std::move(onChosen))
{
    Refresh();
}

const std::vector<std::string>& FileBrowser::FilterNames()
{
    // The position in this list is the filter number. Refresh lets everything through for 0 and
    // treats every other number as the text filter, so a further name here needs a rule there.
    static const std::vector<std::string> names = {"All (*.*)", "Text (*.TXT)"};
    return names;
}

void FileBrowser::Refresh()
{
    entries_.clear();
    for (DirectoryEntry& entry : ListEntries(folder_))
    {
        // Windows patterns ignore case, so "*.TXT" takes "notes.txt" too.
        if (entry.isFolder || kind_ == FileDialogKind::Save || filter_ == 0 || EndsWithNoCase(entry.name, ".txt"))
            entries_.push_back(std::move(entry));
    }
}

void FileBrowser::Pick(const DirectoryEntry& entry)
{
    problem_.clear();
    if (!entry.isFolder)
    {
        fileName_ = entry.name;
        return;
    }
    // The entry is not read after this line, so it may be a reference into Entries(), which
    // Refresh empties.
    folder_ = Join(folder_, entry.name);
    Refresh();
}

void FileBrowser::GoUp()
{
    problem_.clear();
    folder_ = Join(folder_, "..");
    Refresh();
}

void FileBrowser::SetFilter(int filter)
{
    // A number out of range falls back to 0, which keeps Filter() a valid index into FilterNames()
    // for the drawing code.
    filter_ = (filter >= 0 && filter < static_cast<int>(FilterNames().size())) ? filter : 0;
    Refresh();
}

void FileBrowser::Confirm()
{
    if (fileName_.empty())
    {
        problem_ = "Choose a file name.";
        return;
    }
    const std::string path = Join(folder_, fileName_);
    // With an error code the file checks answer false instead of throwing, so a path that cannot
    // be examined is refused like a missing one.
    std::error_code error;
    if (kind_ == FileDialogKind::Open && !std::filesystem::is_regular_file(path, error))
    {
        problem_ = "The file " + path + " does not exist.";
        return;
    }
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare "a.txt" in folder "." normalizes to "a.txt" with an empty parent, which is why "." is
    // checked in its place. A regular file that already exists passes.
    if (kind_ == FileDialogKind::Save &&
        (std::filesystem::is_directory(path, error) || !std::filesystem::is_directory(parent.empty() ? "." : parent, error)))
    {
        problem_ = "The folder of " + path + " does not exist.";
        return;
    }
    Finish(path);
}

void FileBrowser::Cancel()
{
    Finish(std::nullopt);
}

void FileBrowser::Finish(const std::optional<std::string>& path)
{
    if (!open_)
        return;
    // Cleared before the callback runs, so a Cancel or Confirm made from inside it returns at once
    // and the answer is given only once.
    open_ = false;
    // The callback may open the next dialog, which replaces this one: call it last.
    FileChosen onChosen = std::move(onChosen_);
    if (onChosen)
        onChosen(path);
}

void ChooseOpenFile(const std::string& folder, FileChosen onChosen)
{
    Open(FileDialogKind::Open, folder, std::move(onChosen));
}

void ChooseSaveFile(const std::string& folder, FileChosen onChosen)
{
    Open(FileDialogKind::Save, folder, std::move(onChosen));
}

FileBrowser* ActiveFileDialog()
{
    return gActiveBrowser && gActiveBrowser->IsOpen() ? gActiveBrowser.get() : nullptr;
}

void DropFileDialog()
{
    // Kept until the next draw, as a replaced one is: this may run from inside its own callback.
    if (gActiveBrowser)
        gReplacedBrowsers.push_back(std::move(gActiveBrowser));
}

void DrawFileDialog()
{
    // Emptied before this draw calls into a browser. One that is replaced or dropped by a callback
    // further down therefore outlives the rest of this function.
    gReplacedBrowsers.clear();
    FileBrowser* browser = ActiveFileDialog();
    if (!browser)
        return;
    const bool opening = browser->Kind() == FileDialogKind::Open;
    // ImGui takes the id from "###" onwards, so both titles name the same popup and the check
    // below finds either.
    const char* title = opening ? "Open file###FileDialog" : "Save file###FileDialog";
    if (!ImGui::IsPopupOpen("###FileDialog"))
        ImGui::OpenPopup(title);
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(560.0f, 400.0f), ImGuiCond_Appearing);
    if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_NoSavedSettings))
        return;

    ImGui::TextUnformatted(browser->Folder().c_str());
    if (ImGui::Button("Up"))
        browser->GoUp();
    if (opening)
    {
        ImGui::SameLine();
        ImGui::SetNextItemWidth(160.0f);
        const auto& filters = FileBrowser::FilterNames();
        if (ImGui::BeginCombo("Filter", filters[browser->Filter()].c_str()))
        {
            for (int i = 0; i < static_cast<int>(filters.size()); ++i)
                if (ImGui::Selectable(filters[i].c_str(), i == browser->Filter()))
                    browser->SetFilter(i);
            ImGui::EndCombo();
        }
    }

    // Height kept free under the list: two framed rows for the name field and the buttons, and one
    // text line for the problem.
    const float footer = ImGui::GetFrameHeightWithSpacing() * 2.0f + ImGui::GetTextLineHeightWithSpacing();
    std::optional<DirectoryEntry> picked;
    bool confirmed = false;
    if (ImGui::BeginChild("Entries", ImVec2(0.0f, -footer), true))
    {
        for (const DirectoryEntry& entry : browser->Entries())
        {
            const std::string label = entry.isFolder ? entry.name + "/" : entry.name;
            const bool selected = !entry.isFolder && entry.name == browser->FileName();
            if (ImGui::Selectable(label.c_str(), selected, ImGuiSelectableFlags_AllowDoubleClick))
            {
                const bool twice = ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
                // Folders open on a double click, files are chosen by one.
                if (!entry.isFolder || twice)
                    picked = entry;
                // The pick is applied before the confirm below, so a double click on a file both
                // names it and accepts it in the same frame.
                confirmed = twice && !entry.isFolder;
            }
        }
    }
    ImGui::EndChild();
    // Acted on after the loop: picking a folder replaces the list being walked.
    if (picked)
        browser->Pick(*picked);

    ImGui::SetNextItemWidth(-1.0f);
    // The name field has the keyboard from the start, so a name can be typed straight away.
    if (ImGui::IsWindowAppearing())
        ImGui::SetKeyboardFocusHere();
    if (ImGui::InputText("##FileName", &browser->FileName(), ImGuiInputTextFlags_EnterReturnsTrue))
        confirmed = true;
    ImGui::TextColored(ImVec4(1.0f, 0.4f, 0.4f, 1.0f), "%s", browser->Problem().c_str());
    if (ImGui::Button(opening ? "Open" : "Save"))
        confirmed = true;
    ImGui::SameLine();
    const bool cancelled = ImGui::Button("Cancel") || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape));

    // Cancel wins when both happen in one frame.
    if (cancelled)
        browser->Cancel();
    else if (confirmed)
        browser->Confirm();
    // The callback may have opened another dialog by now; this pointer still means the one drawn
    // here, whose popup has to close.
    if (!browser->IsOpen())
        ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
}
}
