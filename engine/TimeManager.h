// TimeManager (SubsystemId 0, gTimeManager): measures every frame with the high-resolution counter,
// keeps the real and the scaled frame time and a time scale that eases towards a target (slow motion,
// the frozen world of the pause menu), and advances the running timers.
// Updated first in every frame (twice after a stall, see Engine::UpdateAll) and once after each game
// state's Init. Everyone reads deltaTime and realDeltaTime directly. Main thread only.
#pragma once

#include <cstdint>
#include "engine/Subsystem.h"
#include "engine/Timer.h"
#include "engine/TimerList.h"

namespace TimeManager
{
class TimeManager : public Subsystem
{
public:
    ~TimeManager() override;

    // Starts the clock at 1/60 s frames and normal speed. Without a counter: message box, exit code 1.
    void StartUp() override;
    // Stops every running timer.
    void ShutDown() override;
    void Reserved() override {}
    // One measurement: eases the scale, runs the timed return to normal speed, measures the frame and
    // advances the timers.
    void Update() override;

    float GetDeltaTime() const { return static_cast<float>(deltaTime); }
    float GetRealDeltaTime() const { return static_cast<float>(realDeltaTime); }

    // Starting a running timer changes nothing; otherwise elapsed restarts at 0 (duration is kept).
    void StartTimer(Timer* timer);
    void StopTimer(Timer* timer);

    float timeScale = 1.0f;
    float timeScaleRate = 0.0f;   // per second
    float targetTimeScale = 1.0f;
    std::int64_t frequency = 0;   // counter ticks per second
    std::int64_t lastCounter = 0;
    std::int64_t counter = 0;
    double realDeltaTime = 1.0 / 60.0; // seconds
    double deltaTime = 1.0 / 60.0;     // scaled seconds
    TimerList timers; // the running timers, in start order
    float scaleResetTime = 0.0f;  // seconds left of the timed return to normal speed
    bool scaleResetArmed = false;
    bool scaleResetHeld = false;
    bool started = false;

private:
    void AdvanceTimers();
};
}

extern TimeManager::TimeManager gTimeManager;
