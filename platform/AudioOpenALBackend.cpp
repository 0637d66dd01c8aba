// The OpenAL device: one device and one context for the whole run, made current on the main thread.
#include "platform/AudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <iostream>

namespace Audio
{
namespace
{
// Forwards each call to OpenAL, using OpenAL's own names as the ids. It takes over the device and
// context it is given and frees both in its destructor. The al calls act on the current context,
// so one must be current for as long as the backend is used.
class OpenALBackend : public Backend
{
public:
    OpenALBackend(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}

    ~OpenALBackend() override
    {
        // A context cannot be destroyed while it is current, and a device cannot be closed while
        // it still has contexts, hence this order.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    SourceId CreateSource() override
    {
        // OpenAL holds an error until it is read, so an old one is cleared first; otherwise the
        // check below could blame it on this call.
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR)
            return 0;
        // The game's sounds have no place in space: every voice sits on the listener, unattenuated.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        return source;
    }

    void DeleteSource(SourceId source) override
    {
        alSourceStop(source);
        // Lets go of the attached or queued buffers. OpenAL refuses to delete a buffer that a
        // source still uses.
        alSourcei(source, AL_BUFFER, 0);
        ALuint id = source;
        alDeleteSources(1, &id);
    }

    BufferId CreateBuffer() override
    {
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // OpenAL never hands out 0 as a buffer name, so it can stand for failure.
        return alGetError() == AL_NO_ERROR ? buffer : 0;
    }

    void DeleteBuffer(BufferId buffer) override
    {
        ALuint id = buffer;
        alDeleteBuffers(1, &id);
    }

    void FillBuffer(BufferId buffer, const int16_t* pcm, int64_t frames, const PcmFormat& format) override
    {
        ALenum layout = format.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        // The size is in bytes: 4096 stereo frames make 4096 × 2 × 2 = 16384. OpenAL copies the
        // samples, so the caller may free pcm afterwards.
        auto bytes = static_cast<ALsizei>(frames * format.channels * static_cast<int64_t>(sizeof(int16_t)));
        alBufferData(buffer, layout, pcm, bytes, format.sampleRate);
    }

    void AttachBuffer(SourceId source, BufferId buffer) override
    {
        // OpenAL accepts this only on a stopped or initial source; on a playing or paused one it
        // sets an error and changes nothing.
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    }

    void QueueBuffer(SourceId source, BufferId buffer) override
    {
        ALuint id = buffer;
        alSourceQueueBuffers(source, 1, &id);
    }

    BufferId UnqueueProcessedBuffer(SourceId source) override
    {
        ALint processed = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
        // Asking for a buffer that has not been played through is an OpenAL error, so the count is
        // checked first.
        if (processed <= 0)
            return 0;
        ALuint id = 0;
        alSourceUnqueueBuffers(source, 1, &id);
        return id;
    }

    void Play(SourceId source) override { alSourcePlay(source); }
    void Pause(SourceId source) override { alSourcePause(source); }
    void Stop(SourceId source) override { alSourceStop(source); }
    void Rewind(SourceId source) override { alSourceRewind(source); }

    SourceState State(SourceId source) override
    {
        // Preset so that a failed query reads as Initial.
        ALint state = AL_INITIAL;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        switch (state)
        {
        case AL_PLAYING:
            return SourceState::Playing;
        case AL_PAUSED:
            return SourceState::Paused;
        case AL_STOPPED:
            return SourceState::Stopped;
        default:
            return SourceState::Initial;
        }
    }

    void SetGain(SourceId source, float gain) override { alSourcef(source, AL_GAIN, gain); }

    void SetLooping(SourceId source, bool looping) override
    {
        alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    }

    void SetOffset(SourceId source, int64_t frame) override
    {
        // The offset is in frames and, for a queue, counts from the start of the first queued
        // buffer. On a source that is not playing it takes effect at the next play.
        alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    }

    int64_t Offset(SourceId source) override
    {
        ALint offset = 0;
        alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
        return offset;
    }

private:
    ALCdevice* device;
    ALCcontext* context;
};
}

// Returns null when there is no usable device; System::Init then puts a NullBackend in its place.
std::unique_ptr<Backend> OpenDeviceBackend()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
    {
        std::cerr << "No sound device could be opened; the game runs without sound\n";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context))
    {
        std::cerr << "The sound device could not be set up; the game runs without sound\n";
        // The context exists but could not be made current in this case, so it has to be freed
        // before the device.
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenALBackend>(device, context);
}
}
