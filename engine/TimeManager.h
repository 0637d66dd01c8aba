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

    double realDeltaTime = 1.0 / 60.0; // seconds
    double deltaTime = 1.0 / 60.0;     // scaled seconds
};
}

extern TimeManager::TimeManager gTimeManager;
