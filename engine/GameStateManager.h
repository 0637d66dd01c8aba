// GameStateManager: engine manager (SubsystemId 5), one global object, gGameStateManager.
#pragma once

#include "engine/Subsystem.h"

namespace GameStateManager
{
class GameStateManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern GameStateManager::GameStateManager gGameStateManager;
