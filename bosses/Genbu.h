// Genbu: the cave's boss, a giant turtle that fights from the spot where the arena creates it. It
// smashes with its head at a hero beside it, fires its mouth cannon at a hero in front of and below
// it, hides in its shell to charge and fire fans of homing bullets, and roars up swarms of Leechers
// from its pool. Its back is a platform (three lines) that hurts whoever stands on it. Damage: double
// on the tail gem, a quarter while it roars, none while it hides, and less in each of its three health
// phases. It dies into slow motion and fades the game to the closing cut-scene.
//
// The arena (levels/Level1Boss.cpp) creates it after the level's player and drives its intro through
// awake and introDone. It enters the object manager's lists in its own Init and is deleted with the
// level. Its bullets and Leechers are ordinary objects of the object manager; the health bar is its
// own. The state machine "GenbuSM" is built in GenbuStates.cpp. Main thread only.
#pragma once

#include <list>
#include <vector>

#include "engine/GameObj.h"
#include "engine/MobileObj.h"
#include "engine/StateManager.h"
#include "engine/Timer.h"
#include "player/EnemyObj.h"

class BossHealthBar;
class Emitter;

namespace nameCollMesh
{
class CollMesh_AABB;
class CollMesh_Base;
class CollMesh_Circle;
class CollMesh_Line;
}
namespace nameBullet
{
class Bullet;
}
namespace nameEnemy
{
class Enemy;
}
namespace namePlayer
{
class Player;
}

namespace nameGenbu
{
// Genbu's own bits of GameObj::flags.
namespace GENBU_FLAG
{
enum : unsigned
{
    IMMUNE = 6,       // in its shell: every hit is refused
    CHARGE_CCW = 7,   // the next charge turns counter-clockwise (bullet rain)
    ARMOURED = 8,     // roaring: damage counts a quarter
    BEAM_ON = 9,      // this cannon shot's beam has started
    REVIVE_GIVEN = 10, // the Leecher with the revive soul has been summoned
};
}

// A timer restarted to a base duration plus a random share of its range.
struct RandomTimer
{
    Timer timer;
    float baseDuration = 0.0f;
    float randomRange = 0.0f;

    void Restart();
};

// A timer has run out once it has been started and its elapsed time reached its duration.
inline bool HasRunOut(const Timer& timer)
{
    return timer.elapsed > 0.0f && timer.elapsed >= timer.duration;
}

constexpr float kMaxHealth = 3600.0f;
constexpr int kPhaseCount = 3;
constexpr int kSummonCount = 3;
constexpr int kBulletPool = 40;
constexpr int kLeecherPool = 15;

// The phase tables.
constexpr float kPhaseThreshold[kPhaseCount] = {60.0f, 30.0f, 0.0f}; // health %
constexpr float kDamageMultiplier[kPhaseCount] = {1.0f, 0.8f, 0.6f};
constexpr float kWithdrawTimerBase[kPhaseCount] = {6.0f, 4.5f, 3.0f};     // seconds
constexpr float kWithdrawDamage[kPhaseCount] = {500.0f, 330.0f, 250.0f};
constexpr float kTurtleTimerBase[kPhaseCount] = {0.7f, 0.6f, 0.4f};       // seconds
constexpr int kCharges[kPhaseCount] = {1, 2, 3};
constexpr float kHeadSmashDamage[kPhaseCount] = {40.0f, 50.0f, 60.0f};
constexpr float kBeamDamage[kPhaseCount] = {0.2f, 0.25f, 0.3f};          // per update
constexpr float kTripleShotDamage[kPhaseCount] = {15.0f, 18.75f, 22.5f};
constexpr float kHomingShotDamage[kPhaseCount] = {20.0f, 25.0f, 30.0f};
constexpr float kBulletRainDamage[kPhaseCount] = {30.0f, 37.5f, 45.0f};
constexpr float kSummonThreshold[kSummonCount] = {90.0f, 60.0f, 30.0f}; // health %

// What a fan of bullets is: how many, how they fly and where they aim.
struct FanShot
{
    int count = 0;
    float lifetime = 0.0f;   // seconds
    float damage = 0.0f;
    float homingTime = 0.0f; // seconds
    float endAngle = 0.0f;   // degrees
    float startAngle = 0.0f; // degrees
    float speed = 0.0f;      // units per second
    Vector3 start;
    Vector3 targetBase;
    Vector3 spacing;
    nameBaseObject::BaseObj* targetObject = nullptr;
};

class Genbu : public nameMobileObj::MobileObj, public nameEnemyObj::EnemyObj, public nameGameObj::GameObj
{
public:
    // Builds and registers the boss at the position; the level's player must exist already.
    explicit Genbu(const Vector3* position);
    ~Genbu() override;

    void Init() override;
    // Emitters, meshes, timers, machine, animation and health bar released, out of every list. Safe
    // to repeat.
    void Free() override;
    Vector3* GetPosition() override;
    // The shell's contact damage and the end of the hit tint, once a frame.
    void Update() override;

    // Refused (false) while immune; otherwise counts the hit and answers true.
    bool TakeDamage(float damage, const Vector3* knockback, int slam, bool onGround) override;

    // Turns Genbu round: the head, mouth, weak points and beam move to the other side.
    void FlipFacing();

    // Fires up to shot.count bullets of the pool in a fan, starting at the cursor; bullets in flight
    // and empty pool entries are passed over, and the cursor moves past every entry looked at.
    // Returns how many were fired.
    int FireFan(std::vector<nameBullet::Bullet*>& pool, unsigned& cursor, const FanShot& shot);

    float HealthPercent() const { return health / kMaxHealth * 100.0f; }

    // The contact tests (the hero as a contact "Vesker" in group 2, from the last collision update).
    bool IsPlayerTouchingBody();
    bool IsPlayerBesideShell();
    bool IsPlayerOnFacingSide();
    bool IsPlayerInBeam();
    bool IsAnimationFinished();
    // The hero is on the side Genbu faces, judged from its centre (not a contact).
    bool PlayerInFront() const;

    // GenbuSM (GenbuStates.cpp).
    void BuildStateMachine();
    void WaitEnter();
    void WarCryEnter();
    void WarCryExit();
    void IdleEnter();
    void WithdrawEnter();
    void WithdrawUpdate();
    void WithdrawExit();
    void TurtlingEnter();
    void HeadSmashEnter();
    void ShellRiseUpdate();
    void HeadSmashExit();
    void HeadRecoverEnter();
    void MouthCannonEnter();
    void MouthCannonUpdate();
    void MouthCannonExit();
    void BreathInEnter();
    void RoarSummonEnter();
    void RoarSummonUpdate();
    void RoarSummonExit();
    void ChargeCWEnter();
    void ChargeCCWEnter();
    void TripleShotEnter();
    void HomingShotEnter();
    void BulletRainEnter();
    void DeadEnter();
    void DeathClockUpdate();
    void DeadIdleEnter();
    bool CanStartWarCry();
    bool IsIntroDone();
    bool IsSummonDue();
    bool IsCannonReady();
    bool IsWithdrawDue();
    bool IsDead();
    bool CanHeadSmash();
    bool CanChargeClockwise();
    bool CanChargeCounterClockwise();
    bool IsChargeOverForTripleShot();
    bool IsChargeOverForHomingShot();

    float health = kMaxHealth;
    int summonCount = 0;
    int chargesLeft = 0;
    int chargesDone = 0;
    int facingSign = 1;
    float damageTaken = 0.0f;   // since the last withdraw
    Vector3 shellTopRest;       // the shell top's end point at rest
    Vector3 homePosition;
    int phase = 0;
    namePlayer::Player* player = nullptr;
    float centreX = 0.0f;       // the point the hero's side and height are judged from
    float centreY = 0.0f;
    bool awake = false;
    bool warCryDone = false;
    bool introDone = false;
    BossHealthBar* healthBar = nullptr;
    int* animLoopCount = nullptr;
    StateManager::StateMachine<Genbu>* stateMachine = nullptr; // "GenbuSM"
    nameCollMesh::CollMesh_Circle* bodyCircle = nullptr;
    nameCollMesh::CollMesh_Circle* headCircle = nullptr;
    nameCollMesh::CollMesh_Circle* mouthCircle = nullptr;
    nameCollMesh::CollMesh_Circle* weakCircles[2] = {}; // inner, outer
    nameCollMesh::CollMesh_Circle* sideCircles[2] = {}; // left, right
    nameCollMesh::CollMesh_AABB* shellBox = nullptr;
    nameCollMesh::CollMesh_AABB* beamBox = nullptr;
    nameCollMesh::CollMesh_Line* shellLines[3] = {};    // +x slope, top, -x slope
    RandomTimer cannonTimer;
    RandomTimer withdrawTimer;
    RandomTimer turtleTimer;
    Timer flashTimer;
    Timer beamDelayTimer;
    Timer contactTimer;
    Timer summonTimer;
    float deathTime = 0.0f;     // real seconds spent dead
    std::vector<nameBullet::Bullet*> bullets; // owned by the object manager
    std::list<nameEnemy::Enemy*> leechers;    // owned by the object manager
    unsigned bulletCursor = 0;
    Emitter* beamEmitter = nullptr;
    Emitter* targetEmitter = nullptr;

private:
    void CreateMeshes(const Vector3& at);
    void CreatePools();
    void CreateEffects();
    void ReleaseResources();
    void HurtPlayer(float damage, const Vector3& knockback, bool force, unsigned colour);
    bool PlayerOn(const nameCollMesh::CollMesh_Base* mesh) const;
    float ShellTopEndY() const;

    bool listed = false;
};
}
