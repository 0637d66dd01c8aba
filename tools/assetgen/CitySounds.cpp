// The city's music, all streams that loop: 80 the city at night (the four parts), 81 the fight with
// the eye and its shadow (both of its maps), 82 the train chase with 84 the train's wheels under it,
// 83 the ending. Each theme is a bass line, a pad of its chords and a lead melody over a beat, so
// one builder makes them all from their notes.
#include <cmath>
#include <vector>

#include "Generators.h"
#include "Synth.h"

namespace assetgen
{

namespace
{

struct Theme
{
    float beat;                          // seconds
    std::vector<int> roots;              // one per bar, midi notes
    std::vector<std::vector<int>> lead;  // eighth notes per bar, -1 rests
    float padGain;
    float leadGain;
    float kickGain;                      // on every beat
    float hatGain;                       // on the off-beats
    float leadDecay;                     // seconds: short for a bell, long for a singing line
};

Samples Kick(std::uint32_t seed)
{
    Samples s = Glide(0.35f, 110.0f, 45.0f, 0.12f, Sine);
    MixInto(s, Swish(0.03f, 3000.0f, 800.0f, seed, 1.2f), 0, 0.3f);
    return s;
}

Samples LeadNote(float hz, float seconds, float decay)
{
    Samples s = Silence(seconds);
    for (size_t i = 0; i < s.size(); ++i)
    {
        const float t = float(i) / kSampleRate;
        const float vibrato = 1.0f + 0.004f * Sine(5.0f * t);
        s[i] = (Sine(hz * vibrato * t) + 0.3f * Sine(2.0f * hz * t) + 0.12f * Square(hz * t)) *
               std::exp(-t / decay) * std::min(1.0f, t / 0.01f);
    }
    return s;
}

Samples Build(const Theme& theme)
{
    const float bar = theme.beat * 4.0f;
    const size_t bars = theme.roots.size();
    Samples track = Silence(bar * float(bars) + 3.0f);
    for (size_t b = 0; b < bars; ++b)
    {
        const size_t start = size_t(float(b) * bar * kSampleRate);
        const int root = theme.roots[b];
        // Pad: the root's minor chord held over the bar through a soft filter.
        Samples pad = Silence(bar + 0.5f);
        Svf soft;
        for (size_t i = 0; i < pad.size(); ++i)
        {
            const float t = float(i) / kSampleRate;
            const float v = Saw(NoteHz(root) * t) + Saw(NoteHz(root + 3) * t + 0.3f) + Saw(NoteHz(root + 7) * t + 0.6f);
            pad[i] = soft.Step(v, 900.0f, 1.1f).low * Envelope(t, 0.3f, 0.2f, 0.8f, 0.4f, bar + 0.5f);
        }
        MixInto(track, pad, start, theme.padGain);
        for (int beat = 0; beat < 4; ++beat)
        {
            const size_t at = start + size_t(float(beat) * theme.beat * kSampleRate);
            MixInto(track, Glide(theme.beat * 0.9f, NoteHz(root - 12), NoteHz(root - 12), theme.beat * 0.5f, Saw), at,
                    0.1f);
            if (theme.kickGain > 0.0f)
                MixInto(track, Kick(900u + unsigned(b * 4 + beat)), at, theme.kickGain);
            if (theme.hatGain > 0.0f)
                MixInto(track, Swish(0.04f, 8000.0f, 6000.0f, 950u + unsigned(b * 4 + beat), 1.0f),
                        at + size_t(theme.beat * 0.5f * kSampleRate), theme.hatGain);
        }
        const std::vector<int>& notes = theme.lead[b % theme.lead.size()];
        for (size_t step = 0; step < notes.size(); ++step)
            if (notes[step] >= 0)
                MixInto(track, LeadNote(NoteHz(notes[step]), theme.beat * 2.0f, theme.leadDecay),
                        start + size_t(float(step) * theme.beat * 0.5f * kSampleRate), theme.leadGain);
    }
    Echo(track, theme.beat * 0.75f, 0.3f, 0.3f);
    WrapTail(track, size_t(bar * float(bars) * kSampleRate));
    Normalise(track, 0.65f);
    return track;
}

// The city at night: slow, a bell over soft chords, a quiet beat.
Samples CityTheme()
{
    return Build({0.6f,
                  {57, 57, 53, 55, 57, 57, 52, 52},
                  {{69, -1, 72, -1, 76, -1, 74, -1}, {72, -1, 71, -1, 69, -1, -1, -1}, {65, -1, 69, -1, 72, -1, 71, 69},
                   {67, -1, -1, -1, 71, -1, 74, -1}},
                  0.05f, 0.12f, 0.2f, 0.05f, 0.5f});
}

// The eye's fight: fast, driving, a shrill line over it.
Samples EyeFightTheme()
{
    return Build({0.36f,
                  {50, 50, 53, 48, 50, 50, 46, 48},
                  {{74, 74, 77, 74, 81, 79, 77, 74}, {72, 74, 72, 69, -1, 69, 70, 72}},
                  0.04f, 0.1f, 0.45f, 0.12f, 0.25f});
}

// The train chase: urgent, the lead in long notes against a running beat.
Samples TrainTheme()
{
    return Build({0.32f,
                  {45, 45, 48, 43, 45, 45, 41, 43},
                  {{69, -1, -1, 72, -1, -1, 76, -1}, {74, -1, 72, -1, 71, -1, 67, -1}},
                  0.05f, 0.1f, 0.4f, 0.1f, 0.6f});
}

// The ending: gentle, no beat, the melody singing over warm chords.
Samples EndingTheme()
{
    return Build({0.75f,
                  {60, 57, 53, 55, 60, 57, 53, 55},
                  {{72, -1, 76, -1, 79, -1, -1, -1}, {76, -1, 74, -1, 72, -1, -1, -1}, {69, -1, 72, -1, 77, -1, 76, -1},
                   {74, -1, -1, -1, 71, -1, -1, -1}},
                  0.07f, 0.12f, 0.0f, 0.0f, 1.2f});
}

// The train's wheels: a low rumble with the clack of the rail joints, two pairs a second.
Samples Wheels()
{
    constexpr float kLength = 4.0f;
    Samples track = Silence(kLength + 1.0f);
    Noise32 noise(1301);
    Svf low;
    for (size_t i = 0; i < track.size(); ++i)
        track[i] = low.Step(noise.Next(), 160.0f, 1.0f).low;
    for (float at = 0.0f; at < kLength; at += 0.5f)
        for (float offset : {0.0f, 0.12f})
            MixInto(track, Glide(0.08f, 240.0f, 120.0f, 0.03f, Saw), size_t((at + offset) * kSampleRate), 0.4f);
    WrapTail(track, size_t(kLength * kSampleRate));
    Normalise(track, 0.4f);
    return track;
}

} // namespace

void GenerateCitySounds(Output& out)
{
    out.AddSound(80, "city_theme.wav", 0, WavBytes(CityTheme()));
    out.AddSound(81, "eye_fight_theme.wav", 0, WavBytes(EyeFightTheme()));
    out.AddSound(82, "train_theme.wav", 0, WavBytes(TrainTheme()));
    out.AddSound(83, "ending_theme.wav", 0, WavBytes(EndingTheme()));
    out.AddSound(84, "train_wheels.wav", 0, WavBytes(Wheels()));
}

} // namespace assetgen
