#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameStateManager.h"
#include "engine/TimeManager.h"
#include "support/FakePlatform.h"

namespace
{
// Shared by all RecordingManagers, so that calls to different managers end up in one sequence.
// SetUp clears it.
std::vector<std::string> gCalls;

class RecordingManager : public Subsystem
{
public:
    explicit RecordingManager(int managerId) : id(managerId) {}
    void StartUp() override { gCalls.push_back("start " + std::to_string(id)); }
    void ShutDown() override { gCalls.push_back("stop " + std::to_string(id)); }
    void Reserved() override {}
    void Update() override { gCalls.push_back("update " + std::to_string(id)); }
    int id;
};

// Turns a verb and a list of ids into the strings that RecordingManager writes; the two formats
// must stay the same.
std::vector<std::string> Expected(const char* verb, std::initializer_list<int> ids)
{
    std::vector<std::string> calls;
    for (int id : ids)
        calls.push_back(std::string(verb) + " " + std::to_string(id));
    return calls;
}

// Fills sixteen engine slots with recorders; numbers 6 and 11 are left out.
class EngineOrderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        gCalls.clear();
        managers.reserve(16);
        for (int id : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17})
            managers.emplace_back(id);
        // The addresses are taken in a second loop, once the vector is complete, because a growing
        // vector would move the managers and leave the engine with stale pointers.
        for (RecordingManager& manager : managers)
            engine.subsystems[manager.id] = &manager;
    }

    Engine engine{"unused"};
    std::vector<RecordingManager> managers;
};
}

TEST_F(EngineOrderTest, StartsAndShutsDownInTheFixedOrders)
{
    engine.StartUpAll();
    EXPECT_EQ(gCalls, Expected("start", {1, 0, 2, 4, 9, 7, 12, 3, 14, 15, 5, 8, 10, 13, 16, 17}));
    gCalls.clear();
    engine.ShutDownAll();
    // Not the start order reversed: 7, 9 and 12 stop earlier than a mirror image would have them,
    // and 8 stops later. A change to one order therefore needs its own look at the other.
    EXPECT_EQ(gCalls, Expected("stop", {17, 16, 13, 7, 9, 12, 10, 5, 15, 14, 3, 8, 4, 2, 0, 1}));
}

TEST_F(EngineOrderTest, UpdatesInTheFrameOrder)
{
    engine.UpdateAll();
    // Twelve of the sixteen are updated; 1, 2, 3 and 5 take part in starting and stopping only.
    EXPECT_EQ(gCalls, Expected("update", {0, 8, 14, 15, 10, 12, 9, 16, 13, 7, 4, 17}));
}

namespace
{
// Records the real time manager's measurements around a stall.
class StallProbe : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
    void Update() override { seenDelta = gTimeManager.realDeltaTime; }
    // A value no frame can produce, so a probe that was never updated cannot pass for one that saw
    // 0.
    double seenDelta = -1.0;
};
}

TEST(EngineStallTest, AFrameLongerThanHalfASecondLeavesANearZeroFrameTimeBehind)
{
    FakeClock clock;
    Timer timer;
    // Longer than the 3.4 seconds that pass in the test, so the timer is still running at the last
    // check.
    timer.duration = 10.0f;
    gTimeManager.StartUp();
    gTimeManager.StartTimer(&timer);

    StallProbe probe;
    Engine engine{"unused"};
    engine.subsystems[SubsystemIds::Time] = &gTimeManager;
    engine.subsystems[SubsystemIds::Process] = &probe;

    // Below the half-second limit, so the measured time reaches the probe unchanged.
    clock.Advance(0.4);
    engine.UpdateAll();
    EXPECT_NEAR(probe.seenDelta, 0.4, 1e-6);
    EXPECT_NEAR(timer.elapsed, 0.4f, 1e-5f);

    clock.Advance(3.0);
    engine.UpdateAll();
    // The timer has received the whole stall, 0.4 + 3.0 = 3.4, but the probe, updated later in the
    // same frame, reads a frame time of 0.
    EXPECT_EQ(probe.seenDelta, 0.0);
    EXPECT_NEAR(timer.elapsed, 3.4f, 1e-5f);
    gTimeManager.ShutDown();
}

namespace
{
std::vector<std::string> gStateCalls;

void TestLoad() { gStateCalls.push_back("load"); }
void TestInit() { gStateCalls.push_back("init"); }
void TestFree() { gStateCalls.push_back("free"); }
void TestUnload() { gStateCalls.push_back("unload"); }
// Asks for another state while the current one is still being initialised.
void QuittingInit()
{
    gStateCalls.push_back("init");
    gGameStateManager.nextState = GS_QUIT;
}

std::vector<GameStateId> gEntered;
void RecordEntered(GameStateId id)
{
    gEntered.push_back(id);
}

// Runs the real loop on one borrowed row of the global state table. The row is saved in SetUp and
// put back in TearDown, so that other tests find the table as it was.
class GameStateLoopTest : public testing::Test
{
protected:
    void SetUp() override
    {
        gStateCalls.clear();
        gEntered.clear();
        saved = GetGameStateRow(kState);
        gTimeManager.StartUp();
        gGameStateManager.onStateEntered = RecordEntered;
    }

    void TearDown() override
    {
        RegisterGameState(kState, saved);
        gTimeManager.ShutDown();
        gGameStateManager.onStateEntered = nullptr;
    }

    void Start(GameStateId first)
    {
        // All three are set alike so that the loop starts in this state with no change pending.
        gGameStateManager.previousState = gGameStateManager.currentState = gGameStateManager.nextState = first;
    }

    // Each frame records itself and, after a few, asks for the next request in the script.
    void Run(std::vector<GameStateId> requests)
    {
        std::size_t next = 0;
        int frames = 0;
        engine.RunGameStateLoop([&] {
            gStateCalls.push_back("frame");
            // A request is made on every second frame, so each state or restart in a script gets
            // two frames. Once the script is used up nothing more is requested, so a script must
            // end with GS_QUIT unless an init function quits by itself.
            if (++frames % 2 == 0 && next < requests.size())
                gGameStateManager.nextState = requests[next++];
        });
    }

    static constexpr GameStateId kState = GS_CREDITS;
    FakeClock clock;
    Engine engine{"unused"};
    GameStateFunctions saved;
};
}

TEST_F(GameStateLoopTest, QuitStateEndsTheLoopAtOnce)
{
    Start(GS_QUIT);
    Run({});
    EXPECT_TRUE(gStateCalls.empty());
}

TEST_F(GameStateLoopTest, RestartRunsFreeAndInitButNotUnloadOrLoad)
{
    RegisterGameState(kState, {TestLoad, TestInit, nullptr, nullptr, TestFree, TestUnload});
    Start(kState);
    Run({GS_RESTART, GS_QUIT});

    // The second frame asks for the restart, giving free and init without a new load; the fourth
    // asks to quit, and only then does unload run.
    const std::vector<std::string> expected = {"load", "init", "frame", "frame", "free",
                                               "init", "frame", "frame", "free", "unload"};
    EXPECT_EQ(gStateCalls, expected);
    EXPECT_EQ(gGameStateManager.previousState, kState);
    EXPECT_EQ(gEntered, std::vector<GameStateId>{kState});
}

TEST_F(GameStateLoopTest, InitThatRequestsAnotherStateRunsNoFrame)
{
    RegisterGameState(kState, {TestLoad, QuittingInit, nullptr, nullptr, TestFree, TestUnload});
    Start(kState);
    Run({});

    // A state that was loaded and initialised is still freed and unloaded, even though it never
    // had a frame.
    const std::vector<std::string> expected = {"load", "init", "free", "unload"};
    EXPECT_EQ(gStateCalls, expected);
    EXPECT_TRUE(gEntered.empty());
}

TEST_F(GameStateLoopTest, ChangingStateRecordsTheNewStateAndRunsItsLoad)
{
    // The fixture looks after kState alone, so this test saves the second row itself and restores
    // it right after the run, before an expectation can fail.
    const GameStateFunctions endingBefore = GetGameStateRow(GS_ENDING);
    RegisterGameState(kState, {nullptr, TestInit, nullptr, nullptr, TestFree, nullptr});
    RegisterGameState(GS_ENDING, {TestLoad, TestInit, nullptr, nullptr, TestFree, TestUnload});
    Start(kState);
    Run({GS_ENDING, GS_QUIT});
    RegisterGameState(GS_ENDING, endingBefore);

    // The first state has null load and unload entries, which the loop skips: its free is followed
    // directly by the load of the next state.
    const std::vector<std::string> expected = {"init", "frame", "frame", "free", "load",
                                               "init", "frame", "frame", "free", "unload"};
    EXPECT_EQ(gStateCalls, expected);
    EXPECT_EQ(gEntered, std::vector<GameStateId>{GS_ENDING});
}
