/*
 * Drives the global gTimeManager from a fake clock, so each frame has exactly the length a test
 * asks for. Frame moves the clock and then calls Update, which measures the real time, derives the
 * scaled time, moves the time scale and advances the running timers. Timers are linked to the
 * manager's list by address, so several tests look at the list after a timer is copied, stopped or
 * destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/TimeManager.h"
#include "support/FakePlatform.h"

namespace
{
constexpr double kFrame = 1.0 / 60.0;

class TimeManagerTest : public testing::Test
{
protected:
    void SetUp() override { gTimeManager.StartUp(); }
    void TearDown() override
    {
        gTimeManager.ShutDown();
        // Put back by hand so that a rate or delay set in one test cannot reach the next.
        gTimeManager.timeScaleRate = 0.0f;
        gTimeManager.scaleResetTime = 0.0f;
    }

    void Frame(double seconds = kFrame)
    {
        clock.Advance(seconds);
        gTimeManager.Update();
    }

    // Built before SetUp runs, so the manager already starts on the fake time.
    FakeClock clock;
};
}

TEST_F(TimeManagerTest, MeasuresRealAndScaledFrameTimes)
{
    // No frame has run yet: right after StartUp the manager reports one frame of 1/60 second, not
    // 0.
    EXPECT_DOUBLE_EQ(gTimeManager.realDeltaTime, kFrame);
    // Scale and target are set together, which leaves no gap to ease over during the frame.
    gTimeManager.timeScale = gTimeManager.targetTimeScale = 0.5f;
    Frame(0.1);
    EXPECT_NEAR(gTimeManager.realDeltaTime, 0.1, 1e-9);
    EXPECT_NEAR(gTimeManager.deltaTime, 0.05, 1e-9);
}

TEST_F(TimeManagerTest, TimersStopOnReachingTheirDurationAndKeepTheOvershoot)
{
    // The default duration is 0, so this timer ends in the first update after its start.
    Timer zero;
    gTimeManager.StartTimer(&zero);
    Timer timer;
    timer.duration = 0.25f;
    gTimeManager.StartTimer(&timer);

    Frame(0.1);
    EXPECT_FALSE(zero.active);
    EXPECT_TRUE(timer.active);

    // Starting a running timer changes nothing: its count goes on.
    gTimeManager.StartTimer(&timer);
    EXPECT_NEAR(timer.elapsed, 0.1f, 1e-6f);

    // 0.1 + 0.2 passes the duration of 0.25. The timer stops, but elapsed keeps 0.3 and is not cut
    // back.
    Frame(0.2);
    EXPECT_FALSE(timer.active);
    EXPECT_NEAR(timer.elapsed, 0.3f, 1e-6f);
    EXPECT_TRUE(gTimeManager.timers.empty());
}

TEST_F(TimeManagerTest, FrozenTimeStopsScaledTimersOnly)
{
    Timer scaled;
    scaled.duration = 5.0f;
    Timer real;
    real.duration = 5.0f;
    real.useScaledTime = false;
    gTimeManager.StartTimer(&scaled);
    gTimeManager.StartTimer(&real);
    gTimeManager.timeScale = gTimeManager.targetTimeScale = 0.0f;

    Frame(1.0);
    EXPECT_EQ(scaled.elapsed, 0.0f);
    EXPECT_NEAR(real.elapsed, 1.0f, 1e-6f);
}

TEST_F(TimeManagerTest, ScaleEasesTowardsItsTargetAndNeverPastIt)
{
    // Without a rate the target alone changes nothing.
    gTimeManager.targetTimeScale = 0.1f;
    Frame();
    EXPECT_EQ(gTimeManager.timeScale, 1.0f);

    // Rate 20 at 1/60 s closes a third of the gap per frame.
    gTimeManager.timeScaleRate = 20.0f;
    Frame();
    EXPECT_NEAR(gTimeManager.timeScale, 1.0f - 0.9f / 3.0f, 1e-5f);

    // A long frame would carry the scale past the target: it stops on it instead.
    Frame(2.0);
    Frame();
    EXPECT_FLOAT_EQ(gTimeManager.timeScale, 0.1f);
}

TEST_F(TimeManagerTest, TimedReturnRestoresNormalSpeedUnlessHeld)
{
    gTimeManager.timeScale = gTimeManager.targetTimeScale = 0.2f;
    gTimeManager.scaleResetArmed = true;
    gTimeManager.scaleResetHeld = true;
    gTimeManager.scaleResetTime = 0.02f;
    Frame();
    // Two frames make 0.033 seconds, more than the delay of 0.02, but while held the return does
    // not happen.
    Frame();
    EXPECT_FLOAT_EQ(gTimeManager.timeScale, 0.2f);

    gTimeManager.scaleResetHeld = false;
    // Once released, one frame of 0.017 seconds is too short and the next ones pass 0.02. The
    // delay counts real time: at scale 0.2 all five frames together give only 0.017 scaled
    // seconds.
    Frame();
    EXPECT_FLOAT_EQ(gTimeManager.timeScale, 0.2f);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(gTimeManager.timeScale, 1.0f);
    EXPECT_FALSE(gTimeManager.scaleResetArmed);
}

TEST_F(TimeManagerTest, TimersNeverDangleOnTheList)
{
    {
        Timer shortLived;
        shortLived.duration = 1.0f;
        gTimeManager.StartTimer(&shortLived);
    }
    // The timer took itself off the list when it was destroyed at the end of the block.
    EXPECT_TRUE(gTimeManager.timers.empty());

    Timer original;
    original.duration = 1.0f;
    gTimeManager.StartTimer(&original);
    Frame(0.25);
    {
        // Copying a running timer puts the copy on the list as well, with the 0.25 seconds already
        // counted. Assignment does the same, so both reach 0.5 after the next frame.
        Timer copy(original);
        EXPECT_TRUE(copy.active);
        EXPECT_EQ(gTimeManager.timers.size(), 2u);
        Timer assigned;
        assigned = copy;
        Frame(0.25);
        EXPECT_NEAR(copy.elapsed, 0.5f, 1e-6f);
        EXPECT_NEAR(assigned.elapsed, 0.5f, 1e-6f);
    }
    EXPECT_EQ(gTimeManager.timers.size(), 1u);

    // A timer that outlives the manager's run is stopped, not left on a list that is gone.
    auto survivor = std::make_unique<Timer>();
    survivor->duration = 1.0f;
    gTimeManager.StartTimer(survivor.get());
    gTimeManager.ShutDown();
    EXPECT_FALSE(survivor->active);
    EXPECT_FALSE(original.active);
    EXPECT_TRUE(gTimeManager.timers.empty());
}

TEST_F(TimeManagerTest, RunningTimersKeepTheirStartOrderThroughStopsAndRestarts)
{
    Timer timers[5];
    for (Timer& timer : timers)
    {
        timer.duration = 1.0f;
        gTimeManager.StartTimer(&timer);
    }
    timers[3].duration = 0.0f; // ends in the next update, from the middle of the list
    // After these stops the list holds 1, 2 and 3, and the frame ends 3. Restarted timers join at
    // the back, 0 before 3, which gives 1, 2, 0, 3.
    gTimeManager.StopTimer(&timers[0]);
    gTimeManager.StopTimer(&timers[4]);
    gTimeManager.StopTimer(&timers[4]); // a second stop changes nothing
    Frame();
    gTimeManager.StartTimer(&timers[0]);
    gTimeManager.StartTimer(&timers[3]);

    std::vector<const Timer*> order(gTimeManager.timers.begin(), gTimeManager.timers.end());
    const std::vector<const Timer*> expected = {&timers[1], &timers[2], &timers[0], &timers[3]};
    EXPECT_EQ(order, expected);
    // Compared apart from the order, which came from walking the list, so that size() has to agree
    // with the walk.
    EXPECT_EQ(gTimeManager.timers.size(), expected.size());
    EXPECT_FALSE(timers[4].active);
}
