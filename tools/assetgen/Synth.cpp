/*
 * Builds sounds as float samples and packs them into WAV bytes. Oscillators, seeded noise, a
 * filter and an envelope give single values; the buffer functions mix, echo, fold, scale and fade
 * whole sounds. Swish and Glide take a Silence buffer and fill it sample by sample, and
 * FinishEffect scales and fades a finished one. The noise, the filter and Glide's phase carry
 * state from one sample to the next, so samples have to be computed in order.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen
{

namespace
{

constexpr float kPi = 3.14159265358979f;

void PutLe(std::vector<std::uint8_t>& bytes, std::uint32_t value, int count)
{
    // Lowest byte first, as WAV needs: 22050 is 0x5622, so four bytes come out as 22 56 00 00.
    for (int i = 0; i < count; ++i)
        bytes.push_back(std::uint8_t((value >> (8 * i)) & 0xFF));
}

} // namespace

float Noise32::Next()
{
    // A state of zero would stay zero through all three shifts, which is why the constructor swaps
    // a zero seed for 1.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The low 24 bits are mapped onto the range: 0 gives -1 and 0xFFFFFF gives about 1.
    return float(state & 0xFFFFFF) / float(0x7FFFFF) - 1.0f;
}

Svf::Out Svf::Step(float input, float cutoff, float damping)
{
    // A cutoff above 0.22 of the sample rate, 4851 Hz, counts as that value and holds f at about
    // 1.27. A larger f drives this feedback loop towards instability.
    const float f = 2.0f * std::sin(kPi * std::min(cutoff, kSampleRate * 0.22f) / kSampleRate);
    // The order matters: low uses the previous sample's band, high uses the new low, and band then
    // uses the new high.
    low += f * band;
    const float high = input - low - damping * band;
    band += f * high;
    return Out{low, band, high};
}

float Sine(float phase)
{
    return std::sin(2.0f * kPi * phase);
}

float Saw(float phase)
{
    // floor, unlike truncation, also wraps a negative phase upwards: -0.25 becomes 0.75 and gives
    // 0.5.
    return 2.0f * (phase - std::floor(phase)) - 1.0f;
}

float Square(float phase, float width)
{
    return (phase - std::floor(phase)) < width ? 1.0f : -1.0f;
}

float Envelope(float t, float attack, float decay, float sustain, float release, float length)
{
    if (t < 0.0f || t > length)
        return 0.0f;
    float level = 0.0f;
    // An attack or decay of zero fails its test, so neither division is ever by zero.
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    else
        level = sustain;
    // The release scales whatever level the note has reached, so a note shorter than attack plus
    // decay still fades to nothing. With length 1, release 0.2 and sustain 0.5, t = 0.9 gives 0.5
    // * 0.5 = 0.25.
    const float releaseStart = length - release;
    if (t > releaseStart)
        level *= std::max(0.0f, (length - t) / release);
    return level;
}

float NoteHz(int midiNote)
{
    // Note 69 is 440 Hz and twelve notes double the pitch, so note 57 gives 220 Hz.
    return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f);
}

Samples Silence(float seconds)
{
    return Samples(size_t(seconds * kSampleRate), 0.0f);
}

void MixInto(Samples& target, const Samples& source, size_t offset, float gain)
{
    if (target.size() < offset + source.size())
        target.resize(offset + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i)
        target[offset + i] += source[i] * gain;
}

void Echo(Samples& samples, float delay, float feedback, float wet)
{
    const size_t step = size_t(delay * kSampleRate);
    Samples echoes(samples.size(), 0.0f);
    // Each repeat feeds the next: a lone 1.0 with feedback 0.5 returns as 0.5, then 0.25. The
    // buffer does not grow, so repeats past its end are lost unless the caller leaves silence
    // there.
    for (size_t i = step; i < samples.size(); ++i)
        echoes[i] = (samples[i - step] + echoes[i - step]) * feedback;
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] += echoes[i] * wet;
}

void Normalise(Samples& samples, float peak)
{
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // A silent or empty buffer has no peak to divide by.
    if (loudest <= 0.0f)
        return;
    for (float& s : samples)
        s *= peak / loudest;
}

void WrapTail(Samples& samples, size_t loopLength)
{
    // The modulo lets a tail longer than the loop wrap more than once: with loopLength 100, sample
    // 250 lands on 50. loopLength must be above zero.
    for (size_t i = loopLength; i < samples.size(); ++i)
        samples[i % loopLength] += samples[i];
    samples.resize(loopLength);
}

void Declick(Samples& samples, float seconds)
{
    // Half the length is the limit, so the two fades never overlap in a very short sound.
    const size_t n = std::min(samples.size() / 2, size_t(seconds * kSampleRate));
    for (size_t i = 0; i < n; ++i)
    {
        const float g = float(i) / float(n);
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
}

std::vector<std::uint8_t> WavBytes(const Samples& samples)
{
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    for (char c : {'R', 'I', 'F', 'F'})
        bytes.push_back(std::uint8_t(c));
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36, plus the data.
    PutLe(bytes, 36 + dataBytes, 4);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '})
        bytes.push_back(std::uint8_t(c));
    PutLe(bytes, 16, 4);               // format chunk size
    PutLe(bytes, 1, 2);                // PCM
    PutLe(bytes, 1, 2);                // mono
    PutLe(bytes, kSampleRate, 4);
    PutLe(bytes, kSampleRate * 2, 4);  // bytes per second
    PutLe(bytes, 2, 2);                // bytes per frame
    PutLe(bytes, 16, 2);               // bits per sample
    for (char c : {'d', 'a', 't', 'a'})
        bytes.push_back(std::uint8_t(c));
    PutLe(bytes, dataBytes, 4);
    for (float s : samples)
    {
        // Clamping first keeps loud mixes from overflowing 16 bits; full scale is 32767 either
        // way.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutLe(bytes, std::uint32_t(std::uint16_t(std::int16_t(value))), 2);
    }
    return bytes;
}

// Filtered noise whose band glides from one frequency to another: the sound of a blade in the air.
Samples Swish(float seconds, float fromHz, float toHz, std::uint32_t seed, float damping)
{
    Samples s = Silence(seconds);
    Noise32 noise(seed);
    Svf filter;
    for (size_t i = 0; i < s.size(); ++i)
    {
        const float t = float(i) / kSampleRate;
        const float u = t / seconds;
        // Equal times give equal pitch ratios: from 400 to 1600 Hz the halfway point is 800. Both
        // frequencies must be above zero.
        const float cutoff = fromHz * std::pow(toHz / fromHz, u);
        const float envelope = std::min(1.0f, t / 0.012f) * std::pow(1.0f - u, 1.6f);
        s[i] = filter.Step(noise.Next(), cutoff, damping).band * envelope;
    }
    return s;
}

// A tone that glides in pitch and dies away: thumps, rings and blips.
Samples Glide(float seconds, float fromHz, float toHz, float decaySeconds, float (*wave)(float))
{
    Samples s = Silence(seconds);
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i)
    {
        const float t = float(i) / kSampleRate;
        const float hz = fromHz * std::pow(toHz / fromHz, t / seconds);
        // Phase is summed step by step because the pitch changes; hz * t would apply the current
        // pitch to all the time already passed.
        phase += hz / kSampleRate;
        s[i] = wave(phase) * std::exp(-t / decaySeconds) * std::min(1.0f, t / 0.004f);
    }
    return s;
}

void LowPass(Samples& samples, float cutoff, float damping)
{
    Svf filter;
    for (float& v : samples)
        v = filter.Step(v, cutoff, damping).low;
}

Samples FinishEffect(Samples samples, float peak)
{
    // Scaling comes before the fades, so a sound whose loudest sample lies in its first or last 4
    // ms ends up below peak.
    Normalise(samples, peak);
    Declick(samples, 0.004f);
    return samples;
}

} // namespace assetgen
