// GenbuSM: the turtle's intro, its fight loop and its death. Which attack comes next depends on where
// the hero stands, on the timers, on the damage taken since the last withdraw and on the health;
// randomness only sets timer lengths, the number and turn of the charges and where Leechers appear.
#include <cmath>

#include "bosses/Genbu.h"
#include "enemies/Bullet.h"
#include "enemies/Enemy.h"
#include "engine/Camera.h"
#include "engine/GameStateManager.h"
#include "engine/CollMesh.h"
#include "engine/ProcessManager.h"
#include "engine/SoundManager.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "platform/Random.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "player/PlayerData.h"

namespace nameGenbu
{
namespace
{
// The sound numbers are indices handed to gSoundManager as they stand.
constexpr SoundIndex kRoarSound = 15;
constexpr SoundIndex kFanSound = 17;
constexpr SoundIndex kBeamSound = 18;
constexpr int kBeamFrame = 12;            // the "mouthcannon" frame the beam fires and holds on
constexpr float kRoarShake = 30.0f;
constexpr float kRoarShakePeriod = 0.1f;  // seconds
constexpr unsigned kRoarShakeSteps = 30;
constexpr unsigned kHitTint = 0xFF7373;
// Pushes are given without a sign; the handlers negate x when Genbu faces left.
constexpr float kSmashPushX = 60.0f;
constexpr float kSmashPushY = 35.0f;
constexpr float kBeamPushX = 20.0f;
constexpr float kBeamPushY = 10.0f;
constexpr float kBeamSpeedLow = 70.0f;    // units per second of the beam's particles
constexpr float kBeamSpeedHigh = 72.0f;
constexpr float kFanRise = 10.0f;         // the fans leave from this far above Genbu
constexpr float kSummonRise = 20.0f;      // summoned Leechers appear up to this far above Genbu
constexpr float kSummonSpread = 20.0f;    // and this far to either side
constexpr int kReviveSummon = 2;          // the summon whose first Leecher carries the revive soul
constexpr float kSlowMotion = 0.1f;
constexpr float kSlowMotionRate = 20.0f;
constexpr float kSlowMotionTime = 2.5f;   // real seconds
constexpr GameStateId kNextState = GS_LEVEL1_PART5;

void Shake()
{
    if (Camera::Camera* camera = gGraphicsManager.camera)
        camera->StartShake(kRoarShake, kRoarShakePeriod, kRoarShakeSteps, 0);
}

float DeltaTime()
{
    return static_cast<float>(gTimeManager.deltaTime);
}

}

// Idle leads to a summon, the cannon or a withdraw. The withdraw opens a second loop of Turtling,
// a charge and a volley, which repeats until a head smash leads back to Idle. States are looked up
// by plain strings, so a name used in a transition must match the one given to AddState exactly.
void Genbu::BuildStateMachine()
{
    using G = Genbu;
    stateMachine = gStateManager.CreateStateMachine(this);
    stateMachine->SetName("GenbuSM");
    auto* m = stateMachine;
    m->AddState("GenbuWait", &G::WaitEnter, nullptr, nullptr);
    m->AddState("GenbuWarCry", &G::WarCryEnter, nullptr, &G::WarCryExit);
    m->AddState("GenbuIdle", &G::IdleEnter, nullptr, nullptr);
    m->AddState("GenbuWithdraw", &G::WithdrawEnter, &G::WithdrawUpdate, &G::WithdrawExit);
    m->AddState("GenbuTurtling", &G::TurtlingEnter, nullptr, nullptr);
    m->AddState("GenbuHeadSmash", &G::HeadSmashEnter, &G::ShellRiseUpdate, &G::HeadSmashExit);
    m->AddState("GenbuHeadRecover", &G::HeadRecoverEnter, &G::ShellRiseUpdate, nullptr);
    m->AddState("GenbuMouthCannon", &G::MouthCannonEnter, &G::MouthCannonUpdate, &G::MouthCannonExit);
    m->AddState("GenbuBreathIn", &G::BreathInEnter, nullptr, nullptr);
    m->AddState("GenbuRoarSummon", &G::RoarSummonEnter, &G::RoarSummonUpdate, &G::RoarSummonExit);
    m->AddState("GenbuChargeCW", &G::ChargeCWEnter, nullptr, nullptr);
    m->AddState("GenbuChargeCCW", &G::ChargeCCWEnter, nullptr, nullptr);
    m->AddState("GenbuTripleShot", &G::TripleShotEnter, nullptr, nullptr);
    m->AddState("GenbuHomingShot", &G::HomingShotEnter, nullptr, nullptr);
    m->AddState("GenbuBulletRain", &G::BulletRainEnter, nullptr, nullptr);
    m->AddState("GenbuDead", &G::DeadEnter, &G::DeathClockUpdate, nullptr);
    m->AddState("GenbuDeadIdle", &G::DeadIdleEnter, &G::DeathClockUpdate, nullptr);

    auto from = [m](const char* state) { return m->GetState(state); };
    from("GenbuWait")->AddTransition("GenbuWarCry", &G::CanStartWarCry);
    from("GenbuWait")->AddTransition("GenbuIdle", &G::IsIntroDone);
    from("GenbuWarCry")->AddTransition("GenbuWait", &G::IsAnimationFinished);
    from("GenbuIdle")->AddTransition("GenbuBreathIn", &G::IsSummonDue);
    from("GenbuIdle")->AddTransition("GenbuMouthCannon", &G::IsCannonReady);
    from("GenbuIdle")->AddTransition("GenbuWithdraw", &G::IsWithdrawDue);
    from("GenbuIdle")->AddTransition("GenbuDead", &G::IsDead);
    from("GenbuBreathIn")->AddTransition("GenbuRoarSummon", &G::IsAnimationFinished);
    from("GenbuBreathIn")->AddTransition("GenbuDead", &G::IsDead);
    from("GenbuRoarSummon")->AddTransition("GenbuIdle", &G::IsAnimationFinished);
    from("GenbuRoarSummon")->AddTransition("GenbuDead", &G::IsDead);
    from("GenbuMouthCannon")->AddTransition("GenbuIdle", &G::IsAnimationFinished);
    from("GenbuMouthCannon")->AddTransition("GenbuDead", &G::IsDead);
    from("GenbuHeadSmash")->AddTransition("GenbuHeadRecover", &G::IsAnimationFinished);
    from("GenbuHeadSmash")->AddTransition("GenbuDead", &G::IsDead);
    from("GenbuHeadRecover")->AddTransition("GenbuIdle", &G::IsAnimationFinished);
    from("GenbuHeadRecover")->AddTransition("GenbuDead", &G::IsDead);
    from("GenbuWithdraw")->AddTransition("GenbuTurtling", &G::IsAnimationFinished);
    from("GenbuWithdraw")->AddTransition("GenbuDead", &G::IsDead);
    // No transition from here to the volleys leads to GenbuDead. If health is already at zero on
    // reaching Turtling, the death has to wait until GenbuHeadSmash is entered.
    from("GenbuTurtling")->AddTransition("GenbuHeadSmash", &G::CanHeadSmash);
    from("GenbuTurtling")->AddTransition("GenbuChargeCW", &G::CanChargeClockwise);
    from("GenbuTurtling")->AddTransition("GenbuChargeCCW", &G::CanChargeCounterClockwise);
    from("GenbuChargeCW")->AddTransition("GenbuTripleShot", &G::IsChargeOverForTripleShot);
    from("GenbuChargeCW")->AddTransition("GenbuHomingShot", &G::IsChargeOverForHomingShot);
    from("GenbuChargeCCW")->AddTransition("GenbuBulletRain", &G::IsAnimationFinished);
    from("GenbuTripleShot")->AddTransition("GenbuTurtling", &G::IsAnimationFinished);
    from("GenbuHomingShot")->AddTransition("GenbuTurtling", &G::IsAnimationFinished);
    from("GenbuBulletRain")->AddTransition("GenbuTurtling", &G::IsAnimationFinished);
    from("GenbuDead")->AddTransition("GenbuDeadIdle", &G::IsAnimationFinished);
    m->SetInitialState("GenbuWait");
}

void Genbu::WaitEnter()
{
    gProcessManager.SetAnimation(this, "idle");
}

void Genbu::WarCryEnter()
{
    gSoundManager.Play(kRoarSound);
    gProcessManager.SetAnimation(this, "roar");
    Shake();
}

// Set on the way out so that, back in GenbuWait, CanStartWarCry fails and Genbu waits for
// introDone instead of roaring again.
void Genbu::WarCryExit()
{
    warCryDone = true;
}

// Both attack timers start afresh on every return to Idle, so time spent in a summon or in the
// shell does not count towards the next attack. The withdraw length is read again each time, which
// picks up a change of phase.
void Genbu::IdleEnter()
{
    gProcessManager.SetAnimation(this, "idle");
    withdrawTimer.baseDuration = kWithdrawTimerBase[phase];
    withdrawTimer.Restart();
    cannonTimer.Restart();
    if (targetEmitter)
    {
        targetEmitter->MoveTo(weakCircles[1]->GetWorldPosition());
        targetEmitter->emitting = true;
        targetEmitter->Emit();
    }
}

// damageTaken is cleared in no other state handler, so damage carries over from Idle through the
// cannon and the summon. Left uncleared, it would keep IsWithdrawDue true and IsCannonReady false
// at the next Idle.
void Genbu::WithdrawEnter()
{
    if (targetEmitter)
        targetEmitter->emitting = false;
    SetFlag(GENBU_FLAG::IMMUNE, true);
    gProcessManager.SetAnimation(this, "withdraw");
    damageTaken = 0.0f;
}

// The platform lines sink by one unit per second of game time for as long as the withdraw lasts;
// ShellRiseUpdate brings them back at the same rate.
void Genbu::WithdrawUpdate()
{
    for (nameCollMesh::CollMesh_Line* line : shellLines)
        line->offset.y -= DeltaTime();
}

// The number of charges is the phase's table value plus 0 or 1: with a value of 3, a draw of 8
// gives 3 and a draw of 9 gives 4. It is set here and not in TurtlingEnter because Turtling is
// entered again after each volley, which would refill the count without end.
void Genbu::WithdrawExit()
{
    chargesLeft = kCharges[phase] + platform::Random15() % 2;
    chargesDone = 0;
}

void Genbu::TurtlingEnter()
{
    // The turn is tossed at each entry, so it can change from one charge to the next. In phase 0
    // the flag is left as it was.
    if (phase >= 1)
        SetFlag(GENBU_FLAG::CHARGE_CCW, platform::Random15() % 2 == 0);
    gProcessManager.SetAnimation(this, "turtling");
    turtleTimer.baseDuration = kTurtleTimerBase[phase];
    turtleTimer.Restart();
}

void Genbu::HeadSmashEnter()
{
    SetFlag(GENBU_FLAG::IMMUNE, false);
    // FLIP means facing left. With centreX at 50 and the hero at 20 the comparison is true, so an
    // unflipped Genbu turns and a flipped one stays.
    if (player && (centreX > player->position.x) != IsFlagSet(FLIP))
        FlipFacing();
    gProcessManager.SetAnimation(this, "headsmash");
}

// Shared by the smash and the recovery, so the shell goes on rising across both. The height is
// tested before the step and not clamped after it, so the lines can stop above their rest height
// by less than one update's movement.
void Genbu::ShellRiseUpdate()
{
    if (ShellTopEndY() >= shellTopRest.y)
        return;
    for (nameCollMesh::CollMesh_Line* line : shellLines)
        line->offset.y += DeltaTime();
}

// The blow lands as the state is left, not on a particular frame. A hero who is no longer on the
// facing side by then escapes it.
void Genbu::HeadSmashExit()
{
    if (!IsPlayerOnFacingSide())
        return;
    const Vector3 push(IsFlagSet(FLIP) ? -kSmashPushX : kSmashPushX, kSmashPushY, 0.0f);
    HurtPlayer(kHeadSmashDamage[phase], push, false, kHitTint);
}

void Genbu::HeadRecoverEnter()
{
    gProcessManager.SetAnimation(this, "headRecover");
}

void Genbu::MouthCannonEnter()
{
    gProcessManager.SetAnimation(this, "mouthcannon");
    // The facing is taken once, so the beam and the push in MouthCannonUpdate keep the same
    // direction for the whole attack.
    facingSign = IsFlagSet(FLIP) ? -1 : 1;
    if (beamEmitter)
    {
        beamEmitter->position.x = headCircle->GetWorldPosition().x;
        beamEmitter->config.SpeedHigh = facingSign * kBeamSpeedLow;
        beamEmitter->config.SpeedLow = facingSign * kBeamSpeedHigh;
    }
    // Arms the one-time start in MouthCannonUpdate; a flag left over from the last cannon would
    // keep the beam from starting.
    SetFlag(GENBU_FLAG::BEAM_ON, false);
}

// The beam frame lasts several updates, and BEAM_ON keeps the emitter, sound and delay timer from
// being started again on each. Damage waits for the delay to run out, then is requested on every
// update that finds the hero in the beam on that frame.
void Genbu::MouthCannonUpdate()
{
    if (!IsFlagSet(GENBU_FLAG::BEAM_ON) && frame == kBeamFrame)
    {
        SetFlag(GENBU_FLAG::BEAM_ON, true);
        if (beamEmitter)
        {
            beamEmitter->emitting = true;
            beamEmitter->Emit();
        }
        gSoundManager.Play(kBeamSound);
        gTimeManager.StartTimer(&beamDelayTimer);
    }
    if (HasRunOut(beamDelayTimer) && frame == kBeamFrame && IsPlayerInBeam())
        HurtPlayer(kBeamDamage[phase], Vector3(facingSign * kBeamPushX, kBeamPushY, 0.0f), true, kHitTint);
}

// This also runs when death cuts the cannon short, so the timer, sound and particles are shut off
// here and not at the end of the animation.
void Genbu::MouthCannonExit()
{
    gTimeManager.StopTimer(&beamDelayTimer);
    // Stopped however the sound was loaded and whether or not the beam got to start it.
    SoundIndex beam = kBeamSound;
    gSoundManager.Stop(&beam);
    if (beamEmitter)
        beamEmitter->emitting = false;
}

void Genbu::BreathInEnter()
{
    gProcessManager.SetAnimation(this, "breathIn");
}

// Starting summonTimer here makes the first Leecher wait one full interval. ARMOURED lasts until
// RoarSummonExit, which runs on the way to Idle and to GenbuDead alike.
void Genbu::RoarSummonEnter()
{
    gProcessManager.SetAnimation(this, "roar");
    Shake();
    gTimeManager.StartTimer(&summonTimer);
    SetFlag(GENBU_FLAG::ARMOURED, true);
}

// Once per interval this roars and revives the first Leecher whose dead flag is set. With none
// dead it still roars and restarts the timer but spawns nothing, so the size of the pool is the
// limit.
void Genbu::RoarSummonUpdate()
{
    if (!HasRunOut(summonTimer))
        return;
    gSoundManager.Play(kRoarSound);
    gTimeManager.StartTimer(&summonTimer);
    nameEnemy::Enemy* sleeper = nullptr;
    for (nameEnemy::Enemy* leecher : leechers)
    {
        if (leecher && leecher->dead)
        {
            sleeper = leecher;
            break;
        }
    }
    if (!sleeper)
        return;
    // Tested after the search, so an interval without a dead Leecher does not use up the soul and
    // a later one in the same summon can still give it. IsSummonDue has already raised the count,
    // so it reads 2 during the second summon.
    if (summonCount == kReviveSummon && !IsFlagSet(GENBU_FLAG::REVIVE_GIVEN))
    {
        SetFlag(GENBU_FLAG::REVIVE_GIVEN, true);
        sleeper->dropRevive = true;
    }
    // A draw of half kRandomMax gives dy = 10 and dx = 20 - 20 = 0; the highest draw gives 20 for
    // both.
    const float dy = platform::Random15() / (platform::kRandomMax / kSummonRise);
    const float dx = platform::Random15() / (platform::kRandomMax / (2.0f * kSummonSpread)) - kSummonSpread;
    sleeper->spawnPosition.x = position.x + dx;
    sleeper->spawnPosition.y = position.y + dy;
    sleeper->Respawn();
}

void Genbu::RoarSummonExit()
{
    SetFlag(GENBU_FLAG::ARMOURED, false);
}

// A clockwise charge starts unflipped, a counter-clockwise one flipped. Both move the two counters
// that CanHeadSmash reads to decide when the shell loop ends.
void Genbu::ChargeCWEnter()
{
    if (IsFlagSet(FLIP))
        FlipFacing();
    gProcessManager.SetAnimation(this, "charging");
    --chargesLeft;
    ++chargesDone;
}

void Genbu::ChargeCCWEnter()
{
    if (!IsFlagSet(FLIP))
        FlipFacing();
    gProcessManager.SetAnimation(this, "charging");
    --chargesLeft;
    ++chargesDone;
}

// This volley is aimed at where the hero stands now; without a hero, targetBase keeps its default.
// All three volleys draw on the same bullets and bulletCursor.
void Genbu::TripleShotEnter()
{
    gSoundManager.Play(kFanSound);
    FanShot shot;
    shot.count = 3;
    shot.lifetime = 5.0f;
    shot.damage = kTripleShotDamage[phase];
    shot.homingTime = 3.0f;
    shot.endAngle = 150.0f;
    shot.startAngle = 40.0f;
    shot.speed = 50.0f;
    shot.start = Vector3(position.x, position.y + kFanRise, position.z);
    if (player)
        shot.targetBase = player->position;
    FireFan(bullets, bulletCursor, shot);
}

void Genbu::HomingShotEnter()
{
    gSoundManager.Play(kFanSound);
    FanShot shot;
    shot.count = 3;
    shot.lifetime = 3.5f;
    shot.damage = kHomingShotDamage[phase];
    shot.homingTime = 8.0f;
    shot.endAngle = 150.0f;
    shot.startAngle = 40.0f;
    shot.speed = 30.0f;
    shot.start = Vector3(position.x, position.y + kFanRise, position.z);
    if (player)
        shot.targetBase = player->position;
    // Unlike the triple shot, this volley is given the hero himself as well as his position. Its
    // speed is lower too, 30 against 50.
    shot.targetObject = player;
    FireFan(bullets, bulletCursor, shot);
}

void Genbu::BulletRainEnter()
{
    gSoundManager.Play(kFanSound);
    FanShot shot;
    shot.count = 11;
    shot.lifetime = 30.0f;
    shot.damage = kBulletRainDamage[phase];
    shot.homingTime = 10.0f;
    shot.endAngle = 140.0f;
    shot.startAngle = 40.0f;
    shot.speed = 40.0f;
    shot.start = Vector3(position.x, position.y + kFanRise, position.z);
    // The rain is based on Genbu's own position, so it needs no hero and no null check.
    shot.targetBase = position;
    shot.spacing = Vector3(20.0f, 0.0f, 0.0f);
    FireFan(bullets, bulletCursor, shot);
}

void Genbu::DeadEnter()
{
    Shake();
    gProcessManager.SetAnimation(this, "death");
    // Using find means that a missing entry counts as 0 orbs and is not added to the chart.
    const auto exp = gPlayerData.expChart.find("Genbu");
    const unsigned orbs = exp == gPlayerData.expChart.end() ? 0u : static_cast<unsigned>(exp->second);
    if (orbs > 0)
        gInventory.SpawnExpOrbs(&position, orbs, orbs, 1.0f);
    gPlayerData.SkillPoints += 1;
    gTimeManager.targetTimeScale = kSlowMotion;
    gTimeManager.timeScaleRate = kSlowMotionRate;
    // The whole pool is marked dead so that no Leecher outlives Genbu. RoarSummonUpdate cannot
    // bring one back, since GenbuDead leads on to GenbuDeadIdle and nowhere else.
    for (nameEnemy::Enemy* leecher : leechers)
        if (leecher)
            leecher->dead = true;
}

// Both death states add to the same deathTime. It counts real time because the game clock is
// slowed: at a scale of 0.1, 2.5 seconds of game time would take 25 real ones. Current and target
// scale go to 1 together, so no ramp pulls the speed down again.
void Genbu::DeathClockUpdate()
{
    if (deathTime > kSlowMotionTime)
    {
        gTimeManager.scaleResetArmed = false;
        gTimeManager.scaleResetHeld = false;
        gTimeManager.timeScale = gTimeManager.targetTimeScale = 1.0f;
    }
    deathTime += static_cast<float>(gTimeManager.realDeltaTime);
}

void Genbu::DeadIdleEnter()
{
    gProcessManager.SetAnimation(this, "deathIdle");
    gSceneManager.FadeToState(kNextState, 0.0f, nameSceneManager::StateFadeCause::BossDefeat);
}

bool Genbu::CanStartWarCry()
{
    return awake && !warCryDone;
}

bool Genbu::IsIntroDone()
{
    return introDone;
}

// A true answer also counts the summon, so this must be asked only when the transition will be
// taken. The count is checked before it indexes the thresholds. With a threshold of 50, health at
// 50 percent is not yet due and 49 is.
bool Genbu::IsSummonDue()
{
    if (summonCount >= kSummonCount || kSummonThreshold[summonCount] <= HealthPercent())
        return false;
    ++summonCount;
    return true;
}

// This and IsWithdrawDue never hold together. At or above the damage limit the cannon is ruled
// out; below it, the withdraw needs one of the position tests made here to fail.
bool Genbu::IsCannonReady()
{
    return PlayerInFront() && centreY > player->position.y && !IsPlayerTouchingBody() &&
           HasRunOut(cannonTimer.timer) && damageTaken < kWithdrawDamage[phase];
}

bool Genbu::IsWithdrawDue()
{
    if (damageTaken >= kWithdrawDamage[phase])
        return true;
    if (!HasRunOut(withdrawTimer.timer))
        return false;
    return !PlayerInFront() || IsPlayerTouchingBody() || (player && player->position.y >= centreY);
}

bool Genbu::IsDead()
{
    return health <= 0.0f;
}

// With no charges left the smash comes at once, wherever the hero is. Before that it takes two
// charges, an expired timer and a hero beside the shell.
bool Genbu::CanHeadSmash()
{
    return (IsPlayerBesideShell() && HasRunOut(turtleTimer.timer) && chargesDone > 1) || chargesLeft <= 0;
}

bool Genbu::CanChargeClockwise()
{
    return !IsFlagSet(GENBU_FLAG::CHARGE_CCW) && HasRunOut(turtleTimer.timer) && chargesLeft > 0;
}

bool Genbu::CanChargeCounterClockwise()
{
    return phase >= 1 && IsFlagSet(GENBU_FLAG::CHARGE_CCW) && HasRunOut(turtleTimer.timer) && chargesLeft > 0;
}

// After a clockwise charge, phases 0 and 1 lead to the triple shot and later ones to the homing
// shot. A counter-clockwise charge leads to the bullet rain whatever the phase.
bool Genbu::IsChargeOverForTripleShot()
{
    return IsAnimationFinished() && phase < 2;
}

bool Genbu::IsChargeOverForHomingShot()
{
    return IsAnimationFinished() && phase >= 2;
}
}
