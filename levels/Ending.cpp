// The ending (state 20): the story's last pictures over a white backdrop, each brought on by a key,
// then the credits. No level files, no hero, no pause menu; the camera stands still at the origin.
#include "engine/Camera.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/ObjectInfo.h"
#include "engine/Props.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "levels/EndingSlideshow.h"
#include "levels/LevelScript.h"

namespace
{
using namespace nameLevelScript;

constexpr SoundIndex kEndingMusic = 83;
constexpr float kEndingZoom = 60.0f;
constexpr int kPictureType = 100;
const Vector3 kBackdropScale(500.0f, 500.0f, 0.0f);
const Vector3 kFirstPictureScale(60.0f, 10.0f, 0.0f);
const Vector3 kPictureScale(110.0f, 55.0f, 0.0f);
const Vector3 kLastPicturePosition(0.0f, 2.0f, 0.0f);

// Outlives a single visit to the ending, so EndingInit has to reset it: with its flags left up,
// the second and third pictures would fade in without a key.
nameLevels::EndingSlideshow slideshow;

// The next picture: one layer above the description made last, fully transparent.
namePropsClass::PropsClass* AddPicture(int texture, const Vector3& scale)
{
    // The description in propInfo is shared and keeps what each call changes. The backdrop is made
    // on layer 0, so the three calls give layers 1, 2 and 3, and a position set between two calls
    // holds for the later ones.
    GameStateManager::GameStateManager& game = gGameStateManager;
    game.propInfo.layer += 1;
    game.propInfo.scale = scale;
    game.propInfo.textureType = texture;
    namePropsClass::PropsClass* picture = CreateLevelProp(game.propInfo);
    if (picture != nullptr)
        picture->alpha = 0.0f;
    return picture;
}

// A missing prop counts as fully faded in, so the slideshow does not wait for it and the next key
// goes straight on.
float AlphaOf(const namePropsClass::PropsClass* prop)
{
    return prop != nullptr ? prop->alpha : 1.0f;
}

void SetAlpha(namePropsClass::PropsClass* prop, float alpha)
{
    if (prop != nullptr)
        prop->alpha = alpha;
}

void EndingInit()
{
    slideshow.Reset();
    HideCollisionDebug();
    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = false;

    GameStateManager::GameStateManager& game = gGameStateManager;
    game.propInfo = MakeObjectInfo(kPictureType, TEXTURE_TYPE::WHITEBG, 0, Vector3(), kBackdropScale, 0.0f, "bg");
    game.bgProp = CreateLevelProp(game.propInfo);
    game.fgProp2 = AddPicture(TEXTURE_TYPE::CITYBG4, kFirstPictureScale);
    game.bgProp2 = AddPicture(TEXTURE_TYPE::CITYBG5, kPictureScale);
    // Set after the first two pictures are made, so only the last one stands 2 units off the
    // origin.
    game.propInfo.position = kLastPicturePosition;
    game.fgProp = AddPicture(TEXTURE_TYPE::CITYBG6, kPictureScale);

    FadeInLevel(kEndingMusic, true, false);
    if (Camera::Camera* camera = gGraphicsManager.camera)
    {
        camera->targetZoom = kEndingZoom;
        camera->clampToBounds = false;
        // With nothing to follow and no bounds to hold it, the camera stays where the next two
        // lines put it.
        camera->Follow(nullptr);
        camera->position = Vector3();
        camera->target = Vector3();
    }
}

void EndingUpdate()
{
    // The props hold the alphas between frames, while the slideshow keeps just its two flags. The
    // four values are read, stepped and written back, also on the frame that asks for the credits.
    GameStateManager::GameStateManager& game = gGameStateManager;
    nameLevels::EndingAlphas alphas;
    alphas.backdrop = AlphaOf(game.bgProp);
    alphas.picture1 = AlphaOf(game.fgProp2);
    alphas.picture2 = AlphaOf(game.bgProp2);
    alphas.picture3 = AlphaOf(game.fgProp);
    const bool pressed = gInputManager.IsKeyTriggered(KEY_ANY);
    if (slideshow.Step(float(gTimeManager.deltaTime), pressed, alphas))
        gSceneManager.FadeToState(GS_CREDITS, 0.0f);
    SetAlpha(game.bgProp, alphas.backdrop);
    SetAlpha(game.fgProp2, alphas.picture1);
    SetAlpha(game.bgProp2, alphas.picture2);
    SetAlpha(game.fgProp, alphas.picture3);
}

void EndingFree()
{
    StopMusic(kEndingMusic);
    gGameStateManager.ClearLevel();
}

// Runs while globals are initialised, so the state is registered without a call from elsewhere.
const bool registered = RegisterGameState(GS_ENDING, {nullptr, EndingInit, EndingUpdate, nullptr, EndingFree, nullptr});
}
