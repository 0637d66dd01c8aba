// "EnemyFactory": the creator table of the enemy kinds and the enemy type records, both ready before
// main runs. Every registered name maps to CreateEnemy, which builds the enemy from its record.
#include <cstdio>

#include "data/TypeRecords.h"
#include "enemies/Enemy.h"
#include "engine/Factory.h"
#include "engine/GameObjectManager.h"
#include "engine/ObjectInfo.h"

namespace nameEnemy
{
namespace
{
constexpr const char* kEnemyRecordFolder = "./bin/data/enemy_data/";
// In the order the factory has always listed them.
constexpr const char* kEnemyKinds[] = {"Scanvenger", "ScanvengerBoss", "Leecher", "Cannoneer", "Shokobu", "Gravenger",
                                       "Jorogumo",   "MiniGenbu",      "Hono",    "Basher",    "Dark",    "Statue"};

ObjectFactory& EnemyFactoryTable()
{
    static ObjectFactory table;
    return table;
}

bool RegisterEnemyFactory()
{
    FactoryRegistryInstance()["EnemyFactory"] = &EnemyFactoryTable();
    LoadEnemyInfoDir(kEnemyRecordFolder);
    for (const char* kind : kEnemyKinds)
        EnemyFactoryTable()[kind] = &CreateEnemy;
    return true;
}

const bool registered = RegisterEnemyFactory();
}

nameBaseObject::BaseObj* CreateEnemy(void* record)
{
    const auto* info = static_cast<const EnemyInfo*>(record);
    if (!info)
        return nullptr;
    // A lookup of a kind no record file gave hands over an empty record: building it would make an
    // enemy without size, health or art.
    if (info->Name.empty())
    {
        std::fprintf(stderr, "EnemyFactory: an enemy kind without a type record was not created\n");
        return nullptr;
    }
    // A kind without a set-up would stand in the level with an empty machine and no collision.
    if (!FindEnemyKind(info->Name))
    {
        std::fprintf(stderr, "EnemyFactory: the enemy kind \"%s\" has no behaviour and was not created\n",
                     info->Name.c_str());
        return nullptr;
    }
    auto* enemy = new Enemy(*info);
    gGameObjectManager.AllObjects.push_back(enemy);
    enemy->Init();
    return enemy;
}

void FillEnemyInfoFromCursor(EnemyInfo& out)
{
    const nameGameObj::GameObj* cursor = gEditorCursorObject;
    if (!cursor)
        return;
    out.GameObjType = cursor->type;
    out.TextureType = cursor->textureType;
    out.LayerType = cursor->layer;
    out.Rotation = cursor->rotation;
    out.Position = cursor->position;
}
}
