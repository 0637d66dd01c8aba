// City, part 2 (state 14): the lit streets below the towers, and the climb to the high bridges.
#include "levels/CityLevels.h"

namespace
{
using namespace nameLevelScript;
using namespace nameCityLevels;

CityPartLayout Layout()
{
    CityPartLayout layout;
    layout.levelName = "CityFinalPart2ver4";
    layout.left = -75.1793f;
    layout.top = 120.554f;
    layout.right = 300.0f;
    layout.bottom = -141.5f;
    // Makes this part's sky load the lights' effect file and a second emitter beside the stars.
    layout.cityLights = true;
    return layout;
}

void AddTriggers(LevelTriggers& triggers)
{
    // The way out at x 248 lies inside the camera's right bound of 300 and below its top of
    // 120.554.
    triggers.Add(Vector3(248.0f, 97.0f, 0.0f), 10.0f, FadeToStateAction(GS_CITY_PART3));
}

// Defined above the registration, so the part is built before its callbacks are handed over.
CityPart part(Layout(), AddTriggers);

void CityPart2Load()
{
    part.Load();
}

void CityPart2Init()
{
    part.Init();
}

void CityPart2Update()
{
    part.Update();
}

void CityPart2Free()
{
    part.Free();
}

void CityPart2Unload()
{
    part.Unload();
}

const bool registered = RegisterGameState(GS_CITY_PART2, {CityPart2Load, CityPart2Init, CityPart2Update, nullptr,
                                                          CityPart2Free, CityPart2Unload});
}
