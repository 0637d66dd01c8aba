// PauseMenu: the in-game pause menu. One object, owned by the scene manager (made and started at its
// start-up through the hooks this folder registers, destroyed at its shut-down); every level's Update
// calls Toggle when Esc or the pad's START went down while the scene manager allows pausing.
// Opening pauses every pausable machine and holds time at 0; closing gives back the time and the fade
// screen it found. The menu's own machine "PauseMenuSM" is not pausable and every tween it starts runs
// on real time. It offers SOUND (three volumes, three mute switches), VIDEO (full screen), HOW TO
// PLAY, CREDITS (the credits roll, played in the menu), RESUME and QUIT (YES fades to the title). The
// cursor is the machine's state: each button is a state, moving the cursor a transition. Its props are
// persistent and live for the whole run. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "engine/SoundManager.h"
#include "engine/StateMachine.h"
#include "engine/Tween.h"
#include "engine/WorldFreeze.h"
#include "graphics/TextItem.h"

namespace namePropsClass
{
class PropsClass;
}
namespace CREDIT
{
class CreditClass;
}

namespace namePauseMenu
{
class PauseMenu
{
public:
    static constexpr int kTextCount = 27;
    static constexpr int kBarCount = 7;
    static constexpr int kGaugeCount = 3;

    // A page is the texts [first, last).
    struct Page
    {
        int first;
        int last;
    };
    static constexpr Page kMainPage{0, 7};
    static constexpr Page kSoundPage{7, 17};
    static constexpr Page kVideoPage{17, 20};
    static constexpr Page kHowToPlayPage{20, 22};
    static constexpr Page kCreditsPage{22, 24};
    static constexpr Page kQuitPage{24, 27};

    PauseMenu();
    // Takes the texts off the font manager's list, destroys the credits roll and the machine; the props
    // are left to the object manager.
    ~PauseMenu();
    PauseMenu(const PauseMenu&) = delete;
    PauseMenu& operator=(const PauseMenu&) = delete;

    // Builds the machine (paused, at "StartState"), the background, bars, gauges and texts, all hidden.
    void Init();
    // Opens the menu when it is shut, shuts it when it is open. It does not open without a player,
    // while the skills screen is open, or while a fade to another state is under way.
    void Toggle();

    // At a change of state, while the menu holds the world: it closes at once (its credits roll and
    // picture go) and the world runs again.
    void ShutForStateChange();
    void HideAll();
    void SetBarsVisible(bool show);
    void ShowPage(Page page);
    void HidePage(Page page);
    void SelectRow(int bar, float x);
    void DeselectRow(int bar);
    void UpdateMuteColours();
    void UpdateGauges();

    namePropsClass::PropsClass* background = nullptr;
    CREDIT::CreditClass* credits = nullptr;
    // Black behind the credits roll while its page shows.
    namePropsClass::PropsClass* creditsBackdrop = nullptr;
    namePropsClass::PropsClass* howToPlayPicture = nullptr;
    bool isOpen = false;
    // From opening until RESUME or closing, or after QUIT until the change of state: the world is
    // stopped by the menu.
    bool holdingWorld = false;
    StateManager::StateMachine<PauseMenu>* stateMachine = nullptr;
    TextItem texts[kTextCount];
    std::vector<namePropsClass::PropsClass*> selectionBars;
    std::vector<namePropsClass::PropsClass*> volumeGauges;

private:
    void Open();
    void Close();
    void BuildMachine();
    void MakeProps();
    void MakeTexts();

    // State handlers.
    void StartStateOnEnter();
    void EndStateOnEnter();
    void EnterSoundStateOnEnter();
    void EnterVideoStateOnEnter();
    void EnterHowToPlayStateOnEnter();
    void EnterCreditStateOnEnter();
    void EnterExitStateOnEnter();
    void ExitSoundStateOnEnter();
    void ExitHowToPlayStateOnEnter();
    void ExitCreditStateOnEnter();
    void VolumeRow(nameSoundManager::SoundManager::VolumeControl& control, bool& muted);
    void MuteRow(void (nameSoundManager::SoundManager::*toggle)());
    void MasterVolumeRow();
    void MusicVolumeRow();
    void EffectsVolumeRow();
    void MasterMuteRow();
    void MusicMuteRow();
    void EffectsMuteRow();
    void FullscreenRow();
    void QuitYesRow();

    void ColourFullscreenText();
    void DestroyCredits();
    // The credits page goes: its roll and the black behind it.
    void EndCredits();
    void DestroyHowToPlayPicture();
    // The menu hides and slides out (RESUME, closing, YES).
    void LeaveMenu(Page page);
    // Time runs again as given and the pausable machines go on, when the menu stopped them.
    void ReleaseWorld(const WorldTime& time);
    // The fade screen as the menu found it: a fade under way goes on from where it stood, a still
    // screen comes back out of black.
    void GiveBackFadeScreen();

    // What opening found, given back on closing.
    WorldTime foundTime;
    float foundFadeAlpha = 0.0f;
    std::optional<Tween> foundFade;
};
}
