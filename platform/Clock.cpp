/*
 * Gives the program one replaceable clock, the SDL performance counter by default, along with a
 * hand-driven clock and a frame limiter. GetClock returns whichever clock SetClock last put in
 * place. FrameLimiter reads SDL directly, so a replaced clock does not change its pacing.
 */
#include "platform/Clock.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace
{
class SystemClock : public platform::Clock
{
public:
    bool Frequency(std::int64_t& ticksPerSecond) override
    {
        ticksPerSecond = static_cast<std::int64_t>(SDL_GetPerformanceFrequency());
        return ticksPerSecond > 0;
    }

    bool Counter(std::int64_t& ticks) override
    {
        ticks = static_cast<std::int64_t>(SDL_GetPerformanceCounter());
        return true;
    }
};

SystemClock gSystemClock;
platform::Clock* gClock = &gSystemClock;
}

namespace platform
{
Clock& GetClock()
{
    return *gClock;
}

void SetClock(Clock* clock)
{
    // Only the pointer is kept, so the clock must outlive its use here.
    gClock = clock != nullptr ? clock : &gSystemClock;
}

SteppedClock::SteppedClock()
{
    gSystemClock.Frequency(frequency);
    gSystemClock.Counter(now);
}

bool SteppedClock::Frequency(std::int64_t& ticksPerSecond)
{
    ticksPerSecond = frequency;
    return frequency > 0;
}

bool SteppedClock::Counter(std::int64_t& ticks)
{
    ticks = now;
    return true;
}

void SteppedClock::Advance(double seconds)
{
    // The fraction is carried so that rounding never adds up: at 10 ticks per second, steps of
    // 0.25 s add 2 ticks, then 3.
    const double ticks = seconds * static_cast<double>(frequency) + carry;
    const auto whole = static_cast<std::int64_t>(ticks);
    carry = ticks - static_cast<double>(whole);
    now += whole;
}

void SleepSeconds(double seconds)
{
    if (seconds > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

FrameLimiter::FrameLimiter(double framesPerSecond) : period(1.0 / framesPerSecond) {}

void FrameLimiter::Wait()
{
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // The first call has nothing to measure from and returns at once.
    if (lastTick != 0)
    {
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastTick) / frequency;
        SleepSeconds(period - spent);
    }
    // Read again after the sleep, so a late frame is not made up by shortening the next ones.
    lastTick = SDL_GetPerformanceCounter();
}
}
