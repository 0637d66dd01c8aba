/*
 * Ties a particle template and its emitter together by the effect's name, so ReadEffectTemplate
 * has to store the template before MakeEffectEmitter asks for it.
 */
#include "levels/LevelEffects.h"

#include "data/ParticleFile.h"
#include "graphics/GraphicsManager.h"

namespace nameLevelScript
{
void ReadEffectTemplate(const LevelEffect& effect)
{
    ParticleConfig config;
    LoadParticleData(effect.file, config);
    gGraphicsManager.particles.templates[effect.name] = config;
}

Emitter* MakeEffectEmitter(const LevelEffect& effect)
{
    return gGraphicsManager.particles.CreateEmitter(effect.name, effect.name, 0.0f, 0.0f, 0.0f, effect.count);
}

void StartEmitter(Emitter* emitter)
{
    if (emitter == nullptr)
        return;
    emitter->emitting = true;
    emitter->Emit();
}

void RemoveEffectEmitter(Emitter*& emitter)
{
    if (emitter == nullptr)
        return;
    gGraphicsManager.particles.RemoveEmitter(emitter);
    // Clears the caller's own pointer through the reference, so a second removal stops at the null
    // check.
    emitter = nullptr;
}
}
