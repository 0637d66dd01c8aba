// EnemyObj: the side of everything the hero's attacks can damage (enemies, bosses, bullets that can be
// cut, destructible blocks). Such objects put their hurt meshes on side A of collision group 3, where the
// player's sword and AOE circles find them; the player reaches the object behind a contact by a run-time
// cast of its BaseObj to EnemyObj, so a damageable class derives from both.
#pragma once

#include "engine/Vector3.h"

class Emitter;

namespace nameEnemyObj
{
class EnemyObj
{
public:
    // Takes a hit of damage with the knockback the attack gives; slam is 1 for the landing slam of the
    // plunge and 0 otherwise. Answers whether the hit counts towards the player's combo.
    virtual bool TakeDamage(float damage, const Vector3* knockback, int slam, bool onGround) = 0;
    // In the air the player follows the first enemy it juggles only when it can be knocked back.
    virtual bool CanBeKnockedBack() { return false; }
    // Rising and spinning attacks carry along only generic enemies that can be pushed.
    virtual bool CanBePushed() { return false; }
    virtual ~EnemyObj() = default;

    // The spark shown where the object is struck; the kind creates it.
    Emitter* hitSparks = nullptr;
};
}
