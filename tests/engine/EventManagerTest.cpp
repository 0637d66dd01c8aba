/*
 * Checks the three services of the global gEventManager: triggers that fire when a tracked point
 * comes near, a stack of input handlers, and callbacks called by id. Triggers and handlers act
 * inside Update, so the tests set up positions or key presses, call Update and count what ran.
 * Much of the care goes into actions that change the manager while it is running them, by
 * removing, clearing or pushing entries.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EventManager.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"

namespace
{
// The managers are global and outlive each test, so TearDown empties what a test may have left:
// triggers, handlers and pending removals. The callbacks are lambdas that often refer to locals of
// the test and must not run after it.
class EventManagerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        gEventManager.ClearEvents();
        for (auto& channel : gEventManager.inputChannels)
            channel.clear();
        gEventManager.handlerRemovals = {};
        // Two frames go by so that a press made at the end of one test does not count as new in
        // the next.
        gInputManager.BeginFrame();
        gInputManager.BeginFrame();
    }

    // A new press of Enter, which counts for every action.
    void PressEnter()
    {
        // A frame with the key up comes first. A press is new only if the key was up in the frame
        // before, so without it a second PressEnter in a row would look like a key held down.
        gInputManager.BeginFrame();
        gInputManager.SetKey(KEY_ENTER, false);
        gInputManager.BeginFrame();
        gInputManager.SetKey(KEY_ENTER, true);
    }

    void NoKeys()
    {
        gInputManager.BeginFrame();
        gInputManager.SetKey(KEY_ENTER, false);
    }
};
}

TEST_F(EventManagerTest, TriggerFiresOnlyStrictlyInsideItsRadiusInXAndY)
{
    struct Case
    {
        Vector3 tracked;
        bool fires;
    };
    // The centre is (10, 0) and the radius 2. The point at x = 8 is exactly 2 away and does not
    // fire. The last one is off by 1.5 on both axes, each less than 2, but the distance is the
    // root of 4.5, about 2.12, so a square test would wrongly let it fire.
    const Case cases[] = {
        {Vector3(8.0f, 0.0f, 0.0f), false},   // exactly at the radius
        {Vector3(8.01f, 0.0f, 0.0f), true},   // just inside
        {Vector3(10.0f, 0.0f, 500.0f), true}, // depth is ignored
        {Vector3(11.5f, 1.5f, 0.0f), false},  // 2.12 away
    };
    for (const Case& c : cases)
    {
        Vector3 tracked = c.tracked;
        int fired = 0;
        gEventManager.AddEvent(&tracked, Vector3(10.0f, 0.0f, 0.0f), [&](void*) { ++fired; }, nullptr, 2.0f);
        gEventManager.Update();
        EXPECT_EQ(fired, c.fires ? 1 : 0) << c.tracked.x << ", " << c.tracked.y << ", " << c.tracked.z;
        // Triggers that did not fire are still there and point at tracked, which goes out of scope
        // with this pass of the loop.
        gEventManager.ClearEvents();
    }
}

TEST_F(EventManagerTest, TriggerFiresOnceAndWaitsForItsCondition)
{
    Vector3 player(0.0f, 0.0f, 0.0f);
    bool open = false;
    int doorFired = 0, plainFired = 0;
    const int door =
        gEventManager.AddEvent(&player, Vector3(), [&](void*) { ++doorFired; }, [&] { return open; }, 1.0f);
    // The lambda refers to plain before it has its value. That works because the action runs in
    // Update, after the id has been assigned.
    const int plain = gEventManager.AddEvent(&player, Vector3(), [&](void*) {
        ++plainFired;
        gEventManager.RemoveEvent(plain); // cancelled in the frame it fires: the second removal finds nothing
    }, nullptr, 1.0f);
    EXPECT_EQ(plain, door + 1);

    // The second call would fire the plain trigger again if it had not been removed after the
    // first.
    gEventManager.Update();
    gEventManager.Update();
    EXPECT_EQ(plainFired, 1);
    EXPECT_EQ(doorFired, 0);
    ASSERT_EQ(gEventManager.events.size(), 1u) << "a trigger whose condition fails stays";

    open = true;
    gEventManager.Update();
    gEventManager.Update();
    EXPECT_EQ(doorFired, 1);
    EXPECT_TRUE(gEventManager.events.empty());
}

TEST_F(EventManagerTest, ClearingTheLevelDropsEveryTrigger)
{
    auto* player = new Vector3(0.0f, 0.0f, 0.0f);
    int fired = 0;
    // This trigger has a removal pending when the level is cleared and the next one has not, so
    // both lists hold something. The player is 50 away with a radius of 1, so neither would fire
    // anyway; the empty lists are what prove the clear.
    const int id = gEventManager.AddEvent(player, Vector3(50.0f, 0.0f, 0.0f), [&](void*) { ++fired; }, nullptr, 1.0f);
    gEventManager.RemoveEvent(id);
    gEventManager.AddEvent(player, Vector3(50.0f, 0.0f, 0.0f), [&](void*) { ++fired; }, nullptr, 1.0f);
    // Must come before the delete, because the triggers hold a pointer to the player's position
    // and the next Update would read it.
    gGameStateManager.ClearLevel();
    delete player; // the level's player goes with the level
    EXPECT_TRUE(gEventManager.events.empty());
    EXPECT_TRUE(gEventManager.eventRemovals.empty());
    gEventManager.Update();
    EXPECT_EQ(fired, 0);
}

TEST_F(EventManagerTest, ATriggerWhoseActionEndsTheLevelStopsTheWalkThere)
{
    // The level exit: its action clears every trigger, the next one and its own capture included.
    Vector3 player;
    int later = 0;
    auto levelName = std::make_shared<std::string>("next level");
    std::string seen;
    gEventManager.AddEvent(&player, Vector3(), [levelName, &seen](void*) {
        gEventManager.ClearEvents();
        seen = *levelName;
    }, nullptr, 1.0f);
    gEventManager.AddEvent(&player, Vector3(), [&](void*) { ++later; }, nullptr, 1.0f);
    // Now the lambda's own copy is the last owner of the string. If clearing the triggers
    // destroyed the action while it runs, the text would be gone before it is read.
    levelName.reset();
    gEventManager.Update();
    EXPECT_EQ(seen, "next level") << "the action's own captures outlive the clear";
    // The second trigger lies at the same spot and would have fired if the walk had gone on past
    // the clear.
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(gEventManager.events.empty());
    EXPECT_TRUE(gEventManager.eventRemovals.empty());
}

TEST_F(EventManagerTest, OnlyTheTopInputHandlerRunsUntilItIsRemoved)
{
    std::vector<std::string> ran;
    const int first = gEventManager.PushInputHandler([&](void*) { ran.push_back("first"); });
    const int second = gEventManager.PushInputHandler([&](void*) { ran.push_back("second"); });
    // The newest handler sits at the front of its channel with the highest priority.
    EXPECT_EQ(gEventManager.inputChannels[ACTION].front().priority, 2);

    NoKeys();
    gEventManager.Update();
    EXPECT_TRUE(ran.empty()) << "handlers wait for a new press";

    PressEnter();
    gEventManager.Update();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});

    // Removed now, it still runs once more at the start of the next update, then the first is back.
    gEventManager.RemoveInputHandler(second);
    // An id that belongs to no handler is ignored.
    gEventManager.RemoveInputHandler(12345);
    PressEnter();
    gEventManager.Update();
    PressEnter();
    gEventManager.Update();
    // The removal waits until the handler has had its turn in the next update, which accounts for
    // the second "second"; the press after that reaches the first handler.
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "second", "first"}));
    gEventManager.RemoveInputHandler(first);
}

TEST_F(EventManagerTest, AHandlerPushingAnotherDoesNotRunTheNewOneInTheSameFrame)
{
    std::vector<std::string> ran;
    gEventManager.PushInputHandler([&](void*) {
        ran.push_back("dialogue");
        gEventManager.PushInputHandler([&](void*) { ran.push_back("choice"); });
    });
    PressEnter();
    gEventManager.Update();
    EXPECT_EQ(ran, std::vector<std::string>{"dialogue"});
    PressEnter();
    gEventManager.Update();
    // The dialogue handler is still on the stack but no longer on top, so the second press goes to
    // the new one alone.
    EXPECT_EQ(ran, (std::vector<std::string>{"dialogue", "choice"}));
}

TEST_F(EventManagerTest, CallbacksGetConsecutiveIdsAndUnknownIdsCallNothing)
{
    int calls = 0;
    void* seen = nullptr;
    const int id = gEventManager.RegisterCallback([&](void* arg) {
        ++calls;
        seen = arg;
    });
    // Adds 10 so that a call to the wrong callback shows up in the count.
    const int next = gEventManager.RegisterCallback([&](void*) { calls += 10; });
    EXPECT_EQ(next, id + 1);
    // The argument is passed through untouched; the address of a local serves as a value that is
    // easy to recognise.
    gEventManager.FireCallback(id, &calls);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, &calls);

    testing::internal::CaptureStderr();
    gEventManager.FireCallback(next + 100, nullptr);
    gEventManager.FireCallback(-1, nullptr);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(calls, 1);
}

TEST_F(EventManagerTest, StartUpMergesTheKeyBindingFile)
{
    const std::string path = testing::TempDir() + "event_bindings.txt";
    {
        // The inner block closes the file, so its text is on disk before StartUp reads it.
        std::ofstream file(path);
        file << "key_board_action 52\ngamepad_action 110\n";
    }
    const std::string previous = gEngine.config["controlConfigFile"];
    gEngine.config["controlConfigFile"] = path;
    gEventManager.StartUp();
    EXPECT_EQ(gEngine.config["key_board_action"], "52");
    EXPECT_EQ(gEngine.config["gamepad_action"], "110");
    std::remove(path.c_str());

    // Without the key the shipped bindings are read, not a file named "".
    gEngine.config.erase("controlConfigFile");
    gEngine.config.erase("key_board_action");
    testing::internal::CaptureStderr();
    gEventManager.StartUp();
    testing::internal::GetCapturedStderr();
    // Uses count because looking the key up with square brackets would insert it and make the
    // check meaningless. The next line likewise shows that StartUp does not add the missing file
    // setting.
    EXPECT_EQ(gEngine.config.count("key_board_action"), 1u);
    EXPECT_EQ(gEngine.config.count("controlConfigFile"), 0u);
    gEngine.config["controlConfigFile"] = previous;
}
