// Level 1, part 4 (state 5): the lowest tunnel, leading east to the boss's door. At the door the hero
// is set straight in front of it before Vorirod speaks; the way in lies past the camera's right bound.
#include "levels/CaveLayouts.h"
#include "player/Player.h"

namespace
{
using namespace nameLevelScript;
using namespace nameCaveLevels;

const LevelLayout kLayout = CaveLayout("level4_3", -160.2f, -4.0f, 155.0f, -50.4f, TEXTURE_TYPE::FG3);
const Vector3 kExitPoint(185.0f, -18.0f, 0.0f);
constexpr float kExitRadius = 18.0f;
const Vector3 kDoorPoint(124.95f, -5.5f, 0.0f);
constexpr float kDoorRadius = 10.0f;

LevelTriggers triggers;

void Level1Part4MoveAndTalk(void*)
{
    if (namePlayer::Player* player = gGameStateManager.player)
        player->GetPosition()->x = kDoorPoint.x;
    gSceneManager.StartDialogue("#level1part4");
}

void Level1Part4Init()
{
    BuildLevel(kLayout);
    FadeInLevel(kLayout.music, true, true);
    triggers.Add(kExitPoint, kExitRadius, FadeToStateAction(GS_LEVEL1_BOSS));
    triggers.Add(kDoorPoint, kDoorRadius, Level1Part4MoveAndTalk);
}

void Level1Part4Update()
{
    UpdateLevel();
}

void Level1Part4Free()
{
    FreeLevel(kLayout.music, triggers);
}

const bool registered =
    RegisterGameState(GS_LEVEL1_PART4, {nullptr, Level1Part4Init, Level1Part4Update, nullptr, Level1Part4Free, nullptr});
}
