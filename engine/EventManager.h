// EventManager: engine manager (SubsystemId 14), one global object, gEventManager.
#pragma once

#include "engine/Subsystem.h"

namespace nameEventManager
{
class EventManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern nameEventManager::EventManager gEventManager;
