// Level 1, part 2 (state 3): a long cave running east, with one talk in its middle and the way on at
// its far end, past the camera's right bound.
#include "levels/CaveLayouts.h"

namespace
{
using namespace nameLevelScript;
using namespace nameCaveLevels;

const LevelLayout kLayout = CaveLayout("level1-2p2", -157.1f, 65.8f, 150.0f, -105.0f, TEXTURE_TYPE::FG2);
const Vector3 kTalkPoint(74.25f, -17.0f, 0.0f);
constexpr float kTalkRadius = 25.0f;
const Vector3 kExitPoint(197.7f, -15.1f, 0.0f);
constexpr float kExitRadius = 30.0f;

LevelTriggers triggers;

void Level1Part2Init()
{
    BuildLevel(kLayout);
    triggers.Add(kTalkPoint, kTalkRadius, StartDialogueAction("#level1part2"));
    triggers.Add(kExitPoint, kExitRadius, FadeToStateAction(GS_LEVEL1_PART3));
    FadeInLevel(kLayout.music, true, true);
}

void Level1Part2Update()
{
    UpdateLevel();
}

void Level1Part2Free()
{
    FreeLevel(kLayout.music, triggers);
}

const bool registered =
    RegisterGameState(GS_LEVEL1_PART2, {nullptr, Level1Part2Init, Level1Part2Update, nullptr, Level1Part2Free, nullptr});
}
