// SoundManager: engine manager (SubsystemId 15), one global object, gSoundManager.
// Owns the sound device, every sound of the sound list under its index, the music ("BGM Channel
// Group") and effects ("SFX Channel Group") groups, and the master, music and effects volumes with
// their mute switches. StartUp runs after the event manager's (it registers Stop as a callback) and
// loads the list: each music entry becomes a stream waiting paused on a channel of its own, each effect
// a sample decoded once. Anyone plays a sound by its index; level scripts pause, rewind and set the
// volume of music channels directly and fade the volumes with tweens. Update runs after the triggers
// and before the state machines: it scales the two groups and refills the streams. Main thread only;
// nothing here waits on the device.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Subsystem.h"
#include "platform/AudioSystem.h"

// Number of a sound in the sound list; for a music stream it also names the stream's channel.
using SoundIndex = int;

namespace nameSoundManager
{
constexpr int kSoundSlotCount = 126; // indices 0 to 125

enum SoundKind
{
    SOUND_STREAM = 0, // music, in the BGM group
    SOUND_SAMPLE = 1  // an effect, in the SFX group
};

class SoundManager : public Subsystem
{
public:
    struct VolumeControl
    {
        float volume = 1.0f;      // applied to the mix; tweens move it
        float muteRestore = 1.0f; // what unmuting fades back to
        float setting = 1.0f;     // what the menus adjust and level scripts fade back to
    };

    // Opens the sound device, or plays into nothing when there is none.
    void StartUp() override;
    // The same on a given device (the tests' null one).
    void StartUp(std::unique_ptr<Audio::Backend> device);
    // Closes the device: every sound and channel is gone afterwards.
    void ShutDown() override;
    void Reserved() override {}
    void Update() override;

    // A sample starts at once on a free channel of the effects group; a stream is unpaused on its own
    // channel where it stopped, looping for ever, at volume 1. A bad index changes nothing.
    void Play(SoundIndex index);
    // An EventCallback: its argument points at the int index of the channel to pause.
    void Stop(void* indexPointer);
    // A mute fades the volume out and remembers its setting; an unmute fades back to that level and
    // makes it the setting again (a volume stepped down to 0 counts as muted). Nothing else changes the
    // level an unmute returns to.
    void ToggleMasterMute();
    void ToggleMusicMute();
    void ToggleEffectsMute();

    void LoadSoundList(const std::string& path);
    void AddSound(const std::string& fileName, SoundIndex index, int kind);

    std::array<Audio::Sound*, kSoundSlotCount> sounds{};
    std::array<int, kSoundSlotCount> kinds{};
    // Never null: an index without a stream of its own points at a channel that plays nothing, and a
    // sample's index at the channel it is playing on, until it ends or is stopped.
    std::array<Audio::Channel*, kSoundSlotCount> channels{};
    std::array<float, kSoundSlotCount> volumes{};
    int soundCount = 0;

    Audio::System system;
    Audio::ChannelGroup* musicGroup = nullptr;
    Audio::ChannelGroup* effectsGroup = nullptr;
    VolumeControl masterVolume;
    VolumeControl musicVolume;
    VolumeControl effectsVolume;
    bool masterMuted = false;
    bool musicMuted = false;
    bool effectsMuted = false;
    int stopCallbackId = -1;
    std::string soundFolder;
    std::string soundListPath;

private:
    bool IsLoaded(SoundIndex index, const char* caller) const;
    // Points a sample's entry at the silent channel once its own play has ended.
    void ForgetEndedSample(SoundIndex index);
    void ToggleMute(VolumeControl& control, bool& muted);

    Audio::Channel silentChannel;
};
}

extern nameSoundManager::SoundManager gSoundManager;
