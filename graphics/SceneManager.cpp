#include "graphics/SceneManager.h"

#include <cmath>
#include <limits>

#include "engine/AnimationObj.h"
#include "engine/Camera.h"
#include "engine/EventManager.h"
#include "engine/Factory.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/ObjectInfo.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "graphics/EffectFile.h"
#include "graphics/FontManager.h"
#include "graphics/GraphicsManager.h"

namespace nameSceneManager
{
namespace
{
constexpr float kBarsOutScaleY = 85.0f; // the cinematic bar prop's y scale with the bars off screen
constexpr float kBarsInScaleY = 50.0f;  // and with them in
constexpr float kBarsSpeed = 2.0f;      // proportional, scaled time
constexpr float kBarShare = 0.13f;      // each bar's share of the bar picture's height
constexpr float kPortraitRestY = -30.0f; // below the view
constexpr float kBlurLimit = 1.5f;
constexpr float kTitleDim = 0.75f;       // fade screen alpha behind a title card
constexpr float kTitleDimSpeed = 0.5f;   // alpha per second, real time
constexpr float kLoadingFadeSpeed = 1.0f; // alpha per second, real time
constexpr float kVolumeFadeSpeed = 1.0f;  // volume per second, real time
constexpr float kLevelUpShowTime = 1.5f;  // seconds
constexpr int kLevelUpOrbs = 20;
constexpr float kLevelUpOrbRadius = 15.0f; // units around the level-up sprite
constexpr float kLevelUpOrbSpeed = 1.3f;   // speed factor of the show's orbs
constexpr float kTwoPi = 6.28318530718f;
constexpr float kLevelUpHeight = 4.0f;     // units above the player
constexpr int kLevelUpSound = 4;
constexpr float kTitleNudgeSpeed = 1.0f;   // units per second while minus or equals is held
constexpr const char* kLevelUpTemplate = "LevelUpParticle";
constexpr const char* kLevelUpEffectFile = "./bin/data/particle_data/levelUp.json";

// Tween callbacks get a pointer to these after the call that set them has returned.
int pendingState = 0;
int barsMode = 0;

namePropsClass::PropsClass* MakeProp(const char* name, int type, int textureType, int layer, const Vector3& position,
                                     const Vector3& scale)
{
    ObjectInfo info = MakeObjectInfo(type, textureType, layer, position, scale, 0.0f, name);
    auto* prop = dynamic_cast<namePropsClass::PropsClass*>(CreateFromFactory("PropsFactory", "Props", &info));
    if (prop)
        prop->persistent = true;
    return prop;
}

float RateOrOne(float rate)
{
    return rate == 0.0f ? 1.0f : rate;
}

// The shake of the level-up display: at its start, and a stronger one as the sprite plays.
constexpr float kLevelUpShake = 15.0f;
constexpr float kLevelUpEndShake = 20.0f;
constexpr float kShakePeriod = 0.15f; // seconds per step
constexpr unsigned kShakeSteps = 6;

void Shake(float amplitude)
{
    if (Camera::Camera* camera = gGraphicsManager.camera)
        camera->StartShake(amplitude, kShakePeriod, kShakeSteps, 0);
}

bool Held(int key)
{
    return gInputManager.keys[key] && gInputManager.prevKeys[key];
}

PauseMenuHooks& RegisteredPauseMenu()
{
    static PauseMenuHooks hooks;
    return hooks;
}

SkillsScreenQuery& RegisteredSkillsScreenQuery()
{
    static SkillsScreenQuery isOpen = nullptr;
    return isOpen;
}

HeroHooks& RegisteredHero()
{
    static HeroHooks hooks;
    return hooks;
}
}

bool StateFadeOutranks(StateFadeCause later, StateFadeCause pending)
{
    if (later == StateFadeCause::PlayerQuit)
        return pending != StateFadeCause::PlayerQuit;
    return later == StateFadeCause::BossDefeat && pending == StateFadeCause::Restart;
}

void RegisterPauseMenu(const PauseMenuHooks& hooks)
{
    RegisteredPauseMenu() = hooks;
}

void RegisterSkillsScreenQuery(SkillsScreenQuery isOpen)
{
    RegisteredSkillsScreenQuery() = isOpen;
}

void RegisterHero(const HeroHooks& hooks)
{
    RegisteredHero() = hooks;
}

const HeroHooks* LevelHero()
{
    const HeroHooks& hooks = RegisteredHero();
    return gGameStateManager.player != nullptr && hooks.position != nullptr ? &hooks : nullptr;
}

bool SceneManager::DialogueCovered() const
{
    const SkillsScreenQuery skillsScreenOpen = RegisteredSkillsScreenQuery();
    return (isPauseMenuOpen && isPauseMenuOpen()) || (skillsScreenOpen && skillsScreenOpen());
}

void SceneManager::MakePauseMenu()
{
    DestroyPauseMenu();
    const PauseMenuHooks& hooks = RegisteredPauseMenu();
    if (!hooks.create)
        return;
    pauseMenu = hooks.create();
    hooks.init(*pauseMenu);
    isPauseMenuOpen = [this] { return pauseMenu && RegisteredPauseMenu().isOpen(*pauseMenu); };
}

void SceneManager::TogglePauseMenu()
{
    if (pauseMenu)
        RegisteredPauseMenu().toggle(*pauseMenu);
}

void SceneManager::DestroyPauseMenu()
{
    if (!pauseMenu)
        return;
    RegisteredPauseMenu().destroy(pauseMenu);
    pauseMenu = nullptr;
    isPauseMenuOpen = nullptr;
}

void SceneManager::MakePieces()
{
    portraits[kPlayerPortrait] = MakeProp("PlayerPortrait", GAME_OBJECT_TYPE::PROMPT_PICTURE,
                                          TEXTURE_TYPE::PLAYER_PORTRAIT, 18, Vector3(-20, kPortraitRestY, 0),
                                          Vector3(8, 8, 0));
    portraits[kVorirodPortrait] = MakeProp("VorirodPortrait", GAME_OBJECT_TYPE::PROMPT_PICTURE,
                                           TEXTURE_TYPE::LADY_PORTRAIT, 18, Vector3(-20, kPortraitRestY, 0),
                                           Vector3(8, 8, 0));
    cinematicBar = MakeProp("CinematicBar", GAME_OBJECT_TYPE::MENU_PICTURE, TEXTURE_TYPE::CINEMATIC_BARS, 17,
                            Vector3(), Vector3(80, kBarsOutScaleY, 0));
    // The bar picture is one quad taller than the screen whose middle is clear; only the two bands
    // that show are drawn, and closed they lie off the screen and are not drawn at all.
    cinematicBar->SetFlag(HIDDEN, true);
    cinematicBar->UpdateVisibility();
    for (namePropsClass::PropsClass*& band : cinematicBands)
        band = MakeProp("CinematicBand", GAME_OBJECT_TYPE::MENU_PICTURE, TEXTURE_TYPE::FADESCREENBLK, 17, Vector3(),
                        Vector3(80, 0, 0));
    PlaceCinematicBands();
    fadeScreen = MakeProp("FadeScreen", GAME_OBJECT_TYPE::FULL_SCREEN_PICTURE, TEXTURE_TYPE::FADESCREENBLK, 19,
                          Vector3(), Vector3(80, 50, 0));

    const Vector3 origin;
    const Vector3 levelUpScale(20, 20, 0);
    levelUpSprite = nameAnimationObj::AnimationObjClass::Create("levelup_sprite", TEXTURE_TYPE::LEVELUP, 2, &origin,
                                                                &levelUpScale);
    levelUpSprite->SetFlag(HIDDEN, true);
    levelUpSprite->persistent = true;

    ParticleSystem& particles = gGraphicsManager.particles;
    ParticleConfig config;
    ReadEffectFile(kLevelUpEffectFile, config);
    particles.templates[kLevelUpTemplate] = config;
    levelUpEmitter = particles.CreateEmitter(kLevelUpTemplate, kLevelUpTemplate, 0.0f, 0.0f, 0.0f, 20);

    // Layers are set before the texts are listed: the text list is sorted as items join it.
    dialogueText.visible = false;
    dialogueText.layer = 18;
    gFontManager.AddText(&dialogueText);
    for (TextItem& text : floating.texts)
        gFontManager.AddText(&text);
    gFontManager.AddText(&banner.text);
    gFontManager.AddText(&areaTitle.titleLine);
    gFontManager.AddText(&areaTitle.nameLine);
    gFontManager.AddText(&reminder.text);
}

void SceneManager::StartUp()
{
    dialog.Init();
    MakePieces();
    dialog.Load(kDialogueScript);

    dialogueTextHiddenCallback = gEventManager.RegisterCallback([this](void* arg) { OnDialogueTextHidden(arg); });
    barsInCallback = gEventManager.RegisterCallback([this](void* mode) {
        if (*static_cast<int*>(mode) == 0)
            OpenDialogueBox();
    });
    barsOutCallback = gEventManager.RegisterCallback([](void*) {});
    loadingHiddenCallback = gEventManager.RegisterCallback([this](void*) { loadingText.visible = false; });
    stateChangeCallback = gEventManager.RegisterCallback([this](void* state) { ApplyStateChange(state); });

    dialogueHandlerId = -1;
    MakePauseMenu();
    loadingText.SetText("LOADING");
    loadingText.visible = false;
    loadingText.alpha = 0.0f;
    loadingText.position = Vector3(25, -20, 0);
    loadingText.scale = Vector3(3, 3, 0);
    loadingText.lineLength = 20;
    loadingText.layer = 20;
    gFontManager.AddText(&loadingText);

    dialogueActive = false;
    dialogueHolds = false;
    canPause = true;
    pauseAfterSkip = false;
    levelUpShowing = false;
    banner.active = false;
    banner.fadingOut = false;
    areaTitle.active = false;
    reminderOn = false;
    levelUpTimer = 0.0f;
    banner.offsetY = 5.0f;
    banner.offsetX = 0.0f;
    areaTitle.timer = 0.0f;
    fadingToState = false;
    stateChangeApplied = false;
}

void SceneManager::ShutDown()
{
    DestroyPauseMenu();
    gFontManager.RemoveText(&loadingText);
}

void SceneManager::FadeToState(int state, float rate, StateFadeCause cause)
{
    // Past the fade's end the state changes at the end of this frame, whatever comes.
    if (!fadingToState && StateFadePending())
        return;
    if (fadingToState && !StateFadeOutranks(cause, stateFadeCause))
    {
        if (state != pendingState)
            return;
        cause = stateFadeCause;
    }
    pendingState = state;
    stateFadeCause = cause;
    gGraphicsManager.blurOn = false;
    if (areaTitle.active)
    {
        areaTitle.Cancel();
        canPause = true;
    }
    // The next state fades the volume back in to its setting; what an unmute returns to is the mute's.
    fadingToState = true;
    stateChangeApplied = false;
    gProcessManager.AddTween(std::numeric_limits<float>::epsilon(), kVolumeFadeSpeed,
                             &gSoundManager.masterVolume.volume, false, false);
    loadingText.visible = true;
    loadingText.alpha = 0.0f;
    stateFadeRate = RateOrOne(rate);
    gProcessManager.AddTween(1.0f, stateFadeRate, &fadeScreen->alpha, false, false, stateChangeCallback, &pendingState);
    gProcessManager.AddTween(1.0f, stateFadeRate, &loadingText.alpha, false, false);
}

bool SceneManager::StateFadePending() const
{
    return fadingToState || LeavingState();
}

bool SceneManager::LeavingState() const
{
    return stateChangeApplied && gGameStateManager.nextState != gGameStateManager.currentState;
}

void SceneManager::FadeInFromBlack(float rate)
{
    fadeScreen->alpha = 1.0f;
    gProcessManager.AddTween(0.0f, rate, &fadeScreen->alpha, false, false, loadingHiddenCallback);
    gProcessManager.AddTween(0.0f, rate, &loadingText.alpha, false, false);
}

void SceneManager::RestoreMasterVolume(float rate)
{
    nameSoundManager::SoundManager::VolumeControl& master = gSoundManager.masterVolume;
    if (!gSoundManager.masterMuted)
        gProcessManager.AddTween(master.setting, rate, &master.volume, false, false);
}

void SceneManager::KeepStateFadeRunning()
{
    if (!fadingToState)
        return;
    const Tween* fade = gProcessManager.FindTween(&fadeScreen->alpha);
    if (fade && fade->eventId == stateChangeCallback)
        return;
    // Someone tweened the fade screen since (a pause menu, a title card, a script's fade-in): the
    // fade to the new state goes on from wherever the alpha stands now, and so does LOADING.
    gProcessManager.AddTween(1.0f, stateFadeRate, &fadeScreen->alpha, false, false, stateChangeCallback, &pendingState);
    gProcessManager.AddTween(1.0f, stateFadeRate, &loadingText.alpha, false, false);
}

void SceneManager::ApplyStateChange(void* stateId)
{
    auto& tweens = gProcessManager.tweens;
    for (auto tween = tweens.begin(); tween != tweens.end();)
        tween = gProcessManager.RemoveTween(tween);
    if (dialogueHolds)
        CloseDialogueNow();
    if (pauseMenu)
        RegisteredPauseMenu().shut(*pauseMenu);
    fadingToState = false;
    stateChangeApplied = true;
    gGameStateManager.nextState = *static_cast<int*>(stateId);
}

void SceneManager::FadeToBlack(float rate)
{
    if (LeavingState())
        return;
    fadeScreen->alpha = 0.0f;
    gProcessManager.AddTween(1.0f, RateOrOne(rate), &fadeScreen->alpha, false, false);
}

void SceneManager::ShowAreaTitle(const std::string& name, unsigned colour)
{
    if (LeavingState())
        return;
    if (const HeroHooks* hero = LevelHero())
        hero->freeze();
    gProcessManager.AddTween(kTitleDim, kTitleDimSpeed, &fadeScreen->alpha, false, false);
    gGraphicsManager.blurOn = true;
    gGraphicsManager.blurLimit = kBlurLimit;
    gProcessManager.AddTween(0.0f, kLoadingFadeSpeed, &loadingText.alpha, false, false);
    canPause = false;
    areaTitle.Show(name, colour);
}

void SceneManager::ShowCinematicBars(int mode)
{
    if (LeavingState())
        return;
    barsMode = mode;
    if (mode == 1)
        gProcessManager.AddObjectTween(kBarsInScaleY, cinematicBar, &cinematicBar->scale.y, kBarsSpeed, true);
    else
        gProcessManager.AddObjectTween(kBarsInScaleY, cinematicBar, &cinematicBar->scale.y, kBarsSpeed, true,
                                       barsInCallback, &barsMode);
}

void SceneManager::PlaceCinematicBands()
{
    if (!cinematicBar || !cinematicBands[0] || !cinematicBands[1])
        return;
    // Each band is the bar picture's black share at its top and bottom edge, at the bar's height now.
    const float height = cinematicBar->scale.y;
    const float bandHeight = kBarShare * height;
    const float centre = 0.5f * (height - bandHeight);
    const float side[2] = {1.0f, -1.0f};
    for (int i = 0; i < 2; ++i)
    {
        namePropsClass::PropsClass* band = cinematicBands[i];
        *band->GetPosition() = Vector3(cinematicBar->position.x, cinematicBar->position.y + side[i] * centre, 0.0f);
        *band->GetScale() = Vector3(cinematicBar->scale.x, bandHeight, 0.0f);
        // Placed after the object manager's pass of this frame: the band is drawn where it is now.
        band->UpdateVisibility();
        band->UpdateTransform();
    }
}

void SceneManager::HideCinematicBars()
{
    gProcessManager.AddObjectTween(kBarsOutScaleY, cinematicBar, &cinematicBar->scale.y, kBarsSpeed, true,
                                   barsOutCallback, nullptr);
}

void SceneManager::ShowBanner(const std::string& text, unsigned colour)
{
    banner.Show(text, colour);
}

void SceneManager::AddFloatingNumber(const Vector3& position, int value, unsigned colour)
{
    floating.AddNumber(position, value, colour);
}

void SceneManager::AddFloatingText(const Vector3& position, const std::string& text, unsigned colour, float scale)
{
    floating.AddText(position, text, colour, scale);
}

void SceneManager::ShowLevelUp()
{
    const HeroHooks* hero = LevelHero();
    if (!hero)
        return;
    levelUpShowing = true;
    Shake(kLevelUpShake);
    gSoundManager.Play(kLevelUpSound);
    const Vector3& centre = levelUpSprite->position;
    for (int i = 0; i < kLevelUpOrbs; ++i)
    {
        // Orbs worth nothing, in a ring around the sprite: they fly to the hero for the show alone.
        const float angle = RandomRange(0.0f, kTwoPi);
        const Vector3 at(centre.x + kLevelUpOrbRadius * std::cos(angle),
                         centre.y + kLevelUpOrbRadius * std::sin(angle), centre.z);
        hero->spawnShowOrb(at, kLevelUpOrbSpeed);
        levelUpEmitter->emitting = true;
        levelUpEmitter->Emit();
    }
    ShowBanner("LEVEL UP!", 0xFFFF00);
}

void SceneManager::UpdateLevelUp(float dt)
{
    if (!levelUpShowing)
        return;
    if (levelUpTimer > kLevelUpShowTime)
    {
        // The sprite shows itself, plays "idle" once and hides again.
        levelUpSprite->animationToPlay = "idle";
        levelUpSprite->playCount = 1;
        Shake(kLevelUpEndShake);
        levelUpShowing = false;
        levelUpTimer = 0.0f;
        levelUpEmitter->emitting = false;
        return;
    }
    levelUpTimer += dt;
}

void SceneManager::UpdateAreaTitle(float dt)
{
    if (pauseAfterSkip)
    {
        pauseAfterSkip = false;
        canPause = true;
    }
    const bool skip = gInputManager.IsKeyTriggered(KEY_ESCAPE) || gInputManager.IsPadTriggered(PAD_START);
    if (areaTitle.Update(dt, skip))
    {
        gGraphicsManager.blurOn = false;
        gProcessManager.AddTween(0.0f, kTitleDimSpeed, &fadeScreen->alpha, false, false, loadingHiddenCallback,
                                 nullptr);
        if (const HeroHooks* hero = LevelHero())
            hero->unfreezeAfter(0.0f);
        // The press that ended the card is used up: the level, later in this frame, must not also
        // take it for the pause key.
        canPause = !skip;
        pauseAfterSkip = skip;
    }
    if (Held(KEY_MINUS))
        areaTitle.titleLine.position.x -= kTitleNudgeSpeed * dt;
    if (Held(KEY_EQUALS))
        areaTitle.titleLine.position.x += kTitleNudgeSpeed * dt;
}

void SceneManager::Update()
{
    KeepStateFadeRunning();
    PlaceCinematicBands();
    const float dt = gTimeManager.GetDeltaTime();
    const HeroHooks* hero = LevelHero();
    const Vector3* heroPosition = hero ? &hero->position() : nullptr;
    if (heroPosition)
    {
        const Vector3 above(heroPosition->x, heroPosition->y + kLevelUpHeight, heroPosition->z);
        levelUpSprite->GetPosition()->Copy(above);
        levelUpEmitter->position = above;
        reminder.text.visible = true;
        reminderOn = hero->hasSkillPoints() && !dialogueActive;
    }
    else
    {
        reminder.text.visible = false;
        reminderOn = false;
    }
    reminder.Update(dt, reminderOn);
    UpdateLevelUp(dt);
    floating.Update(dt);
    banner.Update(dt, heroPosition);
    UpdateAreaTitle(dt);
}
}
