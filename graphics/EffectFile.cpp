/*
 * Forwards each read through one function pointer that is constant-initialised to null, so a
 * registration made during static initialisation is not overwritten.
 */
#include "graphics/EffectFile.h"

namespace
{
EffectFileReader registeredReader = nullptr;
}

void RegisterEffectFileReader(EffectFileReader reader)
{
    registeredReader = reader;
}

void ReadEffectFile(const std::string& path, ParticleConfig& config)
{
    if (registeredReader != nullptr)
        registeredReader(path, config);
}
