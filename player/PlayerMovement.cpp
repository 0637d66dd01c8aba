// The hero's body: turning and running from the fixed keys, the ground response to the level's lines,
// and the work every state's update ends with.
#include "player/Player.h"

#include "engine/CollisionManager.h"
#include "engine/GameObjectManager.h"
#include "engine/InputManager.h"
#include "engine/Props.h"
#include "graphics/ParticleSystem.h"
#include "engine/AnimationObj.h"
#include "player/PlayerData.h"
#include "player/PlayerPhysics.h"
#include "player/PlayerTuning.h"

using namespace PlayerTuning;

namespace
{
constexpr unsigned kGroundGroup = 0;
constexpr float kSpinSliceGrowth = 50.0f; // scale units per second
constexpr float kSideSliceDrop = 1.5f;
constexpr float kUpSliceFollowAbove = -1.0f; // the rising slash follows the sword only while not falling fast
// IsTouchingWall treats a normal pointing further down than this as a ceiling: (0, -1) fails, an
// upright wall's (1, 0) passes.
constexpr float kWallNormalY = -0.2f;

// Both parts are needed: a hero whose health runs out in the air can still steer until he lands.
bool DeadOnGround(bool onGround)
{
    return gPlayerData.CurrHealth <= 0.0f && onGround;
}
}

namespace namePlayer
{
float Player::RunSpeed() const
{
    return PlayerPhysics::RunSpeed(gPlayerData, static_cast<int>(souls.held.size()), speedMultiplier);
}

// Speed is a plain amount and facing its sign; for a hero free to move this sets only those two,
// and Update turns them into velocity.
void Player::HandleMoveInput()
{
    // Only the horizontal motion is cleared. velocity.y stays, so a hero frozen in the air keeps
    // falling.
    if (DeadOnGround(onGround) || frozen)
    {
        velocity.x = 0.0f;
        speed = 0.0f;
        return;
    }
    const bool left = MoveLeftHeld();
    const bool right = !left && MoveRightHeld();
    if (left || right)
    {
        // After a jump from standing, speed is zero and air steering would multiply facing by
        // nothing, so it gets a start here.
        if (speed <= 0.0f && !onGround)
            speed = kAirJumpSpeed;
        const bool facingLeft = IsFlagSet(FLIP);
        if (facingLeft == left)
        {
            ApplyFacing();
            return;
        }
        // A turn falls back to the plain run speed. In the running state the skill bonus returns a
        // frame later, because RunSpeed is assigned again before this method runs.
        SetFlag(FLIP, left);
        speed = kRunSpeed;
        // Caught in a web, every turn counts towards breaking free.
        if (struggleCount > 0)
        {
            --struggleCount;
            if (struggleCount <= 0)
            {
                struggleCount = 0;
                if (webEmitter)
                    webEmitter->emitting = false;
                struggleProp->playCount = 0;
                struggleProp->loop = false;
            }
        }
        ApplyFacing();
        return;
    }
    // With no direction held the hero stops only on the ground; in the air he keeps his speed.
    if (!dashing && onGround)
        speed = 0.0f;
    ApplyFacing();
}

// facing is derived from FLIP, so this must follow a change of FLIP; otherwise the sword and area
// circles stay on the old side and the hero is driven the old way.
void Player::ApplyFacing()
{
    const bool left = IsFlagSet(FLIP);
    swordCircle->offset.x = left ? -swordOffsetX : swordOffsetX;
    aoeCircle->offset.x = left ? -aoeOffsetX : aoeOffsetX;
    facing = left ? -1 : 1;
}

bool Player::IsTouchingWall()
{
    // A zero jumpCount means no jump since the last ground contact, so a hero standing beside a
    // wall gets the ordinary jump.
    if (jumpCount == 0)
        return false;
    for (nameCollMesh::CollMesh_Base* contact : wallSensor->contacts)
    {
        if (contact->GetObjectName() != "fg" || contact->groups.count(kGroundGroup) == 0)
            continue;
        const auto* line = dynamic_cast<nameCollMesh::CollMesh_Line*>(contact);
        return line && PlayerPhysics::IsWallOrCeiling(line->angle) && line->normal.y > kWallNormalY;
    }
    return false;
}

// Ground contact is proved afresh on each call: onGround is cleared and returns only through a
// ground line or the ledge grace. The touched lines change one shared Body in turn, then the
// results are copied back; facing and dashing are inputs only.
void Player::Update()
{
    onGround = false;
    if (struggleCount > 0)
    {
        speed = 0.0f;
        *struggleProp->GetPosition() = position;
    }

    PlayerPhysics::Body body;
    body.velocity = velocity;
    body.speed = speed;
    body.facing = facing;
    body.dashing = dashing;
    body.onGround = onGround;
    body.airTime = airTime;
    body.airSpinCount = airSpinCount;
    body.jumpCount = jumpCount;

    // Nothing here changes the contact list, so it is walked in place rather than copied every frame.
    for (const nameCollMesh::CollMesh_Base* contact : feetCircle->contacts)
    {
        const auto* line = dynamic_cast<const nameCollMesh::CollMesh_Line*>(contact);
        if (!line || !line->IsInGroup(kGroundGroup))
            continue;
        PlayerPhysics::Line shape;
        shape.angle = line->angle;
        shape.length = line->length;
        shape.normal = line->normal;
        shape.centre = line->GetWorldPosition();
        const Vector3 push = PlayerPhysics::RespondToLine(shape, feetCircle->GetWorldPosition(), feetCircle->radius, body);
        if (push.x != 0.0f || push.y != 0.0f)
        {
            Vector3* at = GetPosition();
            at->x += push.x;
            at->y += push.y;
        }
    }
    // This must follow the loop: ground contact zeroes airTime, and the frame is added before the
    // grace is tested.
    PlayerPhysics::FinishGroundStep(FrameTime(), body);

    velocity = body.velocity;
    speed = body.speed;
    onGround = body.onGround;
    airTime = body.airTime;
    airSpinCount = body.airSpinCount;
    jumpCount = body.jumpCount;
}

// A hero dead on the ground skips souls, slash effects, buffs and soul controls, while his shadow,
// timers and gravity go on.
void Player::CommonUpdate()
{
    const float dt = FrameTime();
    if (!DeadOnGround(onGround))
    {
        PickUpSouls();

        // Real time keeps slow motion from stretching the slide. A timer at exactly zero is at
        // rest; only dropping below zero resets the slots.
        if (souls.slideTimer > 0.0f)
            souls.slideTimer -= gTimeManager.GetRealDeltaTime();
        if (souls.slideTimer < 0.0f)
            souls.ResetSlots();

        for (nameAnimationObj::AnimationObjClass* effect : swingEffects)
        {
            if (!IsEffectPlaying(*effect))
                continue;
            const std::string& kind = effect->animationToPlay;
            const Vector3 sword = swordCircle->GetWorldPosition();
            if (kind == "spinSlice")
            {
                *effect->GetPosition() = position;
                Vector3* size = effect->GetScale();
                size->x += kSpinSliceGrowth * dt;
                size->y += kSpinSliceGrowth * dt;
            }
            else if (kind == "sideSlice")
            {
                *effect->GetPosition() = Vector3(sword.x, sword.y - kSideSliceDrop, sword.z);
            }
            else if (kind == "upSlice")
            {
                if (velocity.y > kUpSliceFollowAbove)
                    *effect->GetPosition() = sword;
            }
            else
            {
                *effect->GetPosition() = sword;
            }
        }

        // The soul limits are derived again only when this flag is up, so a changed skill level
        // reaches the souls only if the flag is raised with it.
        if (gPlayerData.statsDirty)
        {
            gPlayerData.statsDirty = false;
            souls.capacity = gPlayerData.SoulCapacity();
            souls.chargeLimit = gPlayerData.SoulChargeLimit();
            souls.synchro = gPlayerData.SkillLevel(PlayerSkill::SOUL_SYNCHRO) > 0;
        }

        UpdateBuffs();
        // A bonus of 0.2 and a strength of 0.5 give 1.7.
        gPlayerData.damageMultiplier =
            1.0f + gPlayerData.AttackBonus(comboCount, static_cast<int>(souls.held.size())) + strength;

        // One chain, so charging, releasing and rotating exclude each other within a frame, and
        // charging wins. Pulling souls is tested apart and can accompany them.
        if (Held(KEY_NUMPAD_6) || PadHeld(PAD_LEFT_TRIGGER))
            souls.Charge();
        else if (Released(KEY_NUMPAD_6) || PadReleased(PAD_LEFT_TRIGGER))
            souls.ReleaseCharged();
        else if (Held(KEY_NUMPAD_9) || PadReleased(PAD_RIGHT_SHOULDER))
            souls.Rotate(false);
        else if (Held(KEY_NUMPAD_7) || PadReleased(PAD_LEFT_SHOULDER))
            souls.Rotate(true);
        if (Held(KEY_NUMPAD_2) || PadHeld(PAD_RIGHT_TRIGGER))
            PullSouls();

        if (unfreezePending)
        {
            if (unfreezeDelay > 0.0f)
                unfreezeDelay -= dt;
            else
                frozen = unfreezePending = false;
        }
    }

    if (onGround)
    {
        shadow->SetFlag(HIDDEN, false);
        const Vector3 feet = feetCircle->GetWorldPosition();
        Vector3* at = shadow->GetPosition();
        at->x = feet.x;
        // During a jump only x follows the feet, so the shadow does not rise with them while the
        // grace still reports ground.
        if (!jumping)
            *at = feet;
    }
    else
    {
        shadow->SetFlag(HIDDEN, true);
    }

    if (attacking && comboCount == 0)
    {
        attackIdleTimer += dt;
        if (attackIdleTimer > kAttackIdleTime)
        {
            attacking = false;
            attackIdleTimer = 0.0f;
        }
    }

    UpdateComboDisplay(dt);
    UpdateHurtBlink(dt);

    if (dashCooldown > 0.0f)
        dashCooldown -= dt;

    // Gravity also keeps a standing hero grounded: RespondToLine grounds only a body that has some
    // velocity, and this small fall supplies it for the next Update.
    velocity.y = PlayerPhysics::ApplyGravity(velocity.y, dt, gGameObjectManager.Gravity);
}
}
