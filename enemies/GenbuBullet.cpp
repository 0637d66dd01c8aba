/*
 * Runs the homing flight and lends its parts to other bullet kinds. FireHoming loads target,
 * damage and limits into the bullet's work members and clears done; while chasing, each update
 * passes them to SteerTowards for a new velocity. A touch, the lifetime or done moves the bullet
 * to DeathState, which serves as the pool: it strips the collision groups and sets ready. Firing
 * therefore has to restore the groups as well as the numbers, and two registered names share the
 * one set-up.
 */
#include "enemies/GenbuBullet.h"

#include <algorithm>
#include <cmath>

#include "enemies/Bullet.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"
#include "player/Player.h"

namespace nameBullet
{
namespace
{
constexpr const char* kParticleTemplate = "GenbuBulletParticle";
constexpr unsigned kEmitterRing = 200;   // particles
constexpr float kEpsilon = 1.1920929e-7f;
constexpr float kTwoPi = 6.2831855f;
constexpr unsigned kHitTint = 0xFF7373;
constexpr float kBurstSpeedLow = 5.0f; // units per second
constexpr float kBurstSpeedHigh = 10.2f;
constexpr float kTrailSpeedLow = 0.0f;
constexpr float kTrailSpeedHigh = 0.2f;

// The burst and the trail differ only in speed: 5 to 10.2 throws the burst's sparks outwards,
// while 0 to 0.2 leaves the trail's hanging almost where they appeared.
ParticleConfig SparkSettings(float speedLow, float speedHigh)
{
    ParticleConfig c;
    c.SpawnPosType = SPAWN_POS_TYPE::CIRCLE_FILL;
    c.SpawnVelType = SPAWN_VEL_TYPE::ALL_DIRECTION;
    c.UpdateVelType = UPDATE_VEL_TYPE::AWAY_EMITTER;
    c.TextureType = 580;
    c.Layer = 4;
    c.BlendMode = BLEND_TYPE::ADDICTIVE;
    c.Radius = Vector3(1.5f, 1.5f, 0.0f);
    c.DirectionLow = 0.0f;
    c.DirectionHigh = kTwoPi;
    c.SpeedLow = speedLow;
    c.SpeedHigh = speedHigh;
    // Twelve particles every 0.05 s, each living 0.3 s, make about 72 alive at once, well within
    // the ring of 200.
    c.ParticlePerTick = 12;
    c.TimePerTick = 0.05f;
    c.LifeTime = 0.3f;
    c.Gravity = 0.0f;
    c.ScaleOutBool = true;
    c.ScaleOutType = SCALE_OUT_TYPE::LINEAR;
    c.ScaleOutDur = 0.3f;
    c.ScaleHigh = 5.5f;
    c.ScaleLow = 1.0f;
    c.ScaleRate = 4.0f;
    c.FadeInBool = false;
    c.FadeOutBool = true;
    c.FadeInDur = 0.3f;
    c.FadeOutDur = 0.3f;
    c.OpacityMax = 0.3f;
    c.OpacityMin = 0.2f;
    c.OpacityStart = 0.3f;
    c.FadeInRate = 1.0f;
    c.FadeOutRate = 9.0f;
    c.Modulation = 0xFFFFFF;
    return c;
}

}

ParticleConfig HomingBurstSettings()
{
    return SparkSettings(kBurstSpeedLow, kBurstSpeedHigh);
}

ParticleConfig HomingTrailSettings()
{
    return SparkSettings(kTrailSpeedLow, kTrailSpeedHigh);
}

Emitter* CreateHomingSparks(Bullet& b, const ParticleConfig& settings)
{
    ParticleSystem& particles = gGraphicsManager.particles;
    // The template is shared by every homing bullet, so it must be rewritten immediately before
    // each emitter is created from it; otherwise the emitter would start from whatever settings
    // were stored last.
    particles.GetSettings(kParticleTemplate) = settings;
    Emitter* emitter = particles.CreateEmitter(kParticleTemplate, kParticleTemplate, 0.0f, 0.0f, 0.0f, kEmitterRing);
    emitter->attachedObject = &b;
    return emitter;
}

namespace
{
void ChaseEnter(Bullet& b)
{
    // The flight time sets how far the course has turned as well as the lifetime, so a reused
    // bullet must start again from zero.
    b.deathTimer = 0.0f;
    b.workFlag = true;
    if (b.emitter)
    {
        b.emitter->emitting = true;
        b.emitter->Emit();
    }
}

void ChaseUpdate(Bullet& b)
{
    // Counted before the early return, so the lifetime goes on running after the bullet has
    // stopped turning.
    b.deathTimer += static_cast<float>(gTimeManager.deltaTime);
    if (!b.workFlag)
        return;
    // A target object is read anew on each update and so is followed as it moves; without one the
    // stored point stays fixed.
    const Vector3 target = b.homingTarget ? *b.homingTarget->GetPosition() : b.workVector[0];
    const float dx = target.x - b.position.x;
    const float dy = target.y - b.position.y;
    if (std::sqrt(dx * dx + dy * dy) < kHomingStopRange)
        b.workFlag = false;
    // Still steers on the update that clears workFlag; from the next one on the velocity is left
    // alone.
    b.velocity = SteerTowards(b.position, b.velocity, target, b.deathTimer, b.workValue[kHomingTime],
                              b.workValue[kHomingSpeed]);
}

}

void HomingChaseExit(Bullet& b)
{
    if (b.emitter)
        b.emitter->emitting = false;
    // Only a flight ends in a burst: the pool's first wait, before any firing, shows nothing.
    nameEnemyObj::BurstOnce(b.emitter2);
}

// Leaves nothing of the flight active: the circle is in no group, so the waiting bullet takes part
// in no contacts, and its velocity is zero. FireHoming or its counterpart for another kind must
// undo this.
void HomingDeathEnter(Bullet& b)
{
    b.alpha = 1.0f;
    b.SetFlag(HIDDEN, true);
    gCollisionManager.RemoveFrom_AllCollisionGroups(b.circle);
    b.velocity = Vector3();
    b.ready = true;
}

void HomingDeathExit(Bullet& b)
{
    b.SetFlag(HIDDEN, false);
}

// A transition test that also deals the damage, so it must run once per check. The first matching
// contact decides and the loop goes no further. A hero who is dashing and not dead on the ground
// takes no damage and done stays unset, but the answer is still true.
bool HasHomingHitPlayer(Bullet& b)
{
    for (nameCollMesh::CollMesh_Base* contact : b.circle->GetContactsByName("Vesker", COLLISION_GROUP::BULLET))
    {
        auto* player = dynamic_cast<namePlayer::Player*>(contact->object);
        if (player && !(player->dashing && !player->IsDeadOnGround()))
        {
            player->TakeDamage(b.HitDamage, &b.ImpactOnPlayer, true, kHitTint);
            b.done = true;
        }
        return true;
    }
    return false;
}

bool HasHomingExpired(Bullet& b)
{
    // A flight time equal to the lifetime is still allowed; only a longer one ends the flight.
    if (b.deathTimer <= b.workValue[kLifetime])
        return false;
    // Marks the bullet as free, since owners fire only bullets whose done flag is set.
    b.done = true;
    b.destroyable = false;
    return true;
}

namespace
{
void SetUpGenbuBullet(Bullet& b)
{
    auto* machine = b.stateMachine;
    machine->AddState("ChaseState", &ChaseEnter, &ChaseUpdate, &HomingChaseExit);
    machine->AddState("DeathState", &HomingDeathEnter, nullptr, &HomingDeathExit);
    auto* chase = machine->GetState("ChaseState");
    chase->AddTransition("DeathState", &Bullet::IsDone);
    chase->AddTransition("DeathState", &HasHomingHitPlayer);
    chase->AddTransition("DeathState", &HasHomingExpired);
    machine->GetState("DeathState")->AddTransition("ChaseState", &Bullet::IsReadyToFire);
    // Starting in the pool state runs no flight before the first shot is loaded.
    machine->SetInitialState("DeathState");
    // Both from the one template: the burst's values first, then the trail's.
    b.emitter2 = CreateHomingSparks(b, HomingBurstSettings());
    b.emitter = CreateHomingSparks(b, HomingTrailSettings());
}

const bool registeredBullet = RegisterBulletKind("GenbuBullet", &SetUpGenbuBullet);
const bool registeredLaser = RegisterBulletKind("GenbuLaser", &SetUpGenbuBullet);
}

// The offset to the target is blended unnormalised, so a distant target pulls harder than a near
// one. With homingTime 2 and flightTime 0.5, k is 0.25: an offset of (40, 0) and a velocity of (0,
// -20) blend to (10, -15), of length about 18.03. At speed 20 that becomes about (11.1, -16.6).
Vector3 SteerTowards(const Vector3& position, const Vector3& velocity, const Vector3& target, float flightTime,
                     float homingTime, float speed)
{
    const Vector3 d(target.x - position.x, target.y - position.y, target.z - position.z);
    // No homing time turns the course fully at once instead of dividing by zero.
    const float k = homingTime > 0.0f ? std::min(flightTime, homingTime) / homingTime : 1.0f;
    const Vector3 blended(d.x * k + velocity.x * (1.0f - k), d.y * k + velocity.y * (1.0f - k),
                          d.z * k + velocity.z * (1.0f - k));
    // Length is measured in x and y only, so the speed holds in that plane and z is merely scaled
    // along.
    const float length = std::sqrt(blended.x * blended.x + blended.y * blended.y);
    // Offset and velocity can cancel out or both be zero; a zero velocity is returned instead of
    // dividing by nothing.
    if (length <= kEpsilon)
        return Vector3();
    return Vector3(blended.x / length * speed, blended.y / length * speed, blended.z / length * speed);
}

void FireHoming(Bullet& bullet, const Vector3& start, const Vector3& velocity, const Vector3& targetPoint,
                nameBaseObject::BaseObj* targetObject, float damage, float homingTime, float speed, float lifetime,
                bool destroyable)
{
    *bullet.GetPosition() = start;
    bullet.velocity = velocity;
    bullet.workVector[0] = targetPoint;
    bullet.HitDamage = damage;
    bullet.homingTarget = targetObject;
    bullet.workValue[kHomingTime] = homingTime;
    bullet.workValue[kHomingSpeed] = speed;
    bullet.destroyable = destroyable;
    AddTo_CollisionGroup(bullet.circle, COLLISION_GROUP::GROUND, false);
    AddTo_CollisionGroup(bullet.circle, COLLISION_GROUP::BULLET, true);
    // A shot that may not be destroyed stays out of this group; HomingDeathEnter has already
    // removed any membership from an earlier flight.
    if (destroyable)
        AddTo_CollisionGroup(bullet.circle, COLLISION_GROUP::PLAYER_ATTACK, true);
    bullet.workValue[kLifetime] = lifetime;
    // Left set, this would end the new flight as soon as the chase tested it.
    bullet.done = false;
}
}
