#include <algorithm>

#include "platform/AudioSystem.h"

namespace Audio
{
void Channel::SetPaused(bool pause)
{
    paused = pause;
    if (!backend || !active)
        return;
    if (pause)
    {
        backend->Pause(source);
        return;
    }
    if (backend->State(source) == SourceState::Playing)
        return;
    if (sound->kind == SoundKind::Stream)
    {
        // A voice that ran dry still holds its heard buffers; playing it now would repeat them.
        RefillStream();
        if (queuedCount > 0)
            backend->Play(source);
        return;
    }
    // A sample that has played out stays silent until it is played again.
    if (backend->State(source) != SourceState::Stopped)
        backend->Play(source);
}

void Channel::SetVolume(float value)
{
    volume = value;
    ApplyGain();
}

void Channel::SetLoopCount(int count)
{
    loopCount = count;
    loopsLeft = count;
    if (!backend || !sound)
        return;
    if (sound->kind == SoundKind::Sample)
        backend->SetLooping(source, count < 0);
    else if (count != 0)
        endOfData = false; // a short file may be decoded to its end already: go on round again
}

void Channel::SetPosition(unsigned milliseconds)
{
    if (!backend || !sound)
        return;
    int64_t frame = static_cast<int64_t>(milliseconds) * sound->format.sampleRate / 1000;
    if (sound->frameCount > 0)
        frame = std::min(frame, sound->frameCount - 1);
    if (sound->kind == SoundKind::Sample)
    {
        backend->SetOffset(source, frame);
        return;
    }
    bool wasPlaying = active && !paused;
    RestartStream(frame);
    if (wasPlaying && queuedCount > 0)
        backend->Play(source);
}

unsigned Channel::GetPosition() const
{
    if (!backend || !sound || sound->format.sampleRate <= 0)
        return 0;
    int64_t frame = backend->Offset(source);
    if (sound->kind == SoundKind::Stream && queuedCount > 0)
    {
        frame += queued[queuedFront].startFrame;
        if (sound->frameCount > 0)
            frame %= sound->frameCount;
    }
    return static_cast<unsigned>(frame * 1000 / sound->format.sampleRate);
}

bool Channel::IsPlaying() const
{
    if (!backend || !active || paused)
        return false;
    // A stream between an underrun and its refill still counts as playing.
    return sound->kind == SoundKind::Stream || backend->State(source) == SourceState::Playing;
}

void Channel::SetChannelGroup(ChannelGroup* newGroup)
{
    group = newGroup;
    ApplyGain();
}

void Channel::ApplyGain()
{
    if (!backend)
        return;
    float gain = std::max(0.0f, volume * (group ? group->GetVolume() : 1.0f));
    if (gain == appliedGain)
        return;
    backend->SetGain(source, gain);
    appliedGain = gain;
}

bool Channel::IsFree() const
{
    if (!source)
        return false;
    if (!sound)
        return true;
    return sound->kind == SoundKind::Sample && backend->State(source) != SourceState::Playing;
}

void Channel::Start(Sound* newSound, bool startPaused)
{
    // Each play starts from the defaults, so a reused channel keeps nothing of its last sound.
    backend->Stop(source);
    if (newSound->kind == SoundKind::Stream && sound != newSound)
        BindStream(newSound);
    volume = 1.0f;
    group = nullptr;
    loopCount = 0;
    loopsLeft = 0;
    paused = startPaused;
    active = true;
    ApplyGain();
    if (newSound->kind == SoundKind::Stream)
    {
        RestartStream(0);
        if (!paused && queuedCount > 0)
            backend->Play(source);
        return;
    }
    sound = newSound;
    backend->SetLooping(source, false);
    backend->AttachBuffer(source, newSound->buffer);
    backend->Rewind(source);
    if (!paused)
        backend->Play(source);
}

void Channel::Detach()
{
    if (!backend)
        return;
    backend->Stop(source);
    backend->AttachBuffer(source, 0);
    for (int i = 0; i < kStreamBuffers; ++i)
        if (streamBuffers[i])
            backend->DeleteBuffer(streamBuffers[i]);
    streamBuffers.fill(0);
    queuedCount = 0;
    idleCount = 0;
    if (sound && sound->streamChannel == this)
        sound->streamChannel = nullptr;
    sound = nullptr;
    active = false;
}

void Channel::BindStream(Sound* stream)
{
    Detach();
    sound = stream;
    stream->streamChannel = this;
    for (int i = 0; i < kStreamBuffers; ++i)
    {
        streamBuffers[i] = backend->CreateBuffer();
        idle[idleCount++] = streamBuffers[i];
    }
    scratch.assign(static_cast<size_t>(kPieceFrames * stream->format.channels), 0);
}

void Channel::RestartStream(int64_t frame)
{
    // Stopping makes every queued piece heard, so all of them come back before decoding goes on.
    backend->Stop(source);
    TakeBackHeardPieces();
    if (!sound->decoder->Seek(frame))
    {
        frame = 0;
        sound->decoder->Seek(0);
    }
    decodeFrame = frame;
    endOfData = false;
    QueuePieces();
}

void Channel::RefillStream()
{
    TakeBackHeardPieces();
    QueuePieces();
}

void Channel::TakeBackHeardPieces()
{
    for (BufferId heard = backend->UnqueueProcessedBuffer(source); heard;
         heard = backend->UnqueueProcessedBuffer(source))
    {
        queuedFront = (queuedFront + 1) % kStreamBuffers;
        --queuedCount;
        idle[idleCount++] = heard;
    }
}

void Channel::QueuePieces()
{
    while (idleCount > 0 && !endOfData)
    {
        int64_t startFrame = decodeFrame;
        int64_t frames = DecodePiece();
        if (frames == 0)
            break;
        BufferId buffer = idle[--idleCount];
        backend->FillBuffer(buffer, scratch.data(), frames, sound->format);
        backend->QueueBuffer(source, buffer);
        queued[(queuedFront + queuedCount) % kStreamBuffers] = Piece{buffer, startFrame};
        ++queuedCount;
    }
}

int64_t Channel::DecodePiece()
{
    const int channelCount = sound->format.channels;
    int64_t filled = 0;
    while (filled < kPieceFrames)
    {
        int64_t read = sound->decoder->Read(scratch.data() + filled * channelCount, kPieceFrames - filled);
        if (read > 0)
        {
            filled += read;
            decodeFrame += read;
            continue;
        }
        // Nothing read straight after a rewind means an empty file: it must not loop for ever.
        if (loopsLeft == 0 || decodeFrame == 0)
        {
            endOfData = true;
            break;
        }
        if (loopsLeft > 0)
            --loopsLeft;
        sound->decoder->Seek(0);
        decodeFrame = 0;
    }
    return filled;
}

void Channel::FinishStream()
{
    // A stream that has played out waits at its start, paused, so that unpausing plays it again.
    loopsLeft = loopCount;
    paused = true;
    RestartStream(0);
}

void Channel::Update()
{
    if (!backend || !active)
        return;
    ApplyGain();
    SourceState state = backend->State(source);
    if (sound->kind == SoundKind::Sample)
    {
        if (paused || state == SourceState::Playing)
            return;
        if (loopsLeft > 0)
        {
            --loopsLeft;
            backend->Play(source);
            return;
        }
        active = false;
        return;
    }
    TakeBackHeardPieces();
    QueuePieces();
    if (paused || state == SourceState::Playing)
        return;
    // The voice stopped while it should play: either it ran dry (a long frame) or the file is done.
    if (queuedCount > 0)
        backend->Play(source);
    else
        FinishStream();
}
}
