/*
 * Gives each kind of level object file its path suffix and the root key of its array, so reader
 * and writer agree on both.
 */
#include "data/LevelFileData.h"

const char* LevelFileSuffix(LevelObjectFile file)
{
    switch (file)
    {
    case LevelObjectFile::Props: return "_Props.json";
    case LevelObjectFile::Enemy: return "_Enemy.json";
    case LevelObjectFile::Event: return "_Event.json";
    case LevelObjectFile::Destructible: return "_DestructibleObject.json";
    }
    // Reached only by a value outside the four enumerators.
    return "";
}

const char* LevelRootKey(LevelObjectFile file)
{
    switch (file)
    {
    case LevelObjectFile::Props: return "Props";
    case LevelObjectFile::Enemy: return "Enemy";
    case LevelObjectFile::Event: return "Event";
    case LevelObjectFile::Destructible: return "DestructObj";
    }
    return "";
}
