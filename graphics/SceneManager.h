// SceneManager: engine manager (SubsystemId 13), one global object, gSceneManager.
#pragma once

#include "engine/Subsystem.h"

#include <string>

namespace nameSceneManager
{
class SceneManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}

    // Shows the area title card with the name in the colour 0xRRGGBB.
    void ShowAreaTitle(const std::string& /*name*/, unsigned int /*colour*/) {}
};
}

extern nameSceneManager::SceneManager gSceneManager;
