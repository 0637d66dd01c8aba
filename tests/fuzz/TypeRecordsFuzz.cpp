// Every type record reader on one input: the player's file and a folder holding the input alone.
#include "data/TypeRecords.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput(data, size, "record.json");
    PlayerInfo player;
    LoadPlayerInfo(path, player);
    LoadEnemyInfoDir(FuzzFolder());
    LoadBulletInfoDir(FuzzFolder());
    LoadDestructInfoDir(FuzzFolder());
    LoadEventInfoDir(FuzzFolder());
    gEnemyInfoTable.clear();
    gBulletInfoTable.clear();
    gDestructInfoTable.clear();
    gEventInfoTable.clear();
    return 0;
}
