// Level 1, part 1 (state 2): the first cave proper. Vorirod speaks once on the high ledge; the way on
// is a drop far below the camera's reach.
#include "engine/Camera.h"
#include "graphics/GraphicsManager.h"
#include "levels/CaveLayouts.h"

namespace
{
using namespace nameLevelScript;
using namespace nameCaveLevels;

const LevelLayout kLayout =
    CaveLayout("level1-1-1Stable3", -159.0f, 87.72f, 156.6f, -74.5f, TEXTURE_TYPE::FG1);
const Vector3 kTalkPoint(53.333f, 47.8931f, 0.0f);
constexpr float kTalkRadius = 10.0f;
const Vector3 kExitPoint(64.5675f, -87.727f, 0.0f);
constexpr float kExitRadius = 15.0f;
constexpr float kZoom = 60.0f; // eye distance

LevelTriggers triggers;

void Level1Part1Init()
{
    BuildLevel(kLayout);
    triggers.Add(kTalkPoint, kTalkRadius, StartDialogueAction("#level1part1"));
    triggers.Add(kExitPoint, kExitRadius, FadeToStateAction(GS_LEVEL1_PART2));
    FadeInLevel(kLayout.music, true, true);
    if (Camera::Camera* camera = gGraphicsManager.camera)
        camera->targetZoom = kZoom;
}

void Level1Part1Update()
{
    UpdateLevel();
}

void Level1Part1Free()
{
    FreeLevel(kLayout.music, triggers);
}

const bool registered =
    RegisterGameState(GS_LEVEL1_PART1, {nullptr, Level1Part1Init, Level1Part1Update, nullptr, Level1Part1Free, nullptr});
}
