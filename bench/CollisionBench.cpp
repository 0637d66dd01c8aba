// One collision update of a level: 500 level lines on side A of the ground group, and 100, 1000 or
// 5000 moving circles on its side B that also meet each other across the two sides of the attack
// group. Prints the median time of an update and its share per circle, with the broad phase and, for
// comparison, with the loop over every pair. The last line compares the per-circle cost at 5000
// circles with the one at 100: a broad phase keeps it roughly flat.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"

namespace
{
constexpr int kLineCount = 500;
constexpr float kLineLength = 5.0f;     // world units; the level is 2500 units wide
constexpr float kLevelHeight = 60.0f;   // circles fly between the ground and this height
constexpr float kCircleRadius = 0.5f;   // about the size of an enemy's body
constexpr float kCircleSpeed = 40.0f;   // units per second, at most, on each axis
constexpr double kFrameTime = 1.0 / 60.0;

class Body : public nameBaseObject::BaseObj
{
public:
    Body(const Vector3& position_, const Vector3& velocity_) : BaseObj("Body", position_), velocity(velocity_) {}
    void Init() override {}
    void Free() override {}
    Vector3 velocity;
};

struct Level
{
    std::unique_ptr<Body> ground;
    std::vector<std::unique_ptr<Body>> bodies;
};

Level BuildLevel(int circles, std::mt19937& random)
{
    Level level;
    level.ground = std::make_unique<Body>(Vector3(), Vector3());
    std::uniform_real_distribution<float> height(-2.0f, 2.0f);
    float y = 0.0f;
    for (int i = 0; i < kLineCount; ++i)
    {
        const float nextY = std::clamp(y + height(random), -6.0f, 6.0f);
        CollMesh_Line* line = gCollisionManager.CreateCollMesh_Line(
            level.ground.get(), Vector3(i * kLineLength, y, 0.0f), Vector3((i + 1) * kLineLength, nextY, 0.0f));
        AddTo_CollisionGroup(line, COLLISION_GROUP::GROUND);
        y = nextY;
    }
    std::uniform_real_distribution<float> x(0.0f, kLineCount * kLineLength), up(-6.0f, kLevelHeight);
    std::uniform_real_distribution<float> speed(-kCircleSpeed, kCircleSpeed);
    for (int i = 0; i < circles; ++i)
    {
        level.bodies.push_back(
            std::make_unique<Body>(Vector3(x(random), up(random), 0.0f), Vector3(speed(random), speed(random), 0.0f)));
        Body* body = level.bodies.back().get();
        CollMesh_Circle* circle = gCollisionManager.CreateCollMesh_Circle(body, &body->velocity, Vector3(), kCircleRadius);
        AddTo_CollisionGroup(circle, COLLISION_GROUP::GROUND, false);
        AddTo_CollisionGroup(circle, COLLISION_GROUP::PLAYER_ATTACK, i % 2 == 0);
    }
    return level;
}

// Moves every body one frame on, turning back at the level's edges; not part of the timing.
void MoveBodies(Level& level)
{
    for (auto& body : level.bodies)
    {
        Vector3& p = body->position;
        Vector3& v = body->velocity;
        p.x += v.x * static_cast<float>(kFrameTime);
        p.y += v.y * static_cast<float>(kFrameTime);
        if (p.x < 0.0f || p.x > kLineCount * kLineLength)
            v.x = -v.x;
        if (p.y < -6.0f || p.y > kLevelHeight)
            v.y = -v.y;
    }
}

// Median microseconds of one collision update over the given number of frames.
double MedianUpdateMicroseconds(Level& level, int frames)
{
    std::vector<double> times;
    for (int frame = 0; frame < frames + 5; ++frame)
    {
        MoveBodies(level);
        const auto start = std::chrono::steady_clock::now();
        gCollisionManager.Update();
        const auto end = std::chrono::steady_clock::now();
        if (frame >= 5) // the first frames grow the contact lists and scratch buffers
            times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}
}

int main()
{
    // Every mesh's debug sprite is a drawn object, which needs the camera; the sprites stay hidden.
    gGraphicsManager.camera = new Camera::Camera(0.0f, 0.0f, 0.0f);
    gCollisionManager.debugDraw = false;
    gTimeManager.deltaTime = gTimeManager.realDeltaTime = kFrameTime;
    const std::size_t broadPhaseMinPairs = gCollisionManager.broadPhaseMinPairs;

    std::mt19937 random(2024);
    double perCircleAt100 = 0.0;
    double perCircleAt5000 = 0.0;
    for (int circles : {100, 1000, 5000})
    {
        Level level = BuildLevel(circles, random);
        gCollisionManager.broadPhaseMinPairs = broadPhaseMinPairs;
        const double update = MedianUpdateMicroseconds(level, circles >= 5000 ? 60 : 200);
        gCollisionManager.broadPhaseMinPairs = std::numeric_limits<std::size_t>::max();
        const double everyPair = MedianUpdateMicroseconds(level, circles >= 5000 ? 5 : 40);
        const double perCircle = update / circles;
        std::printf("circles=%d lines=%d update_us=%.1f per_circle_us=%.3f every_pair_update_us=%.1f\n", circles,
                    kLineCount, update, perCircle, everyPair);
        if (circles == 100)
            perCircleAt100 = perCircle;
        if (circles == 5000)
            perCircleAt5000 = perCircle;
        gCollisionManager.ShutDown();
    }
    std::printf("circles=5000 per_circle_us=%.3f flat_ratio=%.2f\n", perCircleAt5000, perCircleAt5000 / perCircleAt100);

    delete gGraphicsManager.camera;
    gGraphicsManager.camera = nullptr;
    return 0;
}
