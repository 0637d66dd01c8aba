// CollisionManager: engine manager (SubsystemId 12), one global object, gCollisionManager.
#pragma once

#include "engine/Subsystem.h"

namespace nameCollisionManager
{
class CollisionManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern nameCollisionManager::CollisionManager gCollisionManager;
