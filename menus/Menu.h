// Menu: the title screen's main menu, the one object of the title state (made by its Init, deleted by
// its Free). Its machine "MenuSM" plays the intro (a blinking press-start picture; the logo and two red
// lines flying into place; eight small pictures popping in) and then serves the pages: the main page
// (NEW GAME, LOAD GAME, OPTIONS, CREDIT, QUIT), the options page with its sound, video and how-to-play
// pages (MenuPages.cpp) and the quit confirmation. A choice that starts a fade to another state locks
// the menu until the state changes. The menu runs on real time; its machine is not pausable.
// Main thread only.
#pragma once

#include <vector>

#include "engine/StateMachine.h"
#include "engine/Timer.h"
#include "engine/Vector3.h"
#include "graphics/TextItem.h"

namespace nameAnimatedPropClass
{
class AnimatedPropClass;
}
namespace namePropsClass
{
class PropsClass;
}

namespace nameMenu
{
// The state LOAD GAME resumes for a saved level: any level from 2 to 19; anything else starts the
// tutorial.
int LoadGameState(unsigned savedLevel);

class Menu
{
public:
    static constexpr int kSpriteCount = 16;
    static constexpr int kTextCount = 21;
    static constexpr int kBarCount = 7;
    static constexpr int kVolumeBarCount = 3;
    static constexpr int kIntroPictureCount = 8;
    static constexpr int kCueSound = 8; // a page or picture comes in

    // The bars sit on the panel, 30 wide, centred a third of the panel's width left of -20 and
    // growing from its left edge; a collapsed bar is a sliver just left of that edge.
    static constexpr float kBarWidth = 30.0f;
    static constexpr float kBarCentreX = kBarWidth / 3.0f - kBarWidth;
    static constexpr float kBarLeftX = kBarCentreX - kBarWidth / 2.0f;
    static constexpr float kBarSpeed = 10.0f; // proportional
    static constexpr float kCollapsedWidth = -1.0f;
    static constexpr float kCollapsedX = kBarLeftX - 0.5f;

    enum Sprite
    {
        BACKGROUND = 0,
        PRESS_START = 1,
        GAME_LOGO = 2,
        FIRST_INTRO_PICTURE = 3, // "miniBlackBox", then the seven small pictures
        PAUSE_BORDER2 = 11,
        PAUSE_BORDER = 12,
        CONTROLS_PICTURE = 13,
        MODES_BORDER2 = 14,
        MODES_BORDER = 15,
    };

    // The pages' rows kept for the whole run, one per page, so a page entered again remembers where
    // its cursor was last.
    enum Page
    {
        MAIN_PAGE = 0,
        OPTIONS_PAGE,
        SOUND_PAGE,
        VIDEO_PAGE,
        HOW_TO_PLAY_PAGE,
        CONFIRMATION_PAGE,
        PAGE_COUNT,
    };

    // Everything below, hidden or transparent, and the machine, paused at "SceneOne".
    Menu();
    // Destroys the machine, stops the main-menu music and takes the texts off the font manager's list;
    // the sprites and props go with the level teardown.
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Runs the machine and fades the background, the logo and the press-start picture in.
    void Start();

    void ShowTexts(int first, int last);
    void HideTexts(int first, int last);
    void HighlightRow(int r);
    void UnhighlightRow(int r);
    // Up and down move the row with wrap-around, playing the cursor sound; the highlight follows.
    void NavigateRows(Page page, int count);

    // The option pages' visuals.
    void ShowSoundPage();
    void HideSoundPage();
    void UpdateVolumeBars();
    void UpdateMuteColours();

    // Menu input, dead while a chosen fade to another state runs.
    static bool Locked();
    static bool Confirm();
    static bool Up();
    static bool Down();
    static bool Left();
    static bool Right();
    bool ConfirmOn(int r) const { return row == r && Confirm(); }

    Timer introTimer;
    StateManager::StateMachine<Menu>* stateMachine = nullptr;
    std::vector<nameAnimatedPropClass::AnimatedPropClass*> sprites;
    namePropsClass::PropsClass* panel = nullptr;
    TextItem texts[kTextCount];
    std::vector<namePropsClass::PropsClass*> selectionBars;
    std::vector<namePropsClass::PropsClass*> volumeBars;
    int row = 0;
    int introPopIndex = 0;
    Vector3 logoShrinkRate;

    static int rememberedRows[PAGE_COUNT];

private:
    void MakeSprites();
    void MakeProps();
    void MakeTexts();
    void BuildMachine();
    void AddOptionPages(); // MenuPages.cpp

    void SceneOneOnEnter();
    void SceneOneOnUpdate();
    void SceneOneOnExit();
    void SceneTwoOnEnter();
    void SceneTwoOnUpdate();
    void SceneTwoOnExit();
    void SceneThreeOnEnter();
    void SceneThreeOnUpdate();
    void SceneThreeOnExit();
    void MainMenuOnEnter();
    void MainMenuOnUpdate();
    void MainMenuOnExit();
    void ConfirmationOnEnter();
    void ConfirmationOnUpdate();
    void ConfirmationOnExit();

    void OptionMenuOnEnter();
    void OptionMenuOnUpdate();
    void OptionMenuOnExit();
    void SoundMenuOnEnter();
    void SoundMenuOnUpdate();
    void SoundMenuOnExit();
    void VideoMenuOnEnter();
    void VideoMenuOnUpdate();
    void VideoMenuOnExit();
    void ControlMenuOnEnter();
    void ControlMenuOnUpdate();
    void ControlMenuOnExit();
    void ColourFullscreenText();

    bool IntroTimeUp() const;
};
}
