#include "data/ExportFile.h"

#include <cstdio>
#include <filesystem>

#include "platform/FileDialog.h"
#include "platform/TweakBar.h"

namespace
{
constexpr const char* kJsonEnding = ".json";
constexpr const char* kTemporaryEnding = ".tmp";
constexpr const char* kAsideEnding = ".old";

bool WriteWholeFile(const std::string& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

// Moves each written file over its target. An old target is kept aside until every new file is in
// place; when one cannot be, the targets already replaced get their old files back (or go, where
// there was none), so the set is never left half old and half new. failed names the file that
// could not be replaced.
bool ReplaceAll(const std::vector<std::string>& written, const std::vector<std::string>& targets, std::string& failed)
{
    std::vector<bool> keptAside(targets.size(), false);
    size_t placed = 0;
    for (; placed < targets.size(); ++placed)
    {
        const std::string& target = targets[placed];
        const std::string aside = target + kAsideEnding;
        std::error_code error;
        keptAside[placed] = std::filesystem::is_regular_file(target, error);
        if (keptAside[placed] && std::rename(target.c_str(), aside.c_str()) != 0)
        {
            keptAside[placed] = false;
            break;
        }
        if (std::rename(written[placed].c_str(), target.c_str()) != 0)
        {
            if (keptAside[placed])
                std::rename(aside.c_str(), target.c_str());
            break;
        }
    }
    const bool complete = placed == targets.size();
    for (size_t i = 0; i < targets.size(); ++i)
    {
        const std::string aside = targets[i] + kAsideEnding;
        if (complete)
        {
            if (keptAside[i])
                std::remove(aside.c_str());
            continue;
        }
        if (i >= placed)
        {
            std::remove(written[i].c_str());
            continue;
        }
        std::remove(targets[i].c_str());
        if (keptAside[i])
            std::rename(aside.c_str(), targets[i].c_str());
    }
    if (!complete)
        failed = targets[placed];
    return complete;
}

std::string FirstExisting(const std::vector<std::string>& files)
{
    for (const std::string& file : files)
    {
        std::error_code error;
        if (std::filesystem::exists(file, error))
            return file;
    }
    return std::string();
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
    std::vector<std::string> written;
    std::vector<std::string> targets;
    for (const auto& [path, text] : files)
    {
        const std::string temporary = path + kTemporaryEnding;
        if (!WriteWholeFile(temporary, text))
        {
            std::remove(temporary.c_str());
            for (const std::string& done : written)
                std::remove(done.c_str());
            failed = path;
            return false;
        }
        written.push_back(temporary);
        targets.push_back(path);
    }
    return ReplaceAll(written, targets, failed);
}

void ChooseExportFile(const std::string& folder, std::function<std::vector<std::string>(const std::string&)> filesOf,
                      std::function<void(const std::string&)> write)
{
    platform::ChooseSaveFile(folder, [filesOf, write](const std::optional<std::string>& path) {
        if (!path || path->empty())
            return;
        const std::string chosen = *path;
        // Asked once the dialog has gone, as every question of the bars is.
        platform::TweakBarDefer([filesOf, write, chosen] {
            const std::string existing = FirstExisting(filesOf(chosen));
            if (existing.empty())
            {
                write(chosen);
                return;
            }
            platform::TweakBarConfirm("ERROR", existing + " exists. Replace it?", [write, chosen](bool yes) {
                if (yes)
                    write(chosen);
            });
        });
    });
}
