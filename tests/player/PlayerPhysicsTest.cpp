/*
 * Checks the movement, damage and combo arithmetic as plain functions, with no world, frames or
 * input. LineFrom and Moving build the inputs: a collision line from two points, and a body
 * already in the air. RespondToLine and FinishGroundStep change the body they are given, so those
 * tests read the result from it; the other functions simply return a value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "player/PlayerData.h"
#include "player/PlayerPhysics.h"

using namespace PlayerPhysics;

namespace
{
// A line as the collision meshes build it from its two end points.
Line LineFrom(Vector3 start, Vector3 end)
{
    Line line;
    const float dx = end.x - start.x, dy = end.y - start.y;
    line.length = std::sqrt(dx * dx + dy * dy);
    // The angle points from end to start, so direction tells a floor from a ceiling: a floor drawn
    // left to right gives pi, a ceiling drawn right to left gives 0, and a wall drawn downwards
    // gives pi/2.
    line.angle = std::atan2(start.y - end.y, start.x - end.x);
    // The normal lies to the left of the way from start to end. For (-10,0) to (10,0) it is (0,1),
    // up; for (0,10) to (0,-10) it is (1,0), right. Swapping the points turns the solid side
    // round, and equal points would divide by zero.
    line.normal = Vector3(-dy / line.length, dx / line.length, 0.0f);
    line.centre = Vector3((start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f, 0.0f);
    return line;
}

Body Moving(float vx, float vy, float speed, int facing = 1)
{
    Body body;
    body.velocity = Vector3(vx, vy, 0.0f);
    body.speed = speed;
    body.facing = facing;
    // The counters start above zero so that a landing which fails to clear them shows up.
    body.jumpCount = 2;
    body.airSpinCount = 3;
    body.airTime = 1.0f;
    return body;
}
}

TEST(PlayerGroundTest, LinesAnswerAsGroundWallsAndCeilings)
{
    const Line flat = LineFrom({-10, 0, 0}, {10, 0, 0});
    const Line slope = LineFrom({0, 0, 0}, {10, 10, 0});
    const Line wall = LineFrom({0, 10, 0}, {0, -10, 0}); // faces right
    const Line ceiling = LineFrom({10, 5, 0}, {-10, 5, 0});

    EXPECT_FALSE(IsWallOrCeiling(flat.angle));
    EXPECT_FALSE(IsWallOrCeiling(slope.angle));
    EXPECT_TRUE(IsWallOrCeiling(wall.angle));
    EXPECT_TRUE(IsWallOrCeiling(ceiling.angle));

    struct Case
    {
        const char* what;
        Line line;
        Vector3 feet;
        Body body;
        Vector3 velocity;
        bool onGround;
        Vector3 push;
    };
    // The dash hits the wall at 59 and leaves it at 29.5 outwards and 44.25 upwards, which is 0.5
    // and 0.75 of its speed.
    Body dashing = Moving(-59, 0, 59);
    dashing.dashing = true;
    // With 1.0 passed as the third argument, feet 0.5 from a line are pushed 0.4 along its normal,
    // while feet 2 away are not pushed yet may still stand on it. On the slope the speed stays 20
    // and is only turned, giving about 14.14 on each axis. The rising body must be left alone, or
    // a jump would be cancelled while the feet are still close to the floor.
    const Case cases[] = {
        {"standing still stops dead", flat, {0, 0.5f, 0}, Moving(0, -3, 0), {0, 0, 0}, true, {0, 0.4f, 0}},
        {"running walks along the line", flat, {0, 2, 0}, Moving(20, -3, 20), {20, 0, 0}, true, {0, 0, 0}},
        {"facing left walks the other way", flat, {0, 2, 0}, Moving(-20, -3, 20, -1), {-20, 0, 0}, true, {}},
        {"a slope is climbed along its length", slope, {5, 7, 0}, Moving(20, -3, 20),
         {20 * std::sqrt(0.5f), 20 * std::sqrt(0.5f), 0}, true, {}},
        {"leaving a line ignores it", flat, {0, 0.5f, 0}, Moving(0, 30, 0), {0, 30, 0}, false, {0, 0, 0}},
        {"a dash springs off a wall", wall, {0.5f, 0, 0}, dashing, {29.5f, 44.25f, 0}, false, {0.4f, 0, 0}},
        {"a ceiling stops the rise", ceiling, {0, 3, 0}, Moving(5, 30, 5), {5, 0, 0}, false, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        // RespondToLine writes to the body, so it works on a copy and the row keeps its starting
        // values.
        Body body = c.body;
        const Vector3 push = RespondToLine(c.line, c.feet, 1.0f, body);
        EXPECT_NEAR(body.velocity.x, c.velocity.x, 1e-4f) << c.what;
        EXPECT_NEAR(body.velocity.y, c.velocity.y, 1e-4f) << c.what;
        EXPECT_EQ(body.onGround, c.onGround) << c.what;
        EXPECT_NEAR(push.x, c.push.x, 1e-4f) << c.what;
        EXPECT_NEAR(push.y, c.push.y, 1e-4f) << c.what;
        if (c.onGround)
        {
            EXPECT_EQ(body.jumpCount, 0) << c.what;
            EXPECT_EQ(body.airSpinCount, 0) << c.what;
            EXPECT_EQ(body.airTime, 0.0f) << c.what;
        }
    }
}

TEST(PlayerGroundTest, AWalkOffALedgeStillCountsAsStandingBriefly)
{
    Body body = Moving(20, 0, 20);
    body.airTime = 0.0f;
    // Time in the air adds up across calls: after 0.1 s without a line the body still counts as
    // standing, after 0.2 s it does not.
    FinishGroundStep(0.1f, body);
    EXPECT_TRUE(body.onGround);
    body.onGround = false; // every physics step starts in the air until a line says otherwise
    FinishGroundStep(0.1f, body);
    EXPECT_FALSE(body.onGround);

    // Moving gives this body a full second in the air, so it is past the grace time and is steered
    // at speed times facing, 20 * -1.
    Body turning = Moving(0, 0, 20, -1);
    FinishGroundStep(0.016f, turning);
    EXPECT_EQ(turning.velocity.x, -20.0f);

    Body wallJump = Moving(60, 0, 60);
    FinishGroundStep(0.016f, wallJump);
    EXPECT_EQ(wallJump.velocity.x, 60.0f); // above run speed the air keeps its own push
}

TEST(PlayerGravityTest, FallsAreLimitedAndLongFramesAddNothing)
{
    EXPECT_FLOAT_EQ(ApplyGravity(0.0f, 0.1f, -180.0f), -18.0f);
    // -89 - 18 would be -107, so the limit of -90 applies.
    EXPECT_FLOAT_EQ(ApplyGravity(-89.0f, 0.1f, -180.0f), -90.0f);
    EXPECT_FLOAT_EQ(ApplyGravity(10.0f, 0.5f, -180.0f), 10.0f);
    // A step this long adds no gravity, yet the fall limit still holds and brings -200 back to
    // -90.
    EXPECT_FLOAT_EQ(ApplyGravity(-200.0f, 0.6f, -180.0f), -90.0f);
}

TEST(PlayerSpeedTest, SkillsAndHasteRaiseTheRunSpeed)
{
    // A copy, so raising skills here does not leak into other tests through the global record.
    PlayerData record = gPlayerData;
    record.skills.assign(10, 0);
    EXPECT_FLOAT_EQ(RunSpeed(record, 0, 1.0f), 20.0f);
    record.skills[PlayerSkill::SWIFT_FOOTWORK] = 2;
    record.skills[PlayerSkill::SOUL_BLADE] = 1;
    EXPECT_FLOAT_EQ(RunSpeed(record, 0, 1.0f), 26.0f);
    // 43.5 / 1.5 is 29, which is 3 more than the 26 above: the 2 adds its share before the factor
    // multiplies the whole.
    EXPECT_FLOAT_EQ(RunSpeed(record, 2, 1.5f), 43.5f);
}

TEST(PlayerDamageTest, MoveFactorSkillBonusAndStrengthMultiply)
{
    EXPECT_FLOAT_EQ(OutgoingDamage(35.0f, 0.2f, 0.0f, 0.0f), 7.0f);
    // The two bonuses are added to each other, not multiplied: 35 * 0.2 * (1 + 0.8 + 0.25) = 7 *
    // 2.05 = 14.35.
    EXPECT_FLOAT_EQ(OutgoingDamage(35.0f, 0.2f, 0.8f, 0.25f), 14.35f);
}

TEST(PlayerComboTest, CountsAreColouredAndRated)
{
    struct Row
    {
        unsigned count, colour;
        const char* rating;
    };
    // Counts sit on both sides of the steps at 10, 25 and 100. Below 10 the rating is an empty
    // string and not null, which EXPECT_STREQ tells apart.
    const Row rows[] = {{0, 0xFFFFFF, ""},         {9, 0xFFFFFF, ""},        {10, 0xFF9E73, "NICE"},
                        {24, 0xFF9E73, "NICE"},    {25, 0xFF7B40, "GREAT"},  {50, 0xFF4F00, "AMAZING"},
                        {99, 0xFF4F00, "AMAZING"}, {100, 0xFF2800, "SPECTACULAR"}};
    for (const Row& row : rows)
    {
        EXPECT_EQ(ComboColour(row.count), row.colour) << row.count;
        EXPECT_STREQ(ComboRating(row.count), row.rating) << row.count;
    }
}

TEST(PlayerDamageTest, ShownNumbersRoundAwayFromZero)
{
    EXPECT_EQ(ShownHealthNumber(0.4f, 1), 1);
    // Fractions below one become 1 or -1 and the second argument is not added; -1 + 1 would show a
    // hit as 0.
    EXPECT_EQ(ShownHealthNumber(-0.4f, 1), -1);
    EXPECT_EQ(ShownHealthNumber(-55.0f, 0), -55);
    EXPECT_EQ(ShownHealthNumber(-55.0f, 1), -54);
    EXPECT_EQ(ShownHealthNumber(-55.0f, -1), -56);
    // For larger values the second argument shifts the rounded number: 2.5 rounds to 3, and 3 - 1
    // = 2.
    EXPECT_EQ(ShownHealthNumber(2.5f, -1), 2);
}
