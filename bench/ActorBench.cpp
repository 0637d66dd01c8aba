// A timed headless run of a crowd of Scanvengers awake on one long floor with the hero among them: the
// nearest chase and strike, the rest idle and patrol. Measures the median cost of a frame's update
// (animations, state machines, collision, the ground response, objects, particles) with the hero alone,
// with 50 and with 800 enemies; an enemy's cost is what the crowd adds to the hero's frame, shared out.
// flat_ratio is the per-enemy cost at 800 over that at 50, so a value near 1 says nothing in the frame
// grows faster than the number of enemies. steady_allocs counts the heap allocations made in the timed
// frames of the large crowd: a steady frame should make none. Run from the folder holding bin/ (the
// Scanvenger's record and the hero's are read from it).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "data/TypeRecords.h"
#include "enemies/Enemy.h"
#include "engine/Camera.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/Engine.h"
#include "engine/Factory.h"
#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/ProcessManager.h"
#include "engine/StateManager.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "player/SoulManager.h"
#include "platform/Clock.h"

namespace
{
// Counted only while a timed frame runs, so building and tearing down the crowd does not count.
bool gCountingAllocations = false;
long gAllocations = 0;
}

// All three kept out of line: inlined, the compiler pairs a new's malloc with a delete and warns.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (gCountingAllocations)
        ++gAllocations;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace
{
constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 600;
constexpr float kSpacing = 5.0f; // units between neighbours on the floor
constexpr int kSmallCrowd = 50;
constexpr int kLargeCrowd = 800;
constexpr int kRuns = 3; // the quietest of a few runs: the machine may be busy with other work

// A clock that moves one frame of 1/60 s at each step, so animations and timers run as in play.
class FrameClock : public platform::Clock
{
public:
    static constexpr std::int64_t kTicksPerSecond = 60000;
    bool Frequency(std::int64_t& ticksPerSecond) override
    {
        ticksPerSecond = kTicksPerSecond;
        return true;
    }
    bool Counter(std::int64_t& value) override
    {
        value = ticks;
        return true;
    }
    std::int64_t ticks = 0;
};

FrameClock gFrameClock;

class Ground : public nameBaseObject::BaseObj
{
public:
    Ground() : BaseObj("fg", Vector3()) {}
    void Init() override {}
    void Free() override {}
};

void OneFrame()
{
    gFrameClock.ticks += FrameClock::kTicksPerSecond / 60;
    gEngine.UpdateAll();
}

struct FrameCost
{
    double medianUs = 0.0;
    long allocations = 0; // over all the timed frames
};

// The median microseconds of one frame with count Scanvengers about the hero, and what the timed
// frames allocated.
FrameCost MeasureFrames(int count)
{
    Ground ground;
    const float halfLength = 0.5f * kSpacing * static_cast<float>(count) + 50.0f;
    CollMesh_Line* floor =
        gCollisionManager.CreateCollMesh_Line(&ground, Vector3(-halfLength, 0.0f, 0.0f), Vector3(halfLength, 0.0f, 0.0f));
    AddTo_CollisionGroup(floor, COLLISION_GROUP::GROUND);

    PlayerInfo heroInfo;
    LoadPlayerInfo("./bin/data/player_data/player.json", heroInfo);
    heroInfo.Position = Vector3(0.0f, 6.0f, 0.0f);
    auto* hero = dynamic_cast<namePlayer::Player*>(CreateFromFactory("PlayerFactory", "Vesker", &heroInfo));
    gGameStateManager.player = hero;
    hero->invulnerable = true; // the crowd's strikes must not end the run

    EnemyInfo info = gEnemyInfoTable["Scanvenger"];
    for (int i = 0; i < count; ++i)
    {
        info.Position = Vector3((static_cast<float>(i) - 0.5f * static_cast<float>(count)) * kSpacing, 6.0f, 0.0f);
        CreateFromFactory("EnemyFactory", "Scanvenger", &info);
    }

    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        OneFrame();
    std::vector<double> times;
    times.reserve(kTimedFrames);
    gAllocations = 0;
    for (int frame = 0; frame < kTimedFrames; ++frame)
    {
        gCountingAllocations = true;
        const auto start = std::chrono::steady_clock::now();
        OneFrame();
        const auto end = std::chrono::steady_clock::now();
        gCountingAllocations = false;
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    const long allocations = gAllocations;
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());

    gGameObjectManager.DestroyAll(true);
    gGameObjectManager.FlushDestroyQueue();
    gGameStateManager.player = nullptr;
    DestroyCollMesh(floor);
    gChasingEnemyCount = 0;
    return FrameCost{times[times.size() / 2], allocations};
}
}

int main()
{
    gGraphicsManager.camera = new Camera::Camera(0.0f, 0.0f, 0.0f);
    gGraphicsManager.viewRadiusSq = GraphicsManager::ViewRadiusSq(60.0f);
    gCollisionManager.debugDraw = false;
    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = false; // as every level has it
    platform::SetClock(&gFrameClock);
    gTimeManager.StartUp();
    gEngine.subsystems = {{SubsystemIds::Time, &gTimeManager},           {SubsystemIds::Process, &gProcessManager},     {SubsystemIds::State, &gStateManager},
                          {SubsystemIds::Collision, &gCollisionManager}, {SubsystemIds::GameObject, &gGameObjectManager},
                          {SubsystemIds::Soul, &gSoulManager},           {SubsystemIds::Graphics, &gGraphicsManager},
                          {SubsystemIds::Inventory, &gInventory}};
    gSceneManager.StartUp();
    gSoulManager.StartUp();
    gInventory.StartUp();

    double alone = 1e30, small = 1e30, large = 1e30;
    long steadyAllocations = 0;
    for (int run = 0; run < kRuns; ++run)
    {
        alone = std::min(alone, MeasureFrames(0).medianUs);
        small = std::min(small, MeasureFrames(kSmallCrowd).medianUs);
        const FrameCost crowd = MeasureFrames(kLargeCrowd);
        large = std::min(large, crowd.medianUs);
        steadyAllocations = std::max(steadyAllocations, crowd.allocations);
    }
    const double perSmall = (small - alone) / kSmallCrowd;
    const double perLarge = (large - alone) / kLargeCrowd;
    std::printf("hero_alone_frame_us=%.1f\n", alone);
    std::printf("enemies=%d frame_median_us=%.1f per_enemy_us=%.3f\n", kSmallCrowd, small, perSmall);
    std::printf("enemies=%d frame_median_us=%.1f\n", kLargeCrowd, large);
    std::printf("enemies=%d per_enemy_us=%.3f flat_ratio=%.2f steady_allocs=%ld\n", kLargeCrowd, perLarge,
                perLarge / perSmall, steadyAllocations);

    gInventory.ShutDown();
    gSceneManager.ShutDown();
    gGameObjectManager.DestroyAll(true);
    gStateManager.ShutDown();
    gCollisionManager.ShutDown();
    gTimeManager.ShutDown();
    platform::SetClock(nullptr);
    delete gGraphicsManager.camera;
    gGraphicsManager.camera = nullptr;
    return 0;
}
