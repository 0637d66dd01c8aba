// EyeHomingBullet: the flying eye's shot, an unseen carrier of two spark emitters. Fired from high
// above the arena, it drops towards the floor while drifting after its target, its sparks small and
// its speed low up high, both growing to full as it nears the floor. Only within 5 units above the
// floor does it land: from then on it can hurt the hero, the hero's attacks can cut it, and it homes
// fully, until it comes within 10 units of its target and flies straight on. It shares the homing
// flight of GenbuBullet (its members, chase exit, pool state and lifetime test).
#pragma once

#include "engine/Vector3.h"

namespace nameBaseObject
{
class BaseObj;
}

namespace nameBullet
{
class Bullet;

// The bullet's own GameObj flag: it has come down to the floor.
namespace EYE_BULLET_FLAG
{
enum : unsigned
{
    LANDED = 6,
};
}

// The sparks' full sizes and how small they (and the speed) are at the top height.
constexpr float kEyeLowScale = 1.0f;
constexpr float kEyeHighScale = 5.5f;
constexpr float kEyeSpawnRadius = 1.5f;
constexpr float kEyeTopFactor = 0.15f;

// Where y stands between the floor (0) and the top height (1). A top equal to the floor has no
// height to measure: that counts as the floor.
float EyeHeightFraction(float y, float topHeight, float floorHeight);
// A full-size value v at height fraction f: v at the floor, kEyeTopFactor × v at the top, never above v.
float EyeSizeFactor(float v, float fraction);

// Fires a pooled eye shot; the owner passes only a bullet whose done flag is set. homingTime should
// be positive (0 turns the course fully at once).
void FireEyeHoming(Bullet& bullet, const Vector3& start, const Vector3& velocity,
                   nameBaseObject::BaseObj* targetObject, float damage, float homingTime, float speed,
                   float lifetime, float topHeight, float floorHeight);
}
