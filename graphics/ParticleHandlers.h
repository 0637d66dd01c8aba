// The particle handlers: one pure function per handler kind of ParticleConfig, and the lookups that
// bind a kind to its function when an emitter is created. Emitters call them for every particle
// step; tests call them directly with a seeded random source.
#pragma once

#include "graphics/ParticleConfig.h"

// Places a new particle around the emitter position.
using SpawnPosFn = void (*)(Vector3& position, const Vector3& emitterPos, const ParticleConfig& config);
// Sets a new particle's velocity, or changes a live one's; dt is the emitter's frame time in seconds.
using VelocityFn = void (*)(Particle& particle, const Vector3& emitterPos, const ParticleConfig& config,
                            float dt);
// Changes a particle's opacity or scale by rate over dt seconds.
using ValueStepFn = void (*)(float& value, float rate, const ParticleConfig& config, float dt);

namespace ParticleHandlers
{
// Each returns null for a kind that is "none" or unknown (a bad number in an effect file).
SpawnPosFn SpawnPosition(int spawnPosType);
VelocityFn SpawnVelocity(int spawnVelType);
VelocityFn UpdateVelocity(int updateVelType);
ValueStepFn FadeIn(int opacityInType);
ValueStepFn FadeOut(int opacityOutType);
ValueStepFn ScaleOut(int scaleOutType);
}
