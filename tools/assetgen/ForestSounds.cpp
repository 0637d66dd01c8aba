// The forest's sounds: 40 the forest's music, 41 the rain (both streams that loop and play together),
// 46 the music of the demon's fight; 47 the stomp's shockwave and an armour breaking, 48 the demon
// stunned, 49 its sword.
#include <cmath>

#include "Generators.h"
#include "Synth.h"

namespace assetgen
{

namespace
{

// Scales before declicking, and works on its own copy since s is passed by value. The three
// one-shot effects end here; the looping tracks call Normalise themselves after WrapTail and skip
// Declick.
Samples Finished(Samples s, float peak)
{
    Normalise(s, peak);
    Declick(s, 0.004f);
    return s;
}

// A plucked string: bright at the attack, a soft body and a long decay.
Samples Pluck(float hz, float seconds, float decay)
{
    Samples s = Silence(seconds);
    for (size_t i = 0; i < s.size(); ++i)
    {
        const float t = float(i) / kSampleRate;
        const float p = hz * t;
        // p counts cycles, not radians. The overtones die sooner than the fundamental, which makes
        // the attack bright: after 0.12 s the octave is down to 0.45 / e, about 0.17, and the saw
        // to 0.2 / e^4, under 0.01. The 2 ms ramp starts the note from zero so it doesn't click.
        s[i] = (Sine(p) + 0.45f * Sine(2.0f * p) * std::exp(-t / 0.12f) + 0.2f * Saw(p) * std::exp(-t / 0.03f)) *
               std::exp(-t / decay) * std::min(1.0f, t / 0.002f);
    }
    return s;
}

// A deep drum: a falling tone with a thud of noise.
Samples Drum(float hz, float seconds, std::uint32_t seed)
{
    // The pitch starts at 1.6 times the note, so a 55 Hz drum falls from 88 Hz. Both the length
    // and the speed of the fall follow seconds.
    Samples s = Glide(seconds, hz * 1.6f, hz, seconds * 0.35f, Sine);
    MixInto(s, Swish(0.06f, 1200.0f, 300.0f, seed, 1.2f), 0, 0.35f);
    return s;
}

// The forest at night: a drone, a slow five-note melody on a plucked string, soft drums at each bar.
Samples ForestTheme()
{
    constexpr float kBar = 2.4f;
    constexpr int kBars = 8;
    // The loop is 8 * 2.4 = 19.2 s; the extra 4 s hold what rings past its end, such as the last
    // drone, which stops at 16.8 + 3.4 = 20.2 s.
    Samples track = Silence(kBar * kBars + 4.0f);
    const int roots[kBars] = {50, 50, 46, 48, 50, 50, 43, 45};
    // Notes of the scale D, E flat, G, A, B flat, in eighths; -1 rests.
    const int melody[kBars][8] = {
        {62, -1, 63, -1, 67, -1, 69, -1}, {70, -1, 69, 67, -1, -1, 63, -1}, {62, -1, -1, 58, -1, 62, -1, -1},
        {63, -1, 67, -1, 63, -1, 62, -1}, {74, -1, 75, -1, 74, -1, 70, -1}, {69, -1, 67, -1, 69, 70, -1, -1},
        {67, -1, 63, -1, 62, -1, 58, -1}, {57, -1, -1, 62, -1, -1, -1, -1},
    };
    for (int bar = 0; bar < kBars; ++bar)
    {
        const size_t start = size_t(bar * kBar * kSampleRate);
        // A second longer than the bar, so neighbouring drones overlap: the first sounds until 3.4
        // s while the second swells from 2.4 s.
        Samples drone = Silence(kBar + 1.0f);
        // The filter carries state from sample to sample, so each bar gets a fresh one and steps
        // it once per sample, in order.
        Svf soft;
        const float hz = NoteHz(roots[bar] - 12);
        for (size_t i = 0; i < drone.size(); ++i)
        {
            const float t = float(i) / kSampleRate;
            const float v = Saw(hz * t) + Saw(hz * 1.5f * t + 0.2f) * 0.5f;
            drone[i] = soft.Step(v, 400.0f, 1.3f).low * Envelope(t, 0.6f, 0.4f, 0.8f, 1.0f, kBar + 1.0f);
        }
        MixInto(track, drone, start, 0.08f);
        // A step is 2.4 / 8 = 0.3 s but a pluck lasts 1.6 s, so notes ring over those that follow.
        // Rests must be skipped before NoteHz sees the -1.
        for (int step = 0; step < 8; ++step)
            if (melody[bar][step] >= 0)
                MixInto(track, Pluck(NoteHz(melody[bar][step]), 1.6f, 0.45f), start + size_t(step * kBar / 8 * kSampleRate),
                        0.16f);
        MixInto(track, Drum(55.0f, 0.6f, 500 + bar), start, 0.3f);
        // Every second bar gets a higher, softer drum on its last quarter, 1.8 s in, leading into
        // the next bar.
        if (bar % 2 == 1)
            MixInto(track, Drum(70.0f, 0.4f, 520 + bar), start + size_t(kBar * 0.75f * kSampleRate), 0.18f);
    }
    // The delay of 0.3 s equals one melody step, so repeats fall on the grid. Echo has to run
    // before WrapTail so that its repeats beyond the loop point are still in the buffer, and
    // Normalise comes last because the earlier steps change the level.
    Echo(track, 0.3f, 0.4f, 0.35f);
    WrapTail(track, size_t(kBar * kBars * kSampleRate));
    Normalise(track, 0.65f);
    return track;
}

// Rain on leaves: a bed of filtered noise with a slow swell, and drops pattering on top.
Samples Rain()
{
    constexpr float kLength = 8.0f;
    Samples track = Silence(kLength + 1.0f);
    Noise32 noise(601);
    Svf high;
    Svf low;
    for (size_t i = 0; i < track.size(); ++i)
    {
        const float t = float(i) / kSampleRate;
        const float n = noise.Next();
        // Exactly one swell per loop, so the level is 0.8 at both 0 s and 8 s and the seam doesn't
        // jump; it peaks at 1.0 at 2 s and dips to 0.6 at 6 s.
        const float swell = 0.8f + 0.2f * std::sin(t * 2.0f * 3.14159265f / kLength);
        track[i] = (0.6f * high.Step(n, 4200.0f, 0.9f).band + 0.4f * low.Step(n, 900.0f, 1.2f).low) * swell;
    }
    Noise32 when(602);
    for (int drop = 0; drop < 90; ++drop)
    {
        // Noise from -1 to 1 is mapped to 0 to 1, so a draw of 0 puts a drop at 4 s. Each drop
        // takes two draws, time then pitch; adding or reordering draws changes the whole pattern.
        const float at = (when.Next() * 0.5f + 0.5f) * kLength;
        const float hz = 1800.0f + 1400.0f * (when.Next() * 0.5f + 0.5f);
        MixInto(track, Glide(0.05f, hz, hz * 0.6f, 0.012f, Sine), size_t(at * kSampleRate), 0.5f);
    }
    WrapTail(track, size_t(kLength * kSampleRate));
    Normalise(track, 0.35f);
    return track;
}

// The demon's fight: drums driving in sixteenths, a low riff and a shrill flute line over it.
Samples BossTheme()
{
    constexpr float kBeat = 0.43f;
    constexpr int kBars = 8;
    constexpr float kBar = kBeat * 4.0f;
    Samples track = Silence(kBar * kBars + 3.0f);
    const int riff[8] = {38, 38, 41, 38, 43, 41, 38, 36};
    const int flute[kBars][4] = {{74, 75, 74, 70}, {69, 70, 69, 67}, {74, 75, 77, 75}, {74, -1, 70, -1},
                                 {79, 77, 75, 74}, {75, 74, 70, 69}, {70, 69, 67, 63}, {62, -1, -1, -1}};
    for (int bar = 0; bar < kBars; ++bar)
    {
        const size_t start = size_t(bar * kBar * kSampleRate);
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth)
        {
            const size_t at = start + size_t(sixteenth * kBeat / 4 * kSampleRate);
            // Low drums fall on 0, 4, 8 and 12, higher ones on 6 and 14, hiss on the odd steps; 2
            // and 10 stay empty. Seeds depend on the step alone, so the pattern sounds the same in
            // each bar.
            if (sixteenth % 4 == 0)
                MixInto(track, Drum(48.0f, 0.5f, 700 + sixteenth), at, 0.45f);
            else if (sixteenth == 6 || sixteenth == 14)
                MixInto(track, Drum(90.0f, 0.3f, 720 + sixteenth), at, 0.3f);
            else if (sixteenth % 2 == 1)
                MixInto(track, Swish(0.05f, 7000.0f, 5000.0f, 740 + sixteenth, 1.0f), at, 0.12f);
        }
        // The riff: two notes a beat, a rough saw through a low-pass.
        for (int beat = 0; beat < 4; ++beat)
        {
            Samples note = Silence(kBeat);
            Svf filter;
            // The riff spans two bars: even bars play entries 0 to 3, odd bars 4 to 7. Bar 3, beat
            // 2 gives index 6, note 38.
            const float hz = NoteHz(riff[(bar % 2) * 4 + beat]);
            for (size_t i = 0; i < note.size(); ++i)
            {
                const float t = float(i) / kSampleRate;
                note[i] = filter.Step(Saw(hz * t) + Square(hz * 0.5f * t), 700.0f, 0.8f).low *
                          Envelope(t, 0.01f, 0.1f, 0.6f, 0.08f, kBeat);
            }
            MixInto(track, note, start + size_t(beat * kBeat * kSampleRate), 0.14f);
            // The continue skips the rest of this beat, so anything that must sound under a flute
            // rest belongs above it.
            if (flute[bar][beat] < 0)
                continue;
            Samples tone = Silence(kBeat * 1.2f);
            const float fhz = NoteHz(flute[bar][beat]);
            for (size_t i = 0; i < tone.size(); ++i)
            {
                const float t = float(i) / kSampleRate;
                const float vibrato = 1.0f + 0.006f * Sine(5.5f * t);
                tone[i] = (Sine(fhz * vibrato * t) + 0.15f * Sine(2.0f * fhz * t)) *
                          Envelope(t, 0.03f, 0.1f, 0.7f, 0.15f, kBeat * 1.2f);
            }
            MixInto(track, tone, start + size_t(beat * kBeat * kSampleRate), 0.1f);
        }
    }
    // Three quarters of a beat is three sixteenths, about 0.32 s, so the echoes land between the
    // beats yet stay on the drum grid.
    Echo(track, kBeat * 0.75f, 0.3f, 0.25f);
    WrapTail(track, size_t(kBar * kBars * kSampleRate));
    Normalise(track, 0.7f);
    return track;
}

Samples Shockwave()
{
    // This first layer sets the length, 0.7 s; the noise burst and the short saw knock both start
    // with it and end well inside it.
    Samples s = Glide(0.7f, 95.0f, 32.0f, 0.22f, Sine);
    MixInto(s, Swish(0.35f, 2600.0f, 200.0f, 801, 0.7f), 0, 0.7f);
    MixInto(s, Glide(0.12f, 300.0f, 120.0f, 0.03f, Saw), 0, 0.4f);
    return Finished(s, 0.9f);
}

Samples Stunned()
{
    Samples s = Silence(0.9f);
    for (size_t i = 0; i < s.size(); ++i)
    {
        const float t = float(i) / kSampleRate;
        const float wobble = 1.0f + 0.08f * Sine(7.0f * t);
        // The tones stand 3:2 apart and share one wobble, so they waver together and keep their
        // interval.
        s[i] = (Sine(880.0f * wobble * t) + 0.6f * Sine(1320.0f * wobble * t + 0.25f)) * std::exp(-t / 0.35f) *
               std::min(1.0f, t / 0.005f);
    }
    MixInto(s, Glide(0.2f, 180.0f, 90.0f, 0.05f, Sine), 0, 0.6f);
    return Finished(s, 0.75f);
}

Samples DemonSword()
{
    Samples s = Swish(0.5f, 1400.0f, 220.0f, 811, 0.45f);
    MixInto(s, Glide(0.4f, 140.0f, 60.0f, 0.15f, Sine), 0, 0.5f);
    // A second, brighter swish enters at 0.15 s and ends at 0.27 s, within the 0.5 s of the first.
    MixInto(s, Swish(0.12f, 4200.0f, 1600.0f, 812, 1.1f), size_t(0.15f * kSampleRate), 0.35f);
    return Finished(s, 0.85f);
}

} // namespace

void GenerateForestSounds(Output& out)
{
    // The loops pass 0 as the third argument and the one-shot effects below pass 1. All noise
    // seeds are fixed, so repeated runs build the same samples.
    out.AddSound(40, "forest_theme.wav", 0, WavBytes(ForestTheme()));
    out.AddSound(41, "forest_rain.wav", 0, WavBytes(Rain()));
    out.AddSound(46, "namahage_theme.wav", 0, WavBytes(BossTheme()));
    out.AddSound(47, "shockwave.wav", 1, WavBytes(Shockwave()));
    out.AddSound(48, "stunned.wav", 1, WavBytes(Stunned()));
    out.AddSound(49, "demon_sword.wav", 1, WavBytes(DemonSword()));
}

} // namespace assetgen
