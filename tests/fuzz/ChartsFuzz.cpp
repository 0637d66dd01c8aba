// The experience and soul chart readers, both on the same input.
#include "player/PlayerData.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput(data, size, "chart.txt");
    PlayerData record;
    record.LoadExpChart(path);
    record.LoadSoulChart(path);
    for (const auto& [kind, souls] : record.soulChart)
        record.DrawSoulDrop(kind);
    return 0;
}
