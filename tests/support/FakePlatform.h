// Fakes of the platform backends for tests: a clock that moves only when told, and a gamepad whose
// state the test writes. Each puts itself in place while it lives.
#pragma once

#include <cstdint>

#include "platform/Clock.h"
#include "platform/Gamepad.h"

class FakeClock : public platform::Clock
{
public:
    static constexpr std::int64_t kTicksPerSecond = 1000000;

    FakeClock() { platform::SetClock(this); }
    ~FakeClock() override { platform::SetClock(nullptr); }

    bool Frequency(std::int64_t& ticksPerSecond) override
    {
        ticksPerSecond = kTicksPerSecond;
        return true;
    }

    bool Counter(std::int64_t& value) override
    {
        value = ticks;
        return true;
    }

    void Advance(double seconds) { ticks += static_cast<std::int64_t>(seconds * kTicksPerSecond + 0.5); }

    std::int64_t ticks = 1000;
};

class FakeGamepad : public platform::Gamepad
{
public:
    FakeGamepad() { platform::SetGamepad(this); }
    ~FakeGamepad() override { platform::SetGamepad(nullptr); }

    bool Read(platform::PadState& out) override
    {
        if (connected)
            out = state;
        return connected;
    }

    void SetVibration(int left, int right) override
    {
        leftMotor = platform::ClampMotorSpeed(left);
        rightMotor = platform::ClampMotorSpeed(right);
    }

    bool connected = true;
    platform::PadState state;
    int leftMotor = 0;
    int rightMotor = 0;
};
