// CityLevels: what the city's level states (its four parts and the two maps of the first fight with
// the eye) add to the level steps: a night-sky pair of tiles that leap-frogs with the camera and a
// pair of near rooftops that only drifts, both trailing the camera a little upwards, the stars above
// the camera and, in the second part, the city's lights. CityPart is the whole script of one part;
// the arenas use the pieces.
//
// Main thread only, inside the game-state loop. The emitters live from a state's Load to its Unload;
// the effect files are read once a run per state.
#pragma once

#include <functional>
#include <string>

#include "engine/GameStateManager.h"
#include "engine/SoundManager.h"
#include "engine/Vector3.h"
#include "levels/ForestLevels.h"
#include "levels/LevelScript.h"

class Emitter;

namespace nameCityLevels
{
constexpr SoundIndex kCityMusic = 80;
constexpr float kCityZoom = 55.0f;
constexpr float kSkyTileWidth = 150.0f; // the sky pair leap-frogs by this; the rooftops are 300 wide
constexpr const char* kCityFolder = "./bin/leveldata/City/";
// The drift step is fixed rather than the frame time, so the tiles drift the same per frame at any
// frame rate.
constexpr float kDriftStep = 0.0016f;

// Sky A (52) and B (53) side by side, the invisible "fg" prop with the level lines copied from sky
// B's description, rooftops A and B (54, B mirrored).
void CreateCityTiles();
// Where the tiles stand for a camera height: they trail the camera by a thirty-first of its height,
// lift units lower.
float TileHeight(float cameraY, float lift);
// Every tile to the height above, then the sky pair's leap-frog towards the camera's x (only while
// the level has its hero).
void FollowCamera(float cameraY, float lift);
// The drift of both pairs with the hero's run, by the fixed step.
void DriftCityTiles(nameForestLevels::TileDrift& drift, float cameraX, float playerVelocityX);

// The stars above the camera and, where the level has them, the city's lights at the origin.
class CitySky
{
public:
    explicit CitySky(bool withLights_) : withLights(withLights_) {}

    // Reads the effect files the first time in a run, then makes the emitters at the origin, off.
    void Load();
    // Each emitter on, with one burst: the stars, then the lights.
    void Start();
    // Takes the emitters out of the particle system; a missing one is skipped.
    void Unload();

    Emitter* stars = nullptr;
    Emitter* lights = nullptr;

private:
    bool withLights;
    bool templatesRead = false;
};

struct CityPartLayout
{
    std::string levelName;
    float left = 0.0f; // camera bounds
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool openingPart = false; // the city's title card instead of the fade-in
    bool cityLights = false;
};

// One city part's whole script; addTriggers registers the part's triggers during Init.
class CityPart
{
public:
    CityPart(CityPartLayout layout, std::function<void(nameLevelScript::LevelTriggers&)> addTriggers);

    void Load();
    void Init();
    void Update();
    void Free();
    void Unload();

    const nameLevelScript::LevelTriggers& Triggers() const { return triggers; }

private:
    CityPartLayout layout;
    std::function<void(nameLevelScript::LevelTriggers&)> addTriggers;
    nameLevelScript::LevelTriggers triggers;
    CitySky sky;
    nameForestLevels::TileDrift drift;
};
}
