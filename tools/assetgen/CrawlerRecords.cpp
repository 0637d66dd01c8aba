// The cave crawlers' type records (enemy_data/Scanvenger.json, Gravenger.json), the Gravenger's
// poison effects (particle_data/poisonBreak.json, poisonGas.json) and their sounds: 20 a crawler's
// death, 22 the end of its swing, 50 the Gravenger's swelling. Tuned to a level-1 hero (200 health,
// 35 attack, so 7 from the first light slash): a Scanvenger falls to one short combo.
#include <cmath>

#include "CrawlerMeasures.h"
#include "EnemyRecordFile.h"
#include "Generators.h"
#include "ParticleEffectFile.h"
#include "Synth.h"

namespace assetgen
{

namespace
{

void WritePoisonEffects(Output& out)
{
    constexpr int kPoisonPuff = 13;
    // The swelling body seeps purple bubbles until it bursts.
    ParticleEffect seep{};
    seep.spawnPos = 3;  // CIRCLE_FILL
    seep.spawnVel = 1;  // RANGE_DIRECTION
    seep.updateVel = 1; // RAY_WITH_GRAVITY; negative gravity lifts
    seep.texture = kPoisonPuff;
    seep.layer = 5;
    seep.blend = 1;
    seep.modulation = 0xC070FF;
    seep.radiusX = 3.0f;
    seep.radiusY = 2.0f;
    seep.directionLow = 60.0f;
    seep.directionHigh = 120.0f;
    seep.speedLow = 3.0f;
    seep.speedHigh = 8.0f;
    seep.perTick = 4;
    seep.timePerTick = 0.1f;
    seep.lifeTime = 0.9f;
    seep.gravity = -6.0f;
    seep.scaleOut = true;
    seep.scaleOutDur = 0.6f;
    seep.scaleLow = 1.5f;
    seep.scaleHigh = 3.0f;
    seep.scaleRate = 1.0f;
    seep.fadeIn = true;
    seep.fadeInDur = 0.15f;
    seep.fadeInRate = 6.0f;
    seep.fadeOut = true;
    seep.fadeOutDur = 0.5f;
    seep.fadeOutRate = 2.0f;
    seep.opacityMax = 0.9f;
    out.WriteText("data/particle_data/poisonBreak.json", ParticleEffectJson(seep));

    // The cloud: green gas over the box that hurts (40 by 10 units around the body), drifting slowly.
    ParticleEffect cloud{};
    cloud.spawnPos = 1; // BOX_FILL
    cloud.spawnVel = 0; // ALL_DIRECTION
    cloud.updateVel = 0; // RAY
    cloud.texture = kPoisonPuff;
    cloud.layer = 6;
    cloud.blend = 0;
    cloud.modulation = 0x9CE060;
    cloud.radiusX = 18.0f;
    cloud.radiusY = 4.0f;
    cloud.directionHigh = 360.0f;
    cloud.speedLow = 0.5f;
    cloud.speedHigh = 2.5f;
    cloud.perTick = 3;
    cloud.timePerTick = 0.1f;
    cloud.lifeTime = 1.5f;
    cloud.scaleOut = true;
    cloud.scaleOutType = 1; // UP
    cloud.scaleOutDur = 1.5f;
    cloud.scaleLow = 6.0f;
    cloud.scaleHigh = 9.0f;
    cloud.scaleRate = 0.4f;
    cloud.fadeIn = true;
    cloud.fadeInDur = 0.4f;
    cloud.fadeInRate = 2.5f;
    cloud.fadeOut = true;
    cloud.fadeOutDur = 0.8f;
    cloud.fadeOutRate = 1.25f;
    cloud.opacityMax = 0.55f;
    out.WriteText("data/particle_data/poisonGas.json", ParticleEffectJson(cloud));
}

// A wet crunch and a falling screech.
Samples CrawlerDeath()
{
    Samples s = Swish(0.18f, 2600.0f, 500.0f, 201, 1.1f);
    Samples screech = Glide(0.45f, 1400.0f, 380.0f, 0.16f, Saw);
    LowPass(screech, 2200.0f, 0.9f);
    MixInto(s, screech, size_t(0.05f * kSampleRate), 0.7f);
    return FinishEffect(s, 0.8f);
}

// The claw's sweep through the air.
Samples ClawSwipe()
{
    Samples s = Swish(0.16f, 4200.0f, 1300.0f, 221, 0.9f);
    MixInto(s, Glide(0.06f, 300.0f, 140.0f, 0.02f, Sine), size_t(0.1f * kSampleRate), 0.6f);
    return FinishEffect(s, 0.65f);
}

// A body filling with gas: bubbles rising in pitch for as long as it swells.
Samples Swelling()
{
    Samples s = Silence(1.6f);
    for (int i = 0; i < 14; ++i)
    {
        const float at = 0.08f + 0.105f * i;
        const float pitch = 180.0f + 40.0f * i + 25.0f * float((i * 7) % 3);
        MixInto(s, Glide(0.09f, pitch, pitch * 1.8f, 0.03f, Sine), size_t(at * kSampleRate), 0.5f + 0.03f * i);
    }
    MixInto(s, Swish(1.6f, 300.0f, 900.0f, 501, 1.5f), 0, 0.25f);
    return FinishEffect(s, 0.7f);
}

} // namespace

void GenerateCrawlerRecords(Output& out)
{
    // Both sprites face right, so their attack circles lie ahead on +x. The push-up timer is how long
    // one waits, the hero in sight, before it gives chase.
    const EnemyRecord records[] = {
        {"Scanvenger", 3, kScanvengerMeasures, 28.0f, 10.0f, 25.0f, 20.0f, 0.4f, {0, 0, 24}, {0, -1.2f, 3.0f}, {3.5f, -1.2f, 2.5f}, 1},
        {"Gravenger", 16, kGravengerMeasures, 36.0f, 12.0f, 25.0f, 20.0f, 0.6f, {0, 0, 24}, {0, -1.2f, 3.5f}, {4.0f, -1.2f, 2.8f}, 1},
    };
    for (const EnemyRecord& r : records)
        WriteEnemyRecord(out, r);
    WritePoisonEffects(out);
    out.AddSound(20, "crawler_death.wav", 1, WavBytes(CrawlerDeath()));
    out.AddSound(22, "claw_swipe.wav", 1, WavBytes(ClawSwipe()));
    out.AddSound(50, "gravenger_swell.wav", 1, WavBytes(Swelling()));
}

} // namespace assetgen
