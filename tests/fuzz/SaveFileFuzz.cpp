// The save file reader on one input. Whatever it accepts must write out and read back the same.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "player/PlayerData.h"
#include "player/SaveFile.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput(data, size, "QRVSave.txt");
    std::ifstream in(path);
    PlayerData record;
    std::string problem;
    if (!ReadSaveFile(in, record, problem))
        return 0;
    std::stringstream written;
    WriteSaveFile(record, written);
    PlayerData again;
    std::string againProblem;
    if (!ReadSaveFile(written, again, againProblem) || again.Level != record.Level ||
        again.LevelExp != record.LevelExp || again.heldSoulTypes != record.heldSoulTypes || again.skills != record.skills)
        std::abort();
    return 0;
}
