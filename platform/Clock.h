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

// A clock that stands still until told to move: a run on a fixed time step advances it by the step
// once a frame, so every frame lasts the same however long it took. It starts where the system clock
// stands and counts in the system's ticks, so it can take over from it in the middle of a run.
class SteppedClock : public Clock
{
public:
    SteppedClock();
    bool Frequency(std::int64_t& ticksPerSecond) override;
    bool Counter(std::int64_t& ticks) override;
    void Advance(double seconds);

private:
    std::int64_t frequency = 1;
    std::int64_t now = 0;
    double carry = 0.0; // parts of a tick not yet counted
};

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
