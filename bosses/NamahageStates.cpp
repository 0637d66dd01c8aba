// "NamahageSM": the demon's fight. From IdleState it stomps at a hero on the floor near it, slashes at
// one by its left side, summons after every 20 s of idling, reels when its stagger pool is empty and
// leaps when the jump request of the common step is up; a hero that breaks the head's armour after
// health is gone sends it to DeathState. In the air it drifts over the hero and calls minions; the
// landing is a stomp of its own.
#include <algorithm>
#include <cmath>

#include "bosses/Namahage.h"
#include "enemies/Enemy.h"
#include "engine/AnimProcess.h"
#include "engine/Camera.h"
#include "engine/CollMesh.h"
#include "engine/GameObjectManager.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/SoundManager.h"
#include "engine/StateManager.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"
#include "platform/Random.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "player/PlayerData.h"

namespace nameNamahage
{
namespace
{
// x is the shadow's width: JumpIdleStateOnUpdate narrows the airborne shadow only while its x is
// above the standing 45, and JumpIdleStateOnExit then sets the exact scale.
const Vector3 kShadowStanding(45.0f, 13.5f, 0.0f);
const Vector3 kShadowStomping(20.0f, 8.5f, 0.0f);
constexpr float kShadowAirborneWidth = 80.0f;
constexpr float kShadowAirborneAlpha = 0.1f;
// The pace follows the frame rate, since no frame time enters: going from a width of 80 to 45
// takes about 1150 updates.
constexpr float kShadowShrink = 0.9995f; // per update while coming down
constexpr float kShadowShrinkBelow = 200.0f;

// The clock splits the choices in IdleState: below 20 a stomp or slash may start, from 20 on
// neither can, so a hero who stays close cannot put off the summons.
constexpr float kSummonAfter = 20.0f;   // seconds of idling
constexpr float kReviveFrom = 3.0f;     // seconds into SummonIdleState
constexpr float kSummonLength = 5.0f;
constexpr float kSummonCooldown = 2.0f;
constexpr float kStunLength = 5.0f;
constexpr float kSwordCooldown = 0.2f;
constexpr int kSwordFramesLeft = 5;     // the frame of the slash that strikes
constexpr float kSwordDamage = 30.0f;
constexpr float kSwordPush = 60.0f;
constexpr unsigned kHitColour = 0xFF7373;
constexpr float kTiny = 1.1920929e-7f;

// The shake values serve both SummonIdleStateOnEnter and StartShockwave, so a change here alters
// the stomps and landings too.
constexpr float kSummonShake = 30.0f;
constexpr float kSummonShakePeriod = 0.1f;
constexpr unsigned kSummonShakeSteps = 30;

constexpr float kJumpRise = 10.0f;      // units per second squared before the leap
constexpr float kJumpRiseCap = 200.0f;
constexpr float kLeapSpeed = 500.0f;
constexpr float kJumpZoomRate = 0.3f;
constexpr float kJumpZoom = 80.0f;
constexpr float kFallZoomRate = 0.6f;
constexpr float kFallZoom = 55.0f;
constexpr float kHighAbove = 100.0f;    // above the ground: high in the air
constexpr float kAirSummonEvery = 2.0f; // seconds, while high
constexpr float kDriftLeftOf = -7.0f;   // no drift when both are beyond these
constexpr float kDriftRightOf = 85.0f;
constexpr float kHighShadowFade = 0.05f; // alpha per second
constexpr float kLowShadowFade = 0.5f;
constexpr float kFallSpeedDivisor = 2.5f;
constexpr float kLongFrame = 0.5f;      // seconds; no gravity over a longer frame

constexpr float kReviveX = 60.0f;       // world x the minions come back around
constexpr float kReviveSpreadX = 15.0f;
constexpr float kReviveAboveLow = 30.0f;
constexpr float kReviveDropAfter = 45.0f; // seconds between Revive souls
constexpr float kDeathSlowMotion = 0.1f;
constexpr float kDeathSlowRate = 20.0f;
constexpr float kDeathSlowFor = 2.5f;   // real seconds
constexpr float kFadeOutRate = 2.0f;    // alpha per second
constexpr float kDefeatedAfter = 3.0f;  // seconds in DeathIdleState

constexpr SoundIndex kStunSound = 48;
constexpr SoundIndex kSwordSound = 49;

void SetShadowScale(namePropsClass::PropsClass* shadow, const Vector3& scale)
{
    if (shadow != nullptr)
        *shadow->GetScale() = scale;
}

// The sum is held at 1, so 0.98 raised by 0.05 ends at 1. The amount is per call; callers multiply
// a rate by the frame time first.
void RaiseShadowAlpha(namePropsClass::PropsClass* shadow, float amount)
{
    if (shadow != nullptr && shadow->alpha < 1.0f)
        shadow->alpha = std::min(1.0f, shadow->alpha + amount);
}

Camera::Camera* TheCamera()
{
    return gGraphicsManager.camera;
}

// The emitter is left on after its first burst, so whoever calls this must see to a SwitchOff
// later; for the death bursts that is DeathIdleStateOnEnter.
void BurstAndStay(Emitter* emitter, const Vector3& at)
{
    if (emitter == nullptr)
        return;
    emitter->MoveTo(at);
    emitter->emitting = true;
    emitter->Emit();
}

void SwitchOff(Emitter* emitter)
{
    if (emitter != nullptr)
        emitter->emitting = false;
}

float Dt()
{
    return float(gTimeManager.deltaTime);
}
}

// States are looked up by their strings, so a renamed state must change in its AddState, in every
// AddTransition that uses it and in SetInitialState. DeathState, DeathIdleState and JumpState do
// not run CommonUpdate; the other states do, SummonState and StompState with nothing added.
void Namahage::BuildStateMachine()
{
    BuildAttackMeshes();
    stateMachine = gStateManager.CreateStateMachine(this);
    StateManager::StateMachine<Namahage>& m = *stateMachine;
    m.SetName("NamahageSM");
    m.AddState("IdleState", &Namahage::IdleStateOnEnter, &Namahage::IdleStateOnUpdate, nullptr);
    m.AddState("DamagedState", &Namahage::DamagedStateOnEnter, &Namahage::DamagedStateOnUpdate,
               &Namahage::DamagedStateOnExit);
    m.AddState("DeathState", &Namahage::DeathStateOnEnter, &Namahage::DeathStateOnUpdate, nullptr);
    m.AddState("DeathIdleState", &Namahage::DeathIdleStateOnEnter, &Namahage::DeathIdleStateOnUpdate, nullptr);
    m.AddState("SummonState", &Namahage::SummonStateOnEnter, &Namahage::CommonUpdate, &Namahage::SummonStateOnExit);
    m.AddState("SummonIdleState", &Namahage::SummonIdleStateOnEnter, &Namahage::SummonIdleStateOnUpdate,
               &Namahage::SummonIdleStateOnExit);
    m.AddState("StompState", &Namahage::StompStateOnEnter, &Namahage::CommonUpdate, &Namahage::StompStateOnExit);
    m.AddState("SwordState", &Namahage::SwordStateOnEnter, &Namahage::SwordStateOnUpdate, &Namahage::SwordStateOnExit);
    m.AddState("JumpState", &Namahage::JumpStateOnEnter, &Namahage::JumpStateOnUpdate, &Namahage::JumpStateOnExit);
    m.AddState("JumpIdleState", &Namahage::JumpIdleStateOnEnter, &Namahage::JumpIdleStateOnUpdate,
               &Namahage::JumpIdleStateOnExit);

    auto from = [&m](const char* state) { return m.GetState(state); };
    from("IdleState")->AddTransition("DeathState", &Namahage::IsDefeated);
    from("IdleState")->AddTransition("StompState", &Namahage::IsStompReady);
    from("IdleState")->AddTransition("SummonState", &Namahage::IsSummonDue);
    from("IdleState")->AddTransition("SwordState", &Namahage::IsSwordReady);
    from("IdleState")->AddTransition("DamagedState", &Namahage::IsStaggered);
    from("IdleState")->AddTransition("JumpState", &Namahage::WantsToJump);
    from("DamagedState")->AddTransition("DeathState", &Namahage::IsDefeated);
    from("DamagedState")->AddTransition("IdleState", &Namahage::IsStunOver);
    // Neither summoning state leads to DamagedState, so a stagger pool emptied during a summons
    // takes effect only once the demon is idle again.
    from("SummonState")->AddTransition("DeathState", &Namahage::IsDefeated);
    from("SummonState")->AddTransition("SummonIdleState", &Namahage::AnimationFinished);
    from("SummonIdleState")->AddTransition("DeathState", &Namahage::IsDefeated);
    from("SummonIdleState")->AddTransition("IdleState", &Namahage::IsSummonOver);
    from("StompState")->AddTransition("DeathState", &Namahage::IsDefeated);
    from("StompState")->AddTransition("IdleState", &Namahage::AnimationFinished);
    from("StompState")->AddTransition("DamagedState", &Namahage::IsStaggered);
    from("SwordState")->AddTransition("DeathState", &Namahage::IsDefeated);
    from("SwordState")->AddTransition("IdleState", &Namahage::AnimationFinished);
    from("SwordState")->AddTransition("DamagedState", &Namahage::IsStaggered);
    from("DeathState")->AddTransition("DeathIdleState", &Namahage::AnimationFinished);
    // The two jump states have no way to DeathState. A demon defeated in the air first comes down,
    // and StompState then offers the way out.
    from("JumpState")->AddTransition("JumpIdleState", &Namahage::AnimationFinished);
    from("JumpIdleState")->AddTransition("StompState", &Namahage::HasLanded);
    m.SetInitialState("IdleState");
}

// Conditions. A requested jump holds back every other action until it has landed.
bool Namahage::IsDefeated()
{
    // Both parts are needed: with health at 0 but too few head hits the fight goes on.
    return health <= 0.0f && headHits >= kHeadArmourHits;
}

bool Namahage::IsStompReady()
{
    // Once landed is up the demon may attack again even if jumpPending is still set.
    const bool free = !jumpPending || landed;
    return free && attackCooldown <= 0.0f && PlayerContact(stompBox) != nullptr && stateClock < kSummonAfter;
}

bool Namahage::IsSummonDue()
{
    return (!jumpPending || landed) && stateClock >= kSummonAfter;
}

bool Namahage::IsSwordReady()
{
    const bool free = !jumpPending || landed;
    return free && attackCooldown <= 0.0f && PlayerContact(leftCircle) != nullptr && stateClock < kSummonAfter;
}

bool Namahage::IsStaggered()
{
    return staggerPool <= 0.0f;
}

bool Namahage::WantsToJump()
{
    return jumpPending && !landed && health > 0.0f;
}

bool Namahage::IsStunOver()
{
    return stunTimer >= kStunLength;
}

bool Namahage::IsSummonOver()
{
    return stateClock > kSummonLength;
}

bool Namahage::HasLanded()
{
    // StompStateOnEnter raises landingStomp when it finds landed set, so a touchdown counts here
    // only until its own stomp has begun.
    return landed && !landingStomp;
}

// stateClock is not cleared here, so idle time adds up across stomps and slashes: 12 s, a stomp
// and 8 s more make a summons due.
void Namahage::IdleStateOnEnter()
{
    SetShadowScale(shadow, kShadowStanding);
    gProcessManager.SetAnimation(this, "idle");
}

void Namahage::IdleStateOnUpdate()
{
    CommonUpdate();
    // This runs on below zero, which is why the attack conditions test for <= 0 and not for
    // equality.
    attackCooldown -= Dt();
    stateClock += Dt();
}

void Namahage::DamagedStateOnEnter()
{
    gSoundManager.Play(kStunSound);
    if (stunEmitter != nullptr && headCircle != nullptr)
    {
        stunEmitter->MoveTo(headCircle->GetWorldPosition());
        stunEmitter->emitting = true;
        stunEmitter->Emit();
    }
    stunTimer = 0.0f;
}

void Namahage::DamagedStateOnUpdate()
{
    stunTimer += Dt();
    CommonUpdate();
}

// The pool must be refilled on the way out. Left empty, it would keep IsStaggered true and send
// the demon from IdleState straight back to reeling.
void Namahage::DamagedStateOnExit()
{
    stunTimer = 0.0f;
    staggerPool = kStaggerPool;
    SwitchOff(stunEmitter);
}

void Namahage::DeathStateOnEnter()
{
    gProcessManager.SetAnimation(this, "deathAnimation");
    // The order pairs each part with the burst emitter of the same index: 0 head, 1 right, 2 left.
    // A part that is null leaves its emitter unused.
    nameCollMesh::CollMesh_Circle* parts[] = {headCircle, rightCircle, leftCircle};
    for (int i = 0; i < 3; ++i)
        if (parts[i] != nullptr)
            BurstAndStay(burstEmitters[i], parts[i]->GetWorldPosition());
    const auto exp = gPlayerData.expChart.find("Namahage");
    // A missing entry, zero or a negative number all give no experience; the test comes before the
    // cast because a negative value does not survive conversion to unsigned.
    const unsigned worth = exp != gPlayerData.expChart.end() && exp->second > 0 ? unsigned(exp->second) : 0u;
    gInventory.SpawnExpOrbs(&position, worth, worth, 1.0f);
    gPlayerData.SkillPoints += 1;
    // Minions still fighting leave the fight with their master.
    for (nameEnemy::Enemy* minion : minions)
        if (minion != nullptr && !minion->dead)
            minion->dead = true;
    // Only the target and the rate are set here; DeathStateOnUpdate puts the scale itself back to
    // 1.
    gTimeManager.targetTimeScale = kDeathSlowMotion;
    gTimeManager.timeScaleRate = kDeathSlowRate;
    alpha = 1.0f;
}

void Namahage::DeathStateOnUpdate()
{
    // Real time is counted because game time is slowed meanwhile: at a scale of 0.1, 2.5 real
    // seconds are only 0.25 s of game time. The reset repeats on each later update of this state,
    // which does no harm as it writes the same values.
    if (deathTime > kDeathSlowFor)
    {
        gTimeManager.scaleResetArmed = false;
        gTimeManager.scaleResetHeld = false;
        gTimeManager.timeScale = 1.0f;
        gTimeManager.targetTimeScale = 1.0f;
    }
    deathTime += float(gTimeManager.realDeltaTime);
}

void Namahage::DeathIdleStateOnEnter()
{
    gProcessManager.SetAnimation(this, "death");
    // The cooldown has no attack to hold back any more and serves as this state's clock, counting
    // up from 0 until defeated is set after 3 s.
    attackCooldown = 0.0f;
    for (Emitter* burst : burstEmitters)
        SwitchOff(burst);
}

void Namahage::DeathIdleStateOnUpdate()
{
    if (alpha > 0.0f)
    {
        // At 2 per second the demon fades from 1 to 0 in half a second, and the shadow takes the
        // same alpha, well before defeated is set.
        alpha = std::max(0.0f, alpha - kFadeOutRate * Dt());
        if (shadow != nullptr)
            shadow->alpha = alpha;
    }
    if (attackCooldown > kDefeatedAfter && !defeated)
        defeated = true;
    attackCooldown += Dt();
}

void Namahage::SummonStateOnEnter()
{
    gProcessManager.SetAnimation(this, "soulStrike");
}

void Namahage::SummonStateOnExit()
{
    // SummonIdleState reads the same clock. Left at 20 or more, it would satisfy IsSummonOver at
    // once and the summons would end before a minion came back.
    stateClock = 0.0f;
}

void Namahage::SummonIdleStateOnEnter()
{
    gProcessManager.SetAnimation(this, "soulStrikeIdle");
    if (Camera::Camera* camera = TheCamera())
        camera->StartShake(kSummonShake, kSummonShakePeriod, kSummonShakeSteps, 0);
}

void Namahage::SummonIdleStateOnUpdate()
{
    CommonUpdate();
    stateClock += Dt();
    // At most one minion returns per update, so several dead ones come back over successive
    // updates in the stretch from 3 s to 5 s.
    if (stateClock > kReviveFrom)
        ReviveMinion(true);
}

void Namahage::SummonIdleStateOnExit()
{
    attackCooldown = kSummonCooldown;
    stateClock = 0.0f;
}

// Takes the first dead minion in list order, moves its spawn point and respawns it; returns null
// when none is dead. summoning is true for the summons on the ground and false for calls from the
// air, which leave the minion's velocity and its soul drop alone.
nameEnemy::Enemy* Namahage::ReviveMinion(bool summoning)
{
    auto dead = std::find_if(minions.begin(), minions.end(),
                             [](const nameEnemy::Enemy* minion) { return minion != nullptr && minion->dead; });
    if (dead == minions.end())
        return nullptr;
    nameEnemy::Enemy* minion = *dead;
    // A draw of 0 gives 30 above the demon and a draw of 32767 gives 40; for x the same draws give
    // 45 and 75. Height follows the demon, so a call from the air spawns higher, while x is fixed
    // in the world.
    const float dy = float(platform::Random15()) / 3276.7f + kReviveAboveLow;
    const float dx = float(platform::Random15()) / 1092.2333f - kReviveSpreadX;
    minion->spawnPosition = Vector3(kReviveX + dx, position.y + dy, 0.0f);
    if (summoning)
    {
        minion->velocity.y = 0.0f;
        // The timer restarts only when a soul is granted, so a summons that revives other minions
        // leaves the wait as it stands.
        if (reviveDropTimer > kReviveDropAfter && minion->name == "Jorogumo")
        {
            reviveDropTimer = 0.0f;
            minion->dropRevive = true;
        }
    }
    minion->Respawn();
    return minion;
}

// Calling this while a shockwave is still running starts its steps over from three.
void Namahage::StartShockwave()
{
    shockwaveActive = true;
    shockStepsLeft = 3;
    shockStepTimer = 0.15f; // the first step comes 0.03 s later
    if (Camera::Camera* camera = TheCamera())
        camera->StartShake(kSummonShake, kSummonShakePeriod, kSummonShakeSteps, 0);
}

void Namahage::StompStateOnEnter()
{
    SetShadowScale(shadow, kShadowStomping);
    // landed tells the stomp after a leap from one begun in IdleState.
    if (landed)
        landingStomp = true;
    gProcessManager.SetAnimation(this, "crusher");
}

// The shockwave belongs to the end of the stomp, not its start.
void Namahage::StompStateOnExit()
{
    StartShockwave();
    SetShadowScale(shadow, kShadowStanding);
}

void Namahage::SwordStateOnEnter()
{
    gSoundManager.Play(kSwordSound);
    gProcessManager.SetAnimation(this, "darkSlash");
    // The count left by the animation before would otherwise strike before the slash has begun.
    if (animation != nullptr)
        animation->framesLeft = -1;
}

void Namahage::SwordStateOnUpdate()
{
    if (FramesLeft() == kSwordFramesLeft && leftCircle != nullptr)
    {
        nameCollMesh::CollMesh_Base* contact = PlayerContact(leftCircle);
        auto* player = contact != nullptr ? dynamic_cast<namePlayer::Player*>(contact->object) : nullptr;
        // The same circle that IsSwordReady tests is tested again at the striking frame, so a hero
        // who has moved out of it by then is not hit.
        const Vector3 blade = leftCircle->GetWorldPosition();
        // Only a hero at or left of the blade's centre is struck, thrown away and up.
        if (player != nullptr && blade.x >= player->position.x)
        {
            // With the blade at (0, 10) and the hero at (-3, 6) this is (-3, 4), of length 5, and
            // the final push is (-36, 48). The absolute value makes the throw go up even when the
            // hero stands below the blade.
            Vector3 push(player->position.x - blade.x, std::fabs(player->position.y - blade.y), 0.0f);
            const float length = std::sqrt(push.x * push.x + push.y * push.y);
            // Hero and blade centre may coincide; dividing by a length of zero would spoil the
            // push, so it stays next to nothing and only the damage counts.
            if (length > kTiny)
                push = Vector3(push.x / length, push.y / length, 0.0f);
            push = Vector3(push.x * kSwordPush, push.y * kSwordPush, 0.0f);
            player->TakeDamage(kSwordDamage, &push, false, kHitColour);
        }
    }
    CommonUpdate();
}

void Namahage::SwordStateOnExit()
{
    attackCooldown = kSwordCooldown;
}

void Namahage::JumpStateOnEnter()
{
    gProcessManager.SetAnimation(this, "jump");
    if (Camera::Camera* camera = TheCamera())
    {
        camera->zoomRate = kJumpZoomRate;
        camera->targetZoom = kJumpZoom;
    }
}

void Namahage::JumpStateOnUpdate()
{
    // A slow lift during the take-off animation: after 2 s it has added just 20. The real leap is
    // the speed set in JumpStateOnExit.
    velocity.y = std::min(kJumpRiseCap, velocity.y + kJumpRise * Dt());
}

void Namahage::JumpStateOnExit()
{
    velocity.y = kLeapSpeed;
}

void Namahage::JumpIdleStateOnEnter()
{
    gProcessManager.SetAnimation(this, "jumpIdle");
    if (shadow != nullptr)
    {
        // Only the width changes; the shadow keeps the height it had.
        shadow->GetScale()->x = kShadowAirborneWidth;
        shadow->alpha = kShadowAirborneAlpha;
    }
}

void Namahage::JumpIdleStateOnUpdate()
{
    const float dt = Dt();
    const float g = gGameObjectManager.Gravity;
    // Being at or below the ground is the whole test for landing; the direction of movement is not
    // asked.
    if (position.y > kGroundY)
    {
        // A hitch of half a second or more would add its whole gravity in one go, so that frame
        // adds none.
        if (dt < kLongFrame)
            velocity.y += g * dt;
        if (const namePlayer::Player* player = Target())
        {
            if (std::fabs(position.y - kGroundY) > kHighAbove)
            {
                // The clock still holds the idle time from before the leap. A demon that idled 12
                // s is past the 2 s at its first update up here and calls a minion at once; after
                // that the calls are 2 s apart.
                stateClock += dt;
                const bool bothLeft = player->position.x < kDriftLeftOf && position.x < kDriftLeftOf;
                const bool bothRight = player->position.x > kDriftRightOf && position.x > kDriftRightOf;
                // Speed equals the distance, so the drift slows as it closes: 30 away gives 30, 5
                // away gives 5. With hero at -10 and demon at -8 both are past the left bound and
                // it stops; with the demon at 0 it would still follow.
                velocity.x = bothLeft || bothRight ? 0.0f : player->position.x - position.x;
                if (stateClock > kAirSummonEvery)
                {
                    ReviveMinion(false);
                    stateClock = 0.0f;
                }
                RaiseShadowAlpha(shadow, kHighShadowFade * dt);
            }
            else
            {
                // zoomedIn keeps the camera from being set again on each update of the fall;
                // JumpIdleStateOnExit clears it for the next leap.
                if (velocity.y < 0.0f && !zoomedIn)
                {
                    if (Camera::Camera* camera = TheCamera())
                    {
                        camera->zoomRate = kFallZoomRate;
                        camera->targetZoom = kFallZoom;
                    }
                    zoomedIn = true;
                }
                RaiseShadowAlpha(shadow, kLowShadowFade * dt);
                velocity.x = 0.0f;
            }
        }
        // Gravity pulls down as a negative number, so the larger value is the slower fall: with a
        // Gravity of -250 the demon never drops faster than 100.
        velocity.y = std::max(velocity.y, g / kFallSpeedDivisor);
    }
    else
    {
        // The last step may have gone below the ground, so the height is set exactly before landed
        // lets HasLanded move on to the stomp.
        GetPosition()->y = kGroundY;
        if (shadow != nullptr)
            shadow->alpha = 1.0f;
        velocity = Vector3();
        landed = true;
    }
    CommonUpdate();
    if (position.y - kGroundY < kShadowShrinkBelow && shadow != nullptr)
    {
        Vector3* scale = shadow->GetScale();
        if (scale->x > kShadowStanding.x)
            scale->x *= kShadowShrink;
    }
}

void Namahage::JumpIdleStateOnExit()
{
    SetShadowScale(shadow, kShadowStanding);
    velocity.y = 0.0f;
    // No cooldown is carried over from before the leap, so attacks are open again when the demon
    // returns to IdleState.
    attackCooldown = 0.0f;
    jumpTimer = 0.0f;
    zoomedIn = false;
    // This is the shockwave of the touchdown itself; the landing stomp starts another when it
    // ends.
    StartShockwave();
    RepositionStompEffects();
}
}
