// The pixels the blur's taps read at a rate: one set for a whole range of rates, none but the pixel
// itself below a quarter of a pixel, and no promise where a tap falls on a pixel's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "graphics/GraphicsManager.h"

namespace
{
struct TapCase
{
    float rate;
    std::array<int, 5> offsets;
    bool exact;
    bool identity;
};

TEST(BlurTapsTest, RatesGiveTheOffsetsTheirTapsRound)
{
    const TapCase cases[] = {
        {0.1f, {0, 0, 0, 0, 0}, true, true},
        {0.3f, {-1, 0, 0, 0, 1}, true, false},
        {0.6f, {-1, -1, 0, 1, 1}, true, false},
        {1.0f, {-2, -1, 0, 1, 2}, true, false},
        {1.4f, {-3, -1, 0, 1, 3}, true, false},
        {1.5167f, {-3, -2, 0, 2, 3}, true, false},
        {3.0f, {-6, -3, 0, 3, 6}, true, false},
        {0.25f, {0, 0, 0, 0, 1}, false, false}, // the outer taps land on the pixels' edges
        {1.5f, {-3, -1, 0, 2, 3}, false, false},
    };
    for (const TapCase& c : cases)
    {
        const GraphicsManager::BlurTaps taps = GraphicsManager::BlurTapsFor(c.rate);
        std::array<int, 5> offsets{};
        std::copy(taps.offsets, taps.offsets + 5, offsets.begin());
        EXPECT_EQ(offsets, c.offsets) << "rate " << c.rate;
        EXPECT_EQ(taps.exact, c.exact) << "rate " << c.rate;
        EXPECT_EQ(taps.Identity(), c.identity) << "rate " << c.rate;
    }
}

TEST(BlurTapsTest, OnlyExactTapsMatchSoAnEdgeRateIsAlwaysBlurredAgain)
{
    EXPECT_TRUE(GraphicsManager::BlurTapsFor(1.52f) == GraphicsManager::BlurTapsFor(1.7f));
    EXPECT_FALSE(GraphicsManager::BlurTapsFor(1.2f) == GraphicsManager::BlurTapsFor(1.3f));
    EXPECT_FALSE(GraphicsManager::BlurTapsFor(1.5f) == GraphicsManager::BlurTapsFor(1.5f));
    EXPECT_EQ(GraphicsManager::BlurTapsFor(1.6f).Reach(), 3);
    EXPECT_EQ(GraphicsManager::BlurTapsFor(1.5f).Reach(), 4) << "one more where a tap may round either way";
}
}
