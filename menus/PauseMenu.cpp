/*
 * Runs the in-level pause menu on a state machine that stays paused while the menu is closed.
 * Opening freezes the world, remembers the fade screen and forces the first state; from there each
 * cursor row is a state of its own, and short pass-through states swap the pages. Resuming or
 * toggling shut goes through "EndState", which hands back the fade screen and the world. Quitting
 * keeps the world frozen under the fade until ShutForStateChange releases it. Init has to run
 * before the first Toggle, since it makes the machine and the props.
 */
#include "menus/PauseMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObj.h"
#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/SoundManager.h"
#include "engine/StateManager.h"
#include "engine/TextureTypes.h"
#include "engine/WorldFreeze.h"
#include "graphics/FontManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "levels/LevelScript.h"
#include "menus/Credits.h"
#include "menus/MenuInput.h"
#include "menus/MenuPieces.h"
#include "player/Player.h"

namespace namePauseMenu
{
namespace
{
using MenuPieces::kGreen;
using MenuPieces::kRed;
using MenuPieces::kWhite;

constexpr int kMenuPictureType = 13;
constexpr int kPortraitType = 7;
constexpr int kBarTexture = 700;
constexpr int kBackgroundLayer = 20;
constexpr int kBarLayer = 21;
constexpr int kTextLayer = 28; // above the credits roll its credits page plays (layers 26 and 27)
constexpr int kHowToPlayLayer = 25;
constexpr float kBackgroundAlpha = 0.5f;
constexpr float kBackgroundOutX = 100.0f;
constexpr float kBackgroundInX = 20.0f;
constexpr float kBackgroundSpeed = 10.0f; // proportional, real time
constexpr float kBarOutX = 60.0f;
constexpr float kBarSelectedX = 35.0f;
constexpr float kBarSelectedLeftX = 30.0f; // the buttons that sit further left
// Bar i sits at 6 - 3 * i: bar 0 at 6, bar 5 at -9, bar 6 at -12. The y values of the selectable
// texts in kTexts follow the same grid, so a change here has to be made there too.
constexpr float kBarTopY = 6.0f;
constexpr float kBarStepY = 3.0f;
constexpr float kBarWidth = 30.0f;
constexpr float kBarHeight = 3.25f;
constexpr float kGaugeHeight = 2.25f;
constexpr float kBarSpeed = 15.0f;  // proportional, real time
constexpr float kTextSpeed = 20.0f; // proportional, real time
constexpr float kTextOutShift = 50.0f; // a hidden page waits this far right of its place, or off the screen
// The game font's capitals run a little wider than the layout below was drawn for: every text sits
// further left by this share of its glyph size, so the longest lines ("PAUSED", "HOW TO PLAY", the
// page titles) end inside the screen.
constexpr float kFontFitShiftPerScale = -0.75f;
// The gauge keeps its width and slides instead: a setting of 1 puts it at 35, level with a
// selected bar, 0.5 at 43.75 and 0 at 52.5.
constexpr float kGaugeFullX = 52.5f;   // gauge x = kGaugeFullX - kGaugeTravel * setting
constexpr float kGaugeTravel = 17.5f;
constexpr float kDimAlpha = 0.75f; // the fade screen behind the open menu
constexpr float kFadeSpeed = 2.0f; // alpha per second, real time
constexpr float kBlurLimit = 1.5f;
constexpr float kVolumeStep = 0.1f;
constexpr float kCaptionScale = 4.0f;
constexpr float kTitleScale = 10.0f;
constexpr int kLongLine = 30;
constexpr int kCreditsMusic = 16;

struct TextRow
{
    const char* text;
    float homeX;
    float y;
    // A title gets the larger glyphs and disappears at once when its page is hidden, instead of
    // staying visible while it slides out.
    bool title;
    // Raises the text's line length to kLongLine; the other texts keep the default of TextItem.
    bool longLine;
};

// Home places; a page's texts slide in from kTextOutShift to the right of them.
constexpr TextRow kTexts[PauseMenu::kTextCount] = {
    {"PAUSED", 13.0f, 11.0f, true, false},          {"SOUND", 28.5f, 3.0f, false, false},
    {"VIDEO", 29.0f, 0.0f, false, false},           {"HOW TO PLAY", 19.5f, -3.0f, false, false},
    {"CREDITS", 26.5f, -6.0f, false, false},        {"QUIT", 31.5f, -12.0f, false, false},
    {"RESUME", 26.5f, -9.0f, false, false},         {"SOUND", 17.5f, 11.0f, true, false},
    {"VOLUME CONTROL", -4.0f, 6.0f, false, true},   {"GLOBAL", 27.5f, 6.0f, false, true},
    {"BGM", 32.25f, 3.0f, false, true},             {"SFX", 34.0f, 0.0f, false, true},
    {"SOUND", 11.5f, -3.0f, false, true},           {"GLOBAL", 27.5f, -3.0f, false, true},
    {"BGM", 32.25f, -6.0f, false, true},            {"SFX", 34.0f, -9.0f, false, true},
    {"BACK", 31.0f, -12.0f, false, false},          {"VIDEO", 19.0f, 11.0f, true, false},
    {"FULLSCREEN", 21.0f, -9.0f, false, true},      {"BACK", 31.0f, -12.0f, false, false},
    {"HOW TO PLAY", -14.0f, 11.0f, true, false},     {"BACK", 31.0f, -12.0f, false, false},
    {"CREDITS", 14.5f, 11.0f, true, false},         {"BACK", 31.0f, -12.0f, false, false},
    {"QUIT", 25.0f, 11.0f, true, false},            {"YES", 33.5f, -9.0f, false, true},
    {"NO", 34.25f, -12.0f, false, false},
};

float ScaleOf(int text)
{
    return kTexts[text].title ? kTitleScale : kCaptionScale;
}

float HomeX(int text)
{
    // The shift grows with the glyphs: "PAUSED" goes from 13 to 13 - 7.5 = 5.5, while the "SOUND"
    // row goes from 28.5 to 25.5.
    return kTexts[text].homeX + kFontFitShiftPerScale * ScaleOf(text);
}

// Where a hidden page's text waits: past the right edge of the screen with its first glyph, so no
// page shows another's leftovers (the big "HOW TO PLAY" starts far enough left to come back in view).
float HiddenX(int text)
{
    // Half the view's height at the fixed distance, times the aspect, gives half its width. For
    // the big "HOW TO PLAY" the plain shift gives just -21.5 + 50 = 28.5, which is why the screen
    // edge is compared as well.
    const float screenHalfWidth =
        GraphicsManager::kScreenFixedDistance * std::tan(GraphicsManager::kFieldOfView / 2.0f) * GraphicsManager::kAspect;
    return std::max(HomeX(text) + kTextOutShift, screenHalfWidth + 0.5f * ScaleOf(text));
}

// Indices into kTexts. "GLOBAL", "BGM" and "SFX" occur twice there: 9 to 11 are the volume rows,
// 13 to 15 the mute switches coloured here.
constexpr int kMasterMuteText = 13;
constexpr int kMusicMuteText = 14;
constexpr int kEffectsMuteText = 15;
constexpr int kFullscreenText = 18;

struct ButtonState
{
    const char* name;
    // Index into selectionBars, shared between pages: bar 5 serves RESUME, the effects mute,
    // FULLSCREEN and the YES of the quit page.
    int bar;
    float selectedX;
    bool red; // the volume rows colour their bar
    // Run while the cursor is on the row; null for rows that do nothing but lead to another state.
    void (PauseMenu::*update)();
};


// The cursor's columns: down goes to the next, up to the one before; neither wraps.
const char* const kMainColumn[] = {"SoundButtonState",  "VideoButtonState",  "HowToPlayButtonState",
                                   "CreditButtonState", "ResumeButtonState", "BackToMainMenuButtonState"};
// In cursor order, which is also the order of bars 0 to 6, so moving down the column moves the
// highlight down the screen.
const char* const kSoundColumn[] = {"GlobalVolumeControlState", "BGMVolumeControlState", "SFXVolumeControlState",
                                    "GlobalMuteButtonState",    "BGMMuteButtonState",    "SFXMuteButtonState",
                                    "MusicBackButtonState"};

// Makes a state a pass-through: its entry work is done, then the machine goes on without input.
bool Always()
{
    return true;
}

void ColourMute(TextItem& text, bool muted)
{
    text.colour = muted ? kRed : kGreen;
}

PauseMenu* CreatePauseMenu()
{
    return new PauseMenu();
}

void InitPauseMenu(PauseMenu& menu)
{
    menu.Init();
}

bool IsPauseMenuOpen(const PauseMenu& menu)
{
    // holdingWorld is used rather than isOpen because choosing YES hides the menu and clears
    // isOpen while the world is still frozen. The menu thus counts as open until the change of
    // state.
    return menu.holdingWorld;
}

void TogglePauseMenu(PauseMenu& menu)
{
    menu.Toggle();
}

void ShutPauseMenu(PauseMenu& menu)
{
    menu.ShutForStateChange();
}

void DestroyPauseMenu(PauseMenu* menu)
{
    delete menu;
}

// The initialiser is there for its side effect: the hooks are registered during static
// initialisation, with no call from elsewhere. The bool merely gives the lambda something to
// initialise.
const bool kRegistered = [] {
    nameSceneManager::PauseMenuHooks hooks;
    hooks.create = CreatePauseMenu;
    hooks.init = InitPauseMenu;
    hooks.isOpen = IsPauseMenuOpen;
    hooks.toggle = TogglePauseMenu;
    hooks.shut = ShutPauseMenu;
    hooks.destroy = DestroyPauseMenu;
    nameSceneManager::RegisterPauseMenu(hooks);
    return true;
}();
}

// Prepares just the texts, which are members. They start at their waiting places, so the first
// ShowPage has a distance to slide them.
PauseMenu::PauseMenu()
{
    for (int i = 0; i < kTextCount; ++i)
    {
        const TextRow& row = kTexts[i];
        TextItem& text = texts[i];
        text.SetText(row.text);
        text.position = Vector3(HiddenX(i), row.y, 0.0f);
        const float scale = ScaleOf(i);
        text.scale = Vector3(scale, scale, 0.0f);
        text.layer = kTextLayer;
        if (row.longLine)
            text.lineLength = kLongLine;
    }
}

PauseMenu::~PauseMenu()
{
    // The font manager's list holds pointers to these members, so they have to leave it before
    // their storage goes.
    for (TextItem& text : texts)
        MenuPieces::RemoveText(&text);
    // EndCredits would also touch the backdrop prop, which does not exist if Init was not run. The
    // machine is checked for the same reason.
    DestroyCredits();
    if (stateMachine)
        gStateManager.DestroyStateMachine(stateMachine);
}

void PauseMenu::Init()
{
    BuildMachine();
    MakeProps();
    MakeTexts();
    // Comes last because it walks the bars and gauges MakeProps has just created.
    HideAll();
}

void PauseMenu::MakeProps()
{
    background = MenuPieces::MakeProp("Pause_BG", kMenuPictureType, TEXTURE_TYPE::FADESCREENBLK, kBackgroundLayer,
                                      Vector3(kBackgroundOutX, 0, 0), Vector3(100, 32.5f, 0));
    // The menu keeps plain pointers to its props, so they must outlast a level's teardown;
    // otherwise the next opening would use destroyed objects.
    background->persistent = true;
    background->alpha = kBackgroundAlpha;
    MenuPieces::Show(background, false);
    // The roll was laid out for a black screen: on its page the dimmed level and the hero's HUD, which
    // its header would cover, go black behind it.
    creditsBackdrop = MenuPieces::MakeProp("Pause_CreditsBG", kMenuPictureType, TEXTURE_TYPE::FADESCREENBLK,
                                           kBackgroundLayer, Vector3(), Vector3(80, 50, 0));
    creditsBackdrop->persistent = true;
    MenuPieces::Show(creditsBackdrop, false);
    for (int i = 0; i < kBarCount; ++i)
    {
        auto* bar = MenuPieces::MakeProp("pause_selection_bar", kMenuPictureType, kBarTexture, kBarLayer,
                                         Vector3(kBarOutX, kBarTopY - kBarStepY * i, 0),
                                         Vector3(kBarWidth, kBarHeight, 0));
        bar->persistent = true;
        selectionBars.push_back(bar);
    }
    for (int i = 0; i < kGaugeCount; ++i)
    {
        // Gauge i lies on the row of bar i but is 2.25 high against 3.25, so the red highlight of
        // a volume row shows above and below it.
        auto* gauge = MenuPieces::MakeProp("pause_selection_bar", kMenuPictureType, kBarTexture, kBarLayer,
                                           Vector3(kBarOutX, kBarTopY - kBarStepY * i, 0),
                                           Vector3(kBarWidth, kGaugeHeight, 0));
        gauge->persistent = true;
        gauge->colour = kGreen;
        volumeGauges.push_back(gauge);
    }
}

void PauseMenu::MakeTexts()
{
    for (TextItem& text : texts)
        gFontManager.AddText(&text);
}

void PauseMenu::BuildMachine()
{
    stateMachine = gStateManager.CreateStateMachine(this, false);
    stateMachine->SetName("PauseMenuSM");
    auto& sm = *stateMachine;
    sm.AddState("StartState", &PauseMenu::StartStateOnEnter, nullptr, nullptr);
    sm.AddState("EnterSoundState", &PauseMenu::EnterSoundStateOnEnter, nullptr, nullptr);
    sm.AddState("EnterHowToPlayState", &PauseMenu::EnterHowToPlayStateOnEnter, nullptr, nullptr);
    // The music is stopped on leaving this state, after OnEnter has made the roll. The Always
    // transition below brings that exit about without a press.
    sm.AddState("EnterCreditState", &PauseMenu::EnterCreditStateOnEnter, nullptr,
                [](PauseMenu&) { nameLevelScript::StopMusic(kCreditsMusic); });
    sm.AddState("EnterVideoState", &PauseMenu::EnterVideoStateOnEnter, nullptr, nullptr);
    sm.AddState("EnterExitState", &PauseMenu::EnterExitStateOnEnter, nullptr, nullptr);
    sm.AddState("ExitSoundState", &PauseMenu::ExitSoundStateOnEnter, nullptr, nullptr);
    sm.AddState("ExitVideoState", [](PauseMenu& menu) { menu.HidePage(kVideoPage); }, nullptr, nullptr);
    sm.AddState("ExitExitState", [](PauseMenu& menu) { menu.HidePage(kQuitPage); }, nullptr, nullptr);
    sm.AddState("ExitCreditState", &PauseMenu::ExitCreditStateOnEnter, nullptr, nullptr);
    sm.AddState("ExitHowToPlayState", &PauseMenu::ExitHowToPlayStateOnEnter, nullptr, nullptr);
    sm.AddState("EndState", &PauseMenu::EndStateOnEnter, nullptr, nullptr);
    // Each button is a state whose bar slides in while the cursor is on it.
    static const ButtonState kButtons[] = {
        {"SoundButtonState", 1, kBarSelectedX, false, nullptr},
        {"VideoButtonState", 2, kBarSelectedX, false, nullptr},
        {"HowToPlayButtonState", 3, kBarSelectedX, false, nullptr},
        {"CreditButtonState", 4, kBarSelectedX, false, nullptr},
        {"ResumeButtonState", 5, kBarSelectedX, false, nullptr},
        {"BackToMainMenuButtonState", 6, kBarSelectedX, false, nullptr},
        {"GlobalVolumeControlState", 0, kBarSelectedX, true, &PauseMenu::MasterVolumeRow},
        {"BGMVolumeControlState", 1, kBarSelectedX, true, &PauseMenu::MusicVolumeRow},
        {"SFXVolumeControlState", 2, kBarSelectedX, true, &PauseMenu::EffectsVolumeRow},
        {"GlobalMuteButtonState", 3, kBarSelectedX, false, &PauseMenu::MasterMuteRow},
        {"BGMMuteButtonState", 4, kBarSelectedX, false, &PauseMenu::MusicMuteRow},
        {"SFXMuteButtonState", 5, kBarSelectedX, false, &PauseMenu::EffectsMuteRow},
        {"MusicBackButtonState", 6, kBarSelectedX, false, nullptr},
        {"FullscreenButtonState", 5, kBarSelectedLeftX, false, &PauseMenu::FullscreenRow},
        {"VideoBackButtonState", 6, kBarSelectedX, false, nullptr},
        {"CreditBackButtonState", 6, kBarSelectedLeftX, false, nullptr},
        {"HowToPlayBackButtonState", 6, kBarSelectedLeftX, false, nullptr},
        {"BackToMainMenuYesState", 5, kBarSelectedX, false, &PauseMenu::QuitYesRow},
        {"BackToMainMenuNoState", 6, kBarSelectedX, false, nullptr},
    };
    for (const ButtonState& button : kButtons)
    {
        // Copied to locals so that the lambdas below capture plain values; they are called long
        // after this loop has ended.
        const int bar = button.bar;
        const float x = button.selectedX;
        const bool red = button.red;
        sm.AddState(
            button.name,
            [bar, x, red](PauseMenu& menu) {
                menu.SelectRow(bar, x);
                // DeselectRow slides the bar out but leaves it red; ExitSoundState turns it white
                // again.
                if (red)
                    menu.selectionBars[bar]->colour = kRed;
            },
            button.update, [bar](PauseMenu& menu) { menu.DeselectRow(bar); });
    }

    sm.GetState("StartState")->AddTransition("SoundButtonState", Always);
    sm.GetState("EnterSoundState")->AddTransition("GlobalVolumeControlState", Always);
    sm.GetState("EnterVideoState")->AddTransition("FullscreenButtonState", Always);
    sm.GetState("EnterHowToPlayState")->AddTransition("HowToPlayBackButtonState", Always);
    sm.GetState("EnterCreditState")->AddTransition("CreditBackButtonState", Always);
    sm.GetState("EnterExitState")->AddTransition("BackToMainMenuYesState", Always);
    // The way back leads through "StartState", because that state slides the main page in and puts
    // bars and gauges back at their outer places. HidePage moves texts alone, so this is also what
    // clears the gauges off the screen.
    for (const char* page : {"ExitSoundState", "ExitVideoState", "ExitHowToPlayState", "ExitCreditState", "ExitExitState"})
        sm.GetState(page)->AddTransition("StartState", Always);

    constexpr int kMainCount = sizeof(kMainColumn) / sizeof(kMainColumn[0]);
    // Neighbours in the column are linked in both directions: six rows make five links down and
    // five up. Inserting a name into the array is enough to link its row, provided a state of that
    // name was added above.
    for (int i = 0; i + 1 < kMainCount; ++i)
        sm.GetState(kMainColumn[i])->AddTransition(kMainColumn[i + 1], MenuInput::Down);
    for (int i = 1; i < kMainCount; ++i)
        sm.GetState(kMainColumn[i])->AddTransition(kMainColumn[i - 1], MenuInput::Up);
    sm.GetState("SoundButtonState")->AddTransition("EnterSoundState", MenuInput::Confirm);
    sm.GetState("VideoButtonState")->AddTransition("EnterVideoState", MenuInput::Confirm);
    sm.GetState("HowToPlayButtonState")->AddTransition("EnterHowToPlayState", MenuInput::Confirm);
    sm.GetState("CreditButtonState")->AddTransition("EnterCreditState", MenuInput::Confirm);
    // "EndState" has no transition out: its entry pauses the machine, and the next opening forces
    // "StartState".
    sm.GetState("ResumeButtonState")->AddTransition("EndState", MenuInput::Confirm);
    sm.GetState("BackToMainMenuButtonState")->AddTransition("EnterExitState", MenuInput::Confirm);

    constexpr int kSoundCount = sizeof(kSoundColumn) / sizeof(kSoundColumn[0]);
    for (int i = 0; i + 1 < kSoundCount; ++i)
        sm.GetState(kSoundColumn[i])->AddTransition(kSoundColumn[i + 1], MenuInput::Down);
    for (int i = 1; i < kSoundCount; ++i)
        sm.GetState(kSoundColumn[i])->AddTransition(kSoundColumn[i - 1], MenuInput::Up);
    // Confirm leaves the sound page from BACK alone. The mute rows use the same press for their
    // switch, so a Confirm transition on them would compete with it.
    sm.GetState("MusicBackButtonState")->AddTransition("ExitSoundState", MenuInput::Confirm);

    sm.GetState("FullscreenButtonState")->AddTransition("VideoBackButtonState", MenuInput::Down);
    sm.GetState("VideoBackButtonState")->AddTransition("FullscreenButtonState", MenuInput::Up);
    sm.GetState("VideoBackButtonState")->AddTransition("ExitVideoState", MenuInput::Confirm);
    sm.GetState("HowToPlayBackButtonState")->AddTransition("ExitHowToPlayState", MenuInput::Confirm);
    sm.GetState("CreditBackButtonState")->AddTransition("ExitCreditState", MenuInput::Confirm);
    sm.GetState("BackToMainMenuYesState")->AddTransition("BackToMainMenuNoState", MenuInput::Down);
    sm.GetState("BackToMainMenuNoState")->AddTransition("BackToMainMenuYesState", MenuInput::Up);
    sm.GetState("BackToMainMenuNoState")->AddTransition("ExitExitState", MenuInput::Confirm);

    sm.SetInitialState("StartState");
    // A paused machine is what Toggle takes for a closed menu, so the first toggle opens it.
    sm.paused = true;
}

void PauseMenu::Toggle()
{
    // Once YES is chosen the machine is paused too, so a further toggle goes to Open, which
    // refuses while the fade to the title is pending.
    if (stateMachine->paused)
        Open();
    else
        Close();
}

void PauseMenu::Open()
{
    // Without a player there is no level to pause, and while the player's own menu is open this
    // one stays shut.
    const namePlayer::Player* player = gGameStateManager.player;
    if (!player || player->menu.isOpen)
        return;
    // The fade to another state holds the screen: opening now would tween it away under the fade.
    if (gSceneManager.StateFadePending())
        return;
    const float* fade = &gSceneManager.fadeScreen->alpha;
    // Has to be read before "StartState" is forced, since its entry starts a tween of this same
    // alpha towards 0.75.
    foundFadeAlpha = *fade;
    // Cleared first, so that a fade remembered from an earlier opening is not restarted when none
    // is running now.
    foundFade.reset();
    // A copy of the tween is kept, not the pointer, because the menu's own dimming takes over this
    // alpha.
    if (const Tween* running = gProcessManager.FindTween(fade))
        foundFade = *running;
    stateMachine->paused = false;
    stateMachine->ForceState("StartState");
    // The time found here, such as a slow motion in progress, is what EndState gives back.
    foundTime = FreezeWorld();
    holdingWorld = true;
    isOpen = true;
}

void PauseMenu::Close()
{
    // Forcing "EndState" jumps over the page's own exit state, which would have removed the roll
    // or the picture, so both are cleared here whichever page is open. RESUME needs neither call,
    // as it is chosen from the main page.
    EndCredits();
    DestroyHowToPlayPicture();
    stateMachine->ForceState("EndState");
    isOpen = false;
    namePlayer::Player* player = gGameStateManager.player;
    if (player && player->running)
        player->stateMachine->ForceState("IdleState");
}

void PauseMenu::ShutForStateChange()
{
    // With the menu closed there is nothing to let go, so a change of state then passes without
    // touching anything.
    if (!holdingWorld)
        return;
    EndCredits();
    DestroyHowToPlayPicture();
    // Does not go through "EndState": that would tween the fade screen and loading text while the
    // change of state is using them. Pausing directly leaves the machine ready for the next Open.
    stateMachine->paused = true;
    HideAll();
    MenuPieces::Show(background, false);
    // Placed at once instead of tweened, so the next opening slides the background in from its
    // outer place.
    MenuPieces::Place(background, kBackgroundOutX, background->position.y);
    // The slow motion or fade of the level left behind is not the next state's.
    ReleaseWorld(WorldTime{});
}

void PauseMenu::ReleaseWorld(const WorldTime& time)
{
    // Closing and a later change of state can both come here; the flag keeps the world from being
    // thawed twice.
    if (!holdingWorld)
        return;
    ThawWorld(time);
    holdingWorld = false;
}

// Undoes the dimming in one of two ways. If a fade was running when the menu opened, it goes on
// from where it stood: found at 0.4 on its way to 0, it restarts at 0.4 with its old target, speed
// and event. Otherwise the screen starts from black and clears to the alpha found, which from 1 to
// 0 at 2 per second takes half a second.
void PauseMenu::GiveBackFadeScreen()
{
    float* alpha = &gSceneManager.fadeScreen->alpha;
    if (foundFade)
    {
        *alpha = foundFadeAlpha;
        gProcessManager.AddTween(foundFade->target, foundFade->speed, alpha, foundFade->useScaledTime,
                                 foundFade->proportional, foundFade->eventId, foundFade->eventArg);
        return;
    }
    *alpha = 1.0f;
    gProcessManager.AddTween(foundFadeAlpha, kFadeSpeed, alpha, false, false, gSceneManager.loadingHiddenCallback,
                             nullptr);
}

// Hides without moving the texts, so a caller that wants them back at their waiting places has to
// call HidePage too, as LeaveMenu does.
void PauseMenu::HideAll()
{
    for (TextItem& text : texts)
        text.visible = false;
    SetBarsVisible(false);
    isOpen = false;
}

void PauseMenu::SetBarsVisible(bool show)
{
    for (auto* bar : selectionBars)
    {
        MenuPieces::Show(bar, show);
        // Shown or hidden, the bars are put at the outer place, so a row selected afterwards
        // slides in from the edge.
        MenuPieces::Place(bar, kBarOutX, bar->position.y);
    }
    for (auto* gauge : volumeGauges)
    {
        MenuPieces::Show(gauge, show);
        MenuPieces::Place(gauge, kBarOutX, gauge->position.y);
    }
}

void PauseMenu::ShowPage(Page page)
{
    // page.last is one past the page's last text.
    for (int i = page.first; i < page.last; ++i)
    {
        texts[i].visible = true;
        // The first false keeps the tween off scaled time: the menu has to move while the world is
        // frozen.
        gProcessManager.AddTween(HomeX(i), kTextSpeed, &texts[i].position.x, false, true);
    }
}

void PauseMenu::HidePage(Page page)
{
    for (int i = page.first; i < page.last; ++i)
    {
        // The next page's heading slides into the same row: this one, sliding out, would cross it.
        if (kTexts[i].title)
            texts[i].visible = false;
        // Texts other than the title stay visible while they slide, so the old page is seen
        // leaving as the new one comes in.
        gProcessManager.AddTween(HiddenX(i), kTextSpeed, &texts[i].position.x, false, true);
    }
}

void PauseMenu::SelectRow(int bar, float x)
{
    auto* prop = selectionBars[bar];
    // Moves x alone, since the bar's y already belongs to its row. A tween, unlike Place, lets the
    // old bar slide out while the new one slides in.
    gProcessManager.AddObjectTween(x, prop, &prop->position.x, kBarSpeed, false);
}

void PauseMenu::DeselectRow(int bar)
{
    auto* prop = selectionBars[bar];
    gProcessManager.AddObjectTween(kBarOutX, prop, &prop->position.x, kBarSpeed, false);
}

// The master's mute shows on the other two switches as well, whatever their own flags say.
void PauseMenu::UpdateMuteColours()
{
    ColourMute(texts[kMasterMuteText], gSoundManager.masterMuted);
    ColourMute(texts[kMusicMuteText], gSoundManager.masterMuted || gSoundManager.musicMuted);
    ColourMute(texts[kEffectsMuteText], gSoundManager.masterMuted || gSoundManager.effectsMuted);
}

void PauseMenu::UpdateGauges()
{
    const float settings[kGaugeCount] = {gSoundManager.masterVolume.setting, gSoundManager.musicVolume.setting,
                                         gSoundManager.effectsVolume.setting};
    // The settings are listed in the order of the gauges and of the volume rows: master, music,
    // effects.
    for (int k = 0; k < kGaugeCount; ++k)
    {
        auto* gauge = volumeGauges[k];
        gProcessManager.AddObjectTween(kGaugeFullX - kGaugeTravel * settings[k], gauge, &gauge->position.x, kBarSpeed,
                                       false);
    }
}

// Runs on opening and again on each return from a page, so it sets fixed values and targets that
// can be repeated without harm.
void PauseMenu::StartStateOnEnter()
{
    gGraphicsManager.blurOn = true;
    gGraphicsManager.blurLimit = kBlurLimit;
    gProcessManager.AddTween(kDimAlpha, kFadeSpeed, &gSceneManager.fadeScreen->alpha, false, false);
    // Has to come before the transition to the first row: it sends the bars to the outer place,
    // which would undo a selection already made.
    SetBarsVisible(true);
    MenuPieces::Show(background, true);
    gProcessManager.AddObjectTween(kBackgroundInX, background, &background->position.x, kBackgroundSpeed, false);
    ShowPage(kMainPage);
}

// Shared by resume and quit. It leaves the fade screen and the world alone, because quitting still
// needs both held.
void PauseMenu::LeaveMenu(Page page)
{
    stateMachine->paused = true;
    HideAll();
    // After HideAll this is not seen; it takes the page's texts back to their waiting places, so
    // that they slide in again at the next opening.
    HidePage(page);
    MenuPieces::Show(background, false);
    gProcessManager.AddObjectTween(kBackgroundOutX, background, &background->position.x, kBackgroundSpeed, false);
}

void PauseMenu::EndStateOnEnter()
{
    // RESUME's confirm (A, Enter or Space) is the menu's: the world runs again within this frame, and
    // the hero must not take the same A or Space for a jump.
    gInputManager.SpendPresses();
    gGraphicsManager.blurOn = false;
    GiveBackFadeScreen();
    gProcessManager.AddTween(0.0f, kFadeSpeed, &gSceneManager.loadingText.alpha, false, false);
    // Gives back the time found on opening, slow motion included, where ShutForStateChange passes
    // a default WorldTime.
    ReleaseWorld(foundTime);
    LeaveMenu(kMainPage);
}

void PauseMenu::EnterSoundStateOnEnter()
{
    HidePage(kMainPage);
    ShowPage(kSoundPage);
    // The same settings can be changed from the title menu, so colours and gauges are taken afresh
    // on entry. The gauges slide in from where "StartState" left them.
    UpdateMuteColours();
    UpdateGauges();
}

void PauseMenu::EnterVideoStateOnEnter()
{
    HidePage(kMainPage);
    ShowPage(kVideoPage);
    ColourFullscreenText();
}

void PauseMenu::EnterHowToPlayStateOnEnter()
{
    HidePage(kMainPage);
    ShowPage(kHowToPlayPage);
    // Made anew on each visit and destroyed on leaving, so the pointer also tells whether the page
    // is showing.
    howToPlayPicture = MenuPieces::MakeProp("Howtoplay", kPortraitType, TEXTURE_TYPE::PAUSEBG, kHowToPlayLayer,
                                            Vector3(-7, -4, 0), Vector3(45, 23, 0));
    howToPlayPicture->persistent = true;
}

void PauseMenu::EnterCreditStateOnEnter()
{
    HidePage(kMainPage);
    ShowPage(kCreditsPage);
    // The roll and the picture belong to the menu, which may still show them when the level ends
    // (the window closed on a page): the level's teardown must leave them to the menu.
    credits = new CREDIT::CreditClass(true);
    credits->stateMachine->SetInitialState("PresidentState");
    MenuPieces::Show(creditsBackdrop, true);
}

void PauseMenu::EnterExitStateOnEnter()
{
    HidePage(kMainPage);
    ShowPage(kQuitPage);
}

void PauseMenu::ExitSoundStateOnEnter()
{
    HidePage(kSoundPage);
    // Bars 1 and 2 also highlight SOUND and VIDEO on the main page, where the red of the volume
    // rows would otherwise remain.
    for (int bar = 0; bar < kGaugeCount; ++bar)
        selectionBars[bar]->colour = kWhite;
}

void PauseMenu::ExitHowToPlayStateOnEnter()
{
    HidePage(kHowToPlayPage);
    DestroyHowToPlayPicture();
}

void PauseMenu::ExitCreditStateOnEnter()
{
    HidePage(kCreditsPage);
    EndCredits();
}

void PauseMenu::VolumeRow(nameSoundManager::SoundManager::VolumeControl& control, bool& muted)
{
    // Right lowers the volume here: its gauge slides right, off the panel.
    for (const float change : {MenuInput::Right() ? -kVolumeStep : 0.0f, MenuInput::Left() ? kVolumeStep : 0.0f})
    {
        // With both directions pressed in one frame the lowering step comes first: a setting of 1
        // goes to 0.9 and back to 1, while 0 stays at 0 and then rises to 0.1.
        if (change == 0.0f)
            continue;
        MenuPieces::ChangeVolume(control, muted, change);
        // A step rewrites the mute flag too: reaching 0 mutes the volume and leaving it unmutes,
        // so the switch colours change along with the gauge.
        UpdateMuteColours();
        UpdateGauges();
    }
}

void PauseMenu::MasterVolumeRow()
{
    VolumeRow(gSoundManager.masterVolume, gSoundManager.masterMuted);
}

void PauseMenu::MusicVolumeRow()
{
    VolumeRow(gSoundManager.musicVolume, gSoundManager.musicMuted);
}

void PauseMenu::EffectsVolumeRow()
{
    VolumeRow(gSoundManager.effectsVolume, gSoundManager.effectsMuted);
}

// The switch arrives as a member function pointer, so the three mute rows share the press test and
// the refresh.
void PauseMenu::MuteRow(void (nameSoundManager::SoundManager::*toggle)())
{
    if (!MenuInput::Confirm())
        return;
    (gSoundManager.*toggle)();
    UpdateMuteColours();
    // An unmute can bring back a level the gauge had gone to 0 from.
    UpdateGauges();
}

void PauseMenu::MasterMuteRow()
{
    MuteRow(&nameSoundManager::SoundManager::ToggleMasterMute);
}

void PauseMenu::MusicMuteRow()
{
    MuteRow(&nameSoundManager::SoundManager::ToggleMusicMute);
}

void PauseMenu::EffectsMuteRow()
{
    MuteRow(&nameSoundManager::SoundManager::ToggleEffectsMute);
}

void PauseMenu::ColourFullscreenText()
{
    // Read from the manager after the toggle, so the text shows the mode it reports rather than
    // the one asked for.
    texts[kFullscreenText].colour = gGraphicsManager.fullScreen ? kGreen : kRed;
}

void PauseMenu::FullscreenRow()
{
    if (!MenuInput::Confirm())
        return;
    gGraphicsManager.ToggleFullScreen();
    ColourFullscreenText();
}

// Does not use "EndState", which would thaw the world and tween the fade screen away under the
// fade just started. holdingWorld stays true until ShutForStateChange.
void PauseMenu::QuitYesRow()
{
    if (!MenuInput::Confirm())
        return;
    // The level, its player and the progress are left to the fade and the level's own teardown. The
    // world stays still under the fade, so nothing in it can ask for another state meanwhile; the
    // change of state lets it go.
    gSceneManager.FadeToState(GS_TITLE, 0.0f, nameSceneManager::StateFadeCause::PlayerQuit);
    LeaveMenu(kQuitPage);
}

void PauseMenu::DestroyCredits()
{
    // Deleting null does nothing, so callers need not know whether a roll exists; clearing the
    // pointer keeps a second call from deleting it twice.
    delete credits;
    credits = nullptr;
}

// Close and ShutForStateChange call this from whatever page is open, so it has to work without a
// roll.
void PauseMenu::EndCredits()
{
    DestroyCredits();
    MenuPieces::Show(creditsBackdrop, false);
}

void PauseMenu::DestroyHowToPlayPicture()
{
    if (!howToPlayPicture)
        return;
    // The object manager owns the picture, so its removal is queued there instead of deleting it
    // here. Clearing the pointer makes a repeated call return early.
    gGameObjectManager.QueueDestroy(howToPlayPicture);
    howToPlayPicture = nullptr;
}
}
