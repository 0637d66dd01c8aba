// The high-resolution counter behind the time manager, and the sleep of the frame limiter.
// Tests put a fake clock in place so frame times are exact.
#pragma once

#include <cstdint>

namespace platform
{
class Clock
{
public:
    virtual ~Clock() = default;
    // Counter ticks per second; false when there is no counter.
    virtual bool Frequency(std::int64_t& ticksPerSecond) = 0;
    virtual bool Counter(std::int64_t& ticks) = 0;
};

// The system's monotonic counter unless a test has put another clock in place.
Clock& GetClock();

// Puts a clock in place of the system one; null puts the system one back. The caller keeps ownership.
void SetClock(Clock* clock);

// Sleeps the calling thread; returns at once for zero or negative times.
void SleepSeconds(double seconds);

// Keeps a loop from running faster than a given rate by sleeping away the rest of each period, so an
// idle screen does not keep a core busy. Works on the system counter whatever clock the game uses.
class FrameLimiter
{
public:
    explicit FrameLimiter(double framesPerSecond);
    // Sleeps until one period has passed since the previous call returned.
    void Wait();

private:
    double period;
    std::uint64_t lastTick = 0;
};
}
