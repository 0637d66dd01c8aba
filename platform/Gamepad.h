// Gamepad 0 through SDL's game-controller layer: buttons, left stick, triggers and the two motors.
// The pad is opened and closed as it is plugged in and out (the message pump forwards SDL's device
// events here). Tests put a fake pad in place of the real one.
#pragma once

#include <cstdint>

namespace platform
{
// One moment of the pad, in the conventions the game expects: stick y grows upwards (SDL's grows
// downwards), sticks -32768 to 32767, triggers 0 to 255.
struct PadState
{
    bool a = false, b = false, x = false, y = false;
    bool back = false, start = false, leftThumb = false;
    bool leftShoulder = false, rightShoulder = false;
    bool dpadUp = false, dpadDown = false, dpadLeft = false, dpadRight = false;
    std::int16_t leftStickX = 0;
    std::int16_t leftStickY = 0;
    std::uint8_t leftTrigger = 0;
    std::uint8_t rightTrigger = 0;
};

class Gamepad
{
public:
    virtual ~Gamepad() = default;
    // False when no pad answers; the state is then left as it was.
    virtual bool Read(PadState& state) = 0;
    // Motor speeds 0 to 65535; they hold until changed. Without a pad or without rumble: nothing.
    virtual void SetVibration(int leftMotor, int rightMotor) = 0;
};

// The SDL pad unless a test has put another in place.
Gamepad& GetGamepad();

// Puts a pad in place of the SDL one; null puts the SDL one back. The caller keeps ownership.
void SetGamepad(Gamepad* pad);

// Starts SDL's game-controller system and opens a pad that is already plugged in.
void StartGamepads();
void StopGamepads();

// Device events from the message pump (SDL joystick instance ids for removals).
void OnGamepadAdded(int deviceIndex);
void OnGamepadRemoved(int instanceId);

// Clamps a motor amplitude to 0..65535, so negative or too large values never wrap around.
std::uint16_t ClampMotorSpeed(int speed);

// SDL's stick y (positive down) as the game's (positive up), without overflowing at -32768.
std::int16_t FlipStickY(std::int16_t sdlY);
}
