/*
 * Supplies what the forest levels share, namely scenery tiles, weather, drift and zoom zones, and
 * the ForestPart level that combines them. The tiles are kept in the global game state, so
 * creating, drifting and leap-frogging them all work on the same props. Load makes the weather's
 * emitters, Init builds the level and starts them, Update moves everything along with the camera,
 * and Free and Unload undo the two stages in reverse. Drift measures camera travel from a
 * reference that must be reset once the camera is in place.
 */
#include "levels/ForestLevels.h"

#include <cmath>
#include <utility>

#include "engine/Camera.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/ObjectInfo.h"
#include "engine/Props.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "levels/LevelEffects.h"
#include "player/Player.h"

namespace nameForestLevels
{
namespace
{
constexpr int kBackgroundType = 100;
constexpr int kForegroundType = 101;
constexpr int kMiddleGroundType = 102;
constexpr int kBackgroundLayer = 0;
constexpr int kMiddleGroundLayer = 1;
constexpr int kForegroundLayer = 2;
constexpr int kNoTexture = 999;
const Vector3 kTileScale(120.0f, 60.0f, 0.0f);

// Where the effects stand beside the camera.
const Vector3 kRainOffset(-35.0f, 20.0f, 0.0f);
const Vector3 kRainHitOffset(-35.0f, -23.0f, 0.0f);
const Vector3 kStarsOffset(0.0f, 20.6729f, 0.0f);
const Vector3 kFirefliesOffset(10.0f, 0.0f, 0.0f);

constexpr float kDriftThreshold = 0.1f;        // camera x travel, units
// At a hero speed of 20 units per second the background moves 2 units per second and the middle
// ground 1.
constexpr float kBackgroundDrift = 0.1f;       // share of the hero's speed
constexpr float kMiddleGroundDrift = 0.05f;

constexpr float kNearZoneX = 90.147f;
constexpr float kFarZoneX = 114.147f;
constexpr float kZoneHalfWidth = 5.0f;
constexpr float kZoneZoomRate = 0.3f;
constexpr float kNearZoneZoom = 55.0f;
constexpr float kFarZoneZoom = 77.0f;

constexpr unsigned kForestTitleColour = 0x00FF00;
constexpr const char* kForestTitle = "Forest";

constexpr nameLevelScript::LevelEffect kRain{"RainDropParticle", "./bin/data/particle_data/raindrop.json", 75};
constexpr nameLevelScript::LevelEffect kRainHits{"RainDropHitParticle", "./bin/data/particle_data/raindrophit.json", 50};
constexpr nameLevelScript::LevelEffect kStars{"starsParticle", "./bin/data/particle_data/stars.json", 80};
constexpr nameLevelScript::LevelEffect kFireflies{"FireFliesParticle", "./bin/data/particle_data/fireflies.json", 70};

// An effect a level goes without has no emitter and is passed over.
void PlaceBeside(Emitter* emitter, const Vector3& camera, const Vector3& offset)
{
    if (emitter == nullptr)
        return;
    emitter->position = Vector3(camera.x + offset.x, camera.y + offset.y, camera.z + offset.z);
}

// Tile A at the origin, tile B one spacing to the right, from the same description.
std::pair<namePropsClass::PropsClass*, namePropsClass::PropsClass*> CreateTilePair(int type, int texture, int layer,
                                                                                   const char* name, bool mirrorB)
{
    GameStateManager::GameStateManager& game = gGameStateManager;
    game.propInfo = MakeObjectInfo(type, texture, layer, Vector3(), kTileScale, 0.0f, name);
    namePropsClass::PropsClass* a = nameLevelScript::CreateLevelProp(game.propInfo);
    // The shift stays in propInfo, so afterwards the shared description is that of tile B.
    // CreateLineCarrier builds on this.
    game.propInfo.position.x += kTileSpacing;
    namePropsClass::PropsClass* b = nameLevelScript::CreateLevelProp(game.propInfo);
    if (b != nullptr)
        b->SetFlag(GAMEOBJ_FLAG::FLIP, mirrorB);
    return {a, b};
}

// The invisible "fg" carrier of the level lines, copied from the description made last.
void CreateLineCarrier(int type, int layer)
{
    // Only type, layer, texture and name are replaced. Position and scale come from the tile made
    // just before, so the carrier lies exactly over that tile B.
    GameStateManager::GameStateManager& game = gGameStateManager;
    game.propInfo.type = type;
    game.propInfo.layer = layer;
    game.propInfo.textureType = kNoTexture;
    game.propInfo.name = "fg";
    game.levelLineProp = nameLevelScript::CreateLevelProp(game.propInfo);
}

// LeapFrogTiles decides from both positions and the camera's x which tile has to move, so a pair
// with one tile missing is left alone.
void LeapFrog(namePropsClass::PropsClass* a, namePropsClass::PropsClass* b, float cameraX)
{
    if (a == nullptr || b == nullptr)
        return;
    Vector3* positionA = a->GetPosition();
    Vector3* positionB = b->GetPosition();
    const nameLevelScript::TilePair moved =
        nameLevelScript::LeapFrogTiles({positionA->x, positionB->x}, kTileSpacing, cameraX);
    positionA->x = moved.a;
    positionB->x = moved.b;
}

void MoveX(namePropsClass::PropsClass* tile, float dx)
{
    if (tile != nullptr)
        tile->GetPosition()->x += dx;
}
}

// Each carrier must be made right after the pair it belongs to, because the next pair overwrites
// the shared description. Moving a CreateLineCarrier call further down would give the level lines
// another layer's tile.
void CreateForestTiles(LineCarrier carrier)
{
    GameStateManager::GameStateManager& game = gGameStateManager;
    std::tie(game.bgProp, game.bgProp2) =
        CreateTilePair(kBackgroundType, TEXTURE_TYPE::FORESTBG, kBackgroundLayer, "bg", true);
    std::tie(game.fgProp, game.fgProp2) =
        CreateTilePair(kForegroundType, TEXTURE_TYPE::FORESTFG, kForegroundLayer, "fg", false);
    if (carrier == LineCarrier::ForegroundB)
        CreateLineCarrier(kForegroundType, kForegroundLayer);
    std::tie(game.mgProp, game.mgProp2) =
        CreateTilePair(kMiddleGroundType, TEXTURE_TYPE::FORESTMIDG, kMiddleGroundLayer, "mg", false);
    if (carrier == LineCarrier::MiddleGroundB)
        CreateLineCarrier(kMiddleGroundType, kMiddleGroundLayer);
}

void LeapFrogForestTiles()
{
    GameStateManager::GameStateManager& game = gGameStateManager;
    Camera::Camera* camera = gGraphicsManager.camera;
    if (game.player == nullptr || camera == nullptr)
        return;
    const float cameraX = camera->position.x;
    // Each layer is handled on its own: the background and middle ground drift at different rates
    // and the foreground not at all, so their tiles do not stay at the same x.
    LeapFrog(game.bgProp, game.bgProp2, cameraX);
    LeapFrog(game.mgProp, game.mgProp2, cameraX);
    LeapFrog(game.fgProp, game.fgProp2, cameraX);
}

void ForestWeather::Load()
{
    using namespace nameLevelScript;
    // The templates are read once for this object and kept, while the emitters are made anew on
    // each Load, since Unload removes them.
    if (!templatesRead)
    {
        ReadEffectTemplate(kRain);
        ReadEffectTemplate(kRainHits);
        if (withStars)
            ReadEffectTemplate(kStars);
        ReadEffectTemplate(kFireflies);
        templatesRead = true;
    }
    rain = MakeEffectEmitter(kRain);
    rainHits = MakeEffectEmitter(kRainHits);
    if (withStars)
        stars = MakeEffectEmitter(kStars);
    fireflies = MakeEffectEmitter(kFireflies);
}

void ForestWeather::Start()
{
    using nameLevelScript::StartEmitter;
    // Works on the emitters made by Load, so Load has to come first.
    StartEmitter(rainHits);
    StartEmitter(rain);
    StartEmitter(stars);
    StartEmitter(fireflies);
}

void ForestWeather::Follow(const Vector3& camera, bool firefliesFollow)
{
    PlaceBeside(rain, camera, kRainOffset);
    PlaceBeside(rainHits, camera, kRainHitOffset);
    PlaceBeside(stars, camera, kStarsOffset);
    // When this is false the fireflies stay where they were last placed, while the rain keeps
    // moving with the camera.
    if (firefliesFollow)
        PlaceBeside(fireflies, camera, kFirefliesOffset);
}

void ForestWeather::Unload()
{
    using nameLevelScript::RemoveEffectEmitter;
    RemoveEffectEmitter(rain);
    RemoveEffectEmitter(rainHits);
    RemoveEffectEmitter(stars);
    RemoveEffectEmitter(fireflies);
}

DriftStep TileDrift::Step(float cameraX, float deltaTime, float playerVelocityX)
{
    DriftStep step;
    // The reference moves only when the threshold is passed, so slow travel adds up. A camera
    // going 0.04 per frame from x = 10 gives no drift at 10.04 and 10.08, then drifts at 10.12,
    // which becomes the new reference. Only that frame's time counts towards the drift. A camera
    // at rest gives none, even while the hero runs.
    if (std::fabs(cameraX - lastCameraX) <= kDriftThreshold)
        return step;
    step.background = deltaTime * playerVelocityX * kBackgroundDrift;
    step.middleGround = deltaTime * playerVelocityX * kMiddleGroundDrift;
    lastCameraX = cameraX;
    return step;
}

// Layers that move along with the hero cross the view more slowly and so look farther away. The
// foreground tiles are left out and keep their place in the world.
void ApplyDrift(const DriftStep& step)
{
    GameStateManager::GameStateManager& game = gGameStateManager;
    MoveX(game.bgProp, step.background);
    MoveX(game.bgProp2, step.background);
    MoveX(game.mgProp, step.middleGround);
    MoveX(game.mgProp2, step.middleGround);
}

// The zones reach 5 units to each side, from about 85.1 to 95.1 and from 109.1 to 119.1, and do
// not overlap. Outside them nothing is reset, so the last zoom stays: a hero at x = 100 sees 55
// when coming from the near zone and 77 when coming back from the far one.
void ApplyZoomZones(float playerX, Camera::Camera& camera)
{
    if (std::fabs(kNearZoneX - playerX) < kZoneHalfWidth)
    {
        camera.zoomRate = kZoneZoomRate;
        camera.targetZoom = kNearZoneZoom;
    }
    if (std::fabs(kFarZoneX - playerX) < kZoneHalfWidth)
    {
        camera.zoomRate = kZoneZoomRate;
        camera.targetZoom = kFarZoneZoom;
    }
}

// The weather reads the stored layout, not the parameter, which has been moved from by then. This
// relies on layout being declared before weather in the class, as members are initialised in that
// order.
ForestPart::ForestPart(ForestPartLayout layout_, std::function<void(nameLevelScript::LevelTriggers&)> addTriggers_)
    : layout(std::move(layout_)), addTriggers(std::move(addTriggers_)), weather(layout.stars)
{
}

void ForestPart::Load()
{
    weather.Load();
}

void ForestPart::Init()
{
    using namespace nameLevelScript;
    HideCollisionDebug();
    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = false;
    CreateForestTiles(LineCarrier::ForegroundB);
    LoadLevelWithPlayer(kForestFolder + layout.levelName, false);
    // The function must be set: calling an empty std::function throws. The triggers it adds are
    // handed to FreeLevel in Free.
    addTriggers(triggers);
    // The opening part's title card darkens the screen and lets the hero go when it is gone.
    FadeInLevel(kForestMusic, !layout.openingPart, !layout.openingPart);
    gSoundManager.Play(kRainSound);

    LevelLayout bounds;
    bounds.left = layout.left;
    bounds.top = layout.top;
    bounds.right = layout.right;
    bounds.bottom = layout.bottom;
    ClampCamera(bounds);
    Camera::Camera* camera = gGraphicsManager.camera;
    if (camera != nullptr)
    {
        // Comes after ClampCamera, so a shift of the camera made there is not counted as travel.
        drift.Reset(camera->position.x);
        camera->targetZoom = kForestZoom;
    }
    weather.Start();
    if (layout.openingPart)
        gSceneManager.ShowAreaTitle(kForestTitle, kForestTitleColour);
}

void ForestPart::Update()
{
    Camera::Camera* camera = gGraphicsManager.camera;
    namePlayer::Player* player = gGameStateManager.player;
    if (camera != nullptr)
    {
        const Vector3 at = camera->position;
        // Only in the opening part do the fireflies go along with the camera.
        weather.Follow(at, layout.openingPart);
        if (player != nullptr)
        {
            // A part with zoom zones has no drift at all; its background and middle ground move
            // only by leap-frogging.
            if (layout.zoomZones)
                ApplyZoomZones(player->position.x, *camera);
            else
                ApplyDrift(drift.Step(at.x, float(gTimeManager.deltaTime), player->velocity.x));
        }
    }
    // Runs after the drift, so a tile that drifted out of place is dealt with in the same frame.
    LeapFrogForestTiles();
    nameLevelScript::TogglePauseOnKey();
}

void ForestPart::Free()
{
    nameLevelScript::StopMusic(kForestMusic);
    // Gives up the rain sound and the triggers from Init; the rain's emitters remain until Unload.
    nameLevelScript::FreeLevel(kRainSound, triggers);
}

void ForestPart::Unload()
{
    weather.Unload();
}
}
