#include "platform/VirtualGamepad.h"

#include <SDL.h>

namespace
{
constexpr int kTriggerReleased = SDL_JOYSTICK_AXIS_MIN;
constexpr int kAxisSpan = SDL_JOYSTICK_AXIS_MAX - SDL_JOYSTICK_AXIS_MIN;
constexpr int kTriggerByteMax = 255;

int SDLCALL Rumble(void* userdata, Uint16 low, Uint16 high)
{
    static_cast<platform::VirtualGamepad*>(userdata)->OnRumble(low, high);
    return 0;
}

// The game reads a trigger as a byte; the pad's trigger axis runs over the joystick's whole range.
Sint16 TriggerAxis(std::uint8_t value)
{
    return static_cast<Sint16>(kTriggerReleased + value * kAxisSpan / kTriggerByteMax);
}
}

namespace platform
{
VirtualGamepad::~VirtualGamepad()
{
    Unplug();
}

bool VirtualGamepad::PlugIn()
{
    if (instanceId >= 0)
        return true;
    // A script plays this pad, not a person at the window: its input counts whichever window has the
    // focus (SDL drops pad input while none of ours has it, as when several runs share a display).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return false;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Buttons and axes in SDL's game-controller order, which SDL then maps one to one.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual pad";
    desc.userdata = this;
    desc.Rumble = Rumble;
    const int deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    SDL_Joystick* joystick = deviceIndex >= 0 ? SDL_JoystickOpen(deviceIndex) : nullptr;
    if (joystick == nullptr)
    {
        if (deviceIndex >= 0)
            SDL_JoystickDetachVirtual(deviceIndex);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        return false;
    }
    instanceId = SDL_JoystickInstanceID(joystick);
    Report(PadState());
    return true;
}

void VirtualGamepad::Unplug()
{
    if (instanceId < 0)
        return;
    // The game may have shut SDL down first; it then took the pad with it.
    if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0)
    {
        SDL_JoystickClose(SDL_JoystickFromInstanceID(instanceId));
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
        {
            if (SDL_JoystickGetDeviceInstanceID(i) == instanceId)
                SDL_JoystickDetachVirtual(i);
        }
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    instanceId = -1;
}

void VirtualGamepad::Report(const PadState& state)
{
    SDL_Joystick* joystick = instanceId >= 0 ? SDL_JoystickFromInstanceID(instanceId) : nullptr;
    if (joystick == nullptr)
        return;
    const auto button = [joystick](SDL_GameControllerButton which, bool down) {
        SDL_JoystickSetVirtualButton(joystick, which, down ? SDL_PRESSED : SDL_RELEASED);
    };
    button(SDL_CONTROLLER_BUTTON_A, state.a);
    button(SDL_CONTROLLER_BUTTON_B, state.b);
    button(SDL_CONTROLLER_BUTTON_X, state.x);
    button(SDL_CONTROLLER_BUTTON_Y, state.y);
    button(SDL_CONTROLLER_BUTTON_BACK, state.back);
    button(SDL_CONTROLLER_BUTTON_START, state.start);
    button(SDL_CONTROLLER_BUTTON_LEFTSTICK, state.leftThumb);
    button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, state.leftShoulder);
    button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, state.rightShoulder);
    button(SDL_CONTROLLER_BUTTON_DPAD_UP, state.dpadUp);
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, state.dpadDown);
    button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, state.dpadLeft);
    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, state.dpadRight);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, state.leftStickX);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, FlipStickY(state.leftStickY));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, TriggerAxis(state.leftTrigger));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, TriggerAxis(state.rightTrigger));
}

void VirtualGamepad::OnRumble(std::uint16_t low, std::uint16_t high)
{
    rumbles.push_back({low, high});
}
}
