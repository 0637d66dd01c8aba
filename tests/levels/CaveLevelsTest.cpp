#include <gtest/gtest.h>

#include <vector>

#include "levels/LevelWorld.h"

namespace
{
constexpr int kTalk = -1; // the trigger starts a dialogue instead of a fade

struct Trigger
{
    Vector3 point;
    float radius;
    int fadesTo; // kTalk, or the state the fade leads to
};

struct CaveLevel
{
    GameStateId id;
    std::vector<Trigger> triggers; // in the order the level registers them
};

const std::vector<CaveLevel>& CaveLevels()
{
    static const std::vector<CaveLevel> levels = {
        {GS_TUTORIAL,
         {{Vector3(-161.385f, -27.6194f, 0.0f), 7.0f, kTalk},
          {Vector3(-86.566f, -20.8177f, 0.0f), 7.0f, kTalk},
          {Vector3(-106.971f, -13.6926f, 0.0f), 10.0f, kTalk},
          {Vector3(-26.3996f, -20.041f, 0.0f), 7.0f, kTalk},
          {Vector3(44.6583f, -7.07798f, 0.0f), 7.0f, kTalk},
          {Vector3(-11.7917f, -60.8463f, 0.0f), 7.0f, kTalk},
          {Vector3(175.653f, -4.95593f, 0.0f), 38.0f, GS_LEVEL1_PART1}}},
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
    {
        for (std::size_t pick = 0; pick < level.triggers.size(); ++pick)
        {
            SCOPED_TRACE("state " + std::to_string(level.id) + ", trigger " + std::to_string(pick));
            Init(level.id);
            ASSERT_NE(gGameStateManager.player, nullptr);
            ASSERT_EQ(gEventManager.events.size(), level.triggers.size());
            auto registered = gEventManager.events.begin();
            for (const Trigger& expected : level.triggers)
            {
                EXPECT_FLOAT_EQ(registered->point.x, expected.point.x);
                EXPECT_FLOAT_EQ(registered->point.y, expected.point.y);
                EXPECT_FLOAT_EQ(registered->radius, expected.radius);
                ++registered;
            }

            // Just inside the circle, from its left.
            const Trigger& trigger = level.triggers[pick];
            StepOnto(Vector3(trigger.point.x - trigger.radius * 0.95f, trigger.point.y, 0.0f));
            if (trigger.fadesTo == kTalk)
            {
                EXPECT_TRUE(gSceneManager.dialogueActive);
                // The section exists in the shipped script and has lines.
                EXPECT_LT(gSceneManager.dialog.currentLine, gSceneManager.dialog.endLine);
            }
            else
            {
                Frames(75);
                EXPECT_EQ(gGameStateManager.nextState, trigger.fadesTo);
            }
            gEventManager.Update();
            EXPECT_EQ(gEventManager.events.size(), level.triggers.size() - 1);

            Free(level.id);
            EXPECT_TRUE(gEventManager.events.empty());
            ResetScene();
        }
    }
}
