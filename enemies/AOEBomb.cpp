// AOEBomb: the Statue's fire bomb, thrown straight up. It falls back and, where it lands on the
// level's lines ("fg"), the floor burns for 3 s, hurting the player standing in the flames a little
// every 0.05 s. Rock blocks do not stop it. The bomb itself neither hurts on touch nor can be cut.
// A bomb that finds no line (thrown over a pit) is put out after 5 s, so its Statue can throw again.
#include "enemies/Bullet.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "player/Player.h"

namespace nameBullet
{
namespace
{
const Vector3 kFlameHalfExtents(17.0f, 6.0f, 0.0f);
constexpr float kThrowFactor = 3.5f;     // upward speed in BulletSpeeds
constexpr float kGravity = 100.0f;       // units per second squared
constexpr float kFallLimit = -25.0f;     // units per second
constexpr float kTrailScaleLow = 1.0f;
constexpr float kTrailScaleHigh = 2.0f;
constexpr float kTrailScaleLimit = 4.0f;
constexpr float kTrailGrowth = 3.0f;     // particle scale per second while falling
constexpr float kBurnTime = 3.0f;        // seconds
constexpr float kBurnTick = 0.05f;       // seconds between flame hits
constexpr float kBurnDamage = 0.45f;
constexpr float kUnlandedLimit = 5.0f;   // seconds of flight without a line before it goes out
constexpr unsigned kHitColour = 0xFF7373;
constexpr unsigned kTrailRing = 50;
constexpr unsigned kFlameRing = 40;
constexpr const char* kTrailName = "AOEBullet";
constexpr const char* kTrailFile = "./bin/data/particle_data/statueFire.json";
constexpr const char* kFlameName = "flameParticle";
constexpr const char* kFlameFile = "./bin/data/particle_data/flamingFloor.json";
constexpr const char* kHeatName = "heatDistort";
constexpr const char* kHeatFile = "./bin/data/particle_data/heatDistort2.json";

// The bomb's work slots: the burn clock is the death timer, the landed flag the work flag.
float& TickTimer(Bullet& bomb)
{
    return bomb.extraValue;
}

float& FlightTimer(Bullet& bomb)
{
    return bomb.workValue[0];
}

void Launch(Bullet& bomb)
{
    AddTo_CollisionGroup(bomb.circle, COLLISION_GROUP::GROUND, false);
    *bomb.GetScale() = bomb.startScale;
    bomb.velocity = Vector3(0.0f, bomb.BulletSpeed * kThrowFactor, bomb.velocity.z);
    bomb.deathTimer = 0.0f;
    TickTimer(bomb) = 0.0f;
    FlightTimer(bomb) = 0.0f;
    bomb.workFlag = false;
    bomb.emitter->config.ScaleLow = kTrailScaleLow;
    bomb.emitter->config.ScaleHigh = kTrailScaleHigh;
    bomb.emitter->emitting = true;
    bomb.emitter->Emit();
}

void Land(Bullet& bomb)
{
    bomb.workFlag = true;
    bomb.velocity.y = 0.0f;
    for (Emitter* flames : {bomb.emitter2, bomb.emitter3})
    {
        flames->emitting = true;
        flames->Emit();
    }
    nameEnemyObj::SwitchOff(bomb.emitter);
}

void Fall(Bullet& bomb, float dt)
{
    if (bomb.velocity.y < kFallLimit)
        bomb.velocity.y = kFallLimit;
    else
        bomb.velocity.y -= kGravity * dt;
    ParticleConfig& trail = bomb.emitter->config;
    if (trail.ScaleHigh < kTrailScaleLimit)
    {
        trail.ScaleLow += kTrailGrowth * dt;
        trail.ScaleHigh += kTrailGrowth * dt;
    }
    FlightTimer(bomb) += dt;
    if (FlightTimer(bomb) > kUnlandedLimit)
    {
        nameEnemyObj::SwitchOff(bomb.emitter);
        bomb.alpha = 0.0f;
        bomb.done = true;
    }
}

void BurnPlayer(Bullet& bomb)
{
    const auto& contacts = bomb.secondMesh->contacts;
    const ContactIterator inFlames = FindContactInGroup(contacts.begin(), contacts.end(), COLLISION_GROUP::ENEMY_ATTACK);
    if (inFlames == contacts.end())
        return;
    if (auto* player = dynamic_cast<namePlayer::Player*>((*inFlames)->object))
    {
        const Vector3 noPush;
        player->TakeDamage(kBurnDamage, &noPush, true, kHitColour);
    }
}

void Burn(Bullet& bomb, float dt)
{
    TickTimer(bomb) += dt;
    if (TickTimer(bomb) > kBurnTick)
    {
        BurnPlayer(bomb);
        TickTimer(bomb) = 0.0f;
    }
    bomb.deathTimer += dt;
    if (bomb.deathTimer >= kBurnTime)
    {
        nameEnemyObj::SwitchOff(bomb.emitter2);
        nameEnemyObj::SwitchOff(bomb.emitter3);
        bomb.alpha = 0.0f;
        bomb.done = true;
    }
}

void FallAndBurn(Bullet& bomb)
{
    const float dt = gTimeManager.GetDeltaTime();
    if (!bomb.workFlag && bomb.TouchesLevelLines())
        Land(bomb);
    else if (!bomb.workFlag)
        Fall(bomb, dt);
    if (bomb.workFlag)
        Burn(bomb, dt);
}

void SetUpAOEBomb(Bullet& bomb)
{
    CollMesh_AABB* flames = nameEnemyObj::CreateBoxFromHalfExtents(&bomb, &bomb.velocity, Vector3(), kFlameHalfExtents);
    AddTo_CollisionGroup(flames, COLLISION_GROUP::ENEMY_ATTACK, true);
    bomb.secondMesh = flames;
    bomb.BuildCommonTable(&Launch, &FallAndBurn);
    bomb.emitter = nameEnemyObj::CreateEmitterFromFile(&bomb, kTrailName, kTrailFile, kTrailRing);
    bomb.emitter2 = nameEnemyObj::CreateEmitterFromFile(&bomb, kFlameName, kFlameFile, kFlameRing);
    bomb.emitter3 = nameEnemyObj::CreateEmitterFromFile(&bomb, kHeatName, kHeatFile, kFlameRing);
    bomb.emitter3->distort = 1;
}

const bool registered = RegisterBulletKind("AOEBomb", &SetUpAOEBomb);
}
}
