/*
 * Drains SDL's event queue and turns what the game cares about into platform events. Each native
 * event first updates the remembered cursor, then goes to the optional hook, and is then
 * translated and handed to the handler unless the hook consumed it. Gamepad arrivals and removals
 * are dealt with during translation and never reach the handler.
 */
#include "platform/Events.h"

#include <SDL.h>

#include <utility>

#include "platform/Gamepad.h"
#include "platform/Window.h"

namespace
{
platform::NativeEventHook gNativeHook;
// Where the last pointer event put the cursor, in window pixels; read before any has come from SDL.
bool gCursorSeen = false;
int gCursorX = 0;
int gCursorY = 0;

// Runs before the hook, so the cursor stays current even for events the hook consumes.
void RememberCursor(const SDL_Event& native)
{
    if (native.type == SDL_MOUSEMOTION)
    {
        gCursorX = native.motion.x;
        gCursorY = native.motion.y;
        gCursorSeen = true;
    }
    else if (native.type == SDL_MOUSEBUTTONDOWN || native.type == SDL_MOUSEBUTTONUP)
    {
        gCursorX = native.button.x;
        gCursorY = native.button.y;
        gCursorSeen = true;
    }
}

// Returns true when event is filled and should be passed on. False means the native event is of no
// interest or has already been dealt with here.
bool Translate(const SDL_Event& native, platform::Event& event)
{
    switch (native.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        event.type = native.type == SDL_KEYDOWN ? platform::EventType::KeyDown : platform::EventType::KeyUp;
        event.scancode = static_cast<int>(native.key.keysym.scancode);
        event.repeat = native.key.repeat != 0;
        event.altHeld = (native.key.keysym.mod & KMOD_ALT) != 0;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (native.button.button != SDL_BUTTON_LEFT && native.button.button != SDL_BUTTON_RIGHT)
            return false;
        event.type = native.type == SDL_MOUSEBUTTONDOWN ? platform::EventType::MouseButtonDown
                                                        : platform::EventType::MouseButtonUp;
        event.button = native.button.button == SDL_BUTTON_LEFT ? platform::MouseButton::Left
                                                               : platform::MouseButton::Right;
        return true;
    case SDL_MOUSEWHEEL:
        event.type = platform::EventType::MouseWheel;
        // SDL reverses the sign under flipped (natural) scrolling, and this turns it back: a
        // flipped -1 becomes 1. Purely sideways scrolling has y = 0 and is dropped.
        event.wheelNotches = native.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -native.wheel.y : native.wheel.y;
        return event.wheelNotches != 0;
    case SDL_WINDOWEVENT:
        if (native.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        {
            event.type = platform::EventType::FocusLost;
            return true;
        }
        if (native.window.event == SDL_WINDOWEVENT_CLOSE)
        {
            // SDL also sends SDL_QUIT when the last window closes, so a handler may see Quit twice
            // for one click.
            event.type = platform::EventType::Quit;
            return true;
        }
        return false;
    case SDL_QUIT:
        event.type = platform::EventType::Quit;
        return true;
    case SDL_CONTROLLERDEVICEADDED:
        // Here which is a device index, while in the removal event it is the joystick's instance
        // id; the two numbers are not interchangeable.
        platform::OnGamepadAdded(native.cdevice.which);
        return false;
    case SDL_CONTROLLERDEVICEREMOVED:
        platform::OnGamepadRemoved(native.cdevice.which);
        return false;
    default:
        return false;
    }
}
}

namespace platform
{
void PumpEvents(const std::function<void(const Event&)>& handler)
{
    // Without SDL's event subsystem there is no queue to poll, so the call does nothing.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return;
    SDL_Event native;
    while (SDL_PollEvent(&native) != 0)
    {
        RememberCursor(native);
        const bool consumed = gNativeHook && gNativeHook(native);
        // Only presses and wheel turns can be consumed: releases always get through, so a key or
        // button that went down before the tweak bars took the input never sticks.
        const bool press = native.type == SDL_KEYDOWN || native.type == SDL_MOUSEBUTTONDOWN ||
                           native.type == SDL_MOUSEWHEEL;
        if (consumed && press)
            continue;
        // Made afresh for each native event, so fields that Translate leaves alone do not carry
        // over from the one before.
        Event event;
        if (Translate(native, event))
            handler(event);
    }
}

void SetNativeEventHook(NativeEventHook hook)
{
    // An empty hook turns hooking off, as PumpEvents tests it before calling.
    gNativeHook = std::move(hook);
}

void GetCursorPosition(int& x, int& y)
{
    // The events' own positions: the cursor where the game was told it is, in the order it was told.
    if (gCursorSeen)
    {
        x = gCursorX;
        y = gCursorY;
    }
    else
        SDL_GetMouseState(&x, &y);
    int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
    GetWindowSize(windowWidth, windowHeight);
    GetDrawableSize(drawableWidth, drawableHeight);
    // Converts window coordinates to drawable pixels, which differ on high-density screens: x =
    // 100 in a window 800 wide with a drawable of 1600 gives 200. Multiplying first keeps the
    // integer division from losing the ratio. If any size is zero, the position stays in window
    // coordinates.
    if (windowWidth > 0 && windowHeight > 0 && drawableWidth > 0 && drawableHeight > 0)
    {
        x = x * drawableWidth / windowWidth;
        y = y * drawableHeight / windowHeight;
    }
}

void SetCursorVisible(bool visible)
{
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}
}
