// The particle effect reader on one input.
#include "data/ParticleFile.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput(data, size, "effect.json");
    ParticleConfig config;
    LoadParticleData(path, config);
    return 0;
}
