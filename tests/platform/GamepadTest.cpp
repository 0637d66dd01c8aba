// The SDL pad as the game reads it, on a virtual pad: what it reports, the motors it is asked to run,
// and a pad plugged in after start.
#include <gtest/gtest.h>

#include <iterator>

#include "platform/Events.h"
#include "platform/Gamepad.h"
#include "platform/VirtualGamepad.h"

namespace
{
class SdlGamepadTest : public testing::Test
{
protected:
    void TearDown() override
    {
        platform::StopGamepads();
        pad.Unplug();
    }

    // The game's frame start: device events first, then one read of the pad.
    bool Read(platform::PadState& state)
    {
        platform::PumpEvents([](const platform::Event&) {});
        return platform::GetGamepad().Read(state);
    }

    platform::VirtualGamepad pad;
};

using ButtonField = bool platform::PadState::*;
}

TEST_F(SdlGamepadTest, EveryButtonStickAndTriggerReadsAsTheGameExpects)
{
    ASSERT_TRUE(pad.PlugIn());
    platform::StartGamepads();
    platform::PadState read;
    ASSERT_TRUE(Read(read)) << "a pad plugged in before start is opened";
    EXPECT_EQ(read.leftTrigger, 0) << "a resting trigger reads released";
    EXPECT_EQ(read.rightTrigger, 0);

    const ButtonField buttons[] = {
        &platform::PadState::a,         &platform::PadState::b,
        &platform::PadState::x,         &platform::PadState::y,
        &platform::PadState::back,      &platform::PadState::start,
        &platform::PadState::leftThumb, &platform::PadState::leftShoulder,
        &platform::PadState::rightShoulder, &platform::PadState::dpadUp,
        &platform::PadState::dpadDown,  &platform::PadState::dpadLeft,
        &platform::PadState::dpadRight,
    };
    for (size_t pressedIndex = 0; pressedIndex < std::size(buttons); ++pressedIndex)
    {
        platform::PadState pressed;
        pressed.*buttons[pressedIndex] = true;
        pad.Report(pressed);
        read = platform::PadState();
        ASSERT_TRUE(Read(read));
        for (size_t i = 0; i < std::size(buttons); ++i)
            EXPECT_EQ(read.*buttons[i], i == pressedIndex) << "button " << i << " with button " << pressedIndex;
    }

    // Up and right on the stick, half a trigger: y grows upwards, triggers read as bytes.
    platform::PadState pushed;
    pushed.leftStickX = 20000;
    pushed.leftStickY = 30000;
    pushed.leftTrigger = 128;
    pad.Report(pushed);
    ASSERT_TRUE(Read(read));
    EXPECT_EQ(read.leftStickX, 20000);
    EXPECT_EQ(read.leftStickY, 30000);
    EXPECT_NEAR(read.leftTrigger, 128, 1);
    EXPECT_EQ(read.rightTrigger, 0);
}

TEST_F(SdlGamepadTest, APadPluggedInLaterRumblesAndStopsWhenAsked)
{
    platform::StartGamepads();
    platform::PadState read;
    EXPECT_FALSE(Read(read)) << "no pad yet";
    ASSERT_TRUE(pad.PlugIn());
    ASSERT_TRUE(Read(read)) << "the device-added event opens the pad";

    platform::GetGamepad().SetVibration(6000, 6000);
    ASSERT_FALSE(pad.Rumbles().empty());
    EXPECT_EQ(pad.Rumbles().back().low, 6000);
    EXPECT_EQ(pad.Rumbles().back().high, 6000);

    platform::GetGamepad().SetVibration(0, 0);
    EXPECT_EQ(pad.Rumbles().back().low, 0);
    EXPECT_EQ(pad.Rumbles().back().high, 0);

    // Unplugged and plugged in again: the new pad reads, and is not asked to rumble.
    pad.Unplug();
    EXPECT_FALSE(Read(read));
    const size_t before = pad.Rumbles().size();
    ASSERT_TRUE(pad.PlugIn());
    EXPECT_TRUE(Read(read));
    for (size_t i = before; i < pad.Rumbles().size(); ++i)
        EXPECT_EQ(pad.Rumbles()[i].low, 0);
}
