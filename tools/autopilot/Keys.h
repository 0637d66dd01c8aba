// The scripted player's hands: keys held, let go and pressed anew, through the input manager the
// replay records from.
#pragma once

#include "engine/InputManager.h"

namespace Autopilot
{
// The hero's ground sits this far below its centre.
constexpr float kFeetBelowCentre = 5.85f;

inline void Hold(int key, bool down)
{
    if (gInputManager.keys[key] != down)
        gInputManager.SetKey(key, down);
}

inline void Release(int key)
{
    Hold(key, false);
}

// A new press this frame: the key must have been let go in an earlier frame to count.
inline void Press(int key)
{
    gInputManager.SetKey(key, true);
}
}
