// Small 16-bit PCM WAV files for the sound tests: tones written from code, and a reader for what a
// sound device wrote out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TestWav
{
struct Pcm
{
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples; // interleaved
    int64_t Frames() const { return channels ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

// A sine tone at amplitude (0 to 1 of full scale), the same on every channel.
Pcm Tone(double seconds, double hz, int sampleRate, int channels, double amplitude = 0.5);
bool Write(const std::string& path, const Pcm& pcm);
// Reads 16-bit PCM, plain or extensible; false for anything else.
bool Read(const std::string& path, Pcm& pcm);

// A fresh folder under the system's temporary folder.
std::string MakeTempFolder();
}
