// The audio layer on a real OpenAL device, through its wave-file driver: what the device heard is
// read back from the file it wrote and measured.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/AudioSystem.h"
#include "support/WavFile.h"

extern char** environ;

namespace
{
constexpr int kRate = 44100;
constexpr double kSampleSeconds = 0.3;
constexpr double kSampleHz = 440.0;
constexpr double kStreamSeconds = 1.5; // longer than a stream's queue, so it must be refilled
constexpr double kStreamHz = 660.0;
constexpr double kGapSeconds = 0.4;
constexpr int kLoud = 1000; // of 32767: well above the device's dither and resampling noise
constexpr const char* kChildFolderKey = "QRV_WAVE_DRIVER_FOLDER";

void Wait(Audio::System& system, double seconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end)
    {
        system.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

// In the child process: plays the sample, then after a gap the stream, on the wave-file device.
void PlayIntoWaveFile(const std::string& folder)
{
    Audio::System system;
    std::unique_ptr<Audio::Backend> device = Audio::OpenDeviceBackend();
    ASSERT_NE(device, nullptr);
    system.Init(8, std::move(device));
    Audio::Sound* sample = system.CreateSample(folder + "/sample.wav");
    Audio::Sound* stream = system.CreateStream(folder + "/stream.wav");
    ASSERT_NE(sample, nullptr);
    ASSERT_NE(stream, nullptr);
    Wait(system, kGapSeconds);
    system.PlaySound(sample, false);
    Wait(system, kSampleSeconds + kGapSeconds);
    system.PlaySound(stream, false);
    Wait(system, kStreamSeconds + kGapSeconds);
    system.Close();
}

struct LoudRun
{
    double start = 0; // seconds
    double length = 0;
    double hz = 0;
};

// Runs of 5 ms windows whose peak is loud, joined across at most one quiet window.
std::vector<LoudRun> FindLoudRuns(const TestWav::Pcm& pcm)
{
    const int64_t window = pcm.sampleRate / 200;
    std::vector<LoudRun> runs;
    int64_t runStart = -1, runEnd = -1;
    auto close = [&] {
        LoudRun run;
        run.start = static_cast<double>(runStart) / pcm.sampleRate;
        run.length = static_cast<double>(runEnd - runStart) / pcm.sampleRate;
        // Pitch from the span between the first and last upward zero crossings: the run's own edges
        // are only known to a window, which on a short sound would bend the pitch by a few percent.
        int64_t firstUp = -1, lastUp = -1;
        int upCrossings = 0;
        for (int64_t f = runStart + 1; f < runEnd; ++f)
        {
            if (pcm.samples[(f - 1) * pcm.channels] < 0 && pcm.samples[f * pcm.channels] >= 0)
            {
                if (firstUp < 0)
                    firstUp = f;
                lastUp = f;
                ++upCrossings;
            }
        }
        if (upCrossings > 1)
            run.hz = (upCrossings - 1) * static_cast<double>(pcm.sampleRate) / static_cast<double>(lastUp - firstUp);
        runs.push_back(run);
    };
    for (int64_t at = 0; at + window <= pcm.Frames(); at += window)
    {
        int peak = 0;
        for (int64_t i = at * pcm.channels; i < (at + window) * pcm.channels; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(pcm.samples[i])));
        if (peak < kLoud)
            continue;
        if (runStart >= 0 && at - runEnd > window)
        {
            close();
            runStart = -1;
        }
        if (runStart < 0)
            runStart = at;
        runEnd = at + window;
    }
    if (runStart >= 0)
        close();
    return runs;
}

TEST(AudioWaveDriver, PlayedSampleAndStreamAreHeardWhereTheyWerePlayed)
{
    if (const char* childFolder = std::getenv(kChildFolderKey))
    {
        PlayIntoWaveFile(childFolder);
        return;
    }
    std::string folder = TestWav::MakeTempFolder();
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(TestWav::Write(folder + "/sample.wav", TestWav::Tone(kSampleSeconds, kSampleHz, kRate, 1)));
    ASSERT_TRUE(TestWav::Write(folder + "/stream.wav", TestWav::Tone(kStreamSeconds, kStreamHz, kRate, 2)));
    std::ofstream(folder + "/alsoft.conf") << "[general]\nfrequency = " << kRate
                                          << "\nchannels = stereo\nsample-type = int16\n"
                                             "dither = false\n[wave]\nfile = "
                                          << folder << "/heard.wav\n";

    // OpenAL reads its driver settings once per process, so the device is opened in a fresh one.
    std::vector<std::string> settings = {std::string(kChildFolderKey) + "=" + folder, "ALSOFT_DRIVERS=wave",
                                         "ALSOFT_CONF=" + folder + "/alsoft.conf"};
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "ALSOFT_", 7) != 0)
            environment.push_back(*entry);
    for (std::string& setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);
    std::string filter = "--gtest_filter=AudioWaveDriver.PlayedSampleAndStreamAreHeardWhereTheyWerePlayed";
    char* arguments[] = {const_cast<char*>("/proc/self/exe"), filter.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environment.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the playing process failed";

    TestWav::Pcm heard;
    ASSERT_TRUE(TestWav::Read(folder + "/heard.wav", heard));
    std::vector<LoudRun> runs = FindLoudRuns(heard);
    ASSERT_EQ(runs.size(), 2u) << "expected the sample, a silent gap, then the stream";
    // Where: each after a gap of silence about as long as the one waited before playing it.
    EXPECT_GT(runs[0].start, kGapSeconds * 0.5);
    EXPECT_GT(runs[1].start - (runs[0].start + runs[0].length), kGapSeconds * 0.5);
    // What: the whole of each file, unbroken, at its own pitch.
    EXPECT_NEAR(runs[0].length, kSampleSeconds, 0.03);
    EXPECT_NEAR(runs[0].hz, kSampleHz, kSampleHz * 0.03);
    EXPECT_NEAR(runs[1].length, kStreamSeconds, 0.03);
    EXPECT_NEAR(runs[1].hz, kStreamHz, kStreamHz * 0.03);
    std::filesystem::remove_all(folder);
}
}
