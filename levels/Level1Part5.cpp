// The cave's closing cut-scene (state 7): the picture of the burning city fades in as it drifts to
// the middle of the screen and shrinks, Vorirod and the hero talk over it, the music changes once
// they are done, and when the picture has shrunk to its final size the game fades to the forest.
// No level files, no player, no triggers, no pause.
#include <cmath>

#include "engine/Camera.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/ObjectInfo.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "levels/LevelScript.h"

namespace
{
using namespace nameLevelScript;

constexpr SoundIndex kCutSceneMusic = 35;
constexpr SoundIndex kBossMusic = 16;
constexpr int kPictureType = 200;            // a full-screen picture
constexpr int kPictureLayer = 4;
const Vector3 kPictureStart(-18.0f, -18.0f, 0.0f);
const Vector3 kPictureScale(125.0f, 95.0f, 0.0f);
constexpr float kDriftSpeed = 5.2f;          // units per second towards the origin
constexpr float kShrinkRate = 3.2f;          // scale units per second
constexpr float kFinalWidth = 80.0f;
constexpr float kFinalHeight = 50.0f;
constexpr float kFadeInTime = 20.0f;         // seconds from transparent to opaque
constexpr float kMusicChangeTime = 15.0f;    // seconds before the boss theme may come back
constexpr float kFadeInSpeed = 1.0f;         // master volume per second of real time
constexpr float kEpsilon = 1.1920929e-7f;
constexpr GameStateId kNextState = GS_FOREST_PART1;

float gLevel1Part5Timer = 0.0f;
bool gLevel1Part5FadeRequested = false;

void Level1Part5Init()
{
    HideCollisionDebug();
    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = false;
    if (Camera::Camera* camera = gGraphicsManager.camera)
    {
        camera->position.x = 0.0f;
        camera->position.y = 0.0f;
        camera->clampToBounds = false;
    }
    GameStateManager::GameStateManager& game = gGameStateManager;
    game.propInfo = MakeObjectInfo(kPictureType, TEXTURE_TYPE::BG3LEVEL1END, kPictureLayer, kPictureStart,
                                   kPictureScale, 0.0f, "ilvra explosion");
    game.bgProp = dynamic_cast<namePropsClass::PropsClass*>(CreateFromFactory("PropsFactory", "Props", &game.propInfo));
    if (game.bgProp)
        game.bgProp->alpha = 0.0f;
    HideCollisionDebug();
    // The fade-in of every level, with the cut-scene's own music.
    FadeInLevel(kCutSceneMusic, true, false);
    gLevel1Part5Timer = 0.0f;
    gSceneManager.StartDialogue("#level1part5");
    gLevel1Part5FadeRequested = false;
}

void MovePicture(namePropsClass::PropsClass& picture, float dt)
{
    Vector3* at = picture.GetPosition();
    if (std::fabs(at->x) > kEpsilon || std::fabs(at->y) > kEpsilon)
    {
        const float dx = -at->x;
        const float dy = -at->y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length > kEpsilon)
        {
            at->x += dx / length * kDriftSpeed * dt;
            at->y += dy / length * kDriftSpeed * dt;
        }
    }
    Vector3* scale = picture.GetScale();
    if (scale->x > kFinalWidth || scale->y > kFinalHeight)
    {
        scale->x -= kShrinkRate * dt;
        scale->y -= kShrinkRate * dt;
    }
    else if (!gLevel1Part5FadeRequested)
    {
        gSceneManager.FadeToState(kNextState, 0.0f);
        gLevel1Part5FadeRequested = true;
    }
    if (picture.alpha < 1.0f)
        picture.alpha += dt / kFadeInTime;
}

void ChangeMusicAfterTalk()
{
    if (!gGameStateManager.dialogueFinished || gLevel1Part5Timer <= kMusicChangeTime)
        return;
    StopMusic(kCutSceneMusic);
    gSceneManager.RestoreMasterVolume(kFadeInSpeed);
    // The boss theme from its beginning, not from where the fight left it.
    if (Audio::Channel* channel = gSoundManager.channels[kBossMusic])
        channel->SetPosition(0);
    gSoundManager.Play(kBossMusic);
    gGameStateManager.dialogueFinished = false;
}

void Level1Part5Update()
{
    const float dt = static_cast<float>(gTimeManager.deltaTime);
    if (gGameStateManager.bgProp)
        MovePicture(*gGameStateManager.bgProp, dt);
    ChangeMusicAfterTalk();
    gLevel1Part5Timer += dt;
}

void Level1Part5Free()
{
    StopMusic(kBossMusic);
    StopMusic(kCutSceneMusic);
    gGameStateManager.ClearLevel();
}

const bool registered = RegisterGameState(
    GS_LEVEL1_PART5, {nullptr, Level1Part5Init, Level1Part5Update, nullptr, Level1Part5Free, nullptr});
}
