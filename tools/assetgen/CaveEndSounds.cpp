// The deep cave's sounds: 15 Genbu's roar, 17 its bullet fan, 18 its beam, 25 a Leecher's buzz, 26 a
// Leecher dying, 110 a MiniGenbu's shot; and two looping streams, 16 the boss fight and 35 the closing
// cut-scene.
#include <cmath>

#include "Generators.h"
#include "SoundTable.h"
#include "Synth.h"

namespace assetgen
{

namespace
{

Samples Roar()
{
    // A growl: a low saw wobbling in pitch through a closing filter, with breath on top.
    Samples s = Silence(1.4f);
    Svf filter;
    for (size_t i = 0; i < s.size(); ++i)
    {
        const float t = float(i) / kSampleRate;
        const float hz = 70.0f + 12.0f * std::sin(t * 23.0f) - 20.0f * t;
        const float cutoff = 1400.0f - 700.0f * t;
        s[i] = filter.Step(Saw(hz * t) + 0.5f * Saw(hz * 1.51f * t), cutoff, 0.8f).low *
               Envelope(t, 0.08f, 0.3f, 0.8f, 0.5f, 1.4f);
    }
    MixInto(s, Swish(1.2f, 900.0f, 300.0f, 151, 0.8f), 0, 0.4f);
    return FinishEffect(s, 0.9f);
}

Samples BulletFan()
{
    Samples s = Swish(0.5f, 600.0f, 2400.0f, 171, 0.5f);
    for (int k = 0; k < 3; ++k)
        MixInto(s, Glide(0.25f, 900.0f + 200.0f * k, 1800.0f + 300.0f * k, 0.08f, Sine), size_t(k * 0.06f * kSampleRate),
                0.3f);
    return FinishEffect(s, 0.75f);
}

Samples Beam()
{
    // A charged hum that swells and crackles; the fight pauses it when the beam ends.
    Samples s = Silence(2.0f);
    Noise32 crackle(181);
    for (size_t i = 0; i < s.size(); ++i)
    {
        const float t = float(i) / kSampleRate;
        const float hum = Saw(110.0f * t) * 0.5f + Sine(220.0f * t + 0.1f * std::sin(t * 40.0f));
        s[i] = (hum + 0.3f * crackle.Next()) * Envelope(t, 0.05f, 0.2f, 0.8f, 0.3f, 2.0f);
    }
    return FinishEffect(s, 0.7f);
}

Samples Buzz()
{
    Samples s = Silence(0.35f);
    for (size_t i = 0; i < s.size(); ++i)
    {
        const float t = float(i) / kSampleRate;
        s[i] = Square(180.0f * t + 0.02f * std::sin(t * 300.0f), 0.3f) * std::sin(3.14159f * t / 0.35f);
    }
    LowPass(s, 1200.0f, 1.0f);
    return FinishEffect(s, 0.5f);
}

Samples LeecherDeath()
{
    Samples s = Glide(0.4f, 700.0f, 120.0f, 0.15f, Sine);
    MixInto(s, Swish(0.3f, 1800.0f, 300.0f, 261, 0.6f), 0, 0.6f);
    return FinishEffect(s, 0.7f);
}

Samples MiniShot()
{
    Samples s = Glide(0.18f, 1300.0f, 500.0f, 0.06f, Sine);
    MixInto(s, Swish(0.12f, 3000.0f, 1200.0f, 1101, 1.0f), 0, 0.3f);
    return FinishEffect(s, 0.6f);
}

// A looping track of chords: a pad, a bass pulse on every beat and a short melody figure, bars of
// barSeconds. The tail wraps onto the start, so the loop has no seam.
struct Track
{
    float barSeconds;
    int chords[8][4]; // bass note, then three chord tones (MIDI)
    int melody[8];    // one note per half bar, 0 for rest
    float pulse;      // bass notes per bar
    float padGain;
};

Samples Render(const Track& track)
{
    constexpr int kBars = 8;
    const float tail = 3.0f;
    Samples out = Silence(track.barSeconds * kBars + tail);
    for (int bar = 0; bar < kBars; ++bar)
    {
        const size_t start = size_t(bar * track.barSeconds * kSampleRate);
        Samples pad = Silence(track.barSeconds + 1.0f);
        Svf filter;
        for (size_t i = 0; i < pad.size(); ++i)
        {
            const float t = float(i) / kSampleRate;
            float v = 0.0f;
            for (int k = 1; k < 4; ++k)
            {
                const float hz = NoteHz(track.chords[bar][k]);
                v += Saw(hz * t) + Saw(hz * 1.005f * t + 0.25f);
            }
            pad[i] = filter.Step(v, 900.0f, 1.1f).low * Envelope(t, 0.3f, 0.4f, 0.8f, 1.0f, track.barSeconds + 1.0f);
        }
        MixInto(out, pad, start, track.padGain);
        const int pulses = int(track.pulse);
        for (int beat = 0; beat < pulses; ++beat)
        {
            const float length = track.barSeconds / track.pulse;
            Samples bass = Silence(length);
            const float hz = NoteHz(track.chords[bar][0]);
            for (size_t i = 0; i < bass.size(); ++i)
            {
                const float t = float(i) / kSampleRate;
                bass[i] = (Sine(hz * t) + 0.4f * Square(hz * t, 0.4f)) * std::exp(-t / (length * 0.5f)) *
                          std::min(1.0f, t / 0.003f);
            }
            MixInto(out, bass, start + size_t(beat * length * kSampleRate), 0.25f);
        }
        const int note = track.melody[bar];
        if (note > 0)
        {
            Samples lead = Silence(track.barSeconds);
            const float hz = NoteHz(note);
            for (size_t i = 0; i < lead.size(); ++i)
            {
                const float t = float(i) / kSampleRate;
                lead[i] = (Sine(hz * t) + 0.3f * Sine(hz * 2.0f * t)) * Envelope(t, 0.02f, 0.2f, 0.6f, 0.4f,
                                                                                 track.barSeconds);
            }
            MixInto(out, lead, start, 0.12f);
        }
    }
    Echo(out, track.barSeconds / 8.0f, 0.35f, 0.3f);
    WrapTail(out, size_t(track.barSeconds * kBars * kSampleRate));
    Normalise(out, 0.7f);
    return out;
}

Samples BossTheme()
{
    // Driving and dark: minor chords over a bass on every eighth.
    const Track track = {2.0f,
                         {{40, 52, 55, 59}, {40, 52, 55, 59}, {41, 53, 57, 60}, {43, 55, 59, 62},
                          {40, 52, 55, 59}, {38, 50, 53, 57}, {41, 53, 57, 60}, {39, 51, 54, 59}},
                         {76, 0, 77, 79, 76, 74, 77, 75},
                         8.0f,
                         0.04f};
    return Render(track);
}

Samples EndingTheme()
{
    // Slow and wide: the city burning seen from afar.
    const Track track = {3.0f,
                         {{45, 57, 60, 64}, {41, 57, 60, 65}, {43, 55, 59, 62}, {40, 55, 59, 64},
                          {45, 57, 60, 64}, {38, 53, 57, 62}, {40, 52, 56, 59}, {45, 57, 61, 64}},
                         {76, 74, 72, 71, 69, 0, 68, 69},
                         2.0f,
                         0.06f};
    return Render(track);
}

} // namespace

void GenerateCaveEndSounds(Output& out)
{
    const SoundEntry entries[] = {
        {15, "genbu_roar.wav", 1, Roar},     {16, "boss_theme.wav", 0, BossTheme},  {17, "bullet_fan.wav", 1, BulletFan},
        {18, "genbu_beam.wav", 1, Beam},     {25, "leecher_buzz.wav", 1, Buzz},     {26, "leecher_death.wav", 1, LeecherDeath},
        {35, "cave_end.wav", 0, EndingTheme}, {110, "mini_genbu_shot.wav", 1, MiniShot},
    };
    AddSounds(out, entries);
}

} // namespace assetgen
