// EffectFile: reading a particle effect file into a config from this layer. The reader of the files
// (data/ParticleFile.h) sits above, so it registers itself here from a static initialiser.
#pragma once

#include <string>

#include "graphics/ParticleConfig.h"

using EffectFileReader = void (*)(const std::string& path, ParticleConfig& config);

// Safe from static initialisers.
void RegisterEffectFileReader(EffectFileReader reader);
// Fills config from the file through the registered reader; without one, config stays as it was.
void ReadEffectFile(const std::string& path, ParticleConfig& config);
