// The packed sprite-sheet reader on one input: whatever it accepts has one offset and time per frame.
#include <cstdlib>

#include "data/SpriteSheet.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput(data, size, "sheet.json");
    SpriteSheetLayout layout;
    if (ReadSpriteSheet(path, layout) == SpriteSheetRead::Read &&
        (layout.frameCount <= 0 || layout.frameOffsets.size() != static_cast<size_t>(layout.frameCount) ||
         layout.frameTimes.size() != layout.frameOffsets.size()))
        std::abort();
    return 0;
}
