// The menus' tests: the player's small world with the shipped menu bindings (arrows, Enter) and a
// sound device that plays into nothing, so the menus' music and cues have channels to play on.
#pragma once

#include <memory>

#include "engine/KeyCode.h"
#include "engine/ProcessManager.h"
#include "engine/SoundManager.h"
#include "platform/AudioNullBackend.h"
#include "support/PlayerWorld.h"

class MenuWorld : public PlayerWorld
{
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        gInputManager.keyboardBindings[MOVE_UP] = KEY_UP;
        gInputManager.keyboardBindings[MOVE_DOWN] = KEY_DOWN;
        gInputManager.keyboardBindings[MOVE_LEFT] = KEY_LEFT;
        gInputManager.keyboardBindings[MOVE_RIGHT] = KEY_RIGHT;
        gInputManager.keyboardBindings[ACTION] = KEY_ENTER;
        gSoundManager.StartUp(std::make_unique<Audio::NullBackend>());
    }

    void TearDown() override
    {
        gProcessManager.tweens.clear();
        gSoundManager.ShutDown();
        PlayerWorld::TearDown();
    }
};
