// AudioDecoder: reads WAV and Ogg Vorbis files as interleaved 16-bit PCM, either in pieces (music is
// streamed, so a long track never sits decoded in memory) or whole (effects are decoded once).
// Only mono and stereo files are accepted: those are the two layouts every audio backend can queue.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Audio
{
struct PcmFormat
{
    int channels = 0;
    int sampleRate = 0;
};

class Decoder
{
public:
    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Reports why on standard error and returns false when the file cannot be decoded.
    bool Open(const std::string& path);
    bool IsOpen() const;
    const PcmFormat& Format() const { return format; }
    int64_t FrameCount() const { return frameCount; }

    // Reads up to frameCapacity frames into out (channels × frameCapacity samples); 0 at the end.
    int64_t Read(int16_t* out, int64_t frameCapacity);
    bool Seek(int64_t frame);

private:
    struct File;
    std::unique_ptr<File> file;
    PcmFormat format;
    int64_t frameCount = 0;
};

// Decodes a whole file; false (with a report) when it cannot be read.
bool DecodeWholeFile(const std::string& path, std::vector<int16_t>& pcm, PcmFormat& format);
}
