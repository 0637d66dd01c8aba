// The main menu's option pages: options (SOUND, VIDEO, HOW TO PLAY, BACK), sound (three volume gauges
// and three mute switches), video (full screen) and how to play (the controls picture). The settings
// they change are the sound and graphics managers', the same the pause menu changes, and last for the
// run.
#include "engine/GameObj.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/AnimatedProp.h"
#include "engine/SoundManager.h"
#include "graphics/GraphicsManager.h"
#include "menus/Menu.h"
#include "menus/MenuPieces.h"

namespace nameMenu
{
namespace
{
using MenuPieces::kGreen;
using MenuPieces::kRed;
using MenuPieces::kWhite;

// Ten steps cover the whole range from 0 to 1.
constexpr float kVolumeStep = 0.1f;
constexpr float kGaugeFullWidth = 30.25f;
constexpr float kVolumeRowBarShrink = 0.5f; // the highlight of a volume row is thinner than its gauge

// Indices into texts. A mute row's text is its row plus 9: row 3 is text 12, row 5 is text 14, so
// a text inserted earlier in the array shifts these constants too.
constexpr int kMasterMuteText = 12;
constexpr int kMusicMuteText = 13;
constexpr int kEffectsMuteText = 14;
constexpr int kFullscreenText = 16;

constexpr int kMasterMuteRow = 3;
constexpr int kMusicMuteRow = 4;
constexpr int kEffectsMuteRow = 5;

// The order master, music, effects is shared with MutedOf, the gauges and rows 0 to 2 of the sound
// page, so one k serves them together. There is no range check: k must be 0, 1 or 2.
nameSoundManager::SoundManager::VolumeControl& VolumeOf(int k)
{
    nameSoundManager::SoundManager::VolumeControl* volumes[] = {&gSoundManager.masterVolume,
                                                                &gSoundManager.musicVolume,
                                                                &gSoundManager.effectsVolume};
    return *volumes[k];
}

bool& MutedOf(int k)
{
    bool* muted[] = {&gSoundManager.masterMuted, &gSoundManager.musicMuted, &gSoundManager.effectsMuted};
    return *muted[k];
}
}

// stateMachine is dereferenced at once, so the machine must exist before this call. It adds the
// four states and no transitions between them.
void Menu::AddOptionPages()
{
    auto& sm = *stateMachine;
    sm.AddState("OptionMenu", &Menu::OptionMenuOnEnter, &Menu::OptionMenuOnUpdate, &Menu::OptionMenuOnExit);
    sm.AddState("SoundMenu", &Menu::SoundMenuOnEnter, &Menu::SoundMenuOnUpdate, &Menu::SoundMenuOnExit);
    sm.AddState("VideoMenu", &Menu::VideoMenuOnEnter, &Menu::VideoMenuOnUpdate, &Menu::VideoMenuOnExit);
    sm.AddState("ControlMenu", &Menu::ControlMenuOnEnter, &Menu::ControlMenuOnUpdate, &Menu::ControlMenuOnExit);
}

void Menu::OptionMenuOnEnter()
{
    gSoundManager.Play(kCueSound);
    // The second number is one past the page's last text: 5 to 9 is four texts, the same count
    // NavigateRows gets, and the sound page starts at 9.
    ShowTexts(5, 9);
    row = 0;
    HighlightRow(0);
}

void Menu::OptionMenuOnUpdate()
{
    NavigateRows(OPTIONS_PAGE, 4);
}

void Menu::OptionMenuOnExit()
{
    HideTexts(5, 9);
    // row is shared by the pages and set back to 0 on entry, so the highlight has to come off
    // here, while row still names the lit bar.
    UnhighlightRow(row);
}

void Menu::ShowSoundPage()
{
    ShowTexts(9, 16);
    for (int k = 0; k < kVolumeBarCount; ++k)
    {
        auto* bar = selectionBars[k];
        bar->colour = kGreen;
        // The shrink is relative to the bar's present height, and HideSoundPage adds the same 0.5
        // back. The two calls must stay paired, or the highlight gets thinner with each visit.
        MenuPieces::SetScale(bar, bar->scale.x, bar->scale.y - kVolumeRowBarShrink);
        auto* gauge = volumeBars[k];
        MenuPieces::Show(gauge, true);
        gauge->alpha = 1.0f;
        // The gauge starts with no width at the bar's left edge, x = -35, so that it grows out of
        // that edge when the page opens.
        MenuPieces::SetScale(gauge, 0.0f, gauge->scale.y);
        MenuPieces::Place(gauge, kBarLeftX, gauge->position.y);
        gProcessManager.AddObjectTween(kGaugeFullWidth, gauge, &gauge->scale.x, kBarSpeed, false);
        gProcessManager.AddObjectTween(kBarCentreX, gauge, &gauge->position.x, kBarSpeed, false);
    }
    // Aims the same width and position at the current settings, so a volume of 0.5 does not end as
    // a full gauge.
    UpdateVolumeBars();
}

void Menu::HideSoundPage()
{
    HideTexts(9, 16);
    for (int k = 0; k < kVolumeBarCount; ++k)
    {
        auto* bar = selectionBars[k];
        bar->colour = kWhite;
        MenuPieces::SetScale(bar, bar->scale.x, bar->scale.y + kVolumeRowBarShrink);
        auto* gauge = volumeBars[k];
        // Width and centre shrink together towards -1 and -35.5, which folds the gauge back to the
        // left edge it grew from.
        gProcessManager.AddObjectTween(kCollapsedWidth, gauge, &gauge->scale.x, kBarSpeed, false);
        gProcessManager.AddObjectTween(kCollapsedX, gauge, &gauge->position.x, kBarSpeed, false);
    }
}

void Menu::UpdateVolumeBars()
{
    // Left-anchored at the bar's left edge: the gauge grows to the right with the setting.
    for (int k = 0; k < kVolumeBarCount; ++k)
    {
        const float v = VolumeOf(k).setting;
        auto* gauge = volumeBars[k];
        // Scaling works about the centre, so the centre moves by half the width to hold the left
        // edge. At 0.5 the width is 15 and the centre -35 + 7.5 = -27.5; at 1 they are 30 and -20.
        gProcessManager.AddObjectTween(kBarWidth * v, gauge, &gauge->scale.x, kBarSpeed, false);
        gProcessManager.AddObjectTween(kBarLeftX + kBarWidth / 2.0f * v, gauge, &gauge->position.x, kBarSpeed, false);
    }
}

// A muted master silences the other two, so their texts turn red with it even when their own flags
// are clear.
void Menu::UpdateMuteColours()
{
    const nameSoundManager::SoundManager& sound = gSoundManager;
    texts[kMasterMuteText].colour = sound.masterMuted ? kRed : kGreen;
    texts[kMusicMuteText].colour = sound.masterMuted || sound.musicMuted ? kRed : kGreen;
    texts[kEffectsMuteText].colour = sound.masterMuted || sound.effectsMuted ? kRed : kGreen;
}

void Menu::SoundMenuOnEnter()
{
    gSoundManager.Play(kCueSound);
    ShowSoundPage();
    row = 0;
    HighlightRow(0);
    UpdateMuteColours();
}

void Menu::SoundMenuOnUpdate()
{
    const bool left = Left();
    const bool right = Right();
    const bool up = Up();
    const bool down = Down();
    const bool confirm = Confirm();
    // The cursor moves before the rows are tested, so a left, right or confirm in the same frame
    // as a move acts on the row just reached.
    NavigateRows(SOUND_PAGE, 7);
    for (int k = 0; k < kVolumeBarCount; ++k)
    {
        if (row != k)
            continue;
        for (const float change : {left ? -kVolumeStep : 0.0f, right ? kVolumeStep : 0.0f})
        {
            // A step of 0 must not reach ChangeVolume: it rewrites the mute flag from the level,
            // so a muted volume set to 0.5 would be unmuted without a press.
            if (change == 0.0f)
                continue;
            MenuPieces::ChangeVolume(VolumeOf(k), MutedOf(k), change);
            UpdateVolumeBars();
        }
    }
    if (confirm && row >= kMasterMuteRow && row <= kEffectsMuteRow)
    {
        if (row == kMasterMuteRow)
            gSoundManager.ToggleMasterMute();
        else if (row == kMusicMuteRow)
            gSoundManager.ToggleMusicMute();
        else
            gSoundManager.ToggleEffectsMute();
        // An unmute can bring back a level the gauge had gone to 0 from.
        UpdateVolumeBars();
    }
    // Left and right count here as well as confirm, because a volume step can set or clear a mute
    // flag.
    if (left || right || up || down || confirm)
        UpdateMuteColours();
}

void Menu::SoundMenuOnExit()
{
    HideSoundPage();
    UnhighlightRow(row);
}

void Menu::ColourFullscreenText()
{
    // The colour comes from the manager's own flag, so it is read after the toggle and again on
    // entry, when the mode may have been changed from the pause menu.
    texts[kFullscreenText].colour = gGraphicsManager.fullScreen ? kGreen : kRed;
}

void Menu::VideoMenuOnEnter()
{
    gSoundManager.Play(kCueSound);
    ShowTexts(16, 18);
    row = 0;
    HighlightRow(0);
    ColourFullscreenText();
}

void Menu::VideoMenuOnUpdate()
{
    NavigateRows(VIDEO_PAGE, 2);
    // Tested after the move, so a confirm pressed together with a move to BACK does not toggle the
    // screen.
    if (ConfirmOn(0))
    {
        gGraphicsManager.ToggleFullScreen();
        ColourFullscreenText();
    }
}

void Menu::VideoMenuOnExit()
{
    HideTexts(16, 18);
    UnhighlightRow(row);
}

void Menu::ControlMenuOnEnter()
{
    ShowTexts(18, 19);
    row = 0;
    HighlightRow(0);
    gSoundManager.Play(kCueSound);
    for (Sprite shown : {CONTROLS_PICTURE, MODES_BORDER2, MODES_BORDER})
        MenuPieces::Show(sprites[shown], true);
}

void Menu::ControlMenuOnUpdate()
{
    // With a single row the wrap-around brings the cursor back to row 0.
    NavigateRows(HOW_TO_PLAY_PAGE, 1);
}

void Menu::ControlMenuOnExit()
{
    gSoundManager.Play(kCueSound);
    for (Sprite hidden : {CONTROLS_PICTURE, MODES_BORDER2, MODES_BORDER})
        MenuPieces::Show(sprites[hidden], false);
    HideTexts(18, 19);
    UnhighlightRow(row);
}
}
