// A stand-in for the enemies in the player's tests: a damageable object with a hurt circle on side A of
// the player-attack group, which counts every hit it takes and remembers the last one.
#pragma once

#include "engine/CollMesh.h"
#include "engine/GameObj.h"
#include "engine/MobileObj.h"
#include "player/EnemyObj.h"

class TargetDummy : public nameMobileObj::MobileObj, public nameGameObj::GameObj, public nameEnemyObj::EnemyObj
{
public:
    TargetDummy(const Vector3& at, float hurtRadius, float startHealth);

    bool TakeDamage(float damage, const Vector3* knockback, int slam, bool onGround) override;
    bool CanBeKnockedBack() override { return knockable; }
    bool CanBePushed() override { return pushable; }
    void Init() override;
    void Free() override;

    // Made the way a factory makes an object: owned by the object manager, then registered.
    static TargetDummy* Create(const Vector3& at, float hurtRadius = 2.0f, float startHealth = 100.0f);

    float health;
    int hitsTaken = 0;
    float lastDamage = 0.0f;
    Vector3 lastKnockback;
    int lastSlam = 0;
    bool countsHits = true; // what TakeDamage answers
    bool knockable = false;
    bool pushable = false;
    CollMesh_Circle* hurtCircle = nullptr;
};
