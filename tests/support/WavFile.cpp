/*
 * Makes, writes and reads 16-bit PCM sound for tests, with the samples of all channels interleaved
 * in one vector. Tone fills a Pcm, Write stores it behind a fixed 44-byte header, and Read walks
 * the chunks of a WAV file to fill a Pcm again. The small Put and Get helpers fix the byte order
 * for both directions.
 */
#include "support/WavFile.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace TestWav
{
namespace
{
// WAV numbers are little-endian, so the bytes are split by shifts and do not depend on the host:
// 0x12345678 goes out as 78 56 34 12.
void PutU32(std::ofstream& out, uint32_t v)
{
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    out.write(reinterpret_cast<char*>(b), 4);
}

void PutU16(std::ofstream& out, uint16_t v)
{
    unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    out.write(reinterpret_cast<char*>(b), 2);
}

uint32_t GetU32(const unsigned char* p)
{
    // The top byte is widened to unsigned first; as an int, a value of 0x80 or more would be
    // shifted into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t GetU16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
}

Pcm Tone(double seconds, double hz, int sampleRate, int channels, double amplitude)
{
    Pcm pcm;
    pcm.channels = channels;
    pcm.sampleRate = sampleRate;
    // Half a second at 44100 Hz gives 22050 frames, which is 44100 samples in stereo.
    auto frames = static_cast<int64_t>(std::llround(seconds * sampleRate));
    pcm.samples.reserve(static_cast<size_t>(frames * channels));
    for (int64_t i = 0; i < frames; ++i)
    {
        // Amplitude is a fraction of full scale; from 0 to 1 the result fits in int16_t.
        double value = amplitude * 32767.0 * std::sin(2.0 * M_PI * hz * static_cast<double>(i) / sampleRate);
        for (int c = 0; c < channels; ++c)
            pcm.samples.push_back(static_cast<int16_t>(std::lround(value)));
    }
    return pcm;
}

bool Write(const std::string& path, const Pcm& pcm)
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    auto dataBytes = static_cast<uint32_t>(pcm.samples.size() * sizeof(int16_t));
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36. With 100 samples it is 236, and the file has 244 bytes.
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, static_cast<uint16_t>(pcm.channels));
    PutU32(out, static_cast<uint32_t>(pcm.sampleRate));
    PutU32(out, static_cast<uint32_t>(pcm.sampleRate * pcm.channels * 2));
    PutU16(out, static_cast<uint16_t>(pcm.channels * 2));
    PutU16(out, 16);
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (int16_t s : pcm.samples)
        PutU16(out, static_cast<uint16_t>(s));
    return static_cast<bool>(out);
}

bool Read(const std::string& path, Pcm& pcm)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened yields no bytes and fails here too.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4))
        return false;
    bool haveFormat = false;
    // Unknown chunks are skipped, and a data chunk counts only once a format chunk has been
    // accepted.
    for (size_t at = 12; at + 8 <= bytes.size();)
    {
        const unsigned char* chunk = bytes.data() + at;
        size_t size = GetU32(chunk + 4);
        size_t body = at + 8;
        if (!std::memcmp(chunk, "fmt ", 4) && body + 16 <= bytes.size())
        {
            uint16_t tag = GetU16(chunk + 8);
            pcm.channels = GetU16(chunk + 10);
            pcm.sampleRate = static_cast<int>(GetU32(chunk + 12));
            uint16_t bits = GetU16(chunk + 22);
            if ((tag != 1 && tag != 0xFFFE) || bits != 16)
                return false;
            haveFormat = true;
        }
        else if (!std::memcmp(chunk, "data", 4) && haveFormat)
        {
            // A writer that was cut short leaves the size unset; take what is there.
            size_t available = bytes.size() - body;
            if (size > available)
                size = available;
            // An odd last byte is dropped, as it is only half a sample.
            pcm.samples.resize(size / 2);
            for (size_t i = 0; i < pcm.samples.size(); ++i)
                pcm.samples[i] = static_cast<int16_t>(GetU16(bytes.data() + body + 2 * i));
            return true;
        }
        // Chunks are padded to an even length: a 5-byte body at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return false;
}

std::string MakeTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "qrv_sound_XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated copy.
    // If it fails, the result is an empty string.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    char* made = mkdtemp(buffer.data());
    return made ? std::string(made) : std::string();
}
}
