// LevelFileWriter: the level files' text, in the fixed layout the tools and older files share, and
// writing a whole level so that no file is ever left half-written (through ExportFile). Its escaping
// and numbers are those of every file the editors write.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/LevelFileData.h"

// Numbers as printf's "%g" writes them (six significant digits: 0.5, 100, 1e-05), in any locale.
std::string FormatLevelNumber(float value);
// Names go between double quotes, so quotes, backslashes and control characters are escaped.
std::string EscapeJsonString(const std::string& text);

std::string FormatCollisionFile(const std::vector<CollisionLineEntry>& lines);
std::string FormatLevelObjectFile(LevelObjectFile file, const std::vector<LevelObjectEntry>& entries);
std::string FormatTexturesFile(const std::vector<std::string>& spriteFileNames);

// The texture types of every entry, each once, in the order first met: props, enemies, events, blocks.
std::vector<int> LevelTextureTypes(const LevelFileSet& level);

// The six files of the level base, in the order they are written.
std::vector<std::string> LevelFilePaths(const std::string& base);

// Writes all six files of base. Each is written whole to a temporary file beside it; only when all of
// them were written are they renamed into place, the old ones kept aside until the last is in, so a
// failure at any step leaves the saved level as it was.
// A failure shows "Failed to create save file" with the file's path and returns false.
// spriteFileOfType names a texture type's sprite description file for "_Textures.json".
bool WriteLevelFiles(const std::string& base, const LevelFileSet& level,
                     const std::function<std::string(int)>& spriteFileOfType);
