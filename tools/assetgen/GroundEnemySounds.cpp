// The ground enemies' sounds: 30 a cannon or plasma shot, 31 the Cannoneer's death, 60 the Shokobu's
// bite, 61 its hiding and sprouting, 70 the Jorogumo's death, 71 its web spat, 90 the Hono's blast,
// 100 a Basher's blow and 101 its death.
#include <cmath>

#include "Generators.h"
#include "SoundTable.h"
#include "Synth.h"

namespace assetgen
{

namespace
{

// Noise through a low-pass that closes over the sound: booms and thuds.
Samples Rumble(float seconds, float fromHz, float toHz, std::uint32_t seed)
{
    // Each call below passes its own seed, so no two of these sounds are given the same one.
    Samples s = Silence(seconds);
    Noise32 noise(seed);
    Svf filter;
    for (size_t i = 0; i < s.size(); ++i)
    {
        const float t = float(i) / kSampleRate;
        const float u = t / seconds;
        // The cutoff moves by equal ratios rather than equal steps, so both frequencies must be
        // above zero. For 2400 to 120 Hz it passes about 537 Hz at half time, where a straight
        // line would still be at 1260.
        const float cutoff = fromHz * std::pow(toHz / fromHz, u);
        // The squared fade brings the end down to silence, and the 3 ms ramp keeps the first
        // samples from starting with a click.
        s[i] = filter.Step(noise.Next(), cutoff, 0.9f).low * std::pow(1.0f - u, 2.0f) * std::min(1.0f, t / 0.003f);
    }
    return s;
}

Samples CannonShot()
{
    Samples s = Rumble(0.45f, 2400.0f, 120.0f, 301);
    // The sine glide gives the shot its low body under the noise; at 0.3 s it ends before the 0.45
    // s rumble does.
    MixInto(s, Glide(0.3f, 140.0f, 45.0f, 0.09f, Sine), 0, 0.9f);
    return FinishEffect(s, 0.85f);
}

Samples CannoneerDeath()
{
    Samples s = Glide(0.5f, 900.0f, 300.0f, 0.12f, Saw);
    LowPass(s, 1800.0f, 1.0f);
    MixInto(s, Rumble(0.5f, 1500.0f, 200.0f, 311), 0, 0.7f);
    // The offset is in samples: the high ping enters 0.12 s in and ends at 0.37 s, inside the 0.5
    // s sound.
    MixInto(s, Glide(0.25f, 1300.0f, 1250.0f, 0.06f, Sine), size_t(0.12f * kSampleRate), 0.3f);
    return FinishEffect(s, 0.8f);
}

Samples Bite()
{
    Samples s = Swish(0.09f, 3000.0f, 1200.0f, 601, 1.2f);
    MixInto(s, Glide(0.08f, 420.0f, 160.0f, 0.02f, Sine), size_t(0.04f * kSampleRate), 0.9f);
    return FinishEffect(s, 0.8f);
}

Samples Rustle()
{
    Samples s = Swish(0.45f, 1800.0f, 700.0f, 611, 1.6f);
    // A second, higher swish enters at 0.08 s and ends at 0.38 s, so the rustle has two
    // overlapping strokes.
    MixInto(s, Swish(0.3f, 3500.0f, 2200.0f, 613, 1.4f), size_t(0.08f * kSampleRate), 0.5f);
    return FinishEffect(s, 0.6f);
}

Samples SpiderDeath()
{
    Samples s = Glide(0.6f, 1700.0f, 420.0f, 0.2f, Saw);
    LowPass(s, 2600.0f, 0.8f);
    MixInto(s, Swish(0.5f, 4000.0f, 900.0f, 701, 0.8f), 0, 0.4f);
    return FinishEffect(s, 0.75f);
}

Samples WebSpat()
{
    Samples s = Swish(0.22f, 600.0f, 3200.0f, 711, 0.9f);
    MixInto(s, Glide(0.12f, 300.0f, 700.0f, 0.04f, Sine), 0, 0.4f);
    return FinishEffect(s, 0.7f);
}

Samples Blast()
{
    Samples s = Rumble(1.1f, 5000.0f, 90.0f, 901);
    // Mixed before the echo, so the repeats carry the low boom as well as the noise.
    MixInto(s, Glide(0.8f, 90.0f, 30.0f, 0.25f, Sine), 0, 1.0f);
    Echo(s, 0.11f, 0.3f, 0.4f);
    return FinishEffect(s, 0.9f);
}

Samples Blow()
{
    Samples s = Glide(0.35f, 110.0f, 40.0f, 0.1f, Sine);
    MixInto(s, Rumble(0.3f, 1800.0f, 150.0f, 1001), 0, 0.8f);
    MixInto(s, Swish(0.12f, 1200.0f, 400.0f, 1003, 0.8f), 0, 0.5f);
    return FinishEffect(s, 0.9f);
}

Samples Groan()
{
    Samples s = Glide(0.9f, 130.0f, 60.0f, 0.4f, Saw);
    LowPass(s, 600.0f, 0.7f);
    // The thud of the falling body comes 0.35 s into the groan and ends at 0.85 s, just before the
    // 0.9 s voice does.
    MixInto(s, Rumble(0.5f, 900.0f, 100.0f, 1011), size_t(0.35f * kSampleRate), 0.8f);
    return FinishEffect(s, 0.85f);
}

} // namespace

void GenerateGroundEnemySounds(Output& out)
{
    // The table holds the functions themselves, not their samples. A new sound needs a builder
    // above and a row here.
    const SoundEntry entries[] = {
        {30, "cannon_shot.wav", 1, CannonShot}, {31, "cannoneer_death.wav", 1, CannoneerDeath},
        {60, "plant_bite.wav", 1, Bite},        {61, "plant_rustle.wav", 1, Rustle},
        {70, "spider_death.wav", 1, SpiderDeath}, {71, "web_spat.wav", 1, WebSpat},
        {90, "fire_blast.wav", 1, Blast},       {100, "basher_blow.wav", 1, Blow},
        {101, "basher_death.wav", 1, Groan},
    };
    AddSounds(out, entries);
}

} // namespace assetgen
