// AudioNullBackend: a sound device that plays into nothing. Time stands still until Advance is
// called, so a test decides exactly how much of every playing voice has been heard.
#pragma once

#include <deque>
#include <unordered_map>

#include "platform/AudioBackend.h"

namespace Audio
{
class NullBackend : public Backend
{
public:
    SourceId CreateSource() override;
    void DeleteSource(SourceId source) override;
    BufferId CreateBuffer() override;
    void DeleteBuffer(BufferId buffer) override;
    void FillBuffer(BufferId buffer, const int16_t* pcm, int64_t frames, const PcmFormat& format) override;
    void AttachBuffer(SourceId source, BufferId buffer) override;
    void QueueBuffer(SourceId source, BufferId buffer) override;
    BufferId UnqueueProcessedBuffer(SourceId source) override;
    void Play(SourceId source) override;
    void Pause(SourceId source) override;
    void Stop(SourceId source) override;
    void Rewind(SourceId source) override;
    SourceState State(SourceId source) override;
    void SetGain(SourceId source, float gain) override;
    void SetLooping(SourceId source, bool looping) override;
    void SetOffset(SourceId source, int64_t frame) override;
    int64_t Offset(SourceId source) override;

    // Plays every playing voice on by this many seconds.
    void Advance(double seconds);
    float Gain(SourceId source) const;
    int SourceCount() const { return static_cast<int>(sources.size()); }

private:
    struct Buffer
    {
        int64_t frames = 0;
        int sampleRate = 0;
    };
    struct Source
    {
        SourceState state = SourceState::Initial;
        float gain = 1.0f;
        bool looping = false;
        BufferId attached = 0;
        std::deque<BufferId> queue;
        size_t processed = 0;   // buffers at the front of the queue already heard
        int64_t bufferOffset = 0; // frames heard of the current buffer
    };
    void Advance(Source& source, double seconds);

    std::unordered_map<SourceId, Source> sources;
    std::unordered_map<BufferId, Buffer> buffers;
    unsigned nextId = 1;
};
}
