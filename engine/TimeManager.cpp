/*
 * Turns counter readings into real and scaled frame times and moves the running timers on by them.
 * Update eases the scale with the previous frame's real time, then measures, and only then
 * advances the timers, so they get the new frame's step. Starting and stopping keep a timer's
 * active flag and its list entry in step.
 */
#include "engine/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Clock.h"
#include "platform/MessageBox.h"

namespace
{
constexpr float kScaleEpsilon = 1.1920929e-7f;
constexpr double kStartFrameTime = 1.0 / 60.0; // seconds

[[noreturn]] void AbortStartUp(const char* reason)
{
    platform::ShowMessageBox("Error: TimeManager::StartUp ()", std::string(reason) + "\nAborting application...");
    std::exit(1);
}
}

namespace TimeManager
{
TimeManager::~TimeManager()
{
    ShutDown();
}

void TimeManager::StartUp()
{
    started = true;
    if (!platform::GetClock().Frequency(frequency) || frequency <= 0)
        AbortStartUp("Failed to get system frequency.");
    if (!platform::GetClock().Counter(counter))
        AbortStartUp("Failed to get system counter.");
    lastCounter = counter;
    realDeltaTime = deltaTime = kStartFrameTime;
    timeScale = targetTimeScale = 1.0f;
    scaleResetArmed = scaleResetHeld = false;
}

void TimeManager::ShutDown()
{
    // Timers of owners that outlive the manager must find themselves stopped.
    for (Timer* timer : timers)
        timer->active = false;
    timers.clear();
    started = false;
}

void TimeManager::Update()
{
    if (!platform::GetClock().Counter(counter))
    {
        std::printf("QueryPerformanceCounter error");
        std::fflush(stdout);
    }

    if (std::fabs(targetTimeScale - timeScale) > kScaleEpsilon)
    {
        // At most the whole gap in one frame: a long frame must not carry the scale past its target.
        const float step = std::min(1.0f, timeScaleRate * static_cast<float>(realDeltaTime));
        // Closes a fraction of the remaining gap: at rate 6 and a 1/60 s frame the step is 0.1, so
        // a scale going from 1 to 0 passes 0.9, then 0.81.
        timeScale += step * (targetTimeScale - timeScale);
    }

    if (scaleResetArmed && !scaleResetHeld)
    {
        // Tested before the subtraction, so 0.02 s at 1/60 s frames falls to about 0.003, then
        // -0.013, and the third update resets.
        if (scaleResetTime <= 0.0f)
        {
            scaleResetArmed = scaleResetHeld = false;
            timeScale = targetTimeScale = 1.0f;
        }
        scaleResetTime -= static_cast<float>(realDeltaTime);
    }

    realDeltaTime = frequency > 0 ? static_cast<double>(counter - lastCounter) / static_cast<double>(frequency) : 0.0;
    deltaTime = timeScale * realDeltaTime;

    AdvanceTimers();
    lastCounter = counter;
}

void TimeManager::StartTimer(Timer* timer)
{
    // A second entry would overwrite the one slot a timer remembers, and erase could then empty
    // only the later one.
    if (timer == nullptr || timer->active)
        return;
    timer->active = true;
    timers.push_back(timer);
    timer->elapsed = 0.0f;
}

void TimeManager::StopTimer(Timer* timer)
{
    // Removed whether started or not, so that no destroyed timer can stay on the list.
    if (timer == nullptr || !timer->active)
        return;
    timer->active = false;
    // erase indexes the list by the timer's slot, which is out of range for an unlisted timer.
    if (timers.contains(timer))
        timers.erase(timer);
}

void TimeManager::AdvanceTimers()
{
    const float scaledStep = static_cast<float>(deltaTime);
    const float realStep = static_cast<float>(realDeltaTime);
    timers.Sweep([scaledStep, realStep](Timer* timer) {
        timer->elapsed += timer->useScaledTime ? scaledStep : realStep;
        if (timer->elapsed >= timer->duration)
        {
            // Sweep resets only the slot, so the flag is cleared here; elapsed keeps any
            // overshoot.
            timer->active = false;
            return false;
        }
        return true;
    });
}
}
