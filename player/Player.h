// Player: the hero's game object, one per level, made by the "PlayerFactory" creator from the record in
// "./bin/data/player_data/player.json" and destroyed with the level. It owns its collision circles, its
// state machine "AnimationSM", its health-bar HUD, its skills screen, its held souls, a shadow, a
// low-health overlay, pools of sword effects and seven emitters. Progress numbers (health, attack,
// skills, held soul types) live in gPlayerData, never in the object.
// Frame order: the state machine runs first (handlers, CommonUpdate with gravity, transitions), then
// collision fills the contact lists, then Update corrects the velocity against the lines the feet touch,
// then the object manager moves the player. Main thread only.
// Others reach the player through GameStateManager::player, by its name "Vesker", or in contacts.
#pragma once

#include <vector>

#include <string>

#include "data/TypeRecords.h"
#include "engine/GameObj.h"
#include "engine/MobileObj.h"
#include "engine/StateManager.h"
#include "engine/TimeManager.h"
#include "player/PlayerMenu.h"
#include "player/SoulContainer.h"

#include "graphics/TextItem.h"

class Emitter;

namespace nameCollMesh
{
class CollMesh_Base;
class CollMesh_Circle;
}

namespace nameEnemyObj
{
class EnemyObj;
}
namespace namePropsClass
{
class PropsClass;
}
namespace nameAnimationObj
{
class AnimationObjClass;
}
namespace PlayerHUD
{
class PlayerHUD;
}

namespace namePlayer
{
class Player : public nameMobileObj::MobileObj, public nameGameObj::GameObj
{
public:
    explicit Player(PlayerInfo info);
    ~Player() override;

    // The per-frame ground response, after the collision update.
    void Update() override;
    void Init() override;
    void Free() override;
    Vector3* GetPosition() override;

    // 0 lets the player move at once; otherwise CommonUpdate clears the freeze that many seconds later.
    void UnfreezeAfter(float seconds);

    // Combat: the ways enemies, bosses and bullets hurt the player, and every change of health.
    void TakeDamage(float damage, const Vector3* knockback, bool force, unsigned colour);
    void ChangeHealth(float delta);
    // The health bar and the red low-health overlay show the health the hero has now.
    void ShowHealth();
    void EndCombo();
    // Resolves one attack against what the attack circles touched at the last collision update.
    bool HitEnemies(float damage, Vector3 knockback, int slam, bool radial);
    void DragEnemies();

    // Buffs from released souls: level is the number of charged souls.
    void ApplySoulBuff(int level, int firstType, int secondType);
    void EndBuff();
    void UpdateBuffs();
    void PickUpSouls();
    void PullSouls();

    // Movement.
    void HandleMoveInput();
    // The outgoing damage of an attack with that move factor.
    float AttackDamage(float moveFactor) const;
    void ApplyFacing();
    bool IsTouchingWall();
    void CommonUpdate();
    float RunSpeed() const;

    // The state machine's conditions.
    bool CanRun();
    bool IsMoveReleased();
    bool CanJump();
    bool CanWallJump();
    bool CanDashJump();
    bool IsInAir();
    bool IsOnGround();
    bool IsFalling();
    bool CanDash();
    bool IsDashOver();
    bool IsDamaged();
    bool IsDamageOver();
    bool IsDeadOnGround();
    bool IsAlive();
    bool IsDeathOverNoRevive();
    bool IsDeathOverWithRevive();
    bool IsAnimationDone();
    bool IsXPressed();
    bool IsYPressed();
    bool IsNextXPressed();
    bool IsNextYPressed();
    bool IsAttackOver();
    bool IsXXXOver();
    bool IsYAttackOver();

    // The state handlers.
    void IdleStateOnEnter();
    void IdleStateOnUpdate();
    void RunningStateOnEnter();
    void RunningStateOnUpdate();
    void JumpingStateOnEnter();
    void JumpingStateOnUpdate();
    void JumpingStateOnExit();
    void WallJumpStateOnEnter();
    void OnAirStateOnEnter();
    void OnAirStateOnUpdate();
    void DamagedStateOnEnter();
    void TimedStateOnUpdate();
    void DamagedStateOnExit();
    void DeathStateOnEnter();
    void DeathIdleStateOnEnter();
    void DeathIdleStateOnExit();
    void DashStateOnEnter();
    void DashStateOnExit();
    void ReviveStateOnEnter();
    void ReviveStateOnUpdate();
    void ReviveStateOnExit();
    void XButtonStateOnEnter();
    void XXButtonStateOnEnter();
    void XXXButtonStateOnEnter();
    void XXXXButtonStateOnEnter();
    void XYButtonStateOnEnter();
    void XXYButtonStateOnEnter();
    void XXXYButtonStateOnEnter();
    void YButtonStateOnEnter();
    void AttackStateOnUpdate();
    void YButtonStateOnUpdate();
    void XXYButtonStateOnUpdate();
    void XYButtonStateOnUpdate();
    void AttackStateOnExit();
    void XYButtonStateOnExit();
    // A forced state change skips the exits: what the dash, attack and damaged states hold is let go.
    void ClearFlagsOnForcedState();

    namePlayerMenu::PlayerMenu menu;
    StateManager::StateMachine<Player>* stateMachine = nullptr;
    std::vector<nameAnimationObj::AnimationObjClass*> hitSparks;
    std::vector<nameAnimationObj::AnimationObjClass*> swingEffects;
    nameAnimationObj::AnimationObjClass* struggleProp = nullptr;
    namePropsClass::PropsClass* lowHealthOverlay = nullptr;
    Emitter* swordEmitter = nullptr;
    Emitter* speedEmitter = nullptr;
    Emitter* shieldEmitter = nullptr;
    Emitter* healEmitter = nullptr;
    Emitter* reviveEmitter = nullptr;
    Emitter* demonEmitter = nullptr;
    Emitter* webEmitter = nullptr;
    nameCollMesh::CollMesh_Circle* feetCircle = nullptr;
    nameCollMesh::CollMesh_Circle* swordCircle = nullptr;
    nameCollMesh::CollMesh_Circle* bodyCircle = nullptr;
    nameCollMesh::CollMesh_Circle* aoeCircle = nullptr;
    nameCollMesh::CollMesh_Circle* wallSensor = nullptr;
    nameCollMesh::CollMesh_Circle* soulMagnet = nullptr;
    int facing;                // +1 right, -1 left
    float speed;               // horizontal speed, units per second
    float jumpPower;           // upward velocity of a jump
    float airTime;             // seconds since the feet last stood on ground
    float comboTimer;          // seconds in the current attack state
    Timer buffTimer;           // the running soul buff
    float stateTimer;          // seconds in the dash, damaged or plunge state
    float comboWindowTimer = 0.0f;
    float ratingDisplayTimer = 0.0f;
    float attackIdleTimer = 0.0f;
    float hurtTimer = 0.0f;
    float blinkTimer = 0.0f;
    float dashCooldown = 0.0f;
    float momentumTimer = 0.0f;
    int jumpCount;
    int airSpinCount = 0;
    int struggleCount = 0;     // direction changes still needed to break out of a web
    float swordOffsetX;
    float aoeOffsetX;
    float xHitImpact_x;
    float xHitImpact_y;
    float yHitImpact_x;
    float yHitImpact_y;
    float yAirImpact_x;
    unsigned comboCount = 0;
    unsigned lastShownCombo = 0;
    int buffLevel = 0;
    // 1.0 until the first frame's buff update clears it to 0.
    float strength = 1.0f;
    float speedMultiplier = 1.0f;
    bool invulnerable = false;
    bool healOverTime = false;
    bool attacking;
    bool onGround;
    bool jumping;
    bool hurt;                 // in the blink after a hit
    bool airSlash;             // an attack has hit in the current attack state
    bool dashing = false;
    bool damaged = false;      // a hit landed and the damaged state is due
    bool frozen = true;        // input lock
    bool unfreezePending = false;
    bool momentum = false;     // an attack begun fast keeps sliding
    float unfreezeDelay = 0.0f;
    bool slamPending = true;
    // Set while the running state runs; the pause menu reads it when it closes.
    bool running = false;
    PlayerHUD::PlayerHUD* hud = nullptr;
    int* animLoops = nullptr;
    namePropsClass::PropsClass* shadow = nullptr;
    SoulContainer souls;

private:
    void JoinCollisionGroups();
    void BuildStateMachine();
    void CreateEffects();
    void SaveSouls();
    void PlaySwingEffect(const char* animation, const Vector3& at, float scaleX, float scaleY);
    void PlayHitSpark(const Vector3& at);
    void PlayRadialSpark(const Vector3& at);
    void JuggleTowards(const nameCollMesh::CollMesh_Base* contact, bool firstContact, nameEnemyObj::EnemyObj* enemy);
    void CancelGravityAfterAirHit(float frameTime);
    void DecayMomentum(float frameTime, float keep);
    void UpdateComboDisplay(float frameTime);
    void UpdateHurtBlink(float frameTime);
    void TintHud(unsigned colour);
    void SetHudAlpha(float value);
    void SetAnimation(const char* name);
    bool Held(int key) const;
    bool Pressed(int key) const;
    bool Released(int key) const;
    bool PadHeld(int button) const;
    bool PadPressed(int button) const;
    bool PadReleased(int button) const;
    bool MoveLeftHeld() const;
    bool MoveRightHeld() const;
    float FrameTime() const;
};

// A pooled effect is playing until it has played its passes and is not looping.
bool IsEffectPlaying(const nameAnimationObj::AnimationObjClass& effect);

// The "PlayerFactory" creator: builds, hands to the object manager, registers and returns the player.
nameBaseObject::BaseObj* CreatePlayer(const PlayerInfo& info);
}

// The running combo count and then its rating, shown on screen.
extern TextItem gComboTextItem;
extern std::string gComboRatingText;
