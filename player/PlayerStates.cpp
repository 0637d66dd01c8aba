// The hero's state machine "AnimationSM": eighteen states built once, their conditions, and the handlers
// of every state that is not an attack (those are in PlayerCombat.cpp).
#include "player/Player.h"

#include <cmath>
#include <iostream>

#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/InputManager.h"
#include "engine/Props.h"
#include "engine/ProcessManager.h"
#include "engine/SoundManager.h"
#include "engine/StateManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ParticleSystem.h"
#include "graphics/HealthBar.h"
#include "graphics/SceneManager.h"
#include "player/PlayerData.h"
#include "player/PlayerTuning.h"

using namespace PlayerTuning;

namespace
{
constexpr int kJumpSound = 2;
constexpr int kDashSound = 6;
constexpr unsigned kGroundGroup = 0;
constexpr unsigned kEnemyAttackGroup = 2;
const Vector3 kStandingShadow(5.0f, 4.0f, 0.0f);
const Vector3 kRunningShadow(8.0f, 4.0f, 0.0f);
constexpr float kHitShakeAmplitude = 10.0f;
constexpr float kHitShakePeriod = 0.075f;
constexpr unsigned kHitShakeSteps = 2;
constexpr float kHitBlur = 1.0f;
constexpr int kReviveLevel = 12; // the revive is a wasted revive soul of twelve souls' strength
constexpr int kRestartState = 26;

// The same test as in PlayerMovement.cpp. Change both together, or the transitions here and the
// movement there will disagree on when the hero is dead.
bool DeadOnGround(bool onGround)
{
    return gPlayerData.CurrHealth <= 0.0f && onGround;
}

void PrintVector(const Vector3& v)
{
    std::cout << "< " << v.x << " , " << v.y << " , " << v.z << " >\n";
}

// Current and target scale are set together and both reset flags dropped, so none of these fields
// still carries an earlier slow motion.
void ResetTimeScale()
{
    gTimeManager.scaleResetArmed = gTimeManager.scaleResetHeld = false;
    gTimeManager.timeScale = gTimeManager.targetTimeScale = 1.0f;
}
}

namespace namePlayer
{
// All states are added before the edge table is walked, because the edges look up their source
// state by name. A new state needs its AddState call and, in the table, at least one edge leading
// in and one leading out, unless it is entered by force or meant to be final.
void Player::BuildStateMachine()
{
    stateMachine = gStateManager.CreateStateMachine(this);
    StateManager::StateMachine<Player>& m = *stateMachine;

    // This hook covers state changes that do not go through the table below, where flags set by an
    // enter handler would otherwise stay up.
    m.onForced = &Player::ClearFlagsOnForcedState;

    // States, in id order: enter, update, exit.
    m.AddState("IdleState", &Player::IdleStateOnEnter, &Player::IdleStateOnUpdate, nullptr);
    m.AddState("RunningState", &Player::RunningStateOnEnter, &Player::RunningStateOnUpdate, nullptr);
    m.AddState("JumpingState", &Player::JumpingStateOnEnter, &Player::JumpingStateOnUpdate, &Player::JumpingStateOnExit);
    // The update is CommonUpdate alone, without HandleMoveInput, so held directions cannot turn
    // the hero back to the wall while this state lasts. The exit is shared with the ordinary jump
    // because both set the jumping flag.
    m.AddState("WallJumpState", &Player::WallJumpStateOnEnter, &Player::CommonUpdate, &Player::JumpingStateOnExit);
    m.AddState("OnAirState", &Player::OnAirStateOnEnter, &Player::OnAirStateOnUpdate, nullptr);
    m.AddState("DamagedState", &Player::DamagedStateOnEnter, &Player::TimedStateOnUpdate, &Player::DamagedStateOnExit);
    m.AddState("DeathState", &Player::DeathStateOnEnter, &Player::CommonUpdate, nullptr);
    m.AddState("DeathIdleState", &Player::DeathIdleStateOnEnter, &Player::CommonUpdate, &Player::DeathIdleStateOnExit);
    m.AddState("DashState", &Player::DashStateOnEnter, &Player::TimedStateOnUpdate, &Player::DashStateOnExit);
    m.AddState("ReviveState", &Player::ReviveStateOnEnter, &Player::ReviveStateOnUpdate, &Player::ReviveStateOnExit);
    m.AddState("YButtonState", &Player::YButtonStateOnEnter, &Player::YButtonStateOnUpdate, &Player::AttackStateOnExit);
    m.AddState("XButtonState", &Player::XButtonStateOnEnter, &Player::AttackStateOnUpdate, &Player::AttackStateOnExit);
    m.AddState("XXButtonState", &Player::XXButtonStateOnEnter, &Player::AttackStateOnUpdate, &Player::AttackStateOnExit);
    m.AddState("XXXButtonState", &Player::XXXButtonStateOnEnter, &Player::AttackStateOnUpdate,
               &Player::AttackStateOnExit);
    m.AddState("XYButtonState", &Player::XYButtonStateOnEnter, &Player::XYButtonStateOnUpdate,
               &Player::XYButtonStateOnExit);
    m.AddState("XXYButtonState", &Player::XXYButtonStateOnEnter, &Player::XXYButtonStateOnUpdate,
               &Player::AttackStateOnExit);
    m.AddState("XXXYButtonState", &Player::XXXYButtonStateOnEnter, &Player::AttackStateOnUpdate,
               &Player::AttackStateOnExit);
    m.AddState("XXXXButtonState", &Player::XXXXButtonStateOnEnter, &Player::AttackStateOnUpdate,
               &Player::AttackStateOnExit);

    // Transitions, per source state in the order they are tried.
    using Condition = bool (Player::*)();
    struct Edge
    {
        const char* from;
        const char* to;
        Condition when;
    };
    // Order decides when several conditions hold in the same frame. In XXButtonState the follow-up
    // attacks stand before IsAttackOver, so a press in the very frame the attack runs out still
    // continues the combo. JumpingState, WallJumpState and DashState have no edge to DamagedState:
    // a hit taken there leaves the flags up, and the stun starts once a state with that edge is
    // reached while both still hold.
    const Edge edges[] = {
        {"IdleState", "RunningState", &Player::CanRun},
        {"IdleState", "WallJumpState", &Player::CanWallJump},
        {"IdleState", "JumpingState", &Player::CanJump},
        {"IdleState", "OnAirState", &Player::IsInAir},
        {"IdleState", "XButtonState", &Player::IsXPressed},
        {"IdleState", "YButtonState", &Player::IsYPressed},
        {"IdleState", "DashState", &Player::CanDash},
        {"IdleState", "DamagedState", &Player::IsDamaged},
        {"IdleState", "DeathState", &Player::IsDeadOnGround},

        {"RunningState", "IdleState", &Player::IsMoveReleased},
        {"RunningState", "JumpingState", &Player::CanJump},
        {"RunningState", "OnAirState", &Player::IsInAir},
        {"RunningState", "XButtonState", &Player::IsXPressed},
        {"RunningState", "YButtonState", &Player::IsYPressed},
        {"RunningState", "DamagedState", &Player::IsDamaged},
        {"RunningState", "DashState", &Player::CanDash},
        {"RunningState", "WallJumpState", &Player::CanWallJump},
        {"RunningState", "DeathState", &Player::IsDeadOnGround},

        {"JumpingState", "OnAirState", &Player::IsFalling},
        {"JumpingState", "JumpingState", &Player::CanJump},
        {"JumpingState", "WallJumpState", &Player::CanWallJump},
        {"JumpingState", "XButtonState", &Player::IsXPressed},
        {"JumpingState", "YButtonState", &Player::IsYPressed},

        {"WallJumpState", "OnAirState", &Player::IsFalling},
        {"WallJumpState", "JumpingState", &Player::CanJump},
        {"WallJumpState", "WallJumpState", &Player::CanWallJump},
        {"WallJumpState", "XButtonState", &Player::IsXPressed},
        {"WallJumpState", "YButtonState", &Player::IsYPressed},

        {"DashState", "IdleState", &Player::IsDashOver},
        {"DashState", "JumpingState", &Player::CanDashJump},
        {"DashState", "XButtonState", &Player::IsXPressed},
        {"DashState", "YButtonState", &Player::IsYPressed},
        {"DashState", "DeathState", &Player::IsDeadOnGround},

        {"OnAirState", "IdleState", &Player::IsOnGround},
        {"OnAirState", "JumpingState", &Player::CanJump},
        {"OnAirState", "WallJumpState", &Player::CanWallJump},
        {"OnAirState", "XButtonState", &Player::IsXPressed},
        {"OnAirState", "YButtonState", &Player::IsYPressed},
        {"OnAirState", "DamagedState", &Player::IsDamaged},

        {"DamagedState", "DashState", &Player::CanDash},
        {"DamagedState", "IdleState", &Player::IsDamageOver},
        {"DamagedState", "DeathState", &Player::IsDeadOnGround},

        {"YButtonState", "IdleState", &Player::IsYAttackOver},
        {"YButtonState", "DamagedState", &Player::IsDamaged},
        {"YButtonState", "WallJumpState", &Player::CanWallJump},

        {"XButtonState", "IdleState", &Player::IsAttackOver},
        {"XButtonState", "JumpingState", &Player::CanJump},
        {"XButtonState", "XXButtonState", &Player::IsXPressed},
        {"XButtonState", "XYButtonState", &Player::IsYPressed},
        {"XButtonState", "DamagedState", &Player::IsDamaged},

        {"XXButtonState", "XXXButtonState", &Player::IsNextXPressed},
        {"XXButtonState", "XXYButtonState", &Player::IsNextYPressed},
        {"XXButtonState", "IdleState", &Player::IsAttackOver},
        {"XXButtonState", "JumpingState", &Player::CanJump},
        {"XXButtonState", "DamagedState", &Player::IsDamaged},

        {"XXXButtonState", "XXXYButtonState", &Player::IsNextYPressed},
        {"XXXButtonState", "XXXXButtonState", &Player::IsNextXPressed},
        {"XXXButtonState", "JumpingState", &Player::CanJump},
        {"XXXButtonState", "IdleState", &Player::IsXXXOver},
        {"XXXButtonState", "DamagedState", &Player::IsDamaged},

        {"XYButtonState", "IdleState", &Player::IsAttackOver},
        {"XYButtonState", "JumpingState", &Player::CanJump},
        {"XYButtonState", "DamagedState", &Player::IsDamaged},
        {"XYButtonState", "XButtonState", &Player::IsNextXPressed},
        {"XYButtonState", "YButtonState", &Player::IsNextYPressed},

        {"XXYButtonState", "IdleState", &Player::IsAttackOver},
        {"XXYButtonState", "JumpingState", &Player::CanJump},
        {"XXYButtonState", "DamagedState", &Player::IsDamaged},

        {"XXXYButtonState", "IdleState", &Player::IsAttackOver},
        {"XXXYButtonState", "JumpingState", &Player::CanJump},
        {"XXXYButtonState", "DamagedState", &Player::IsDamaged},
        {"XXXYButtonState", "WallJumpState", &Player::CanWallJump},

        {"XXXXButtonState", "IdleState", &Player::IsAttackOver},
        {"XXXXButtonState", "JumpingState", &Player::CanJump},
        {"XXXXButtonState", "DamagedState", &Player::IsDamaged},
        {"XXXXButtonState", "WallJumpState", &Player::CanWallJump},

        {"DeathState", "DeathIdleState", &Player::IsDeathOverNoRevive},
        {"DeathState", "ReviveState", &Player::IsDeathOverWithRevive},
        {"ReviveState", "IdleState", &Player::IsAnimationDone},
        {"DeathIdleState", "IdleState", &Player::IsAlive},
    };
    // Both names must match an AddState name exactly; the state found for the source is used
    // without a check.
    for (const Edge& edge : edges)
        m.GetState(edge.from)->AddTransition(edge.to, edge.when);

    m.SetName("AnimationSM");
    m.SetInitialState("IdleState");
}

// Conditions.

bool Player::CanRun()
{
    return !DeadOnGround(onGround) && struggleCount == 0 && !frozen && onGround && (MoveLeftHeld() || MoveRightHeld());
}

// Letting go of one direction ends the run even if the other is still held; CanRun then starts it
// again from idle. Freezing ends it too, and CanRun refuses a frozen hero, so he stays idle.
bool Player::IsMoveReleased()
{
    return Released(KEY_A) || Released(KEY_D) || PadReleased(PAD_DPAD_LEFT) || PadReleased(PAD_DPAD_RIGHT) ||
           PadReleased(PAD_STICK_LEFT) || PadReleased(PAD_STICK_RIGHT) || frozen;
}

// Excludes CanWallJump through the wall test, so one press cannot satisfy both and their order in
// the table does not matter. IsTouchingWall answers false while jumpCount is zero, which lets the
// first jump beside a wall pass here.
bool Player::CanJump()
{
    return !frozen && struggleCount == 0 && jumpCount < kMaxJumps && !IsTouchingWall() &&
           (Pressed(KEY_SPACE) || PadPressed(PAD_A));
}

// Has no limit from jumpCount, so a hero who has used up his jumps can still leave a wall.
bool Player::CanWallJump()
{
    return !frozen && struggleCount == 0 && IsTouchingWall() && (Pressed(KEY_SPACE) || PadPressed(PAD_A));
}

// Unlike the other conditions this one has an effect: on success it sets the speed that
// JumpingStateOnEnter then turns into velocity. Each check comes before the assignment, so a
// refused jump leaves the dash speed untouched.
bool Player::CanDashJump()
{
    if (frozen || struggleCount != 0 || jumpCount >= kMaxJumps || !(Pressed(KEY_SPACE) || PadPressed(PAD_A)))
        return false;
    speed = kDashJumpSpeed;
    return true;
}

bool Player::IsInAir()
{
    return !onGround;
}

bool Player::IsOnGround()
{
    return onGround;
}

// True from the first frame past the top of the arc, which is where a jump hands over to
// OnAirState.
bool Player::IsFalling()
{
    return velocity.y < 0.0f;
}

bool Player::CanDash()
{
    // Keypad 8 dashes only on the ground; the pad's B dashes in the air too.
    return !frozen && struggleCount == 0 && dashCooldown <= 0.0f &&
           ((onGround && Pressed(KEY_NUMPAD_8)) || PadPressed(PAD_B));
}

// A hero dead on the ground is held back here so that the later edge to DeathState takes him;
// otherwise he would pass through idle first.
bool Player::IsDashOver()
{
    return stateTimer > kDashTime && !DeadOnGround(onGround);
}

// Two flags are needed because they end apart: DamagedStateOnExit clears damaged but leaves hurt
// up, so the same hit cannot stun twice.
bool Player::IsDamaged()
{
    return hurt && damaged;
}

bool Player::IsDamageOver()
{
    return stateTimer > kHitStun;
}

bool Player::IsDeadOnGround()
{
    return DeadOnGround(onGround);
}

bool Player::IsAlive()
{
    return gPlayerData.CurrHealth > 0.0f;
}

// One full pass of the animation is enough. Without a loop counter the animation counts as
// unfinished.
bool Player::IsAnimationDone()
{
    return animLoops && *animLoops > 0;
}

// This and IsDeathOverWithRevive split on the same soul test, so once the death animation ends
// exactly one of them holds.
bool Player::IsDeathOverNoRevive()
{
    return IsAnimationDone() && !souls.HoldsType(SoulType::REVIVE);
}

bool Player::IsDeathOverWithRevive()
{
    return IsAnimationDone() && souls.HoldsType(SoulType::REVIVE);
}

bool Player::IsXPressed()
{
    return !frozen && (Pressed(KEY_NUMPAD_4) || PadPressed(PAD_X));
}

bool Player::IsYPressed()
{
    return !frozen && (Pressed(KEY_NUMPAD_5) || PadPressed(PAD_Y));
}

// The press must fall after the waiting time. An earlier one is not remembered, so the player has
// to press again within the window.
bool Player::IsNextXPressed()
{
    return comboTimer > kNextLightAfter && (Pressed(KEY_NUMPAD_4) || PadPressed(PAD_X));
}

bool Player::IsNextYPressed()
{
    return comboTimer > kNextHeavyAfter && (Pressed(KEY_NUMPAD_5) || PadPressed(PAD_Y));
}

bool Player::IsAttackOver()
{
    return comboTimer > kAttackTime;
}

bool Player::IsXXXOver()
{
    return comboTimer > kQuickAttackTime;
}

// YButtonState plays more than one move and tells them apart by animation name, each with its own
// length. Under another name it never reports an end, and only a hit or a wall jump leads out, so
// a new heavy move needs a branch here.
bool Player::IsYAttackOver()
{
    if (animationName == "special1")
        return comboTimer >= kSpinAttackTime;
    if (animationName == "downSlash")
        return comboTimer > kAttackTime;
    return false;
}

// Handlers.

void Player::IdleStateOnEnter()
{
    running = false;
    *shadow->GetScale() = kStandingShadow;
    // Attacks can end in idle while the hero is still airborne. His motion is kept then, and the
    // IsInAir edge passes him on to OnAirState.
    if (onGround)
    {
        speed = 0.0f;
        velocity = Vector3();
    }
    SetAnimation("idle");
}

void Player::IdleStateOnUpdate()
{
    CommonUpdate();
    // Caught in a web, the hero breaks free by turning, not by running.
    if (struggleCount > 0)
        HandleMoveInput();
}

void Player::RunningStateOnEnter()
{
    running = true;
    *shadow->GetScale() = kRunningShadow;
    SetAnimation("running");
}

void Player::RunningStateOnUpdate()
{
    // The speed is assigned before the input is read because HandleMoveInput may cut it to zero,
    // for a released direction, a freeze or death. In the other order a stopped hero would run on.
    // The record gets the same value.
    speed = gPlayerData.Speed = RunSpeed();
    HandleMoveInput();
    CommonUpdate();
}

// Also runs when a jump follows a jump, since JumpingState has an edge to itself, and each entry
// uses up one of kMaxJumps.
void Player::JumpingStateOnEnter()
{
    gSoundManager.Play(kJumpSound);
    ++jumpCount;
    jumping = true;
    // The rise replaces the old vertical speed instead of adding to it, so a second jump in
    // mid-fall is as strong as the first.
    velocity.y = jumpPower;
    // FinishGroundStep compares airTime with the ledge grace, so this value decides how soon after
    // take-off the hero stops counting as grounded.
    airTime = kJumpAirTime;
    if ((Held(KEY_A) || Held(KEY_D)) && speed <= 0.0f)
        speed = kAirJumpSpeed;
    else if (!onGround && speed > 0.0f)
        speed = kAirJumpSpeed; // a jump in the air cuts any higher speed back
    velocity.x = static_cast<float>(facing) * speed;
    SetAnimation("jumping");
}

void Player::JumpingStateOnUpdate()
{
    HandleMoveInput();
    CommonUpdate();
}

void Player::JumpingStateOnExit()
{
    jumping = false;
}

void Player::WallJumpStateOnEnter()
{
    // One jump counts as spent: with a kMaxJumps of 2, one air jump remains. The count must not be
    // zero, because IsTouchingWall would then report no wall and jumping from wall to wall would
    // fail.
    jumpCount = 1;
    jumping = true;
    airTime = kJumpAirTime;
    airSpinCount = 0;
    speed = kWallJumpSpeed;
    velocity.y = kWallJumpRise;
    for (nameCollMesh::CollMesh_Base* contact : wallSensor->GetContactsInGroup(kGroundGroup))
    {
        const auto* line = dynamic_cast<nameCollMesh::CollMesh_Line*>(contact);
        if (!line)
            continue;
        PrintVector(line->normal);
        // Only a mostly sideways normal gives a direction, so a floor or ceiling touched at the
        // same time is passed over. A normal of (1, 0) sends the hero right with FLIP cleared,
        // (-1, 0) sends him left with FLIP set.
        if (std::fabs(line->normal.x) > std::fabs(line->normal.y))
        {
            // Away from the wall, facing away from it.
            velocity.x = line->normal.x > 0.0f ? kWallJumpSpeed : -kWallJumpSpeed;
            SetFlag(FLIP, line->normal.x <= 0.0f);
        }
        PrintVector(velocity);
        std::cout << '\n';
    }
    onGround = false;
    airTime = kWallJumpAirTime;
    // Needed after the loop because FLIP may have changed: facing would otherwise keep the old
    // side, and air steering would drive the hero back into the wall.
    ApplyFacing();
    SetAnimation("jumping");
}

void Player::OnAirStateOnEnter()
{
    SetAnimation("onAir");
}

void Player::OnAirStateOnUpdate()
{
    // A frozen hero skips the input altogether, because HandleMoveInput would stop his sideways
    // motion; here he drifts on while falling.
    if (!frozen)
        HandleMoveInput();
    CommonUpdate();
}

// stateTimer is shared with the dash, so it has to start from zero here or the stun would end
// early. The animation is the jump's.
void Player::DamagedStateOnEnter()
{
    stateTimer = 0.0f;
    SetAnimation("jumping");
    gProcessManager.SetAnimation(hud->logoHUD, "damaged");
    gGraphicsManager.camera->StartShake(kHitShakeAmplitude, kHitShakePeriod, kHitShakeSteps, 0);
    // A full blur that then fades out.
    gGraphicsManager.blurLimit = kHitBlur;
    gGraphicsManager.blurRate = kHitBlur;
    gGraphicsManager.blurOn = false;
}

// Serves both the dash and the hit stun. It only counts; IsDashOver and IsDamageOver compare the
// time with their own limits.
void Player::TimedStateOnUpdate()
{
    stateTimer += FrameTime();
    CommonUpdate();
}

void Player::DamagedStateOnExit()
{
    gProcessManager.SetAnimation(hud->logoHUD, "idle");
    // Without this IsDamaged would hold again as soon as the hero is idle, and the stun would
    // repeat while hurt lasts.
    damaged = false;
}

void Player::DeathStateOnEnter()
{
    speed = 0.0f;
    *GetRotation() = 0.0f;
    SetAnimation("death");
    velocity.x = 0.0f;
    // No enemy attack should reach a dying hero. Both ways out of death put the circle back,
    // DeathIdleStateOnExit and ReviveStateOnExit, so a new way out must do the same.
    gCollisionManager.RemoveFrom_CollisionGroup(bodyCircle, kEnemyAttackGroup);
    hurt = true;
    stateTimer = kDeathStateTimer;
    souls.ReleaseCharged();
}

// The restart is asked for on entry, so only once per death. The state then waits until IsAlive
// sees health above zero.
void Player::DeathIdleStateOnEnter()
{
    speed = 0.0f;
    SetAnimation("deathIdle");
    velocity = Vector3();
    ResetTimeScale();
    gSceneManager.FadeToState(kRestartState, 0.0f, nameSceneManager::StateFadeCause::Restart);
}

void Player::DeathIdleStateOnExit()
{
    hurt = true;
    hurtTimer = kEndHurtAtOnce;
    // Undoes the removal made by DeathStateOnEnter, so enemy attacks can reach the hero again
    // after a restart.
    AddTo_CollisionGroup(bodyCircle, kEnemyAttackGroup, false);
    alpha = 1.0f;
}

void Player::DashStateOnEnter()
{
    gSoundManager.Play(kDashSound);
    dashing = true;
    // The cooldown starts with the dash, not after it, and CommonUpdate already counts it down
    // while the dash runs.
    dashCooldown = kDashCooldown;
    speed = kDashSpeed;
    comboTimer = 0.0f;
    alpha = kDashAlpha;
    stateTimer = 0.0f;
    // Only the direction is set here, as 1 or -1. On the ground RespondToLine replaces it with the
    // dash speed along the line.
    velocity.x = static_cast<float>(facing);
    SetAnimation("thrust");
}

// speed is left alone on purpose: a dash jump has already stored its own value there, and the
// jump's enter handler reads it next.
void Player::DashStateOnExit()
{
    alpha = 1.0f;
    dashing = false;
    stateTimer = 0.0f;
}

// Reuses the ordinary exit handlers, so a cleanup added to one of them also covers forced changes.
// The dash and the stun are guarded by the flag their handler clears, which keeps the hero's alpha
// and the HUD logo untouched when neither was running.
void Player::ClearFlagsOnForcedState()
{
    // Otherwise a hero forced out of a dash stays see-through and immune to shots for good.
    if (dashing)
        DashStateOnExit();
    if (damaged)
        DamagedStateOnExit();
    AttackStateOnExit();
    attacking = false;
}

// Reached only when IsDeathOverWithRevive has found a revive soul, so there is one to consume. The
// strength of the buff is fixed and does not depend on how many souls are held.
void Player::ReviveStateOnEnter()
{
    ResetTimeScale();
    souls.ConsumeRevive();
    SetAnimation("revive");
    ApplySoulBuff(kReviveLevel, SoulType::REVIVE, 0);
    gSceneManager.ShowBanner("I WONT GIVE UP!!!", 0xFFFFFF);
}

// Health is filled in each frame of the revive, so the hero leaves it at full health. In the first
// frame CommonUpdate still sees him dead on the ground and skips its own buff update, which is why
// one follows here.
void Player::ReviveStateOnUpdate()
{
    CommonUpdate();
    // Health is full before the buffs look at it: a buff update that still saw the hero dead on the
    // ground would end the revive's invulnerability in its first frame.
    ChangeHealth(gPlayerData.MaxHealth);
    UpdateBuffs();
}

// The counterpart of DeathStateOnEnter on the revive path: the body circle rejoins the enemy
// attack group only now, so the hero is out of that group for the whole animation. hurt is set
// again as he returns to play.
void Player::ReviveStateOnExit()
{
    AddTo_CollisionGroup(bodyCircle, kEnemyAttackGroup, false);
    alpha = 1.0f;
    hurt = true;
    if (reviveEmitter)
        reviveEmitter->emitting = false;
}
}
