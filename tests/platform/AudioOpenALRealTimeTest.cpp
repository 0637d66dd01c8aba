// The audio layer on the OpenAL device the tests run with (its null driver plays into nothing, in real
// time): the device's own idea of a stream's place must agree with ours across refills and pauses.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/AudioSystem.h"
#include "support/WavFile.h"

namespace
{
constexpr int kRate = 44100;

class AudioOpenALRealTimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::unique_ptr<Audio::Backend> device = Audio::OpenDeviceBackend();
        if (!device)
            GTEST_SKIP() << "no OpenAL device";
        system.Init(4, std::move(device));
        folder = TestWav::MakeTempFolder();
    }
    void TearDown() override
    {
        system.Close();
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }

    Audio::Channel* PlayTone(double seconds, int loopCount)
    {
        std::string path = folder + "/tone.wav";
        EXPECT_TRUE(TestWav::Write(path, TestWav::Tone(seconds, 440.0, kRate, 2)));
        Audio::Channel* channel = system.PlaySound(system.CreateStream(path), true);
        channel->SetLoopCount(loopCount);
        channel->SetPaused(false);
        return channel;
    }

    // Updates at about the game's frame rate, as the loop does.
    void Wait(double seconds)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end)
        {
            system.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }

    Audio::System system;
    std::string folder;
};

TEST_F(AudioOpenALRealTimeTest, PausedStreamKeepsItsPlaceAndResumesFromIt)
{
    Audio::Channel* channel = PlayTone(3.0, 0);
    Wait(1.0); // several pieces heard and refilled
    channel->SetPaused(true);
    unsigned pausedAt = channel->GetPosition();
    // The device can only lag behind the clock, never run ahead of it.
    EXPECT_GT(pausedAt, 300u);
    EXPECT_LT(pausedAt, 1100u);
    Wait(0.4);
    EXPECT_NEAR(channel->GetPosition(), pausedAt, 5u);
    channel->SetPaused(false);
    Wait(0.4);
    EXPECT_GT(channel->GetPosition(), pausedAt + 100u);
    EXPECT_LT(channel->GetPosition(), pausedAt + 500u);
    channel->SetPosition(0);
    EXPECT_LT(channel->GetPosition(), 100u);
}

TEST_F(AudioOpenALRealTimeTest, StreamRepeatsAsOftenAsItsLoopCountThenWaitsAtItsStart)
{
    // Half a second fits in the queue whole, so the repeat is decoded before the first pass ends.
    Audio::Channel* channel = PlayTone(0.5, 1);
    Wait(0.75);
    EXPECT_TRUE(channel->IsPlaying());
    Wait(0.75);
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(channel->GetPosition(), 0u);
}
}
