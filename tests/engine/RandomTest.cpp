/*
 * Checks the seeded integer source and the float range built on it. Bounds are asserted on each
 * draw, while the spread is judged from the extremes over many draws; fixed seeds make the results
 * repeatable.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "platform/Random.h"

TEST(RandomTest, SourceStaysWithinFifteenBitsAndRepeatsForASeed)
{
    platform::SeedRandom(7);
    int first[64];
    int lowest = platform::kRandomMax;
    int highest = 0;
    for (int& value : first)
    {
        value = platform::Random15();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    for (int i = 0; i < 100000; ++i)
    {
        const int value = platform::Random15();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, platform::kRandomMax);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // With some 100,000 draws over 15 bits, a source that never came within 100 of either end
    // would be badly skewed.
    EXPECT_LT(lowest, 100);
    EXPECT_GT(highest, platform::kRandomMax - 100);

    platform::SeedRandom(7);
    for (int value : first)
        EXPECT_EQ(platform::Random15(), value);
}

TEST(RandomTest, RangeFollowsTheDrawAndItsSpan)
{
    struct Case
    {
        float lo, hi, minimum, maximum;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 0.0f, 10.0f},
        {-5.0f, 5.0f, -5.0f, 5.0f},
        {30.0f, 20.0f, 20.0f, 30.0f},
        // Equal bounds use lo as the span: the value lies between lo and 2 lo.
        {4.0f, 4.0f, 4.0f, 8.0f},
        {0.0f, 0.0f, 0.0f, 0.0f},
    };
    platform::SeedRandom(1);
    for (const Case& c : cases)
    {
        // Each extreme starts at the opposite end, so the draws themselves have to push it across
        // the range.
        float lowest = c.maximum;
        float highest = c.minimum;
        for (int i = 0; i < 20000; ++i)
        {
            const float value = RandomRange(c.lo, c.hi);
            ASSERT_GE(value, c.minimum) << c.lo << " " << c.hi;
            ASSERT_LE(value, c.maximum) << c.lo << " " << c.hi;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        // One percent of the width, so 0.1 for 0 to 10; for the case of two zeros it is 0 and each
        // value must be exactly 0.
        const float reach = (c.maximum - c.minimum) * 0.01f;
        EXPECT_LE(lowest, c.minimum + reach) << c.lo << " " << c.hi;
        EXPECT_GE(highest, c.maximum - reach) << c.lo << " " << c.hi;
    }
}

TEST(RandomTest, RangeIsTheFormulaOfTheDraw)
{
    platform::SeedRandom(99);
    const int r = platform::Random15();
    // Seeding again makes RandomRange consume the same draw r. The largest, 32767, would give 2 +
    // 4 = 6, the upper bound.
    platform::SeedRandom(99);
    EXPECT_FLOAT_EQ(RandomRange(2.0f, 6.0f), 2.0f + static_cast<float>(r) / (32767.0f / 4.0f));
}
