// GameObjectManager: engine manager (SubsystemId 9), one global object, gGameObjectManager.
#pragma once

#include "engine/Subsystem.h"

namespace nameGameObjectManager
{
class GameObjectManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern nameGameObjectManager::GameObjectManager gGameObjectManager;
