/*
 * Builds the city's backdrop and runs one part's script from Load to Unload. Init lays the tiles,
 * loads the level with its hero, fills the triggers, sets the camera's bounds, and only then
 * lights the sky and shows the title or lets the hero go. Update moves everything by the camera:
 * first the stars, then the drift, then height and leap-frog. The tiles are reached through the
 * shared game state manager, so parts and arenas can move them with the same functions.
 */
#include "levels/CityLevels.h"

#include <utility>

#include "engine/Camera.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/ObjectInfo.h"
#include "engine/Props.h"
#include "engine/TextureTypes.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "levels/LevelEffects.h"
#include "player/Player.h"

namespace nameCityLevels
{
namespace
{
constexpr int kSkyType = 100;
constexpr int kRooftopType = 102;
constexpr int kSkyLayer = 0;
constexpr int kRooftopLayer = 1;
constexpr int kNoTexture = 999;
const Vector3 kSkyScale(150.0f, 75.0f, 0.0f);
const Vector3 kRooftopScale(300.0f, 75.0f, 0.0f);
// 0.0016 times 20 is 0.032, so the tiles lag by 3.2 units for every 100 of camera height.
constexpr float kTrailShare = kDriftStep * 20.0f; // of the camera's height

const Vector3 kStarsOffset(0.0f, 20.6729f, 0.0f);

constexpr unsigned kCityTitleColour = 0xFF0000;
constexpr const char* kCityTitle = "Ilvra";

constexpr nameLevelScript::LevelEffect kStars{"starsParticle", "./bin/data/particle_data/stars.json", 80};
constexpr nameLevelScript::LevelEffect kLights{"lightParticle", "./bin/data/particle_data/cityLights.json", 30};

void SetHeight(namePropsClass::PropsClass* tile, float y)
{
    // A tile that could not be made is left out, so callers need no check.
    if (tile != nullptr)
        tile->GetPosition()->y = y;
}
}

void CreateCityTiles()
{
    using nameLevelScript::CreateLevelProp;
    GameStateManager::GameStateManager& game = gGameStateManager;
    game.propInfo = MakeObjectInfo(kSkyType, TEXTURE_TYPE::CITYBG1A, kSkyLayer, Vector3(), kSkyScale, 0.0f, "bg");
    game.bgProp = CreateLevelProp(game.propInfo);
    // propInfo is shared and edited between calls, and what is not reset carries over: the line
    // carrier below also ends up at x 150.
    game.propInfo.position.x += kSkyTileWidth;
    game.propInfo.textureType = TEXTURE_TYPE::CITYBG2A;
    game.bgProp2 = CreateLevelProp(game.propInfo);
    // The lines' carrier is named "fg" so the hero's walls and the shots' landings find it.
    game.propInfo.textureType = kNoTexture;
    game.propInfo.name = "fg";
    game.levelLineProp = CreateLevelProp(game.propInfo);

    game.propInfo = MakeObjectInfo(kRooftopType, TEXTURE_TYPE::CITYFG1A, kRooftopLayer, Vector3(), kRooftopScale,
                                   0.0f, "mg");
    game.mgProp = CreateLevelProp(game.propInfo);
    game.propInfo.position.x += kRooftopScale.x;
    game.mgProp2 = CreateLevelProp(game.propInfo);
    // The second rooftop is mirrored against the first, so both sides of the joint show the same
    // edge of the picture.
    if (game.mgProp != nullptr && game.mgProp2 != nullptr)
        game.mgProp2->SetFlag(GAMEOBJ_FLAG::FLIP, !game.mgProp->IsFlagSet(GAMEOBJ_FLAG::FLIP));
}

float TileHeight(float cameraY, float lift)
{
    // At camera height 100, lift 0 gives 96.8 and lift 5 gives 91.8; at -100 with lift 0 the tiles
    // stand at -96.8, above the camera.
    return cameraY - lift - cameraY * kTrailShare;
}

void FollowCamera(float cameraY, float lift)
{
    GameStateManager::GameStateManager& game = gGameStateManager;
    const float y = TileHeight(cameraY, lift);
    SetHeight(game.bgProp, y);
    SetHeight(game.bgProp2, y);
    SetHeight(game.mgProp, y);
    SetHeight(game.mgProp2, y);

    // The heights are already set by now; without a hero, a camera or either sky tile, just the
    // leap-frog is skipped.
    Camera::Camera* camera = gGraphicsManager.camera;
    if (game.player == nullptr || camera == nullptr || game.bgProp == nullptr || game.bgProp2 == nullptr)
        return;
    Vector3* a = game.bgProp->GetPosition();
    Vector3* b = game.bgProp2->GetPosition();
    const nameLevelScript::TilePair moved =
        nameLevelScript::LeapFrogTiles({a->x, b->x}, kSkyTileWidth, camera->position.x);
    a->x = moved.a;
    b->x = moved.b;
}

void DriftCityTiles(nameForestLevels::TileDrift& drift, float cameraX, float playerVelocityX)
{
    nameForestLevels::ApplyDrift(drift.Step(cameraX, kDriftStep, playerVelocityX));
}

void CitySky::Load()
{
    using namespace nameLevelScript;
    // The flag belongs to this object and outlives Unload, so a second Load makes new emitters
    // without reading the files again.
    if (!templatesRead)
    {
        ReadEffectTemplate(kStars);
        if (withLights)
            ReadEffectTemplate(kLights);
        templatesRead = true;
    }
    stars = MakeEffectEmitter(kStars);
    if (withLights)
        lights = MakeEffectEmitter(kLights);
}

void CitySky::Start()
{
    nameLevelScript::StartEmitter(stars);
    nameLevelScript::StartEmitter(lights);
}

void CitySky::Unload()
{
    nameLevelScript::RemoveEffectEmitter(stars);
    nameLevelScript::RemoveEffectEmitter(lights);
}

// The sky reads the stored layout, not the moved-from argument; that works because layout is
// declared before sky and so is built first.
CityPart::CityPart(CityPartLayout layout_, std::function<void(nameLevelScript::LevelTriggers&)> addTriggers_)
    : layout(std::move(layout_)), addTriggers(std::move(addTriggers_)), sky(layout.cityLights)
{
}

void CityPart::Load()
{
    sky.Load();
}

void CityPart::Init()
{
    using namespace nameLevelScript;
    HideCollisionDebug();
    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = false;
    CreateCityTiles();
    LoadLevelWithPlayer(kCityFolder + layout.levelName, false);
    addTriggers(triggers);
    // The opening part's title card darkens the screen and lets the hero go when it is gone; the
    // other parts let the hero go once the sky is lit.
    FadeInLevel(kCityMusic, !layout.openingPart, false);

    LevelLayout bounds;
    bounds.left = layout.left;
    bounds.top = layout.top;
    bounds.right = layout.right;
    bounds.bottom = layout.bottom;
    ClampCamera(bounds);
    if (Camera::Camera* camera = gGraphicsManager.camera)
    {
        // The part object outlives a visit, so the drift is started again from where the camera
        // stands now.
        drift.Reset(camera->position.x);
        camera->targetZoom = kCityZoom;
    }
    sky.Start();
    if (layout.openingPart)
        gSceneManager.ShowAreaTitle(kCityTitle, kCityTitleColour);
    else if (gGameStateManager.player != nullptr)
        gGameStateManager.player->frozen = false;
}

void CityPart::Update()
{
    Camera::Camera* camera = gGraphicsManager.camera;
    if (camera != nullptr)
    {
        const Vector3 at = camera->position;
        if (sky.stars != nullptr)
            sky.stars->position = Vector3(at.x + kStarsOffset.x, at.y + kStarsOffset.y, at.z + kStarsOffset.z);
        // The drift goes before FollowCamera, so the leap-frog judges the x the tiles have this
        // frame.
        if (namePlayer::Player* player = gGameStateManager.player)
            DriftCityTiles(drift, at.x, player->velocity.x);
        FollowCamera(at.y, 0.0f);
    }
    nameLevelScript::TogglePauseOnKey();
}

void CityPart::Free()
{
    nameLevelScript::FreeLevel(kCityMusic, triggers);
}

void CityPart::Unload()
{
    sky.Unload();
}
}
