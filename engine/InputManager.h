// InputManager (SubsystemId 2, gInputManager): the down/up state of 100 keys, two mouse buttons, the
// wheel and 19 gamepad inputs, each for this frame and the previous one; the fourteen action bindings
// of the key-binding file; gamepad 0 with its vibration.
// The frame starts with BeginFrame, the message pump then calls SetKey and sets the mouse fields, and
// PollGamepad reads the pad once. Everyone reads the arrays directly to test what is held and uses the
// triggered queries for what was newly pressed. Main thread only.
#pragma once

#include <string>

#include "engine/KeyCode.h"
#include "engine/Subsystem.h"
#include "engine/Vector3.h"
#include "platform/Gamepad.h"

// The bindable actions, in the order of the binding arrays.
enum InputAction : int
{
    JUMP = 0,
    MOVE_UP,
    MOVE_DOWN,
    MOVE_LEFT,
    MOVE_RIGHT,
    ACTION,
    DASH,
    ATTACK_LIGHT,
    ATTACK_HEAVY,
    SOUL_CHARGE,
    SOUL_ROTATE_LEFT,
    SOUL_ROTATE_RIGHT,
    SOUL_SUCK,
    START,
};

constexpr int kInputActionCount = 14;

// Name of an action in the key-binding file, after "key_board_" or "gamepad_" ("move_up").
const char* InputActionSuffix(int action);

namespace InputManager
{
constexpr int kStickDeadZone = 12500; // of -32768..32767, in each direction of each axis
// The key-binding file when the configuration names none.
constexpr const char* kDefaultControlFile = "./bin/data/controls.txt";

// The point on the plane z = 0 under a screen point (pixels from the top-left of a viewport of the given
// size), seen by the camera at (cameraX, cameraY) from zoom units in front, through the game's fixed
// perspective.
Vector3 ScreenPointToWorld(float screenX, float screenY, float viewportWidth, float viewportHeight, float cameraX,
                           float cameraY, float zoom);

class InputManager : public Subsystem
{
public:
    // Merges the key-binding file named by "controlConfigFile" and reads the fourteen bindings;
    // opens the gamepad.
    void StartUp() override;
    // Stops the motors and closes the gamepad.
    void ShutDown() override;
    void Reserved() override {}

    // Start of a frame: the current keys and mouse buttons become the previous ones; the wheel is 0.
    void BeginFrame();
    // Codes outside 0 to 99 are ignored.
    void SetKey(int code, bool down);
    // Lost focus: the keys and mouse buttons go up, since their releases will never arrive.
    void ReleaseAllHeld();
    // For the rest of this frame what went down counts as held: a press one part of the game has acted
    // on (the confirm that closes a menu) is not a fresh press for the next. Releases still read.
    void SpendPresses();

    // Newly pressed this frame. KEY_ANY asks for any key (IsKeyTriggered) or any pad input
    // (IsPadTriggered); codes of the other kind give false.
    bool IsKeyTriggered(int code) const;
    bool IsPadTriggered(int code) const;
    // The action's key or pad binding, Enter or Space was newly pressed.
    bool IsActionTriggered(int action) const;

    // Reads the pad once: every pad code reflects this one moment. No pad: every code up.
    void PollGamepad();
    // Motor speeds 0 to 65535 (clamped); they hold until changed.
    void SetVibration(int leftMotor, int rightMotor);

    // The point on z = 0 under the mouse cursor, in world units (the editors place things with it).
    Vector3 GetMouseWorldPosition() const;

    bool prevKeys[kKeyCount] = {};
    bool keys[kKeyCount] = {};
    bool prevMouseButtons[2] = {}; // left, right
    bool mouseButtons[2] = {};
    bool prevPadButtons[kPadCodeCount] = {}; // by pad code - 100
    bool padButtons[kPadCodeCount] = {};
    platform::PadState padState;
    int padIndex = 0;
    int wheelDelta = 0; // notches this frame, positive away from the user
    int keyboardBindings[kInputActionCount] = {};
    int gamepadBindings[kInputActionCount] = {};
};
}

extern InputManager::InputManager gInputManager;
