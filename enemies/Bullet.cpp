/*
 * A bullet is built once, waits in its owner's pool and alternates between that wait and a flight.
 * The constructor makes the collision circle and state machine, then runs the set-up registered
 * for its name. Clearing done launches a ready bullet; setting it again sends the bullet to the
 * death state, which runs the swell, hides it and sets ready. Alpha tells a bullet just back from
 * a flight from one already hidden.
 */
#include "enemies/Bullet.h"

#include <cstdio>
#include <unordered_map>

#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/GameObjectManager.h"
#include "engine/ObjectLists.h"
#include "engine/ProcessManager.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"

namespace nameBullet
{
namespace
{
constexpr float kSwellTime = 1.0f;           // the swell's clock at the end of a flight
constexpr float kSwellClockRate = 1.5f;      // the clock runs out in two thirds of a second
constexpr float kSwellGrowth = 3.0f;         // scale per second
constexpr float kSwellOver = 1.192e-7f;
constexpr unsigned kDefaultEmitterRing = 100; // particles

std::unordered_map<std::string, BulletSetUp>& KindTable()
{
    // Built on first use, so kinds can register from static initialisers in other files, whatever
    // order those run in.
    static std::unordered_map<std::string, BulletSetUp> table;
    return table;
}
}

bool RegisterBulletKind(const std::string& bulletName, BulletSetUp setUp)
{
    if (!KindTable().emplace(bulletName, setUp).second)
        std::fprintf(stderr, "Bullet kind \"%s\" registered twice; the first set-up stays\n", bulletName.c_str());
    return true;
}

BulletSetUp FindBulletKind(const std::string& bulletName)
{
    const auto found = KindTable().find(bulletName);
    return found == KindTable().end() ? nullptr : found->second;
}

Bullet::Bullet(const BulletInfo& info)
    : BaseObj(info.Name, info.Position),
      GameObj(info.GameObjType, info.TextureType, info.LayerType, info.Scale, info.Rotation),
      HitDamage(info.HitDamage),
      MoveDirection(info.MoveDirection),
      health(info.Health),
      startHealth(info.Health),
      Range(info.Range),
      BulletSpeed(info.BulletSpeed),
      destroyable(info.Destroyable),
      ImpactOnPlayer(info.ImpactOnPlayer),
      spawnPosition(info.Position),
      startScale(info.Scale)
{
    velocity = Vector3();
    circle = gCollisionManager.CreateCollMesh_Circle(this, &velocity, info.CirclePos, info.CircleRadius);
    // Starting hidden lets a new bullet's first pass through DeathState skip the burst and the
    // swell and become ready at its first update.
    alpha = 0.0f;
    stateMachine = gStateManager.CreateStateMachine(this);
    stateMachine->SetName("BulletSM");
    // Runs last because a set-up adds states to stateMachine and may replace the defaults set
    // above.
    if (BulletSetUp setUp = FindBulletKind(name))
        setUp(*this);
}

Bullet::~Bullet()
{
    ReleaseResources();
}

void Bullet::Init()
{
    ListObject(this);
    gGameObjectManager.MobileObjects.push_back(this);
    listed = true;
    animLoops = gProcessManager.PlayAnimation(this, "idle", true);
}

void Bullet::Free()
{
    ReleaseResources();
    if (listed)
    {
        gGameObjectManager.MobileObjects.remove(this);
        listed = false;
    }
    UnlistObject(this);
}

void Bullet::ReleaseResources()
{
    // Each pointer is cleared after its release, so the destructor can run this again after Free
    // without releasing anything twice.
    ReleaseHitSparks();
    nameEnemyObj::ReleaseEmitter(emitter);
    nameEnemyObj::ReleaseEmitter(emitter2);
    nameEnemyObj::ReleaseEmitter(emitter3);
    if (stateMachine)
        gStateManager.DestroyStateMachine(stateMachine);
    stateMachine = nullptr;
    if (circle)
        DestroyCollMesh(circle);
    circle = nullptr;
    if (secondMesh)
        DestroyCollMesh(secondMesh);
    secondMesh = nullptr;
    if (animLoops)
        gProcessManager.RemoveAnimation(this);
    animLoops = nullptr;
}

Vector3* Bullet::GetPosition()
{
    // The caller may write through the returned pointer, so the object is marked dirty beforehand.
    SetFlag(DIRTY, true);
    return &position;
}

bool Bullet::TakeDamage(float damage, const Vector3*, int, bool)
{
    if (!destroyable)
        return false;
    health -= damage;
    // The limit is 1, not 0: a bullet with 10 health that takes 9.5 is left with 0.5 and ends its
    // flight.
    if (health < 1.0f)
        done = true;
    return true;
}

void Bullet::BuildCommonTable(StateManager::StateAction<Bullet> flightEnter, StateManager::StateAction<Bullet> flightUpdate)
{
    stateMachine->AddState("IdleState", flightEnter, flightUpdate, &Bullet::IdleStateOnExit);
    stateMachine->AddState("DeathState", &Bullet::DeathStateOnEnter, &Bullet::DeathStateOnUpdate,
                           &Bullet::DeathStateOnExit);
    stateMachine->GetState("IdleState")->AddTransition("DeathState", &Bullet::IsDone);
    stateMachine->GetState("DeathState")->AddTransition("IdleState", &Bullet::IsReadyToFire);
    stateMachine->SetInitialState("DeathState");
}

void Bullet::IdleStateOnEnter()
{
    AddTo_CollisionGroup(circle, COLLISION_GROUP::GROUND, false);
    AddTo_CollisionGroup(circle, COLLISION_GROUP::BULLET, true);
    if (destroyable)
        AddTo_CollisionGroup(circle, COLLISION_GROUP::PLAYER_ATTACK, true);
    *GetScale() = startScale;
    velocity.x = static_cast<float>(MoveDirection) * BulletSpeed;
    gProcessManager.SetAnimation(this, "shoot");
    // The swell's clock is reused as the flight timer, so it must start from zero here.
    deathTimer = 0.0f;
}

void Bullet::IdleStateOnExit()
{
    velocity = Vector3();
    health = startHealth;
}

void Bullet::DeathStateOnEnter()
{
    gCollisionManager.RemoveFrom_AllCollisionGroups(circle);
    gProcessManager.SetAnimation(this, "idle");
    deathTimer = kSwellTime;
    // Alpha is above zero only when coming from a flight, so a bullet entering the pool hidden
    // does not burst.
    if (alpha > 0.0f)
        nameEnemyObj::BurstOnce(emitter);
    ready = false;
}

void Bullet::DeathStateOnUpdate()
{
    // The update that ends the swell only hides the bullet; ready follows on the next one.
    if (alpha <= 0.0f)
    {
        ready = true;
        return;
    }
    const float dt = static_cast<float>(gTimeManager.deltaTime);
    deathTimer -= kSwellClockRate * dt;
    // At 60 updates a second the clock loses 0.025 each time, so the swell lasts about 40 updates
    // and adds roughly 2 to the scale on both axes. The next flight's enter handler must put
    // startScale back.
    if (deathTimer > kSwellOver)
    {
        alpha = 1.0f;
        Vector3* swell = GetScale();
        swell->x += kSwellGrowth * dt;
        swell->y += kSwellGrowth * dt;
        return;
    }
    alpha = 0.0f;
    deathTimer = 0.0f;
}

void Bullet::DeathStateOnExit()
{
    alpha = 1.0f;
    deathTimer = 0.0f;
}

bool Bullet::IsDone()
{
    return done;
}

bool Bullet::IsReadyToFire()
{
    // If done is cleared during the swell, the launch waits until the swell is over.
    return !done && ready;
}

void Bullet::CreateDefaultEmitter()
{
    ParticleSystem& particles = gGraphicsManager.particles;
    // The settings are stored under the name before CreateEmitter is called with it.
    particles.GetSettings(nameEnemyObj::kHitSparkName) = nameEnemyObj::HitSparkSettings();
    nameEnemyObj::ReleaseEmitter(emitter);
    emitter = particles.CreateEmitter(nameEnemyObj::kHitSparkName, nameEnemyObj::kHitSparkName, 0.0f, 0.0f, 0.0f,
                                      kDefaultEmitterRing);
    emitter->attachedObject = this;
}

// Nothing is reserved here: the same bullet is returned again until the caller clears its done
// flag.
Bullet* FirstReady(const std::list<Bullet*>& pool)
{
    for (Bullet* bullet : pool)
    {
        if (bullet && bullet->IsReady())
            return bullet;
    }
    return nullptr;
}
}
