#include <gtest/gtest.h>

#include <sstream>

#include "engine/InputManager.h"
#include "engine/InputReplay.h"
#include "engine/KeyCode.h"

using namespace InputReplay;

TEST(InputReplayTest, ARecordingReadsBackAsItWasWrittenInFrameOrder)
{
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
    replay.StartState(3);
    gInputManager.BeginFrame();
    replay.ApplyFrame();
    EXPECT_FALSE(gInputManager.keys[KEY_D]);
    gInputManager = InputManager::InputManager();
}
