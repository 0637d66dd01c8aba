// GenbuBullet (and GenbuLaser, the same flight under its own record): the homing shot of Genbu's
// fans and the MiniGenbu. Fired with FireHoming, it starts off along its given velocity and turns
// towards its target over the homing time, always at the homing speed, trailing sparks; within 10
// units of the target it stops turning. It ends in a burst when it touches the hero, when its lifetime
// runs out or when its owner sets done; then it waits hidden, still and out of every group.
#pragma once

#include "engine/Vector3.h"
#include "graphics/ParticleConfig.h"

class Emitter;

namespace nameBaseObject
{
class BaseObj;
}

namespace nameBullet
{
class Bullet;

// Where a homing flight keeps its numbers in the bullet's work members (workVector[0] is the target
// point, homingTarget the target object, deathTimer the flight timer and workFlag the homing flag).
constexpr int kHomingTime = 0;
constexpr int kHomingSpeed = 1;
constexpr int kLifetime = 2;
// Within this many units of its target a homing bullet stops turning.
constexpr float kHomingStopRange = 10.0f;

// Fires a pooled homing bullet whose done flag is set. The target point is copied; a target object,
// when given, is homed on wherever it goes and must outlive the flight. homingTime must be positive.
void FireHoming(Bullet& bullet, const Vector3& start, const Vector3& velocity, const Vector3& targetPoint,
                nameBaseObject::BaseObj* targetObject, float damage, float homingTime, float speed, float lifetime,
                bool destroyable);

// One steering step of the flight: the new velocity after blending the heading towards target by
// min(flight time, homing time) / homing time, at the homing speed (zero for no x-y length).
Vector3 SteerTowards(const Vector3& position, const Vector3& velocity, const Vector3& target, float flightTime,
                     float homingTime, float speed);

// What the homing kinds share: their sparks' settings (the burst's and the trail's), an emitter
// of them attached to the bullet (made through the one "GenbuBulletParticle" template, switched off),
// the chase's exit (trail off, burst), the pool state's enter (hidden, still, out of every group,
// ready) and exit (shown), the touch test (a touch ends the flight and hurts unless the hero is
// dashing and still standing) and the lifetime test (which ends the flight).
ParticleConfig HomingBurstSettings();
ParticleConfig HomingTrailSettings();
Emitter* CreateHomingSparks(Bullet& bullet, const ParticleConfig& settings);
void HomingChaseExit(Bullet& bullet);
void HomingDeathEnter(Bullet& bullet);
void HomingDeathExit(Bullet& bullet);
bool HasHomingHitPlayer(Bullet& bullet);
bool HasHomingExpired(Bullet& bullet);
}
