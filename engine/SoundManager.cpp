/*
 * Keeps sounds, kinds, channels and volumes in parallel arrays under one index, and mixes them
 * through two channel groups. StartUp prepares the device, groups and empty arrays, then loads the
 * list through AddSound. Play and Stop look up an index and act on its channel, while the mute
 * switches only start tweens on a volume. Update carries those volumes to the groups each frame
 * and drops channels whose samples have ended.
 */
#include "engine/SoundManager.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <locale>

#include "engine/Engine.h"
#include "engine/EventManager.h"
#include "engine/ProcessManager.h"

namespace nameSoundManager
{
namespace
{
constexpr int kChannelCount = 126;
constexpr float kMuteFadeSpeed = 1.0f; // volume per second of real time

std::string ConfigText(const char* key)
{
    auto found = gEngine.config.find(key);
    return found == gEngine.config.end() ? std::string() : found->second;
}
}

void SoundManager::StartUp()
{
    StartUp(Audio::OpenDeviceBackend());
}

void SoundManager::StartUp(std::unique_ptr<Audio::Backend> device)
{
    soundFolder = ConfigText("soundDataPath");
    soundListPath = ConfigText("soundConfigFile");

    soundCount = 0;
    musicVolume = VolumeControl{};
    effectsVolume = VolumeControl{};
    // Without the key the game starts at full volume rather than silent.
    std::string globalVolume = ConfigText("globalVolume");
    // Text that is not a number makes atof return 0, which starts the game silent; only a missing
    // or empty value gives 1.
    float master = globalVolume.empty() ? 1.0f : static_cast<float>(std::atof(globalVolume.c_str()));
    masterVolume = VolumeControl{master, master, master};
    masterMuted = musicMuted = effectsMuted = false;

    // The groups need an initialised system, and the list needs the groups, because each stream
    // joins the music group as it loads.
    system.Init(kChannelCount, std::move(device));
    musicGroup = system.CreateChannelGroup("BGM Channel Group");
    effectsGroup = system.CreateChannelGroup("SFX Channel Group");

    // Must come before the list is loaded: AddSound takes a non-null sound for a duplicate, and a
    // later fill would wipe the loaded entries.
    sounds.fill(nullptr);
    kinds.fill(0);
    channels.fill(&silentChannel);
    volumes.fill(1.0f);

    stopCallbackId = gEventManager.RegisterCallback([this](void* indexPointer) { Stop(indexPointer); });
    LoadSoundList(soundListPath);
}

void SoundManager::ShutDown()
{
    system.Close();
    sounds.fill(nullptr);
    channels.fill(&silentChannel);
    musicGroup = effectsGroup = nullptr;
    soundCount = 0;
}

void SoundManager::Update()
{
    // Null groups mean the manager has not been started or is already shut down.
    if (!musicGroup)
        return;
    // Recomputed each frame so that running tweens are heard. Music at 0.5 under a master of 0.8
    // plays at 0.4.
    musicGroup->SetVolume(musicVolume.volume * masterVolume.volume);
    effectsGroup->SetVolume(effectsVolume.volume * masterVolume.volume);
    system.Update();
    for (SoundIndex index = 0; index < kSoundSlotCount; ++index)
        ForgetEndedSample(index);
}

void SoundManager::ForgetEndedSample(SoundIndex index)
{
    // A sample's channel is free again once it has played out or was stopped, and another sound may
    // start on it: the entry must not reach that sound.
    if (kinds[index] != SOUND_SAMPLE || channels[index] == &silentChannel)
        return;
    const Audio::Channel* channel = channels[index];
    if (channel->CurrentSound() != sounds[index] || !channel->IsPlaying())
        channels[index] = &silentChannel;
}

void SoundManager::Play(SoundIndex index)
{
    if (!IsLoaded(index, "Play"))
        return;
    Audio::Sound* sound = sounds[index];
    if (sound->Kind() == Audio::SoundKind::Sample)
    {
        // Started paused so that the channel is in the effects group before anything is heard.
        // With no channel to be had, this play is dropped.
        Audio::Channel* channel = system.PlaySound(sound, true);
        if (!channel)
            return;
        channel->SetChannelGroup(effectsGroup);
        channel->SetPaused(false);
        // Playing a sample again while it still sounds overwrites the entry, so Stop then reaches
        // only the latest play.
        channels[index] = channel;
        return;
    }
    Audio::Channel* channel = channels[index];
    channel->SetLoopCount(-1);
    volumes[index] = 1.0f;
    channel->SetVolume(1.0f);
    channel->SetPaused(false);
}

void SoundManager::Stop(void* indexPointer)
{
    if (!indexPointer)
    {
        std::cerr << "SoundManager::Stop: no sound index given\n";
        return;
    }
    SoundIndex index = *static_cast<int*>(indexPointer);
    if (!IsLoaded(index, "Stop"))
        return;
    // Without this the entry might lead to a channel that now plays another sound, and the pause
    // below would hit that one. After it, an ended sample's calls land on the silent channel.
    ForgetEndedSample(index);
    volumes[index] = 1.0f;
    channels[index]->SetVolume(1.0f);
    channels[index]->SetPaused(true);
    // A stream keeps its channel, so a later Play resumes it there.
    if (kinds[index] == SOUND_SAMPLE)
        channels[index] = &silentChannel;
}

void SoundManager::ToggleMasterMute()
{
    ToggleMute(masterVolume, masterMuted);
}

void SoundManager::ToggleMusicMute()
{
    ToggleMute(musicVolume, musicMuted);
}

void SoundManager::ToggleEffectsMute()
{
    ToggleMute(effectsVolume, effectsMuted);
}

void SoundManager::ToggleMute(VolumeControl& control, bool& muted)
{
    // Real time, so a mute fades out also while the game is paused. The level to come back to is the
    // chosen one, not wherever a fade (a mute's, a change of state's) has got the volume to.
    muted = !muted;
    if (muted)
    {
        // With a setting of 0.7 and a fade currently at 0.4, 0.7 is remembered.
        control.muteRestore = control.setting;
        gProcessManager.AddTween(0.0f, kMuteFadeSpeed, &control.volume, false, false);
    }
    else
    {
        // After a volume stepped down to 0 the setting is 0: the gauges show the level brought back.
        control.setting = control.muteRestore;
        gProcessManager.AddTween(control.muteRestore, kMuteFadeSpeed, &control.volume, false, false);
    }
}

void SoundManager::LoadSoundList(const std::string& path)
{
    std::ifstream list(path);
    // The classic locale keeps number parsing independent of the global locale, such as its digit
    // grouping.
    list.imbue(std::locale::classic());
    SoundIndex index = 0;
    // Reads triples of index, file name and kind, split at white space, so a file name cannot
    // contain spaces. Reading ends at the first index that is not a number; a file that does not
    // open loads nothing.
    while (list >> index)
    {
        std::string fileName;
        int kind = 0;
        if (!(list >> fileName >> kind))
        {
            std::cerr << path << ": sound " << index << " lacks its file name or kind\n";
            return;
        }
        AddSound(fileName, index, kind);
    }
}

void SoundManager::AddSound(const std::string& fileName, SoundIndex index, int kind)
{
    if (index < 0 || index >= kSoundSlotCount)
    {
        std::cerr << "SoundManager: sound index " << index << " of " << fileName << " is out of range (0 to "
                  << kSoundSlotCount - 1 << ")\n";
        return;
    }
    // The old sound is released before the new one is loaded, so if that load fails the slot stays
    // empty. The count drops here to balance the increment at the end.
    if (sounds[index])
    {
        std::cerr << "SoundManager: sound index " << index << " is listed twice; " << fileName
                  << " replaces the earlier entry\n";
        system.Release(sounds[index]);
        sounds[index] = nullptr;
        channels[index] = &silentChannel;
        --soundCount;
    }
    // Joined without a separator, so the folder or the file name has to supply one.
    std::string path = soundFolder + fileName;
    std::replace(path.begin(), path.end(), '\\', '/');

    Audio::Sound* sound = nullptr;
    if (kind == SOUND_STREAM)
    {
        sound = system.CreateStream(path);
        // A stream claims its channel at load time, paused, which lets Play merely unpause it. If
        // no channel is given, the stream is released and the slot left empty.
        Audio::Channel* channel = sound ? system.PlaySound(sound, true) : nullptr;
        if (!channel)
        {
            system.Release(sound);
            return;
        }
        channel->SetChannelGroup(musicGroup);
        channels[index] = channel;
    }
    else
    {
        sound = system.CreateSample(path);
        if (!sound)
            return;
    }
    // Recorded only after a successful load; a failed one leaves null here, which IsLoaded reports
    // when the index is used.
    sounds[index] = sound;
    kinds[index] = kind;
    ++soundCount;
}

bool SoundManager::IsLoaded(SoundIndex index, const char* caller) const
{
    // The range test has to come first, since the next test indexes the array.
    if (index < 0 || index >= kSoundSlotCount)
    {
        std::cerr << "SoundManager::" << caller << ": sound index " << index << " is out of range (0 to "
                  << kSoundSlotCount - 1 << ")\n";
        return false;
    }
    if (!sounds[index])
    {
        std::cerr << "SoundManager::" << caller << ": no sound is loaded at index " << index << "\n";
        return false;
    }
    return true;
}
}
