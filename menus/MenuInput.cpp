/*
 * Turns the input manager's one-frame triggers into menu presses; the four directions share one
 * helper, which accepts a bound key, a bound pad input or the stick.
 */
#include "menus/MenuInput.h"

#include "engine/InputManager.h"
#include "engine/KeyCode.h"

namespace MenuInput
{
namespace
{
// The stick is tested apart from the pad binding, so it still steers when that action is bound
// elsewhere.
bool Direction(int action, int stick)
{
    return gInputManager.IsKeyTriggered(gInputManager.keyboardBindings[action]) ||
           gInputManager.IsPadTriggered(gInputManager.gamepadBindings[action]) || gInputManager.IsPadTriggered(stick);
}
}

bool Confirm()
{
    return gInputManager.IsActionTriggered(ACTION);
}

bool Up()
{
    return Direction(MOVE_UP, PAD_STICK_UP);
}

bool Down()
{
    return Direction(MOVE_DOWN, PAD_STICK_DOWN);
}

bool Left()
{
    return Direction(MOVE_LEFT, PAD_STICK_LEFT);
}

bool Right()
{
    return Direction(MOVE_RIGHT, PAD_STICK_RIGHT);
}

bool AnyKey()
{
    return gInputManager.IsKeyTriggered(KEY_ANY);
}

bool AnyPad()
{
    return gInputManager.IsPadTriggered(KEY_ANY);
}
}
