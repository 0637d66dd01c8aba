// The hero's soul buffs and what shows them: the sword effects, the web picture and the seven emitters,
// the buff timer, the soul burn of the soul blade, and picking up and pulling in souls.
#include "player/Player.h"

#include "engine/AnimationObj.h"
#include "engine/CollisionManager.h"
#include "engine/TimeManager.h"
#include "data/ParticleFile.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SceneManager.h"
#include "player/PlayerData.h"
#include "player/PlayerTuning.h"
#include "player/SoulBuff.h"
#include "player/SoulPiece.h"

using namespace PlayerTuning;

namespace
{
// A soul piece is told apart by collision group: PickUpSouls takes a contact in the first of these
// groups, PullSouls moves a contact in the second.
constexpr unsigned kSoulPickUpGroup = 9;
constexpr unsigned kSoulMagnetGroup = 10;
constexpr int kStruggleTexture = 36;
constexpr int kStruggleLayer = 6;
// Create receives this and kEffectScale by address. At namespace scope they outlive the call and
// the player, which a local in CreateEffects would not.
const Vector3 kStruggleScale(18.0f, 5.0f, 0.0f);
constexpr int kHitSparkCount = 10;
constexpr int kSwingEffectCount = 15;
constexpr int kHitSparkTexture = 544;
constexpr int kSwingEffectTexture = 37;
const Vector3 kEffectScale(20.0f, 20.0f, 0.0f);
constexpr unsigned kWebRing = 30;
constexpr const char* kWebParticleFile = "./bin/data/particle_data/webPlayer.json";

// The revive burst of a wasted revive soul: large for a release of more than three souls.
const Vector3 kLargeReviveRadius(15.0f, 15.0f, 0.0f);
const Vector3 kSmallReviveRadius(9.0f, 9.0f, 0.0f);
// The large burst uses this one value for both ends of the speed range, so its particles do not
// differ in speed; the small burst has two values.
constexpr float kLargeReviveSpeed = 1.0f;
constexpr float kSmallReviveSpeedLow = 1.2f;
constexpr float kSmallReviveSpeedHigh = 0.8f;
constexpr int kLargeReviveBurst = 25;
constexpr int kSmallReviveBurst = 6;

// The arguments are positional and many share a type, so a swapped pair still compiles: check a
// new row against this order. What the buffs have in common is set inside: blend mode, linear
// scaling and fading, white modulation and scaled time.
ParticleConfig BuffConfig(int spawnPos, int texture, int layer, int spawnVel, int updateVel, Vector3 radius,
                          Vector3 offset, float direction, float speedLow, float speedHigh, int perTick,
                          float timePerTick, float lifeTime, float gravity, bool scaleOut, float scaleOutDur,
                          float scaleHigh, float scaleLow, float scaleRate, bool fadeIn, bool fadeOut, float fadeInDur,
                          float fadeOutDur, float opacityMax, float opacityMin, float opacityStart, float fadeInRate,
                          float fadeOutRate)
{
    ParticleConfig config;
    config.SpawnPosType = spawnPos;
    config.TextureType = texture;
    config.Layer = layer;
    config.BlendMode = 1;
    config.SpawnVelType = spawnVel;
    config.UpdateVelType = updateVel;
    config.Radius = radius;
    config.Offset = offset;
    // One angle fills both ends of the range, so a buff's particles get no spread in direction
    // from the config.
    config.DirectionLow = config.DirectionHigh = direction;
    config.SpeedLow = speedLow;
    config.SpeedHigh = speedHigh;
    config.ParticlePerTick = perTick;
    config.TimePerTick = timePerTick;
    config.LifeTime = lifeTime;
    config.Gravity = gravity;
    config.ScaleOutBool = scaleOut;
    config.ScaleOutType = SCALE_OUT_TYPE::LINEAR;
    config.ScaleOutDur = scaleOutDur;
    config.ScaleHigh = scaleHigh;
    config.ScaleLow = scaleLow;
    config.ScaleRate = scaleRate;
    config.FadeInBool = fadeIn;
    config.FadeOutBool = fadeOut;
    config.OpacityInType = OPACITY_IN_TYPE::LINEAR;
    config.OpacityOutType = OPACITY_OUT_TYPE::LINEAR;
    config.FadeInDur = fadeInDur;
    config.FadeOutDur = fadeOutDur;
    config.OpacityMax = opacityMax;
    config.OpacityMin = opacityMin;
    config.OpacityStart = opacityStart;
    config.FadeInRate = fadeInRate;
    config.FadeOutRate = fadeOutRate;
    config.Modulation = 0xFFFFFF;
    config.UseScaledTime = true;
    return config;
}

// Besides setting the flag it emits at once, so the effect shows in the same call. Calling it on a
// running emitter emits again, which is why UpdateBuffs tests the flag first. A null emitter is
// ignored.
void SwitchOn(Emitter* emitter)
{
    if (!emitter)
        return;
    emitter->emitting = true;
    emitter->Emit();
}

void SwitchOff(Emitter* emitter)
{
    if (emitter)
        emitter->emitting = false;
}
}

namespace namePlayer
{
// Builds what the buff methods later switch on and off: the struggle picture, the two pools of
// sword effects, six emitters from a table and the web emitter from a data file. Layers are
// relative to the hero's own, so layer must be set before this runs.
void Player::CreateEffects()
{
    if (gSceneManager.levelUpSprite)
        gSceneManager.levelUpSprite->SetLayer(layer - 1);

    struggleProp = nameAnimationObj::AnimationObjClass::Create("struggleProp", kStruggleTexture, kStruggleLayer,
                                                               &position, &kStruggleScale);
    // The sparks and swing effects are made up front and kept in vectors, each tied to the hero's
    // position by address.
    for (int i = 0; i < kHitSparkCount; ++i)
    {
        auto* spark = nameAnimationObj::AnimationObjClass::Create("slashProp", kHitSparkTexture, layer + 1, &position,
                                                                  &kEffectScale);
        spark->effectKind = 1;
        hitSparks.push_back(spark);
    }
    for (int i = 0; i < kSwingEffectCount; ++i)
    {
        auto* effect = nameAnimationObj::AnimationObjClass::Create("effectProp", kSwingEffectTexture, layer + 1,
                                                                   &position, &kEffectScale);
        effect->effectKind = 1;
        swingEffects.push_back(effect);
    }

    using namespace SPAWN_POS_TYPE;
    const int front = layer + 1;
    const int behind = layer - 1;
    // One row per emitter. The last field points at the player's own emitter pointer, so the loop
    // below can fill swordEmitter and the others without naming them.
    struct Made
    {
        const char* name;
        ParticleConfig config;
        unsigned ring;
        Emitter** emitter;
    };
    const Made made[] = {
        {"SwordParticle",
         BuffConfig(CIRCLE_FILL, 540, front, SPAWN_VEL_TYPE::RANGE_DIRECTION, UPDATE_VEL_TYPE::AWAY_EMITTER, {2, 2, 0},
                    {}, 0, 0.5f, 3, 50, 0.08f, 0.1f, 30.1f, true, 1, 2.5f, 1.5f, 1, true, true, 1.5f, 0.1f, 0.3f, 0,
                    0.3f, 1, 1),
         300, &swordEmitter},
        {"ShieldParticle",
         BuffConfig(CIRCLE_FILL, 541, front, SPAWN_VEL_TYPE::RANGE_DIRECTION, UPDATE_VEL_TYPE::TOWARDS_EMITTER,
                    {3.5f, 3.5f, 0}, {}, 0, 5, 10, 1, 0.03f, 0.1f, 30.1f, true, 1, 6.2f, 5.2f, 1, false, true, 1.5f,
                    0.1f, 0.7f, 0.9f, 0.3f, 1, 1.5f),
         50, &shieldEmitter},
        {"SpeedParticle",
         BuffConfig(CIRCLE_FILL, 543, behind, SPAWN_VEL_TYPE::RANGE_DIRECTION, UPDATE_VEL_TYPE::TOWARDS_EMITTER,
                    {1.5f, 1.5f, 0}, {}, 0, 0, 0, 1, 0.01f, 0.25f, 0, false, 1, 6, 6, 0, false, true, 1.5f, 0.1f, 0.3f,
                    0, 0.3f, 1, 7),
         50, &speedEmitter},
        {"HealParticle",
         BuffConfig(CIRCLE_LINE, 542, front, SPAWN_VEL_TYPE::RANGE_DIRECTION, UPDATE_VEL_TYPE::RAY, {2.8f, 1, 0},
                    {0, -3.5f, 0}, 90, 3, 10, 5, 0.1f, 1, 0, true, 0.4f, 1.5f, 1, 0.1f, true, true, 0.1f, 0.3f, 1, 0,
                    0, 5, 10),
         100, &healEmitter},
        {"ReviveParticle",
         BuffConfig(CIRCLE_FILL, 545, front, SPAWN_VEL_TYPE::TOWARDS_EMITTER, UPDATE_VEL_TYPE::RAY, {7, 7, 0}, {}, 0,
                    1.2f, 0.8f, 4, 0.12f, 1, 0, false, 1, 1.2f, 0.6f, 0, true, false, 1, 0.6f, 0.5f, 0.2f, 0.1f, 3, 3),
         250, &reviveEmitter},
        {"DemonParticle",
         BuffConfig(CIRCLE_FILL, 546, front, SPAWN_VEL_TYPE::TOWARDS_EMITTER, UPDATE_VEL_TYPE::RAY, {6, 6, 0}, {}, 0,
                    0, 0, 4, 0.05f, 0.7f, 0, false, 1, 5, 9, 0, false, true, 0.5f, 0.2f, 0.3f, 0, 0.7f, 0.3f, 10),
         50, &demonEmitter},
    };
    ParticleSystem& particles = gGraphicsManager.particles;
    for (const Made& m : made)
    {
        // The template goes in under the name first, because CreateEmitter is then given that same
        // name to find it. The new emitter is dereferenced straight away to attach it to the hero,
        // and its own start position is left at zero.
        particles.templates[m.name] = m.config;
        *m.emitter = particles.CreateEmitter(m.name, m.name, 0.0f, 0.0f, 0.0f, m.ring);
        (*m.emitter)->attachedObject = this;
    }

    // The web's look comes from a file instead of BuffConfig, but it takes the same route:
    // template, emitter, attachment.
    ParticleConfig web;
    LoadParticleData(kWebParticleFile, web);
    particles.templates["webPlayerParticle"] = web;
    webEmitter = particles.CreateEmitter("webPlayerParticle", "webPlayerParticle", 0.0f, 0.0f, 0.0f, kWebRing);
    webEmitter->attachedObject = this;
}

// PlanSoulBuff decides what the released souls do; this method carries the plan out on the player,
// the emitters, the banners and the timer. A plan that does not start returns before anything is
// touched, so a buff already running goes on.
void Player::ApplySoulBuff(int level, int firstType, int secondType)
{
    const BuffPlan plan = PlanSoulBuff(level, firstType, secondType, gPlayerData);
    if (!plan.starts)
        return;
    // Must come before the assignments, since it puts the same fields back to neutral. It also
    // switches off the old buff's emitters, so a sword buff followed by a shield buff does not
    // leave the sword glowing.
    EndBuff();
    buffLevel = plan.buffLevel;
    strength = plan.strength;
    speedMultiplier = plan.speedMultiplier;
    invulnerable = plan.invulnerable;
    healOverTime = plan.healOverTime;
    if (plan.sword)
        SwitchOn(swordEmitter);
    if (plan.speed)
        SwitchOn(speedEmitter);
    if (plan.shield)
        SwitchOn(shieldEmitter);
    if (plan.heal)
        SwitchOn(healEmitter);
    // EndBuff does not switch this emitter off; UpdateBuffs does so once no soul is held.
    if (plan.demon)
        SwitchOn(demonEmitter);
    if (plan.revive && reviveEmitter)
    {
        // One emitter serves both sizes, so its live config is rewritten for each release: radius
        // 15 and 25 particles a tick for the large burst, 9 and 6 for the small. This has to
        // precede SwitchOn, which emits immediately.
        ParticleConfig& revive = reviveEmitter->config;
        revive.Radius = plan.largeRevive ? kLargeReviveRadius : kSmallReviveRadius;
        revive.SpeedLow = plan.largeRevive ? kLargeReviveSpeed : kSmallReviveSpeedLow;
        revive.SpeedHigh = plan.largeRevive ? kLargeReviveSpeed : kSmallReviveSpeedHigh;
        revive.ParticlePerTick = plan.largeRevive ? kLargeReviveBurst : kSmallReviveBurst;
        SwitchOn(reviveEmitter);
    }
    for (int i = 0; i < plan.bannerCount; ++i)
        gSceneManager.ShowBanner(plan.banners[i].text, plan.banners[i].colour);
    // The duration is set before the start because UpdateBuffs compares the elapsed time with it
    // to end the buff.
    buffTimer.duration = plan.duration;
    gTimeManager.StartTimer(&buffTimer);
}

// Neutral means no added strength and a speed factor of 1, not 0, as it is a multiplier. The demon
// and web emitters are left alone because they do not follow the buff timer. Running it with no
// buff active just writes the same values again.
void Player::EndBuff()
{
    gTimeManager.StopTimer(&buffTimer);
    buffLevel = 0;
    invulnerable = healOverTime = false;
    strength = 0.0f;
    speedMultiplier = 1.0f;
    for (Emitter* emitter : {swordEmitter, speedEmitter, shieldEmitter, healEmitter, reviveEmitter})
        SwitchOff(emitter);
}

// Meant to run once a frame, as the healing is scaled by the frame time. It handles the soul burn
// first, then the demon glow, the healing and the end of the buff.
void Player::UpdateBuffs()
{
    const bool soulBlade = gPlayerData.SkillLevel(PlayerSkill::SOUL_BLADE) > 0;
    Timer& burn = gPlayerData.soulBurnTimer;
    // The first held soul is spent when the timer runs out and the soul blade is learned. The
    // timer is restarted for the next one, so at 5 seconds a soul, three held souls go one after
    // another. The test for an empty list also protects TakeFirst.
    if (burn.elapsed >= burn.duration && !souls.held.empty() && soulBlade)
    {
        gTimeManager.StopTimer(&burn);
        gTimeManager.StartTimer(&burn);
        souls.TakeFirst()->Deactivate();
    }
    else if (!burn.active)
    {
        // An idle timer is started even when no soul is held or the skill is not learned.
        gTimeManager.StartTimer(&burn);
    }

    // The flag test keeps SwitchOn from emitting again on each update. Souls held without the
    // skill match neither branch, so a demon glow started by ApplySoulBuff stays on until the last
    // soul is gone.
    if (!souls.held.empty() && soulBlade)
    {
        if (demonEmitter && !demonEmitter->emitting)
            SwitchOn(demonEmitter);
    }
    else if (souls.held.empty())
    {
        SwitchOff(demonEmitter);
    }

    // Ten health a second per buff level: level 2 gives 20 a second, about 0.33 in a frame of 1/60
    // second.
    if (healOverTime)
        ChangeHealth(static_cast<float>(buffLevel) * 10.0f * FrameTime());

    // A hero who dies in the air keeps the buff until he lands; on the ground it ends at once.
    if (buffTimer.elapsed >= buffTimer.duration || (gPlayerData.CurrHealth <= 0.0f && onGround))
        EndBuff();
}

// Takes at most one soul per call, the first matching contact, and none while a slide is running.
void Player::PickUpSouls()
{
    if (souls.slideTimer > 0.0f)
        return;
    for (CollMesh_Base* contact : bodyCircle->contacts)
    {
        // Both tests are needed: the name picks out soul pieces, and the group picks the collision
        // shape that counts for pick-up rather than the one for the magnet.
        if (contact->GetObjectName() != "SoulPiece" || !contact->IsInGroup(kSoulPickUpGroup))
            continue;
        souls.AddSoul(dynamic_cast<nameSoulPower::SoulPiece*>(contact->object));
        return;
    }
}

// Unlike the pick-up, this handles all matching contacts in one call. The velocity is worked out
// afresh from the current positions, so a piece turns after a moving hero.
void Player::PullSouls()
{
    for (CollMesh_Base* contact : soulMagnet->contacts)
    {
        if (!contact->IsInGroup(kSoulMagnetGroup))
            continue;
        auto* piece = dynamic_cast<nameSoulPower::SoulPiece*>(contact->object);
        if (!piece)
            continue;
        // Normalising makes the pull equally fast at any distance: an offset of (3, 4) becomes
        // (0.6, 0.8) before it is multiplied by the pull speed.
        const Vector3 towards =
            Normalize2D(Vector3(position.x - piece->position.x, position.y - piece->position.y, 0.0f));
        piece->velocity = Vector3(towards.x * kSoulPullSpeed, towards.y * kSoulPullSpeed, 0.0f);
        piece->SetFlag(HIDDEN, true);
    }
}
}
