// The spores of a prop named "mushroom": the mushroom effect in the prop's own texture and size, one
// live spore at a time, puffing at once and attached to the prop. The props sit below the effect files'
// reader, so it gives them this starter from a static initialiser.
#include "data/ParticleFile.h"
#include "engine/Props.h"
#include "graphics/GraphicsManager.h"

namespace
{
const char* const kMushroomEffectFile = "./bin/data/particle_data/mushroom.json";
const char* const kMushroomTemplate = "MushroomParticle";
constexpr unsigned kMushroomRing = 2;      // one live spore at a time
constexpr float kSporeScaleSpread = 0.01f; // world units below the prop's width

Emitter* StartMushroomSpores(namePropsClass::PropsClass& prop)
{
    ParticleConfig config;
    LoadParticleData(kMushroomEffectFile, config);
    config.TextureType = prop.textureType;
    config.ScaleHigh = prop.GetScale()->x;
    config.ScaleLow = prop.GetScale()->x - kSporeScaleSpread;
    // Each mushroom rewrites the template just before its emitter copies it, so every mushroom keeps
    // its own texture and size.
    ParticleSystem& particles = gGraphicsManager.particles;
    particles.templates[kMushroomTemplate] = config;
    Emitter* emitter = particles.CreateEmitter(kMushroomTemplate, kMushroomTemplate, 0.0f, 0.0f, 0.0f, kMushroomRing);
    emitter->emitting = true;
    emitter->Emit();
    emitter->attachedObject = &prop;
    return emitter;
}

const bool registered = (namePropsClass::PropsClass::startSpores = StartMushroomSpores, true);
}
