/*
 * Sets up, steps and tears down a city arena whose layout supplies the level name, the lower
 * camera bound and the player options. Init fills the triggers that Free later hands back, and
 * starts the sky that Load prepared. Update then moves stars and tiles with the camera around an
 * optional per-arena script.
 */
#include "levels/CityArena.h"

#include "engine/Camera.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"
#include "player/Player.h"
#include "player/PlayerData.h"

namespace nameCityLevels
{
namespace
{
constexpr float kArenaZoom = 60.0f;
constexpr float kTileLift = 5.0f;
constexpr float kStarsHeight = 40.0f;
constexpr float kLeft = -55.1793f;
constexpr float kTop = 100.554f;
constexpr float kRight = 300.0f;
}

void CityArena::Load()
{
    sky.Load();
}

void CityArena::Init(const std::function<void(nameLevelScript::LevelTriggers&)>& addActors)
{
    using namespace nameLevelScript;
    Camera::Camera* camera = gGraphicsManager.camera;
    if (camera != nullptr)
        camera->targetZoom = kArenaZoom;
    HideCollisionDebug();
    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = false;
    CreateCityTiles();
    const bool hasPlayer = LoadLevelWithPlayer(kCityFolder + layout.levelName, false);
    if (hasPlayer && layout.alwaysFullHealth)
        gGameStateManager.player->ChangeHealth(gPlayerData.MaxHealth);
    addActors(triggers);
    FadeInLevel(kArenaMusic, true, false);

    // Only the bottom edge varies between arenas; the other three are the constants above.
    LevelLayout bounds;
    bounds.left = kLeft;
    bounds.top = kTop;
    bounds.right = kRight;
    bounds.bottom = layout.bottom;
    ClampCamera(bounds);
    if (camera != nullptr)
        drift.Reset(camera->position.x);
    sky.Start();
    if (sky.stars != nullptr)
        sky.stars->position.y = kStarsHeight;
    // Released last, once actors, camera bounds and sky are set up.
    if (hasPlayer && layout.releasePlayer)
        gGameStateManager.player->frozen = false;
}

void CityArena::Update(void (*script)())
{
    Camera::Camera* camera = gGraphicsManager.camera;
    // Height stays as Init set it. Running before the script means a camera move made there
    // reaches the stars one pass later, but the tiles at once.
    if (camera != nullptr && sky.stars != nullptr)
        sky.stars->position.x = camera->position.x;
    if (script != nullptr)
        script();
    if (camera != nullptr)
    {
        // Without a player the sideways drift stops, but the tiles still follow the camera's
        // height.
        if (namePlayer::Player* player = gGameStateManager.player)
            DriftCityTiles(drift, camera->position.x, player->velocity.x);
        FollowCamera(camera->position.y, kTileLift);
    }
    nameLevelScript::TogglePauseOnKey();
}

void CityArena::Free()
{
    nameLevelScript::FreeLevel(kArenaMusic, triggers);
}

void CityArena::Unload()
{
    if (sky.stars != nullptr)
        sky.stars->emitting = false;
    sky.Unload();
}
}
