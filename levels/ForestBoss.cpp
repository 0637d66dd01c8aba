// The forest clearing (state 12): the demon's arena. The rain falls over the forest's tiles; the intro
// shows the demon before the hero is let go; once the demon is defeated the dawn light comes up through
// the trees, Vorirod speaks, and the game fades to the city.
#include "bosses/Namahage.h"
#include "engine/Camera.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/ObjectInfo.h"
#include "engine/Props.h"
#include "engine/StateMachine.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "levels/ForestBossIntro.h"
#include "levels/ForestLevels.h"
#include "player/Player.h"

namespace
{
using namespace nameLevelScript;
using namespace nameForestLevels;

constexpr SoundIndex kBossMusic = 46;
const Vector3 kBossPosition(33.3733f, -1.61113f, 0.0f);
constexpr const char* kClosingDialogue = "#level2BossEnd";
// Full light takes 1 / 0.7, about 1.4 seconds.
constexpr float kLightingRate = 0.7f; // alpha per second once the demon is defeated
constexpr int kLightingType = 101;
constexpr int kLightingLayer = 2;
const Vector3 kLightingScale(120.0f, 60.0f, 0.0f);

LevelLayout Bounds()
{
    LevelLayout layout;
    layout.left = 5.173f;
    layout.top = 3.0f;
    layout.right = 80.0f;
    layout.bottom = -12.5f;
    return layout;
}

// Set by Init and cleared by Free; the update checks it before running the intro or the ending. It
// is not deleted through this pointer.
nameNamahage::Namahage* gForestNamahage = nullptr;
ForestWeather weather(false);
TileDrift drift;
ForestBossIntro intro;
// Stays empty: the arena has no triggers, but FreeLevel takes a list.
LevelTriggers noTriggers;

void ForestBossLoad()
{
    weather.Load();
}

void ForestBossInit()
{
    HideCollisionDebug();
    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = false;
    CreateForestTiles(LineCarrier::MiddleGroundB);
    GameStateManager::GameStateManager& game = gGameStateManager;
    // Replaces the description that CreateForestTiles left in propInfo. The light starts
    // invisible, and its alpha later serves EndFight as the measure of progress.
    game.propInfo = MakeObjectInfo(kLightingType, TEXTURE_TYPE::FORESTLIGHTING, kLightingLayer, Vector3(),
                                   kLightingScale, 0.0f, "lighting");
    game.spareProp = CreateLevelProp(game.propInfo);
    if (game.spareProp != nullptr)
        game.spareProp->alpha = 0.0f;
    LoadLevelWithPlayer(std::string(kForestFolder) + "namahageForest4", false);

    gForestNamahage = new nameNamahage::Namahage(&kBossPosition);
    // The hero stays frozen until the intro lets it go.
    FadeInLevel(kBossMusic, true, false);
    gSoundManager.Play(kRainSound);
    ClampCamera(Bounds());
    if (Camera::Camera* camera = gGraphicsManager.camera)
    {
        // Drift counts camera travel from this point. Without the reset, the distance from an old
        // reference would pass for movement on the first frame.
        drift.Reset(camera->position.x);
        camera->targetZoom = kForestZoom;
    }
    weather.Start();
    intro.Reset();
    // A value left true by an earlier dialogue could let EndFight leave for the city before the
    // closing one is over.
    game.dialogueFinished = false;
}

void PlayIntro(float dt)
{
    // Each cue is true for a single frame, so each ForceState below happens once. After the last
    // step Advance returns empty cues and this does nothing more.
    const IntroCues cues = intro.Advance(dt);
    if (cues.showBoss)
    {
        if (Camera::Camera* camera = gGraphicsManager.camera)
            camera->Follow(gForestNamahage);
        if (gForestNamahage->stateMachine != nullptr)
            gForestNamahage->stateMachine->ForceState("StompState");
    }
    if (cues.startFight && gForestNamahage->stateMachine != nullptr)
        gForestNamahage->stateMachine->ForceState("StompState");
    HandOverToHero(cues);
}

void EndFight(float dt)
{
    namePropsClass::PropsClass* lighting = gGameStateManager.spareProp;
    if (lighting == nullptr)
        return;
    // Called on each frame after the defeat. The alpha climbs from 0 and is set to exactly 1 on
    // the frame that reaches it, which also starts the dialogue. Later frames take the other
    // branch, so the dialogue starts once and the fade waits for its end.
    if (lighting->alpha < 1.0f)
    {
        lighting->alpha += kLightingRate * dt;
        if (lighting->alpha >= 1.0f)
        {
            lighting->alpha = 1.0f;
            gSceneManager.StartDialogue(kClosingDialogue);
        }
    }
    else if (gGameStateManager.dialogueFinished)
    {
        // Asked again every frame until the state changes; the fade goes on from where it is.
        gSceneManager.FadeToState(GS_CITY_PART1, 0.0f, nameSceneManager::StateFadeCause::BossDefeat);
    }
}

void ForestBossUpdate()
{
    const float dt = float(gTimeManager.deltaTime);
    Camera::Camera* camera = gGraphicsManager.camera;
    namePlayer::Player* player = gGameStateManager.player;
    if (camera != nullptr)
        weather.Follow(camera->position, true);
    if (gForestNamahage != nullptr)
        PlayIntro(dt);
    // The drift needs the hero's speed as well as the camera's travel, so it is left out when
    // either is missing.
    if (camera != nullptr && player != nullptr)
        ApplyDrift(drift.Step(camera->position.x, dt, player->velocity.x));
    // Comes after the drift, so the tiles are judged by where they stand this frame.
    LeapFrogForestTiles();
    if (gForestNamahage != nullptr && gForestNamahage->defeated)
        EndFight(dt);
    TogglePauseOnKey();
}

void ForestBossFree()
{
    // Ends what Init began. The weather's emitters stay, because Load made them and Unload removes
    // them.
    StopMusic(kBossMusic);
    FreeLevel(kRainSound, noTriggers);
    gForestNamahage = nullptr;
}

void ForestBossUnload()
{
    weather.Unload();
}

const bool registered = RegisterGameState(GS_FOREST_BOSS, {ForestBossLoad, ForestBossInit, ForestBossUpdate, nullptr,
                                                           ForestBossFree, ForestBossUnload});
}
