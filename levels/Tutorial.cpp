// The tutorial (state 1): the hero wakes in the cave and Vorirod teaches one move per circle on the
// way east. The only cave level that opens with the area title card, which holds the player and then
// lets go; the exit's wide circle leads into the first part of level 1.
#include "levels/CaveLayouts.h"

namespace
{
using namespace nameLevelScript;
using namespace nameCaveLevels;

const LevelLayout kLayout =
    CaveLayout("FinalTutorial", -159.0f, 87.72f, 156.6f, -74.5f, TEXTURE_TYPE::TUTORIALFG1);

struct Lesson
{
    Vector3 point;
    float radius;
    const char* section;
};
const Lesson kLessons[] = {
    {Vector3(-161.385f, -27.6194f, 0.0f), 7.0f, "#tutorialpart1"},
    {Vector3(-86.566f, -20.8177f, 0.0f), 7.0f, "#tutorialpart2"},
    {Vector3(-106.971f, -13.6926f, 0.0f), 10.0f, "#tutorialpart3"},
    {Vector3(-26.3996f, -20.041f, 0.0f), 7.0f, "#tutorialpart4"},
    {Vector3(44.6583f, -7.07798f, 0.0f), 7.0f, "#tutorialpart5"},
    {Vector3(-11.7917f, -60.8463f, 0.0f), 7.0f, "#tutorialpart6"},
};
const Vector3 kExitPoint(175.653f, -4.95593f, 0.0f);
constexpr float kExitRadius = 38.0f;

LevelTriggers triggers;

void TutorialInit()
{
    BuildLevel(kLayout);
    for (const Lesson& lesson : kLessons)
        triggers.Add(lesson.point, lesson.radius, StartDialogueAction(lesson.section));
    triggers.Add(kExitPoint, kExitRadius, FadeToStateAction(GS_LEVEL1_PART1));
    // The title card darkens the screen and lets the player go when it is gone.
    FadeInLevel(kLayout.music, false, false);
    gSceneManager.ShowAreaTitle(kCaveTitle, kCaveTitleColour);
}

void TutorialUpdate()
{
    UpdateLevel();
}

void TutorialFree()
{
    FreeLevel(kLayout.music, triggers);
}

const bool registered = RegisterGameState(GS_TUTORIAL, {nullptr, TutorialInit, TutorialUpdate, nullptr, TutorialFree, nullptr});
}
