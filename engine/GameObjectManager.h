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

    // Draws the objects of layers up to 10 into the scene target.
    void DrawWorldLayers() {}
};
}

extern nameGameObjectManager::GameObjectManager gGameObjectManager;
