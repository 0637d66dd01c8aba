// HotBombBullet: the Cannoneer's bomb, flying straight and spinning until it strikes the player
// (a dashing player passes through), the level's lines or a rock block, or 4 s pass.
#include "enemies/Bullet.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"

namespace nameBullet
{
namespace
{
constexpr float kFlightLimit = 4.0f; // seconds
constexpr unsigned kEmitterRing = 200;

// Sparks thrown off the burning fuse, pushed away from the bomb.
ParticleConfig FuseSparks()
{
    ParticleConfig config;
    config.SpawnPosType = SPAWN_POS_TYPE::CIRCLE_FILL;
    config.SpawnVelType = SPAWN_VEL_TYPE::ALL_DIRECTION;
    config.UpdateVelType = UPDATE_VEL_TYPE::AWAY_EMITTER;
    config.TextureType = TEXTURE_TYPE::E_BULLET;
    config.Layer = 3;
    config.BlendMode = BLEND_TYPE::ADDICTIVE;
    config.Radius = Vector3(1.0f, 1.0f, 0.0f);
    config.DirectionLow = 0.0f;
    config.DirectionHigh = 6.2831855f;
    config.SpeedLow = 0.0f;
    config.SpeedHigh = 0.2f;
    config.ParticlePerTick = 12;
    config.TimePerTick = 0.05f;
    config.LifeTime = 0.5f;
    config.Gravity = 0.0f;
    config.ScaleOutBool = true;
    config.ScaleOutType = SCALE_OUT_TYPE::LINEAR;
    config.ScaleOutDur = 0.5f;
    config.ScaleHigh = 5.5f;
    config.ScaleLow = 1.0f;
    config.ScaleRate = 2.0f;
    config.FadeInBool = true;
    config.FadeOutBool = true;
    config.OpacityInType = 0;
    config.OpacityOutType = 0;
    config.FadeInDur = 0.3f;
    config.FadeOutDur = 0.5f;
    config.OpacityMax = 0.3f;
    config.OpacityMin = 0.0f;
    config.OpacityStart = 0.3f;
    config.FadeInRate = 1.0f;
    config.FadeOutRate = 5.0f;
    config.Modulation = 0xFFFFFF;
    return config;
}

void Launch(Bullet& bomb)
{
    bomb.IdleStateOnEnter();
    bomb.health = bomb.startHealth;
    bomb.emitter->emitting = true;
    bomb.emitter->Emit();
}

void Fly(Bullet& bomb)
{
    if (!bomb.StrikePlayer())
        bomb.EndsOnLinesOrAfter(kFlightLimit);
    bomb.Spin();
    bomb.deathTimer += gTimeManager.GetDeltaTime();
}

void SetUpHotBombBullet(Bullet& bomb)
{
    bomb.BuildCommonTable(&Launch, &Fly);
    // The name is the hit sparks' too; every emitter keeps its own copy of its settings.
    ParticleSystem& particles = gGraphicsManager.particles;
    particles.GetSettings(nameEnemyObj::kHitSparkName) = FuseSparks();
    bomb.emitter = particles.CreateEmitter(nameEnemyObj::kHitSparkName, nameEnemyObj::kHitSparkName, 0.0f, 0.0f, 0.0f,
                                           kEmitterRing);
    bomb.emitter->attachedObject = &bomb;
}

const bool registered = RegisterBulletKind("HotBombBullet", &SetUpHotBombBullet);
}
}
