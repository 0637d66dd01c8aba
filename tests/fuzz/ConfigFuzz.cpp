// The configuration reader on one input, then every key it found read back in each conversion.
#include "engine/Engine.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput(data, size, "config.txt");
    Engine engine(path);
    engine.ReadConfigFile(path);
    for (const auto& [key, value] : engine.config)
    {
        engine.GetConfigInt(key, 0);
        engine.GetConfigFloat(key, 0.0f);
        engine.GetConfigString(key, value);
    }
    return 0;
}
