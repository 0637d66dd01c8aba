// SceneManager: engine manager (SubsystemId 13), one global object, gSceneManager.
#pragma once

#include "engine/Subsystem.h"

namespace nameSceneManager
{
class SceneManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern nameSceneManager::SceneManager gSceneManager;
