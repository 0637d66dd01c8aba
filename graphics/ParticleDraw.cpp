// Drawing the particle emitters: every live particle of an emitter is one quad of the emitter's
// texture, all of them in one instanced draw.
#include "graphics/GraphicsManager.h"
#include "platform/GlDevice.h"

namespace GraphicsManager
{
namespace
{
constexpr float kMaskGrowth = 1.5f; // particles are drawn this much larger into the emitter mask
// A fully opaque particle or glyph reaches the screen at 225/255.
constexpr float kParticleOpacityScale = 225.0f;
constexpr float kOpaque = 255.0f;
}

float ParticleAndTextAlpha(float opacity)
{
    if (opacity < 0.0f)
        opacity = 0.0f;
    return static_cast<float>(static_cast<int>(opacity * kParticleOpacityScale)) / kOpaque;
}

void GraphicsManager::FlushEmitters(int belowLayer)
{
    while (particles.drawCursor != particles.emitters.end() && particles.drawCursor->config.Layer < belowLayer)
    {
        const Emitter& emitter = *particles.drawCursor;
        ++particles.drawCursor;
        if (emitter.distort == 1)
            emitterMaskList.push_back(&emitter);
        DrawEmitter(emitter, false);
    }
}

void GraphicsManager::DrawEmitter(const Emitter& emitter, bool maskPass)
{
    if (emitter.LiveCount() == 0)
        return;
    // As for objects: a type the store has never heard of draws nothing, one whose image failed
    // draws untextured.
    const ResourceManager::TextureEntry* entry = gResourceManager.GetTextureEntry(emitter.config.TextureType);
    if (!entry)
        return;
    const bool additive = !maskPass && emitter.config.BlendMode == BLEND_TYPE::ADDICTIVE;
    BindSceneTexture(emitter.config.TextureType, *entry, additive);
    SetViewForLayer(emitter.config.Layer);
    if (additive)
        platform::SetBlendAdditive();
    const Matrix wholeTexture;
    float colour[3];
    const int size = static_cast<int>(emitter.particles.size());
    for (int i = emitter.head; i != emitter.tail; i = i + 1 == size ? 0 : i + 1)
    {
        const Particle& p = emitter.particles[i];
        // A particle faded to nothing adds nothing to the screen or to the mask.
        const float alpha = ParticleAndTextAlpha(p.opacity);
        if (alpha == 0.0f)
            continue;
        Matrix world = MakePlacedQuadMatrix(p.position, p.scale, p.scale, p.rotation);
        if (maskPass)
        {
            world[0] *= kMaskGrowth;
            world[5] *= kMaskGrowth;
        }
        ColourOf(p.colour, colour);
        AddSceneQuad(world, wholeTexture, colour, alpha);
    }
    FlushQuads(normalShader);
    if (additive)
        platform::SetBlendNormal();
}
}
