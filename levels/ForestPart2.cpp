// Forest, part 2 (state 9): Vorirod speaks by the first trees, then the terraces climb to an exit
// above the camera's reach.
#include "levels/ForestLevels.h"

namespace
{
using namespace nameLevelScript;
using namespace nameForestLevels;

ForestPartLayout Layout()
{
    ForestPartLayout layout;
    layout.levelName = "forestpart2Stable8";
    layout.left = -0.1793f;
    layout.top = 84.554f;
    layout.right = 300.0f;
    layout.bottom = -1.5f;
    layout.stars = true;
    layout.openingPart = false;
    layout.zoomZones = false;
    return layout;
}

void AddTriggers(LevelTriggers& triggers)
{
    // The talk's reach ends at x -13.385 (-20.385 + 7), still left of the camera bound at -0.1793.
    triggers.Add(Vector3(-20.385f, -7.6194f, 0.0f), 7.0f, StartDialogueAction("#level2Start"));
    // The centre lies past the right bound of 300 and the top bound of 84.554, but the radius of
    // 12 reaches back to x 292.263 and down to y 83.704.
    triggers.Add(Vector3(304.263f, 95.704f, 0.0f), 12.0f, FadeToStateAction(GS_FOREST_PART3));
}

ForestPart part(Layout(), AddTriggers);

void ForestPart2Load()
{
    part.Load();
}

void ForestPart2Init()
{
    part.Init();
}

void ForestPart2Update()
{
    part.Update();
}

void ForestPart2Free()
{
    part.Free();
}

void ForestPart2Unload()
{
    part.Unload();
}

// Stands below part because objects in one source file are initialised in order, so part exists
// before its functions are registered.
const bool registered = RegisterGameState(GS_FOREST_PART2, {ForestPart2Load, ForestPart2Init, ForestPart2Update, nullptr,
                                                      ForestPart2Free, ForestPart2Unload});
}
