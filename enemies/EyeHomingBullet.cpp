/*
 * Flies a spark-carrying shot in two phases divided by the LANDED flag: a slow, harmless sinking,
 * then full homing that can hurt. FireEyeHoming loads the bullet's work members, and each chase
 * update reads them back, derives a height fraction, scales sparks and speed by it and passes an
 * aim point to SteerTowards. The resting state, the end of the chase and the lifetime test come
 * from the shared homing functions. LANDED and the work members outlive a flight in the pooled
 * bullet, so every shot must be loaded afresh.
 */
#include "enemies/EyeHomingBullet.h"

#include <algorithm>
#include <cmath>

#include "enemies/Bullet.h"
#include "enemies/GenbuBullet.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/SoundManager.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"

namespace nameBullet
{
namespace
{
constexpr float kLandingHeight = 5.0f;  // units above the floor height
constexpr float kDropAim = -10.0f;      // the vertical aim before landing
constexpr float kEpsilon = 1.1920929e-7f;
constexpr int kSparkLayer = 9;
constexpr SoundIndex kLaunchSound = 122;

// The flight's own numbers beside the homing ones: workVector[1] holds (top height, floor height).
float TopHeight(const Bullet& b)
{
    return b.workVector[1].x;
}

float FloorHeight(const Bullet& b)
{
    return b.workVector[1].y;
}

bool Landed(const Bullet& b)
{
    return b.IsFlagSet(EYE_BULLET_FLAG::LANDED);
}

// At fraction 1 the scales become 0.825 and 0.15 and the radius 0.225; at fraction 0 they are the
// full 5.5, 1 and 1.5. A missing emitter is skipped.
void SizeSparks(Emitter* emitter, float fraction)
{
    if (!emitter)
        return;
    emitter->config.ScaleHigh = EyeSizeFactor(kEyeHighScale, fraction);
    emitter->config.ScaleLow = EyeSizeFactor(kEyeLowScale, fraction);
    const float radius = EyeSizeFactor(kEyeSpawnRadius, fraction);
    emitter->config.Radius = Vector3(radius, radius, 0.0f);
}

float FractionNow(const Bullet& b)
{
    return EyeHeightFraction(b.position.y, TopHeight(b), FloorHeight(b));
}

void ChaseEnter(Bullet& b)
{
    // HomingDeathExit shows the bullet on leaving the pool state, so it is hidden again here and
    // only its sparks are seen.
    b.SetFlag(HIDDEN, true);
    b.deathTimer = 0.0f;
    // Overrides the true that FireEyeHoming stored: the shot becomes destroyable only on landing.
    b.destroyable = false;
    b.workFlag = true;
    gSoundManager.Play(kLaunchSound);
    if (!Landed(b))
    {
        const float fraction = FractionNow(b);
        SizeSparks(b.emitter, fraction);
        SizeSparks(b.emitter2, fraction);
    }
    if (b.emitter)
    {
        b.emitter->emitting = true;
        b.emitter->Emit();
    }
}

void ChaseUpdate(Bullet& b)
{
    b.deathTimer += static_cast<float>(gTimeManager.deltaTime);
    float speed = b.workValue[kHomingSpeed];
    if (!Landed(b))
    {
        // Sized and slowed by the height at the start of this update.
        const float fraction = FractionNow(b);
        SizeSparks(b.emitter, fraction);
        SizeSparks(b.emitter2, fraction);
        // Halfway down the factor is 1 - 0.85 × 0.5 = 0.575, so a speed of 40 becomes 23.
        speed = EyeSizeFactor(speed, fraction);
        // Landing is one-way for the flight. With the floor at 0 it happens on the first update
        // that starts below y = 5, and the steering further down already sees it, though this
        // update keeps the speed scaled by height.
        if (b.position.y < FloorHeight(b) + kLandingHeight)
        {
            b.SetFlag(EYE_BULLET_FLAG::LANDED, true);
            b.destroyable = true;
        }
    }
    else
    {
        SizeSparks(b.emitter, 0.0f);
        SizeSparks(b.emitter2, 0.0f);
    }
    if (!b.workFlag)
        return;
    const Vector3 target = b.homingTarget ? *b.homingTarget->GetPosition() : b.workVector[0];
    const float dx = target.x - b.position.x;
    const float dy = target.y - b.position.y;
    const bool landed = Landed(b);
    // Only later updates stop steering; this one still sets a last course, which the bullet then
    // keeps.
    if (landed && std::sqrt(dx * dx + dy * dy) < kHomingStopRange)
        b.workFlag = false;
    // Up high it only sinks while it turns after the target's x; once down it aims straight at it.
    const float aimY = landed ? dy : kDropAim;
    // The aim point lies 10 units below the bullet wherever it is, so the pull downwards stays
    // constant. Once homing is complete, a target 10 units to the side gives a 45 degree descent.
    const Vector3 aimPoint(target.x, b.position.y + aimY, target.z);
    b.velocity = SteerTowards(b.position, b.velocity, aimPoint, b.deathTimer, b.workValue[kHomingTime], speed);
}

// Harmless until it has landed.
bool HasHitPlayer(Bullet& b)
{
    // The order matters: HasHomingHitPlayer deals the damage itself, so it must not be called
    // before landing.
    if (!Landed(b) || !HasHomingHitPlayer(b))
        return false;
    if (b.done)
        b.destroyable = false;
    return true;
}

void SetUpEyeHomingBullet(Bullet& b)
{
    auto* machine = b.stateMachine;
    machine->AddState("ChaseState", &ChaseEnter, &ChaseUpdate, &HomingChaseExit);
    machine->AddState("DeathState", &HomingDeathEnter, nullptr, &HomingDeathExit);
    auto* chase = machine->GetState("ChaseState");
    chase->AddTransition("DeathState", &Bullet::IsDone);
    chase->AddTransition("DeathState", &HasHitPlayer);
    chase->AddTransition("DeathState", &HasHomingExpired);
    machine->GetState("DeathState")->AddTransition("ChaseState", &Bullet::IsReadyToFire);
    // The bullet starts in the pool state, whose enter handler marks it ready.
    machine->SetInitialState("DeathState");
    ParticleConfig burst = HomingBurstSettings();
    burst.TextureType = TEXTURE_TYPE::BOSSEYE;
    burst.Layer = kSparkLayer;
    b.emitter2 = CreateHomingSparks(b, burst);
    ParticleConfig trail = HomingTrailSettings();
    trail.TextureType = TEXTURE_TYPE::BOSSEYE;
    trail.Layer = kSparkLayer;
    trail.ScaleLow = kEyeLowScale;
    trail.ScaleHigh = kEyeHighScale;
    b.emitter = CreateHomingSparks(b, trail);
}

const bool registered = RegisterBulletKind("EyeHomingBullet", &SetUpEyeHomingBullet);
}

float EyeHeightFraction(float y, float topHeight, float floorHeight)
{
    const float height = topHeight - floorHeight;
    if (std::fabs(height) <= kEpsilon)
        return 0.0f;
    return (y - floorHeight) / height;
}

float EyeSizeFactor(float v, float fraction)
{
    // Below the floor the fraction turns negative and the factor would pass 1: at -0.1 it is
    // 1.085. The minimum holds a positive size or speed at its full value.
    return std::min(v * (1.0f - (1.0f - kEyeTopFactor) * fraction), v);
}

void FireEyeHoming(Bullet& bullet, const Vector3& start, const Vector3& velocity,
                   nameBaseObject::BaseObj* targetObject, float damage, float homingTime, float speed,
                   float lifetime, float topHeight, float floorHeight)
{
    *bullet.GetPosition() = start;
    bullet.velocity = velocity;
    // Used as the aim only when no target object is given.
    bullet.workVector[0] = Vector3();
    bullet.HitDamage = damage;
    bullet.workValue[kHomingTime] = homingTime;
    bullet.homingTarget = targetObject;
    bullet.workValue[kHomingSpeed] = speed;
    bullet.destroyable = true;
    // HomingDeathEnter took the circle out of every group, so each shot has to join its groups
    // again.
    AddTo_CollisionGroup(bullet.circle, COLLISION_GROUP::GROUND, false);
    AddTo_CollisionGroup(bullet.circle, COLLISION_GROUP::BULLET, true);
    AddTo_CollisionGroup(bullet.circle, COLLISION_GROUP::PLAYER_ATTACK, true);
    bullet.workValue[kLifetime] = lifetime;
    bullet.workVector[1] = Vector3(topHeight, floorHeight, 0.0f);
    bullet.done = false;
    // A flag left from the last flight would make the new shot harmful and full-sized from the
    // top.
    bullet.SetFlag(EYE_BULLET_FLAG::LANDED, false);
}
}
