// The shared enemy states: wait, wander about the spawn point, chase the player, strike, flinch, die.
// The Scanvenger is exactly this table; the other kinds build theirs from these handlers and conditions.
#include <cmath>

#include "enemies/Enemy.h"
#include "engine/CollisionGroup.h"
#include "engine/ProcessManager.h"
#include "engine/Random.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"

namespace nameEnemy
{
namespace
{
constexpr float kIdleTime = 1.0f;             // seconds
constexpr float kPatrolTime = 1.5f;           // seconds
constexpr float kPatrolSpeedLow = 8.0f;       // units per second
constexpr float kPatrolSpeedHigh = 12.0f;
constexpr float kPatrolHomeReach = 6.0f;      // units from the spawn point before it walks back
constexpr float kChaseHeightReach = 5.0f;     // units above or below the detect circle
constexpr float kChaseDelayLow = 0.01f;       // seconds before the next chase may start
constexpr float kChaseDelayHigh = 0.05f;
constexpr float kChaseSpeedLow = 15.0f;       // units per second
constexpr float kChaseSpeedHigh = 21.0f;
constexpr float kChaseTurnTime = 1.0f;        // seconds between turns towards the player
constexpr float kChaseJumpDelay = 0.8f;       // seconds between chase jumps
constexpr float kChaseClimbSpeed = 15.0f;     // units per second while the player is above
constexpr int kLastHarmlessAttackFrame = 6;   // the swing hurts from the next frame on
constexpr int kAttackEndFrame = 9;
constexpr int kAttackEndSound = 22;
constexpr unsigned kFlinchColour = 0xFF7373;
// Shorter than one update at 60 a second (about 0.017 s), so at that rate the phase flips on every
// update from the second one on.
constexpr float kBlinkTime = 0.01f;           // seconds per blink phase
constexpr float kBlinkAlpha = 0.25f;
constexpr float kShiver = 0.3f;               // units
constexpr float kFlinchTime = 0.2f;           // seconds

float FrameTime()
{
    return static_cast<float>(gTimeManager.deltaTime);
}

// The cast gives null for any other mesh shape and for a null pointer, so both answer false.
bool IsCircle(const CollMesh_Base* mesh)
{
    return dynamic_cast<const CollMesh_Circle*>(mesh) != nullptr;
}
}

// Builds the six-state table around a death enter and update supplied by the kind, since dying is
// the part that differs. States are added before GetState fetches them, because each returned
// pointer is used at once without a null test. Several conditions linked here do more than answer:
// CanStartChase takes a place in the chase when it returns true.
void Enemy::BuildGenericTable(StateManager::StateAction<Enemy> deathEnter, StateManager::StateAction<Enemy> deathUpdate)
{
    auto& machine = *stateMachine;
    machine.AddState("IdleState", &Enemy::IdleStateOnEnter, &Enemy::IdleStateOnUpdate, &Enemy::ResetStateTimer);
    machine.AddState("PatrolingState", &Enemy::PatrolingStateOnEnter, &Enemy::PatrolingStateOnUpdate, nullptr);
    machine.AddState("ChasingState", &Enemy::ChasingStateOnEnter, &Enemy::ChasingStateOnUpdate,
                     &Enemy::ResetStateTimer);
    machine.AddState("AttackState", &Enemy::AttackStateOnEnter, &Enemy::AttackStateOnUpdate,
                     &Enemy::AttackStateOnExit);
    machine.AddState("DamagedState", &Enemy::DamagedStateOnEnter, &Enemy::DamagedStateOnUpdate,
                     &Enemy::DamagedStateOnExit);
    machine.AddState("DeathState", deathEnter, deathUpdate, &Enemy::DeathStateOnExit);

    auto* idle = machine.GetState("IdleState");
    idle->AddTransition("PatrolingState", &Enemy::IdleTimeOver);
    idle->AddTransition("ChasingState", &Enemy::CanStartChase);
    idle->AddTransition("DamagedState", &Enemy::HasBeenHit);
    idle->AddTransition("DeathState", &Enemy::IsDead);
    auto* patrol = machine.GetState("PatrolingState");
    patrol->AddTransition("IdleState", &Enemy::IsPatrolOver);
    patrol->AddTransition("ChasingState", &Enemy::CanStartChase);
    patrol->AddTransition("DamagedState", &Enemy::HasBeenHit);
    patrol->AddTransition("DeathState", &Enemy::IsDead);
    auto* chase = machine.GetState("ChasingState");
    chase->AddTransition("AttackState", &Enemy::WantsToAttack);
    chase->AddTransition("IdleState", &Enemy::LostPlayer);
    chase->AddTransition("DamagedState", &Enemy::HasBeenHit);
    chase->AddTransition("DeathState", &Enemy::IsDead);
    auto* attack = machine.GetState("AttackState");
    attack->AddTransition("ChasingState", &Enemy::AttackAnimationAtFrame9);
    attack->AddTransition("DamagedState", &Enemy::HasBeenHit);
    attack->AddTransition("IdleState", &Enemy::LostPlayer);
    attack->AddTransition("DeathState", &Enemy::IsDead);
    auto* damaged = machine.GetState("DamagedState");
    damaged->AddTransition("IdleState", &Enemy::FlinchDelayOver);
    damaged->AddTransition("DeathState", &Enemy::IsDead);
    // Death is not final: a revived enemy goes back through IdleState, whose enter handler clears
    // its speed and timer.
    machine.GetState("DeathState")->AddTransition("IdleState", &Enemy::IsRevived);
    machine.SetInitialState("IdleState");
}

void Enemy::IdleStateOnEnter()
{
    // Called on entering idle rather than on leaving ChasingState, because that exit also runs on
    // the way to an attack, during which the enemy still counts as chasing.
    LeaveChase();
    Speed = 0.0f;
    stateTimer = 0.0f;
    gProcessManager.SetAnimation(this, "idle");
}

void Enemy::IdleStateOnUpdate()
{
    const float dt = FrameTime();
    stateTimer += dt;
    // CanStartChase waits for PushUpTimer to reach zero, and among these handlers only this one
    // runs it down, and only with the player in range. An enemy that has just chased therefore
    // rests in idle for a moment, 0.01 to 0.05 s, before it may chase again.
    if (PlayerInDetectRange())
        PushUpTimer -= dt;
    ApplyFacing();
}

void Enemy::PatrolingStateOnEnter()
{
    stateTimer = 0.0f;
    // This flag is what ends the patrol, so one left set from the last walk would send the enemy
    // straight back to idle.
    IsPlatformAhead = false;
    Speed = RandomRange(kPatrolSpeedLow, kPatrolSpeedHigh);
    // FLIP set means facing left. With the spawn point at x = 0 and the enemy at 7, the distance
    // exceeds 6 and 0 < 7 sets FLIP, so it turns back left; at 5 it keeps the facing it had.
    if (std::fabs(position.x - spawnPosition.x) > kPatrolHomeReach)
        SetFlag(FLIP, spawnPosition.x < position.x);
    SetMoveDirectionFromFlip();
    gProcessManager.SetAnimation(this, "crawling");
}

void Enemy::PatrolingStateOnUpdate()
{
    stateTimer += FrameTime();
    // Running out of time raises the same flag as a platform ahead, so IsPatrolOver has one thing
    // to test.
    if (stateTimer > kPatrolTime)
        IsPlatformAhead = true;
    ApplyFacing();
}

// A transition test with side effects: a true answer has already counted this enemy among the
// chasers, and a refusal for lack of room may have turned it. Calling it just to ask would
// therefore upset the shared count.
bool Enemy::CanStartChase()
{
    const CollMesh_Base* playerCircle = nullptr;
    if (detectCircle)
    {
        for (const CollMesh_Base* contact : detectCircle->contacts)
        {
            // The height test below needs the centre of the player's circle, so a contact of
            // another shape is passed over even when it carries the player's name.
            if (contact->IsInGroup(COLLISION_GROUP::ENEMY_ATTACK) && IsCircle(contact) &&
                contact->GetObjectName() == "Vesker")
            {
                playerCircle = contact;
                break;
            }
        }
    }
    if (!playerCircle)
        return false;
    const Vector3 playerCentre = playerCircle->GetWorldPosition();
    const float height = std::fabs(detectCircle->GetWorldPosition().y - playerCentre.y);
    // Both limits must hold. With the detect circle at y = 10, a player centre at 14.9 passes and
    // one at 15 does not, as the height must be strictly below 5.
    if (!(height < kChaseHeightReach && PushUpTimer <= 0.0f))
        return false;
    // The count is shared by all chasing enemies, and IsChasing records that this one holds a
    // place in it.
    if (gChasingEnemyCount < kMaxChasers)
    {
        ++gChasingEnemyCount;
        IsChasing = true;
        return true;
    }
    // No place in the chase: it only turns to watch the player.
    if (playerCentre.x > position.x)
        SetFlag(FLIP, false);
    else if (playerCentre.x < position.x)
        SetFlag(FLIP, true);
    SetMoveDirectionFromFlip();
    return false;
}

void Enemy::ChasingStateOnEnter()
{
    turnTimer = 0.0f;
    // This delay is for the next chase, not the one starting now; it is spent later, in idle.
    PushUpTimer = RandomRange(kChaseDelayLow, kChaseDelayHigh);
    stateTimer = 0.0f;
    // Faces the player at once, because the update's own turn comes only after turnTimer has
    // passed a full second.
    if (const CollMesh_Base* player = PlayerInDetectRange())
        FaceTowards(player->GetWorldPosition().x);
    SetMoveDirectionFromFlip();
    Speed = RandomRange(kChaseSpeedLow, kChaseSpeedHigh);
    gProcessManager.SetAnimation(this, "crawling");
}

// Steering, jumping and the wish to attack are refreshed only while the enemy stands on a platform
// with the player in range. In the air it keeps its earlier IsAttacking value and course.
void Enemy::ChasingStateOnUpdate()
{
    const CollMesh_Base* player = PlayerInDetectRange();
    if (IsOnPlatform && player)
    {
        const float dt = FrameTime();
        const Vector3 playerCentre = player->GetWorldPosition();
        // Turning is limited to about once a second, so a player who leaps over the enemy gets
        // behind it for up to that long.
        if (turnTimer > kChaseTurnTime)
        {
            FaceTowards(playerCentre.x);
            turnTimer = 0.0f;
        }
        turnTimer += dt;
        // In this state stateTimer advances only inside this branch, so the jump delay measures
        // time with the player above. After 0.5 s above and any time below, a little over 0.3 s
        // more above is needed before a jump.
        if (playerCentre.y > groundCircle->GetWorldPosition().y)
        {
            if (IsOnPlatform && !jumped && stateTimer > kChaseJumpDelay)
            {
                velocity.y = jumpSpeed;
                jumped = true;
                stateTimer = 0.0f;
            }
            velocity.x = static_cast<float>(MoveDirection) * kChaseClimbSpeed;
            stateTimer += dt;
        }
        // Cleared before the search so that the wish to attack reflects only the contacts present
        // now, not an earlier touch.
        IsAttacking = false;
        for (const CollMesh_Base* contact : bodyCircle->contacts)
        {
            if (contact->IsInGroup(COLLISION_GROUP::ENEMY_ATTACK) && contact->GetObjectName() == "Vesker")
            {
                IsAttacking = true;
                break;
            }
        }
    }
    ApplyFacing();
}

void Enemy::AttackStateOnEnter()
{
    Speed = 0.0f;
    stateTimer = 0.0f;
    gProcessManager.SetAnimation(this, "attack");
}

void Enemy::AttackStateOnUpdate()
{
    // The swing can hurt from frame 7, and HitPlayer is called on each update from then until the
    // state is left, not once per swing.
    if (frame > kLastHarmlessAttackFrame)
        HitPlayer(HitDamage, ImpactOnPlayer);
    stateTimer += FrameTime();
    ApplyFacing();
}

void Enemy::AttackStateOnExit()
{
    gSoundManager.Play(kAttackEndSound);
    stateTimer = 0.0f;
    // Left set, this would make WantsToAttack true as soon as the chase resumed; now the chase has
    // to find a new touch first.
    IsAttacking = false;
}

void Enemy::DamagedStateOnEnter()
{
    Speed = 0.0f;
    gProcessManager.SetAnimation(this, "damaged");
    ++HitUpCounter;
    stateTimer = 0.0f;
    blinkTimer = 0.0f;
    colour = kFlinchColour;
}

void Enemy::DamagedStateOnUpdate()
{
    const float dt = FrameTime();
    // IsHit doubles as the blink phase here. In the generic table it arrives true, so the first
    // flip gives false: full alpha and a step of 0.3 to the left. The next gives true: alpha 0.25
    // and 0.3 to the right, so each pair of steps cancels. Flipping it cannot restart the flinch,
    // as that table has no HasBeenHit link out of DamagedState.
    if (blinkTimer > kBlinkTime)
    {
        blinkTimer = 0.0f;
        IsHit = !IsHit;
        alpha = IsHit ? kBlinkAlpha : 1.0f;
        GetPosition()->x += IsHit ? kShiver : -kShiver;
    }
    blinkTimer += dt;
    stateTimer += dt;
    ApplyFacing();
}

void Enemy::DamagedStateOnExit()
{
    colour = 0xFFFFFF;
    blinkTimer = 0.0f;
    stateTimer = 0.0f;
    alpha = 1.0f;
    if (hitSparks)
        hitSparks->emitting = false;
    // The blink may stop in either phase, and a true value would send idle straight back into
    // DamagedState.
    IsHit = false;
}

void Enemy::UpdateFacingOnly()
{
    ApplyFacing();
}

void Enemy::ResetAfterAttack()
{
    stateTimer = 0.0f;
    alpha = 1.0f;
    attackChoice = 0;
}

void Enemy::ResetStateTimer()
{
    stateTimer = 0.0f;
}

bool Enemy::IdleTimeOver()
{
    return stateTimer > kIdleTime;
}

bool Enemy::HasBeenHit()
{
    return IsHit;
}

bool Enemy::IsPatrolOver()
{
    return IsPlatformAhead;
}

bool Enemy::WantsToAttack()
{
    return IsAttacking;
}

bool Enemy::LostPlayer()
{
    return PlayerInDetectRange() == nullptr;
}

bool Enemy::AttackAnimationAtFrame9()
{
    // Only frame 9 itself matches, so an attack animation used with this test must show that frame
    // while the state runs.
    return frame == kAttackEndFrame;
}

bool Enemy::FlinchDelayOver()
{
    return stateTimer > kFlinchTime;
}

bool Enemy::IsPlayerInDetectRange()
{
    return PlayerInDetectRange() != nullptr;
}

// Uses up what it tests: a true answer clears the damage gathered so far, so it must be asked once
// per decision. With a threshold of 10, a sum of 10 is not enough, while 10.5 answers true and
// starts again from 0.
bool Enemy::FlinchThresholdReached()
{
    if (!(flinchDamage > flinchThreshold))
        return false;
    flinchDamage = 0.0f;
    return true;
}

bool Enemy::IsAnimationFinished()
{
    // Without a loop counter the animation counts as unfinished.
    return animLoops && *animLoops != 0;
}

bool Enemy::IsAttackFinished()
{
    return !IsAttacking && IsAnimationFinished();
}
}
