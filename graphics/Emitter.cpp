/*
 * Steps one effect's particles through a ring: Emit fills slots at tail, Update moves, fades and
 * ages what lies between head and tail, and SkipDeadParticles frees slots by advancing head. The
 * constructor turns the config's kinds into function pointers, so the per-particle loop makes no
 * choice of kind. Durations, rates and switches are still read from the live config at each step.
 */
#include "graphics/Emitter.h"

#include "engine/BaseObj.h"
#include "engine/Random.h"
#include "engine/TimeManager.h"

namespace
{
float ScaledTimeStep()
{
    return static_cast<float>(gTimeManager.deltaTime);
}

float RealTimeStep()
{
    return static_cast<float>(gTimeManager.realDeltaTime);
}
}

Emitter::Emitter(std::string emitterName, const ParticleConfig& effect, const Vector3& at, unsigned count)
    : name(std::move(emitterName)), config(effect), position(at), particles(count)
{
    // The clock is chosen once, in the emitter's own copy of the config, so changing UseScaledTime
    // later has no effect. Update calls this pointer unchecked.
    config.GetTimeStep = config.UseScaledTime ? ScaledTimeStep : RealTimeStep;
    // Kinds are read once: changing a kind in a live config has no effect until the emitter is made
    // anew. A fade or scale switch that was off here stays unbound even if turned on later.
    spawnPosFn = ParticleHandlers::SpawnPosition(config.SpawnPosType);
    spawnVelFn = ParticleHandlers::SpawnVelocity(config.SpawnVelType);
    updateVelFn = ParticleHandlers::UpdateVelocity(config.UpdateVelType);
    if (config.FadeInBool)
        fadeInFn = ParticleHandlers::FadeIn(config.OpacityInType);
    if (config.FadeOutBool)
        fadeOutFn = ParticleHandlers::FadeOut(config.OpacityOutType);
    if (config.ScaleOutBool)
        scaleOutFn = ParticleHandlers::ScaleOut(config.ScaleOutType);
}

int Emitter::Next(int index) const
{
    const int next = index + 1;
    return next == static_cast<int>(particles.size()) ? 0 : next;
}

int Emitter::LiveCount() const
{
    const int n = static_cast<int>(particles.size());
    // With 8 slots, head 6 and tail 2, (2 - 6 + 8) % 8 gives 4. The test for 0 avoids a modulo by
    // zero.
    return n == 0 ? 0 : (tail - head + n) % n;
}

Vector3 Emitter::EmitterPosition() const
{
    if (!attachedObject)
        return position;
    // The object is followed through a raw pointer on each call, so attachedObject must be cleared
    // before that object is destroyed.
    const Vector3& at = *attachedObject->GetPosition();
    return Vector3(at.x + config.Offset.x, at.y + config.Offset.y, at.z + config.Offset.z);
}

void Emitter::Update()
{
    const float dt = config.GetTimeStep();
    // Trimming comes first so that the burst below can reuse the freed slots.
    SkipDeadParticles();
    // One burst per update at most, however long the frame: the time over TimePerTick is dropped.
    if (emitting && spawnTimer >= config.TimePerTick)
    {
        Emit();
        spawnTimer = 0.0f;
    }
    const Vector3 at = EmitterPosition();
    const ParticleConfig& c = config;
    for (int i = head; i != tail; i = Next(i))
    {
        Particle& p = particles[i];
        if (updateVelFn)
            updateVelFn(p, at, c, dt);
        // Age is measured against the current LifeTime, so changing it in a live config shifts the
        // age of particles already flying.
        const float age = c.LifeTime - p.life;
        // Fading in wins where the two windows overlap. With LifeTime 2 and both durations 0.5,
        // opacity rises up to age 0.5 and falls from age 1.5; scaling out is tested separately.
        if (c.FadeInBool && age <= c.FadeInDur)
        {
            if (fadeInFn)
                fadeInFn(p.opacity, c.FadeInRate, c, dt);
        }
        else if (c.FadeOutBool && age >= c.LifeTime - c.FadeOutDur)
        {
            if (fadeOutFn)
                fadeOutFn(p.opacity, c.FadeOutRate, c, dt);
        }
        if (c.ScaleOutBool && age >= c.LifeTime - c.ScaleOutDur && scaleOutFn)
            scaleOutFn(p.scale, c.ScaleRate, c, dt);
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
        p.position.z += p.velocity.z * dt;
        p.life -= dt;
    }
    // Time gathers even while emitting is off, so switching it on after a long pause fires at the
    // next update.
    spawnTimer += dt;
}

void Emitter::Emit()
{
    if (particles.empty())
        return;
    const Vector3 at = EmitterPosition();
    for (int k = 0; k < config.ParticlePerTick; ++k)
    {
        // One slot stays free because head == tail has to mean an empty ring; a ring of size 1
        // therefore never emits.
        if (Next(tail) == head)
            return;
        Particle& p = particles[tail];
        // Without a spawn handler a particle starts at the emitter, at rest.
        if (spawnPosFn)
            spawnPosFn(p.position, at, config);
        else
            p.position = at;
        // The velocity handler gets the particle with its position already set; scale, rotation,
        // opacity, life and colour are written afterwards and replace anything it stores there.
        if (spawnVelFn)
            spawnVelFn(p, at, config, 0.0f);
        else
            p.velocity = Vector3();
        p.scale = RandomRange(config.ScaleLow, config.ScaleHigh);
        p.rotation = 0.0f;
        p.opacity = config.OpacityStart;
        p.life = config.LifeTime;
        p.colour = config.Modulation;
        tail = Next(tail);
    }
}

void Emitter::MoveTo(const Vector3& newPosition)
{
    // With an object attached, live particles still shift by this offset, but new ones keep
    // spawning at the object.
    const Vector3 d(newPosition.x - position.x, newPosition.y - position.y, newPosition.z - position.z);
    for (int i = head; i != tail; i = Next(i))
    {
        particles[i].position.x += d.x;
        particles[i].position.y += d.y;
        particles[i].position.z += d.z;
    }
    position = newPosition;
}

void Emitter::KillAll()
{
    // The slots stay in the ring, and in LiveCount, until the next SkipDeadParticles.
    for (int i = head; i != tail; i = Next(i))
        particles[i].life = 0.0f;
}

void Emitter::SkipDeadParticles()
{
    // Stops at the first living particle, so a dead one behind it keeps its slot until head gets
    // there.
    while (head != tail && particles[head].life <= 0.0f)
        head = Next(head);
}
