// DestructibleObj: a breakable piece of scenery a level places ("RockBlock", "RockBlock2"). Its four
// edges are ground and walls (group 0) and what the hero's sword finds (group 3); a hit flashes and
// shivers it, shakes the camera and throws grit; when its health is gone its edges leave every group
// and it fades out, staying in the level until the level is cleared (R brings it back, a
// development aid). Made only by "DestructibleObjFactory", from the records of
// ./bin/data/destructible_data/. Main thread only.
#pragma once

#include "data/TypeRecords.h"
#include "engine/GameObj.h"
#include "engine/StateManager.h"
#include "player/EnemyObj.h"

class Emitter;

namespace nameCollMesh
{
class CollMesh_Circle;
class CollMesh_Line;
}

namespace nameDestructibleObj
{
class DestructibleObj : public nameEnemyObj::EnemyObj, public nameGameObj::GameObj
{
public:
    explicit DestructibleObj(const DestructInfo& info);
    ~DestructibleObj() override;

    // Registered and drawn.
    void Init() override;
    // Emitters, meshes and machine released, out of every list. Safe to repeat.
    void Free() override;
    Vector3* GetPosition() override;

    // Ignored once health is gone; always counts as a hit.
    bool TakeDamage(float damage, const Vector3* knockback, int slam, bool onGround) override;

    // "BlockSM" handlers and conditions.
    void DamagedStateOnEnter();
    void DamagedStateOnUpdate();
    void DamagedStateOnExit();
    void DeathStateOnEnter();
    void DeathStateOnUpdate();
    void DeathStateOnExit();
    bool HasBeenHit() { return IsHit; }
    bool IsDead() { return dead; }
    bool DamageShown() { return damagedTime > 0.2f; }
    bool IsRestored() { return health > 0.0f && !dead; }

    float damagedTime = 0.0f;
    float blinkTimer = 0.0f;
    float health;
    float maxHealth;
    bool IsHit;
    bool dead = false;
    Vector3 startPosition;
    // Where the block stood when the blink began: the shiver always ends there.
    Vector3 blinkHome;
    nameCollMesh::CollMesh_Circle* pickCircle = nullptr;
    nameCollMesh::CollMesh_Line* edgeLines[4] = {}; // top, left, bottom, right
    StateManager::StateMachine<DestructibleObj>* stateMachine = nullptr; // "BlockSM"
    Emitter* rockfallEmitter = nullptr;

private:
    void JoinEdgeGroups();
    void ReleaseResources();

    bool listed = false;
};

// "DestructibleObjFactory"'s creator.
nameBaseObject::BaseObj* CreateDestructibleObj(void* record);
}
