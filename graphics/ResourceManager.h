// ResourceManager: engine manager (SubsystemId 3), one global object, gResourceManager.
#pragma once

#include "engine/Subsystem.h"

namespace ResourceManager
{
class ResourceManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern ResourceManager::ResourceManager gResourceManager;
