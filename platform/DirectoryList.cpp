/*
 * Lists one folder through the POSIX directory calls. Both listings read the entries one by one
 * and ask stat whether each is a folder: ListFiles leaves folders out, while ListEntries keeps and
 * marks them.
 */
#include "platform/DirectoryList.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace platform
{
namespace
{
bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The size check comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

bool IsFolder(const std::string& path)
{
    struct stat info{};
    // stat follows links, so a link to a folder counts as a folder. An entry that cannot be
    // examined, such as a broken link, counts as a file.
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> names;
    // opendir fails on an empty path, so an empty folder name is read as the current directory.
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir))
    {
        const std::string name = entry->d_name;
        // A bare ".json" would be a hidden file, which the loaders' pattern does not mean.
        if (name.size() <= extension.size() || !EndsWith(name, extension))
            continue;
        // Entry names are relative to the listed folder, so stat needs the joined path.
        if (!IsFolder(JoinPath(folder, name)))
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

std::vector<DirectoryEntry> ListEntries(const std::string& folder)
{
    std::vector<DirectoryEntry> entries;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return entries;
    while (const dirent* entry = readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        entries.push_back({name, IsFolder(JoinPath(folder, name))});
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
        if (a.isFolder != b.isFolder)
            return a.isFolder;
        return a.name < b.name;
    });
    return entries;
}
}
