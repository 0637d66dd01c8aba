// ProcessManager: engine manager (SubsystemId 8), one global object, gProcessManager.
#pragma once

#include "engine/Subsystem.h"

namespace ProcessManager
{
class ProcessManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern ProcessManager::ProcessManager gProcessManager;
