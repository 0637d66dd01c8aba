// Basher: a heavy brute that walks up to the hero and strikes a series of blows, each lunging forward,
// shaking the screen and sending out a growing ring of distortion. Only more than 100 damage since
// its last stagger staggers it. Its sprite faces left, so flipped means facing right.
#include "enemies/Enemy.h"
#include "engine/AnimationObj.h"
#include "engine/Camera.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/GameStateManager.h"
#include "engine/ProcessManager.h"
#include "engine/Random.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "player/Player.h"

namespace nameEnemy
{
namespace
{
constexpr float kFlinchThreshold = 100.0f;   // damage since the last stagger
constexpr float kWaveGrowth = 300.0f;        // scale units per second of a playing wave
constexpr int kWaveCount = 3;
constexpr int kWaveTexture = 42;
const Vector3 kWaveScale(20.0f, 20.0f, 0.0f);
constexpr float kPatrolReturnDistance = 6.0f; // units from home before a patrol turns back
constexpr float kPatrolSpeedLow = 8.0f;      // units per second
constexpr float kPatrolSpeedHigh = 12.0f;
constexpr float kApproachSpeed = 20.0f;
constexpr float kApproachTurnPeriod = 0.6f;  // seconds between re-facings while approaching
constexpr float kApproachFirstTurn = 5.0f;   // past the period, so the first update faces at once
constexpr int kSeriesLength = 4;             // three blows and the rest
constexpr float kRestTime = 1.5f;            // seconds of rest after a series
constexpr int kBlowSound = 100;
constexpr float kShakePeriod = 0.075f;
constexpr unsigned kShakeSteps = 2;

struct Strike
{
    int frame;
    float lungeSpeed; // units per second while the frame lasts
    float shake;      // camera shake amplitude
    float damage;
    float pushX, pushY;
};
// Rows are matched by frame number alone, so the numbers must follow the sprite's frames. A blow
// on frame 6 lunges at 100 units per second for 40 damage, one on frame 21 at 75 for 80.
constexpr Strike kStrikes[] = {
    {6, 100.0f, 30.0f, 40.0f, 50.0f, 30.0f},
    {21, 75.0f, 50.0f, 80.0f, 80.0f, 40.0f},
};

bool IsWavePlaying(const nameAnimationObj::AnimationObjClass* wave)
{
    return namePlayer::IsEffectPlaying(*wave);
}

// Flipped faces right: the Basher turns to a player strictly to its right. No player, no turn.
void FacePlayer(Enemy& basher)
{
    const namePlayer::Player* player = gGameStateManager.player;
    if (!player)
        return;
    basher.SetFlag(FLIP, player->position.x - basher.position.x > 0.0f);
    basher.MoveDirection = basher.IsFlagSet(FLIP) ? 1 : -1;
}

// Home lies to the right when the difference is positive: with the spawn at x 100 and the Basher
// at 90 it is 10, above 6, so it turns right. Within 6 units either way it keeps the facing it
// had.
void PatrolEnter(Enemy& basher)
{
    basher.stateTimer = 0.0f;
    basher.IsPlatformAhead = false;
    basher.Speed = RandomRange(kPatrolSpeedLow, kPatrolSpeedHigh);
    const float fromHome = basher.spawnPosition.x - basher.position.x;
    if (fromHome > kPatrolReturnDistance)
        basher.SetFlag(FLIP, true);
    else if (fromHome < -kPatrolReturnDistance)
        basher.SetFlag(FLIP, false);
    // Derived from the flag after the home check, so that walking direction and sprite agree even
    // when neither branch ran.
    basher.MoveDirection = basher.IsFlagSet(FLIP) ? 1 : -1;
    gProcessManager.SetAnimation(&basher, "crawling");
}

void ApproachEnter(Enemy& basher)
{
    gProcessManager.SetAnimation(&basher, "crawling");
    basher.Speed = kApproachSpeed;
    basher.turnTimer = kApproachFirstTurn;
}

// Re-facing on a timer instead of on each update lets a hero who slips past gain up to about 0.6 s
// before the Basher turns round. The timer field is shared with the rest at the end of a bash
// series, so each state sets it before relying on it.
void ApproachUpdate(Enemy& basher)
{
    basher.turnTimer += gTimeManager.GetDeltaTime();
    if (basher.turnTimer > kApproachTurnPeriod)
    {
        basher.turnTimer = 0.0f;
        FacePlayer(basher);
    }
    basher.ApplyFacing();
}

void ApproachExit(Enemy& basher)
{
    // Keeps the walking speed of 20 from carrying over into Idle or Bash.
    basher.Speed = 0.0f;
}

// Runs once per step of a series, with bashCount counting down: 4 and 3 play "attack", 2 plays
// "Lattack", and 1 is the rest, which plays "idle" and restarts turnTimer. The count is 0 from
// then on, which is what SeriesOver waits for.
void BashEnter(Enemy& basher)
{
    // Re-arms the wave for this blow; StrikeOn sends one while the flag is down.
    basher.IsAttacking = false;
    const int blowsLeft = basher.bashCount;
    if (blowsLeft == 1)
    {
        basher.turnTimer = 0.0f;
        gProcessManager.SetAnimation(&basher, "idle");
    }
    else
    {
        gSoundManager.Play(kBlowSound);
        gProcessManager.SetAnimation(&basher, blowsLeft == 2 ? "Lattack" : "attack");
    }
    // Aim is taken on the first and third blows. The second keeps the direction of the first, so a
    // hero who gets behind the Basher is not followed until the third.
    if (blowsLeft == 4 || blowsLeft == 2)
        FacePlayer(basher);
    basher.bashCount = blowsLeft - 1;
}

// Takes the first idle wave from the pool and restarts it at the attack circle. If all are still
// playing, the blow goes without a wave, and the flag set at the end stops later updates of the
// same blow from trying again.
void SendWave(Enemy& basher)
{
    for (nameAnimationObj::AnimationObjClass* wave : basher.effectObjects)
    {
        if (IsWavePlaying(wave))
            continue;
        wave->animationToPlay = "idle";
        wave->playCount = 1;
        wave->SetFlag(FLIP, basher.IsFlagSet(FLIP));
        *wave->GetPosition() = basher.attackCircle->GetWorldPosition();
        // A reused wave still has the size it grew to, so it must start again from 20.
        wave->scale = kWaveScale;
        wave->SetFlag(DIRTY, true);
        break;
    }
    basher.IsAttacking = true;
}

// Runs on each update while the strike frame lasts: lunge, shake and hit are applied again each
// time, while IsAttacking limits the wave to one per blow.
void StrikeOn(Enemy& basher, const Strike& strike)
{
    if (!basher.IsAttacking)
        SendWave(basher);
    basher.Speed = strike.lungeSpeed;
    if (gGraphicsManager.camera)
        gGraphicsManager.camera->StartShake(strike.shake, kShakePeriod, kShakeSteps, 0);
    basher.HitPlayer(strike.damage, strike.pushX, strike.pushY, 0.0f);
}

void BashUpdate(Enemy& basher)
{
    // Cleared before the strike rows are checked, so the lunge ends as soon as the sprite leaves a
    // strike frame.
    basher.Speed = 0.0f;
    basher.turnTimer += gTimeManager.GetDeltaTime();
    for (const Strike& strike : kStrikes)
    {
        if (basher.frame == strike.frame)
            StrikeOn(basher, strike);
    }
    // Keeps the first playing wave in the pool on the moving attack circle; the loop stops there,
    // so further waves still playing are not moved.
    for (nameAnimationObj::AnimationObjClass* wave : basher.effectObjects)
    {
        if (!IsWavePlaying(wave))
            continue;
        wave->SetFlag(FLIP, basher.IsFlagSet(FLIP));
        *wave->GetPosition() = basher.attackCircle->GetWorldPosition();
        break;
    }
    basher.ApplyFacing();
}

bool PlayerLeftDetectRange(Enemy& basher)
{
    return !basher.IsPlayerInDetectRange();
}

// A condition with a side effect: the count has to be set here, before BashEnter reads it. Setting
// it in BashEnter would restart the series at each blow, since Bash re-enters itself.
bool StartsSeries(Enemy& basher)
{
    if (!PlayerContact(basher.attackCircle, COLLISION_GROUP::ENEMY_ATTACK))
        return false;
    basher.bashCount = kSeriesLength;
    return true;
}

// Cannot hold together with NextBlow, as one needs a count of 0 and the other a count above it.
// The timer also runs during the blows, but BashEnter zeroes it when the rest begins, so the 1.5 s
// are counted from there.
bool SeriesOver(Enemy& basher)
{
    return basher.bashCount == 0 && basher.turnTimer > kRestTime;
}

bool NextBlow(Enemy& basher)
{
    return basher.bashCount != 0 && basher.IsAnimationFinished();
}

void SetUpBasher(Enemy& basher)
{
    basher.flinchThreshold = kFlinchThreshold;
    basher.growthRate = kWaveGrowth;
    // The waves are made once and reused by SendWave, one layer number above the Basher's own. A
    // larger pool allows more rings to overlap.
    for (int i = 0; i < kWaveCount; ++i)
    {
        auto* wave = nameAnimationObj::AnimationObjClass::Create("distortion", kWaveTexture, basher.layer + 1,
                                                                 &basher.position, &kWaveScale);
        wave->effectKind = 1;
        basher.effectObjects.push_back(wave);
    }
    auto& machine = *basher.stateMachine;
    machine.AddState("Idle", &Enemy::IdleStateOnEnter, &Enemy::IdleStateOnUpdate, &Enemy::ResetStateTimer);
    machine.AddState("Patrol", &PatrolEnter, &Enemy::PatrolingStateOnUpdate, nullptr);
    machine.AddState("Death", &Enemy::DeathStateOnEnter, &Enemy::DeathStateOnUpdate, &Enemy::DeathStateOnExit);
    machine.AddState("Bash", &BashEnter, &BashUpdate, nullptr);
    machine.AddState("Approach", &ApproachEnter, &ApproachUpdate, &ApproachExit);
    machine.AddState("Flinch", &Enemy::DamagedStateOnEnter, &Enemy::DamagedStateOnUpdate, &Enemy::DamagedStateOnExit);
    for (const char* from : {"Idle", "Patrol", "Approach", "Bash"})
        machine.GetState(from)->AddTransition("Death", &Enemy::IsDead);
    // Flinch itself is not in these lists: its one way out is to Idle, so a Basher that dies while
    // staggered reaches Death through Idle.
    for (const char* from : {"Idle", "Patrol", "Approach", "Bash"})
        machine.GetState(from)->AddTransition("Flinch", &Enemy::FlinchThresholdReached);
    machine.GetState("Death")->AddTransition("Idle", &Enemy::IsRevived);
    machine.GetState("Idle")->AddTransition("Patrol", &Enemy::IdleTimeOver);
    machine.GetState("Patrol")->AddTransition("Idle", &Enemy::IsPatrolOver);
    machine.GetState("Flinch")->AddTransition("Idle", &Enemy::FlinchDelayOver);
    machine.GetState("Idle")->AddTransition("Approach", &Enemy::IsPlayerInDetectRange);
    machine.GetState("Patrol")->AddTransition("Approach", &Enemy::IsPlayerInDetectRange);
    machine.GetState("Approach")->AddTransition("Idle", &PlayerLeftDetectRange);
    machine.GetState("Approach")->AddTransition("Bash", &StartsSeries);
    machine.GetState("Bash")->AddTransition("Idle", &SeriesOver);
    // The transition to itself is what drives the series, as each finished animation runs
    // BashEnter again for the next step.
    machine.GetState("Bash")->AddTransition("Bash", &NextBlow);
    machine.SetInitialState("Idle");
    basher.RegisterMeshes();
}

const bool registered = RegisterEnemyKind("Basher", &SetUpBasher);
}
}
