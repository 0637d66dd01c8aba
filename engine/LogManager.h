// LogManager: engine manager (SubsystemId 1), one global object, gLogManager.
#pragma once

#include "engine/Subsystem.h"

namespace LogManager
{
class LogManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern LogManager::LogManager gLogManager;
