// The city bosses' data: the flying eye's shot record, and the particle effects of the eye (the cloud
// that draws it), Kurokage's fading shadow and the debris of the wall it breaks.
#include "Generators.h"
#include "ParticleEffectFile.h"
#include "RecordJson.h"

namespace assetgen
{

namespace
{

constexpr int kEyeTexture = 48;    // the eye's own picture
constexpr int kShadowTexture = 29; // a soft dark blot
constexpr int kRockTexture = 17;   // a chunk of stone

void WriteEyeShotRecord(Output& out)
{
    // An unseen carrier of sparks: only its circle and numbers matter. It can be cut once landed.
    const RecordKeys keys = {
        {"GameObjType", "9"},
        {"TextureType", std::to_string(kEyeTexture)},
        {"LayerType", "9"},
        {"Rotation", "0.0"},
        {"Position", XyJson(0, 0)},
        {"Scale", XyJson(4.0f, 4.0f)},
        {"ImpactOnPlayer", XyJson(20.0f, 25.0f)},
        {"HitDamage", Num(40.0)},
        {"Health", "1.0"},
        {"MoveDirection", "1"},
        {"Range", "0.0"},
        {"BulletSpeed", "0.0"},
        {"CirclePos", XyJson(0, 0)},
        {"CircleRadius", Num(2.0)},
        {"Destroyable", "true"},
        {"Name", QuotedJson("EyeHomingBullet")},
    };
    out.WriteText("data/bullet_data/EyeHomingBullet.json", RecordJson("BulletInfo", keys));
}

// The eye: a few copies of its picture that fade in and out in turn, so it shimmers and leaves a
// short trail when it moves. Its high scale is the size the eye is drawn at.
ParticleEffect EyeCloud()
{
    ParticleEffect e{};
    e.spawnPos = 0;  // POINT
    e.spawnVel = 3;  // ZERO
    e.updateVel = 0; // RAY
    e.texture = kEyeTexture;
    e.layer = 4;
    e.blend = 0;
    e.modulation = 0xFFFFFF;
    e.perTick = 1;
    e.timePerTick = 0.12f;
    e.lifeTime = 0.6f;
    e.scaleLow = 11.0f;
    e.scaleHigh = 11.5f;
    e.scaleRate = 1.0f;
    e.fadeIn = true;
    e.fadeInDur = 0.15f;
    e.fadeInRate = 8.0f;
    e.fadeOut = true;
    e.fadeOutDur = 0.3f;
    e.fadeOutRate = 4.0f;
    e.opacityMin = 0.0f;
    e.opacityMax = 0.9f;
    e.opacityStart = 0.0f;
    return e;
}

// Kurokage's blink: dark smoke peeling off the figure.
ParticleEffect ShadowFade()
{
    ParticleEffect e{};
    e.spawnPos = 3; // CIRCLE_FILL
    e.spawnVel = 0; // ALL_DIRECTION
    e.updateVel = 0;
    e.texture = kShadowTexture;
    e.layer = 4;
    e.blend = 0;
    e.modulation = 0x2A1838;
    e.radiusX = 18.0f;
    e.radiusY = 22.0f;
    e.directionLow = 0.0f;
    e.directionHigh = 6.2831855f;
    e.speedLow = 2.0f;
    e.speedHigh = 6.0f;
    e.perTick = 3;
    e.timePerTick = 0.08f;
    e.lifeTime = 1.2f;
    e.scaleOut = true;
    e.scaleOutType = 0;
    e.scaleOutDur = 1.2f;
    e.scaleLow = 10.0f;
    e.scaleHigh = 22.0f;
    e.scaleRate = 1.0f;
    e.fadeIn = true;
    e.fadeInDur = 0.2f;
    e.fadeInRate = 4.0f;
    e.fadeOut = true;
    e.fadeOutDur = 0.9f;
    e.fadeOutRate = 1.2f;
    e.opacityMax = 0.7f;
    return e;
}

// The wall breaking: stones thrown out and falling.
ParticleEffect WallDebris()
{
    ParticleEffect e{};
    e.spawnPos = 3; // CIRCLE_FILL
    e.spawnVel = 0; // ALL_DIRECTION
    e.updateVel = 1; // RAY_WITH_GRAVITY
    e.texture = kRockTexture;
    e.layer = 6;
    e.blend = 0;
    e.modulation = 0xB8B0A8;
    e.radiusX = 10.0f;
    e.radiusY = 40.0f;
    e.directionLow = 0.0f;
    e.directionHigh = 6.2831855f;
    e.speedLow = 15.0f;
    e.speedHigh = 45.0f;
    e.perTick = 50;
    e.timePerTick = 2.0f;
    e.lifeTime = 2.0f;
    e.gravity = 60.0f;
    e.scaleLow = 1.5f;
    e.scaleHigh = 5.0f;
    e.scaleRate = 1.0f;
    e.fadeOut = true;
    e.fadeOutDur = 0.6f;
    e.fadeOutRate = 2.0f;
    e.opacityMax = 1.0f;
    e.opacityStart = 1.0f;
    return e;
}

} // namespace

void GenerateCityBossRecords(Output& out)
{
    WriteEyeShotRecord(out);
    out.WriteText("data/particle_data/eyeBalls.json", ParticleEffectJson(EyeCloud()));
    out.WriteText("data/particle_data/shadowFade.json", ParticleEffectJson(ShadowFade()));
    out.WriteText("data/particle_data/breakWall2.json", ParticleEffectJson(WallDebris()));
}

} // namespace assetgen
