// Emitter: one live particle effect. It holds its own copy of a config, a position or an attached
// object, the timed emission switch and a fixed ring of particles sized once at creation, so a
// particle never allocates. Created and removed only through the ParticleSystem; owners keep the
// pointer and set emitting, attachedObject, distort and config fields directly.
#pragma once

#include <string>
#include <vector>

#include "graphics/ParticleConfig.h"
#include "graphics/ParticleHandlers.h"

namespace nameBaseObject
{
class BaseObj;
}

class Emitter
{
public:
    Emitter(std::string emitterName, const ParticleConfig& effect, const Vector3& at, unsigned count);

    // One step: trims the dead, fires the timed burst when due, moves and fades every live particle.
    void Update();
    // One burst of ParticlePerTick particles, emitting or not; a full ring drops the rest.
    void Emit();
    // Moves the emitter and its live particles by the same offset.
    void MoveTo(const Vector3& newPosition);
    void KillAll();
    void SkipDeadParticles();

    // The attached object's position plus the config's Offset, else position.
    Vector3 EmitterPosition() const;
    int LiveCount() const;

    std::string name;
    ParticleConfig config;
    bool emitting = false;
    Vector3 position;
    nameBaseObject::BaseObj* attachedObject = nullptr;
    // The ring: live particles run from head up to, not including, tail; it holds at most size - 1.
    std::vector<Particle> particles;
    int distort = 0; // 1: also drawn into the distortion mask
    int head = 0;
    int tail = 0;
    float spawnTimer = 0.0f; // seconds gathered towards the next timed burst

    // Bound from the config's kinds at creation; a null handler's step is skipped (see Emitter.cpp).
    SpawnPosFn spawnPosFn = nullptr;
    VelocityFn spawnVelFn = nullptr;
    VelocityFn updateVelFn = nullptr;
    ValueStepFn fadeInFn = nullptr;
    ValueStepFn fadeOutFn = nullptr;
    ValueStepFn scaleOutFn = nullptr;

private:
    int Next(int index) const;
};
