// Forest, part 1 (state 8): the way out of the cave into the rain; the forest's title card opens it
// and the exit lies at the far end of the undergrowth.
#include "levels/ForestLevels.h"

namespace
{
using namespace nameLevelScript;
using namespace nameForestLevels;

ForestPartLayout Layout()
{
    ForestPartLayout layout;
    layout.levelName = "forestPart1Stable3";
    layout.left = 0.173f;
    layout.top = 10.0f;
    layout.right = 300.0f;
    layout.bottom = -2.8f;
    layout.stars = false;
    layout.openingPart = true;
    layout.zoomZones = false;
    return layout;
}

void AddTriggers(LevelTriggers& triggers)
{
    triggers.Add(Vector3(204.415f, -8.44718f, 0.0f), 7.0f, FadeToStateAction(GS_FOREST_PART2));
}

ForestPart part(Layout(), AddTriggers);

void ForestPart1Load()
{
    part.Load();
}

void ForestPart1Init()
{
    part.Init();
}

void ForestPart1Update()
{
    part.Update();
}

void ForestPart1Free()
{
    part.Free();
}

void ForestPart1Unload()
{
    part.Unload();
}

const bool registered = RegisterGameState(GS_FOREST_PART1, {ForestPart1Load, ForestPart1Init, ForestPart1Update, nullptr,
                                                      ForestPart1Free, ForestPart1Unload});
}
