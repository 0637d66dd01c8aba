// City, part 3 (state 15): down from the bridges into the old market, its way out at the bottom of the hill.
#include "levels/CityLevels.h"

namespace
{
using namespace nameLevelScript;
using namespace nameCityLevels;

CityPartLayout Layout()
{
    CityPartLayout layout;
    layout.levelName = "CityFinalpart3ver2";
    layout.left = -55.1793f;
    layout.top = 114.554f;
    layout.right = 300.0f;
    layout.bottom = -141.5f;
    layout.cityLights = false;
    return layout;
}

void AddTriggers(LevelTriggers& triggers)
{
    triggers.Add(Vector3(284.0f, -4.0f, 0.0f), 10.0f, FadeToStateAction(GS_CITY_PART4));
}

CityPart part(Layout(), AddTriggers);

void CityPart3Load()
{
    part.Load();
}

void CityPart3Init()
{
    part.Init();
}

void CityPart3Update()
{
    part.Update();
}

void CityPart3Free()
{
    part.Free();
}

void CityPart3Unload()
{
    part.Unload();
}

const bool registered = RegisterGameState(GS_CITY_PART3, {CityPart3Load, CityPart3Init, CityPart3Update, nullptr,
                                                          CityPart3Free, CityPart3Unload});
}
