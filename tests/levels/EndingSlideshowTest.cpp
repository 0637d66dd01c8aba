#include <gtest/gtest.h>

#include "levels/EndingSlideshow.h"

namespace
{
using nameLevels::EndingAlphas;
using nameLevels::EndingSlideshow;

constexpr float kFrame = 1.0f / 60.0f;

struct Slideshow
{
    EndingSlideshow show;
    EndingAlphas alphas;
    int creditsAsked = 0;

    void Frames(int count, bool keyOnFirst = false)
    {
        for (int i = 0; i < count; ++i)
            creditsAsked += show.Step(kFrame, keyOnFirst && i == 0, alphas) ? 1 : 0;
    }
    void Key() { Frames(1, true); }
};
}

TEST(EndingSlideshowTest, EachPictureTakesASecondAndAKeyBringsOnTheNext)
{
    Slideshow run;
    run.Frames(30);
    EXPECT_NEAR(run.alphas.picture1, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(run.alphas.picture2, 0.0f);
    // The first key starts the second picture while the first still fades in; both go on.
    run.Key();
    EXPECT_TRUE(run.show.picture2Started);
    EXPECT_NEAR(run.alphas.picture2, kFrame, 1e-5f);
    EXPECT_NEAR(run.alphas.backdrop, 1.0f - kFrame, 1e-5f);
    run.Frames(70);
    EXPECT_FLOAT_EQ(run.alphas.picture1, 1.0f);
    EXPECT_FLOAT_EQ(run.alphas.picture2, 1.0f);
    // The backdrop's fade runs past nothing by part of a frame; it stops at transparent.
    EXPECT_FLOAT_EQ(run.alphas.backdrop, 0.0f);

    run.Key();
    EXPECT_TRUE(run.show.picture3Started);
    run.Frames(59);
    EXPECT_LT(run.alphas.picture3, 1.0f);
    run.Frames(2);
    EXPECT_FLOAT_EQ(run.alphas.picture3, 1.0f);
    EXPECT_EQ(run.creditsAsked, 0);
    run.Key();
    EXPECT_EQ(run.creditsAsked, 1);
}

TEST(EndingSlideshowTest, AKeyDuringAFadeCompletesItWithoutMovingOn)
{
    Slideshow run;
    run.Key();
    run.Frames(20);
    const float backdrop = run.alphas.backdrop;
    run.Key();
    EXPECT_FLOAT_EQ(run.alphas.picture2, 1.0f);
    EXPECT_FALSE(run.show.picture3Started);
    EXPECT_FLOAT_EQ(run.alphas.backdrop, backdrop); // the rest of its fade-out is skipped
    run.Frames(10);
    EXPECT_FLOAT_EQ(run.alphas.backdrop, backdrop);

    run.Key();
    run.Frames(10);
    run.Key();
    EXPECT_FLOAT_EQ(run.alphas.picture3, 1.0f);
    EXPECT_EQ(run.creditsAsked, 0);
    // Without a key nothing moves on, however long the last picture stands.
    run.Frames(600);
    EXPECT_EQ(run.creditsAsked, 0);
    run.Key();
    run.Key();
    EXPECT_EQ(run.creditsAsked, 2); // each later key asks again; the fade changes state once
}

TEST(EndingSlideshowTest, NoAlphaLeavesZeroToOneHoweverLongAFrame)
{
    Slideshow run;
    run.show.picture2Started = true;
    run.show.picture3Started = true;
    run.show.Step(5.0f, false, run.alphas);
    for (float alpha : {run.alphas.backdrop, run.alphas.picture1, run.alphas.picture2, run.alphas.picture3})
    {
        EXPECT_GE(alpha, 0.0f);
        EXPECT_LE(alpha, 1.0f);
    }
    EXPECT_FLOAT_EQ(run.alphas.backdrop, 0.0f);
}
