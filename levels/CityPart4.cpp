// City, part 4 (state 16): the climb to the tower tops; Vorirod warns of the eye, and the last roof
// leads to its lair.
#include "levels/CityLevels.h"

namespace
{
using namespace nameLevelScript;
using namespace nameCityLevels;

CityPartLayout Layout()
{
    CityPartLayout layout;
    layout.levelName = "CityFinalpart4ver2";
    layout.left = -55.1793f;
    layout.top = 100.554f;
    layout.right = 300.0f;
    layout.bottom = -141.5f;
    layout.cityLights = false;
    return layout;
}

void AddTriggers(LevelTriggers& triggers)
{
    triggers.Add(Vector3(69.385f, 110.2194f, 0.0f), 10.0f, StartDialogueAction("#level3End"));
    triggers.Add(Vector3(254.767f, 93.3f, 0.0f), 10.0f, FadeToStateAction(GS_CITY_BOSS1));
}

CityPart part(Layout(), AddTriggers);

void CityPart4Load()
{
    part.Load();
}

void CityPart4Init()
{
    part.Init();
}

void CityPart4Update()
{
    part.Update();
}

void CityPart4Free()
{
    part.Free();
}

void CityPart4Unload()
{
    part.Unload();
}

const bool registered = RegisterGameState(GS_CITY_PART4, {CityPart4Load, CityPart4Init, CityPart4Update, nullptr,
                                                          CityPart4Free, CityPart4Unload});
}
