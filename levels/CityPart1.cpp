// City, part 1 (state 13): the city's title card over its outskirts; Vorirod speaks on the first
// rooftops, and the way on climbs to the upper streets.
#include "levels/CityLevels.h"

namespace
{
using namespace nameLevelScript;
using namespace nameCityLevels;

CityPartLayout Layout()
{
    CityPartLayout layout;
    layout.levelName = "CityFinalpart1ver2";
    layout.left = -55.1793f;
    layout.top = 84.554f;
    layout.right = 300.0f;
    layout.bottom = -141.5f;
    layout.openingPart = true;
    return layout;
}

void AddTriggers(LevelTriggers& triggers)
{
    triggers.Add(Vector3(178.385f, 6.2194f, 0.0f), 10.0f, StartDialogueAction("#level3Start"));
    triggers.Add(Vector3(239.0f, 105.0f, 0.0f), 10.0f, FadeToStateAction(GS_CITY_PART2));
}

CityPart part(Layout(), AddTriggers);

void CityPart1Load()
{
    part.Load();
}

void CityPart1Init()
{
    part.Init();
}

void CityPart1Update()
{
    part.Update();
}

void CityPart1Free()
{
    part.Free();
}

void CityPart1Unload()
{
    part.Unload();
}

const bool registered = RegisterGameState(GS_CITY_PART1, {CityPart1Load, CityPart1Init, CityPart1Update, nullptr,
                                                          CityPart1Free, CityPart1Unload});
}
