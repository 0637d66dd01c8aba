/*
 * Looks up particle handlers by kind and runs them directly on a position, a Particle or a single
 * float, without a particle system around them. Random handlers are drawn many times from a fixed
 * seed and checked against the range or shape they may give; the others are checked against exact
 * values. The handlers read their bounds from a ParticleConfig, so each test fills in just the
 * fields its kinds depend on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "graphics/ParticleHandlers.h"
#include "platform/Random.h"

namespace
{
constexpr float kPi = 3.14159265f;
constexpr int kDraws = 2000;
// Away from the origin and different on each axis, so a handler that forgets the emitter or mixes
// up two axes gives a position the checks reject.
const Vector3 kEmitter(10.0f, -5.0f, 3.0f);

// Dividing by the radius first turns the ellipse into a unit circle, so this is the angle the
// point was drawn at, not the one seen on screen. With radius (4, 2), the point (14, -5) gives 0
// and (10, -3) gives 90. Results run from -180 to 180.
float AngleDegrees(const Vector3& p, const Vector3& radius)
{
    return std::atan2((p.y - kEmitter.y) / radius.y, (p.x - kEmitter.x) / radius.x) * 180.0f / kPi;
}

bool Near(float a, float b)
{
    return std::fabs(a - b) < 1e-3f;
}

// One spawn kind with the rule its positions must obey. The rule gets the radius as an argument
// because the lambdas capture nothing.
struct SpawnCase
{
    const char* name;
    int kind;
    // True when the spawned position is one the kind may give.
    std::function<bool(const Vector3&, const Vector3& radius)> allowed;
};

// The ellipse equation: the squared offsets, each in units of its radius, add up to 1. Both radii
// must be nonzero. With radius (4, 2), the point (14, -5) gives 1 + 0.
bool OnEllipse(const Vector3& p, const Vector3& r)
{
    const float dx = (p.x - kEmitter.x) / r.x;
    const float dy = (p.y - kEmitter.y) / r.y;
    return Near(dx * dx + dy * dy, 1.0f);
}
}

TEST(ParticleHandlersTest, SpawnPositionsStayOnTheirShapes)
{
    const Vector3 radius(4.0f, 2.0f, 0.0f);
    const SpawnCase cases[] = {
        {"POINT", SPAWN_POS_TYPE::POINT,
         [](const Vector3& p, const Vector3&) { return p.x == kEmitter.x && p.y == kEmitter.y && p.z == kEmitter.z; }},
        {"BOX_FILL", SPAWN_POS_TYPE::BOX_FILL,
         [](const Vector3& p, const Vector3& r) {
             // The emitter is the box's lower corner, not its centre: x runs from 10 to 14 and y
             // from -5 to -3.
             return p.x >= kEmitter.x && p.x <= kEmitter.x + r.x && p.y >= kEmitter.y && p.y <= kEmitter.y + r.y;
         }},
        {"BOX_LINE", SPAWN_POS_TYPE::BOX_LINE,
         [](const Vector3& p, const Vector3& r) {
             const bool inside = p.x >= kEmitter.x - 1e-4f && p.x <= kEmitter.x + r.x + 1e-4f &&
                                 p.y >= kEmitter.y - 1e-4f && p.y <= kEmitter.y + r.y + 1e-4f;
             // Near an edge's coordinate is not enough, since (20, -5) lies on the bottom edge's
             // line but outside the box; hence both conditions.
             const bool onEdge = Near(p.x, kEmitter.x) || Near(p.x, kEmitter.x + r.x) || Near(p.y, kEmitter.y) ||
                                 Near(p.y, kEmitter.y + r.y);
             return inside && onEdge;
         }},
        {"CIRCLE_FILL", SPAWN_POS_TYPE::CIRCLE_FILL,
         [](const Vector3& p, const Vector3& r) {
             // The bounds are those of the box around the ellipse, x from 6 to 14 and y from -7 to
             // -3.
             return std::fabs(p.x - kEmitter.x) <= r.x + 1e-4f && std::fabs(p.y - kEmitter.y) <= r.y + 1e-4f;
         }},
        {"CIRCLE_LINE", SPAWN_POS_TYPE::CIRCLE_LINE, OnEllipse},
        {"CIRCLE_LINE_TOP_HALF", SPAWN_POS_TYPE::CIRCLE_LINE_TOP_HALF,
         [](const Vector3& p, const Vector3& r) {
             // The arc runs from -50 to 70 degrees, so it leans to the emitter's right; the extra
             // 0.01 covers rounding in atan2.
             const float a = AngleDegrees(p, r);
             return OnEllipse(p, r) && a >= -50.01f && a <= 70.01f;
         }},
        {"CURVED_DOWNSLASHLEFT", SPAWN_POS_TYPE::CURVED_DOWNSLASHLEFT,
         [](const Vector3& p, const Vector3& r) { return OnEllipse(p, r) && p.x <= kEmitter.x + 1e-4f; }},
        {"CURVED_DOWNSLASHRIGHT", SPAWN_POS_TYPE::CURVED_DOWNSLASHRIGHT,
         [](const Vector3& p, const Vector3& r) { return OnEllipse(p, r) && p.x >= kEmitter.x - 1e-4f; }},
        {"LINE", SPAWN_POS_TYPE::LINE,
         [](const Vector3& p, const Vector3& r) {
             // The share t is recovered from x, and y must match the same share: x = 12 gives t =
             // 0.5, so y must be -4.
             const float t = (p.x - kEmitter.x) / r.x;
             return t >= 0.0f && t <= 1.0f && Near(p.y, kEmitter.y + r.y * t);
         }},
    };
    ParticleConfig config;
    config.Radius = radius;
    for (const SpawnCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Seeding inside the loop gives each kind the same sequence, so adding or reordering cases
        // doesn't change what another case draws.
        platform::SeedRandom(7);
        const SpawnPosFn spawn = ParticleHandlers::SpawnPosition(c.kind);
        ASSERT_NE(spawn, nullptr);
        for (int i = 0; i < kDraws; ++i)
        {
            Vector3 p(0.0f, 0.0f, -9.0f);
            spawn(p, kEmitter, config);
            ASSERT_TRUE(c.allowed(p, radius)) << p.x << ", " << p.y << ", " << p.z;
            // Only a point spawn takes the emitter's depth; the others keep the slot's.
            if (c.kind != SPAWN_POS_TYPE::POINT)
            {
                ASSERT_EQ(p.z, -9.0f);
            }
        }
    }
}

TEST(ParticleHandlersTest, BoxLineCoversAllFourEdges)
{
    ParticleConfig config;
    config.Radius = Vector3(4.0f, 2.0f, 0.0f);
    platform::SeedRandom(3);
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int i = 0; i < kDraws; ++i)
    {
        Vector3 p;
        ParticleHandlers::SpawnPosition(SPAWN_POS_TYPE::BOX_LINE)(p, kEmitter, config);
        // Each comparison adds 0 or 1, and a corner counts for two edges. The shape test above
        // would still pass if one edge were never drawn; these counts would not.
        top += Near(p.y, kEmitter.y + 2.0f);
        bottom += Near(p.y, kEmitter.y);
        left += Near(p.x, kEmitter.x);
        right += Near(p.x, kEmitter.x + 4.0f);
    }
    EXPECT_GT(top, 0);
    EXPECT_GT(bottom, 0);
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

TEST(ParticleHandlersTest, SpawnVelocities)
{
    ParticleConfig config;
    config.SpeedLow = 2.0f;
    config.SpeedHigh = 5.0f;
    config.DirectionLow = 30.0f;
    config.DirectionHigh = 60.0f;
    platform::SeedRandom(11);
    for (int i = 0; i < kDraws; ++i)
    {
        Particle p;
        // The direction bounds are set but not checked for this kind; its speed alone has to stay
        // within 2 to 5.
        ParticleHandlers::SpawnVelocity(SPAWN_VEL_TYPE::ALL_DIRECTION)(p, kEmitter, config, 0.0f);
        const float speed = std::hypot(p.velocity.x, p.velocity.y);
        ASSERT_GE(speed, 2.0f - 1e-4f);
        ASSERT_LE(speed, 5.0f + 1e-4f);
        ASSERT_EQ(p.velocity.z, 0.0f);

        ParticleHandlers::SpawnVelocity(SPAWN_VEL_TYPE::RANGE_DIRECTION)(p, kEmitter, config, 0.0f);
        // The bounds of 30 to 60 degrees lie well inside atan2's range, so the angle needs no
        // wrapping before it is compared.
        const float angle = std::atan2(p.velocity.y, p.velocity.x) * 180.0f / kPi;
        ASSERT_GE(angle, 30.0f - 1e-3f);
        ASSERT_LE(angle, 60.0f + 1e-3f);
    }

    // Towards the emitter: a share of the offset on every axis, the same share for all three.
    Particle p;
    p.position = Vector3(14.0f, -3.0f, 1.0f);
    ParticleHandlers::SpawnVelocity(SPAWN_VEL_TYPE::TOWARDS_EMITTER)(p, kEmitter, config, 0.0f);
    // The offset to the emitter is (-4, -2, 2), so x gives the share back. A share of 3 would mean
    // a velocity of (-12, -6, 6): the speed grows with distance, as the offset is not normalised.
    const float k = p.velocity.x / (kEmitter.x - p.position.x);
    EXPECT_GE(k, 2.0f);
    EXPECT_LE(k, 5.0f);
    EXPECT_FLOAT_EQ(p.velocity.y, k * (kEmitter.y - p.position.y));
    EXPECT_FLOAT_EQ(p.velocity.z, k * (kEmitter.z - p.position.z));

    // Starts from nonzero values, so the zeros below show that the handler writes all three axes.
    p.velocity = Vector3(1.0f, 1.0f, 1.0f);
    ParticleHandlers::SpawnVelocity(SPAWN_VEL_TYPE::ZERO)(p, kEmitter, config, 0.0f);
    EXPECT_EQ(p.velocity.x, 0.0f);
    EXPECT_EQ(p.velocity.y, 0.0f);
    EXPECT_EQ(p.velocity.z, 0.0f);
}

TEST(ParticleHandlersTest, UpdateVelocities)
{
    ParticleConfig config;
    config.Gravity = 10.0f;
    config.SpeedLow = 1.0f;
    config.SpeedHigh = 1.0f; // equal bounds draw between 1 and 2
    Particle p;
    p.position = Vector3(12.0f, -5.0f, 3.0f);
    p.velocity = Vector3(3.0f, 4.0f, 0.0f);

    ParticleHandlers::UpdateVelocity(UPDATE_VEL_TYPE::RAY)(p, kEmitter, config, 0.5f);
    EXPECT_FLOAT_EQ(p.velocity.y, 4.0f);
    // Continues from the velocity RAY left untouched: 4 - 10 * 0.5 = -1 on y, with x unchanged.
    ParticleHandlers::UpdateVelocity(UPDATE_VEL_TYPE::RAY_WITH_GRAVITY)(p, kEmitter, config, 0.5f);
    EXPECT_FLOAT_EQ(p.velocity.x, 3.0f);
    EXPECT_FLOAT_EQ(p.velocity.y, -1.0f);

    platform::SeedRandom(5);
    ParticleHandlers::UpdateVelocity(UPDATE_VEL_TYPE::TOWARDS_EMITTER)(p, kEmitter, config, 0.5f);
    // The emitter is 2 units to the left, and a share between 1 and 2 of that offset gives -2 to
    // -4. The time step of 0.5 does not scale it, and the earlier x of 3 is replaced, not added
    // to.
    EXPECT_LE(p.velocity.x, -2.0f);
    EXPECT_GE(p.velocity.x, -4.0f);
    ParticleHandlers::UpdateVelocity(UPDATE_VEL_TYPE::AWAY_EMITTER)(p, kEmitter, config, 0.5f);
    EXPECT_GE(p.velocity.x, 2.0f);
    EXPECT_LE(p.velocity.x, 4.0f);
    // Emitter and particle share the same y, so the offset there is 0 and the -1 left by gravity
    // is overwritten.
    EXPECT_EQ(p.velocity.y, 0.0f);
}

TEST(ParticleHandlersTest, FadesCloseAShareOfTheGapAndScalesChange)
{
    ParticleConfig config;
    config.OpacityMax = 1.0f;
    config.OpacityMin = 0.2f;
    config.ScaleHigh = 3.0f;
    struct Case
    {
        const char* name;
        ValueStepFn step;
        float start, rate, dt, expected;
    };
    // Fades move by gap * rate * dt: 0.5 + (1.0 - 0.5) * 2 * 0.1 = 0.6 going in, 1.0 - (1.0 - 0.2)
    // * 2.5 * 0.1 = 0.8 going out. Scales change by a share of themselves: 2 - 2 * 1 * 0.25 = 1.5
    // down, 4 + 4 * 1 * 0.5 = 6 up. At rate 10 the result would be -3, so it stops at 0; a start
    // of 4 exceeds ScaleHigh = 3 and also gives 0.
    const Case cases[] = {
        {"fade in", ParticleHandlers::FadeIn(OPACITY_IN_TYPE::LINEAR), 0.5f, 2.0f, 0.1f, 0.6f},
        {"fade in above its target does nothing", ParticleHandlers::FadeIn(OPACITY_IN_TYPE::LINEAR), 1.2f, 2.0f,
         0.1f, 1.2f},
        {"fade out", ParticleHandlers::FadeOut(OPACITY_OUT_TYPE::LINEAR), 1.0f, 2.5f, 0.1f, 0.8f},
        {"fade out below its target does nothing", ParticleHandlers::FadeOut(OPACITY_OUT_TYPE::LINEAR), 0.1f, 2.5f,
         0.1f, 0.1f},
        {"scale down", ParticleHandlers::ScaleOut(SCALE_OUT_TYPE::LINEAR), 2.0f, 1.0f, 0.25f, 1.5f},
        {"scale down past zero vanishes", ParticleHandlers::ScaleOut(SCALE_OUT_TYPE::LINEAR), 2.0f, 10.0f, 0.25f,
         0.0f},
        {"scale above the largest start vanishes", ParticleHandlers::ScaleOut(SCALE_OUT_TYPE::LINEAR), 4.0f, 1.0f,
         0.1f, 0.0f},
        {"scale up has no bound", ParticleHandlers::ScaleOut(SCALE_OUT_TYPE::UP), 4.0f, 1.0f, 0.5f, 6.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.step, nullptr);
        float value = c.start;
        // The step changes value in place, so each case starts from its own fresh copy.
        c.step(value, c.rate, config, c.dt);
        EXPECT_FLOAT_EQ(value, c.expected);
    }
}

TEST(ParticleHandlersTest, NoneAndUnknownKindsBindNothing)
{
    // A kind without a handler comes back as null, so a caller has to test the result before
    // calling it. Numbers outside the known kinds, such as -1 and 40, give the same answer as
    // NONE.
    EXPECT_EQ(ParticleHandlers::SpawnPosition(SPAWN_POS_TYPE::NONE), nullptr);
    EXPECT_EQ(ParticleHandlers::SpawnPosition(-1), nullptr);
    EXPECT_EQ(ParticleHandlers::SpawnVelocity(SPAWN_VEL_TYPE::NONE), nullptr);
    EXPECT_EQ(ParticleHandlers::UpdateVelocity(UPDATE_VEL_TYPE::NONE), nullptr);
    EXPECT_EQ(ParticleHandlers::UpdateVelocity(40), nullptr);
    EXPECT_EQ(ParticleHandlers::FadeIn(OPACITY_IN_TYPE::NONE), nullptr);
    EXPECT_EQ(ParticleHandlers::FadeOut(OPACITY_OUT_TYPE::NONE), nullptr);
    EXPECT_EQ(ParticleHandlers::ScaleOut(SCALE_OUT_TYPE::NONE), nullptr);
}
