/*
 * Checks that Normalize2D divides all three components by the length of x and y, 5 here.
 */
#include <gtest/gtest.h>

#include "engine/Vector3.h"

TEST(Vector3Test, Normalize2DDividesZTooAndZeroesTinyVectors)
{
    const Vector3 n = Normalize2D(Vector3(3.0f, 4.0f, 10.0f));
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    EXPECT_FLOAT_EQ(n.z, 2.0f);
    const Vector3 zero = Normalize2D(Vector3(1e-8f, 0.0f, 5.0f));
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.z, 0.0f);
}
