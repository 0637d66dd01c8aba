// SceneManager: engine manager (SubsystemId 13), one global object, gSceneManager.
// The presentation every level and actor shares: the fade to black that ends one game state and
// starts the next (with the "LOADING" text and the master volume), the area title card, the
// cinematic bars, the level-up display and the skill-point reminder, the floating numbers, the banner
// above the player, and the dialogue store with its dialogue box and portraits (Dialogue.cpp).
// Its props and texts are built once at start-up and are persistent, so level teardowns keep them.
// It animates them with tweens, learns of finished tweens through callbacks registered with the
// event manager, and runs the rest in Update (after the soul manager, before the font manager) on
// the scaled frame time; the fades and the title card's dimming run on real time. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/Subsystem.h"
#include "engine/Vector3.h"
#include "graphics/AreaTitle.h"
#include "graphics/Banner.h"
#include "graphics/DialogueData.h"
#include "graphics/FloatingText.h"
#include "graphics/HudReminder.h"
#include "graphics/TextItem.h"

namespace namePropsClass
{
class PropsClass;
}
namespace nameAnimationObj
{
class AnimationObjClass;
}
namespace namePauseMenu
{
class PauseMenu;
}
class Emitter;

namespace nameSceneManager
{
constexpr const char* kDialogueScript = "vor_iriv_ezire";
constexpr int kPlayerPortrait = 0;
constexpr int kVorirodPortrait = 1;

// Why a fade to another state was asked for. A fade under way keeps its state against a later
// request for another one, unless the later cause outranks it (StateFadeOutranks).
enum class StateFadeCause
{
    Ordinary,   // a level's exit, a menu's choice, a script's step, a development key
    Restart,    // the hero's death
    BossDefeat, // the end of a boss fight
    PlayerQuit, // QUIT in the pause menu
};
// The player's own QUIT wins over everything; the end of a boss fight wins over a restart.
bool StateFadeOutranks(StateFadeCause later, StateFadeCause pending);

// How the pause menu is made, started, asked whether it holds the world, shut and destroyed. The
// menus sit above this layer, so they register these from their own folder; the scene manager owns
// the one it makes.
struct PauseMenuHooks
{
    namePauseMenu::PauseMenu* (*create)() = nullptr;
    void (*init)(namePauseMenu::PauseMenu& menu) = nullptr;
    bool (*isOpen)(const namePauseMenu::PauseMenu& menu) = nullptr;
    // The level's pause key: opens or closes the menu (it may refuse, as PauseMenu::Toggle says).
    void (*toggle)(namePauseMenu::PauseMenu& menu) = nullptr;
    // At a change of state: the menu closes at once and lets the world go.
    void (*shut)(namePauseMenu::PauseMenu& menu) = nullptr;
    void (*destroy)(namePauseMenu::PauseMenu* menu) = nullptr;
};
// Safe from static initialisers. Without a registration the game runs without a pause menu.
void RegisterPauseMenu(const PauseMenuHooks& hooks);

// What the presentation asks of the level's hero: the area title and the dialogue hold it still, the
// level-up display and the banner stand above it, the skill-point reminder shows while it has points
// to spend, the level-up's orbs fly to it. The hero sits above this layer, so its folder registers
// these (player/HeroOnScreen.cpp); they are called only while the level has a hero.
struct HeroHooks
{
    const Vector3& (*position)() = nullptr;
    void (*freeze)() = nullptr;
    // 0: the hero moves again at once.
    void (*unfreezeAfter)(float seconds) = nullptr;
    bool (*hasSkillPoints)() = nullptr;
    // An orb worth nothing at `at` that flies to the hero for the show alone.
    void (*spawnShowOrb)(const Vector3& at, float speedFactor) = nullptr;
};
// Safe from static initialisers.
void RegisterHero(const HeroHooks& hooks);
// The registered hooks while the level has a hero (GameStateManager::player), otherwise null.
const HeroHooks* LevelHero();

// Whether the hero's skills screen shows, so the dialogue box ignores confirms under it. The player
// sits above this layer and registers it; safe from static initialisers. Unregistered, it never shows.
using SkillsScreenQuery = bool (*)();
void RegisterSkillsScreenQuery(SkillsScreenQuery isOpen);

class SceneManager : public Subsystem
{
public:
    // Also makes the pause menu and starts it, once the props and texts it sits among are up.
    void StartUp() override;
    // Destroys the pause menu and takes the LOADING text off the text list.
    void ShutDown() override;
    void Reserved() override {}
    void Update() override;

    // Fades to black, then switches to state (rate: alpha per second of real time; 0 means 1). A call
    // repeated while the fade runs carries the running fade on; the state changes once. A request for
    // another state while one is pending is dropped unless its cause outranks the pending one's; then
    // the fade goes on from where it stands to the new state. Once begun, the change is never lost: a
    // later tween on the fade screen's alpha only holds it up a frame.
    void FadeToState(int state, float rate = 0.0f, StateFadeCause cause = StateFadeCause::Ordinary);
    // From the first request until the game-state loop has left the state: the fade runs, or it has
    // ended and the state changes at the end of this frame.
    bool StateFadePending() const;
    // The end of the fade: every tween goes, a dialogue is closed completely whether it runs or is
    // still winding down, the pause menu is shut, the state is requested. stateId points to the
    // state's id.
    void ApplyStateChange(void* stateId);
    // Fades to black without a state change (0 means 1).
    void FadeToBlack(float rate);
    // Lifts the black screen and the LOADING text from opaque at rate (alpha per second of real
    // time); the loading-hidden callback runs once the screen is clear.
    void FadeInFromBlack(float rate);
    // Brings the master volume back up to its setting at rate per second, unless it is muted.
    void RestoreMasterVolume(float rate);
    void ShowAreaTitle(const std::string& name, unsigned colour);
    // Opens or closes the pause menu; nothing without one.
    void TogglePauseMenu();
    // Mode 1 only brings the bars in; any other mode opens the dialogue box once they are in.
    void ShowCinematicBars(int mode);
    void HideCinematicBars();
    // Puts the two bands where the bar's height says; run every frame after the tweens.
    void PlaceCinematicBands();
    void ShowBanner(const std::string& text, unsigned colour);
    void AddFloatingNumber(const Vector3& position, int value, unsigned colour);
    void AddFloatingText(const Vector3& position, const std::string& text, unsigned colour, float scale);
    // The level-up burst, shake, sound and banner; nothing without a player in the level.
    void ShowLevelUp();

    // Dialogue (Dialogue.cpp): a level starts a section of the script by its key; the player confirms
    // each line; GameStateManager::dialogueFinished tells the level it is over.
    void StartDialogue(const std::string& section);
    void EndDialogue();
    void OpenDialogueBox();
    // The dialogue box's input handler: shows the next line, or ends the dialogue after the last.
    void NextDialogueLine(void* unused);
    void HighlightSpeaker();
    void ShowPortrait(int index, bool leftSide);
    void OnDialogueTextHidden(void* unused);
    // The pause menu or the skills screen shows over the dialogue box: confirms are not its.
    bool DialogueCovered() const;

    // Levels open the pause menu only while this is set: not while a title card runs.
    bool canPause = true;
    // Made by the menus' registered hooks at start-up; null when none are registered. Levels toggle it
    // with TogglePauseMenu.
    namePauseMenu::PauseMenu* pauseMenu = nullptr;
    // Whether the pause menu holds the world (it shows, or its QUIT fades to the title), so the
    // dialogue box ignores confirms and the train's finale waits; set with the menu.
    std::function<bool()> isPauseMenuOpen;
    nameAnimationObj::AnimationObjClass* levelUpSprite = nullptr;
    int dialogueTextHiddenCallback = -1;
    int loadingHiddenCallback = -1;
    int stateChangeCallback = -1;
    int barsInCallback = -1;
    int barsOutCallback = -1;
    // Its y scale (tweened) is the bars' height; it is never drawn itself: the two bands are.
    namePropsClass::PropsClass* cinematicBar = nullptr;
    namePropsClass::PropsClass* cinematicBands[2] = {nullptr, nullptr}; // top, bottom
    TextItem loadingText;
    namePropsClass::PropsClass* fadeScreen = nullptr;
    namePropsClass::PropsClass* portraits[2] = {nullptr, nullptr};
    float savedTargetZoom = 60.0f;
    float savedZoomRate = 10.0f;
    bool dialogueActive = false;
    // From a dialogue's start until its line has dropped away after its end: until then it holds the
    // camera's zoom rate (savedZoomRate goes back to the camera then), the bars, portraits and line.
    bool dialogueHolds = false;
    int leftPortrait = 0;
    int rightPortrait = 0;
    TextItem dialogueText;
    int dialogueHandlerId = -1;
    bool levelUpShowing = false;
    Emitter* levelUpEmitter = nullptr;
    float levelUpTimer = 0.0f; // seconds
    FloatingTextRing floating;
    Banner banner;
    AreaTitle areaTitle;
    bool reminderOn = false;
    HudReminder reminder;
    DialogData dialog;

private:
    void MakePieces();
    void MakePauseMenu();
    void DestroyPauseMenu();
    // Puts the state fade back on the fade screen when a later tween on its alpha replaced it.
    void KeepStateFadeRunning();
    void UpdateAreaTitle(float dt);
    void UpdateLevelUp(float dt);
    // The fade has ended and the loop leaves the state at this frame's end: what the level starts now
    // (a talk trigger stepped on later in the frame, a title card, a cut-scene's bars or black) would
    // open in the next state, so it is not started.
    bool LeavingState() const;
    // Puts back at once what a dialogue holds: the bars, portraits, line and zoom rate, and while it
    // runs also its box, handler and camera settings.
    void CloseDialogueNow();
    // The dialogue lets go: the camera gets its zoom rate back and the line hides.
    void ReleaseDialogue();

    bool pauseAfterSkip = false; // a press ended the title card last frame; pausing comes back now
    bool fadingToState = false;
    bool stateChangeApplied = false; // the fade has ended; the loop leaves the state at the frame's end
    StateFadeCause stateFadeCause = StateFadeCause::Ordinary;
    float stateFadeRate = 1.0f; // alpha per second of the running state fade
};
}

extern nameSceneManager::SceneManager gSceneManager;
