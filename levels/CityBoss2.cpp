// The eye's second map (state 19): after the first fight the hero crosses the broken arena and the
// yards beyond it to the station, where the last train is leaving.
#include "levels/CityArena.h"

namespace
{
using namespace nameLevelScript;
using namespace nameCityLevels;

CityArenaLayout Layout()
{
    CityArenaLayout layout;
    layout.levelName = "qelBOSSMAPNumber2";
    layout.bottom = -10.5f;
    layout.alwaysFullHealth = false;
    layout.releasePlayer = true;
    return layout;
}

CityArena arena(Layout());

void AddTrigger(LevelTriggers& triggers)
{
    triggers.Add(Vector3(131.063f, -16.5947f, 0.0f), 10.0f, FadeToStateAction(GS_CITY_TRAIN));
}

void CityBoss2Load()
{
    arena.Load();
}

void CityBoss2Init()
{
    arena.Init(AddTrigger);
}

void CityBoss2Update()
{
    arena.Update(nullptr);
}

void CityBoss2Free()
{
    arena.Free();
}

void CityBoss2Unload()
{
    arena.Unload();
}

const bool registered = RegisterGameState(GS_CITY_BOSS2, {CityBoss2Load, CityBoss2Init, CityBoss2Update, nullptr,
                                                          CityBoss2Free, CityBoss2Unload});
}
