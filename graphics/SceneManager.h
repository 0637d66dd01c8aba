// SceneManager: engine manager (SubsystemId 13), one global object, gSceneManager.
#pragma once

#include "engine/Subsystem.h"
#include "engine/Vector3.h"

#include <string>

namespace nameAnimationObj
{
class AnimationObjClass;
}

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

    // What the player calls; shells until the presentation lands.
    void FadeToState(int /*state*/, float /*delay*/) {}
    void ShowBanner(const std::string& /*text*/, unsigned int /*colour*/) {}
    void AddFloatingNumber(const Vector3& /*position*/, int /*value*/, unsigned int /*colour*/) {}
    void ShowLevelUp() {}
    bool IsPauseMenuOpen() const { return false; }
    nameAnimationObj::AnimationObjClass* levelUpSprite = nullptr;
};
}

extern nameSceneManager::SceneManager gSceneManager;
