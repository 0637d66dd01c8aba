// TimeManager: engine manager (SubsystemId 0), one global object, gTimeManager.
#pragma once

#include "engine/Subsystem.h"

namespace TimeManager
{
class TimeManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern TimeManager::TimeManager gTimeManager;
