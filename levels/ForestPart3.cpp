// Forest, part 3 (state 10): the valley and the great tree; the camera draws back while the hero
// climbs its branches to the cliff top and comes in again on the valley floor.
#include "levels/ForestLevels.h"

namespace
{
using namespace nameLevelScript;
using namespace nameForestLevels;

ForestPartLayout Layout()
{
    ForestPartLayout layout;
    layout.levelName = "forestpart3stable20";
    layout.left = -80.93f;
    layout.top = 124.554f;
    layout.right = 300.0f;
    layout.bottom = -1.5f;
    layout.stars = true;
    layout.openingPart = false;
    layout.zoomZones = true;
    return layout;
}

void AddTriggers(LevelTriggers& triggers)
{
    triggers.Add(Vector3(235.333f, 56.5271f, 0.0f), 10.0f, FadeToStateAction(GS_FOREST_PART4));
}

ForestPart part(Layout(), AddTriggers);

void ForestPart3Load()
{
    part.Load();
}

void ForestPart3Init()
{
    part.Init();
}

void ForestPart3Update()
{
    part.Update();
}

void ForestPart3Free()
{
    part.Free();
}

void ForestPart3Unload()
{
    part.Unload();
}

const bool registered = RegisterGameState(GS_FOREST_PART3, {ForestPart3Load, ForestPart3Init, ForestPart3Update, nullptr,
                                                      ForestPart3Free, ForestPart3Unload});
}
