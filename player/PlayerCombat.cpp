// The hero's sword: the attack states of the light and heavy combo tree, hit resolution against what
// the attack circles touched at the last collision update, the combo count and its rating, and the way
// damage comes in and health changes.
#include "player/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/AnimationObj.h"
#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/GameObjectManager.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/SoundManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/HealthBar.h"
#include "graphics/SceneManager.h"
#include "platform/Random.h"
#include "player/EnemyObj.h"
#include "player/PlayerData.h"
#include "player/PlayerPhysics.h"
#include "player/PlayerTuning.h"

using namespace PlayerTuning;

namespace
{
// HitEnemies and DragEnemies both filter contacts by this group, so a collision mesh outside it is
// neither damaged nor carried by the sword.
constexpr unsigned kPlayerAttackGroup = 3;
constexpr int kSlashSound = 0;
constexpr int kSparkSound = 1;
constexpr int kHeavySound = 1;
constexpr int kUpperSound = 3;
constexpr int kHurtSound = 62;
constexpr unsigned kSparkColour = 0x888888;
constexpr float kSparkWidth = 7.5f;
constexpr float kSparkLengthLow = 50.0f;
constexpr float kSparkLengthSpan = 655.34f; // a 15-bit draw over this gives 0 to 50
constexpr float kTwoPi = 6.28318530718f;
constexpr int kBloodLustChance = 13;        // one hit in this many heals
constexpr float kBloodLustShare[] = {0.0f, 0.1f, 0.15f};
constexpr int kRadialKnockSpread = 25;
constexpr float kRadialKnockBase = 10.0f;
constexpr float kRadialKnockLift = 30.0f;
constexpr unsigned kHealColour = 0x8EF13C;
constexpr unsigned kDamageColour = 0xFF4040;
constexpr unsigned kWhite = 0xFFFFFF;
// Serves twice in the air spin: as the upward speed below which a lift is given, and as the factor
// of that lift.
constexpr float kAirSpinLift = 3.0f;
constexpr float kSlamKnockShare = 0.5f;
constexpr float kCarryLift = 1.25f; // carried enemies rise a little faster than the hero
const Vector3 kPlungeKnockback(50.0f, 12.0f, 0.0f);

// The generic enemies are the only damageable objects of the enemy object type.
bool IsGenericEnemy(const nameBaseObject::BaseObj* object)
{
    // The cast gives null for a null object or for one that is not a GameObj, and both then count
    // as not an enemy.
    const auto* drawn = dynamic_cast<const nameGameObj::GameObj*>(object);
    return drawn && drawn->type == GAME_OBJECT_TYPE::ENEMY;
}

float Random15()
{
    return static_cast<float>(platform::Random15());
}

// Levels outside 1 and 2 give 0, which also keeps the table index in range. At level 2 a hit of 20
// damage heals 20 * 0.15 = 3.
float BloodLustShare(int level)
{
    return (level >= 1 && level <= 2) ? kBloodLustShare[level] : 0.0f;
}

// An effect is free once its finished loops have caught up with playCount. With playCount 1 it is
// busy at 0 loops and idle at 1; a missing loop counter reads as 0, and a looping effect is never
// idle.
bool IsIdle(const nameAnimationObj::AnimationObjClass& effect)
{
    const int loops = effect.loopsDone ? *effect.loopsDone : 0;
    return static_cast<int>(effect.playCount) <= loops && !effect.loop;
}

// Returns null when the whole pool is busy. The callers then drop the new effect rather than cut
// off one that is still playing.
nameAnimationObj::AnimationObjClass* FirstIdle(const std::vector<nameAnimationObj::AnimationObjClass*>& pool)
{
    const auto found = std::find_if(pool.begin(), pool.end(), [](const auto* effect) { return IsIdle(*effect); });
    return found == pool.end() ? nullptr : *found;
}

// Sizes of the swing effects, world units.
constexpr float kSwingSize = 15.0f;
constexpr float kFlatSwingHeight = 10.0f; // the third light attack sweeps lower
constexpr float kAirSpinSize = 20.0f;
constexpr float kSpinFinisherSize = 23.0f;

// Camera shakes: amplitude, seconds per step, steps.
struct ShakeKind
{
    // The length of a shake is period times steps: the plunge slash lasts 8 * 0.05 = 0.4 seconds,
    // the landing slam 15 * 0.025 = 0.375.
    float amplitude;
    float period;
    unsigned steps;
};
constexpr ShakeKind kPlungeSlashShake{10.0f, 0.05f, 8};
constexpr ShakeKind kSpinFinisherShake{15.0f, 0.05f, 10};
constexpr ShakeKind kLandingSlamShake{15.0f, 0.025f, 15};

void Shake(const ShakeKind& shake)
{
    if (gGraphicsManager.camera)
        gGraphicsManager.camera->StartShake(shake.amplitude, shake.period, shake.steps, 0);
}

void SetComboText(const std::string& text)
{
    gComboRatingText = text;
    gComboTextItem.SetText(gComboRatingText);
}
}

namespace namePlayer
{
bool IsEffectPlaying(const nameAnimationObj::AnimationObjClass& effect)
{
    return !IsIdle(effect);
}

// The combo bonus uses comboCount as it stands at the call. The attack states evaluate this as an
// argument of HitEnemies, so the hits of a swing raise the bonus of the next swing, not their own.
float Player::AttackDamage(float moveFactor) const
{
    return PlayerPhysics::OutgoingDamage(gPlayerData.Attack, moveFactor,
                                         gPlayerData.AttackBonus(comboCount, static_cast<int>(souls.heldCount())),
                                         strength);
}

void Player::PlaySwingEffect(const char* animation, const Vector3& at, float scaleX, float scaleY)
{
    nameAnimationObj::AnimationObjClass* effect = FirstIdle(swingEffects);
    if (!effect)
        return;
    *effect->GetPosition() = at;
    effect->SetFlag(FLIP, facing != 1);
    effect->animationToPlay = animation;
    // One pass makes the effect busy in IsIdle's terms, which reserves it until that pass has been
    // counted.
    effect->playCount = 1;
    *effect->GetScale() = Vector3(scaleX, scaleY, 0.0f);
}

void Player::PlayHitSpark(const Vector3& at)
{
    nameAnimationObj::AnimationObjClass* spark = FirstIdle(hitSparks);
    if (!spark)
        return;
    // Played only after a spark was found, so hits beyond the pool's size add neither a spark nor
    // a sound.
    gSoundManager.Play(kSparkSound);
    *spark->GetPosition() = at;
    spark->SetFlag(FLIP, facing != 1);
    spark->animationToPlay = "slice";
    spark->playCount = 1;
    spark->colour = kSparkColour;
    Vector3* size = spark->GetScale();
    size->x = kSparkWidth;
    // The length falls between 50 and 100: a draw of 16384 adds about 25 and gives 75. With the
    // random rotation below, sparks of the same swing don't look alike.
    size->y = kSparkLengthLow + Random15() / kSparkLengthSpan;
    *spark->GetRotation() = Random15() / (static_cast<float>(platform::kRandomMax) / kTwoPi);
}

// Takes from the same pool as PlayHitSpark, but plays no sound and sets no flip, colour or size,
// so the spark keeps the values it already had.
void Player::PlayRadialSpark(const Vector3& at)
{
    nameAnimationObj::AnimationObjClass* spark = FirstIdle(hitSparks);
    if (!spark)
        return;
    *spark->GetPosition() = at;
    spark->animationToPlay = "downSlice";
    spark->playCount = 1;
    *spark->GetRotation() = Random15() / (static_cast<float>(platform::kRandomMax) / kTwoPi);
}

// Moves the hero to the midpoint between his body circle and the struck contact: bodies at (0, 10)
// and (4, 14) put him at (2, 12). HitEnemies calls it only after the enemy took the damage, so if
// the first contact refuses the hit, no later one pulls him.
void Player::JuggleTowards(const CollMesh_Base* contact, bool firstContact, nameEnemyObj::EnemyObj* enemy)
{
    // In the air the hero stays with the first enemy it juggles.
    if (onGround || !firstContact || !enemy->CanBeKnockedBack())
        return;
    const Vector3 body = bodyCircle->GetWorldPosition();
    const Vector3 other = contact->GetWorldPosition();
    *GetPosition() = Vector3((body.x + other.x) * 0.5f, (body.y + other.y) * 0.5f, (body.z + other.z) * 0.5f);
}

// Returns true when at least one enemy accepted the damage. The plain form sends every enemy along
// the given knockback; the radial form ignores that argument and works out a push away from the
// feet for each enemy. The attacking flag is set even when nothing is touched.
bool Player::HitEnemies(float damage, Vector3 knockback, int slam, bool radial)
{
    attacking = true;
    attackIdleTimer = 0.0f;
    // Callers give the knockback as if the hero faced right; facing is -1 on the left and mirrors
    // it. The parameter is a copy, so the caller's vector stays as it was.
    knockback.x *= static_cast<float>(facing);
    bool counted = false;
    const float bloodLust = BloodLustShare(gPlayerData.SkillLevel(PlayerSkill::BLOOD_LUST));

    if (!radial)
    {
        // On the ground only what the sword circle touches is hit; in the air the area circle is
        // used instead.
        CollMesh_Circle* attackCircle = onGround ? swordCircle : aoeCircle;
        // The loop walks its own vector, so a change to the circle's contact list while enemies
        // react cannot disturb it.
        const std::vector<CollMesh_Base*> contacts = attackCircle->GetContactsInGroup(kPlayerAttackGroup);
        for (std::size_t i = 0; i < contacts.size(); ++i)
        {
            CollMesh_Base* contact = contacts[i];
            // The counter jumps to the larger scale and tweens back to rest. This, the window
            // reset and airSlash come before the damage is tried, so a contact that refuses the
            // hit still keeps the combo window open.
            gComboTextItem.scale.x = gComboTextItem.scale.y = kComboPopScale;
            gProcessManager.AddTween(kComboRestScale, kComboPopSpeed, &gComboTextItem.scale.x, true, true);
            gProcessManager.AddTween(kComboRestScale, kComboPopSpeed, &gComboTextItem.scale.y, true, true);
            comboWindowTimer = 0.0f;
            airSlash = true;
            auto* enemy = dynamic_cast<nameEnemyObj::EnemyObj*>(contact->object);
            if (gPlayerData.SkillLevel(PlayerSkill::BLOOD_LUST) > 0 && platform::Random15() % kBloodLustChance == 0)
                ChangeHealth(bloodLust * damage);
            else
                ChangeHealth(0.0f);
            // Contacts that are not an EnemyObj, or whose TakeDamage returns false, leave the
            // combo count alone and get no spark.
            if (!enemy || !enemy->TakeDamage(damage, &knockback, slam, onGround))
                continue;
            ++comboCount;
            counted = true;
            if (platform::Random15() % kBloodLustChance == 0)
                ChangeHealth(bloodLust * damage);
            JuggleTowards(contact, i == 0, enemy);
            PlayHitSpark(contact->GetWorldPosition());
        }
        return counted;
    }

    // The radial form uses the area circle on the ground as well as in the air.
    const std::vector<CollMesh_Base*> contacts = aoeCircle->GetContactsInGroup(kPlayerAttackGroup);
    for (std::size_t i = 0; i < contacts.size(); ++i)
    {
        CollMesh_Base* contact = contacts[i];
        auto* enemy = dynamic_cast<nameEnemyObj::EnemyObj*>(contact->object);
        const Vector3 feet = feetCircle->GetWorldPosition();
        const Vector3 other = contact->GetWorldPosition();
        const Vector3 away = Normalize2D(Vector3(other.x - feet.x, other.y - feet.y, other.z - feet.z));
        // The draw gives 0 to 24, so the push is 10 to 34. An enemy straight to the right with a
        // push of 20 is sent at (20, 30, 0): the fixed lift of 30 throws even enemies level with
        // the feet upwards.
        const float push = static_cast<float>(platform::Random15() % kRadialKnockSpread) + kRadialKnockBase;
        const Vector3 sent(away.x * push, away.y * push + kRadialKnockLift, away.z * push);
        if (!enemy || !enemy->TakeDamage(damage, &sent, slam, onGround))
            continue;
        // Here the combo window and airSlash depend on an accepted hit, since they come after the
        // check.
        comboWindowTimer = 0.0f;
        airSlash = true;
        JuggleTowards(contact, i == 0, enemy);
        ++comboCount;
        counted = true;
        PlayRadialSpark(other);
    }
    return counted;
}

// Makes enemies in the sword circle follow the hero's vertical motion by overwriting their
// velocity. It deals no damage, so callers pair it with HitEnemies.
void Player::DragEnemies()
{
    const float carryX = bodyCircle->GetWorldPosition().x - position.x;
    for (CollMesh_Base* contact : swordCircle->contacts)
    {
        if (!contact->IsInGroup(kPlayerAttackGroup))
            continue;
        auto* enemy = dynamic_cast<nameEnemyObj::EnemyObj*>(contact->object);
        // Three filters apply: the enemy must allow being pushed, must be a mobile object, and
        // must be a generic enemy. Anything else keeps its own velocity.
        if (!enemy || !enemy->CanBePushed())
            continue;
        auto* carried = dynamic_cast<nameMobileObj::MobileObj*>(contact->object);
        if (!carried || !IsGenericEnemy(contact->object))
            continue;
        carried->velocity.x = carryX;
        // The factor applies in both directions: a hero rising at 40 gives the enemy 50, and one
        // plunging at -40 gives it -50.
        carried->velocity.y = velocity.y * kCarryLift;
    }
}

// Attack states.

void Player::XButtonStateOnEnter()
{
    gSoundManager.Play(kSlashSound);
    HitEnemies(AttackDamage(kLightFactor), Vector3(xHitImpact_x, xHitImpact_y, 0.0f), 0, false);
    SetAnimation("midSlash");
    PlaySwingEffect("sideSlice", bodyCircle->GetWorldPosition(), kSwingSize, kSwingSize);
    // Only a hero already faster than the threshold slides through the swing; otherwise
    // AttackStateOnUpdate stops him on the ground. Zeroing the timer gives the slide a full step
    // before its first slowdown.
    if (speed > kMomentumSpeed)
        momentum = true;
    momentumTimer = 0.0f;
}

void Player::XXButtonStateOnEnter()
{
    gSoundManager.Play(kUpperSound);
    HitEnemies(AttackDamage(kLightFactor), Vector3(xHitImpact_x, xHitImpact_y, 0.0f), 0, false);
    SetAnimation("upperSlash");
    if (onGround)
        speed = 0.0f;
    PlaySwingEffect("upSlice", bodyCircle->GetWorldPosition(), kSwingSize, kSwingSize);
}

void Player::XXXButtonStateOnEnter()
{
    gSoundManager.Play(kSlashSound);
    HitEnemies(AttackDamage(kThirdLightFactor), Vector3(xHitImpact_x, xHitImpact_y, 0.0f), 0, false);
    SetAnimation("midSlash");
    PlaySwingEffect("sideSlice", bodyCircle->GetWorldPosition(), kSwingSize, kFlatSwingHeight);
}

// The fourth light attack uses the same damage factor as the third; the animation, sound and
// effect height differ.
void Player::XXXXButtonStateOnEnter()
{
    gSoundManager.Play(kUpperSound);
    HitEnemies(AttackDamage(kThirdLightFactor), Vector3(xHitImpact_x, xHitImpact_y, 0.0f), 0, false);
    SetAnimation("special2");
    PlaySwingEffect("sideSlice", bodyCircle->GetWorldPosition(), kSwingSize, kSwingSize);
}

// One button pair, two attacks. Standing free on the ground with no jump used gives the launcher;
// in the air, after a jump, or while struggling in a web it becomes the plunge.
void Player::XYButtonStateOnEnter()
{
    gSoundManager.Play(kHeavySound);
    // The timer is shared with the dash and damaged states. Starting at zero gives the plunge a
    // full interval before its first damage tick.
    stateTimer = 0.0f;
    if (onGround && jumpCount == 0 && struggleCount == 0)
    {
        // The launcher: up into the air with what it strikes.
        HitEnemies(AttackDamage(kLauncherFactor), Vector3(yAirImpact_x, jumpPower, 0.0f), 0, false);
        velocity.y += jumpPower;
        // The launcher counts as a jump, which the jump conditions and the heavy attack's air
        // check can then see.
        ++jumpCount;
        velocity.x = 0.0f;
        speed = 0.0f;
        SetAnimation("upperSlash");
        PlaySwingEffect("upSlice", bodyCircle->GetWorldPosition(), kSwingSize, kSwingSize);
    }
    else
    {
        // The plunge strikes on the way down and on landing, not at its start.
        SetAnimation("downSlash");
        PlaySwingEffect("downSlice", bodyCircle->GetWorldPosition(), kSwingSize, kSwingSize);
        // Subtracted from the current velocity rather than replacing it: with a jumpPower of 50, a
        // hero rising at 20 starts the plunge at -30.
        velocity.y -= jumpPower;
    }
    // Arms the single landing hit that XYButtonStateOnUpdate deals.
    slamPending = true;
}

void Player::XXYButtonStateOnEnter()
{
    gSoundManager.Play(kHeavySound);
    SetAnimation("downSlash");
    // The hit and the shake belong to the grounded version; begun in the air, the attack only
    // shows its animation and swing effect.
    if (onGround)
    {
        HitEnemies(AttackDamage(kPlungeSlashFactor), kPlungeKnockback, 0, false);
        Shake(kPlungeSlashShake);
    }
    PlaySwingEffect("downSlice", bodyCircle->GetWorldPosition(), kSwingSize, kSwingSize);
}

void Player::XXXYButtonStateOnEnter()
{
    gSoundManager.Play(kHeavySound);
    // The zero knockback is a placeholder, because the radial form computes its own.
    HitEnemies(AttackDamage(kSpinFinisherFactor), Vector3(), 0, true);
    Shake(kSpinFinisherShake);
    SetAnimation("special1");
    PlaySwingEffect("spinSlice", bodyCircle->GetWorldPosition(), kSpinFinisherSize, kSpinFinisherSize);
}

// Strikes only while comboTimer is below the attack time, then restarts the timer. An airborne
// hero spins until his spins are used up; after that, and on the ground, he does the down slash.
void Player::YButtonStateOnEnter()
{
    gSoundManager.Play(kHeavySound);
    if (comboTimer < kAttackTime)
    {
        if ((!onGround || jumpCount != 0) && airSpinCount < kMaxAirSpins)
        {
            ++airSpinCount;
            SetAnimation("special1");
            // A hero already rising at 3 or more gets no extra lift, so spins don't stack speed on
            // a fresh jump. The lift comes before DragEnemies, which copies the new vertical
            // velocity to the carried enemies.
            if (velocity.y < kAirSpinLift)
                velocity.y += yHitImpact_x * kAirSpinLift;
            DragEnemies();
            HitEnemies(AttackDamage(kAirSpinFactor), Vector3(yHitImpact_x, yHitImpact_y, 0.0f), 0, false);
            PlaySwingEffect("spinSlice", bodyCircle->GetWorldPosition(), kAirSpinSize, kAirSpinSize);
        }
        else
        {
            SetAnimation("downSlash");
            HitEnemies(AttackDamage(kDownSlashFactor), Vector3(yHitImpact_x, 0.0f, 0.0f), 0, false);
            PlaySwingEffect("downSlice", swordCircle->GetWorldPosition(), kSwingSize, kSwingSize);
        }
    }
    comboTimer = 0.0f;
    if (speed > kMomentumSpeed)
        momentum = true;
    momentumTimer = 0.0f;
}

// After a hit in the air, gives back part of the frame's gravity so the hero hangs beside his
// target. It acts only when he falls faster than one frame of gravity: with gravity -100 and dt
// 0.02 the limit is -2, so at -5 he gets 2 times the cancel factor back.
void Player::CancelGravityAfterAirHit(float dt)
{
    const float gravity = gGameObjectManager.Gravity;
    if (airSlash && velocity.y < dt * gravity)
        velocity.y -= gravity * kAirSlashGravityCancel * dt;
}

// Slows in fixed time steps instead of every frame, so the slide depends little on the frame rate.
// With keep at 0.8, a speed of 50 becomes 40, then 32. The timer is tested before dt is added, so
// a step that fills up takes effect on the next call.
void Player::DecayMomentum(float dt, float keep)
{
    if (momentumTimer >= kMomentumStep)
    {
        speed *= keep;
        momentumTimer = 0.0f;
    }
    momentumTimer += dt;
}

void Player::AttackStateOnUpdate()
{
    const float dt = FrameTime();
    // In the air the horizontal speed is left alone, and momentum decays only on the ground.
    if (!onGround)
        CancelGravityAfterAirHit(dt);
    else if (momentum)
        DecayMomentum(dt, kLightMomentumDecay);
    else
        speed = 0.0f;
    comboTimer += dt;
    CommonUpdate();
}

// Unlike the light attacks, momentum here decays in the air too, and no gravity is given back
// after a hit.
void Player::YButtonStateOnUpdate()
{
    const float dt = FrameTime();
    if (momentum)
        DecayMomentum(dt, kHeavyMomentumDecay);
    else if (onGround)
        speed = 0.0f;
    comboTimer += dt;
    CommonUpdate();
}

void Player::XXYButtonStateOnUpdate()
{
    const float dt = FrameTime();
    if (!onGround)
    {
        CancelGravityAfterAirHit(dt);
        // Restores full run speed in the air and stores it in the player data as well, so the hero
        // can travel while the slash plays.
        speed = gPlayerData.Speed = RunSpeed();
    }
    else
    {
        speed = 0.0f;
    }
    comboTimer += dt;
    CommonUpdate();
}

void Player::XYButtonStateOnUpdate()
{
    const float dt = FrameTime();
    if (!onGround)
    {
        CancelGravityAfterAirHit(dt);
        stateTimer += dt;
        // Tick damage is a fixed amount that bypasses AttackDamage, so neither the attack value
        // nor combo and buff bonuses scale it. The zero knockback adds no push while DragEnemies
        // carries the enemies down.
        if (stateTimer > kPlungeTickTime)
        {
            HitEnemies(kPlungeTickDamage, Vector3(), 0, false);
            stateTimer = 0.0f;
        }
        DragEnemies();
    }
    else
    {
        // An animation frame can last several updates; slamPending lets the slam land once. Its
        // knockback is half the heavy attack's, and the slam argument is 1 only here.
        if (frame == kSlamFrame && slamPending)
        {
            slamPending = false;
            HitEnemies(kSlamDamage, Vector3(yHitImpact_x * kSlamKnockShare, yHitImpact_y * kSlamKnockShare, 0.0f), 1,
                       false);
        }
        // The name check limits the shake to the plunge; the launcher plays "upperSlash" in this
        // same state.
        if (animationName == "downSlash" && frame == kSlamShakeFrame)
            Shake(kLandingSlamShake);
        speed = 0.0f;
    }
    comboTimer += dt;
    CommonUpdate();
}

// Clearing airSlash ends the gravity relief, and clearing momentum keeps a slide from leaking into
// the next attack.
void Player::AttackStateOnExit()
{
    airSlash = false;
    momentum = false;
    comboTimer = 0.0f;
}

void Player::XYButtonStateOnExit()
{
    slamPending = true;
    airSlash = false;
    comboTimer = 0.0f;
}

// Damage coming in.

void Player::TintHud(unsigned tint)
{
    for (PlayerHUD::ObjectHUD* piece : {hud->baseHUD, hud->healthHUD3, hud->healthHUD2, hud->baseLogoHUD, hud->logoHUD})
        piece->colour = tint;
}

void Player::SetHudAlpha(float value)
{
    for (PlayerHUD::ObjectHUD* piece : {hud->baseHUD, hud->healthHUD3, hud->healthHUD2, hud->baseLogoHUD, hud->logoHUD})
        piece->alpha = value;
}

// Rejected while invulnerable, when dead on the ground, and during the blink unless forced; a hero
// at zero health still in the air can be hit. A forced hit during the blink costs health and ends
// the combo, but adds no knockback and does not restart the blink.
void Player::TakeDamage(float damage, const Vector3* knockback, bool force, unsigned tint)
{
    // A hero a dialogue holds still cannot dodge while the player reads, so nothing hurts him then.
    if ((frozen && gSceneManager.dialogueActive) || invulnerable || (gPlayerData.CurrHealth <= 0.0f && onGround) ||
        (hurt && !force))
        return;
    gSoundManager.Play(kHurtSound);
    if (!hurt)
    {
        const Vector3 push = knockback ? *knockback : Vector3();
        // Speed holds only the size of the push; its direction goes into the velocity.
        speed = std::fabs(push.x);
        velocity.x += push.x;
        velocity.y += push.y;
        velocity.z += push.z;
        colour = tint;
        TintHud(tint);
        hurt = true;
        damaged = true;
    }
    EndCombo();
    // The defence fraction is taken off first: 20 damage at a fraction of 0.25 costs 15 health.
    ChangeHealth(-(1.0f - gPlayerData.DefenseFraction(static_cast<int>(souls.heldCount()))) * damage);
}

void Player::ChangeHealth(float delta)
{
    // Health stays between 0 and the maximum. The floating number is built from the requested
    // change, so healing 10 at 95 of 100 stops at 100 but is shown from 10.
    gPlayerData.CurrHealth = std::max(std::min(gPlayerData.CurrHealth + delta, gPlayerData.MaxHealth), 0.0f);
    ShowHealth();
    if (delta == 0.0f)
        return;
    // Varies the displayed number by -1, 0 or 1 without touching the health itself; changes
    // smaller than 1 get no variation.
    const int jitter = std::fabs(delta) < 1.0f ? 0 : platform::Random15() % 3 - 1;
    const int shown = PlayerPhysics::ShownHealthNumber(delta, jitter);
    gSceneManager.AddFloatingNumber(position, shown, delta > 0.0f ? kHealColour : kDamageColour);
}

void Player::ShowHealth()
{
    const float share = gPlayerData.CurrHealth / gPlayerData.MaxHealth;
    hud->SetHealthFraction(share);
    // The overlay is hidden above the threshold and grows stronger as health falls: with a top of
    // 0.5, a share of 0.2 gives an alpha of 0.3.
    lowHealthOverlay->alpha = share <= kLowHealthRatio ? kLowHealthAlphaTop - share : 0.0f;
}

void Player::EndCombo()
{
    // The rating must be read before comboCount is zeroed below.
    SetComboText(PlayerPhysics::ComboRating(comboCount));
    attacking = false;
    ratingDisplayTimer = kRatingShowTime;
    comboWindowTimer = 0.0f;
    comboCount = 0;
}

// Has two phases: while a combo runs it shows the count and watches the window, and once EndCombo
// has zeroed the count it shows the rating until its time runs out. HitEnemies keeps the first
// phase alive by resetting comboWindowTimer.
void Player::UpdateComboDisplay(float dt)
{
    if (comboCount != 0)
    {
        if (comboCount != lastShownCombo)
        {
            lastShownCombo = comboCount;
            SetComboText(std::to_string(comboCount));
            gComboTextItem.colour = PlayerPhysics::ComboColour(comboCount);
        }
        comboWindowTimer += dt;
        if (comboWindowTimer > kComboWindow)
            EndCombo();
        return;
    }
    if (ratingDisplayTimer > 0.0f)
        ratingDisplayTimer -= dt;
    if (ratingDisplayTimer <= 0.0f)
    {
        SetComboText("");
        gComboTextItem.colour = kWhite;
    }
}

void Player::UpdateHurtBlink(float dt)
{
    if (!hurt)
        return;
    blinkTimer += dt;
    if (blinkTimer > kBlinkStep)
    {
        // The exact comparison works because alpha is assigned from this same constant.
        const float next = alpha == kBlinkAlpha ? 1.0f : kBlinkAlpha;
        alpha = next;
        SetHudAlpha(next);
        blinkTimer = 0.0f;
    }
    hurtTimer += dt;
    if (hurtTimer > kHurtTime)
    {
        // From here unforced hits count again. Alpha and tint are restored explicitly, since the
        // blink may stop on its faded half.
        hurt = false;
        hurtTimer = blinkTimer = 0.0f;
        alpha = 1.0f;
        SetHudAlpha(1.0f);
        colour = kWhite;
        TintHud(kWhite);
    }
}
}
