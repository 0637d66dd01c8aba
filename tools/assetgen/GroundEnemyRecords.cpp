// The type records of the ground enemies (enemy_data/) and of their bullets (bullet_data/), and the
// particle effects they load. The numbers are tuned to a level-1 hero (200 health, 35 attack): a
// Hono dies to one combo, a Basher takes a few series of blows to bring down.
#include <string>

#include "Generators.h"
#include "EnemyRecordFile.h"
#include "GroundEnemyMeasures.h"
#include "ParticleEffectFile.h"
#include "RecordJson.h"

namespace assetgen
{

namespace
{

void WriteEnemyRecords(Output& out)
{
    // Attack circles are written on the side the sprite faces; the game mirrors their x with the facing.
    const EnemyRecord records[] = {
        // The blows' damage is the Basher's own (40 and 80); its record's is not used.
        {"Basher", 27, kBasherMeasures, 240.0f, 40.0f, 50.0f, 30.0f, 0.0f, {0, -1, 30}, {0, -1, 4.8f}, {-6.5f, -2.5f, 4.0f}},
        // The blast reaches further than the fuse's trigger, so backing off after it lights is too late.
        {"Hono", 25, kHonoMeasures, 30.0f, 80.0f, 0.0f, 60.0f, 0.0f, {0, 0, 13}, {0, 0, 3.2f}, {0, 0, 17}},
        {"Shokobu", 14, kShokobuMeasures, 70.0f, 12.0f, 0.0f, 0.0f, 0.0f, {0, 0, 20}, {0, -0.5f, 3.6f}, {-6.0f, 1.0f, 4.0f}},
        // Webs fly from 28 units out (the detect radius less 8); the bite reaches 9 units ahead.
        {"Jorogumo", 15, kJorogumoMeasures, 90.0f, 15.0f, 30.0f, 20.0f, 0.0f, {0, 0, 36}, {0, -1, 4.2f}, {5.5f, -1.5f, 4.0f}},
        // The push-up timer is the Cannoneer's least idle time between shots.
        {"Cannoneer", 9, kCannoneerMeasures, 60.0f, 20.0f, 30.0f, 15.0f, 1.2f, {0, 0, 45}, {0, -0.5f, 4.2f}, {0, 0, 0.5f}},
        {"Dark", 41, kDarkMeasures, 80.0f, 15.0f, 20.0f, 10.0f, 0.0f, {0, 0, 42}, {0, 0, 4.5f}, {0, 0, 0.5f}},
        // Nothing hurts the Statue; its health is never read.
        {"Statue", 43, kStatueMeasures, 100.0f, 0.45f, 0.0f, 0.0f, 0.0f, {0, 0, 26}, {0, 0, 4.0f}, {0, 0, 0.5f}},
    };
    for (const EnemyRecord& r : records)
        WriteEnemyRecord(out, r);
}

void WriteBulletRecords(Output& out)
{
    const BulletRecord records[] = {
        // Lobbed: it rises at 6.5 x its speed.
        {"SpiderBullet", 603, 4.0f, 1.6f, 6.0f, 10.0f, 10.0f, 8.0f, 3.0f, true},
        {"HotBombBullet", 8, 4.5f, 1.6f, 32.0f, 20.0f, 30.0f, 15.0f, 5.0f, true},
        {"DarkBomb", 8, 4.0f, 1.5f, 28.0f, 15.0f, 20.0f, 10.0f, 5.0f, true},
        // Thrown straight up at 3.5 x its speed; the flames hurt, the bomb does not.
        {"AOEBomb", 8, 3.5f, 1.5f, 12.0f, 0.0f, 0.0f, 0.0f, 1.0f, false},
    };
    for (const BulletRecord& r : records)
        WriteBulletRecord(out, r);
}

// The glow pictures the effects borrow (each particle draws its whole texture).
constexpr int kEmberGlow = 500;  // red-orange
constexpr int kYellowGlow = 503;
constexpr int kSilk = 603;

ParticleEffect Fade(ParticleEffect e, float fadeIn, float fadeOut, float opacity)
{
    e.fadeIn = true;
    e.fadeInDur = fadeIn;
    e.fadeInRate = 1.0f / fadeIn;
    e.fadeOut = true;
    e.fadeOutDur = fadeOut;
    e.fadeOutRate = 1.0f / fadeOut;
    e.opacityMax = opacity;
    e.opacityStart = 0.0f;
    return e;
}

void WriteParticleEffects(Output& out)
{
    // The Hono's head burning while its fuse runs: embers licking upwards, one small puff an update.
    ParticleEffect honoHead{};
    honoHead.spawnPos = 3; // CIRCLE_FILL
    honoHead.spawnVel = 1; // RANGE_DIRECTION
    honoHead.updateVel = 1; // RAY_WITH_GRAVITY; negative gravity lifts
    honoHead.texture = kEmberGlow;
    honoHead.layer = 5;
    honoHead.blend = 1;
    honoHead.modulation = 0xFFB040;
    honoHead.radiusX = 2.0f;
    honoHead.radiusY = 1.5f;
    honoHead.directionLow = 70.0f;
    honoHead.directionHigh = 110.0f;
    honoHead.speedLow = 4.0f;
    honoHead.speedHigh = 9.0f;
    honoHead.perTick = 2;
    honoHead.timePerTick = 0.05f;
    honoHead.lifeTime = 0.6f;
    honoHead.gravity = -10.0f;
    honoHead.scaleOut = true;
    honoHead.scaleOutDur = 0.4f;
    honoHead.scaleLow = 1.5f;
    honoHead.scaleHigh = 3.0f;
    honoHead.scaleRate = 1.0f;
    out.WriteText("data/particle_data/honoHead.json", ParticleEffectJson(Fade(honoHead, 0.1f, 0.4f, 0.9f)));

    // The blast: a ball of fire thrown out in every direction (drawn into the distortion mask too).
    ParticleEffect explode{};
    explode.spawnPos = 3;
    explode.spawnVel = 0; // ALL_DIRECTION
    explode.updateVel = 0; // RAY
    explode.texture = kEmberGlow;
    explode.layer = 6;
    explode.blend = 1;
    explode.modulation = 0xFFD070;
    explode.radiusX = 3.0f;
    explode.radiusY = 3.0f;
    explode.directionHigh = 360.0f;
    explode.speedLow = 10.0f;
    explode.speedHigh = 28.0f;
    explode.perTick = 40;
    explode.timePerTick = 1.0f;
    explode.lifeTime = 0.8f;
    explode.scaleOut = true;
    explode.scaleOutType = 1; // UP
    explode.scaleOutDur = 0.8f;
    explode.scaleLow = 3.0f;
    explode.scaleHigh = 7.0f;
    explode.scaleRate = 4.0f;
    out.WriteText("data/particle_data/explode1.json", ParticleEffectJson(Fade(explode, 0.05f, 0.6f, 1.0f)));

    // Silk shaken off a web in flight and where it sticks.
    ParticleEffect silk{};
    silk.spawnPos = 3;
    silk.spawnVel = 0;
    silk.updateVel = 1;
    silk.texture = kSilk;
    silk.layer = 5;
    silk.blend = 0;
    silk.modulation = 0xF0F0FF;
    silk.radiusX = 1.5f;
    silk.radiusY = 1.5f;
    silk.directionHigh = 360.0f;
    silk.speedLow = 3.0f;
    silk.speedHigh = 8.0f;
    silk.perTick = 8;
    silk.timePerTick = 0.1f;
    silk.lifeTime = 0.6f;
    silk.gravity = 20.0f;
    silk.scaleOut = true;
    silk.scaleOutDur = 0.4f;
    silk.scaleLow = 0.6f;
    silk.scaleHigh = 1.4f;
    silk.scaleRate = 1.0f;
    out.WriteText("data/particle_data/jorogumoBullet.json", ParticleEffectJson(Fade(silk, 0.05f, 0.4f, 0.9f)));

    // The Dark's plasma: yellow motes crackling round the ball.
    ParticleEffect plasma{};
    plasma.spawnPos = 4; // CIRCLE_LINE
    plasma.spawnVel = 0;
    plasma.updateVel = 2; // TOWARDS_EMITTER
    plasma.texture = kYellowGlow;
    plasma.layer = 5;
    plasma.blend = 1;
    plasma.modulation = 0xFCFF5B;
    plasma.radiusX = 2.5f;
    plasma.radiusY = 2.5f;
    plasma.directionHigh = 360.0f;
    plasma.speedLow = 1.0f;
    plasma.speedHigh = 3.0f;
    plasma.perTick = 10;
    plasma.timePerTick = 0.05f;
    plasma.lifeTime = 0.4f;
    plasma.scaleOut = true;
    plasma.scaleOutDur = 0.3f;
    plasma.scaleLow = 0.8f;
    plasma.scaleHigh = 2.0f;
    plasma.scaleRate = 1.0f;
    out.WriteText("data/particle_data/plasma2.json", ParticleEffectJson(Fade(plasma, 0.05f, 0.3f, 0.9f)));

    // The Statue's bomb trailing fire as it flies (the bomb grows its particles as it falls).
    ParticleEffect trail{};
    trail.spawnPos = 3;
    trail.spawnVel = 1;
    trail.updateVel = 1;
    trail.texture = kEmberGlow;
    trail.layer = 5;
    trail.blend = 1;
    trail.modulation = 0xFF9A40;
    trail.radiusX = 1.0f;
    trail.radiusY = 1.0f;
    trail.directionLow = 60.0f;
    trail.directionHigh = 120.0f;
    trail.speedLow = 1.0f;
    trail.speedHigh = 4.0f;
    trail.perTick = 4;
    trail.timePerTick = 0.03f;
    trail.lifeTime = 0.5f;
    trail.gravity = -6.0f;
    trail.scaleOut = true;
    trail.scaleOutDur = 0.4f;
    trail.scaleLow = 1.0f;
    trail.scaleHigh = 2.0f;
    trail.scaleRate = 1.0f;
    out.WriteText("data/particle_data/statueFire.json", ParticleEffectJson(Fade(trail, 0.05f, 0.4f, 0.9f)));

    // The fire that always burns in the Statue's window.
    ParticleEffect window = trail;
    window.radiusX = 1.2f;
    window.radiusY = 0.8f;
    window.perTick = 2;
    window.timePerTick = 0.06f;
    window.lifeTime = 0.7f;
    window.speedLow = 2.0f;
    window.speedHigh = 5.0f;
    window.scaleLow = 1.5f;
    window.scaleHigh = 2.5f;
    out.WriteText("data/particle_data/statueFire1.json", ParticleEffectJson(Fade(window, 0.1f, 0.5f, 0.8f)));

    // The burning floor: flames along the flame box (34 units wide), rising and dying.
    ParticleEffect floor{};
    floor.spawnPos = 3; // CIRCLE_FILL: an ellipse as wide as the flame box
    floor.spawnVel = 1;
    floor.updateVel = 1;
    floor.texture = kEmberGlow;
    floor.layer = 5;
    floor.blend = 1;
    floor.modulation = 0xFF8A30;
    floor.radiusX = 16.0f;
    floor.radiusY = 1.0f;
    floor.directionLow = 80.0f;
    floor.directionHigh = 100.0f;
    floor.speedLow = 4.0f;
    floor.speedHigh = 10.0f;
    floor.perTick = 4;
    floor.timePerTick = 0.04f;
    floor.lifeTime = 0.7f;
    floor.gravity = -8.0f;
    floor.scaleOut = true;
    floor.scaleOutDur = 0.5f;
    floor.scaleLow = 2.0f;
    floor.scaleHigh = 4.0f;
    floor.scaleRate = 1.0f;
    out.WriteText("data/particle_data/flamingFloor.json", ParticleEffectJson(Fade(floor, 0.1f, 0.4f, 0.9f)));

    // Heat shimmer over the flames: drawn faintly and into the distortion mask.
    ParticleEffect heat = floor;
    heat.blend = 0;
    heat.modulation = 0xFFFFFF;
    heat.perTick = 2;
    heat.timePerTick = 0.08f;
    heat.lifeTime = 1.0f;
    heat.speedLow = 3.0f;
    heat.speedHigh = 6.0f;
    heat.scaleLow = 4.0f;
    heat.scaleHigh = 6.0f;
    out.WriteText("data/particle_data/heatDistort2.json", ParticleEffectJson(Fade(heat, 0.2f, 0.6f, 0.15f)));
}

} // namespace

void GenerateGroundEnemyRecords(Output& out)
{
    WriteEnemyRecords(out);
    WriteBulletRecords(out);
    WriteParticleEffects(out);
}

} // namespace assetgen
