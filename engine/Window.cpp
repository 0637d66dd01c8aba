#include "engine/Window.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"
#include "platform/TweakBar.h"
#include "platform/Window.h"

namespace
{
constexpr const char* kWindowTitle = "Ashvale";

void HandleKey(const platform::Event& event)
{
    const int code = KeyCodeFromScancode(event.scancode);
    if (code < 0)
        return;
    // Alt combinations belong to the desktop (Alt+Tab, Alt+F4), so their presses are not game input;
    // every release gets through, or a key pressed before Alt would stay down.
    const bool altKey = code == KEY_LEFT_ALT || code == KEY_RIGHT_ALT;
    if (event.type == platform::EventType::KeyDown && event.altHeld && !altKey)
        return;
    gInputManager.SetKey(code, event.type == platform::EventType::KeyDown);
}

}

void HandleWindowEvent(const platform::Event& event)
{
    switch (event.type)
    {
    case platform::EventType::KeyDown:
    case platform::EventType::KeyUp:
        HandleKey(event);
        break;
    case platform::EventType::MouseButtonDown:
    case platform::EventType::MouseButtonUp:
        gInputManager.mouseButtons[event.button == platform::MouseButton::Left ? 0 : 1] =
            event.type == platform::EventType::MouseButtonDown;
        break;
    case platform::EventType::MouseWheel:
        gInputManager.wheelDelta += event.wheelNotches;
        break;
    case platform::EventType::FocusLost:
        // A person's key releases go to the window that took the focus, so the held keys are let go.
        // Played input lets its keys go itself, and another window taking the focus of a shared
        // display must not cut its held keys short.
        if (!gEngine.replay.Plays())
            gInputManager.ReleaseAllHeld();
        break;
    case platform::EventType::Quit:
        // Closing the window quits through the game-state loop, so the normal teardown runs.
        gGameStateManager.nextState = GS_QUIT;
        break;
    }
}

bool CreateAppWindow(bool fullScreen, float width, float height)
{
    std::printf("Window initializing...\n");
    if (!platform::CreateGameWindow(kWindowTitle, fullScreen, static_cast<int>(width), static_cast<int>(height)))
        return false;
    std::printf("Window Initialized\n");
    std::fflush(stdout);
    return true;
}

void PumpMessages()
{
    platform::FlushQueuedMessages();
    platform::PumpEvents(HandleWindowEvent);
    // Buttons pressed and dialogs answered in the last drawn frame run here, outside the drawing.
    platform::RunTweakBarCallbacks();
}
