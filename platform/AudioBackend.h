// AudioBackend: the few voice and buffer operations the audio system needs of a sound device.
// Two exist: the OpenAL device, which plays through the speakers, and the null backend, which plays
// into nothing at a pace the caller sets (tests, and machines without a sound device).
// Offsets are in frames. A queued source's offset counts from its first queued buffer, processed
// buffers included until they are unqueued.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/AudioDecoder.h"

namespace Audio
{
using SourceId = unsigned; // 0: none
using BufferId = unsigned; // 0: none

enum class SourceState
{
    Initial,
    Playing,
    Paused,
    Stopped
};

class Backend
{
public:
    virtual ~Backend() = default;

    virtual SourceId CreateSource() = 0; // 0 when the device has no voice left
    virtual void DeleteSource(SourceId source) = 0;
    virtual BufferId CreateBuffer() = 0;
    virtual void DeleteBuffer(BufferId buffer) = 0;
    // The buffer must be neither attached nor queued while it is filled.
    virtual void FillBuffer(BufferId buffer, const int16_t* pcm, int64_t frames, const PcmFormat& format) = 0;

    virtual void AttachBuffer(SourceId source, BufferId buffer) = 0; // 0 detaches
    virtual void QueueBuffer(SourceId source, BufferId buffer) = 0;
    virtual BufferId UnqueueProcessedBuffer(SourceId source) = 0; // 0 when none is processed

    virtual void Play(SourceId source) = 0;
    virtual void Pause(SourceId source) = 0;
    // Every queued buffer counts as processed afterwards.
    virtual void Stop(SourceId source) = 0;
    // Back to the initial state, at the start, without playing.
    virtual void Rewind(SourceId source) = 0;
    virtual SourceState State(SourceId source) = 0;
    virtual void SetGain(SourceId source, float gain) = 0;
    virtual void SetLooping(SourceId source, bool looping) = 0;
    virtual void SetOffset(SourceId source, int64_t frame) = 0;
    virtual int64_t Offset(SourceId source) = 0;
};

// Opens the default sound device; nullptr when there is none.
std::unique_ptr<Backend> OpenDeviceBackend();
}
