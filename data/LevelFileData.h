// LevelFileData: the plain content of a level's JSON files, as the readers give it and the writer
// takes it. A level of base path B lives in B + "_Collision.json", "_Props.json", "_Enemy.json",
// "_Event.json", "_DestructibleObject.json" and, written for the build tools only, "_Textures.json".
#pragma once

#include <string>
#include <vector>

#include "engine/Vector3.h"

// Every level lives under this one folder, for the game and the editor alike.
constexpr const char* kLevelDataFolder = "./bin/leveldata";

struct CollisionLineEntry
{
    Vector3 start;
    Vector3 end;
    Vector3 normal; // written for the tools; the reader takes the normal from the line itself
};

// One element of "Props", "Enemy", "Event" or "DestructObj". Which keys a file holds, and which of
// them matter, depends on the file: see LevelObjectFile.
struct LevelObjectEntry
{
    std::string objectName;
    int gameObject = 0;
    int gameLayer = 0;
    int textureType = 999;
    std::string objectFactory;
    Vector3 position;
    Vector3 scale;
    bool flipHorizontal = false;
    float direction = 0.0f; // rotation, radians
};

enum class LevelObjectFile
{
    Props,
    Enemy,
    Event,
    Destructible,
};

struct LevelFileSet
{
    std::vector<CollisionLineEntry> lines;
    std::vector<LevelObjectEntry> props;
    std::vector<LevelObjectEntry> enemies;
    std::vector<LevelObjectEntry> events;
    std::vector<LevelObjectEntry> destructibles;
};

// "_Props.json" and so on, and the root key of its array ("Props", "Enemy", "Event", "DestructObj").
const char* LevelFileSuffix(LevelObjectFile file);
const char* LevelRootKey(LevelObjectFile file);
constexpr const char* kCollisionSuffix = "_Collision.json";
constexpr const char* kTexturesSuffix = "_Textures.json";

// Factory names as the files spell them.
constexpr const char* kPropsFactory = "PropsFactory";
constexpr const char* kPlayerFactory = "PlayerFactory";
constexpr const char* kEnemyFactory = "EnemyFactory";
constexpr const char* kEventObjFactory = "EventObjFactory";
constexpr const char* kDestructibleObjFactory = "DestructibleObjFactory";
