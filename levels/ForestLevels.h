// ForestLevels: what the forest's level states (its four parts and its boss clearing) add to the
// level steps: three pairs of tiles that leap-frog with the camera and drift with the hero's speed,
// the rain, its splashes, the stars and the fireflies kept at fixed places on the screen, and both
// music cues (the forest's theme and the rain). ForestPart is the whole script of one part; the
// clearing uses the pieces.
//
// Main thread only, inside the game-state loop. The emitters live from a state's Load to its Unload,
// so a restart after a death switches the same emitters on again; the effect files are read once a
// run per state.
#pragma once

#include <functional>
#include <string>

#include "engine/GameStateManager.h"
#include "engine/SoundManager.h"
#include "engine/Vector3.h"
#include "levels/LevelScript.h"

class Emitter;
namespace Camera
{
class Camera;
}

namespace nameForestLevels
{
constexpr SoundIndex kForestMusic = 40;
constexpr SoundIndex kRainSound = 41;
constexpr float kForestZoom = 55.0f;
constexpr float kTileSpacing = 100.0f; // tile B stands this far right of tile A; both are 120 wide
constexpr const char* kForestFolder = "./bin/leveldata/Forest/";

// Which tile's description the invisible "fg" prop carrying the level lines copies.
enum class LineCarrier
{
    ForegroundB,   // the parts
    MiddleGroundB, // the clearing
};

// Background A and B (B mirrored), foreground A and B, middle ground A and B, with the line carrier
// after the foreground pair (parts) or after the middle-ground pair (clearing).
void CreateForestTiles(LineCarrier carrier);
// The leap-frog of all three pairs towards the camera's x; nothing while the level has no player.
void LeapFrogForestTiles();

// The rain, its splashes, the night sky's stars (not in every state) and the fireflies.
class ForestWeather
{
public:
    explicit ForestWeather(bool withStars_) : withStars(withStars_) {}

    // Reads the effect files the first time in a run, then makes the emitters at the origin, off.
    void Load();
    // Each emitter on, with one burst at once: splashes, rain, stars, fireflies.
    void Start();
    // Puts the rain, the splashes and the stars at their places beside the camera, and the fireflies
    // too when they follow it; live particles stay where they are.
    void Follow(const Vector3& camera, bool firefliesFollow);
    // Takes the emitters out of the particle system; a missing one is skipped.
    void Unload();

    Emitter* rain = nullptr;
    Emitter* rainHits = nullptr;
    Emitter* stars = nullptr;
    Emitter* fireflies = nullptr;

private:
    bool withStars;
    bool templatesRead = false;
};

// How far the background and middle-ground tiles drift with the hero's run. The camera must have
// moved more than a tenth of a unit in x since the last drift, so a slow camera drifts them in steps.
struct DriftStep
{
    float background = 0.0f;
    float middleGround = 0.0f;
};
class TileDrift
{
public:
    void Reset(float cameraX) { lastCameraX = cameraX; }
    DriftStep Step(float cameraX, float deltaTime, float playerVelocityX);

    float lastCameraX = 0.0f;
};
// Moves the tiles by a drift step (the foreground pair never drifts).
void ApplyDrift(const DriftStep& step);

// The third part's two zones by the hero's x: near 90.147 the camera comes in to 55, near 114.147 it
// draws back to 77, both slowly; between and outside them it keeps what it was last given.
void ApplyZoomZones(float playerX, Camera::Camera& camera);

struct ForestPartLayout
{
    std::string levelName;
    float left = 0.0f; // camera bounds
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool stars = true;           // the night sky's stars
    bool openingPart = false;    // the forest's title card; the fireflies follow the camera
    bool zoomZones = false;      // the zoom zones instead of the drift
};

// One forest part's whole script; addTriggers registers the part's triggers during Init.
class ForestPart
{
public:
    ForestPart(ForestPartLayout layout, std::function<void(nameLevelScript::LevelTriggers&)> addTriggers);

    void Load();
    void Init();
    void Update();
    void Free();
    void Unload();

    const nameLevelScript::LevelTriggers& Triggers() const { return triggers; }

private:
    ForestPartLayout layout;
    std::function<void(nameLevelScript::LevelTriggers&)> addTriggers;
    nameLevelScript::LevelTriggers triggers;
    ForestWeather weather;
    TileDrift drift;
};
}
