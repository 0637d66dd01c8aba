// Leecher: a small flying leech that sleeps, invisible and untouchable, until its owner (Genbu, a
// torch, or a level file) wakes it with Respawn. Awake it drifts about its home, homes in on the hero
// and bites: the bite is its one pooled LeecherBullet, placed on the hero, which hurts on frame 4 of
// its animation and ends on frame 7. A Leecher feels no gravity and is never mirrored.
#include <cmath>
#include <cstdio>

#include "enemies/Bullet.h"
#include "enemies/Enemy.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/Factory.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/ProcessManager.h"
#include "engine/SoundManager.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "platform/Random.h"
#include "player/Player.h"

namespace nameEnemy
{
namespace
{
constexpr int kSpawnFrame = 3;          // the hatching hands over to scouting on this frame
constexpr float kFlinchTime = 0.5f;     // seconds in DamagedState
constexpr float kBlinkStep = 0.05f;     // seconds between blink steps
constexpr float kBlinkAlpha = 0.25f;
constexpr float kShiver = 0.5f;         // units
constexpr float kBuzzPeriod = 0.5f;     // seconds between buzzes while the hero is near
constexpr float kHomingDelay = 1.5f;    // seconds of drifting before the first homing
constexpr float kHopEnd = 2.0f;         // the hops after a bite end here (state seconds)
constexpr float kBiteRest = 3.0f;       // a new homing may start this long after the bite
constexpr float kWanderPeriod = 3.0f;   // seconds between new wandering directions
constexpr float kHomingBoost = 20.0f;   // added to Speed while homing
constexpr float kDriftBase = 15.0f;     // base of the random drift and hop speeds
constexpr float kHopLift = 4.0f;
constexpr float kBiteAlpha = 0.75f;
constexpr float kEpsilon = 1.1920929e-7f;
constexpr float kPi = 3.14159265359f;
constexpr SoundIndex kBuzzSound = 25;
constexpr int kBiteHurtFrame = 4;
constexpr int kBiteEndFrame = 7;
constexpr unsigned kBiteTint = 0xFF7373;
// The directions a Leecher picks from, degrees.
constexpr int kDirections[16] = {0, 23, 45, 62, 90, 110, 135, 155, 180, 195, 215, 245, 270, 295, 315, 335};

float DeltaTime()
{
    return static_cast<float>(gTimeManager.deltaTime);
}

// A draw of "r mod n" for the random speed terms. A record whose Speed is below 1 has no random term
// at all instead of a remainder by zero.
int RandomBelow(float limit)
{
    const int n = static_cast<int>(limit);
    return n > 0 ? platform::Random15() % n : 0;
}

// The unit vector along d measured in x and y; z keeps d's z over that length. Zero for no length.
Vector3 UnitXY(const Vector3& d)
{
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= kEpsilon)
        return Vector3();
    return Vector3(d.x / length, d.y / length, d.z / length);
}

// The Leecher's own states: the blink step timer is its kind timer.
void IdleEnter(Enemy& e)
{
    e.alpha = 1.0f;
    e.stateTimer = 0.0f;
    gProcessManager.SetAnimation(&e, "spawn");
}

void IdleUpdate(Enemy& e)
{
    e.velocity = Vector3();
}

bool HasHatched(Enemy& e)
{
    return e.animationName == "spawn" && e.frame == kSpawnFrame;
}

void ScoutEnter(Enemy& e)
{
    e.stateTimer = 0.0f;
    e.PushUpTimer = 0.0f;
    gProcessManager.SetAnimation(&e, "idle");
    gSoundManager.Play(kBuzzSound);
}

void Bite(Enemy& e, const Vector3& at)
{
    e.stateTimer = 0.0f;
    e.velocity = Vector3();
    for (nameBullet::Bullet* bite : e.bullets)
    {
        if (!bite || !bite->done)
            continue;
        bite->done = false;
        *bite->GetPosition() = at;
        bite->alpha = kBiteAlpha;
        return;
    }
}

void ScoutUpdate(Enemy& e)
{
    const float t = e.stateTimer;
    const float dt = DeltaTime();
    nameCollMesh::CollMesh_Base* hero = PlayerContact(e.detectCircle, COLLISION_GROUP::ENEMY_ATTACK);
    // The direction is drawn every update, used or not, so the random sequence does not depend on it.
    const float angle = kDirections[platform::Random15() % 16] * kPi / 180.0f;
    if (hero)
    {
        if (e.PushUpTimer > kBuzzPeriod)
        {
            gSoundManager.Play(kBuzzSound);
            e.PushUpTimer = 0.0f;
        }
        e.PushUpTimer += dt;
        if (t > kHomingDelay && !e.IsAttacking)
        {
            const Vector3 target = hero->GetWorldPosition();
            const Vector3 from = e.bodyCircle->GetWorldPosition();
            const Vector3 unit = UnitXY(Vector3(target.x - from.x, target.y - from.y, target.z - from.z));
            const float speed = e.Speed + kHomingBoost;
            e.velocity = Vector3(unit.x * speed, unit.y * speed, unit.z);
            e.IsAttacking = e.attackCircle->IsCollidingWith("Vesker", COLLISION_GROUP::ENEMY_ATTACK);
            if (e.IsAttacking)
                Bite(e, target);
        }
        else if (t > kHomingDelay && e.IsAttacking && t < kHopEnd)
        {
            e.velocity.y = std::fabs(std::sin(angle)) * (RandomBelow(e.Speed) + kDriftBase) + kHopLift;
            e.velocity.x = std::cos(angle) * (RandomBelow(e.Speed) + kDriftBase);
        }
        else if (t >= kHopEnd && e.IsAttacking && t > kBiteRest)
        {
            e.IsAttacking = false;
        }
    }
    else
    {
        const Vector3& at = e.position;
        const float dx = e.spawnPosition.x - at.x;
        const float dy = e.spawnPosition.y - at.y;
        const float radius = e.detectCircle->radius;
        if (dx * dx + dy * dy > radius * radius)
        {
            const Vector3 unit = UnitXY(Vector3(dx, dy, e.spawnPosition.z - at.z));
            const float speed = static_cast<float>(RandomBelow(e.Speed)) + kDriftBase;
            e.velocity = Vector3(unit.x * speed, unit.y * speed, unit.z * speed);
        }
        else if (t > kWanderPeriod)
        {
            e.velocity.y = (RandomBelow(e.Speed) + kDriftBase) * std::sin(angle);
            e.velocity.x = (RandomBelow(e.Speed) + kDriftBase) * std::cos(angle);
            e.stateTimer = 0.0f;
        }
    }
    e.stateTimer += dt;
}

void DamagedEnter(Enemy& e)
{
    gProcessManager.SetAnimation(&e, "damaged");
    e.velocity = Vector3(e.velocity.x * 0.5f, e.velocity.y * 0.5f, e.velocity.z * 0.5f);
    e.stateTimer = 0.0f;
    e.kindTimer = 0.0f;
}

void DamagedUpdate(Enemy& e)
{
    if (e.kindTimer > kBlinkStep)
    {
        e.kindTimer = 0.0f;
        e.IsHit = !e.IsHit;
        e.alpha = e.IsHit ? kBlinkAlpha : 1.0f;
        e.GetPosition()->x += e.IsHit ? kShiver : -kShiver;
    }
    e.kindTimer += DeltaTime();
    e.stateTimer += DeltaTime();
    e.Update();
}

void DamagedExit(Enemy& e)
{
    e.kindTimer = 0.0f;
    e.stateTimer = 0.0f;
    e.alpha = 1.0f;
    e.IsHit = false;
    if (e.hitSparks)
        e.hitSparks->emitting = false;
}

bool FlinchOver(Enemy& e)
{
    return e.stateTimer > kFlinchTime;
}

void DeathUpdate(Enemy& e)
{
    if (e.alpha > 0.0f)
    {
        e.stateTimer -= DeltaTime();
        if (e.stateTimer > 0.0f)
            e.Update();
        else
            e.stateTimer = 0.0f;
        e.alpha -= DeltaTime();
        if (e.alpha <= 0.0f)
            e.DestroyMeshes();
    }
    if (gInputManager.IsKeyTriggered(KEY_R))
    {
        e.health = e.maxHealth;
        e.alpha = 0.0f;
        *e.GetPosition() = e.spawnPosition;
    }
}

void DeathExit(Enemy& e)
{
    *e.GetRotation() = 0.0f;
    e.RegisterMeshes();
}

void SetUpLeecher(Enemy& e)
{
    e.alpha = 0.0f;
    const auto record = gBulletInfoTable.find("LeecherBullet");
    if (record != gBulletInfoTable.end())
    {
        BulletInfo info = record->second;
        if (auto* bite = dynamic_cast<nameBullet::Bullet*>(CreateFromFactory("BulletFactory", "LeecherBullet", &info)))
            e.bullets.push_back(bite);
    }
    else
    {
        std::fprintf(stderr, "Leecher: no \"LeecherBullet\" record; it will not bite\n");
    }
    auto* machine = e.stateMachine;
    machine->AddState("IdleState", &IdleEnter, &IdleUpdate, nullptr);
    machine->AddState("ScoutState", &ScoutEnter, &ScoutUpdate, nullptr);
    machine->AddState("DamagedState", &DamagedEnter, &DamagedUpdate, &DamagedExit);
    machine->AddState("DeathState", &Enemy::DeathStateOnEnter, &DeathUpdate, &DeathExit);
    machine->GetState("IdleState")->AddTransition("ScoutState", &HasHatched);
    machine->GetState("ScoutState")->AddTransition("DeathState", &Enemy::IsDead);
    machine->GetState("ScoutState")->AddTransition("DamagedState", &Enemy::HasBeenHit);
    machine->GetState("DamagedState")->AddTransition("DeathState", &Enemy::IsDead);
    machine->GetState("DamagedState")->AddTransition("ScoutState", &FlinchOver);
    machine->GetState("DeathState")->AddTransition("IdleState", &Enemy::IsRevived);
    machine->SetInitialState("DeathState");
}

const bool registered = RegisterEnemyKind("Leecher", &SetUpLeecher);
}
}

namespace nameBullet
{
namespace
{
// The bite's one update: it hurts whoever is in its circle while it shows frame 4, ends on frame 7.
void BiteUpdate(Bullet& b)
{
    if (b.frame == nameEnemy::kBiteHurtFrame)
    {
        for (nameCollMesh::CollMesh_Base* contact : b.circle->GetContactsByName("Vesker", COLLISION_GROUP::BULLET))
        {
            if (auto* player = dynamic_cast<namePlayer::Player*>(contact->object))
                player->TakeDamage(b.HitDamage, &b.ImpactOnPlayer, false, nameEnemy::kBiteTint);
        }
        if (b.emitter)
        {
            b.emitter->emitting = true;
            b.emitter->Emit();
        }
    }
    if (b.frame == nameEnemy::kBiteEndFrame)
        b.done = true;
}

void SetUpLeecherBullet(Bullet& b)
{
    b.BuildCommonTable(&Bullet::IdleStateOnEnter, &BiteUpdate);
    b.CreateDefaultEmitter();
}

const bool registered = RegisterBulletKind("LeecherBullet", &SetUpLeecherBullet);
}
}
