// GenbuBullet (and GenbuLaser, the same flight under its own record): the homing shot of Genbu's
// fans and the MiniGenbu. Fired with FireHoming, it starts off along its given velocity and turns
// towards its target over the homing time, always at the homing speed, trailing sparks; within 10
// units of the target it stops turning. It ends in a burst when it touches the hero, when its lifetime
// runs out or when its owner sets done; then it waits hidden, still and out of every group.
#pragma once

#include "engine/Vector3.h"

namespace nameBaseObject
{
class BaseObj;
}

namespace nameBullet
{
class Bullet;

// Fires a pooled homing bullet whose done flag is set. The target point is copied; a target object,
// when given, is homed on wherever it goes and must outlive the flight. homingTime must be positive.
void FireHoming(Bullet& bullet, const Vector3& start, const Vector3& velocity, const Vector3& targetPoint,
                nameBaseObject::BaseObj* targetObject, float damage, float homingTime, float speed, float lifetime,
                bool destroyable);

// One steering step of the flight: the new velocity after blending the heading towards target by
// min(flight time, homing time) / homing time, at the homing speed (zero for no x-y length).
Vector3 SteerTowards(const Vector3& position, const Vector3& velocity, const Vector3& target, float flightTime,
                     float homingTime, float speed);
}
