// A timed headless run of the hero's frame on a floor: the hero runs back and forth striking, fifteen
// souls float beside it and thirty EXP orbs fly in, over and over. Prints the median time of one
// frame's update (state machines, collision, the hero's ground response, objects, souls, orbs,
// particles) and the most heap allocations seen in a frame and in an orb burst. The orb pool and the
// soul vault make no object once the level runs: what a burst allocates is one active-list entry per
// orb's machine, and what a frame allocates is the object manager's draw-list entries of objects that
// come into view.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "data/TypeRecords.h"
#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/Engine.h"
#include "engine/Factory.h"
#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/ProcessManager.h"
#include "engine/StateManager.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/SoulManager.h"
#include "player/SoulPiece.h"

namespace
{
std::atomic<long> gAllocations{0};


constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 1200;
constexpr int kRunFrames = 90; // frames before the hero turns round

class Ground : public nameBaseObject::BaseObj
{
public:
    Ground() : BaseObj("fg", Vector3()) {}
    void Init() override {}
    void Free() override {}
};

void SetKey(int key, bool down)
{
    gInputManager.keys[key] = down;
}

// The hero's input for one frame of the loop: runs one way, then the other, striking now and then.
void Script(int frame)
{
    const bool right = (frame / kRunFrames) % 2 == 0;
    SetKey(KEY_D, right);
    SetKey(KEY_A, !right);
    SetKey(KEY_NUMPAD_4, frame % 40 == 0);
}

void OneFrame(int frame)
{
    gInputManager.BeginFrame();
    Script(frame);
    gTimeManager.deltaTime = gTimeManager.realDeltaTime = 1.0 / 60.0;
    gEngine.UpdateAll();
}
}

// The counting allocator pairs malloc with free; once inlined, GCC can no longer see that every
// pointer freed here came from this operator new and warns about a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    ++gAllocations;

    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

int main()
{
    gGraphicsManager.camera = new Camera::Camera(0.0f, 0.0f, 0.0f);
    gGraphicsManager.viewRadiusSq = GraphicsManager::ViewRadiusSq(60.0f);
    gCollisionManager.debugDraw = false;
    // The time manager is left out of the update so every frame is exactly 1/60 s.
    gEngine.subsystems = {{SubsystemIds::Process, &gProcessManager},       {SubsystemIds::State, &gStateManager},
                          {SubsystemIds::Collision, &gCollisionManager},   {SubsystemIds::GameObject, &gGameObjectManager},
                          {SubsystemIds::Soul, &gSoulManager},             {SubsystemIds::Graphics, &gGraphicsManager},
                          {SubsystemIds::Inventory, &gInventory}};
    gSceneManager.StartUp(); // the level-up display
    gSoulManager.StartUp();
    gInventory.StartUp();

    Ground ground;
    CollMesh_Line* floor = gCollisionManager.CreateCollMesh_Line(&ground, Vector3(-400.0f, 0.0f, 0.0f),
                                                                 Vector3(400.0f, 0.0f, 0.0f));
    AddTo_CollisionGroup(floor, 0);

    PlayerInfo info;
    LoadPlayerInfo("./bin/data/player_data/player.json", info);
    info.Position = Vector3(0.0f, 6.0f, 0.0f);
    auto* hero = dynamic_cast<namePlayer::Player*>(CreateFromFactory("PlayerFactory", "Vesker", &info));
    gGameStateManager.player = hero;
    hero->frozen = false;

    for (int i = 0; i < nameSoulPower::SoulManager::kVaultSize; ++i)
    {
        const Vector3 at(-300.0f + 40.0f * static_cast<float>(i), 20.0f, 0.0f);
        gSoulManager.GetSoul(1 + i % 4, &at);
    }

    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        OneFrame(frame);

    std::vector<double> times;
    long steadyAllocations = 0;
    long burstAllocations = 0;
    for (int frame = 0; frame < kTimedFrames; ++frame)
    {
        if (frame % 60 == 0)
        {
            const Vector3 death(hero->position.x + 15.0f, 10.0f, 0.0f);
            const long before = gAllocations;
            gInventory.SpawnExpOrbs(&death, 30, 30, 1.0f);
            burstAllocations = std::max(burstAllocations, gAllocations - before);
        }
        const long before = gAllocations;
        const auto start = std::chrono::steady_clock::now();
        OneFrame(kWarmUpFrames + frame);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        steadyAllocations = std::max(steadyAllocations, gAllocations - before);

    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    const int level = gPlayerData.Level;

    // The object manager reports what it clears, so the summary comes after the shut-down.
    gInventory.ShutDown();
    gSceneManager.ShutDown();
    gGameObjectManager.DestroyAll(true);
    gStateManager.ShutDown();
    gCollisionManager.ShutDown();
    delete gGraphicsManager.camera;
    gGraphicsManager.camera = nullptr;
    std::printf("hero_frame_median_us=%.1f orbs=%d souls=%d level=%d most_allocations_per_orb_burst=%ld "
                "most_allocations_per_frame=%ld\n",
                times[times.size() / 2], nameInventory::Inventory::kOrbCount, nameSoulPower::SoulManager::kVaultSize,
                level, burstAllocations, steadyAllocations);
    return 0;
}
