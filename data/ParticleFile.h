// ParticleFile: the particle effect file, one JSON object "ParticleData" holding one ParticleConfig.
// Game code reads effects by full path into a local config, adjusts it and stores it as a named
// template (ParticleSystem::templates); the particle editor's export button writes them.
// Offset, the z of Radius and the time source are not in the file: reading leaves them alone.
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "graphics/ParticleConfig.h"

// Fills config from the file. A file that cannot be read or parsed is reported as
// "<path> failed to load, continue loading..." and leaves config as it was.
void LoadParticleData(const std::string& path, ParticleConfig& config);
// Opens the save dialog in "./bin/data/particle_data"; the config as it is now is written to the
// chosen file (asked first when it exists), and where it went is said, or nowhere after a cancelled
// dialog or a "no".
void SaveParticleData(const ParticleConfig& config);

// Reads the members of the root's "ParticleData" (nothing without it); a member that is missing or of
// another kind keeps the config's value and is reported with the file's path and the key.
void ReadParticleData(const rapidjson::Value& root, const std::string& path, ParticleConfig& config);
// The file's text, members in the order the game has always written them.
std::string FormatParticleData(const ParticleConfig& config);
// Writes the text to path (".json" appended unless it already ends so) whole or not at all: an old
// file stays as it was when the new one cannot be written. An empty path (a cancelled dialog) writes
// nothing. Returns false when nothing was written.
bool WriteParticleFile(const std::string& path, const ParticleConfig& config);
