// StateManager: engine manager (SubsystemId 10), one global object, gStateManager.
#pragma once

#include "engine/Subsystem.h"

namespace StateManager
{
class StateManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern StateManager::StateManager gStateManager;
