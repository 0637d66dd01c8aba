/*
 * Keeps one SDL controller behind a replaceable Gamepad pointer. Starting up and the device events
 * open and close the controller, while the game polls it with Read and sets the motors with
 * SetVibration. Read also renews a running rumble, so the motors hold only while it keeps being
 * called. Starting, stopping and the device events act on the SDL pad even while SetGamepad has
 * another one in place.
 */
#include "platform/Gamepad.h"

#include <SDL.h>

namespace
{
// SDL rumble stops after the duration it is given; the game's motors hold until changed, so a running
// motor is asked again well before its last request runs out.
constexpr Uint32 kRumbleDurationMs = 1000;
// Renewal falls due halfway through a request, which leaves about 500 ms for the next Read to come
// before the motors stop.
constexpr Uint32 kRumbleRenewMs = 500;

// A null controller means that no pad is open. The motor speeds are kept apart from it, so they
// outlast an unplugged pad.
class SdlGamepad : public platform::Gamepad
{
public:
    // The first pad opened is kept and later ones are ignored until it is closed. Takes SDL's
    // device index, whereas Close takes an instance id.
    void Open(int deviceIndex)
    {
        if (controller != nullptr || !SDL_IsGameController(deviceIndex))
            return;
        controller = SDL_GameControllerOpen(deviceIndex);
        // Passes on speeds that were set while no pad was open.
        if (controller != nullptr)
            IssueRumble();
    }

    void Close(int instanceId)
    {
        if (controller == nullptr)
            return;
        SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
        // The removal of some other joystick must not close this pad. A negative id skips the
        // comparison and closes whatever is open.
        if (instanceId >= 0 && SDL_JoystickInstanceID(joystick) != instanceId)
            return;
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }

    bool Read(platform::PadState& state) override
    {
        if (controller == nullptr)
            return false;
        SDL_GameControllerUpdate();
        // Covers a pad that is already pulled out but whose removal event has not been handled
        // yet.
        if (!SDL_GameControllerGetAttached(controller))
            return false;
        state.a = Button(SDL_CONTROLLER_BUTTON_A);
        state.b = Button(SDL_CONTROLLER_BUTTON_B);
        state.x = Button(SDL_CONTROLLER_BUTTON_X);
        state.y = Button(SDL_CONTROLLER_BUTTON_Y);
        state.back = Button(SDL_CONTROLLER_BUTTON_BACK);
        state.start = Button(SDL_CONTROLLER_BUTTON_START);
        state.leftThumb = Button(SDL_CONTROLLER_BUTTON_LEFTSTICK);
        state.leftShoulder = Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
        state.rightShoulder = Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        state.dpadUp = Button(SDL_CONTROLLER_BUTTON_DPAD_UP);
        state.dpadDown = Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        state.dpadLeft = Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        state.dpadRight = Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        state.leftStickX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
        state.leftStickY = platform::FlipStickY(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
        state.leftTrigger = TriggerByte(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
        state.rightTrigger = TriggerByte(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
        // The unsigned difference stays right when the tick counter wraps: from 4294967000 to 204
        // it gives 500, and the rumble is renewed.
        if ((leftMotor != 0 || rightMotor != 0) && SDL_GetTicks() - lastRumbleTicks >= kRumbleRenewMs)
            IssueRumble();
        return true;
    }

    void SetVibration(int left, int right) override
    {
        const Uint16 newLeft = platform::ClampMotorSpeed(left);
        const Uint16 newRight = platform::ClampMotorSpeed(right);
        // Repeating the same speeds sends nothing; keeping them running is left to Read.
        if (newLeft == leftMotor && newRight == rightMotor)
            return;
        leftMotor = newLeft;
        rightMotor = newRight;
        IssueRumble();
    }

private:
    bool Button(SDL_GameControllerButton button) const
    {
        return SDL_GameControllerGetButton(controller, button) != 0;
    }

    // SDL triggers run 0 to 32767; the game reads them as bytes and tests only "not 0".
    std::uint8_t TriggerByte(SDL_GameControllerAxis axis) const
    {
        const int value = SDL_GameControllerGetAxis(controller, axis);
        // Rounds up so that the lightest pull is not lost: 1 gives 33021 / 32767 = 1, where plain
        // division would give 0. The full 32767 still gives 255.
        return static_cast<std::uint8_t>(value <= 0 ? 0 : (value * 255 + 32766) / 32767);
    }

    void IssueRumble()
    {
        if (controller == nullptr)
            return;
        // Pads without rumble answer -1; that is not an error for the game.
        SDL_GameControllerRumble(controller, leftMotor, rightMotor,
                                 leftMotor != 0 || rightMotor != 0 ? kRumbleDurationMs : 0);
        // Noted even when the pad refuses, so a pad without rumble is asked every 500 ms at most
        // and not on every Read.
        lastRumbleTicks = SDL_GetTicks();
    }

    SDL_GameController* controller = nullptr;
    Uint16 leftMotor = 0;
    Uint16 rightMotor = 0;
    Uint32 lastRumbleTicks = 0;
};

SdlGamepad gSdlGamepad;
platform::Gamepad* gGamepad = &gSdlGamepad;
}

namespace platform
{
Gamepad& GetGamepad()
{
    return *gGamepad;
}

void SetGamepad(Gamepad* pad)
{
    gGamepad = pad != nullptr ? pad : &gSdlGamepad;
}

void StartGamepads()
{
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return;
    // Open skips joysticks that are not game controllers and does nothing once it holds one, so
    // the lowest usable index wins.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        gSdlGamepad.Open(i);
}

void StopGamepads()
{
    // The motors are stopped while the controller is still open, and it is closed before its
    // subsystem ends.
    gSdlGamepad.SetVibration(0, 0);
    gSdlGamepad.Close(-1);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void OnGamepadAdded(int deviceIndex)
{
    gSdlGamepad.Open(deviceIndex);
}

void OnGamepadRemoved(int instanceId)
{
    gSdlGamepad.Close(instanceId);
}

std::uint16_t ClampMotorSpeed(int speed)
{
    if (speed < 0)
        return 0;
    if (speed > 65535)
        return 65535;
    return static_cast<std::uint16_t>(speed);
}

std::int16_t FlipStickY(std::int16_t sdlY)
{
    // -32768 has no positive counterpart in 16 bits and becomes 32767. In the other direction
    // 32767 becomes -32767, so the result is never -32768.
    return sdlY == -32768 ? static_cast<std::int16_t>(32767) : static_cast<std::int16_t>(-sdlY);
}
}
