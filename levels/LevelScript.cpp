/*
 * Holds the steps that level states share, from building a level to tearing it down. A cave
 * state's Init calls BuildLevel, which bounds the camera, makes the parallax props and loads the
 * level's data; its Update calls UpdateLevel and its Free calls FreeLevel. The steps meet in the
 * global managers, above all gGameStateManager, whose player stays null when the props file has no
 * hero. Triggers can be added only after loading, since each one needs the hero's position.
 */
#include "levels/LevelScript.h"

#include <cstdio>

#include "data/LevelLoader.h"
#include "data/StartPositions.h"
#include "engine/Camera.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/ObjectInfo.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "player/Player.h"
#include "player/PlayerData.h"

namespace nameLevelScript
{
namespace
{
constexpr int kBackgroundType = 100;
constexpr int kForegroundType = 101;
constexpr int kBackgroundLayer = 0;
constexpr int kForegroundLayer = 1;
constexpr int kNoTexture = 999;
constexpr float kParallaxDivisorX = 20.0f;
constexpr float kParallaxDivisorY = 15.0f;
constexpr float kFadeInSpeed = 1.0f; // alpha per second of real time
}

namePropsClass::PropsClass* CreateLevelProp(const ObjectInfo& info)
{
    // The factory gets the address of a local copy, so the caller's record can't change; a product
    // that is not a PropsClass comes back as null.
    ObjectInfo record = info;
    return dynamic_cast<namePropsClass::PropsClass*>(CreateFromFactory("PropsFactory", "Props", &record));
}

void ClampCamera(const LevelLayout& layout)
{
    Camera::Camera* camera = gGraphicsManager.camera;
    if (camera == nullptr)
        return;
    camera->clampToBounds = true;
    camera->boundsTopLeft = Vector3(layout.left, layout.top, 0.0f);
    camera->boundsBottomRight = Vector3(layout.right, layout.bottom, 0.0f);
}

void HideCollisionDebug()
{
    if (!gCollisionManager.debugDraw)
        return;
    ShowCollisionDebugSprites(false);
    gCollisionManager.debugDraw = false;
}

void CreateParallaxProps(const LevelLayout& layout)
{
    GameStateManager::GameStateManager& game = gGameStateManager;
    game.propInfo = MakeObjectInfo(kBackgroundType, layout.backgroundTexture, kBackgroundLayer, Vector3(),
                                   layout.backgroundScale, 0.0f, "bg");
    game.bgProp = CreateLevelProp(game.propInfo);
    game.propInfo = MakeObjectInfo(kForegroundType, layout.foregroundTexture, kForegroundLayer, Vector3(),
                                   layout.foregroundScale, 0.0f, "fg");
    game.fgProp = CreateLevelProp(game.propInfo);
    // The lines' carrier is named "fg" too, so a ground contact reads "fg", but draws nothing.
    game.propInfo.textureType = kNoTexture;
    game.levelLineProp = CreateLevelProp(game.propInfo);
}

bool BuildLevel(const LevelLayout& layout)
{
    ClampCamera(layout);
    HideCollisionDebug();
    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = false;
    CreateParallaxProps(layout);
    return LoadLevelWithPlayer(layout.basePath, true);
}

bool LoadLevelWithPlayer(const std::string& base, bool hideCollisionDebug)
{
    LoadLevelCollision(base);
    LoadLevelEnemies(base);
    LoadLevelEvents(base);
    LoadLevelDestructibles(base);
    LoadLevelProps(base, false);
    if (hideCollisionDebug)
        HideCollisionDebug();
    RestoreStartPositions();

    namePlayer::Player* player = gGameStateManager.player;
    if (player == nullptr)
    {
        std::fprintf(stderr, "%s_Props.json has no player entry: the level runs without the player\n",
                     base.c_str());
        return false;
    }
    // Refills only a hero who arrives with no health left, as after a death; above zero, health is
    // left as it is.
    if (gPlayerData.CurrHealth <= 0.0f)
        player->ChangeHealth(gPlayerData.MaxHealth);
    return true;
}

int LevelTriggers::Add(const Vector3& point, float radius, EventCallback action)
{
    namePlayer::Player* player = gGameStateManager.player;
    // The event is given a pointer to the hero's own position, so without a hero there is nothing
    // to measure from: no id is stored and -1 comes back.
    if (player == nullptr)
        return -1;
    const int id = gEventManager.AddEvent(player->GetPosition(), point, std::move(action), nullptr, radius);
    ids.push_back(id);
    return id;
}

void LevelTriggers::CancelAll()
{
    for (int id : ids)
        gEventManager.RemoveEvent(id);
    ids.clear();
}

EventCallback StartDialogueAction(const std::string& section)
{
    return [section](void*) { gSceneManager.StartDialogue(section); };
}

EventCallback FadeToStateAction(GameStateId next)
{
    return [next](void*) { gSceneManager.FadeToState(next, 0.0f); };
}

void FadeInLevel(SoundIndex music, bool fadeScreen, bool releasePlayer)
{
    gSceneManager.RestoreMasterVolume(kFadeInSpeed);
    if (fadeScreen)
        gSceneManager.FadeInFromBlack(kFadeInSpeed);
    gSoundManager.Play(music);
    // With releasePlayer false the hero stays as he was, which lets the boss arena hold him until
    // its intro ends.
    if (releasePlayer && gGameStateManager.player != nullptr)
        gGameStateManager.player->frozen = false;
}

Vector3 PlainParallaxOffset(const Vector3& camera)
{
    // The background moves against the camera by a fraction of its travel: a camera at (40, 30)
    // gives (-2, -2).
    return Vector3(-(camera.x / kParallaxDivisorX), -(camera.y / kParallaxDivisorY), 0.0f);
}

void MovePlainParallax()
{
    namePropsClass::PropsClass* background = gGameStateManager.bgProp;
    Camera::Camera* camera = gGraphicsManager.camera;
    if (background == nullptr || camera == nullptr)
        return;
    const Vector3 offset = PlainParallaxOffset(camera->position);
    // Through GetPosition, which marks the transform for rebuilding.
    Vector3* position = background->GetPosition();
    position->x = offset.x;
    position->y = offset.y;
}

void TogglePauseOnKey()
{
    const bool pressed = gInputManager.IsKeyTriggered(KEY_ESCAPE) || gInputManager.IsPadTriggered(PAD_START);
    if (pressed && gSceneManager.canPause)
        gSceneManager.TogglePauseMenu();
}

void UpdateLevel()
{
    TogglePauseOnKey();
    MovePlainParallax();
}

// Keeps the camera between the two tiles by moving the one left behind. With width 100, a = 0, b =
// 100 and the camera at 120, the second test moves a to 200 while b stays at 100; back at 90, the
// last test returns a to 0. The tests run in order on values already updated, and one call moves
// the pair a limited way, so a jump of many widths takes several calls.
TilePair LeapFrogTiles(TilePair tiles, float width, float cameraX)
{
    if (cameraX > tiles.a)
        tiles.b = tiles.a + width;
    if (cameraX > tiles.b)
        tiles.a = tiles.b + width;
    if (tiles.a > cameraX)
        tiles.b = tiles.a - width;
    if (tiles.b > cameraX)
        tiles.a = tiles.b - width;
    return tiles;
}

void StopMusic(SoundIndex music)
{
    if (music < 0 || music >= nameSoundManager::kSoundSlotCount)
        return;
    gSoundManager.volumes[music] = 1.0f;
    Audio::Channel* channel = gSoundManager.channels[music];
    if (channel == nullptr)
        return;
    channel->SetVolume(1.0f);
    // Pausing keeps the track's place, so a caller who wants it from the beginning sets the
    // position to 0, as the cut-scene does with the boss theme.
    channel->SetPaused(true);
}

void FreeLevel(SoundIndex music, LevelTriggers& triggers)
{
    StopMusic(music);
    // Goes before ClearLevel, which deletes the level's objects, because the events were given a
    // pointer to the hero's position.
    triggers.CancelAll();
    gGameStateManager.ClearLevel();
}
}
