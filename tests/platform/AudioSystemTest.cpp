// The audio layer on the null backend, where time moves only when the test says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/AudioNullBackend.h"
#include "platform/AudioSystem.h"
#include "support/WavFile.h"

namespace
{
// At this rate a millisecond is 8 sample frames and a quarter-second step is 2000, so positions
// come out in whole milliseconds and can be compared exactly.
constexpr int kRate = 8000;

// Runs a system of four channels on the null backend, with tone files written to a temporary
// folder for each test.
class AudioSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = TestWav::MakeTempFolder();
        ASSERT_FALSE(folder.empty());
        auto backend = std::make_unique<Audio::NullBackend>();
        // The system takes ownership of the backend on the next line. This pointer is taken before
        // the move and only borrows it, so it is good until the system closes.
        null = backend.get();
        system.Init(4, std::move(backend));
    }
    void TearDown() override
    {
        // The system closes first, so that no stream can still be reading a file when the folder
        // is removed.
        system.Close();
        std::filesystem::remove_all(folder);
    }

    std::string WriteTone(const std::string& name, double seconds, int channels = 1)
    {
        std::string path = folder + "/" + name;
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot stand
        // in a function that returns a string.
        EXPECT_TRUE(TestWav::Write(path, TestWav::Tone(seconds, 440.0, kRate, channels)));
        return path;
    }

    // Plays on by `seconds` in frames of `step`, updating the system after each, as the game loop does.
    void Run(double seconds, double step = 0.25)
    {
        // The small margin absorbs rounding: ten steps of 0.1 add up to just under 1.0 and would
        // otherwise run an eleventh. A length that is no multiple of the step is rounded up to a
        // whole step.
        for (double t = 0.0; t + 1e-9 < seconds; t += step)
        {
            null->Advance(step);
            system.Update();
        }
    }

    std::string folder;
    Audio::NullBackend* null = nullptr;
    Audio::System system;
};

TEST_F(AudioSystemTest, StreamPlaysThroughItsFileInPiecesAndLoopsForEver)
{
    // Ten seconds are many pieces, so the stream must be refilled to get through it, and again on
    // every lap.
    Audio::Sound* music = system.CreateStream(WriteTone("music.wav", 10.0));
    ASSERT_NE(music, nullptr);
    Audio::Channel* channel = system.PlaySound(music, false);
    ASSERT_NE(channel, nullptr);
    channel->SetLoopCount(-1);
    for (int second = 1; second <= 25; ++second)
    {
        Run(1.0);
        ASSERT_TRUE(channel->IsPlaying());
        // The position starts again with each lap: after 10 seconds it is 0, and after 25 it is
        // 5000, halfway through the third lap.
        ASSERT_EQ(channel->GetPosition(), static_cast<unsigned>(second % 10) * 1000u) << "after " << second << " s";
    }
}

TEST_F(AudioSystemTest, PausedStreamKeepsItsPlaceAndResumesFromIt)
{
    Audio::Channel* channel = system.PlaySound(system.CreateStream(WriteTone("music.wav", 10.0)), false);
    Run(3.25);
    channel->SetPaused(true);
    Run(5.0);
    // A paused channel does not count as playing, though it keeps its sound and its place.
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(channel->GetPosition(), 3250u);
    channel->SetPaused(false);
    Run(1.0);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(channel->GetPosition(), 4250u);
}

TEST_F(AudioSystemTest, SettingThePositionRewindsPlayingAndPausedStreams)
{
    Audio::Channel* channel = system.PlaySound(system.CreateStream(WriteTone("music.wav", 10.0)), false);
    Run(4.0);
    channel->SetPosition(0);
    EXPECT_EQ(channel->GetPosition(), 0u);
    Run(0.5);
    EXPECT_EQ(channel->GetPosition(), 500u);

    channel->SetPaused(true);
    // Moving a paused stream must take effect at once without starting it: a second later it still
    // stands at 2000.
    channel->SetPosition(2000);
    Run(1.0);
    EXPECT_EQ(channel->GetPosition(), 2000u);
    channel->SetPaused(false);
    Run(1.0);
    EXPECT_EQ(channel->GetPosition(), 3000u);
}

TEST_F(AudioSystemTest, LoopCountSetsHowOftenAStreamIsHeardThenItWaitsAtItsStart)
{
    struct Case
    {
        int loopCount;
        double heardSeconds;
    };
    // The loop count is the number of repeats after the first hearing, so a two-second file with a
    // count of 2 is heard three times, for 6 seconds.
    for (Case c : {Case{0, 2.0}, Case{2, 6.0}})
    {
        Audio::Sound* music = system.CreateStream(WriteTone("music.wav", 2.0));
        Audio::Channel* channel = system.PlaySound(music, false);
        channel->SetLoopCount(c.loopCount);
        // Stops one step before the end, where it must still play; the next run goes one step past
        // it.
        Run(c.heardSeconds - 0.25);
        EXPECT_TRUE(channel->IsPlaying()) << "loop count " << c.loopCount;
        Run(0.5);
        EXPECT_FALSE(channel->IsPlaying()) << "loop count " << c.loopCount;
        EXPECT_EQ(channel->GetPosition(), 0u);
        // A stream that has played out still holds its channel, and unpausing it plays it again
        // from the start.
        channel->SetPaused(false);
        Run(0.5);
        EXPECT_TRUE(channel->IsPlaying());
        EXPECT_EQ(channel->GetPosition(), 500u);
        // The next case writes its file under the same name, so this stream is let go first.
        system.Release(music);
    }
}

TEST_F(AudioSystemTest, StreamThatRanDryInALongFrameGoesOnAfterTheNextUpdate)
{
    Audio::Channel* channel = system.PlaySound(system.CreateStream(WriteTone("music.wav", 10.0)), false);
    null->Advance(3.0); // longer than everything queued: the voice stops as a real one would
    system.Update();
    EXPECT_TRUE(channel->IsPlaying());
    unsigned resumedAt = channel->GetPosition();
    // How far the queue reached before it ran dry is left open. It only must not have gone back to
    // the start, and from there the time has to count on exactly.
    EXPECT_GT(resumedAt, 0u);
    Run(1.0);
    EXPECT_EQ(channel->GetPosition(), resumedAt + 1000u);
}

TEST_F(AudioSystemTest, TwoStreamsPlayTogetherEachOnItsOwnChannel)
{
    Audio::Sound* first = system.CreateStream(WriteTone("first.wav", 10.0));
    // In stereo, where a frame holds two samples. The position counts time, so it has to agree
    // with the mono stream's reckoning.
    Audio::Sound* second = system.CreateStream(WriteTone("second.wav", 10.0, 2));
    Audio::Channel* a = system.PlaySound(first, false);
    Run(1.0);
    Audio::Channel* b = system.PlaySound(second, false);
    Run(2.0);
    ASSERT_NE(a, b);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    EXPECT_EQ(a->GetPosition(), 3000u);
    EXPECT_EQ(b->GetPosition(), 2000u);
    // Playing a stream again restarts it on the same channel rather than taking a second one.
    EXPECT_EQ(system.PlaySound(first, false), a);
    EXPECT_EQ(a->GetPosition(), 0u);
}

TEST_F(AudioSystemTest, SamplesTakeFreeChannelsAndTheOldestIsReusedWhenNoneIsFree)
{
    Audio::Sound* hit = system.CreateSample(WriteTone("hit.wav", 1.0));
    ASSERT_NE(hit, nullptr);
    Audio::Channel* used[4] = {};
    for (auto& channel : used)
    {
        channel = system.PlaySound(hit, false);
        // Sets the starts a tenth of a second apart, so that there is a definite oldest. After all
        // four, 0.4 seconds have passed and the one-second samples are all still playing.
        null->Advance(0.1);
    }
    for (int i = 1; i < 4; ++i)
        EXPECT_NE(used[i], used[i - 1]);
    for (Audio::Channel* channel : used)
        EXPECT_TRUE(channel->IsPlaying());

    EXPECT_EQ(system.PlaySound(hit, false), used[0]); // all four busy: the one started first
    EXPECT_EQ(used[0]->GetPosition(), 0u);

    // The copy restarted just above is the last to end, exactly one second later.
    Run(1.0); // every copy has played out: channels are free again, first one first
    for (Audio::Channel* channel : used)
        EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(system.PlaySound(hit, false), used[0]);
}

TEST_F(AudioSystemTest, StreamsKeepTheirChannelsFromSamples)
{
    // Started paused, so the channel is not playing, yet it must not be taken for a free one. Six
    // samples on the three other channels force reuse as well.
    Audio::Channel* music = system.PlaySound(system.CreateStream(WriteTone("music.wav", 10.0)), true);
    Audio::Sound* hit = system.CreateSample(WriteTone("hit.wav", 1.0));
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(system.PlaySound(hit, false), music);
}

TEST_F(AudioSystemTest, SampleLoopCountRepeatsItThenTheChannelIsFree)
{
    Audio::Channel* channel = system.PlaySound(system.CreateSample(WriteTone("hit.wav", 1.0)), false);
    channel->SetLoopCount(2);
    // A count of 2 makes three hearings, 3 seconds in all: still playing at 2.75 and finished by
    // 3.25.
    Run(2.75);
    EXPECT_TRUE(channel->IsPlaying());
    Run(0.5);
    EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(AudioSystemTest, ChannelIsHeardAtItsVolumeTimesItsGroupVolume)
{
    Audio::Sound* hit = system.CreateSample(WriteTone("hit.wav", 1.0));
    Audio::ChannelGroup* effects = system.CreateChannelGroup("SFX Channel Group");
    Audio::Channel* channel = system.PlaySound(hit, false);
    channel->SetChannelGroup(effects);
    channel->SetVolume(0.5f);
    effects->SetVolume(0.5f);
    // The changed volumes reach the backend with the update, as 0.5 times 0.5.
    system.Update();
    // The null backend numbers channels' voices from 1 in the order they were made.
    EXPECT_FLOAT_EQ(null->Gain(1), 0.25f);
    // A group volume below zero has to give silence and not a negative gain.
    effects->SetVolume(-1.0f);
    system.Update();
    EXPECT_FLOAT_EQ(null->Gain(1), 0.0f);

    // A reused channel starts again at full volume, outside any group.
    Run(1.0);
    EXPECT_EQ(system.PlaySound(hit, false), channel);
    EXPECT_EQ(channel->GetChannelGroup(), nullptr);
    // Read without an update in between: playing the sound has to reset the voice's gain by
    // itself.
    EXPECT_FLOAT_EQ(null->Gain(1), 1.0f);
}

TEST_F(AudioSystemTest, FilesThatCannotBeDecodedGiveNoSound)
{
    std::string text = folder + "/notes.wav";
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // opened as a sound.
    std::ofstream(text) << "not a sound";
    // Well formed, but with three channels, which has to be refused like a file that is no sound
    // at all.
    TestWav::Pcm surround = TestWav::Tone(0.1, 440.0, kRate, 3);
    std::string surroundPath = folder + "/surround.wav";
    ASSERT_TRUE(TestWav::Write(surroundPath, surround));
    for (const std::string& path : {folder + "/missing.wav", text, surroundPath})
    {
        EXPECT_EQ(system.CreateSample(path), nullptr) << path;
        EXPECT_EQ(system.CreateStream(path), nullptr) << path;
    }
}

TEST_F(AudioSystemTest, OggVorbisDecodesLikeWav)
{
    // The path is relative, so the tests have to run from the directory that holds `tests`.
    Audio::Sound* sample = system.CreateSample("tests/data/sound/tone_440hz_half_second.ogg");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->Format().sampleRate, 22050);
    // 11025 frames at 22050 a second are the half second of the tone.
    EXPECT_EQ(sample->FrameCount(), 11025);
    Audio::Channel* channel = system.PlaySound(system.CreateStream("tests/data/sound/tone_440hz_half_second.ogg"), false);
    null->Advance(0.25);
    system.Update();
    EXPECT_EQ(channel->GetPosition(), 250u);
}

TEST(AudioChannel, ChannelOutsideASystemAcceptsEveryCall)
{
    // Built without a system, so it has no voice behind it. The volume is remembered all the same,
    // while the position stays 0 even after it is set to 1000.
    Audio::Channel silent;
    silent.SetPaused(false);
    silent.SetVolume(0.5f);
    silent.SetPosition(1000);
    silent.SetLoopCount(-1);
    EXPECT_FALSE(silent.IsPlaying());
    EXPECT_EQ(silent.GetPosition(), 0u);
    EXPECT_FLOAT_EQ(silent.GetVolume(), 0.5f);
}
}
