/*
 * Owns the backend, channels, sounds and groups, and hands out raw pointers to them that stay good
 * until Close, or until Release for a sound. Init comes first: without a backend the create and
 * play calls return nullptr. PlaySound picks a channel and starts the sound on it, and Update then
 * gives each channel its turn.
 */
#include "platform/AudioSystem.h"

#include <iostream>

#include "platform/AudioNullBackend.h"

namespace Audio
{
System::System() = default;

System::~System()
{
    Close();
}

void System::Init(int channelCount, std::unique_ptr<Backend> device)
{
    // Lets Init be called again: the old channels and sounds go while their own backend still
    // exists.
    Close();
    backend = device ? std::move(device) : std::make_unique<NullBackend>();
    for (int i = 0; i < channelCount; ++i)
    {
        auto channel = std::make_unique<Channel>();
        channel->source = backend->CreateSource();
        // Running short is not fatal; the system carries on with the channels it got.
        if (!channel->source)
        {
            std::cerr << "The sound device offers only " << i << " of " << channelCount << " channels\n";
            break;
        }
        channel->backend = backend.get();
        channels.push_back(std::move(channel));
    }
}

void System::Close()
{
    if (!backend)
        return;
    for (auto& channel : channels)
    {
        // Channels are emptied and their sources deleted before the buffers those sources may be
        // using. The backend goes last because each of these steps calls it.
        channel->Detach();
        backend->DeleteSource(channel->source);
    }
    channels.clear();
    for (auto& sound : sounds)
        if (sound->buffer)
            backend->DeleteBuffer(sound->buffer);
    sounds.clear();
    groups.clear();
    backend.reset();
}

Sound* System::CreateStream(const std::string& path)
{
    if (!backend)
        return nullptr;
    auto decoder = std::make_unique<Decoder>();
    if (!decoder->Open(path))
        return nullptr;
    auto sound = std::make_unique<Sound>();
    sound->kind = SoundKind::Stream;
    sound->format = decoder->Format();
    sound->frameCount = decoder->FrameCount();
    sound->decoder = std::move(decoder);
    sounds.push_back(std::move(sound));
    return sounds.back().get();
}

Sound* System::CreateSample(const std::string& path)
{
    if (!backend)
        return nullptr;
    std::vector<int16_t> pcm;
    PcmFormat format;
    if (!DecodeWholeFile(path, pcm, format))
        return nullptr;
    auto sound = std::make_unique<Sound>();
    sound->kind = SoundKind::Sample;
    sound->format = format;
    // Counted from the decoded samples rather than the header: 8820 stereo samples make 4410
    // frames.
    sound->frameCount = static_cast<int64_t>(pcm.size()) / format.channels;
    sound->buffer = backend->CreateBuffer();
    backend->FillBuffer(sound->buffer, pcm.data(), sound->frameCount, format);
    sounds.push_back(std::move(sound));
    return sounds.back().get();
}

void System::Release(Sound* sound)
{
    if (!sound)
        return;
    // Channels hold raw pointers to the sound, so they have to drop it before its buffer and the
    // object itself go.
    for (auto& channel : channels)
        if (channel->sound == sound)
            channel->Detach();
    for (auto it = sounds.begin(); it != sounds.end(); ++it)
    {
        if (it->get() != sound)
            continue;
        if (sound->buffer)
            backend->DeleteBuffer(sound->buffer);
        sounds.erase(it);
        return;
    }
}

Channel* System::PlaySound(Sound* sound, bool paused)
{
    if (!backend || !sound)
        return nullptr;
    Channel* channel = FindChannelFor(sound);
    if (!channel)
    {
        std::cerr << "No sound channel is left to play on\n";
        return nullptr;
    }
    channel->Start(sound, paused);
    // A rising number per start, which FindChannelFor compares to find the oldest sample.
    channel->startOrder = ++playCounter;
    return channel;
}

Channel* System::FindChannelFor(Sound* sound)
{
    if (sound->streamChannel)
        return sound->streamChannel;
    Channel* oldestSample = nullptr;
    for (auto& channel : channels)
    {
        if (channel->IsFree())
            return channel.get();
        bool holdsSample = channel->sound && channel->sound->kind == SoundKind::Sample;
        // With no free channel, the sample started first gives way: of start orders 7, 3 and 9 it
        // is 3. Channels holding a stream are passed over, so if streams hold them all the result
        // is nullptr.
        if (holdsSample && (!oldestSample || channel->startOrder < oldestSample->startOrder))
            oldestSample = channel.get();
    }
    return oldestSample;
}

ChannelGroup* System::CreateChannelGroup(const std::string& name)
{
    groups.push_back(std::make_unique<ChannelGroup>(name));
    return groups.back().get();
}

void System::Update()
{
    for (auto& channel : channels)
        channel->Update();
}
}
