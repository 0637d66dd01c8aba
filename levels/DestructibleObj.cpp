/*
 * Builds breakable blocks from type records and runs each one through idle, damaged and dead
 * states. A factory filled during static initialisation creates the block, lists it and leaves the
 * rest to its state machine. Damage only changes health and flags and starts the effects; the
 * machine polls those flags and does the blinking, the fading and the removal of the edges from
 * collision. The hit flag both triggers the damaged state and marks the blink phase, so it has to
 * be cleared before the block goes idle again.
 */
#include "levels/DestructibleObj.h"

#include <cstdio>

#include "data/ParticleFile.h"
#include "engine/Camera.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/GameObjectManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/ObjectLists.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"

namespace nameDestructibleObj
{
namespace
{
constexpr const char* kRecordFolder = "./bin/data/destructible_data/";
constexpr const char* kRockfallFile = "./bin/data/particle_data/rocksFall2.json";
constexpr const char* kRockfallName = "rockfall";
constexpr unsigned kRockfallRing = 50;  // particles
constexpr float kHitBlink = 0.5f;       // blink timer set by a hit, seconds
constexpr float kBlinkStep = 0.01f;     // seconds between blink steps
constexpr float kShiver = 0.3f;         // units the blink moves the block aside
constexpr float kBlinkAlpha = 0.25f;
constexpr unsigned kHitTint = 0xFF7373;
constexpr float kShakeAmplitude = 8.0f;
constexpr float kShakePeriod = 0.05f;   // seconds
constexpr unsigned kShakeSteps = 5;

// The function-local static is built on first call, so registration can use the table during
// static initialisation whatever order the globals are set up in.
ObjectFactory& FactoryTable()
{
    static ObjectFactory table;
    return table;
}

bool RegisterDestructibleObjFactory()
{
    FactoryRegistryInstance()["DestructibleObjFactory"] = &FactoryTable();
    LoadDestructInfoDir(kRecordFolder);
    FactoryTable()["RockBlock"] = &CreateDestructibleObj;
    FactoryTable()["RockBlock2"] = &CreateDestructibleObj;
    return true;
}

// Exists for its initialiser: the registration runs as a side effect, with no explicit call
// needed.
const bool registered = RegisterDestructibleObjFactory();

float DeltaTime()
{
    return static_cast<float>(gTimeManager.deltaTime);
}

bool IsBlockKind(const std::string& name)
{
    return name == "RockBlock" || name == "RockBlock2";
}
}

// The record arrives untyped and is cast unchecked, so it must point to a DestructInfo. A null
// record or an empty name gives nullptr, which callers have to expect.
nameBaseObject::BaseObj* CreateDestructibleObj(void* record)
{
    const auto* info = static_cast<const DestructInfo*>(record);
    if (!info || info->Name.empty())
    {
        std::fprintf(stderr, "DestructibleObjFactory: a block without a type record was not created\n");
        return nullptr;
    }
    auto* block = new DestructibleObj(*info);
    gGameObjectManager.AllObjects.push_back(block);
    block->Init();
    return block;
}

DestructibleObj::DestructibleObj(const DestructInfo& info)
    : BaseObj(info.Name, info.Position),
      GameObj(info.GameObjType, info.TextureType, info.LayerType, info.Scale, info.Rotation),
      health(info.Health),
      maxHealth(info.Health),
      IsHit(info.IsHit),
      startPosition(info.Position),
      blinkHome(info.Position)
{
    pickCircle = gCollisionManager.CreateCollMesh_Circle(this, nullptr, info.CirclePos, info.CircleRadius);
    // The solid box is the picture's size scaled by the record's fractions, around the position.
    const float hw = info.Scale.x * info.AABBScale.x * 0.5f;
    const float hh = info.Scale.y * info.AABBScale.y * 0.5f;
    const Vector3& at = info.Position;
    // Y grows upwards here. A Scale of 100 by 50 with fractions 0.8 and 1 gives half sizes of 40
    // and 25, so a block at (0, 0) has its top left corner at (-40, 25).
    const Vector3 topLeft(at.x - hw, at.y + hh, 0.0f);
    const Vector3 topRight(at.x + hw, at.y + hh, 0.0f);
    const Vector3 bottomLeft(at.x - hw, at.y - hh, 0.0f);
    const Vector3 bottomRight(at.x + hw, at.y - hh, 0.0f);
    // Each edge runs so that the open air is on its left: its normal points out of the block.
    edgeLines[0] = gCollisionManager.CreateCollMesh_Line(this, topLeft, topRight);
    edgeLines[1] = gCollisionManager.CreateCollMesh_Line(this, bottomLeft, topLeft);
    edgeLines[2] = gCollisionManager.CreateCollMesh_Line(this, bottomRight, bottomLeft);
    edgeLines[3] = gCollisionManager.CreateCollMesh_Line(this, topRight, bottomRight);

    stateMachine = gStateManager.CreateStateMachine(this);
    stateMachine->SetName("BlockSM");
    // A block of another name still gets its meshes and its machine, but no states, and its edges
    // are not joined to the ground and attack groups.
    if (IsBlockKind(name))
    {
        AddTo_CollisionGroup(pickCircle, COLLISION_GROUP::EDITOR_PICK, true);
        JoinEdgeGroups();
        using B = DestructibleObj;
        stateMachine->AddState("IdleState", nullptr, nullptr, nullptr);
        stateMachine->AddState("DamagedState", &B::DamagedStateOnEnter, &B::DamagedStateOnUpdate,
                               &B::DamagedStateOnExit);
        stateMachine->AddState("DeathState", &B::DeathStateOnEnter, &B::DeathStateOnUpdate, &B::DeathStateOnExit);
        auto* idle = stateMachine->GetState("IdleState");
        // A killing hit sets both the hit and the dead flag. Idle and damaged each have a way to
        // DeathState, so the block gets there whichever condition is taken first.
        idle->AddTransition("DamagedState", &B::HasBeenHit);
        idle->AddTransition("DeathState", &B::IsDead);
        auto* damaged = stateMachine->GetState("DamagedState");
        damaged->AddTransition("IdleState", &B::DamageShown);
        damaged->AddTransition("DeathState", &B::IsDead);
        stateMachine->GetState("DeathState")->AddTransition("IdleState", &B::IsRestored);
        stateMachine->SetInitialState("IdleState");
    }
    if (hitSparks)
        hitSparks->attachedObject = this;

    ParticleConfig rockfall;
    LoadParticleData(kRockfallFile, rockfall);
    // Stored before the emitter is made, because the emitter is created by this template name.
    gGraphicsManager.particles.templates[kRockfallName] = rockfall;
    rockfallEmitter = gGraphicsManager.particles.CreateEmitter(kRockfallName, kRockfallName, 0.0f, 0.0f, 0.0f,
                                                               kRockfallRing);
    rockfallEmitter->attachedObject = this;
}

DestructibleObj::~DestructibleObj()
{
    ReleaseResources();
}

void DestructibleObj::Init()
{
    ListObject(this);
    listed = true;
}

void DestructibleObj::Free()
{
    ReleaseResources();
    if (listed)
    {
        UnlistObject(this);
        listed = false;
    }
}

// Shared by Free and the destructor. Edge, circle and machine pointers are nulled once released,
// so the second run skips them. Leaving the object lists is done in Free alone.
void DestructibleObj::ReleaseResources()
{
    ReleaseHitSparks();
    nameEnemyObj::ReleaseEmitter(rockfallEmitter);
    for (nameCollMesh::CollMesh_Line*& edge : edgeLines)
    {
        if (edge)
            DestroyCollMesh(edge);
        edge = nullptr;
    }
    if (pickCircle)
        DestroyCollMesh(pickCircle);
    pickCircle = nullptr;
    if (stateMachine)
        gStateManager.DestroyStateMachine(stateMachine);
    stateMachine = nullptr;
}

// Callers may write through the returned pointer, so every call marks the object DIRTY, even one
// that only reads.
Vector3* DestructibleObj::GetPosition()
{
    SetFlag(DIRTY, true);
    return &position;
}

void DestructibleObj::JoinEdgeGroups()
{
    for (nameCollMesh::CollMesh_Line* edge : edgeLines)
    {
        AddTo_CollisionGroup(edge, COLLISION_GROUP::PLAYER_ATTACK);
        AddTo_CollisionGroup(edge, COLLISION_GROUP::GROUND);
    }
}

bool DestructibleObj::TakeDamage(float damage, const Vector3*, int, bool)
{
    if (health <= 0.0f)
        return true;
    health -= damage;
    blinkTimer = kHitBlink;
    if (Camera::Camera* camera = gGraphicsManager.camera)
        camera->StartShake(kShakeAmplitude, kShakePeriod, kShakeSteps, 0);
    IsHit = true;
    BurstHitSparks();
    nameEnemyObj::BurstOnce(rockfallEmitter);
    // Less than one point left counts as dead: 3 health hit for 2.5 leaves 0.5 and the block dies.
    // IsRestored therefore tests the dead flag as well as health.
    if (health < 1.0f)
        dead = true;
    return true;
}

void DestructibleObj::DamagedStateOnEnter()
{
    damagedTime = 0.0f;
    blinkTimer = 0.0f;
    colour = kHitTint;
    // Taken before the first shiver step, so that leaving the state can undo whatever sideways
    // shift has built up.
    blinkHome = position;
}

void DestructibleObj::DamagedStateOnUpdate()
{
    // At 60 frames a second a frame lasts about 0.017 s, so the first update only adds time and
    // each later one flips the blink. IsHit enters as true, so a block at x 10 goes to 9.7 and
    // then back to 10. A new hit in between sets IsHit again and makes the next step go left once
    // more, to 9.4.
    if (blinkTimer > kBlinkStep)
    {
        blinkTimer = 0.0f;
        IsHit = !IsHit;
        alpha = IsHit ? kBlinkAlpha : 1.0f;
        GetPosition()->x += IsHit ? kShiver : -kShiver;
    }
    blinkTimer += DeltaTime();
    // A further hit does not reset this time, so the state still ends just over 0.2 s after it
    // began.
    damagedTime += DeltaTime();
}

void DestructibleObj::DamagedStateOnExit()
{
    colour = 0xFFFFFF;
    damagedTime = 0.0f;
    blinkTimer = 0.0f;
    alpha = 1.0f;
    // An odd number of blink steps would leave the block shifted aside from its edges.
    *GetPosition() = blinkHome;
    if (hitSparks)
        hitSparks->emitting = false;
    rockfallEmitter->emitting = false;
    // Left true, this would send the idle block straight back into DamagedState.
    IsHit = false;
}

void DestructibleObj::DeathStateOnEnter()
{
    // Takes the block out of both ground and attack groups at once, so it stops being an obstacle
    // while the picture is still fading.
    for (nameCollMesh::CollMesh_Line* edge : edgeLines)
        gCollisionManager.RemoveFrom_AllCollisionGroups(edge);
    if (hitSparks)
        hitSparks->emitting = false;
}

void DestructibleObj::DeathStateOnUpdate()
{
    // Alpha drops by 1 per second, so a full fade takes about one second.
    if (alpha > 0.0f)
        alpha -= DeltaTime();
    if (gInputManager.IsKeyTriggered(KEY_R))
    {
        // Restoring health and clearing the dead flag together satisfies IsRestored; the machine
        // then moves to IdleState, and the exit handler puts the edges back in their groups.
        health = maxHealth;
        IsHit = false;
        dead = false;
        alpha = 1.0f;
        *GetPosition() = startPosition;
    }
}

void DestructibleObj::DeathStateOnExit()
{
    JoinEdgeGroups();
}
}
