// Enemy: every ordinary enemy of the game, one class built from its kind's type record (EnemyInfo)
// and given its behaviour by its kind name. The constructor runs the set-up registered under that exact
// name (RegisterEnemyKind, from the kind's own file): it fills the "EnemySM" machine with the kind's
// states and adds whatever meshes, emitters and bullets the kind needs. "EnemyFactory" (EnemyFactory.cpp)
// makes enemies and refuses a kind without a type record or without a set-up.
//
// Frame order: the state machine runs first (handlers see the previous frame's contacts), then the
// collision update, then Update (the ground response), then the object manager moves the enemy.
// A dead enemy stays in the object lists, invisible and without collision, until Respawn wakes it;
// owners keep pools of dormant enemies this way. Main thread only.
//
// The shared stock of handlers and conditions (EnemyStates.cpp) is what every kind builds its table
// from. Conditions that read a flag of the same name are called after it: IsHit -> HasBeenHit,
// IsAttacking -> WantsToAttack, IsOnPlatform -> StandsOnPlatform.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "data/TypeRecords.h"
#include "engine/GameObj.h"
#include "engine/MobileObj.h"
#include "engine/SoundManager.h"
#include "engine/StateManager.h"
#include "player/EnemyObj.h"

namespace nameCollMesh
{
class CollMesh_AABB;
class CollMesh_Base;
class CollMesh_Circle;
}
namespace nameAnimationObj
{
class AnimationObjClass;
}
namespace nameBullet
{
class Bullet;
}
namespace namePlayer
{
class Player;
}

namespace nameEnemy
{
class Enemy;

// A kind's set-up: fills the machine, adds the kind's meshes and emitters, ends by choosing the
// initial state. Runs inside the constructor, after the four circles and the machine exist.
using EnemySetUp = void (*)(Enemy& enemy);

// Registers a set-up under the exact kind name; call it from a static initialiser of the kind's file
// (static const bool registered = RegisterEnemyKind("Basher", &SetUpBasher);). A second registration
// of a name is reported and ignored. Returns true.
bool RegisterEnemyKind(const std::string& kindName, EnemySetUp setUp);
// The set-up registered under the name, or null.
EnemySetUp FindEnemyKind(const std::string& kindName);

// Rules of a few kinds that the shared code applies, derived once from the kind name.
struct KindRules
{
    SoundIndex deathSound = 20;
    // The attack circle's x offset is negative while flipped; the other kinds draw theirs the other way.
    bool attackLeadsWhenFlipped = false;
    // On a platform after more than five flinches, hits neither hurt nor push.
    bool guardsAfterFlinches = false;
    // Bounces off every line it touches and stops when it dies.
    bool bouncesOffLines = false;
    // Dies into a poison cloud: a respawn puts out both kind emitters.
    bool poisonDeath = false;
};
KindRules RulesForKind(const std::string& kindName);

// What one life of an enemy changes: its clocks, counters and the flags its kind keeps. The values
// the record and the kind's set-up leave are kept, and Respawn puts them back, so a revived enemy
// starts clean (a Hono that blew itself up drops its loot again; a Jorogumo that had flinched six
// times flinches again).
struct EnemyLife
{
    explicit EnemyLife(const EnemyInfo& info);

    float flinchDamage = 0.0f; // damage taken since the last flinch
    float stateTimer = 0.0f;   // seconds in the current state
    float kindTimer = 0.0f;    // a second clock some kinds use
    float turnTimer = 0.0f;    // seconds since the chase last turned towards the player
    float PushUpTimer;         // seconds still to wait in Idle before a chase may start
    float blinkTimer = 0.0f;
    int HitUpCounter;          // flinches so far
    bool IsAttacking;          // the player is in reach
    bool IsPatroling;
    bool IsPlatformAhead;      // the patrol is over
    bool IsHit;                // a hit arrived; in DamagedState the blink phase
    bool jumped = false;       // a chase jump was made and no line touched since
    bool withdrawn = false;    // in its shell: hits do nothing
    bool noDrop = false;       // the next death drops neither soul nor EXP
    bool gravityOn = true;     // ApplyFacing applies gravity
    int attackChoice = 0;      // the current attack of kinds with several
    bool poisonBurstPending = false; // the swollen body has still to burst
    bool poisonCloudActive = false;  // the poison cloud hurts
    bool closeRange = false;   // MiniGenbu: the hero was inside the detect circle when it withdrew
    int bashCount = 0;         // blows left in the current series, the rest counted as one
    bool hideFlag = false;     // wants to go back into the ground
    bool sproutFlag = false;   // the player was seen while hidden
};

class Enemy : public nameMobileObj::MobileObj, public nameEnemyObj::EnemyObj, public nameGameObj::GameObj,
              public EnemyLife
{
public:
    // Needs a registered set-up for the record's name (the factory checks that first).
    explicit Enemy(const EnemyInfo& info);
    ~Enemy() override;

    void Init() override;
    // Out of every list, emitters and meshes released, machine and animation gone, its bullets and
    // effects deleted. Safe to repeat.
    void Free() override;
    Vector3* GetPosition() override;
    // The ground response: stand on, walk along and bounce off the level lines the ground circle touches.
    void Update() override;

    bool TakeDamage(float damage, const Vector3* knockback, int slam, bool onGround) override;
    bool CanBeKnockedBack() override { return knockable; }
    bool CanBePushed() override { return knockable; }

    // Back to full health at the spawn position, visible, with a fresh life (EnemyLife); DeathState
    // leaves by IsRevived next update.
    void Respawn();

    // Kind helpers.
    void RegisterMeshes();
    // Out of every group, the body box too; the meshes stay and can be registered again.
    void DestroyMeshes();
    // The per-frame step of every update handler: attack-circle mirroring, growing effects, gravity.
    void ApplyFacing();
    // Hurts the player behind each "Vesker" contact of the attack circle (group 2), pushed by
    // (MoveDirection * x, y, z).
    void HitPlayer(float damage, float x, float y, float z);
    void HitPlayer(float damage, const Vector3& push) { HitPlayer(damage, push.x, push.y, push.z); }
    // The same after pulling the player onto the attack circle's centre, up to 1 higher.
    void HitPlayerRandomPush(float damage, float x, float y, float z);
    // Death sound, then a Revive soul (once) or a soul from the kind's chart row.
    void DropLoot();
    // EXP orbs worth the kind's chart value, one EXP each (none without a row).
    void SpawnExpOrbs();
    // The contact of the detect circle that is the player's (an object "Vesker" in group 2), or null.
    nameCollMesh::CollMesh_Base* PlayerInDetectRange() const;
    // Turns towards a world x (flip set unless it is strictly to the right) and moves that way.
    void FaceTowards(float x);
    void SetMoveDirectionFromFlip();
    // Leaves the chaser count if counted.
    void LeaveChase();
    // Adds count bullets of the named kind to the bullet list, made through "BulletFactory" from the
    // kind's type record; a kind without a record or a set-up adds none (the factory reports it).
    void AddBullets(const std::string& bulletName, int count);

    // The shared states (EnemyStates.cpp).
    void IdleStateOnEnter();
    void IdleStateOnUpdate();
    void PatrolingStateOnEnter();
    void PatrolingStateOnUpdate();
    void ChasingStateOnEnter();
    void ChasingStateOnUpdate();
    void AttackStateOnEnter();
    void AttackStateOnUpdate();
    void AttackStateOnExit();
    void DamagedStateOnEnter();
    void DamagedStateOnUpdate();
    void DamagedStateOnExit();
    void DeathStateOnEnter();
    void DeathStateOnUpdate();
    void DeathStateOnExit();
    void UpdateFacingOnly();
    void ResetAfterAttack();
    void ResetStateTimer();

    // The shared conditions.
    bool IdleTimeOver();
    bool CanStartChase();
    bool HasBeenHit();
    bool IsDead();
    bool IsRevived();
    bool IsPatrolOver();
    bool WantsToAttack();
    bool LostPlayer();
    bool AttackAnimationAtFrame9();
    bool FlinchDelayOver();
    bool IsPlayerInDetectRange();
    bool FlinchThresholdReached();
    bool IsAnimationFinished();
    bool IsAttackFinished();
    bool StandsOnPlatform();

    // The six-state table of the Scanvenger with "IdleState" first, which other kinds take and change.
    // Its DeathState uses the given enter and update (the shared ones by default); a kind's own
    // handlers may be free functions of its file taking the enemy.
    void BuildGenericTable(StateManager::StateAction<Enemy> deathEnter = &Enemy::DeathStateOnEnter,
                           StateManager::StateAction<Enemy> deathUpdate = &Enemy::DeathStateOnUpdate);
    // The kind's body box around its position, given by half its width and height; in no group yet.
    nameCollMesh::CollMesh_AABB* CreateBodyBox(const Vector3& offset, const Vector3& halfExtents);

    bool dropRevive = false;   // the next death drops a Revive soul instead of a chart soul
    bool givesExp = true;      // death spawns EXP orbs
    float Speed;               // walking speed, units per second; the states rewrite it
    float LagTime;             // seconds since the ground circle last touched a line
    float flinchThreshold = 0.0f;
    float ChaseSpeed;          // carried from the record; the chase sets its own speed
    float Gravity;             // carried from the record; gravity is the object manager's
    float jumpSpeed = 0.0f;    // upward speed of the chase jump
    float health;
    float maxHealth;
    float HitDamage;
    float growthRate = 0.0f;   // scale per second of the playing effect objects
    int MoveDirection;         // +1 right, -1 left
    bool IsChasing;            // counted in gChasingEnemyCount
    bool IsOnPlatform;         // stands on a line, or did less than 0.15 s ago
    bool knockable = true;     // knock-back adds to the velocity
    bool dead = false;         // health fell below 1
    bool groundResponse = true;
    Vector3 ImpactOnPlayer;    // the knock-back the attack gives the player
    Vector3 spawnPosition;     // patrol home; Respawn returns here
    Vector3 CirclePos;         // the ground circle's own offset, restored after death
    int* animLoops = nullptr;  // passes of the running sprite animation, from Init on
    nameCollMesh::CollMesh_Circle* groundCircle = nullptr; // group 0, side B
    nameCollMesh::CollMesh_Circle* detectCircle = nullptr; // group 2, side A
    nameCollMesh::CollMesh_Circle* bodyCircle = nullptr;   // groups 3, 4 and 8, side A: what the player hits
    nameCollMesh::CollMesh_Circle* attackCircle = nullptr; // group 2, side A
    nameCollMesh::CollMesh_AABB* bodyBox = nullptr;        // some kinds'
    Emitter* kindEmitter1 = nullptr;
    Emitter* kindEmitter2 = nullptr;
    std::vector<nameAnimationObj::AnimationObjClass*> effectObjects; // owned, made by the set-up
    StateManager::StateMachine<Enemy>* stateMachine = nullptr;       // "EnemySM"
    std::list<nameBullet::Bullet*> bullets;                          // owned, made by the set-up
    KindRules rules;

private:
    void ReleaseResources();
    // The player behind a contact, when the contact is the player's.
    static namePlayer::Player* PlayerBehind(const nameCollMesh::CollMesh_Base* contact);

    bool listed = false;
    EnemyLife lifeStart; // as the record and the kind's set-up left it
};

// The first contact of the circle that belongs to the player (an object named "Vesker") and to the
// group, or null: no player, no target.
nameCollMesh::CollMesh_Base* PlayerContact(const nameCollMesh::CollMesh_Circle* circle, unsigned group);

// "EnemyFactory"'s creator: null, reported, for a record whose kind has no type record or no set-up.
nameBaseObject::BaseObj* CreateEnemy(void* record);
// The level editor's placing: the cursor object's type, texture, layer, rotation and position go into
// the record; nothing without a cursor.
void FillEnemyInfoFromCursor(EnemyInfo& out);
}

// Enemies counted as chasing the player; at most kMaxChasers at a time.
extern int gChasingEnemyCount;
constexpr int kMaxChasers = 4;
// Enemies killed since the game started; raised in one place, Enemy::TakeDamage.
extern int gEnemyKillCount;
