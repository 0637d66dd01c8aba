// Forest, part 4 (state 11): the ridge where Vorirod warns of the demon, and the climb to the
// clearing where it waits.
#include "levels/ForestLevels.h"

namespace
{
using namespace nameLevelScript;
using namespace nameForestLevels;

ForestPartLayout Layout()
{
    ForestPartLayout layout;
    layout.levelName = "forestPart4Stable9";
    layout.left = -75.1793f;
    layout.top = 84.554f;
    layout.right = 300.0f;
    layout.bottom = -141.5f;
    layout.stars = true;
    layout.openingPart = false;
    layout.zoomZones = false;
    return layout;
}

void AddTriggers(LevelTriggers& triggers)
{
    triggers.Add(Vector3(35.0f, 45.6194f, 0.0f), 12.0f, StartDialogueAction("#level2Mid"));
    // The centre is 19.738 above the top bound of 84.554, and the radius of 10 reaches down only
    // to y 94.292, so the hero has to climb past the camera's upper bound to leave.
    triggers.Add(Vector3(269.783f, 104.292f, 0.0f), 10.0f, FadeToStateAction(GS_FOREST_BOSS));
}

// AddTriggers is passed as a function and not run here, because LevelTriggers::Add needs the hero,
// who exists only once Init has loaded the level.
ForestPart part(Layout(), AddTriggers);

void ForestPart4Load()
{
    part.Load();
}

void ForestPart4Init()
{
    part.Init();
}

void ForestPart4Update()
{
    part.Update();
}

void ForestPart4Free()
{
    part.Free();
}

void ForestPart4Unload()
{
    part.Unload();
}

const bool registered = RegisterGameState(GS_FOREST_PART4, {ForestPart4Load, ForestPart4Init, ForestPart4Update, nullptr,
                                                      ForestPart4Free, ForestPart4Unload});
}
