/*
 * Turns key events, mouse state and gamepad snapshots into arrays of what is down now and what was
 * down a frame ago, and works out from the difference whether something was newly pressed.
 * BeginFrame shifts the key and mouse arrays before SetKey writes new events, while PollGamepad
 * shifts the pad arrays itself just before it reads the device. StartUp fills the action bindings
 * that IsActionTriggered looks up. A separate path projects the cursor through the camera onto the
 * plane z = 0.
 */
#include "engine/InputManager.h"

#include <cmath>
#include <cstdio>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "platform/Events.h"

namespace
{
// The table below is indexed by InputAction, so its rows must stay in the enum's order: DASH is 6
// and finds the row "dash".
struct ActionBinding
{
    const char* suffix;
    KeyCode key;
    KeyCode pad;
};

// Used when the binding file lacks a key; the same as the shipped bindings.
constexpr ActionBinding kActionBindings[kInputActionCount] = {
    {"jump", KEY_SPACE, PAD_A},
    {"move_up", KEY_UP, PAD_DPAD_UP},
    {"move_down", KEY_DOWN, PAD_DPAD_DOWN},
    {"move_left", KEY_LEFT, PAD_DPAD_LEFT},
    {"move_right", KEY_RIGHT, PAD_DPAD_RIGHT},
    {"action", KEY_ENTER, PAD_A},
    {"dash", KEY_NUMPAD_8, PAD_B},
    {"attack_light", KEY_NUMPAD_4, PAD_X},
    {"attack_heavy", KEY_NUMPAD_5, PAD_Y},
    {"soul_charge", KEY_NUMPAD_6, PAD_LEFT_TRIGGER},
    {"soul_rotate_left", KEY_NUMPAD_7, PAD_LEFT_SHOULDER},
    {"soul_rotate_right", KEY_NUMPAD_9, PAD_RIGHT_SHOULDER},
    {"soul_suck", KEY_NUMPAD_2, PAD_RIGHT_TRIGGER},
    {"start", KEY_ESCAPE, PAD_START},
};

bool IsKey(int code)
{
    return code >= 0 && code < kKeyCount;
}

bool IsPadCode(int code)
{
    return code >= PAD_START && code < PAD_START + kPadCodeCount;
}
}

const char* InputActionSuffix(int action)
{
    return action >= 0 && action < kInputActionCount ? kActionBindings[action].suffix : "";
}

namespace InputManager
{
Vector3 ScreenPointToWorld(float screenX, float screenY, float viewportWidth, float viewportHeight, float cameraX,
                           float cameraY, float zoom)
{
    // A viewport without area would divide by zero below, so the point straight ahead of the
    // camera is returned instead.
    if (viewportWidth <= 0.0f || viewportHeight <= 0.0f)
        return Vector3(cameraX, cameraY, 0.0f);
    // The ray from the eye at (cameraX, cameraY, -zoom) through the point meets z = 0 after zoom units.
    const float ndcX = 2.0f * screenX / viewportWidth - 1.0f;
    // Screen y grows downwards and world y upwards, hence the flip: in a viewport 600 high, y = 0
    // gives 1, y = 150 gives 0.5 and y = 600 gives -1.
    const float ndcY = 1.0f - 2.0f * screenY / viewportHeight;
    // Half the height visible at z = 0; it grows in proportion to zoom, so doubling zoom doubles
    // the world distance one pixel covers.
    const float halfHeight = zoom * std::tan(Renderer::kFieldOfView / 2.0f);
    const float halfWidth = halfHeight * Renderer::kAspect;
    return Vector3(cameraX + ndcX * halfWidth, cameraY + ndcY * halfHeight, 0.0f);
}

void InputManager::StartUp()
{
    // The file has to be merged before the loop, because the lookups there read its entries, such
    // as key_board_jump and gamepad_jump.
    gEngine.ReadConfigFile(gEngine.GetConfigString("controlConfigFile", kDefaultControlFile));
    for (int action = 0; action < kInputActionCount; ++action)
    {
        const ActionBinding& binding = kActionBindings[action];
        keyboardBindings[action] = gEngine.GetConfigInt(std::string("key_board_") + binding.suffix, binding.key);
        gamepadBindings[action] = gEngine.GetConfigInt(std::string("gamepad_") + binding.suffix, binding.pad);
    }
    platform::StartGamepads();
}

void InputManager::ShutDown()
{
    // Motor speeds hold until changed, so they are zeroed while the pad is still open.
    SetVibration(0, 0);
    platform::StopGamepads();
}

void InputManager::BeginFrame()
{
    // This has to run before the frame's key events arrive: copying after them would make a fresh
    // press look held, and no trigger would fire.
    for (int i = 0; i < kKeyCount; ++i)
        prevKeys[i] = keys[i];
    prevMouseButtons[0] = mouseButtons[0];
    prevMouseButtons[1] = mouseButtons[1];
    wheelDelta = 0;
}

void InputManager::SetKey(int code, bool down)
{
    if (IsKey(code))
        keys[code] = down;
}

void InputManager::ReleaseAllHeld()
{
    // prevKeys is left alone, so a key held since the last frame reads as released in this one.
    for (bool& key : keys)
        key = false;
    mouseButtons[0] = mouseButtons[1] = false;
}

void InputManager::SpendPresses()
{
    // Or-ing instead of copying keeps a key that was down last frame and is up now marked as
    // previously down, so its release still reads. The effect lasts until BeginFrame overwrites
    // prevKeys.
    for (int i = 0; i < kKeyCount; ++i)
        prevKeys[i] = prevKeys[i] || keys[i];
    for (int i = 0; i < kPadCodeCount; ++i)
        prevPadButtons[i] = prevPadButtons[i] || padButtons[i];
}

bool InputManager::IsKeyTriggered(int code) const
{
    if (IsKey(code))
        return keys[code] && !prevKeys[code];
    if (code != KEY_ANY)
        return false;
    for (int i = 0; i < kKeyCount; ++i)
    {
        if (keys[i] && !prevKeys[i])
            return true;
    }
    return false;
}

bool InputManager::IsPadTriggered(int code) const
{
    if (IsPadCode(code))
        return padButtons[code - PAD_START] && !prevPadButtons[code - PAD_START];
    if (code != KEY_ANY)
        return false;
    for (int i = 0; i < kPadCodeCount; ++i)
    {
        if (padButtons[i] && !prevPadButtons[i])
            return true;
    }
    return false;
}

bool InputManager::IsActionTriggered(int action) const
{
    // Enter and Space count for whichever action is asked about, whatever its binding, and are
    // tested before the action's range.
    if (IsKeyTriggered(KEY_ENTER) || IsKeyTriggered(KEY_SPACE))
        return true;
    if (action < 0 || action >= kInputActionCount)
        return false;
    return IsKeyTriggered(keyboardBindings[action]) || IsPadTriggered(gamepadBindings[action]);
}

void InputManager::PollGamepad()
{
    for (int i = 0; i < kPadCodeCount; ++i)
    {
        // The shift happens here and not in BeginFrame, so this must run just once a frame: a
        // second call would copy the new presses into the previous state and lose them.
        prevPadButtons[i] = padButtons[i];
        padButtons[i] = false;
    }
    // The codes were cleared above, so after a failed read an input held until now reads as
    // released.
    if (!platform::GetGamepad().Read(padState))
        return;

    auto set = [this](KeyCode code, bool down) { padButtons[code - PAD_START] = down; };
    set(PAD_STICK_LEFT, padState.leftStickX < -kStickDeadZone);
    set(PAD_STICK_RIGHT, padState.leftStickX > kStickDeadZone);
    // Only a deflection beyond the dead zone sets a code: -20000 sets PAD_STICK_DOWN, while -12500
    // sets neither. Neither branch writes false, which relies on the clearing at the top.
    if (padState.leftStickY < -kStickDeadZone)
    {
        set(PAD_STICK_DOWN, true);
        std::printf("You are going South %d\n", padState.leftStickY);
    }
    else if (padState.leftStickY > kStickDeadZone)
    {
        set(PAD_STICK_UP, true);
        std::printf("You are going North %d\n", padState.leftStickY);
    }
    set(PAD_DPAD_UP, padState.dpadUp);
    set(PAD_DPAD_DOWN, padState.dpadDown);
    set(PAD_DPAD_RIGHT, padState.dpadRight);
    set(PAD_DPAD_LEFT, padState.dpadLeft);
    set(PAD_RIGHT_TRIGGER, padState.rightTrigger != 0);
    set(PAD_LEFT_TRIGGER, padState.leftTrigger != 0);
    set(PAD_RIGHT_SHOULDER, padState.rightShoulder);
    set(PAD_LEFT_SHOULDER, padState.leftShoulder);
    set(PAD_LEFT_THUMB, padState.leftThumb);
    set(PAD_START, padState.start);
    set(PAD_A, padState.a);
    set(PAD_B, padState.b);
    set(PAD_BACK, padState.back);
    set(PAD_X, padState.x);
    // Pressing X silences the motors for as long as it is held.
    if (padState.x)
        SetVibration(0, 0);
    set(PAD_Y, padState.y);
}

Vector3 InputManager::GetMouseWorldPosition() const
{
    int cursorX = 0;
    int cursorY = 0;
    platform::GetCursorPosition(cursorX, cursorY);
    const Camera::Camera* camera = gRenderer.GetCamera();
    if (camera == nullptr)
        return Vector3();
    const Vector3& screenSize = gRenderer.GetScreenSize();
    return ScreenPointToWorld(static_cast<float>(cursorX), static_cast<float>(cursorY), screenSize.x, screenSize.y,
                              camera->position.x, camera->position.y, camera->zoom);
}

void InputManager::SetVibration(int leftMotor, int rightMotor)
{
    platform::GetGamepad().SetVibration(leftMotor, rightMotor);
}
}
