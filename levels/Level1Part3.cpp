// Level 1, part 3 (state 4): the upper galleries of the deep cave. Two talks, then the way down to the
// lowest tunnel, below the camera's bottom bound.
#include "levels/CaveLayouts.h"

namespace
{
using namespace nameLevelScript;
using namespace nameCaveLevels;

const LevelLayout kLayout = CaveLayout("Level1-1-3Stable4", -156.78f, 66.1518f, 63.0f, -8.0f, TEXTURE_TYPE::FG3);
const Vector3 kFirstTalkPoint(-182.26f, 42.77f, 0.0f);
constexpr float kFirstTalkRadius = 20.0f;
const Vector3 kSecondTalkPoint(-6.44188f, -9.37074f, 0.0f);
constexpr float kSecondTalkRadius = 10.0f;
const Vector3 kExitPoint(-153.0f, -24.0f, 0.0f);
constexpr float kExitRadius = 18.0f;

LevelTriggers triggers;

void Level1Part3Init()
{
    BuildLevel(kLayout);
    FadeInLevel(kLayout.music, true, true);
    triggers.Add(kFirstTalkPoint, kFirstTalkRadius, StartDialogueAction("#level1part3"));
    triggers.Add(kSecondTalkPoint, kSecondTalkRadius, StartDialogueAction("#level1part3dialogue2"));
    triggers.Add(kExitPoint, kExitRadius, FadeToStateAction(GS_LEVEL1_PART4));
}

void Level1Part3Update()
{
    UpdateLevel();
}

void Level1Part3Free()
{
    FreeLevel(kLayout.music, triggers);
}

const bool registered =
    RegisterGameState(GS_LEVEL1_PART3, {nullptr, Level1Part3Init, Level1Part3Update, nullptr, Level1Part3Free, nullptr});
}
