/*
 * Runs the title screen and main menu as one state machine: the press-start blink, the logo's
 * flight, the pictures popping in, then the text pages with their selection bars. The constructor
 * builds the sprites, props and texts up front and leaves the machine paused until Start. The
 * intro scenes take turns with one introTimer, and the pages share row and the same bars, so a
 * state sets these up on entry and puts them away on exit. Moves between pages are transitions on
 * a confirmed row, while choices that leave the menu ask the scene manager for a fade, which shuts
 * out further input.
 */
#include "menus/Menu.h"

#include "engine/AnimatedProp.h"
#include "engine/GameObj.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/SoundManager.h"
#include "engine/StateManager.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "graphics/FontManager.h"
#include "graphics/SceneManager.h"
#include "levels/LevelScript.h"
#include "menus/MenuInput.h"
#include "menus/MenuPieces.h"
#include "player/PlayerData.h"

namespace nameMenu
{
// The last row highlighted on each page. Being static it outlives a Menu, so a page can be entered
// with row 0 while this still holds another row; NavigateRows settles the difference on its next
// run.
int Menu::rememberedRows[PAGE_COUNT] = {};

namespace
{
using MenuPieces::kRed;

constexpr int kTitleMusic = 9;
constexpr int kMenuMusic = 5;
constexpr int kCursorSound = 6;
constexpr int kMenuPictureType = 13;
constexpr int kBarTexture = 700;
constexpr int kMenuPictureTexture = TEXTURE_TYPE::MENUPIC;

constexpr float kBlinkTime = 0.5f;      // seconds per press-start blink
constexpr float kBlinkDim = 0.3f;
constexpr float kFlyTime = 0.3f;        // seconds the logo and lines fly
constexpr float kFlySpeedFactor = 2.0f; // velocity = (goal - start) x this
constexpr float kLogoShrinkFactor = 0.002f;
constexpr float kPopTime = 0.3f;        // seconds between intro pictures
constexpr float kPopSpeed = 7.5f;       // proportional
constexpr float kPanelSpeed = 3.0f;     // proportional
constexpr float kFadeInSpeed = 1.0f;

constexpr float kTextX = -30.2f;
constexpr float kTextShownX = -29.8f;
constexpr float kRowStep = 3.2f;
constexpr float kTextScale = 4.0f;
constexpr int kTextLayer = 17;
constexpr float kTextFadeInSpeed = 1.5f;
constexpr float kTextFadeOutSpeed = 15.0f;
constexpr float kTextSlideSpeed = 7.5f;
constexpr float kTextSlideOut = 10.0f;

constexpr float kBarHeight = 3.0f;

struct SpriteRow
{
    const char* name;
    int texture;
    int layer;
    float x, y;
    float width, height;
};

// Indexed by Menu::Sprite, so the rows keep that enum's order. The name also serves as the
// animation name for the sprites passed to SetAnimationFrame. PauseBorder2 and PauseBorder start
// at x -60.5, left of the background's edge at -40, and fly in during SceneTwo.
const SpriteRow kSprites[Menu::kSpriteCount] = {
    {"background", TEXTURE_TYPE::BG2, 12, 0.0f, 0.0f, 80.0f, 50.2f},
    {"PressStart", TEXTURE_TYPE::MENUBUTTONS, 16, -0.5f, -1.5f, 15.6f, 5.2f},
    {"GameLogo", TEXTURE_TYPE::GAMELOGO, 16, 0.0f, 2.0f, 7.98f * 3.5f, 1.0f * 3.5f},
    {"miniBlackBox", TEXTURE_TYPE::FADESCREENBLK, 14, 10.0f, -2.0f, 60.0f, 40.0f},
    {"miniScanvenger", kMenuPictureTexture, 15, 24.4f, 0.33f, 28.0f, 30.0f},
    {"miniBg", kMenuPictureTexture, 15, 17.9f, 9.4f, 25.0f, 25.0f},
    {"miniCat", kMenuPictureTexture, 15, 4.5f, -12.2f, 25.0f, 25.0f},
    {"miniGenbu", kMenuPictureTexture, 15, 28.2f, -10.6f, 21.0f, 20.0f},
    {"miniDaro", kMenuPictureTexture, 15, 16.2f, -12.2f, 25.0f, 25.0f},
    {"miniDaroPortrait", kMenuPictureTexture, 15, 33.0f, 10.0f, 25.0f, 25.0f},
    {"miniNamahage", kMenuPictureTexture, 15, 3.7f, 6.7f, 24.0f, 23.0f},
    {"PauseBorder2", kBarTexture, 16, -60.5f, 15.0f, 29.0f, 0.4f},
    {"PauseBorder", kBarTexture, 16, -60.5f, 10.0f, 29.0f, 0.4f},
    {"Pause", TEXTURE_TYPE::PAUSEBG, 16, 18.5f, 0.0f, 47.0f, 33.5f},
    {"ModesBorder2", kBarTexture, 16, 25.5f, 16.5f, 32.0f, 0.4f},
    {"ModesBorder", kBarTexture, 16, 25.5f, 10.0f, 32.0f, 0.4f},
};

// Where the intro pictures rest once the intro is over.
const Vector3 kIntroPictureFinalScales[Menu::kIntroPictureCount] = {
    {60.0f, 40.0f, 0.0f}, {28.0f, 30.0f, 0.0f}, {25.0f, 25.0f, 0.0f},     {25.0f, 25.0f, 0.0f},
    {21.0f, 20.0f, 0.0f}, {25.0f, 25.0f, 0.0f}, {25.26f, 25.26f, 0.0f}, {26.447f, 25.345f, 0.0f},
};

// Where the fly-in of the logo and the two lines aims; they stop, at the end of it, on the given
// resting places (six tenths of the way).
const Vector3 kLogoGoal(-33.5f, 19.0f, 0.0f);
// The two lines aim at the y they already have in kSprites, 15 and 10, so they fly level.
const Vector3 kBorder2Goal(6.5f, 15.0f, 0.0f);
const Vector3 kBorderGoal(6.5f, 10.0f, 0.0f);
// For the logo, which starts at (0, 2), twice the distance per second over 0.3 s gives x = 0.6 *
// -33.5 = -20.1 and y = 2 + 0.6 * 17 = 12.2.
const Vector3 kLogoRest(-20.13f, 12.22f, 0.0f);
const Vector3 kBorder2Rest(-20.06f, 15.0f, 0.0f);
const Vector3 kBorderRest(-20.06f, 10.0f, 0.0f);

// Texts and their rows; each page's rows count from 0.
struct TextRow
{
    const char* text;
    int row;
};
// Pages are slices of this table: 0 to 4 main, 5 to 8 options, 9 to 15 sound, 16 and 17 video, 18
// controls, 19 and 20 the quit question. ShowTexts and HideTexts take a slice by index, first
// included and last not, so inserting a text shifts the slices behind it.
const TextRow kTexts[Menu::kTextCount] = {
    {"NEW GAME", 0}, {"LOAD GAME", 1}, {"OPTIONS", 2}, {"CREDIT", 3},     {"QUIT", 4},   {"SOUND", 0},
    {"VIDEO", 1},    {"HOW TO PLAY", 2}, {"BACK", 3}, {"GLOBAL", 0},      {"BGM", 1},    {"SFX", 2},
    {"GLOBAL", 3},   {"BGM", 4},       {"SFX", 5},     {"BACK", 6},       {"FULLSCREEN", 0}, {"BACK", 1},
    {"BACK", 0},     {"YES", 0},       {"NO", 1},
};

// The named rows repeat those of the main page and the quit question in kTexts, and both places
// must agree.
constexpr int kNewGameRow = 0;
constexpr int kLoadGameRow = 1;
constexpr int kOptionsRow = 2;
constexpr int kCreditRow = 3;
constexpr int kQuitRow = 4;
constexpr int kYesRow = 0;
constexpr int kNoRow = 1;

constexpr int kFirstLoadableState = GS_LEVEL1_PART1;
constexpr int kLastLoadableState = GS_CITY_BOSS2;

// The press-start blink alternates over the whole run.
bool gPressStartDim = false;

void RestartTimer(Timer& timer, float duration)
{
    // Elapsed is cleared by hand below, since IntroTimeUp compares it with the duration and a
    // timer that had run out could otherwise count as up again.
    gTimeManager.StopTimer(&timer);
    timer.duration = duration;
    timer.elapsed = 0.0f;
    gTimeManager.StartTimer(&timer);
}

void AimAt(nameAnimatedPropClass::AnimatedPropClass* sprite, const Vector3& goal)
{
    // Taken from where the sprite is now: a line at x -60.5 aimed at 6.5 gets 134 units a second
    // and covers 40.2 of them in 0.3 s. The velocity stays set until Rest clears it.
    sprite->velocity = Vector3((goal.x - sprite->position.x) * kFlySpeedFactor,
                               (goal.y - sprite->position.y) * kFlySpeedFactor, 0.0f);
}

void Rest(nameAnimatedPropClass::AnimatedPropClass* sprite, const Vector3& at)
{
    MenuPieces::Place(sprite, at.x, at.y);
    sprite->velocity = Vector3();
}
}

int LoadGameState(unsigned savedLevel)
{
    // Compared as unsigned, so a huge saved number stays above the range instead of turning
    // negative. A level below or above the range starts the tutorial.
    if (savedLevel >= static_cast<unsigned>(kFirstLoadableState) && savedLevel <= static_cast<unsigned>(kLastLoadableState))
        return static_cast<int>(savedLevel);
    return GS_TUTORIAL;
}

Menu::Menu()
{
    introTimer.duration = kBlinkTime;
    introTimer.useScaledTime = false;
    MakeSprites();
    MakeProps();
    MakeTexts();
    // Comes last, because the states' callbacks work on the sprites, props and texts made before
    // it.
    BuildMachine();
}

Menu::~Menu()
{
    gStateManager.DestroyStateMachine(stateMachine);
    nameLevelScript::StopMusic(kMenuMusic);
    // The texts and introTimer are members whose addresses the font and time managers hold, so
    // both are taken back before the memory goes.
    for (TextItem& text : texts)
        MenuPieces::RemoveText(&text);
    gTimeManager.StopTimer(&introTimer);
}

void Menu::MakeSprites()
{
    for (const SpriteRow& row : kSprites)
    {
        const Vector3 position(row.x, row.y, 0.0f);
        const Vector3 scale(row.width, row.height, 0.0f);
        sprites.push_back(
            nameAnimatedPropClass::AnimatedPropClass::Create(row.name, row.texture, row.layer, &position, &scale));
    }
    for (Sprite border : {PAUSE_BORDER2, PAUSE_BORDER, MODES_BORDER2, MODES_BORDER})
        sprites[border]->colour = kRed;
    for (int i = FIRST_INTRO_PICTURE; i < FIRST_INTRO_PICTURE + kIntroPictureCount; ++i)
        MenuPieces::Show(sprites[i], false);
    for (Sprite hidden : {CONTROLS_PICTURE, MODES_BORDER2, MODES_BORDER})
        MenuPieces::Show(sprites[hidden], false);
    // Start tweens these three up from zero.
    for (Sprite faded : {BACKGROUND, PRESS_START, GAME_LOGO})
        sprites[faded]->alpha = 0.0f;
    gProcessManager.SetAnimationFrame(sprites[PRESS_START], kSprites[PRESS_START].name);
    // The first intro picture is the plain black box, so the frames begin at the second; the
    // others share one texture and are told apart by their names.
    for (int i = FIRST_INTRO_PICTURE + 1; i < FIRST_INTRO_PICTURE + kIntroPictureCount; ++i)
        gProcessManager.SetAnimationFrame(sprites[i], kSprites[i].name);
}

void Menu::MakeProps()
{
    // Parked above the screen: 100 high and centred at y 100, its lower edge is at 50 while the
    // background's top is at about 25. SceneTwo slides it down to y 0.
    panel = MenuPieces::MakeProp("Pause_BG", kMenuPictureType, TEXTURE_TYPE::FADESCREENBLK, 14, Vector3(-20, 100, 0),
                                 Vector3(30, 100, 0));
    MenuPieces::Show(panel, false);
    // One bar per row, at the same y as the texts of that row and shared by the pages.
    // HighlightRow indexes them unchecked, so kBarCount has to cover the longest page; the sound
    // page's BACK is row 6.
    for (int i = 0; i < kBarCount; ++i)
    {
        auto* bar = MenuPieces::MakeProp("pause_selection_bar", kMenuPictureType, kBarTexture, 16,
                                         Vector3(kBarCentreX, -kRowStep * i, 0), Vector3(kBarWidth, kBarHeight, 0));
        MenuPieces::Show(bar, false);
        selectionBars.push_back(bar);
    }
    for (int i = 0; i < kVolumeBarCount; ++i)
    {
        auto* bar = MenuPieces::MakeProp("pause_selection_bar", kMenuPictureType, kBarTexture, 15,
                                         Vector3(kBarCentreX, -kRowStep * i, 0), Vector3(kBarWidth, kBarHeight, 0));
        MenuPieces::Show(bar, false);
        bar->colour = kRed;
        volumeBars.push_back(bar);
    }
}

void Menu::MakeTexts()
{
    for (int i = 0; i < kTextCount; ++i)
    {
        TextItem& text = texts[i];
        text.SetText(kTexts[i].text);
        text.position = Vector3(kTextX, -kRowStep * kTexts[i].row, 0.0f);
        text.scale = Vector3(kTextScale, kTextScale, 0.0f);
        text.layer = kTextLayer;
        text.visible = false;
        // The font manager gets the address of the array element, so the texts have to stay where
        // they are until the destructor removes them.
        gFontManager.AddText(&text);
    }
}

void Menu::BuildMachine()
{
    stateMachine = gStateManager.CreateStateMachine(this, false);
    stateMachine->SetName("MenuSM");
    auto& sm = *stateMachine;
    sm.AddState("SceneOne", &Menu::SceneOneOnEnter, &Menu::SceneOneOnUpdate, &Menu::SceneOneOnExit);
    sm.AddState("SceneTwo", &Menu::SceneTwoOnEnter, &Menu::SceneTwoOnUpdate, &Menu::SceneTwoOnExit);
    sm.AddState("SceneThree", &Menu::SceneThreeOnEnter, &Menu::SceneThreeOnUpdate, &Menu::SceneThreeOnExit);
    sm.AddState("MainMenu", &Menu::MainMenuOnEnter, &Menu::MainMenuOnUpdate, &Menu::MainMenuOnExit);
    AddOptionPages();
    // GetState looks a state up by its name, so the spelling here has to be matched exactly in the
    // transitions below.
    sm.AddState("ConfimationMenu", &Menu::ConfirmationOnEnter, &Menu::ConfirmationOnUpdate,
                &Menu::ConfirmationOnExit);

    const auto anyInput = [] { return MenuInput::AnyKey() || MenuInput::AnyPad(); };
    sm.GetState("SceneOne")->AddTransition("SceneTwo", anyInput);
    sm.GetState("SceneTwo")->AddTransition("SceneThree",
                                           [anyInput](Menu& menu) { return menu.IntroTimeUp() || anyInput(); });
    // Only START skips the pictures on a pad, so a button mashed through the intro does not.
    sm.GetState("SceneThree")->AddTransition("MainMenu", [](Menu& menu) {
        // Each pop restarts the timer, so after an update the time is up only when the last
        // picture has popped and another 0.3 s have gone: nine waits for eight pictures, at least
        // 2.7 s.
        return menu.IntroTimeUp() || MenuInput::AnyKey() || gInputManager.IsPadTriggered(PAD_START);
    });
    // Builds the test for one row, with r copied into it because the transitions are used after
    // this function returns. On the options page the rows are 0 sound, 1 video, 2 controls and 3
    // back. NEW GAME, LOAD GAME, CREDIT and YES have no transition, as they leave by a fade.
    const auto on = [](int r) { return [r](Menu& menu) { return menu.ConfirmOn(r); }; };
    sm.GetState("MainMenu")->AddTransition("OptionMenu", on(kOptionsRow));
    sm.GetState("OptionMenu")->AddTransition("MainMenu", on(3));
    sm.GetState("OptionMenu")->AddTransition("SoundMenu", on(0));
    sm.GetState("SoundMenu")->AddTransition("OptionMenu", on(6));
    sm.GetState("OptionMenu")->AddTransition("VideoMenu", on(1));
    sm.GetState("VideoMenu")->AddTransition("OptionMenu", on(1));
    sm.GetState("OptionMenu")->AddTransition("ControlMenu", on(2));
    sm.GetState("ControlMenu")->AddTransition("OptionMenu", on(0));
    sm.GetState("MainMenu")->AddTransition("ConfimationMenu", on(kQuitRow));
    sm.GetState("ConfimationMenu")->AddTransition("MainMenu", on(kNoRow));

    sm.SetInitialState("SceneOne");
    sm.paused = true;
}

void Menu::Start()
{
    stateMachine->paused = false;
    gProcessManager.AddTween(1.0f, kFadeInSpeed, &sprites[PRESS_START]->alpha, false, true);
    gProcessManager.AddTween(1.0f, kFadeInSpeed, &sprites[BACKGROUND]->alpha, false, false);
    gProcessManager.AddTween(1.0f, kFadeInSpeed, &sprites[GAME_LOGO]->alpha, false, false);
}

bool Menu::Locked()
{
    // The input helpers below ask this first, so while a fade to another state is pending no key
    // moves the row or confirms a second choice.
    return gSceneManager.StateFadePending();
}

bool Menu::Confirm()
{
    return !Locked() && MenuInput::Confirm();
}

bool Menu::Up()
{
    return !Locked() && MenuInput::Up();
}

bool Menu::Down()
{
    return !Locked() && MenuInput::Down();
}

bool Menu::Left()
{
    return !Locked() && MenuInput::Left();
}

bool Menu::Right()
{
    return !Locked() && MenuInput::Right();
}

bool Menu::IntroTimeUp() const
{
    return introTimer.elapsed >= introTimer.duration;
}

void Menu::ShowTexts(int first, int last)
{
    for (int i = first; i < last; ++i)
    {
        TextItem& text = texts[i];
        text.visible = true;
        // Alpha starts over but x does not: a text slides in from -30.2 the first time, and from
        // about -19.8 once HideTexts has pushed it 10 units to the right.
        text.alpha = 0.0f;
        gProcessManager.AddTween(1.0f, kTextFadeInSpeed, &text.alpha, false, true);
        gProcessManager.AddTween(kTextShownX, kTextSlideSpeed, &text.position.x, false, true);
    }
}

void Menu::HideTexts(int first, int last)
{
    for (int i = first; i < last; ++i)
    {
        TextItem& text = texts[i];
        // The visible flag stays true, so a hidden page is one whose texts have faded to zero
        // alpha.
        gProcessManager.AddTween(0.0f, kTextFadeOutSpeed, &text.alpha, false, true);
        gProcessManager.AddTween(text.position.x + kTextSlideOut, kTextSlideSpeed, &text.position.x, false, true);
    }
}

void Menu::HighlightRow(int r)
{
    auto* bar = selectionBars[r];
    MenuPieces::Show(bar, true);
    bar->alpha = 1.0f;
    // Width and centre are reset and then tweened together at the same speed, so the bar opens out
    // from kBarLeftX and not from its middle.
    MenuPieces::SetScale(bar, 0.0f, bar->scale.y);
    MenuPieces::Place(bar, kBarLeftX, bar->position.y);
    gProcessManager.AddObjectTween(kBarWidth, bar, &bar->scale.x, kBarSpeed, false);
    gProcessManager.AddObjectTween(kBarCentreX, bar, &bar->position.x, kBarSpeed, false);
}

void Menu::UnhighlightRow(int r)
{
    auto* bar = selectionBars[r];
    // The bar stays visible at its collapsed width; HighlightRow resets its size and place before
    // opening it again.
    gProcessManager.AddObjectTween(kCollapsedWidth, bar, &bar->scale.x, kBarSpeed, false);
    gProcessManager.AddObjectTween(kCollapsedX, bar, &bar->position.x, kBarSpeed, false);
}

void Menu::NavigateRows(Page page, int count)
{
    if (Down())
    {
        gSoundManager.Play(kCursorSound);
        ++row;
    }
    if (Up())
    {
        gSoundManager.Play(kCursorSound);
        --row;
    }
    // Wrapping has to come before the highlight, which uses row as an index. With five rows, Down
    // on 4 gives 5 and then 0, and Up on 0 gives -1 and then 4.
    if (row >= count)
        row = 0;
    if (row < 0)
        row = count - 1;
    int& remembered = rememberedRows[page];
    // Also true without a key press after a return: if the main page was left on OPTIONS,
    // remembered is 2 while the entry set row to 0, so bar 2 is collapsed, bar 0 opened afresh and
    // 0 remembered.
    if (row != remembered)
    {
        UnhighlightRow(remembered);
        HighlightRow(row);
        remembered = row;
    }
}

void Menu::SceneOneOnEnter()
{
    gSoundManager.Play(kTitleMusic);
    RestartTimer(introTimer, kBlinkTime);
}

void Menu::SceneOneOnUpdate()
{
    if (!IntroTimeUp())
        return;
    RestartTimer(introTimer, kBlinkTime);
    // The flag starts false, so the run's first blink dims the sprite to 0.3 and the next brings
    // it back to full.
    gPressStartDim = !gPressStartDim;
    sprites[PRESS_START]->alpha = gPressStartDim ? kBlinkDim : 1.0f;
}

void Menu::SceneOneOnExit()
{
    MenuPieces::Show(sprites[PRESS_START], false);
    gTimeManager.StopTimer(&introTimer);
}

void Menu::SceneTwoOnEnter()
{
    gSoundManager.Play(kCueSound);
    RestartTimer(introTimer, kBlinkTime);
    auto* logo = sprites[GAME_LOGO];
    AimAt(logo, kLogoGoal);
    // Per second, from the logo's present size: 27.93 wide gives about 0.056, so the 0.3 s flight
    // takes only about 0.017 off the width.
    logoShrinkRate = Vector3(logo->scale.x * kLogoShrinkFactor, logo->scale.y * kLogoShrinkFactor, 0.0f);
    MenuPieces::Show(sprites[PRESS_START], false);
    AimAt(sprites[PAUSE_BORDER2], kBorder2Goal);
    AimAt(sprites[PAUSE_BORDER], kBorderGoal);
    gSoundManager.Play(kCueSound);
    // The running timer keeps its elapsed time: the fly-in lasts the shorter time.
    introTimer.duration = kFlyTime;
    MenuPieces::Show(panel, true);
    gProcessManager.AddObjectTween(0.0f, panel, &panel->position.y, kPanelSpeed, false);
}

void Menu::SceneTwoOnUpdate()
{
    auto* logo = sprites[GAME_LOGO];
    const float dt = gTimeManager.GetRealDeltaTime();
    MenuPieces::SetScale(logo, logo->scale.x - logoShrinkRate.x * dt, logo->scale.y - logoShrinkRate.y * dt);
}

void Menu::SceneTwoOnExit()
{
    // A key can end the flight early and a late frame can overrun it, so the sprites are put on
    // their resting places and their velocities cleared here.
    Rest(sprites[GAME_LOGO], kLogoRest);
    Rest(sprites[PAUSE_BORDER2], kBorder2Rest);
    Rest(sprites[PAUSE_BORDER], kBorderRest);
    gTimeManager.StopTimer(&introTimer);
}

void Menu::SceneThreeOnEnter()
{
    RestartTimer(introTimer, kPopTime);
}

void Menu::SceneThreeOnUpdate()
{
    // The restart at the end of the body zeroes elapsed, so the loop pops one picture at most per
    // update. introPopIndex counts on through the scene and also keeps the index inside the
    // pictures.
    while (introPopIndex < kIntroPictureCount && IntroTimeUp())
    {
        auto* picture = sprites[FIRST_INTRO_PICTURE + introPopIndex];
        // Read before the doubling, because it is the size the tweens return to: a 28 by 30
        // picture starts at 56 by 60 and shrinks.
        const Vector3 size = picture->scale;
        MenuPieces::SetScale(picture, size.x * 2.0f, size.y * 2.0f);
        gProcessManager.AddObjectTween(size.x, picture, &picture->scale.x, kPopSpeed, false);
        gProcessManager.AddObjectTween(size.y, picture, &picture->scale.y, kPopSpeed, false);
        picture->alpha = 0.0f;
        gProcessManager.AddTween(1.0f, kPopSpeed, &picture->alpha, false, true);
        gSoundManager.Play(kCueSound);
        MenuPieces::Show(picture, true);
        ++introPopIndex;
        RestartTimer(introTimer, kPopTime);
    }
}

void Menu::SceneThreeOnExit()
{
    // A skipped intro leaves pictures that never popped or are still shrinking, so all of them are
    // shown, placed and sized here. The sizes come from kIntroPictureFinalScales, which differs
    // from kSprites for the last two.
    for (int i = 0; i < kIntroPictureCount; ++i)
    {
        auto* picture = sprites[FIRST_INTRO_PICTURE + i];
        const SpriteRow& home = kSprites[FIRST_INTRO_PICTURE + i];
        MenuPieces::Show(picture, true);
        MenuPieces::Place(picture, home.x, home.y);
        MenuPieces::SetScale(picture, kIntroPictureFinalScales[i].x, kIntroPictureFinalScales[i].y);
    }
    gTimeManager.StopTimer(&introTimer);
}

void Menu::MainMenuOnEnter()
{
    // This entry also runs on the way back from the options and the quit question, not only after
    // the intro.
    nameLevelScript::StopMusic(kTitleMusic);
    gSoundManager.Play(kMenuMusic);
    ShowTexts(0, 5);
    row = 0;
    HighlightRow(0);
}

void Menu::MainMenuOnUpdate()
{
    // Moving comes before confirming, so a confirm in the same frame acts on the row just reached.
    NavigateRows(MAIN_PAGE, 5);
    if (!Confirm())
        return;
    switch (row)
    {
    case kNewGameRow:
        gPlayerData.NewGame();
        gSceneManager.FadeToState(GS_TUTORIAL, 0.0f);
        break;
    case kLoadGameRow:
        // Has to precede the fade, whose target is worked out from the Saved_Level it loads.
        gPlayerData.Load();
        gSceneManager.FadeToState(LoadGameState(gPlayerData.Saved_Level), 0.0f);
        break;
    case kCreditRow:
        gSceneManager.FadeToState(GS_CREDITS, 0.0f);
        break;
    default:
        break; // OPTIONS and QUIT are the machine's transitions
    }
}

void Menu::MainMenuOnExit()
{
    HideTexts(0, 5);
    // Relies on row still being the one the page was left from; the next page's entry sets it to
    // 0.
    UnhighlightRow(row);
}

void Menu::ConfirmationOnEnter()
{
    // Entries 19 and 20 of kTexts are YES and NO, and YES is the row highlighted at first.
    ShowTexts(19, 21);
    row = 0;
    HighlightRow(0);
}

void Menu::ConfirmationOnUpdate()
{
    NavigateRows(CONFIRMATION_PAGE, 2);
    // Only YES is acted on here; NO is the machine's transition back to MainMenu.
    if (ConfirmOn(kYesRow))
        gSceneManager.FadeToState(GS_QUIT, 0.0f);
}

void Menu::ConfirmationOnExit()
{
    HideTexts(19, 21);
    UnhighlightRow(row);
}
}
