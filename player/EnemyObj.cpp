/*
 * Gives every damageable object its hit-spark emitter and holds the helpers that owners use for
 * their other emitters and box meshes. The constructor stores the spark template and then builds
 * the emitter from it; bursts go through BurstOnce, and ReleaseEmitter ends the emitter's life.
 * The particle system keeps the emitters, while owners hold plain pointers that are nulled on
 * release.
 */
#include "player/EnemyObj.h"

#include "data/ParticleFile.h"
#include "engine/CollisionManager.h"
#include "engine/TextureTypes.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"

namespace nameEnemyObj
{
namespace
{
// Equal to ParticlePerTick in HitSparkSettings, so the ring has room for one full burst.
constexpr unsigned kHitSparkRing = 50; // particles
}

ParticleConfig HitSparkSettings()
{
    ParticleConfig config;
    config.SpawnPosType = SPAWN_POS_TYPE::CIRCLE_FILL;
    config.Radius = Vector3(1.5f, 1.5f, 0.0f);
    config.SpawnVelType = SPAWN_VEL_TYPE::ALL_DIRECTION;
    config.DirectionLow = -40.0f;
    config.DirectionHigh = 0.0f;
    config.UpdateVelType = UPDATE_VEL_TYPE::RAY_WITH_GRAVITY;
    config.Gravity = 30.1f;
    config.TextureType = TEXTURE_TYPE::L1MOON;
    config.Layer = 6;
    config.BlendMode = BLEND_TYPE::ADDICTIVE;
    config.SpeedLow = 5.0f;
    config.SpeedHigh = 10.0f;
    config.ParticlePerTick = 50;
    config.TimePerTick = 0.8f;
    config.LifeTime = 1.0f;
    config.ScaleOutBool = true;
    config.ScaleOutType = SCALE_OUT_TYPE::LINEAR;
    config.ScaleOutDur = 1.0f;
    config.ScaleHigh = 1.0f;
    config.ScaleLow = 0.4f;
    config.ScaleRate = 1.0f;
    config.FadeInBool = true;
    config.FadeOutBool = true;
    config.OpacityInType = 0;
    config.OpacityOutType = 0;
    config.FadeInDur = 0.3f;
    config.FadeOutDur = 0.6f;
    config.OpacityMax = 0.3f;
    config.OpacityMin = 0.0f;
    config.OpacityStart = 0.3f;
    config.FadeInRate = 1.0f;
    config.FadeOutRate = 1.0f;
    config.Modulation = 0xFFFFFF;
    return config;
}

void BurstOnce(Emitter* emitter)
{
    if (!emitter)
        return;
    emitter->emitting = true;
    emitter->Emit();
    // Switched off again at once, so the emitter stays silent until the next burst.
    emitter->emitting = false;
}

void SwitchOff(Emitter* emitter)
{
    if (emitter)
        emitter->emitting = false;
}

Emitter* CreateEmitterFromFile(nameBaseObject::BaseObj* attachedTo, const char* name, const char* file, unsigned ring)
{
    ParticleConfig config;
    LoadParticleData(file, config);
    ParticleSystem& particles = gGraphicsManager.particles;
    // The template is stored before CreateEmitter asks for it by name. A second call with the same
    // name overwrites the settings stored there.
    particles.GetSettings(name) = config;
    Emitter* emitter = particles.CreateEmitter(name, name, 0.0f, 0.0f, 0.0f, ring);
    emitter->attachedObject = attachedTo;
    return emitter;
}

void ReleaseEmitter(Emitter*& emitter)
{
    if (!emitter)
        return;
    gGraphicsManager.particles.RemoveEmitter(emitter);
    // The caller's own pointer is nulled through the reference, which is what makes a repeated
    // release do nothing.
    emitter = nullptr;
}

EnemyObj::EnemyObj()
{
    ParticleSystem& particles = gGraphicsManager.particles;
    // Each new object writes the same values to this shared template, so the repetition changes
    // nothing.
    particles.GetSettings(kHitSparkName) = HitSparkSettings();
    hitSparks = particles.CreateEmitter(kHitSparkName, kHitSparkName, 0.0f, 0.0f, 0.0f, kHitSparkRing);
}

EnemyObj::~EnemyObj()
{
    // Does nothing when the owner has already released the sparks, because the pointer is null by
    // then.
    ReleaseHitSparks();
}

void EnemyObj::BurstHitSparks()
{
    BurstOnce(hitSparks);
}

void EnemyObj::ReleaseHitSparks()
{
    ReleaseEmitter(hitSparks);
}

nameCollMesh::CollMesh_AABB* CreateBoxFromHalfExtents(nameBaseObject::BaseObj* owner, const Vector3* velocity,
                                                     const Vector3& offset, const Vector3& halfExtents)
{
    // Half extents of 2 by 3 become a box of 4 by 6.
    const Vector3 extents(2.0f * halfExtents.x, 2.0f * halfExtents.y, 2.0f * halfExtents.z);
    return gCollisionManager.CreateCollMesh_AABB(owner, velocity, offset, extents);
}
}
