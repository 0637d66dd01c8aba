// AudioSystem: the game's sound layer over a sound device. Music is a stream, decoded in pieces into
// a few buffers queued on its own channel and refilled by Update; an effect is a sample, decoded once
// and played on any free channel. Channels belong to groups, and a channel is heard at its own volume
// × its group's volume. Main thread only: Update must run every frame while anything streams.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/AudioDecoder.h"

namespace Audio
{
class Channel;

enum class SoundKind
{
    Stream,
    Sample
};

class Sound
{
public:
    SoundKind Kind() const { return kind; }
    const PcmFormat& Format() const { return format; }
    int64_t FrameCount() const { return frameCount; }

private:
    friend class System;
    friend class Channel;
    SoundKind kind = SoundKind::Sample;
    PcmFormat format;
    int64_t frameCount = 0;
    BufferId buffer = 0;              // a sample's decoded data
    std::unique_ptr<Decoder> decoder; // a stream's reading place in its file
    Channel* streamChannel = nullptr; // a stream keeps the channel it was first played on
};

class ChannelGroup
{
public:
    explicit ChannelGroup(std::string name) : name(std::move(name)) {}
    const std::string& Name() const { return name; }
    void SetVolume(float value) { volume = value; }
    float GetVolume() const { return volume; }

private:
    std::string name;
    float volume = 1.0f;
};

// A channel outside any system (default-constructed) plays nothing and accepts every call.
class Channel
{
public:
    void SetPaused(bool paused);
    bool GetPaused() const { return paused; }
    void SetVolume(float value);
    float GetVolume() const { return volume; }
    // −1 repeats forever, 0 plays once, n plays n more times after the first.
    void SetLoopCount(int count);
    int GetLoopCount() const { return loopCount; }
    // Milliseconds from the start of the sound; a stream keeps its place when paused.
    void SetPosition(unsigned milliseconds);
    unsigned GetPosition() const;
    bool IsPlaying() const;
    void SetChannelGroup(ChannelGroup* newGroup);
    ChannelGroup* GetChannelGroup() const { return group; }
    const Sound* CurrentSound() const { return sound; }

private:
    friend class System;
    static constexpr int kStreamBuffers = 6;
    static constexpr int64_t kPieceFrames = 8192; // about 0.19 s at 44.1 kHz, 1.1 s queued in all

    void Start(Sound* newSound, bool startPaused);
    void Detach();
    void Update();
    void ApplyGain();
    bool IsFree() const;
    void BindStream(Sound* stream);
    void RestartStream(int64_t frame);
    void RefillStream();
    void TakeBackHeardPieces();
    void QueuePieces();
    int64_t DecodePiece();
    void FinishStream();

    struct Piece
    {
        BufferId buffer = 0;
        int64_t startFrame = 0; // where in the file the piece begins
    };

    Backend* backend = nullptr;
    SourceId source = 0;
    Sound* sound = nullptr;
    ChannelGroup* group = nullptr;
    float volume = 1.0f;
    float appliedGain = -1.0f;
    bool paused = false;
    bool active = false; // has a sound that has not yet played to its end
    int loopCount = 0;
    int loopsLeft = 0;
    uint64_t startOrder = 0;

    // Streams only: the ring of queued pieces, oldest first, and the buffers not queued.
    std::array<BufferId, kStreamBuffers> streamBuffers{};
    std::array<Piece, kStreamBuffers> queued{};
    int queuedFront = 0;
    int queuedCount = 0;
    std::array<BufferId, kStreamBuffers> idle{};
    int idleCount = 0;
    std::vector<int16_t> scratch;
    int64_t decodeFrame = 0;
    bool endOfData = false;
};

class System
{
public:
    System();
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // A null backend (no device) is replaced by the null backend: the game then runs silent.
    void Init(int channelCount, std::unique_ptr<Backend> device);
    void Close();
    bool IsOpen() const { return backend != nullptr; }
    Backend* GetBackend() const { return backend.get(); }

    // nullptr, with a report on standard error, when the file cannot be decoded.
    Sound* CreateStream(const std::string& path);
    Sound* CreateSample(const std::string& path);
    void Release(Sound* sound);

    // A stream always plays on its own channel; a sample takes a free one, or the one that has
    // played longest when none is free. nullptr when there is no channel to play on.
    Channel* PlaySound(Sound* sound, bool paused);
    ChannelGroup* CreateChannelGroup(const std::string& name);

    // Refills the streams, restarts repeating samples and applies volumes.
    void Update();

private:
    Channel* FindChannelFor(Sound* sound);

    std::unique_ptr<Backend> backend;
    std::vector<std::unique_ptr<Channel>> channels;
    std::vector<std::unique_ptr<Sound>> sounds;
    std::vector<std::unique_ptr<ChannelGroup>> groups;
    uint64_t playCounter = 0;
};
}
