// The sound manager on the null device: the sound list, playing by index, the group volumes and the
// mute fades.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/EventManager.h"
#include "engine/ProcessManager.h"
#include "engine/SoundManager.h"
#include "engine/TimeManager.h"
#include "platform/AudioNullBackend.h"
#include "support/WavFile.h"

namespace
{
// Indices into the list that SetUp writes. kMissingFile has a line there but no file on disk;
// kNeverListed has no line at all.
constexpr SoundIndex kHit = 0;
constexpr SoundIndex kTitleMusic = 9;
constexpr SoundIndex kForestMusic = 40;
constexpr SoundIndex kMissingFile = 7;
constexpr SoundIndex kNeverListed = 3;

class SoundManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = TestWav::MakeTempFolder();
        ASSERT_FALSE(folder.empty());
        // The effect lasts half a second, so Run(1.0) outlasts it. The two music files last ten
        // seconds, which lets the loop test end one second into the second pass.
        ASSERT_TRUE(TestWav::Write(folder + "/hit.wav", TestWav::Tone(0.5, 880.0, 8000, 1)));
        ASSERT_TRUE(TestWav::Write(folder + "/title.wav", TestWav::Tone(10.0, 440.0, 8000, 2)));
        ASSERT_TRUE(TestWav::Write(folder + "/forest.wav", TestWav::Tone(10.0, 330.0, 8000, 2)));
        // A Windows-style separator, an index past the table, a missing file, and a last line cut short.
        std::ofstream(folder + "/sound_list.txt") << "0 hit.wav 1\n9 title.wav 0\n40 sub\\..\\forest.wav 0\n"
                                                     "130 hit.wav 1\n7 missing.wav 1\n12 hit.wav\n";
        // The path of forest.wav goes through this folder and back out, and some systems refuse
        // such a path when the folder does not exist.
        std::filesystem::create_directory(folder + "/sub");
        // The engine's config and the time manager are global, so the values the tests overwrite
        // are kept here and put back in TearDown.
        savedConfig = gEngine.config;
        savedDeltaTime = gTimeManager.deltaTime;
        savedRealDeltaTime = gTimeManager.realDeltaTime;
        gEngine.config["soundDataPath"] = folder + "/";
        gEngine.config["soundConfigFile"] = folder + "/sound_list.txt";
        gEngine.config["globalVolume"] = "0.5";
    }

    // Kept apart from SetUp so that a test can change the config first: the list path and the
    // global volume are read during the manager's start.
    void StartUp()
    {
        auto device = std::make_unique<Audio::NullBackend>();
        // The pointer has to be taken before the move, which leaves device null. From then on the
        // manager holds the device and null only refers to it.
        null = device.get();
        sound.StartUp(std::move(device));
    }

    void TearDown() override
    {
        // The global volume test has already shut the manager down when it gets here, so a second
        // ShutDown in a row must do no harm.
        sound.ShutDown();
        // The process manager is global as well: a fade left on its list would be stepped again by
        // a later test.
        gProcessManager.tweens.clear();
        gEngine.config = savedConfig;
        gTimeManager.deltaTime = savedDeltaTime;
        gTimeManager.realDeltaTime = savedRealDeltaTime;
        std::filesystem::remove_all(folder);
    }

    // Plays in steps of a tenth of a second, the device first and then the manager, so that Update
    // sees what the device has just done. Adding 0.5 rounds the frame count, since the cast alone
    // would lose a frame when the product falls just below a whole number: 1.5 seconds give 15.5,
    // cut to 15 frames.
    void Run(double seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 10.0 + 0.5); ++frame)
        {
            null->Advance(0.1);
            sound.Update();
        }
    }

    // Steps only the tweens, on real time, with the game paused.
    void StepTweens(double seconds)
    {
        // Both times are written by hand because the time manager's own Update is not called here.
        // A fade that counted game time would stand still.
        gTimeManager.deltaTime = 0.0;
        gTimeManager.realDeltaTime = 0.1;
        for (int frame = 0; frame < static_cast<int>(seconds * 10.0 + 0.5); ++frame)
            gProcessManager.Update();
    }

    std::string folder;
    Audio::NullBackend* null = nullptr;
    nameSoundManager::SoundManager sound;
    std::unordered_map<std::string, std::string> savedConfig;
    double savedDeltaTime = 0.0;
    double savedRealDeltaTime = 0.0;
};

// Of the six lines in the list only indices 0, 9 and 40 load. Index 130 lies past the table, 7 has
// no file, and 12 lacks its kind. The last field selects the kind: 1 for a sample, 0 for a stream.
TEST_F(SoundManagerTest, ListLoadsMusicPausedOnItsOwnChannelAndEffectsAsSamples)
{
    StartUp();
    EXPECT_EQ(sound.soundCount, 3);
    EXPECT_EQ(sound.kinds[kHit], nameSoundManager::SOUND_SAMPLE);
    EXPECT_EQ(sound.kinds[kTitleMusic], nameSoundManager::SOUND_STREAM);
    EXPECT_EQ(sound.sounds[kHit]->Kind(), Audio::SoundKind::Sample);
    // A stream is put on its channel when the list is loaded, not when it is played, so the
    // channel can be checked before any Play.
    for (SoundIndex music : {kTitleMusic, kForestMusic})
    {
        Audio::Channel* channel = sound.channels[music];
        EXPECT_EQ(channel->CurrentSound(), sound.sounds[music]);
        EXPECT_EQ(channel->GetChannelGroup(), sound.musicGroup);
        EXPECT_TRUE(channel->GetPaused());
    }
    EXPECT_EQ(sound.sounds[kMissingFile], nullptr);
    EXPECT_EQ(sound.sounds[12], nullptr) << "an entry without its kind is not guessed";

    // Music waits until its index is played.
    Run(1.0);
    EXPECT_FALSE(sound.channels[kTitleMusic]->IsPlaying());
    EXPECT_EQ(sound.channels[kTitleMusic]->GetPosition(), 0u);
}

// A list that cannot be opened leaves the manager started but empty.
TEST_F(SoundManagerTest, MissingListAddsNothing)
{
    gEngine.config["soundConfigFile"] = folder + "/no_such_list.txt";
    StartUp();
    EXPECT_EQ(sound.soundCount, 0);
}

TEST_F(SoundManagerTest, GlobalVolumeSetsTheMasterAndScalesBothGroups)
{
    struct Case
    {
        const char* globalVolume; // nullptr: the key is missing
        float master;
    };
    // The same manager is started once per case, so the loop has to shut it down at its end.
    // Without the key the master falls back to 1.
    for (Case c : {Case{"0.5", 0.5f}, Case{"1.0", 1.0f}, Case{nullptr, 1.0f}})
    {
        if (c.globalVolume)
            gEngine.config["globalVolume"] = c.globalVolume;
        else
            gEngine.config.erase("globalVolume");
        StartUp();
        EXPECT_FLOAT_EQ(sound.masterVolume.volume, c.master);
        EXPECT_FLOAT_EQ(sound.masterVolume.muteRestore, c.master);
        EXPECT_FLOAT_EQ(sound.masterVolume.setting, c.master);
        // Only the music volume is changed. With a master of 0.5 the music group gets 0.5 * 0.5 =
        // 0.25, while the effects group, its own volume still 1, gets the master alone. The groups
        // take the new values in Update, not on assignment.
        sound.musicVolume.volume = 0.5f;
        sound.Update();
        EXPECT_FLOAT_EQ(sound.musicGroup->GetVolume(), 0.5f * c.master);
        EXPECT_FLOAT_EQ(sound.effectsGroup->GetVolume(), c.master);
        sound.ShutDown();
    }
}

TEST_F(SoundManagerTest, MusicResumesWhereItWasStoppedAndPlayingItTwiceKeepsOneInstance)
{
    StartUp();
    Audio::Channel* title = sound.channels[kTitleMusic];
    // Positions are in milliseconds: two seconds before the second Play and one after it make
    // 3000. A restart would leave 1000.
    sound.Play(kTitleMusic);
    Run(2.0);
    sound.Play(kTitleMusic);
    EXPECT_EQ(sound.channels[kTitleMusic], title);
    Run(1.0);
    EXPECT_EQ(title->GetPosition(), 3000u) << "a second Play must not restart the music";

    int index = kTitleMusic;
    // The volume is lowered both on the channel and in the table, because Stop has to set both
    // back to 1; otherwise the next Play would start quiet.
    title->SetVolume(0.3f);
    sound.volumes[kTitleMusic] = 0.3f;
    sound.Stop(&index);
    EXPECT_FALSE(title->IsPlaying());
    EXPECT_FLOAT_EQ(title->GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sound.volumes[kTitleMusic], 1.0f);
    // Stopped music keeps its place: two more seconds of device time must not move it from 3000.
    Run(2.0);
    EXPECT_EQ(title->GetPosition(), 3000u);

    sound.Play(kTitleMusic);
    // Eight seconds on from 3 make 11, which in a ten-second file is 1 second into the next pass.
    Run(8.0); // past the end of the file: music loops for ever
    EXPECT_TRUE(title->IsPlaying());
    EXPECT_EQ(title->GetPosition(), 1000u);
}

// Starting one piece of music neither stops nor rewinds another, since each has its own channel.
// Both must still be running after 1.5 seconds.
TEST_F(SoundManagerTest, TwoMusicCuesPlayTogether)
{
    StartUp();
    sound.Play(kForestMusic);
    sound.Play(kTitleMusic);
    Run(1.5);
    EXPECT_TRUE(sound.channels[kForestMusic]->IsPlaying());
    EXPECT_TRUE(sound.channels[kTitleMusic]->IsPlaying());
    EXPECT_EQ(sound.channels[kForestMusic]->GetPosition(), 1500u);
}

TEST_F(SoundManagerTest, EffectsStartAtOnceInTheEffectsGroupOnFreeChannels)
{
    StartUp();
    sound.Play(kHit);
    // The table remembers only the channel of the latest Play, so the first one is read before the
    // second Play replaces it.
    Audio::Channel* first = sound.channels[kHit];
    sound.Play(kHit);
    Audio::Channel* second = sound.channels[kHit];
    ASSERT_NE(first, second);
    for (Audio::Channel* channel : {first, second})
    {
        EXPECT_TRUE(channel->IsPlaying());
        EXPECT_EQ(channel->GetChannelGroup(), sound.effectsGroup);
        // A paused music channel is not free: an effect must not take it, even though nothing is
        // heard from it yet.
        EXPECT_NE(channel, sound.channels[kTitleMusic]);
    }
    Run(1.0);
    EXPECT_FALSE(first->IsPlaying());
}

TEST_F(SoundManagerTest, StoppingAnEndedEffectCannotStopTheSoundNowOnItsChannel)
{
    StartUp();
    constexpr SoundIndex kSwing = 20;
    // The same file is listed under a second index, which gives two effects that can be told apart
    // by index alone.
    sound.AddSound("hit.wav", kSwing, nameSoundManager::SOUND_SAMPLE);
    sound.Play(kHit);
    Audio::Channel* hitChannel = sound.channels[kHit];
    // The half-second effect ends in this second, which frees its channel for the next Play.
    Run(1.0);
    sound.Play(kSwing);
    ASSERT_EQ(sound.channels[kSwing], hitChannel) << "the ended effect's channel is reused";
    int index = kHit;
    // The ended effect's index must no longer lead to the channel, or this Stop would cut off the
    // other effect that now plays there.
    sound.Stop(&index);
    EXPECT_TRUE(sound.channels[kSwing]->IsPlaying());

    // A stopped effect lets go of its channel too.
    index = kSwing;
    sound.Stop(&index);
    sound.Play(kHit);
    index = kSwing;
    sound.Stop(&index);
    EXPECT_TRUE(sound.channels[kHit]->IsPlaying());
}

// The values cover both ends of the table and the gaps within it: one below the first index, one
// past the last, one from the list that lies beyond the table, one whose file is missing and one
// that was never added.
TEST_F(SoundManagerTest, BadIndicesAreRejectedAndChangeNothing)
{
    StartUp();
    // Counts the channels that play over the whole table. Entries are used without a null check,
    // so each slot has to point at a channel even when it holds no sound.
    auto playing = [&] {
        int count = 0;
        for (Audio::Channel* channel : sound.channels)
            count += channel->IsPlaying();
        return count;
    };
    for (SoundIndex bad : {-1, nameSoundManager::kSoundSlotCount, 130, kMissingFile, kNeverListed})
    {
        sound.Play(bad);
        int index = bad;
        sound.Stop(&index);
        EXPECT_EQ(playing(), 0) << "index " << bad;
    }
    sound.Stop(nullptr);
    // Scripts reach channels directly: an index without music must still be safe to pause and rewind.
    sound.channels[kNeverListed]->SetPaused(false);
    sound.channels[kNeverListed]->SetPosition(0);
    EXPECT_EQ(playing(), 0);
}

TEST_F(SoundManagerTest, StopIsRegisteredAsACallbackThatPausesTheMusic)
{
    StartUp();
    sound.Play(kTitleMusic);
    int index = kTitleMusic;
    // Goes the way an event would: the manager's id finds the callback, which gets the address of
    // the index. That is why Stop takes a pointer.
    gEventManager.callbacks.at(sound.stopCallbackId)(&index);
    EXPECT_FALSE(sound.channels[kTitleMusic]->IsPlaying());
}

TEST_F(SoundManagerTest, MuteFadesOutOverOneSecondOfRealTimeAndUnmuteFadesBack)
{
    StartUp();
    // Volume and setting start out equal. The mute may move only the volume: the setting stays at
    // 0.8, and muteRestore keeps the level to return to.
    sound.musicVolume.volume = sound.musicVolume.setting = 0.8f;
    sound.ToggleMusicMute();
    EXPECT_TRUE(sound.musicMuted);
    EXPECT_FLOAT_EQ(sound.musicVolume.setting, 0.8f);
    EXPECT_FLOAT_EQ(sound.musicVolume.muteRestore, 0.8f);
    StepTweens(0.5); // the game is paused: only real time moves
    // After half a second 0.8 has dropped by 0.5 to 0.3; a fade spread evenly over the whole
    // second would stand at 0.4.
    EXPECT_NEAR(sound.musicVolume.volume, 0.3f, 1e-4f);
    StepTweens(0.5);
    EXPECT_FLOAT_EQ(sound.musicVolume.volume, 0.0f);
    sound.Update();
    EXPECT_FLOAT_EQ(sound.musicGroup->GetVolume(), 0.0f);
    EXPECT_FLOAT_EQ(sound.effectsGroup->GetVolume(), 0.5f) << "muting the music leaves the effects alone";

    sound.ToggleMusicMute();
    EXPECT_FALSE(sound.musicMuted);
    // The flag changes at once, while the volume needs its second to climb back. The group then
    // gets 0.8 times the master of 0.5, which is 0.4.
    StepTweens(1.0);
    EXPECT_FLOAT_EQ(sound.musicVolume.volume, 0.8f);
    sound.Update();
    EXPECT_FLOAT_EQ(sound.musicGroup->GetVolume(), 0.4f);
}

TEST_F(SoundManagerTest, EachMuteSwitchFadesItsOwnVolume)
{
    StartUp();
    using Toggle = void (nameSoundManager::SoundManager::*)();
    struct Case
    {
        Toggle toggle;
        nameSoundManager::SoundManager::VolumeControl* control;
        bool* muted;
    };
    // Each row ties a switch to the volume and the flag it has to move, so a switch wired to
    // another control fails on its own row.
    for (Case c : {Case{&nameSoundManager::SoundManager::ToggleMasterMute, &sound.masterVolume, &sound.masterMuted},
                   Case{&nameSoundManager::SoundManager::ToggleMusicMute, &sound.musicVolume, &sound.musicMuted},
                   Case{&nameSoundManager::SoundManager::ToggleEffectsMute, &sound.effectsVolume, &sound.effectsMuted}})
    {
        // Read before the switch is used, because the controls need not start alike: the master
        // begins at the configured 0.5.
        float before = c.control->volume;
        (sound.*c.toggle)();
        EXPECT_TRUE(*c.muted);
        StepTweens(1.0);
        EXPECT_FLOAT_EQ(c.control->volume, 0.0f);
        (sound.*c.toggle)();
        EXPECT_FALSE(*c.muted);
        StepTweens(1.0);
        EXPECT_FLOAT_EQ(c.control->volume, before);
    }
}

TEST_F(SoundManagerTest, GameSoundListLoadsEveryEntry)
{
    // Reads the game's own config over the paths from SetUp, so this test loads the real sound
    // list instead of the temporary one.
    gEngine.ReadConfigFile(gEngine.configPath);
    std::ifstream list(gEngine.config.at("soundConfigFile"));
    int listed = 0;
    SoundIndex index = 0;
    std::string fileName;
    int kind = 0;
    // Counts the entries by reading the same three fields and stops at the first line that does
    // not fit. An entry with a missing file or an index outside the table counts here but not in
    // soundCount, so the two numbers would differ.
    while (list >> index >> fileName >> kind)
        ++listed;
    StartUp();
    EXPECT_EQ(sound.soundCount, listed);
    for (SoundIndex i = 0; i < nameSoundManager::kSoundSlotCount; ++i)
    {
        if (sound.sounds[i] && sound.kinds[i] == nameSoundManager::SOUND_STREAM)
        {
            EXPECT_EQ(sound.channels[i]->CurrentSound(), sound.sounds[i]) << "music " << i;
        }
    }
}
}
