// Namahage: the forest's demon, boss of the forest clearing. It slashes with its sword at a hero by its
// left side, stomps to send two shockwaves out along the floor, leaps high and comes down on the hero,
// and calls its six dormant minions back to life. Every hit drains a stagger pool (empty: five seconds
// stunned); at three health marks an armour grows on one part (left arm, right arm, then the head when
// health reaches 0) and must be broken by hits on that part. The fight ends when the head's armour is
// broken. Defeat gives EXP, a skill point and a slow-motion finish, and raises `defeated`.
//
// The clearing's script creates it (a new Namahage joins the object manager's lists, which own it) and
// reads `defeated`; its machine "NamahageSM" (NamahageStates.cpp) runs the fight and the clearing may
// force it into "StompState" during the intro. The player may be missing at any time: everything that
// would aim at it then has no target. Main thread only.
#pragma once

#include <list>
#include <vector>

#include "engine/GameObj.h"
#include "engine/MobileObj.h"
#include "engine/StateMachine.h"
#include "player/EnemyObj.h"

class BossHealthBar;
struct AnimProcess;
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
namespace nameEnemy
{
class Enemy;
}
namespace namePlayer
{
class Player;
}
namespace namePropsClass
{
class PropsClass;
}

namespace nameNamahage
{
constexpr float kGroundY = -1.61113f; // the height it stands and lands at
constexpr float kStartHealth = 5250.0f;
constexpr float kStaggerPool = 1000.0f;
constexpr int kShockBoxCount = 6;
// Hits that break each armour.
constexpr int kLeftArmourHits = 40;
constexpr int kRightArmourHits = 40;
constexpr int kHeadArmourHits = 20;

class Namahage : public nameMobileObj::MobileObj, public nameEnemyObj::EnemyObj, public nameGameObj::GameObj
{
public:
    // Built, registered and owned by the object manager, with its health bar, meshes, machine,
    // effects, shadow and minions.
    explicit Namahage(const Vector3* position);
    ~Namahage() override;

    void Init() override;
    // Out of every list; emitters, meshes, machine, animation and health bar released. Safe to repeat.
    void Free() override;
    Vector3* GetPosition() override;

    // Only the amount counts; always answers true.
    bool TakeDamage(float amount, const Vector3* knockback, int slam, bool onGround) override;

    // The step most states share: revive clock, shadow, jump request, hit blink, shockwave, armours.
    void CommonUpdate();
    // The stomp effects go back under the shock boxes (the demon may have moved in a jump).
    void RepositionStompEffects();

    // The registered player, or null: no target.
    namePlayer::Player* Target() const;
    // The first contact of mesh that is the player's body in the enemy-attack group, or null.
    static nameCollMesh::CollMesh_Base* PlayerContact(const nameCollMesh::CollMesh_Base* mesh);
    // Any contact with the player's attacks.
    static bool StruckBy(const nameCollMesh::CollMesh_Base* mesh);
    // Frames of the running animation still to come before it wraps (0 without an animation).
    int FramesLeft() const;
    bool AnimationFinished() const;

    // The states (NamahageStates.cpp).
    void BuildStateMachine();
    void IdleStateOnEnter();
    void IdleStateOnUpdate();
    void DamagedStateOnEnter();
    void DamagedStateOnUpdate();
    void DamagedStateOnExit();
    void DeathStateOnEnter();
    void DeathStateOnUpdate();
    void DeathIdleStateOnEnter();
    void DeathIdleStateOnUpdate();
    void SummonStateOnEnter();
    void SummonStateOnExit();
    void SummonIdleStateOnEnter();
    void SummonIdleStateOnUpdate();
    void SummonIdleStateOnExit();
    void StompStateOnEnter();
    void StompStateOnExit();
    void SwordStateOnEnter();
    void SwordStateOnUpdate();
    void SwordStateOnExit();
    void JumpStateOnEnter();
    void JumpStateOnUpdate();
    void JumpStateOnExit();
    void JumpIdleStateOnEnter();
    void JumpIdleStateOnUpdate();
    void JumpIdleStateOnExit();
    bool IsDefeated();
    bool IsStompReady();
    bool IsSummonDue();
    bool IsSwordReady();
    bool IsStaggered();
    bool WantsToJump();
    bool IsStunOver();
    bool IsSummonOver();
    bool HasLanded();
    // The three shockwave steps from the middle outwards, 0.18 s apart.
    void StartShockwave();
    // Wakes the first dead minion somewhere above the clearing and returns it; none dead: null. A
    // summon (not a call from the air) also stops its fall and may give it a Revive soul.
    nameEnemy::Enemy* ReviveMinion(bool summoning);

    float health = kStartHealth; // not floored: may end below 0
    BossHealthBar* healthBar = nullptr;
    bool defeated = false;
    bool isHit = false;
    bool shockwaveActive = false;
    bool headArmour = false;
    bool rightArmour = false;
    bool leftArmour = false;
    bool armourTint = false;
    bool jumpPending = false;
    bool landed = false;
    bool landingStomp = false;
    bool zoomedIn = false;
    float damageScale = 0.4f;
    float shockStepTimer = 0.0f;
    float shockTickTimer = 0.0f;
    float stateClock = 0.0f;
    float jumpTimer = 0.0f;
    float attackCooldown = 0.0f; // also DeathIdleState's clock
    float blinkTimer = 0.0f;
    float hitTimer = 0.0f;
    float stunTimer = 0.0f;
    float deathTime = 0.0f; // real seconds
    float reviveDropTimer = 0.0f;
    float staggerPool = kStaggerPool;
    int headHits = 0;
    int rightHits = 0;
    int leftHits = 0;
    int shockStepsLeft = 0;
    int shockPair[2] = {0, 0};
    int* animLoopCount = nullptr;
    AnimProcess* animation = nullptr;
    StateManager::StateMachine<Namahage>* stateMachine = nullptr; // "NamahageSM"
    nameCollMesh::CollMesh_Circle* rightCircle = nullptr;
    nameCollMesh::CollMesh_AABB* stompBox = nullptr;
    nameCollMesh::CollMesh_Circle* leftCircle = nullptr;
    nameCollMesh::CollMesh_Circle* headCircle = nullptr;
    nameCollMesh::CollMesh_AABB* bodyBox = nullptr;
    nameCollMesh::CollMesh_AABB* shockBoxes[kShockBoxCount] = {};
    std::list<nameEnemy::Enemy*> minions;                            // owned by the object manager
    std::vector<nameAnimationObj::AnimationObjClass*> stompEffects; // owned by the object manager
    Emitter* targetEmitter = nullptr;
    Emitter* stunEmitter = nullptr;
    Emitter* burstEmitters[3] = {};
    namePropsClass::PropsClass* shadow = nullptr; // owned by the object manager
    bool blinkPhase = false;

private:
    void CreateMeshes();
    void BuildAttackMeshes();
    void SetUpParticles();
    void CreateMinions();
    void UpdateHitBlink();
    void UpdateShockwave();
    void UpdateArmours();
    void ReleaseResources();

    bool listed = false;
};
}
