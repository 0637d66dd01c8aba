// Directory listing for the data loaders: the files of one folder whose names end with a given
// extension, in the order the file system returns them. Never recurses and never changes the
// working directory. A missing or unreadable folder lists as empty.
#pragma once

#include <string>
#include <vector>

namespace platform
{
// Names only (no folder part), e.g. ListFiles("./bin/data/enemy_data/", ".json") gives "Basher.json".
// The extension is matched case-sensitively, as the loaders' "*.json" pattern is on Linux.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension);

struct DirectoryEntry
{
    std::string name;
    bool isFolder = false;
};

// Every entry of a folder but "." and "..", folders first, each group sorted by name: the order a
// person browsing it expects.
std::vector<DirectoryEntry> ListEntries(const std::string& folder);
}
