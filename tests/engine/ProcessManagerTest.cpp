/*
 * Drives the tweens and frame animations of gProcessManager with a fake clock and checks the state
 * after a known number of steps. Tweens write through a raw pointer to a float and report their
 * arrival through a callback id from gEventManager, while animations change the frame of a sprite.
 * The managers are global, so the fixture adds its sprite description in SetUp and erases it in
 * TearDown, and a test that stops the time scale sets it back to 1 itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/EventManager.h"
#include "engine/ProcessManager.h"
#include "engine/TimeManager.h"
#include "graphics/ResourceManager.h"
#include "support/CollisionWorld.h"
#include "support/FakePlatform.h"

namespace
{
constexpr int kWalkerTexture = 777;
constexpr double kFrame = 1.0 / 64.0; // exact in binary, so frame counts are exact too

class ProcessManagerTest : public CollisionWorld
{
protected:
    void SetUp() override
    {
        CollisionWorld::SetUp();
        gTimeManager.StartUp();
        // Frames of 1/8, 1/4 and 3/8 s, and a one-frame pose of 1 s.
        SpriteInfo walker;
        walker.frameCount = 4;
        walker.frameOffsets.resize(4);
        walker.frameTimes = {0.125f, 0.25f, 0.375f, 1.0f};
        // The walk covers frames 0 to 2 and the pose only frame 3 of the same sprite, so an
        // animation that ran past the end of the walk would show up as frame 3.
        walker.animations["walk"] = AnimationRange(0.0f, 2.0f, 0.0f);
        walker.animations["pose"] = AnimationRange(3.0f, 3.0f, 0.0f);
        gResourceManager.sprites[kWalkerTexture] = walker;
    }

    void TearDown() override
    {
        gResourceManager.sprites.erase(kWalkerTexture);
        CollisionWorld::TearDown();
        gTimeManager.ShutDown();
    }

    // The order matters: the time manager reads the advanced clock, and only then do the processes
    // run. Updating the processes first would make them work with the time of the step before.
    void Step(double seconds = kFrame)
    {
        clock.Advance(seconds);
        gTimeManager.Update();
        gProcessManager.Update();
    }

    // Steps until the tween list is empty and returns how many steps it took (at most limit).
    int StepsUntilDone(int limit, double seconds)
    {
        for (int steps = 1; steps <= limit; ++steps)
        {
            Step(seconds);
            if (gProcessManager.tweens.empty())
                return steps;
        }
        // One more than the limit means that the tweens never finished, so a caller's upper bound
        // fails as long as it is no higher than the limit.
        return limit + 1;
    }

    FakeClock clock;
};

struct Arrival
{
    int count = 0;
    void* arg = nullptr;
};

// Returns the id to hand to AddTween. The callback keeps a reference to the arrival, which must
// outlive every tween that carries the id.
int RegisterCounter(Arrival& arrival)
{
    return gEventManager.RegisterCallback([&arrival](void* arg) {
        ++arrival.count;
        arrival.arg = arg;
    });
}
}

TEST_F(ProcessManagerTest, LinearTweenArrivesAfterAboutASecondExactlyOnTarget)
{
    float value = 0.0f;
    Arrival arrival;
    gProcessManager.AddTween(1.0f, 1.0f, &value, false, false, RegisterCounter(arrival), &value);

    // At speed 1, 59 steps of 1/60 s bring the value to about 0.983; the 60th step reaches the
    // target.
    for (int step = 0; step < 59; ++step)
        Step(1.0 / 60.0);
    EXPECT_EQ(arrival.count, 0);
    EXPECT_LT(value, 1.0f);
    Step(1.0 / 60.0);
    EXPECT_EQ(arrival.count, 1);
    EXPECT_EQ(arrival.arg, &value);
    // An exact comparison on purpose: sixty float additions of 1/60 need not sum to 1, so the
    // tween has to store the target itself when it arrives.
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(gProcessManager.tweens.empty());
}

TEST_F(ProcessManagerTest, ProportionalTweenEasesInUntilWithinOnePercentThenSnaps)
{
    float value = 0.0f;
    Arrival arrival;
    gProcessManager.AddTween(10.0f, 2.0f, &value, true, true, RegisterCounter(arrival), nullptr);
    // Speed 2 closes 1/30 of the gap per 1/60 s: 1 % is left after about 136 steps.
    const int steps = StepsUntilDone(400, 1.0 / 60.0);
    EXPECT_GE(steps, 130);
    EXPECT_LE(steps, 140);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(arrival.count, 1);
}

TEST_F(ProcessManagerTest, TweenStartsReplacementsAndFrozenTime)
{
    float still = 3.0f;
    gProcessManager.AddTween(3.0f, 1.0f, &still, true, false);
    // Start and target are both 3, so there is nothing to move, yet the tween stays listed until
    // the next update completes it.
    EXPECT_EQ(gProcessManager.tweens.front().step, 0.0f);
    Step();
    EXPECT_TRUE(gProcessManager.tweens.empty()) << "a tween already at its target arrives at once";

    float value = 0.0f;
    gProcessManager.AddTween(5.0f, 1.0f, &value, true, false);
    // A second tween on the same float replaces the first, so two tweens never pull one value in
    // different directions. From 0 to -5 it falls, and speed 4 over 0.25 s gives -1.
    gProcessManager.AddTween(-5.0f, 4.0f, &value, true, false);
    ASSERT_EQ(gProcessManager.tweens.size(), 1u);
    EXPECT_EQ(gProcessManager.tweens.front().target, -5.0f);
    EXPECT_FALSE(gProcessManager.tweens.front().rising);
    Step(0.25);
    EXPECT_FLOAT_EQ(value, -1.0f);

    float real = 0.0f;
    gProcessManager.AddTween(5.0f, 1.0f, &real, false, false);
    gTimeManager.timeScale = gTimeManager.targetTimeScale = 0.0f;
    Step(0.25);
    EXPECT_FLOAT_EQ(value, -1.0f) << "scaled tweens stand still at time scale 0";
    EXPECT_FLOAT_EQ(real, 0.25f) << "real-time tweens run on";
    gTimeManager.timeScale = gTimeManager.targetTimeScale = 1.0f;
}

TEST_F(ProcessManagerTest, ArrivalCallbacksMayClearReplaceOrAddTweensSafely)
{
    float a = 0.0f, b = 0.0f, c = 0.0f;

    // Clearing the list and starting another: the new tween is stepped in the same update.
    const int clearAndAdd = gEventManager.RegisterCallback([&](void*) {
        gProcessManager.tweens.clear();
        gProcessManager.AddTween(100.0f, 60.0f, &c, true, false);
    });
    gProcessManager.AddTween(0.0f, 1.0f, &a, true, false, clearAndAdd);
    gProcessManager.AddTween(50.0f, 1.0f, &b, true, false);
    // The first tween starts at its target, so its callback runs before b is stepped. The tween it
    // adds then moves c by 60 * 0.5 = 30 within this same update, so the update must carry on
    // correctly in a list that was emptied and refilled under it.
    Step(0.5);
    ASSERT_EQ(gProcessManager.tweens.size(), 1u);
    EXPECT_EQ(gProcessManager.tweens.front().value, &c);
    EXPECT_FLOAT_EQ(c, 30.0f);
    EXPECT_FLOAT_EQ(b, 0.0f) << "the cleared tween was not stepped";
    gProcessManager.tweens.clear();

    // Sending the float that just arrived back where it came from.
    a = 0.0f;
    const int bounce = gEventManager.RegisterCallback([&](void*) { gProcessManager.AddTween(0.0f, 0.5f, &a, true, false); });
    gProcessManager.AddTween(0.25f, 1.0f, &a, true, false, bounce);
    // One step of 0.25 s takes a to 0.25 and fires the callback; the new tween then moves it back
    // by 0.5 * 0.25, which leaves 0.125.
    Step(0.25);
    ASSERT_EQ(gProcessManager.tweens.size(), 1u);
    EXPECT_EQ(gProcessManager.tweens.front().target, 0.0f);
    EXPECT_FLOAT_EQ(a, 0.125f) << "the new tween was stepped in the same update";
    gProcessManager.tweens.clear();

    // Removing every tween one by one, as the scene manager does on a state change.
    const int removeAll = gEventManager.RegisterCallback([&](void*) {
        // RemoveTween returns the iterator to go on with; advancing the one just removed would be
        // invalid.
        for (auto tween = gProcessManager.tweens.begin(); tween != gProcessManager.tweens.end();)
            tween = gProcessManager.RemoveTween(tween);
    });
    a = b = 0.0f;
    gProcessManager.AddTween(0.0f, 1.0f, &a, true, false, removeAll);
    gProcessManager.AddTween(50.0f, 1.0f, &b, true, false);
    Step();
    EXPECT_TRUE(gProcessManager.tweens.empty());
    EXPECT_FLOAT_EQ(b, 0.0f);

    // A callback id nobody registered is reported and calls nothing.
    testing::internal::CaptureStderr();
    gProcessManager.AddTween(0.0f, 1.0f, &a, true, false, 1 << 30);
    Step();
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_TRUE(gProcessManager.tweens.empty());
}

TEST_F(ProcessManagerTest, ObjectTweensKeepTheTransformRebuildingUntilTheLastEnds)
{
    TestSprite* sprite = Make(kWalkerTexture, 5);
    gProcessManager.AddObjectTween(0.0f, sprite, &sprite->alpha, 2.0f, true);
    gProcessManager.AddObjectTween(3.0f, sprite, &sprite->scale.x, 2.0f, true);
    EXPECT_TRUE(gProcessManager.tweens.back().proportional);
    EXPECT_TRUE(sprite->IsFlagSet(ALWAYS_UPDATE));
    // The flag belongs to the sprite and is shared by both tweens. With the alpha tween gone the
    // scale tween still needs it, so only the second removal may clear it.
    gProcessManager.RemoveTween(gProcessManager.tweens.begin());
    EXPECT_TRUE(sprite->IsFlagSet(ALWAYS_UPDATE));
    gProcessManager.RemoveTween(gProcessManager.tweens.begin());
    EXPECT_FALSE(sprite->IsFlagSet(ALWAYS_UPDATE));
}

TEST_F(ProcessManagerTest, AnimationShowsEachFrameForItsOwnTimeAndCountsPasses)
{
    TestSprite* sprite = Make(kWalkerTexture, 5);
    const int* loops = gProcessManager.PlayAnimation(sprite, "walk", true);
    EXPECT_EQ(sprite->animationName, "walk");
    EXPECT_EQ(sprite->frame, 0);
    // A reference into the animations container, not to be read once RemoveAnimation has erased
    // the entry.
    const AnimProcess& process = gProcessManager.animations.at(sprite);

    // (step, frame, passes, frames left) at every change over two passes.
    struct Change
    {
        int step, frame, loops, framesLeft;
        bool operator==(const Change& o) const
        {
            return step == o.step && frame == o.frame && loops == o.loops && framesLeft == o.framesLeft;
        }
    };
    std::vector<Change> changes;
    for (int step = 1; step <= 96; ++step)
    {
        const int before = sprite->frame;
        Step();
        if (sprite->frame != before)
            changes.push_back({step, sprite->frame, *loops, process.framesLeft});
    }
    // At 64 steps per second the three frames last 8, 16 and 24 steps, so the changes fall at 8,
    // 24 and 48 and again 48 steps later. The wrap to frame 0 adds a pass and leaves framesLeft at
    // 0; the next change shows it at 2 again.
    const std::vector<Change> expected = {{8, 1, 0, 2},  {24, 2, 0, 1},  {48, 0, 1, 0},
                                          {56, 1, 1, 2}, {72, 2, 1, 1}, {96, 0, 2, 0}};
    EXPECT_EQ(changes, expected);

    // Switching shows the first frame of the new range for its whole time and restarts the count.
    gProcessManager.SetAnimation(sprite, "pose");
    EXPECT_EQ(sprite->frame, 3);
    EXPECT_EQ(*loops, 0);
    // The pose lasts 1 s, or 64 steps: 63 of them leave the count at 0 and the 64th completes the
    // pass.
    for (int step = 1; step < 64; ++step)
        Step();
    EXPECT_EQ(*loops, 0);
    Step();
    EXPECT_EQ(*loops, 1) << "a one-frame range counts a pass every frame time";
    EXPECT_EQ(sprite->frame, 3);

    gTimeManager.timeScale = gTimeManager.targetTimeScale = 0.0f;
    for (int step = 0; step < 200; ++step)
        Step();
    EXPECT_EQ(*loops, 1) << "scaled animations stand still at time scale 0";
    gTimeManager.timeScale = gTimeManager.targetTimeScale = 1.0f;

    gProcessManager.RemoveAnimation(sprite);
    EXPECT_TRUE(gProcessManager.animations.empty());
    // An animation runs on a timer, which has to go with it and not stay behind in the time
    // manager.
    EXPECT_TRUE(gTimeManager.timers.empty());
    // Removing again, with no process left, must do nothing.
    gProcessManager.RemoveAnimation(sprite);
}

TEST_F(ProcessManagerTest, AdvancingAFrameByHandStopsAtTheRangesLastFrame)
{
    TestSprite* sprite = Make(kWalkerTexture, 5);
    gProcessManager.AdvanceFrame(sprite); // no process yet
    EXPECT_EQ(sprite->frame, 0);
    gProcessManager.PlayAnimation(sprite, "walk", true);
    gProcessManager.AdvanceFrame(sprite);
    EXPECT_EQ(sprite->frame, 1);
    // From frame 1 the first of these two calls reaches frame 2 and the second is held there.
    gProcessManager.AdvanceFrame(sprite);
    gProcessManager.AdvanceFrame(sprite);
    EXPECT_EQ(sprite->frame, 2) << "the walk's last frame, not the pose after it";
    // The frame reached by hand is shown for its whole time (3/8 s) before the range wraps.
    for (int step = 1; step < 24; ++step)
        Step();
    EXPECT_EQ(sprite->frame, 2);
    Step();
    EXPECT_EQ(sprite->frame, 0);
    gProcessManager.RemoveAnimation(sprite);
}

TEST_F(ProcessManagerTest, StillFramesAndUnknownRangesNeedNoProcess)
{
    TestSprite* sprite = Make(kWalkerTexture, 5);
    gProcessManager.SetAnimationFrame(sprite, "pose");
    EXPECT_EQ(sprite->frame, 3);
    EXPECT_EQ(sprite->animationName, "pose");
    EXPECT_TRUE(gProcessManager.animations.empty());
    gProcessManager.SetAnimation(sprite, "walk");
    EXPECT_EQ(sprite->frame, 3) << "switching an object without a process changes nothing";

    gProcessManager.PlayAnimation(sprite, "missing", true);
    // An unknown range falls back to frame 0, away from the pose's frame 3 shown until now, and
    // the step below must not move it on.
    EXPECT_EQ(sprite->frame, 0);
    Step();
    EXPECT_EQ(sprite->frame, 0);
}
