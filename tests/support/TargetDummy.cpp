/*
 * Gives player attacks something to hit and records what they did. The constructor builds the hurt
 * circle and puts it in the attack group, Create hands the object to the manager and calls Init to
 * list it, and Free destroys the circle and takes the object off the lists Init joined.
 */
#include "support/TargetDummy.h"

#include "engine/CollisionManager.h"
#include "engine/GameObjectManager.h"
#include "engine/ObjectLists.h"

namespace
{
constexpr unsigned kPlayerAttackGroup = 3;
constexpr int kNothingDrawn = 999;
}

TargetDummy::TargetDummy(const Vector3& at, float hurtRadius, float startHealth)
    : BaseObj("TargetDummy", at),
      GameObj(GAME_OBJECT_TYPE::ENEMY, kNothingDrawn, 4, Vector3(4.0f, 4.0f, 0.0f), 0.0f),
      health(startHealth)
{
    hurtCircle = gCollisionManager.CreateCollMesh_Circle(this, &velocity, Vector3(), hurtRadius);
    AddTo_CollisionGroup(hurtCircle, kPlayerAttackGroup, true);
}

// Health is not clamped and reaching zero removes nothing. A null knockback is stored as a zero
// vector, and the hit is recorded even when countsHits is false.
bool TargetDummy::TakeDamage(float damage, const Vector3* knockback, int slam, bool)
{
    health -= damage;
    ++hitsTaken;
    lastDamage = damage;
    lastKnockback = knockback ? *knockback : Vector3();
    lastSlam = slam;
    return countsHits;
}

void TargetDummy::Init()
{
    ListObject(this);
    gGameObjectManager.MobileObjects.push_back(this);
}

void TargetDummy::Free()
{
    DestroyCollMesh(hurtCircle);
    hurtCircle = nullptr;
    gGameObjectManager.MobileObjects.remove(this);
    UnlistObject(this);
}

TargetDummy* TargetDummy::Create(const Vector3& at, float hurtRadius, float startHealth)
{
    auto* dummy = new TargetDummy(at, hurtRadius, startHealth);
    gGameObjectManager.AllObjects.push_back(dummy);
    dummy->Init();
    return dummy;
}
