// CityArena: the two maps of the first fight with the eye, under the city's starry sky: the city's
// tiles, trailing the camera five units lower than in the parts, the stars over the camera's x, and
// the fight's music. The first map adds the eye and its intro, the second its way on to the train.
//
// Main thread only, inside the game-state loop. The stars' emitter lives from Load to Unload.
#pragma once

#include <functional>
#include <string>

#include "engine/SoundManager.h"
#include "levels/CityLevels.h"
#include "levels/ForestLevels.h"
#include "levels/LevelScript.h"

namespace nameCityLevels
{
constexpr SoundIndex kArenaMusic = 81;

struct CityArenaLayout
{
    std::string levelName;
    float bottom = 0.0f;          // camera bound; the others are the same on both maps
    bool alwaysFullHealth = false; // a fight starts whole; a walk only after a death
    bool releasePlayer = false;    // the fight's intro lets the hero go itself
};

class CityArena
{
public:
    explicit CityArena(CityArenaLayout layout_) : layout(std::move(layout_)), sky(false) {}

    void Load();
    // addActors runs once the level files are in, with the map's triggers to fill.
    void Init(const std::function<void(nameLevelScript::LevelTriggers&)>& addActors);
    // script runs after the stars have moved and before the tiles do.
    void Update(void (*script)());
    void Free();
    void Unload();

    const nameLevelScript::LevelTriggers& Triggers() const { return triggers; }

private:
    CityArenaLayout layout;
    nameLevelScript::LevelTriggers triggers;
    CitySky sky;
    nameForestLevels::TileDrift drift;
};
}
