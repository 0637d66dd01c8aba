// SoulManager: engine manager (SubsystemId 16), one global object, gSoulManager.
#pragma once

#include "engine/Subsystem.h"

namespace nameSoulPower
{
class SoulManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern nameSoulPower::SoulManager gSoulManager;
