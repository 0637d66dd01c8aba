// The deep cave's type records (the Leecher, the MiniGenbu, their bites and shots, the rock blocks,
// the torch and its flare), the particle effects its objects and bosses load, and the closing
// cut-scene's dialogue.
#include <string>

#include "EnemyRecordFile.h"
#include "Generators.h"
#include "ParticleEffectFile.h"
#include "RecordJson.h"

namespace assetgen
{

namespace
{

void WriteEnemiesAndShots(Output& out)
{
    // The Leecher flies at up to Speed + 20 when it homes; its random drifts add up to Speed more.
    WriteEnemyRecord(out, {"Leecher", 7, {7.0f, 0.0f, 1.5f}, 30.0f, 8.0f, 10.0f, 20.0f, 0.0f, {0, 0, 30.0f},
                           {0, 0, 2.6f}, {0, 0, 2.2f}, 1, 6.0f});
    // The MiniGenbu's feet stand on y - 3.8 of its 16-unit picture; the detect circle is its close range.
    WriteEnemyRecord(out, {"MiniGenbu", 24, {16.0f, -3.0f, 1.2f}, 60.0f, 40.0f, 0.0f, 60.0f, 0.0f, {0, 0, 14.0f},
                           {0, -0.5f, 4.5f}, {1.5f, -0.5f, 5.0f}, 1});
    // Their owners give them their speed; none of them can be cut.
    WriteBulletRecord(out, {"LeecherBullet", 10, 8.0f, 3.0f, 0.0f, 10.0f, 10.0f, 20.0f, 1.0f, false});
    WriteBulletRecord(out, {"GenbuBullet", 580, 4.0f, 1.5f, 0.0f, 20.0f, 15.0f, 25.0f, 1.0f, false});
    WriteBulletRecord(out, {"GenbuLaser", 581, 6.0f, 2.0f, 0.0f, 20.0f, 15.0f, 25.0f, 1.0f, false});
}

struct BlockRecord
{
    const char* name;
    float width;
    float height;
    float health;
};

void WriteBlocksAndEvents(Output& out)
{
    // Two blocks of the same stone: a boulder that takes three light strikes, and a thick slab.
    const BlockRecord blocks[] = {{"RockBlock", 10.0f, 10.0f, 30.0f}, {"RockBlock2", 20.0f, 8.0f, 60.0f}};
    for (const BlockRecord& b : blocks)
    {
        const RecordKeys keys = {
            {"IsHit", "false"},
            {"Name", QuotedJson(b.name)},
            {"GameObjType", "12"},
            {"TextureType", "17"},
            {"LayerType", "3"},
            {"Position", XyJson(0, 0)},
            {"Scale", XyJson(b.width, b.height)},
            {"Rotation", "0.0"},
            {"Health", Num(b.health)},
            {"CirclePos", XyJson(0, 0)},
            {"CircleRadius", Num(b.height * 0.4f)},
            {"AABBPos", XyJson(0, 0)},
            {"AABBScale", XyJson(0.9f, 0.9f)},
        };
        out.WriteText(std::string("data/destructible_data/") + b.name + ".json", RecordJson("DestructInfo", keys));
    }
    struct EventRecord
    {
        const char* name;
        int texture;
        int layer;
        float width;
        float height;
    };
    const EventRecord events[] = {{"Torch", 102, 3, 6.0f, 9.0f}, {"Flare", 103, 2, 34.0f, 34.0f}};
    for (const EventRecord& e : events)
    {
        const RecordKeys keys = {
            {"Name", QuotedJson(e.name)},
            {"GameObjType", "10"},
            {"TextureType", std::to_string(e.texture)},
            {"LayerType", std::to_string(e.layer)},
            {"Position", XyJson(0, 0)},
            {"Scale", XyJson(e.width, e.height)},
            {"Rotation", "0.0"},
        };
        out.WriteText(std::string("data/event_data/") + e.name + ".json", RecordJson("EventInfo", keys));
    }
}

ParticleEffect Fading(int texture, int layer, int blend, unsigned modulation)
{
    ParticleEffect e{};
    e.texture = texture;
    e.layer = layer;
    e.blend = blend;
    e.modulation = modulation;
    e.fadeOut = true;
    e.fadeOutRate = 1.0f;
    e.fadeInRate = 1.0f;
    e.scaleRate = 1.0f;
    return e;
}

void WriteParticleEffects(Output& out)
{
    // Grit and chips shaken off a struck rock block: flung up, falling back.
    ParticleEffect rocks = Fading(17, 5, 0, 0xC8C0D0);
    rocks.spawnPos = 1; // BOX_FILL
    rocks.spawnVel = 1; // RANGE_DIRECTION
    rocks.updateVel = 1; // RAY_WITH_GRAVITY
    rocks.radiusX = 4.0f;
    rocks.radiusY = 4.0f;
    rocks.directionLow = 50.0f;
    rocks.directionHigh = 130.0f;
    rocks.speedLow = 8.0f;
    rocks.speedHigh = 18.0f;
    rocks.perTick = 10;
    rocks.timePerTick = 0.5f;
    rocks.lifeTime = 1.0f;
    rocks.gravity = 60.0f;
    rocks.scaleLow = 0.6f;
    rocks.scaleHigh = 1.6f;
    rocks.fadeOutDur = 0.4f;
    rocks.opacityMax = 1.0f;
    rocks.opacityStart = 1.0f;
    out.WriteText("data/particle_data/rocksFall2.json", ParticleEffectJson(rocks));

    // The air above a lit torch: soft blobs that rise, drawn into the distortion pass so the rock
    // behind them wavers.
    ParticleEffect heat = Fading(504, 3, 1, 0xFFC080);
    heat.spawnPos = 3; // CIRCLE_FILL
    heat.spawnVel = 1;
    heat.updateVel = 0; // RAY
    heat.radiusX = 1.5f;
    heat.radiusY = 1.0f;
    heat.directionLow = 80.0f;
    heat.directionHigh = 100.0f;
    heat.speedLow = 2.0f;
    heat.speedHigh = 4.0f;
    heat.perTick = 2;
    heat.timePerTick = 0.15f;
    heat.lifeTime = 1.5f;
    heat.scaleLow = 3.0f;
    heat.scaleHigh = 5.0f;
    heat.fadeIn = true;
    heat.fadeInDur = 0.4f;
    heat.fadeInRate = 3.0f;
    heat.fadeOutDur = 0.8f;
    heat.fadeOutRate = 2.0f;
    heat.opacityMax = 0.25f;
    out.WriteText("data/particle_data/heatDistort.json", ParticleEffectJson(heat));

    // A boss's blast: embers thrown out in every direction.
    ParticleEffect blast = Fading(580, 5, 1, 0xFFB060);
    blast.spawnPos = 3;
    blast.spawnVel = 0; // ALL_DIRECTION
    blast.updateVel = 0;
    blast.radiusX = 3.0f;
    blast.radiusY = 3.0f;
    blast.directionHigh = 360.0f;
    blast.speedLow = 10.0f;
    blast.speedHigh = 25.0f;
    blast.perTick = 20;
    blast.timePerTick = 0.5f;
    blast.lifeTime = 0.6f;
    blast.scaleOut = true;
    blast.scaleOutDur = 0.6f;
    blast.scaleLow = 3.0f;
    blast.scaleHigh = 6.0f;
    blast.fadeOutDur = 0.4f;
    blast.fadeOutRate = 3.0f;
    blast.opacityMax = 1.0f;
    blast.opacityStart = 1.0f;
    out.WriteText("data/particle_data/EXPLOSIVE.json", ParticleEffectJson(blast));

    // A stunned boss: stars circling above its head.
    ParticleEffect stun = Fading(23, 6, 0, 0xFFFFFF);
    stun.spawnPos = 4; // CIRCLE_LINE
    stun.spawnVel = 3; // ZERO
    stun.updateVel = 0;
    stun.radiusX = 4.0f;
    stun.radiusY = 1.5f;
    stun.perTick = 3;
    stun.timePerTick = 0.3f;
    stun.lifeTime = 0.9f;
    stun.scaleLow = 1.5f;
    stun.scaleHigh = 2.2f;
    stun.fadeOutDur = 0.3f;
    stun.fadeOutRate = 4.0f;
    stun.opacityMax = 1.0f;
    stun.opacityStart = 1.0f;
    out.WriteText("data/particle_data/stun.json", ParticleEffectJson(stun));

    // The lock-on mark: one reticle at a time that swells and fades, over and over while the
    // emitter is on.
    ParticleEffect target = Fading(107, 6, 1, 0xFF5040);
    target.spawnPos = 0; // POINT
    target.spawnVel = 3;
    target.updateVel = 0;
    target.perTick = 1;
    target.timePerTick = 0.6f;
    target.lifeTime = 0.6f;
    target.scaleOut = true;
    target.scaleOutType = 1; // UP
    target.scaleOutDur = 0.6f;
    target.scaleLow = 5.0f;
    target.scaleHigh = 5.0f;
    target.scaleRate = 2.0f;
    target.fadeIn = true;
    target.fadeInDur = 0.15f;
    target.fadeInRate = 8.0f;
    target.fadeOutDur = 0.3f;
    target.fadeOutRate = 4.0f;
    target.opacityMax = 0.9f;
    out.WriteText("data/particle_data/target.json", ParticleEffectJson(target));
}

// Portrait 0 is the hero, portrait 1 Vorirod.
const char* kDialogue =
    "#level1part5 - 0 - 1\n"
    "1 The turtle is beaten, and the mountain lets us go. Look there, beyond the cave's mouth.\n"
    "0 That light on the plain... that is no sunrise.\n"
    "1 Ilvra is burning. Whatever woke the beasts of this cave has reached the city first.\n"
    "0 Then there is no time to rest. Which way?\n"
    "1 Through the forest below. It is the shortest road, and the darkest one.\n"
    "0 I walked out of one darkness today. I can walk through another one.\n";

} // namespace

void GenerateCaveEndRecords(Output& out)
{
    WriteEnemiesAndShots(out);
    WriteBlocksAndEvents(out);
    WriteParticleEffects(out);
    out.AddDialogue(kDialogue);
}

} // namespace assetgen
