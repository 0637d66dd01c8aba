/*
 * Checks that recorded input survives the trip through its text form and plays back, or is written
 * out, separately for each entry into a state. The parsing tests feed strings to ParseRecording
 * and compare through FormatEvent. The replay tests drive a local Replay with StartState, then
 * BeginFrame, ApplyFrame and FinishFrame for each frame. Key state lives in the global
 * gInputManager, so both of them replace it at the start and the end to keep held keys out of
 * other tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/InputManager.h"
#include "engine/InputReplay.h"
#include "engine/KeyCode.h"
#include "tests/support/WavFile.h"

using namespace InputReplay;

TEST(InputReplayTest, ARecordingReadsBackAsItWasWrittenInFrameOrder)
{
    // Frame 12 is written before frame 0, so the expected list below also proves the sorting by
    // frame. The comment line and the blank line give no event and the trailing comment is cut
    // off, which leaves 4 events from 6 lines.
    std::istringstream text("# a comment\n"
                            "12 up 43   # D comes up\n"
                            "0 down 43\n"
                            "\n"
                            "30 shot dialogue\n"
                            "31 quit\n");
    std::vector<RecordedEvent> events;
    std::string error;
    ASSERT_TRUE(ParseRecording(text, events, error)) << error;
    ASSERT_EQ(events.size(), 4u);
    const char* written[] = {"0 down 43", "12 up 43", "30 shot dialogue", "31 quit"};
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(FormatEvent(events[i]), written[i]);
}

TEST(InputReplayTest, BadLinesAreRefusedWithTheirNumber)
{
    const char* bad[] = {"x down 4", "3 down", "3 down 100", "3 down -1", "3 press 4", "3 shot ../escape", "-2 quit"};
    for (const char* line : bad)
    {
        std::istringstream text(std::string("0 down 4\n") + line + "\n");
        std::vector<RecordedEvent> events;
        std::string error;
        EXPECT_FALSE(ParseRecording(text, events, error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST(InputReplayTest, EachStateEntryReplaysItsRecordingFromItsFirstFrameWithEveryKeyUp)
{
    const std::string folder = "tests/data/records/replay";
    Replay replay;
    replay.Configure(folder, "", "");
    gInputManager = InputManager::InputManager();
    replay.StartState(3); // state-3.txt: D down at frame 1, Space down at frame 2
    for (int frame = 0; frame < 3; ++frame)
    {
        gInputManager.BeginFrame();
        replay.ApplyFrame();
        EXPECT_EQ(gInputManager.keys[KEY_D], frame >= 1) << frame;
        replay.FinishFrame();
    }
    EXPECT_TRUE(gInputManager.keys[KEY_SPACE]);
    replay.StartState(4); // no recording: plays nothing, and every key is up
    EXPECT_FALSE(gInputManager.keys[KEY_D]);
    EXPECT_FALSE(gInputManager.keys[KEY_SPACE]);
    replay.StartState(3); // a second entry without its own file plays state-3.txt again
    gInputManager.BeginFrame();
    replay.ApplyFrame();
    // D was down at the end of the first run; finding it up here shows that the frame count
    // restarted with the new entry.
    EXPECT_FALSE(gInputManager.keys[KEY_D]);
    replay.FinishFrame();
    gInputManager.BeginFrame();
    replay.ApplyFrame();
    EXPECT_TRUE(gInputManager.keys[KEY_D]);
    replay.StartState(3); // the third entry has its own, state-3-3.txt: R down at frame 0
    gInputManager.BeginFrame();
    replay.ApplyFrame();
    EXPECT_TRUE(gInputManager.keys[KEY_R]);
    EXPECT_FALSE(gInputManager.keys[KEY_D]);
    gInputManager = InputManager::InputManager();
}

TEST(InputReplayTest, EachEntryIsRecordedIntoItsOwnFile)
{
    const std::string folder = TestWav::MakeTempFolder();
    Replay replay;
    replay.Configure("", folder, "");
    gInputManager = InputManager::InputManager();
    // Both passes enter state 0, so the second entry has to go to a file of its own,
    // state-0-2.txt.
    for (int key : {KEY_A, KEY_D})
    {
        replay.StartState(0);
        gInputManager.BeginFrame();
        gInputManager.SetKey(key, true);
        replay.ApplyFrame();
        replay.FinishFrame();
    }
    replay.FlushRecording();
    for (const auto& [file, line] : {std::pair<std::string, std::string>{"state-0.txt", "0 down 41"},
                                     {"state-0-2.txt", "0 down 43"}})
    {
        std::ifstream in(folder + "/" + file);
        std::vector<RecordedEvent> events;
        std::string error;
        ASSERT_TRUE(in && ParseRecording(in, events, error)) << file << error;
        // One event in each file: the A held during the first entry must not reach the second
        // file, neither as a press nor as a release.
        ASSERT_EQ(events.size(), 1u) << file;
        EXPECT_EQ(FormatEvent(events[0]), line) << file;
    }
    gInputManager = InputManager::InputManager();
}
