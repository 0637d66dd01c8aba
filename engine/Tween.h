// Tween: one float moving towards a target, stepped by the process manager every frame until it
// arrives, when it may fire a callback registered with the event manager.
#pragma once

#include <cstdint>

namespace nameGameObj
{
class GameObj;
}

struct Tween
{
    int eventId = -1; // callback fired on arrival; -1 for none
    void* eventArg = nullptr;
    nameGameObj::GameObj* object = nullptr; // whose member moves, kept rebuilding while the tween runs
    // Units per second (linear), or fraction of the remaining gap per second (proportional).
    float speed = 0.0f;
    float target = 0.0f;
    float* value = nullptr; // the caller's float; it must outlive the tween
    float step = 0.0f;      // end tolerance: 1 % of the distance when the tween was added
    bool rising = false;    // the target lay above the value when the tween was added
    bool useScaledTime = true;
    bool proportional = false;
    // Order of addition, so a step can find its place again after a callback changed the list.
    std::uint64_t serial = 0;
};
