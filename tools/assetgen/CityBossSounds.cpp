// The city bosses' sounds: 120 the eye's laser, 121 a star shot striking, 122 a homing eye leaving,
// 123 Kurokage rising, 124 Kurokage collapsing, 125 Kurokage's slam.
#include <cmath>

#include "Generators.h"
#include "Synth.h"

namespace assetgen
{

namespace
{

Samples Finish(Samples s, float peak)
{
    Normalise(s, peak);
    Declick(s, 0.004f);
    return s;
}

Samples Laser()
{
    // A bright sweep down through a buzzing band, with a crack at its start.
    Samples s = Silence(1.1f);
    Svf filter;
    Noise32 fizz(1201);
    for (size_t i = 0; i < s.size(); ++i)
    {
        const float t = float(i) / kSampleRate;
        const float hz = 1800.0f * std::exp(-2.2f * t) + 140.0f;
        const float tone = Saw(hz * t) + 0.6f * Square(hz * 0.5f * t, 0.3f);
        s[i] = filter.Step(tone + 0.4f * fizz.Next(), 2600.0f - 1600.0f * t, 0.5f).band *
               Envelope(t, 0.01f, 0.2f, 0.7f, 0.5f, 1.1f);
    }
    MixInto(s, Swish(0.25f, 5000.0f, 1200.0f, 1203, 0.4f), 0, 0.8f);
    return Finish(s, 0.85f);
}

Samples StarStrike()
{
    // A falling chime and a thump where the shot hits the ground.
    Samples s = Glide(0.5f, 2200.0f, 900.0f, 0.2f, Sine);
    MixInto(s, Glide(0.45f, 160.0f, 50.0f, 0.2f, Sine), size_t(0.05f * kSampleRate), 1.0f);
    MixInto(s, Swish(0.35f, 3000.0f, 600.0f, 1211, 0.6f), 0, 0.5f);
    return Finish(s, 0.8f);
}

Samples EyeShot()
{
    // A soft wet pulse with a rising whistle.
    Samples s = Glide(0.35f, 300.0f, 700.0f, 0.15f, Sine);
    MixInto(s, Glide(0.3f, 900.0f, 1600.0f, 0.12f, Sine), 0, 0.3f);
    MixInto(s, Swish(0.3f, 500.0f, 1500.0f, 1221, 0.7f), 0, 0.35f);
    return Finish(s, 0.6f);
}

Samples Rising()
{
    // A deep swell climbing out of the floor.
    Samples s = Silence(1.6f);
    Svf filter;
    for (size_t i = 0; i < s.size(); ++i)
    {
        const float t = float(i) / kSampleRate;
        const float hz = 45.0f + 35.0f * t;
        s[i] = filter.Step(Saw(hz * t) + Saw(hz * 1.5f * t), 300.0f + 900.0f * t, 0.7f).low *
               Envelope(t, 0.6f, 0.3f, 0.8f, 0.5f, 1.6f);
    }
    MixInto(s, Swish(1.4f, 200.0f, 1200.0f, 1231, 0.8f), 0, 0.3f);
    return Finish(s, 0.8f);
}

Samples Collapse()
{
    // A groan sinking away under a rush of falling smoke.
    Samples s = Silence(1.5f);
    Svf filter;
    for (size_t i = 0; i < s.size(); ++i)
    {
        const float t = float(i) / kSampleRate;
        const float hz = 90.0f - 45.0f * t + 6.0f * std::sin(t * 17.0f);
        s[i] = filter.Step(Saw(hz * t), 900.0f - 500.0f * t, 0.9f).low * Envelope(t, 0.05f, 0.4f, 0.6f, 0.8f, 1.5f);
    }
    MixInto(s, Swish(1.3f, 1500.0f, 200.0f, 1241, 0.7f), 0, 0.45f);
    return Finish(s, 0.85f);
}

Samples Slam()
{
    // A hand coming down on stone: a heavy thump, a crack and rubble.
    Samples s = Glide(0.7f, 110.0f, 30.0f, 0.3f, Sine);
    MixInto(s, Swish(0.4f, 2500.0f, 300.0f, 1251, 0.5f), 0, 0.7f);
    MixInto(s, Swish(0.6f, 700.0f, 150.0f, 1253, 0.9f), size_t(0.05f * kSampleRate), 0.5f);
    return Finish(s, 0.95f);
}

} // namespace

void GenerateCityBossSounds(Output& out)
{
    struct Entry
    {
        int index;
        const char* file;
        Samples (*make)();
    };
    const Entry entries[] = {
        {120, "eye_laser.wav", Laser},           {121, "star_strike.wav", StarStrike},
        {122, "eye_shot.wav", EyeShot},          {123, "kurokage_rise.wav", Rising},
        {124, "kurokage_collapse.wav", Collapse}, {125, "kurokage_slam.wav", Slam},
    };
    for (const Entry& e : entries)
        out.AddSound(e.index, e.file, 1, WavBytes(e.make()));
}

} // namespace assetgen
