// The forest's particle effect files: the rain falling across the screen ("raindrop"), its splashes
// along the bottom ("raindrophit"), the fireflies among the trees ("fireflies") and the stars of the
// night sky ("stars"). The levels keep the emitters at fixed offsets from the camera.
#include "Generators.h"
#include "ParticleEffectFile.h"

namespace assetgen
{

namespace
{

constexpr int kRaindropTexture = 22;
constexpr int kGlowTexture = 504; // a soft round glow

ParticleEffect Raindrops()
{
    // The emitter stands 35 units left of the camera and 20 above; the box reaches right across the
    // screen, and the drops fall to the splash line 43 units lower, slanting right in the wind.
    ParticleEffect e{};
    e.spawnPos = 1; // BOX_FILL
    e.spawnVel = 1; // RANGE_DIRECTION
    e.updateVel = 0; // RAY
    e.texture = kRaindropTexture;
    e.layer = 6;
    e.blend = 0;
    e.modulation = 0xC8DCF0;
    e.radiusX = 75.0f;
    e.radiusY = 4.0f;
    e.directionLow = 276.0f;
    e.directionHigh = 282.0f;
    e.speedLow = 52.0f;
    e.speedHigh = 62.0f;
    e.perTick = 6;
    e.timePerTick = 0.06f;
    e.lifeTime = 0.8f;
    e.scaleLow = 1.6f;
    e.scaleHigh = 2.4f;
    e.scaleRate = 1.0f;
    e.fadeIn = true;
    e.fadeInDur = 0.1f;
    e.fadeInRate = 12.0f;
    e.fadeOut = true;
    e.fadeOutDur = 0.15f;
    e.fadeOutRate = 8.0f;
    e.opacityMax = 0.55f;
    e.opacityStart = 0.1f;
    return e;
}

ParticleEffect RaindropHits()
{
    ParticleEffect e{};
    e.spawnPos = 1; // BOX_FILL
    e.spawnVel = 1; // RANGE_DIRECTION
    e.updateVel = 1; // RAY_WITH_GRAVITY
    e.texture = kRaindropTexture;
    e.layer = 6;
    e.blend = 0;
    e.modulation = 0xDCEAF8;
    e.radiusX = 75.0f;
    e.radiusY = 1.0f;
    e.directionLow = 60.0f;
    e.directionHigh = 120.0f;
    e.speedLow = 6.0f;
    e.speedHigh = 12.0f;
    e.perTick = 4;
    e.timePerTick = 0.08f;
    e.lifeTime = 0.35f;
    e.gravity = 60.0f;
    e.scaleOut = true;
    e.scaleOutDur = 0.35f;
    e.scaleLow = 0.5f;
    e.scaleHigh = 0.9f;
    e.scaleRate = 2.0f;
    e.fadeOut = true;
    e.fadeOutDur = 0.3f;
    e.fadeOutRate = 6.0f;
    e.opacityMax = 0.7f;
    e.opacityStart = 0.7f;
    return e;
}

ParticleEffect Fireflies()
{
    ParticleEffect e{};
    e.spawnPos = 3; // CIRCLE_FILL
    e.spawnVel = 0; // ALL_DIRECTION
    e.updateVel = 0; // RAY
    e.texture = kGlowTexture;
    e.layer = 5;
    e.blend = 1;
    e.modulation = 0xC8FF70;
    e.radiusX = 45.0f;
    e.radiusY = 18.0f;
    e.speedLow = 0.5f;
    e.speedHigh = 2.5f;
    e.perTick = 1;
    e.timePerTick = 0.06f;
    e.lifeTime = 4.0f;
    e.scaleLow = 1.0f;
    e.scaleHigh = 1.8f;
    e.scaleRate = 1.0f;
    e.fadeIn = true;
    e.fadeInDur = 1.5f;
    e.fadeInRate = 2.0f;
    e.fadeOut = true;
    e.fadeOutDur = 1.5f;
    e.fadeOutRate = 2.5f;
    e.opacityMax = 0.9f;
    return e;
}

ParticleEffect Stars()
{
    ParticleEffect e{};
    e.spawnPos = 3; // CIRCLE_FILL
    e.spawnVel = 3; // ZERO
    e.updateVel = 0; // RAY
    e.texture = kGlowTexture;
    e.layer = 0;
    e.blend = 1;
    e.modulation = 0xE0EEFF;
    e.radiusX = 40.0f;
    e.radiusY = 5.0f;
    e.perTick = 2;
    e.timePerTick = 0.1f;
    e.lifeTime = 4.0f;
    e.scaleLow = 0.5f;
    e.scaleHigh = 1.1f;
    e.scaleRate = 1.0f;
    e.fadeIn = true;
    e.fadeInDur = 1.8f;
    e.fadeInRate = 2.0f;
    e.fadeOut = true;
    e.fadeOutDur = 1.8f;
    e.fadeOutRate = 2.0f;
    e.opacityMax = 0.85f;
    return e;
}

} // namespace

void GenerateForestEffects(Output& out)
{
    out.WriteText("data/particle_data/raindrop.json", ParticleEffectJson(Raindrops()));
    out.WriteText("data/particle_data/raindrophit.json", ParticleEffectJson(RaindropHits()));
    out.WriteText("data/particle_data/fireflies.json", ParticleEffectJson(Fireflies()));
    out.WriteText("data/particle_data/stars.json", ParticleEffectJson(Stars()));
}

} // namespace assetgen
