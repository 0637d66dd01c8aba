// Timer: a countdown embedded in its owner and advanced by the time manager while it runs.
// Owners set duration, start it through gTimeManager and poll active (false once elapsed has reached
// duration) or read elapsed. A timer can never be left dangling on the time manager's list: it stops
// itself when destroyed, and a copy of a running timer runs too, as a timer of its own.
#pragma once

#include <cstddef>

class TimerList;

struct Timer
{
    float elapsed = 0.0f;
    float duration = 0.0f;
    bool active = false;
    bool useScaledTime = true;

    Timer() = default;
    Timer(const Timer& other);
    Timer& operator=(const Timer& other);
    ~Timer();

private:
    friend class TimerList;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    std::size_t slot = kNoSlot; // where the time manager's list holds it (TimerList.h)
};
