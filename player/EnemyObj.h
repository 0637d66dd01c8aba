// EnemyObj: the side of everything the hero's attacks can damage (enemies, bosses, bullets that can be
// cut, destructible blocks). Such objects put their hurt meshes on side A of collision group 3, where the
// player's sword and AOE circles find them; the player reaches the object behind a contact by a run-time
// cast of its BaseObj to EnemyObj, so a damageable class derives from both.
// Every EnemyObj owns a hit-spark emitter ("Particle1"), made here and given back to the particle
// system when the object goes, however it goes; the owner attaches it and fires its bursts.
#pragma once

#include "engine/Vector3.h"
#include "graphics/ParticleConfig.h"

class Emitter;

namespace nameBaseObject
{
class BaseObj;
}
namespace nameCollMesh
{
class CollMesh_AABB;
}

namespace nameEnemyObj
{
class EnemyObj
{
public:
    EnemyObj();
    virtual ~EnemyObj();

    // Takes a hit of damage with the knockback the attack gives; slam is 1 for the landing slam of the
    // plunge and 0 otherwise. Answers whether the hit counts towards the player's combo.
    virtual bool TakeDamage(float damage, const Vector3* knockback, int slam, bool onGround) = 0;
    // In the air the player follows the first enemy it juggles only when it can be knocked back.
    virtual bool CanBeKnockedBack() { return false; }
    // Rising and spinning attacks carry along only generic enemies that can be pushed.
    virtual bool CanBePushed() { return false; }

    // One burst of the hit sparks, whether or not they are switched on; they are left off.
    void BurstHitSparks();
    // Takes the hit sparks out of the particle system; safe to repeat.
    void ReleaseHitSparks();

    // The spark shown where the object is struck.
    Emitter* hitSparks = nullptr;
};

// The hit sparks' settings, stored as the "Particle1" template.
ParticleConfig HitSparkSettings();
constexpr const char* kHitSparkName = "Particle1";

// Switches an emitter on, fires one burst and switches it off again; nothing for null.
void BurstOnce(Emitter* emitter);
// Switches an emitter off; nothing for null.
void SwitchOff(Emitter* emitter);
// Reads a particle effect file into fresh settings, stores them as the template of that name and makes
// an emitter of the same name from them: a ring of that many particles, switched off, attached to the
// object when one is given.
Emitter* CreateEmitterFromFile(nameBaseObject::BaseObj* attachedTo, const char* name, const char* file, unsigned ring);
// Removes an owner's emitter from the particle system and nulls the owner's pointer; nothing for null.
void ReleaseEmitter(Emitter*& emitter);
// A box mesh of the owner given by half its width and height, as the actors' tables give them (the
// collision manager measures boxes by their full size); in no group yet.
nameCollMesh::CollMesh_AABB* CreateBoxFromHalfExtents(nameBaseObject::BaseObj* owner, const Vector3* velocity,
                                                     const Vector3& offset, const Vector3& halfExtents);
}
