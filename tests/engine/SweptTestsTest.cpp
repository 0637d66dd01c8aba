/*
 * Asks the swept tests whether two shapes touch within a time step and compares the answers with a
 * table. Each row holds a function that builds its shapes, gives them velocities per second and a
 * step length, and returns the answer. One test runs through all the rows, which share nothing but
 * constants, so their order has no effect. A second test checks how a line segment is stored,
 * since the rows with lines depend on the side its normal faces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/SweptTests.h"

namespace
{
using namespace Swept;

const Vector3 kStill(0.0f, 0.0f, 0.0f);
// Each ordered comparison with a NaN is false, so a test written as "not apart" would report a
// touch. The NaN rows expect no touch.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Two circles of radius 1 with centres 3 apart leave a gap of 1. At 60 per second it closes after
// 1/60, about 0.0167 seconds: within a step of 0.02, but not within 0.01.
Circle MakeCircle(float x, float y, float radius)
{
    return Circle{Vector3(x, y, 0.0f), radius};
}

// The point is the centre, and width and height are full sizes. A box 2 wide at 0 ends at 1 and
// one at 5 begins at 4, so a speed of 200 closes the gap of 3 in 0.015 seconds.
Box MakeBox(float x, float y, float width, float height)
{
    return Box{Vector3(x, y, 0.0f), Vector3(width, height, 0.0f)};
}

// Sizes are full here too: a 4x4 box at the origin reaches from -2 to 2. Against a circle of
// radius 1 it is grown to -3 to 3 on both axes, so a circle at (2.9, 2.9) touches although it is
// about 1.27 from the corner, more than its radius.
OrientedBox MakeOrientedBox(float x, float y, float width, float height)
{
    return OrientedBox{Vector3(x, y, 0.0f), Vector3(width, height, 0.0f), 0.0f};
}

// The level line most cases use: drawn left to right, so it faces up.
Segment GroundLine()
{
    return SegmentFromEnds(Vector3(0.0f, 0.0f, 0.0f), Vector3(10.0f, 0.0f, 0.0f));
}

struct SweptCase
{
    const char* what;
    bool touches;
    // Rows where the plain formula gives the other answer (a box inside a box, a circle swept the
    // wrong way, a NaN): the cases the header lists, kept apart so a regression names them.
    bool mended;
    // A function and not a stored answer, so the shapes are tested while the table is being
    // checked and a wrong answer is reported with its row's text.
    std::function<bool()> run;
};

// Grouped by pair: circles, boxes, oriented box with circle, circle with line. In the line rows an
// overlap counts at the start of the step; after that the centre itself has to cross. From a
// height of 1.5, a fall at 60 per second takes the centre down 1.2 to 0.3, which is no touch; at
// 120 it drops 2.4 and crosses. The crossing must also lie between the ends: the circle starting
// at x = 14 crosses at x = 19, past the end at 10.
const SweptCase kCases[] = {
    {"circles of radius 1 two apart at rest", true, false,
     [] { return CircleCircle(MakeCircle(0, 0, 1), kStill, MakeCircle(2, 0, 1), kStill, 0.02f); }},
    {"circle closing at 60/s reaches the other at t = 1/60 within dt 0.02", true, false,
     [] { return CircleCircle(MakeCircle(0, 0, 1), Vector3(60, 0, 0), MakeCircle(3, 0, 1), kStill, 0.02f); }},
    {"circle closing at 60/s does not reach the other within dt 0.01", false, false,
     [] { return CircleCircle(MakeCircle(0, 0, 1), Vector3(60, 0, 0), MakeCircle(3, 0, 1), kStill, 0.01f); }},
    {"circle moving away never touches", false, false,
     [] { return CircleCircle(MakeCircle(0, 0, 1), Vector3(-60, 0, 0), MakeCircle(3, 0, 1), kStill, 0.02f); }},
    {"circle passing beside the other misses it", false, false,
     [] { return CircleCircle(MakeCircle(0, 3, 1), Vector3(600, 0, 0), MakeCircle(3, 0, 1), kStill, 0.02f); }},
    {"circle with a NaN centre touches nothing", false, false,
     [] { return CircleCircle(MakeCircle(kNaN, 0, 1), kStill, MakeCircle(0, 0, 1), kStill, 0.02f); }},

    {"box moving at (200, 0) reaches the box 3 units away within the step", true, true,
     [] { return BoxBox(MakeBox(0, 0, 2, 2), Vector3(200, 0, 0), MakeBox(5, 0, 2, 2), kStill, 0.02f); }},
    {"box moving at (200, 1) enters at t = 0.015", true, false,
     [] { return BoxBox(MakeBox(0, 0, 2, 2), Vector3(200, 1, 0), MakeBox(5, 0, 2, 2), kStill, 0.02f); }},
    {"box moving away at (-200, 1) never touches", false, false,
     [] { return BoxBox(MakeBox(0, 0, 2, 2), Vector3(-200, 1, 0), MakeBox(5, 0, 2, 2), kStill, 0.02f); }},
    {"box at (200, 0) passing below the other misses it", false, false,
     [] { return BoxBox(MakeBox(0, -3, 2, 2), Vector3(200, 0, 0), MakeBox(5, 0, 2, 2), kStill, 0.02f); }},
    {"large side-A box containing a small one touches it", true, true,
     [] { return BoxBox(MakeBox(0, 0, 10, 10), kStill, MakeBox(0, 0, 2, 2), kStill, 0.02f); }},
    {"small side-A box inside a large one touches it", true, false,
     [] { return BoxBox(MakeBox(0, 0, 2, 2), kStill, MakeBox(0, 0, 10, 10), kStill, 0.02f); }},
    {"boxes sharing an edge touch", true, false,
     [] { return BoxBox(MakeBox(0, 0, 2, 2), kStill, MakeBox(2, 0, 2, 2), kStill, 0.0f); }},
    {"separate boxes with dt 0 do not touch", false, false,
     [] { return BoxBox(MakeBox(0, 0, 2, 2), Vector3(200, 1, 0), MakeBox(5, 0, 2, 2), kStill, 0.0f); }},
    {"box with a NaN centre touches nothing", false, false,
     [] { return BoxBox(MakeBox(kNaN, 0, 2, 2), Vector3(200, 1, 0), MakeBox(5, 0, 2, 2), kStill, 0.02f); }},

    {"circle at the centre of a 4x4 box", true, false,
     [] { return OrientedBoxCircle(MakeOrientedBox(0, 0, 4, 4), kStill, MakeCircle(0, 0, 1), kStill, 0.02f); }},
    {"circle overlapping the box's side", true, false,
     [] { return OrientedBoxCircle(MakeOrientedBox(0, 0, 4, 4), kStill, MakeCircle(2.5f, 0, 1), kStill, 0.02f); }},
    {"circle by the box's corner (square corners)", true, false,
     [] { return OrientedBoxCircle(MakeOrientedBox(0, 0, 4, 4), kStill, MakeCircle(2.9f, 2.9f, 1), kStill, 0.02f); }},
    {"circle beyond the box grown by its radius", false, false,
     [] { return OrientedBoxCircle(MakeOrientedBox(0, 0, 4, 4), kStill, MakeCircle(3.5f, 0, 1), kStill, 0.02f); }},
    {"with dt 0 the circle wholly inside still touches", true, false,
     [] { return OrientedBoxCircle(MakeOrientedBox(0, 0, 4, 4), kStill, MakeCircle(0, 0, 1), kStill, 0.0f); }},
    {"with dt 0 a circle overlapping the side does not", false, false,
     [] { return OrientedBoxCircle(MakeOrientedBox(0, 0, 4, 4), kStill, MakeCircle(2.5f, 0, 1), kStill, 0.0f); }},
    {"circle flying at the box reaches it", true, true,
     [] {
         // The box ends at 1, or 1.5 when grown by the radius. The circle's centre has 1.5 to go
         // from 3, which takes 0.015 seconds at 100 per second.
         return OrientedBoxCircle(MakeOrientedBox(0, 0, 2, 2), kStill, MakeCircle(3, 0, 0.5f), Vector3(-100, 0, 0),
                                  0.02f);
     }},
    {"circle flying away from the box does not", false, true,
     [] {
         return OrientedBoxCircle(MakeOrientedBox(0, 0, 2, 2), kStill, MakeCircle(3, 0, 0.5f), Vector3(100, 0, 0),
                                  0.02f);
     }},
    {"box flying at a still circle reaches it", true, true,
     [] {
         // The same meeting with the motion given to the box. Only the relative velocity counts,
         // so the sign has to be right for both shapes.
         return OrientedBoxCircle(MakeOrientedBox(0, 0, 2, 2), Vector3(100, 0, 0), MakeCircle(3, 0, 0.5f), kStill,
                                  0.02f);
     }},
    {"flat box of height 0 leaves a far circle alone", false, true,
     [] { return OrientedBoxCircle(MakeOrientedBox(0, 0, 4, 0), kStill, MakeCircle(0, 50, 1), kStill, 0.02f); }},
    {"flat box of height 0 touches a circle lying across it", true, false,
     [] { return OrientedBoxCircle(MakeOrientedBox(0, 0, 4, 0), kStill, MakeCircle(0, 0.5f, 1), kStill, 0.02f); }},

    {"circle resting half a radius above the line", true, false,
     [] { return CircleLine(MakeCircle(5, 0.5f, 1), kStill, GroundLine(), 0.02f); }},
    {"circle resting exactly one radius above the line", false, false,
     [] { return CircleLine(MakeCircle(5, 1, 1), kStill, GroundLine(), 0.02f); }},
    {"circle past the line's end point", false, false,
     [] { return CircleLine(MakeCircle(11, 0.5f, 1), kStill, GroundLine(), 0.02f); }},
    {"circle falling at 60/s stays above the line in the step", false, false,
     [] { return CircleLine(MakeCircle(5, 1.5f, 1), Vector3(0, -60, 0), GroundLine(), 0.02f); }},
    {"circle falling at 120/s crosses the line at s = 5", true, false,
     [] { return CircleLine(MakeCircle(5, 1.5f, 1), Vector3(0, -120, 0), GroundLine(), 0.02f); }},
    {"circle leaving past the end point is not placed back over the line", false, true,
     [] { return CircleLine(MakeCircle(14, 0.5f, 1), Vector3(1000, -100, 0), GroundLine(), 0.02f); }},
    {"circle at rest on the line's extension past its end", false, true,
     [] { return CircleLine(MakeCircle(12, 0, 1), kStill, GroundLine(), 0.02f); }},
    {"a line of length zero touches no far circle", false, true,
     [] {
         // A line without length has no direction and its normal is zero. A distance measured
         // along that normal is 0 for a circle anywhere, so this case needs its own answer.
         return CircleLine(MakeCircle(50, 50, 1), Vector3(0, -10, 0),
                           SegmentFromEnds(Vector3(3, 3, 0), Vector3(3, 3, 0)), 0.02f);
     }},
    {"circle with a NaN velocity touches no line", false, false,
     [] { return CircleLine(MakeCircle(5, 1.5f, 1), Vector3(0, kNaN, 0), GroundLine(), 0.02f); }},
};

TEST(SweptTestsTest, AnswersEveryCaseOfTheTable)
{
    // EXPECT lets the loop go on after a failure, so one run names all the rows that are wrong.
    for (const SweptCase& c : kCases)
        EXPECT_EQ(c.run(), c.touches) << c.what << (c.mended ? " (mended)" : "");
}

TEST(SweptTestsTest, SegmentFromEndsStoresLengthAngleAndUpwardNormal)
{
    const Segment line = GroundLine();
    EXPECT_FLOAT_EQ(line.length, 10.0f);
    // For a line drawn left to right the stored angle is pi, not 0: it is the direction from the
    // end back to the start.
    EXPECT_FLOAT_EQ(line.angle, static_cast<float>(M_PI));
    EXPECT_FLOAT_EQ(line.normal.x, 0.0f);
    EXPECT_FLOAT_EQ(line.normal.y, 1.0f);
    // The ends are worked out again from the stored line, hence the small tolerance. Start and end
    // must not come back swapped.
    EXPECT_NEAR(SegmentEnds(line).start.x, 0.0f, 1e-5f);
    EXPECT_NEAR(SegmentEnds(line).end.x, 10.0f, 1e-5f);

    // Scaling a zero vector to length 1 would divide 0 by 0 and store NaN. Exact zeros are
    // expected instead.
    const Segment dot = SegmentFromEnds(Vector3(3, 3, 0), Vector3(3, 3, 0));
    EXPECT_EQ(dot.length, 0.0f);
    EXPECT_EQ(dot.angle, 0.0f);
    EXPECT_EQ(dot.normal.x, 0.0f);
    EXPECT_EQ(dot.normal.y, 0.0f);
}
}
