#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/SplashTimeline.h"

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

struct SplashRun
{
    float loaderDoneAt = 1e9f; // seconds after the splash began
    float pressAt = -1.0f;     // one new key press at this time, none if negative
    float endedAt = -1.0f;
    float textSeenAt = -1.0f;
    float maxTextAlpha = 0.0f;
};

// Runs the splash at 60 passes a second, up to limit seconds.
SplashTimeline Play(SplashRun& run, float limit = 30.0f)
{
    SplashTimeline splash;
    bool pressed = false;
    for (float t = 0.0f; t < limit && !splash.done; t += kFrame)
    {
        const bool press = run.pressAt >= 0.0f && !pressed && t >= run.pressAt;
        pressed = pressed || press;
        splash.Step(kFrame, kFrame, press, t < run.loaderDoneAt);
        if (splash.textAlpha > 0.0f && run.textSeenAt < 0.0f)
            run.textSeenAt = t;
        run.maxTextAlpha = std::max(run.maxTextAlpha, splash.textAlpha);
        if (splash.done)
            run.endedAt = t;
    }
    return splash;
}
}

TEST(SplashTimelineTest, QuickLoaderStillShowsBothLogosInFull)
{
    SplashRun run;
    run.loaderDoneAt = 0.1f;
    const SplashTimeline splash = Play(run);
    ASSERT_TRUE(splash.done);
    // 1 s in, 3 s hold, 1 s out for the first logo; the second fades out twice as fast.
    EXPECT_NEAR(run.endedAt, 9.5f, 0.15f);
    EXPECT_LT(run.textSeenAt, 0.0f);
}

TEST(SplashTimelineTest, BusyLoaderShowsCountingDotsUntilItIsDone)
{
    SplashRun run;
    run.loaderDoneAt = 14.0f;
    SplashTimeline splash;
    std::string textAt12;
    for (float t = 0.0f; t < 30.0f && !splash.done; t += kFrame)
    {
        splash.Step(kFrame, kFrame, false, t < run.loaderDoneAt);
        if (t >= 10.0f && run.textSeenAt < 0.0f && splash.textAlpha > 0.0f)
            run.textSeenAt = t;
        if (t < 12.5f)
            textAt12 = splash.text;
        if (splash.done)
            run.endedAt = t;
    }
    EXPECT_NEAR(run.textSeenAt, 10.0f, 0.2f);
    EXPECT_EQ(textAt12, "LOADING..");
    // The text fades out over a second once the loader has finished.
    EXPECT_NEAR(run.endedAt, 15.0f, 0.2f);
}

TEST(SplashTimelineTest, KeyDuringFirstFadeSkipsToTheLoadingText)
{
    SplashRun run;
    run.pressAt = 0.5f;
    run.loaderDoneAt = 4.0f;
    const SplashTimeline splash = Play(run);
    EXPECT_NEAR(run.textSeenAt, 0.5f, 0.05f);
    EXPECT_GE(run.maxTextAlpha, 1.0f);
    EXPECT_NEAR(run.endedAt, 5.0f, 0.1f);
    EXPECT_EQ(splash.logoAlpha[1], 0.0f);
}

TEST(SplashTimelineTest, KeyAfterTheLoaderEndsTheSplashOnceLogosFade)
{
    SplashRun run;
    run.loaderDoneAt = 0.5f;
    run.pressAt = 2.0f; // first logo fully in
    Play(run);
    EXPECT_NEAR(run.endedAt, 3.0f, 0.1f);
}
