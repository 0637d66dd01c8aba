#include "data/ExportFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/TweakBar.h"

namespace
{
constexpr const char* kJsonEnding = ".json";
// A designer may keep files of any name beside an export, "<name>.tmp" and "<name>.old" among them, so
// the writer's own files are hidden ones with a number, made only where no file of that name exists.
constexpr const char* kWrittenRole = "new";
constexpr const char* kAsideRole = "old";
constexpr int kSideNameTries = 1000;

// Creates an empty file of a name nobody uses beside path and returns its name; empty when none
// could be made. Only a file made here is ever written over, renamed or removed by the writer.
std::string MakeSideFile(const std::string& path, const char* role)
{
    const std::filesystem::path target(path);
    for (int number = 1; number <= kSideNameTries; ++number)
    {
        const std::string name = "." + target.filename().string() + "." + role + std::to_string(number);
        const std::string side = (target.parent_path() / name).string();
        errno = 0;
        if (std::FILE* file = std::fopen(side.c_str(), "wbx"))
        {
            std::fclose(file);
            return side;
        }
        if (errno != EEXIST)
            break;
    }
    return std::string();
}

bool WriteWholeFile(const std::string& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

// One file of the set on its way: the target, the file holding its new text and, once the old
// target is kept aside, the file holding that.
struct Placement
{
    std::string target;
    std::string written;
    std::string aside;      // made only when the target exists
    bool keptAside = false; // the old target was renamed to aside
    bool replaced = false;  // the new file is in place
};

// Moves each written file over its target. An old target is kept aside until every new file is in
// place; when one cannot be, the targets already replaced get their old files back (or go, where
// there was none), so the set is never left half old and half new. failed names the file that
// could not be replaced.
bool ReplaceAll(std::vector<Placement>& set, std::string& failed)
{
    size_t placed = 0;
    for (; placed < set.size(); ++placed)
    {
        Placement& file = set[placed];
        std::error_code error;
        if (std::filesystem::is_regular_file(file.target, error))
        {
            file.aside = MakeSideFile(file.target, kAsideRole);
            if (file.aside.empty() || std::rename(file.target.c_str(), file.aside.c_str()) != 0)
                break;
            file.keptAside = true;
        }
        if (std::rename(file.written.c_str(), file.target.c_str()) != 0)
            break;
        file.replaced = true;
    }
    const bool complete = placed == set.size();
    for (Placement& file : set)
    {
        if (!complete)
        {
            if (!file.replaced)
                std::remove(file.written.c_str());
            if (file.keptAside)
                std::rename(file.aside.c_str(), file.target.c_str());
            else if (file.replaced)
                std::remove(file.target.c_str());
        }
        if (!file.aside.empty() && (complete || !file.keptAside))
            std::remove(file.aside.c_str());
    }
    if (!complete)
        failed = set[placed].target;
    return complete;
}

// The first path of files that names the same file as an earlier one, however it is spelled.
std::string NamedTwice(const std::vector<std::pair<std::string, std::string>>& files)
{
    std::set<std::filesystem::path> seen;
    for (const auto& file : files)
    {
        std::error_code error;
        std::filesystem::path same = std::filesystem::weakly_canonical(file.first, error);
        if (error)
            same = std::filesystem::path(file.first).lexically_normal();
        if (!seen.insert(same).second)
            return file.first;
    }
    return std::string();
}

std::vector<std::string> Existing(const std::vector<std::string>& files)
{
    std::vector<std::string> existing;
    for (const std::string& file : files)
    {
        std::error_code error;
        if (std::filesystem::exists(file, error))
            existing.push_back(file);
    }
    return existing;
}

// The question before existing files are replaced. A set is named by the chosen name, its files by
// what they add to it.
std::string ReplaceQuestion(const std::string& chosen, const std::vector<std::string>& existing,
                            const std::string& setName)
{
    if (setName.empty())
        return existing.front() + " exists. Replace it?";
    std::string files;
    for (const std::string& file : existing)
    {
        const bool added = file.size() > chosen.size() && file.compare(0, chosen.size(), chosen) == 0;
        files += (files.empty() ? "" : ", ") + (added ? file.substr(chosen.size()) : file);
    }
    return "The " + setName + " " + chosen + " exists (" + files + "). Replace it?";
}
}

std::string JsonFileName(const std::string& path)
{
    const std::string ending(kJsonEnding);
    const bool endsSo = path.size() >= ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0;
    return endsSo ? path : path + ending;
}

bool WriteFilesWhole(const std::vector<std::pair<std::string, std::string>>& files, std::string& failed)
{
    // Two texts for one file cannot both be kept; the set is refused before anything is touched.
    failed = NamedTwice(files);
    if (!failed.empty())
        return false;
    std::vector<Placement> set;
    for (const auto& [path, text] : files)
    {
        Placement file;
        file.target = path;
        file.written = MakeSideFile(path, kWrittenRole);
        if (file.written.empty() || !WriteWholeFile(file.written, text))
        {
            if (!file.written.empty())
                std::remove(file.written.c_str());
            for (const Placement& done : set)
                std::remove(done.written.c_str());
            failed = path;
            return false;
        }
        set.push_back(file);
    }
    return ReplaceAll(set, failed);
}

void ChooseExportFile(const std::string& folder, std::function<std::vector<std::string>(const std::string&)> filesOf,
                      std::function<void(const std::string&)> write, const std::string& setName)
{
    platform::ChooseSaveFile(folder, [filesOf, write, setName](const std::optional<std::string>& path) {
        if (!path || path->empty())
            return;
        const std::string chosen = *path;
        // Asked once the dialog has gone, as every question of the bars is.
        platform::TweakBarDefer([filesOf, write, setName, chosen] {
            const std::vector<std::string> existing = Existing(filesOf(chosen));
            if (existing.empty())
            {
                write(chosen);
                return;
            }
            platform::TweakBarConfirm("ERROR", ReplaceQuestion(chosen, existing, setName), [write, chosen](bool yes) {
                if (yes)
                    write(chosen);
            });
        });
    });
}

void ReportExported(const std::vector<std::string>& files, const std::string& note)
{
    std::string text = "Exported to:";
    for (const std::string& file : files)
        text += "\n" + file;
    if (!note.empty())
        text += "\n\n" + note;
    // Not a failure, so not captioned "ERROR" as the failures are.
    platform::ShowMessageBox("Export", text);
}
