/*
 * Models voices as plain bookkeeping: buffers keep a length and a sample rate but no samples, and
 * sources keep a state and a place. A source either has one attached buffer or works through a
 * queue, and choosing one way drops the other. Play, Pause, Stop and Rewind change the state,
 * while Advance moves the place of playing sources and stops those that run out.
 */
#include "platform/AudioNullBackend.h"

#include <cmath>

namespace Audio
{
SourceId NullBackend::CreateSource()
{
    // Sources and buffers draw on one counter that starts at 1, which leaves 0 free to mean none.
    SourceId id = nextId++;
    sources[id] = Source{};
    return id;
}

void NullBackend::DeleteSource(SourceId source)
{
    sources.erase(source);
}

BufferId NullBackend::CreateBuffer()
{
    BufferId id = nextId++;
    buffers[id] = Buffer{};
    return id;
}

void NullBackend::DeleteBuffer(BufferId buffer)
{
    buffers.erase(buffer);
}

void NullBackend::FillBuffer(BufferId buffer, const int16_t*, int64_t frames, const PcmFormat& format)
{
    buffers[buffer] = Buffer{frames, format.sampleRate};
}

void NullBackend::AttachBuffer(SourceId source, BufferId buffer)
{
    Source& s = sources[source];
    s.queue.clear();
    s.processed = 0;
    s.bufferOffset = 0;
    s.attached = buffer;
}

void NullBackend::QueueBuffer(SourceId source, BufferId buffer)
{
    Source& s = sources[source];
    s.attached = 0;
    s.queue.push_back(buffer);
}

BufferId NullBackend::UnqueueProcessedBuffer(SourceId source)
{
    Source& s = sources[source];
    // Buffers not yet heard stay queued. A caller can therefore repeat this call until it returns
    // 0 to collect the heard ones, oldest first.
    if (s.processed == 0)
        return 0;
    BufferId front = s.queue.front();
    s.queue.pop_front();
    --s.processed;
    return front;
}

void NullBackend::Play(SourceId source)
{
    Source& s = sources[source];
    // As on a real device: playing anything but a paused voice starts it from its beginning.
    if (s.state != SourceState::Paused)
    {
        s.processed = 0;
        s.bufferOffset = 0;
    }
    s.state = SourceState::Playing;
}

void NullBackend::Pause(SourceId source)
{
    Source& s = sources[source];
    if (s.state == SourceState::Playing)
        s.state = SourceState::Paused;
}

void NullBackend::Stop(SourceId source)
{
    Source& s = sources[source];
    s.state = SourceState::Stopped;
    // A stop marks the whole queue as heard, so every buffer in it can be unqueued at once.
    s.processed = s.queue.size();
    s.bufferOffset = 0;
}

void NullBackend::Rewind(SourceId source)
{
    Source& s = sources[source];
    s.state = SourceState::Initial;
    s.processed = 0;
    s.bufferOffset = 0;
}

SourceState NullBackend::State(SourceId source)
{
    return sources[source].state;
}

void NullBackend::SetGain(SourceId source, float gain)
{
    sources[source].gain = gain;
}

void NullBackend::SetLooping(SourceId source, bool looping)
{
    sources[source].looping = looping;
}

void NullBackend::SetOffset(SourceId source, int64_t frame)
{
    Source& s = sources[source];
    s.processed = 0;
    s.bufferOffset = frame;
    // Walks the queue to the buffer that holds the frame: with two buffers of 100 frames, frame
    // 150 gives processed 1 and bufferOffset 50. An attached buffer has no queue, so its offset is
    // stored as given.
    while (s.processed < s.queue.size() && s.bufferOffset >= buffers[s.queue[s.processed]].frames)
    {
        s.bufferOffset -= buffers[s.queue[s.processed]].frames;
        ++s.processed;
    }
}

int64_t NullBackend::Offset(SourceId source)
{
    Source& s = sources[source];
    if (s.state == SourceState::Stopped || s.state == SourceState::Initial)
        return 0;
    int64_t offset = s.bufferOffset;
    // The place counts from the front of the queue, so unqueuing a heard buffer lowers it by that
    // buffer's length.
    for (size_t i = 0; i < s.processed; ++i)
        offset += buffers[s.queue[i]].frames;
    return offset;
}

void NullBackend::Advance(double seconds)
{
    for (auto& entry : sources)
        if (entry.second.state == SourceState::Playing)
            Advance(entry.second, seconds);
}

void NullBackend::Advance(Source& s, double seconds)
{
    if (s.attached)
    {
        const Buffer& buffer = buffers[s.attached];
        s.bufferOffset += std::llround(seconds * buffer.sampleRate);
        if (s.bufferOffset < buffer.frames)
            return;
        if (s.looping && buffer.frames > 0)
        {
            // Keeps the overshoot across the repeat: 900 frames plus 300 in a buffer of 1000 lands
            // on frame 200.
            s.bufferOffset %= buffer.frames;
            return;
        }
        s.state = SourceState::Stopped;
        s.bufferOffset = 0;
        return;
    }
    while (s.processed < s.queue.size())
    {
        const Buffer& buffer = buffers[s.queue[s.processed]];
        int64_t wanted = std::llround(seconds * buffer.sampleRate);
        int64_t left = buffer.frames - s.bufferOffset;
        if (wanted < left)
        {
            s.bufferOffset += wanted;
            return;
        }
        // Time left over carries into the next buffer. With two buffers of 4410 frames at 44100
        // Hz, 0.15 s uses up the first (0.1 s) and leaves 0.05 s, which is frame 2205 of the
        // second.
        seconds -= static_cast<double>(left) / buffer.sampleRate;
        ++s.processed;
        s.bufferOffset = 0;
    }
    // The queue ran dry: the voice stops, as a real one does on an underrun.
    s.state = SourceState::Stopped;
}

float NullBackend::Gain(SourceId source) const
{
    // A lookup with find adds no entry, so an unknown source reads as silent and SourceCount stays
    // the same.
    auto found = sources.find(source);
    return found == sources.end() ? 0.0f : found->second.gain;
}
}
