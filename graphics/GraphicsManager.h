// GraphicsManager: engine manager (SubsystemId 4), one global object, gGraphicsManager.
#pragma once

#include "engine/Subsystem.h"

namespace GraphicsManager
{
class GraphicsManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern GraphicsManager::GraphicsManager gGraphicsManager;
