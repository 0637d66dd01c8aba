/*
 * Wraps a libsndfile handle so that callers count in frames, one sample per channel, and never
 * touch the library's types. Open has to succeed first; without an open file Read returns 0 and
 * Seek returns false. DecodeWholeFile runs Open and then Read in a loop, and its local decoder
 * closes the file on return.
 */
#include "platform/AudioDecoder.h"

#include <sndfile.h>

#include <iostream>

namespace Audio
{
struct Decoder::File
{
    SNDFILE* handle = nullptr;
    ~File()
    {
        if (handle)
            sf_close(handle);
    }
};

Decoder::Decoder() = default;
// Defined here, where File is a complete type, because unique_ptr needs that to delete it and so
// close the handle.
Decoder::~Decoder() = default;

bool Decoder::Open(const std::string& path)
{
    file.reset();
    // libsndfile wants the format field zero when it opens an ordinary file for reading.
    SF_INFO info = {};
    SNDFILE* handle = sf_open(path.c_str(), SFM_READ, &info);
    if (!handle)
    {
        std::cerr << "Cannot decode sound file " << path << ": " << sf_strerror(nullptr) << "\n";
        return false;
    }
    file = std::make_unique<File>();
    file->handle = handle;
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0)
    {
        std::cerr << "Sound file " << path << " has " << info.channels
                  << " channels; only mono and stereo can be played\n";
        file.reset();
        return false;
    }
    // Float-coded files (Vorbis among them) would wrap on peaks above full scale without this.
    sf_command(handle, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    format.channels = info.channels;
    format.sampleRate = info.samplerate;
    frameCount = info.frames;
    return true;
}

bool Decoder::IsOpen() const
{
    return file != nullptr;
}

int64_t Decoder::Read(int16_t* out, int64_t frameCapacity)
{
    if (!file || frameCapacity <= 0)
        return 0;
    return sf_readf_short(file->handle, out, frameCapacity);
}

bool Decoder::Seek(int64_t frame)
{
    if (!file)
        return false;
    // A failed seek returns -1, which cannot match a valid target frame.
    return sf_seek(file->handle, frame, SEEK_SET) == frame;
}

bool DecodeWholeFile(const std::string& path, std::vector<int16_t>& pcm, PcmFormat& format)
{
    Decoder decoder;
    if (!decoder.Open(path))
        return false;
    format = decoder.Format();
    constexpr int64_t kPieceFrames = 4096;
    pcm.clear();
    if (decoder.FrameCount() > 0)
        pcm.reserve(static_cast<size_t>(decoder.FrameCount() * format.channels));
    // A stereo piece holds 4096 × 2 = 8192 samples; a last read of 100 frames appends just the
    // first 200.
    std::vector<int16_t> piece(static_cast<size_t>(kPieceFrames * format.channels));
    // Read until the decoder says it is done: the frame count in a file's header can be wrong.
    for (int64_t read = decoder.Read(piece.data(), kPieceFrames); read > 0;
         read = decoder.Read(piece.data(), kPieceFrames))
        pcm.insert(pcm.end(), piece.begin(), piece.begin() + read * format.channels);
    return true;
}
}
