// Synth: the small toolkit the sound generators build effects and music from. Mono float samples at
// one fixed rate; a seeded noise source, so the same sound comes out on every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen
{

constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

// xorshift noise in -1..1 from a fixed seed.
class Noise32
{
public:
    explicit Noise32(std::uint32_t seed) : state(seed ? seed : 1u) {}
    float Next();

private:
    std::uint32_t state;
};

// State-variable filter: low, band and high outputs of one input sample.
class Svf
{
public:
    struct Out
    {
        float low;
        float band;
        float high;
    };
    // cutoff in Hz, resonance damping 0.1 (ringing) to 2 (none).
    Out Step(float input, float cutoff, float damping);

private:
    float low = 0.0f;
    float band = 0.0f;
};

float Sine(float phase);          // phase in cycles
float Saw(float phase);
float Square(float phase, float width = 0.5f);
float Envelope(float t, float attack, float decay, float sustain, float release, float length);
float NoteHz(int midiNote);

Samples Silence(float seconds);
// Adds source into target from the sample at offset on, scaled by gain.
void MixInto(Samples& target, const Samples& source, size_t offset, float gain);
// Feedback echo, a cheap room: each repeat delay seconds later and feedback quieter.
void Echo(Samples& samples, float delay, float feedback, float wet);
// Softens a sound in place: the low output of one filter run over it from rest.
void LowPass(Samples& samples, float cutoff, float damping);
// Scales so the loudest sample reaches peak.
void Normalise(Samples& samples, float peak);
// Folds everything past loopLength back onto the start, so a looping track's tail rings into its
// beginning without a click, and cuts the track to loopLength.
void WrapTail(Samples& samples, size_t loopLength);
// Short fades at both ends, so a one-shot effect never starts or stops with a click.
void Declick(Samples& samples, float seconds);

// Filtered noise whose band glides from one frequency to another over the sound, fading out: a blade
// in the air, a rush of flame, a hiss.
Samples Swish(float seconds, float fromHz, float toHz, std::uint32_t seed, float damping = 0.6f);
// A tone that glides in pitch and dies away: thumps, rings and blips.
Samples Glide(float seconds, float fromHz, float toHz, float decaySeconds, float (*wave)(float));

// The last step of every effect: scaled to peak, with short fades at both ends.
Samples FinishEffect(Samples samples, float peak);

// 16-bit PCM mono WAV bytes.
std::vector<std::uint8_t> WavBytes(const Samples& samples);

} // namespace assetgen
