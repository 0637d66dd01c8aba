// Bullet: every projectile an enemy or boss throws, one class built from its type record (BulletInfo)
// and given its behaviour by its bullet name: the constructor runs the set-up registered under that
// exact name (RegisterBulletKind, from the kind's own file), which adds the kind's states and emitter.
// "BulletFactory" (BulletFactory.cpp) makes bullets and refuses a name without a record or a set-up.
//
// Bullets are pooled. An owner makes its bullets once and keeps them in its bullet list; to fire one
// it takes a bullet that IsReady, places it, sets what the kind needs and clears done. A flight ends
// when the kind's handlers (or a destroying hit) set done: the bullet goes back to DeathState, bursts
// its emitter, swells, vanishes and is ready again. Main thread only.
#pragma once

#include <list>
#include <string>

#include "data/TypeRecords.h"
#include "engine/GameObj.h"
#include "engine/MobileObj.h"
#include "engine/StateManager.h"
#include "player/EnemyObj.h"

namespace nameCollMesh
{
class CollMesh_Base;
class CollMesh_Circle;
}

namespace namePlayer
{
class Player;
}

namespace nameBullet
{
class Bullet;

// A bullet kind's set-up: adds its states (ending with "DeathState" as the initial state) and creates
// its emitter.
using BulletSetUp = void (*)(Bullet& bullet);

// Registers a set-up under the exact bullet name, from a static initialiser of the kind's file;
// a second registration of a name is reported and ignored. Returns true.
bool RegisterBulletKind(const std::string& bulletName, BulletSetUp setUp);
BulletSetUp FindBulletKind(const std::string& bulletName);

class Bullet : public nameMobileObj::MobileObj, public nameEnemyObj::EnemyObj, public nameGameObj::GameObj
{
public:
    // Needs a registered set-up for the record's name (the factory checks that first).
    explicit Bullet(const BulletInfo& info);
    ~Bullet() override;

    void Init() override;
    // Out of every list; emitters, meshes, machine and animation released. Safe to repeat.
    void Free() override;
    Vector3* GetPosition() override;

    // A destroyable bullet loses health and ends its flight below 1; answers whether it is destroyable.
    bool TakeDamage(float damage, const Vector3* knockback, int slam, bool onGround) override;
    bool CanBeKnockedBack() override { return false; }
    bool CanBePushed() override { return false; }

    // In the pool and done swelling: an owner may fire it.
    bool IsReady() const { return done && ready; }

    // The common two-state table: "IdleState" (the flight) with the given enter and update, and
    // "DeathState" (in the pool); initial state "DeathState".
    void BuildCommonTable(StateManager::StateAction<Bullet> flightEnter, StateManager::StateAction<Bullet> flightUpdate);

    // The shared handlers and conditions.
    void IdleStateOnEnter();
    void IdleStateOnExit();
    void DeathStateOnEnter();
    void DeathStateOnUpdate();
    void DeathStateOnExit();
    bool IsDone();
    bool IsReadyToFire();
    // The hit-spark settings again as the bullet's own emitter, attached to it (kinds without one).
    void CreateDefaultEmitter();

    // What the flying shots share (BulletStrikes.cpp).
    // The circle joins the ground group (side B), the bullet group and, when destroyable, the
    // player-attack group (side A).
    void JoinFlightGroups();
    // The player the circle touches in the bullet group, unless the player dashes through alive.
    namePlayer::Player* PlayerToStrike() const;
    // Hurts that player (forced, pushed by ImpactOnPlayer along MoveDirection), stops and ends the
    // flight; the player struck, or null.
    namePlayer::Player* StrikePlayer();
    // A strike that also webs the player for struggleCount turns; answers the done flag.
    bool HitPlayer();
    // Ends the flight on the level's lines ("fg"), a rock block, or once the flight timer (the death
    // timer while flying) is past the limit; answers the done flag.
    bool EndsOnLinesOrAfter(float flightLimit);
    bool TouchesLevelLines() const;
    // Half a turn a second, wrapping after a whole one.
    void Spin();

    Vector3 workVector[2];     // free for kinds: a target point, a direction
    float workValue[4] = {};   // free for kinds: timers, homing time, lifetime
    float HitDamage;
    int MoveDirection;         // +1 or -1: the common flight goes along x this way
    float health;
    float startHealth;         // health again at the end of every flight
    float Range;
    float BulletSpeed;         // units per second
    float deathTimer = 0.0f;   // the swell's clock
    float extraValue = 0.0f;   // free for kinds
    bool done = true;          // not in flight
    bool destroyable;          // the player's attacks can end its flight
    bool ready = false;        // the swell is over
    bool workFlag = false;     // free for kinds
    int struggleCount = 0;     // turns a web costs the player to break
    Vector3 ImpactOnPlayer;    // knock-back given to the player
    Vector3 spawnPosition;
    Vector3 startScale;        // the scale of every new flight
    nameCollMesh::CollMesh_Circle* circle = nullptr;
    nameCollMesh::CollMesh_Base* secondMesh = nullptr; // some kinds'
    Emitter* emitter = nullptr;
    Emitter* emitter2 = nullptr;
    Emitter* emitter3 = nullptr;
    // Homing kinds: the object homed on while it flies, or null to home on workVector[0].
    nameBaseObject::BaseObj* homingTarget = nullptr;
    StateManager::StateMachine<Bullet>* stateMachine = nullptr; // "BulletSM"
    int* animLoops = nullptr;  // passes of the running sprite animation, from Init on

private:
    void ReleaseResources();

    bool listed = false;
};

// The first bullet of a pool that may be fired, or null.
Bullet* FirstReady(const std::list<Bullet*>& pool);

// "BulletFactory"'s creator: null, reported, for a record without a name or a set-up.
nameBaseObject::BaseObj* CreateBullet(void* record);
}
