// InputManager: engine manager (SubsystemId 2), one global object, gInputManager.
#pragma once

#include "engine/Subsystem.h"

namespace InputManager
{
class InputManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}

    // Motor speeds of the pad, 16-bit each.
    void SetVibration(unsigned short, unsigned short) {}
};
}

extern InputManager::InputManager gInputManager;
