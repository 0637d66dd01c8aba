/*
 * Runs the five cave states, from the tutorial to the fourth part, against a table of the triggers
 * each one registers, and checks that starting any of them directly turns the collision debug view
 * off. Both tests walk the same table, so a state added to it is covered twice: the first test
 * uses its triggers, the second only its id.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/CollisionManager.h"
#include "engine/ShapeSprite.h"
#include "levels/LevelWorld.h"

namespace
{
constexpr int kTalk = ExpectedTrigger::kTalk;

struct CaveLevel
{
    GameStateId id;
    std::vector<ExpectedTrigger> triggers; // in the order the level registers them
};

const std::vector<CaveLevel>& CaveLevels()
{
    // The third value of a trigger is kTalk or the state it leads to: the tutorial has six talks,
    // then the way on to GS_LEVEL1_PART1. GS_LEVEL1_PART4 registers its door before its talk, so
    // do not sort the rows.
    static const std::vector<CaveLevel> levels = {
        {GS_TUTORIAL,
         {{Vector3(-161.385f, -27.6194f, 0.0f), 7.0f, kTalk},
          {Vector3(-86.566f, -20.8177f, 0.0f), 7.0f, kTalk},
          {Vector3(-106.971f, -13.6926f, 0.0f), 10.0f, kTalk},
          {Vector3(-26.3996f, -20.041f, 0.0f), 7.0f, kTalk},
          {Vector3(44.6583f, -7.07798f, 0.0f), 7.0f, kTalk},
          {Vector3(-11.7917f, -60.8463f, 0.0f), 7.0f, kTalk},
          {Vector3(175.653f, -4.95593f, 0.0f), 38.0f, GS_LEVEL1_PART1}}},
        {GS_LEVEL1_PART1,
         {{Vector3(53.333f, 47.8931f, 0.0f), 10.0f, kTalk}, {Vector3(64.5675f, -87.727f, 0.0f), 15.0f, GS_LEVEL1_PART2}}},
        {GS_LEVEL1_PART2,
         {{Vector3(74.25f, -17.0f, 0.0f), 25.0f, kTalk}, {Vector3(197.7f, -15.1f, 0.0f), 30.0f, GS_LEVEL1_PART3}}},
        {GS_LEVEL1_PART3,
         {{Vector3(-182.26f, 42.77f, 0.0f), 20.0f, kTalk},
          {Vector3(-6.44188f, -9.37074f, 0.0f), 10.0f, kTalk},
          {Vector3(-153.0f, -24.0f, 0.0f), 18.0f, GS_LEVEL1_PART4}}},
        {GS_LEVEL1_PART4,
         // The hero is set in front of the door before the talk.
         {{Vector3(185.0f, -18.0f, 0.0f), 18.0f, GS_LEVEL1_BOSS}, {Vector3(124.95f, -5.5f, 0.0f), 10.0f, kTalk, 124.95f}}},
    };
    return levels;
}

class CaveLevelsTest : public LevelWorld
{
};
}

TEST_F(CaveLevelsTest, EachTriggerFiresItsActionOnceAndFreeCancelsTheRest)
{
    for (const CaveLevel& level : CaveLevels())
        ExpectEachTriggerFiresOnceAndFreeCancelsAll(level.id, level.triggers, false);
}

TEST_F(CaveLevelsTest, EachPartStartedDirectlyHidesTheCollisionDebugViewThatIsOnAtStartUp)
{
    for (const CaveLevel& level : CaveLevels())
    {
        SCOPED_TRACE("state " + std::to_string(level.id));
        // The view is on before Init, so the checks below cannot pass merely because it was off
        // already.
        ShowCollisionDebugSprites(true);
        gCollisionManager.debugDraw = true;
        Init(level.id);
        EXPECT_FALSE(gCollisionManager.debugDraw);
        // With an empty list the loop below would pass without looking at a single sprite.
        ASSERT_FALSE(gCollisionManager.debugSprites.empty());
        for (nameShapeClass::ShapeClass* sprite : gCollisionManager.debugSprites)
            EXPECT_TRUE(sprite->IsFlagSet(HIDDEN)) << sprite->name;
        Free(level.id);
        ResetScene();
    }
}
