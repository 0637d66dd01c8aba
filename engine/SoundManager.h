// SoundManager: engine manager (SubsystemId 15), one global object, gSoundManager.
#pragma once

#include "engine/Subsystem.h"

namespace nameSoundManager
{
class SoundManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern nameSoundManager::SoundManager gSoundManager;
