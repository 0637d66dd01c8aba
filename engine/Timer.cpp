/*
 * Keeps the manager's list true to timers held by value, as copying, assigning and destroying add
 * or remove the object's own entry.
 */
#include "engine/Timer.h"

#include "engine/TimeManager.h"

namespace
{
// A copy keeps the original's count, so it joins the list without restarting.
void JoinRunningTimers(Timer* timer)
{
    timer->active = true;
    gTimeManager.timers.push_back(timer);
}
}

Timer::Timer(const Timer& other)
    : elapsed(other.elapsed), duration(other.duration), active(false), useScaledTime(other.useScaledTime)
{
    if (other.active)
        JoinRunningTimers(this);
}

Timer& Timer::operator=(const Timer& other)
{
    // Without this, the stop below would clear other.active too, and a running timer would not
    // rejoin.
    if (this == &other)
        return *this;
    // Leaves the list before joining again, so it is never listed twice.
    gTimeManager.StopTimer(this);
    elapsed = other.elapsed;
    duration = other.duration;
    useScaledTime = other.useScaledTime;
    if (other.active)
        JoinRunningTimers(this);
    return *this;
}

Timer::~Timer()
{
    if (active)
        gTimeManager.StopTimer(this);
}
