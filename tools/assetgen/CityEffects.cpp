// The city's particle effects: the warm lights hanging over the second part's streets
// ("cityLights", their glow is texture 51) and the wind of the train's speed streaming past the roof
// ("speed").
#include "CaveRock.h"
#include "Generators.h"
#include "ParticleEffectFile.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

constexpr int kLightTexture = 51; // CITYLIGHTS
constexpr int kWindTexture = 504; // a soft round glow

ParticleEffect CityLights()
{
    // The emitter stays at the world's origin: the lights fill the streets around it.
    ParticleEffect e{};
    e.spawnPos = 1; // BOX_FILL
    e.spawnVel = 0; // ALL_DIRECTION
    e.updateVel = 0; // RAY
    e.texture = kLightTexture;
    e.layer = 2;
    e.blend = 1;
    e.modulation = 0xFFD8A0;
    e.radiusX = 160.0f;
    e.radiusY = 60.0f;
    e.speedLow = 0.2f;
    e.speedHigh = 1.0f;
    e.perTick = 2;
    e.timePerTick = 0.2f;
    e.lifeTime = 5.0f;
    e.scaleLow = 2.0f;
    e.scaleHigh = 4.5f;
    e.scaleRate = 1.0f;
    e.fadeIn = true;
    e.fadeInDur = 2.0f;
    e.fadeInRate = 1.0f;
    e.fadeOut = true;
    e.fadeOutDur = 2.0f;
    e.fadeOutRate = 1.0f;
    e.opacityMax = 0.7f;
    return e;
}

ParticleEffect Speed()
{
    // The emitter rides 50 units right of the camera; the wind blows left across the whole view.
    ParticleEffect e{};
    e.spawnPos = 1; // BOX_FILL
    e.spawnVel = 1; // RANGE_DIRECTION
    e.updateVel = 0; // RAY
    e.texture = kWindTexture;
    e.layer = 9;
    e.blend = 1;
    e.modulation = 0xD8E8FF;
    e.radiusX = 10.0f;
    e.radiusY = 45.0f;
    e.directionLow = 178.0f;
    e.directionHigh = 182.0f;
    e.speedLow = 140.0f;
    e.speedHigh = 200.0f;
    e.perTick = 6;
    e.timePerTick = 0.03f;
    e.lifeTime = 0.8f;
    e.scaleLow = 0.4f;
    e.scaleHigh = 0.9f;
    e.scaleRate = 1.0f;
    e.fadeIn = true;
    e.fadeInDur = 0.1f;
    e.fadeInRate = 10.0f;
    e.fadeOut = true;
    e.fadeOutDur = 0.3f;
    e.fadeOutRate = 4.0f;
    e.opacityMax = 0.45f;
    return e;
}

void WriteLightGlow(Output& out)
{
    WriteSingleFrame(out, kLightTexture, "city_light.png", SpriteDataPath("cityLight"), 64, 64, [](Canvas& c) {
        const Point centre{32.0f, 32.0f};
        c.Fill(Circle(centre, 31.0f), RadialGradient(centre, 31.0f, Rgb(0xFFF4D8), Rgb(0xFFB060, 0.0f)));
        c.Fill(Circle(centre, 6.0f), Rgb(0xFFFFF0));
    });
}

} // namespace

void GenerateCityEffects(Output& out)
{
    WriteLightGlow(out);
    out.WriteText("data/particle_data/cityLights.json", ParticleEffectJson(CityLights()));
    out.WriteText("data/particle_data/speed.json", ParticleEffectJson(Speed()));
}

} // namespace assetgen
