// BaseObj: the root of every object in a level or on a menu screen: a name, a persistence flag and a
// position. Always inherited virtually, so an object that is both moving and drawn has one of each.
// Init registers the object with gGameObjectManager and Free takes it out of every list again; the
// manager owns and deletes objects (see GameObjectManager.h).
#pragma once

#include <string>

#include "engine/Vector3.h"

namespace nameBaseObject
{
class BaseObj
{
public:
    BaseObj() = default;
    BaseObj(std::string name_, const Vector3& position_) : name(std::move(name_)), position(position_) {}
    virtual ~BaseObj() = default;

    virtual void Init() = 0;
    virtual void Free() = 0;
    // Callers move an object by writing through this pointer; drawn objects mark their transform dirty.
    virtual Vector3* GetPosition() { return &position; }

    std::string name;
    // A persistent object survives the level clear (GameObjectManager::DestroyAll(false)).
    bool persistent = false;
    Vector3 position;
};
}
