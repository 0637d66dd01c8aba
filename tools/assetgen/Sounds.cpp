// The sounds the hero and the presentation play, the cave's music, and the sound list that gives each
// its index: 0 light slash, 1 heavy slash and hit spark, 2 jump, 3 rising slash, 4 level up, 6 dash,
// 62 hurt; 10 the cave's music (a stream that loops).
#include <cmath>
#include <string>
#include <vector>

#include "Generators.h"
#include "SoundTable.h"
#include "Synth.h"

namespace assetgen
{

namespace
{

float SquareWave(float phase)
{
    return Square(phase);
}

Samples LightSlash()
{
    Samples s = Swish(0.2f, 3400.0f, 900.0f, 11);
    MixInto(s, Glide(0.18f, 2600.0f, 2400.0f, 0.05f, Sine), 0, 0.08f);
    return FinishEffect(s, 0.8f);
}

Samples HeavySlash()
{
    Samples s = Swish(0.32f, 2000.0f, 380.0f, 23, 0.45f);
    MixInto(s, Glide(0.2f, 110.0f, 48.0f, 0.07f, Sine), 0, 0.9f);
    MixInto(s, Swish(0.08f, 5000.0f, 2000.0f, 29, 1.2f), 0, 0.4f);
    return FinishEffect(s, 0.85f);
}

Samples Jump()
{
    Samples s = Swish(0.12f, 900.0f, 500.0f, 37, 1.0f);
    MixInto(s, Glide(0.13f, 280.0f, 620.0f, 0.06f, Sine), 0, 0.35f);
    return FinishEffect(s, 0.6f);
}

Samples RisingSlash()
{
    Samples s = Swish(0.22f, 700.0f, 3600.0f, 41);
    MixInto(s, Glide(0.2f, 2200.0f, 2900.0f, 0.05f, Sine), 0, 0.07f);
    return FinishEffect(s, 0.8f);
}

Samples LevelUp()
{
    // A rising arpeggio of bells, C E G C, with a shimmer on top and a little room around it.
    Samples s = Silence(1.6f);
    const int notes[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k)
    {
        Samples bell = Silence(1.0f);
        const float hz = NoteHz(notes[k]);
        for (size_t i = 0; i < bell.size(); ++i)
        {
            const float t = float(i) / kSampleRate;
            const float p = hz * t;
            bell[i] = (Sine(p) + 0.5f * Sine(p * 2.0f) * std::exp(-t / 0.15f) + 0.25f * Sine(p * 3.01f)) *
                      std::exp(-t / 0.35f) * std::min(1.0f, t / 0.003f);
        }
        MixInto(s, bell, size_t(k * 0.09f * kSampleRate), 0.5f);
    }
    MixInto(s, Swish(0.6f, 6000.0f, 9000.0f, 53, 0.3f), size_t(0.27f * kSampleRate), 0.12f);
    Echo(s, 0.13f, 0.35f, 0.5f);
    return FinishEffect(s, 0.75f);
}

Samples Dash()
{
    Samples s = Silence(0.3f);
    Noise32 noise(61);
    Svf filter;
    for (size_t i = 0; i < s.size(); ++i)
    {
        const float u = float(i) / s.size();
        const float cutoff = 500.0f + 2400.0f * std::sin(3.14159f * u);
        s[i] = filter.Step(noise.Next(), cutoff, 0.7f).band * std::sin(3.14159f * u);
    }
    return FinishEffect(s, 0.75f);
}

Samples Hurt()
{
    Samples s = Glide(0.24f, 150.0f, 55.0f, 0.08f, Sine);
    Samples grunt = Glide(0.14f, 190.0f, 120.0f, 0.06f, SquareWave);
    LowPass(grunt, 900.0f, 1.0f);
    MixInto(s, grunt, 0, 0.5f);
    MixInto(s, Swish(0.1f, 1400.0f, 400.0f, 67, 1.0f), 0, 0.6f);
    return FinishEffect(s, 0.85f);
}

// The cave: slow minor chords on a soft pad, a low bass, falling plucks and the odd water drip; eight
// bars of three seconds, looping seamlessly.
Samples CaveTheme()
{
    constexpr float kBar = 3.0f;
    constexpr int kBars = 8;
    constexpr float kTail = 4.0f;
    struct Chord
    {
        int bass;
        int tones[3];
    };
    const Chord chords[kBars] = {
        {45, {57, 60, 64}}, {41, {53, 57, 60}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
        {45, {57, 60, 64}}, {41, {53, 57, 60}}, {50, {53, 57, 62}}, {40, {52, 56, 59}},
    };
    Samples track = Silence(kBar * kBars + kTail);
    for (int bar = 0; bar < kBars; ++bar)
    {
        const Chord& chord = chords[bar];
        const size_t start = size_t(bar * kBar * kSampleRate);
        // Pad: two slightly detuned saws per tone through a gentle low-pass, swelling over the bar.
        Samples pad = Silence(kBar + 1.5f);
        Svf filter;
        for (size_t i = 0; i < pad.size(); ++i)
        {
            const float t = float(i) / kSampleRate;
            float v = 0.0f;
            for (int tone : chord.tones)
            {
                const float hz = NoteHz(tone);
                v += Saw(hz * t) + Saw(hz * 1.004f * t + 0.3f);
            }
            const float cutoff = 700.0f + 300.0f * std::sin(t * 0.9f);
            pad[i] = filter.Step(v, cutoff, 1.2f).low * Envelope(t, 0.8f, 0.5f, 0.8f, 1.5f, kBar + 1.5f);
        }
        MixInto(track, pad, start, 0.06f);
        // Bass on the first and third beat.
        for (int beat : {0, 2})
        {
            Samples bass = Silence(1.4f);
            const float hz = NoteHz(chord.bass);
            for (size_t i = 0; i < bass.size(); ++i)
            {
                const float t = float(i) / kSampleRate;
                bass[i] = (Sine(hz * t) + 0.3f * Sine(hz * 2.0f * t)) * Envelope(t, 0.02f, 0.3f, 0.6f, 0.6f, 1.4f);
            }
            MixInto(track, bass, start + size_t(beat * 0.75f * kSampleRate), 0.22f);
        }
        // Plucks: the chord's tones an octave up, falling in eighths, every other bar a variation.
        const int pattern[8] = {2, 1, 0, 1, 2, 1, 0, -1};
        for (int step = 0; step < 8; ++step)
        {
            const int which = (bar % 2 == 0) ? pattern[step] : pattern[7 - step];
            if (which < 0)
                continue;
            Samples pluck = Silence(0.9f);
            const float hz = NoteHz(chord.tones[which] + 12);
            for (size_t i = 0; i < pluck.size(); ++i)
            {
                const float t = float(i) / kSampleRate;
                pluck[i] = (Sine(hz * t) + 0.2f * Sine(hz * 3.0f * t) * std::exp(-t / 0.05f)) * std::exp(-t / 0.28f) *
                           std::min(1.0f, t / 0.002f);
            }
            MixInto(track, pluck, start + size_t(step * 0.375f * kSampleRate), 0.09f);
        }
        // A drip every second bar, at a different place each time.
        if (bar % 2 == 1)
            MixInto(track, Glide(0.25f, 1900.0f, 1150.0f, 0.05f, Sine), start + size_t((0.4f + 0.3f * bar) * kSampleRate),
                    0.07f);
    }
    Echo(track, 0.375f, 0.45f, 0.35f);
    WrapTail(track, size_t(kBar * kBars * kSampleRate));
    Normalise(track, 0.7f);
    return track;
}

} // namespace

void GenerateSounds(Output& out)
{
    const SoundEntry entries[] = {
        {0, "slash_light.wav", 1, LightSlash}, {1, "slash_heavy.wav", 1, HeavySlash},
        {2, "jump.wav", 1, Jump},               {3, "slash_rise.wav", 1, RisingSlash},
        {4, "level_up.wav", 1, LevelUp},        {6, "dash.wav", 1, Dash},
        {10, "cave_theme.wav", 0, CaveTheme},   {62, "hurt.wav", 1, Hurt},
    };
    AddSounds(out, entries);
}

} // namespace assetgen
