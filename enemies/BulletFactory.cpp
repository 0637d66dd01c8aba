// "BulletFactory": the creator table of the bullet kinds and the bullet type records, both ready
// before main runs. Every registered name maps to CreateBullet.
#include <cstdio>

#include "data/TypeRecords.h"
#include "enemies/Bullet.h"
#include "engine/Factory.h"
#include "engine/GameObjectManager.h"

namespace nameBullet
{
namespace
{
constexpr const char* kBulletRecordFolder = "./bin/data/bullet_data/";
constexpr const char* kBulletKinds[] = {"LeecherBullet", "HotBombBullet", "GenbuBullet", "GenbuLaser",
                                        "SpiderBullet",  "DarkBomb",      "AOEBomb",     "EyeHomingBullet"};

ObjectFactory& BulletFactoryTable()
{
    static ObjectFactory table;
    return table;
}

bool RegisterBulletFactory()
{
    FactoryRegistryInstance()["BulletFactory"] = &BulletFactoryTable();
    LoadBulletInfoDir(kBulletRecordFolder);
    for (const char* kind : kBulletKinds)
        BulletFactoryTable()[kind] = &CreateBullet;
    return true;
}

const bool registered = RegisterBulletFactory();
}

nameBaseObject::BaseObj* CreateBullet(void* record)
{
    const auto* info = static_cast<const BulletInfo*>(record);
    if (!info)
        return nullptr;
    if (info->Name.empty())
    {
        std::fprintf(stderr, "BulletFactory: a bullet without a type record was not created\n");
        return nullptr;
    }
    // Without a set-up the bullet could never fly: its owner would fire a bullet with no states.
    if (!FindBulletKind(info->Name))
    {
        std::fprintf(stderr, "BulletFactory: the bullet \"%s\" has no behaviour and was not created\n",
                     info->Name.c_str());
        return nullptr;
    }
    auto* bullet = new Bullet(*info);
    gGameObjectManager.AllObjects.push_back(bullet);
    bullet->Init();
    return bullet;
}
}
