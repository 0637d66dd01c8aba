#include <gtest/gtest.h>

#include "bosses/Namahage.h"
#include "engine/Camera.h"
#include "engine/Props.h"
#include "graphics/GraphicsManager.h"
#include "levels/ForestBossIntro.h"
#include "levels/LevelWorld.h"
#include "player/Player.h"

namespace
{
using nameForestLevels::ForestBossIntro;
using nameForestLevels::IntroCues;

class ForestBossTest : public LevelWorld
{
protected:
    nameNamahage::Namahage* Boss()
    {
        for (nameBaseObject::BaseObj* object : gGameObjectManager.AllObjects)
            if (auto* boss = dynamic_cast<nameNamahage::Namahage*>(object))
                return boss;
        return nullptr;
    }
};

// Frames of scaled time until the cue comes; -1 when it never does within the limit.
template <typename Cue>
int FramesUntil(ForestBossIntro& intro, float dt, Cue cue, int limit = 1000)
{
    for (int frame = 1; frame <= limit; ++frame)
        if (cue(intro.Advance(dt)))
            return frame;
    return -1;
}
}

TEST(ForestBossIntroTest, ShowsTheBossAtTwoSecondsStartsTheFightAtFiveAndAllowsJumpsAtTen)
{
    ForestBossIntro intro;
    intro.Reset();
    const float dt = 0.125f; // exact in binary, so the steps land on whole frames
    EXPECT_EQ(FramesUntil(intro, dt, [](const IntroCues& c) { return c.showBoss; }), 16);
    // The hero's release: the same frame already counts towards the jumps.
    IntroCues cues;
    int frames = 0;
    do
    {
        cues = intro.Advance(dt);
        ++frames;
    } while (!cues.startFight);
    EXPECT_EQ(frames, 24);
    EXPECT_FLOAT_EQ(intro.timer, dt);
    EXPECT_EQ(FramesUntil(intro, dt, [](const IntroCues& c) { return c.allowJumps; }), 39);
    // Each step comes once.
    for (int frame = 0; frame < 200; ++frame)
    {
        const IntroCues later = intro.Advance(dt);
        EXPECT_FALSE(later.showBoss || later.startFight || later.allowJumps);
    }
}

TEST(ForestBossIntroTest, APauseHoldsTheTimelineWithoutSkippingOrRepeatingAStep)
{
    ForestBossIntro intro;
    intro.Reset();
    for (int frame = 0; frame < 12; ++frame) // 1.5 s
        intro.Advance(0.125f);
    // Paused: scaled time stands still for as long as the menu is open.
    for (int frame = 0; frame < 5000; ++frame)
    {
        const IntroCues paused = intro.Advance(0.0f);
        EXPECT_FALSE(paused.showBoss || paused.startFight || paused.allowJumps);
    }
    EXPECT_FLOAT_EQ(intro.timer, 1.5f);
    EXPECT_FALSE(intro.cameraOnBoss);
    // Resumed: the remaining half second, then the steps in their order.
    EXPECT_EQ(FramesUntil(intro, 0.125f, [](const IntroCues& c) { return c.showBoss; }), 4);
    EXPECT_EQ(FramesUntil(intro, 0.125f, [](const IntroCues& c) { return c.startFight; }), 24);
    EXPECT_FALSE(intro.jumpsAllowed);
}

TEST_F(ForestBossTest, TheClearingHoldsTheHeroUntilTheIntroAndFadesToTheCityOnlyAfterTheClosingTalk)
{
    Init(GS_FOREST_BOSS);
    ASSERT_NE(player, nullptr);
    nameNamahage::Namahage* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->position.x, 33.3733f);
    EXPECT_TRUE(player->frozen);
    ASSERT_NE(gGameStateManager.spareProp, nullptr);
    EXPECT_FLOAT_EQ(gGameStateManager.spareProp->alpha, 0.0f);
    const auto update = GetGameStateRow(GS_FOREST_BOSS).update;

    for (int frame = 0; frame < 60 * 6 && player->frozen; ++frame)
    {
        Frame();
        update();
    }
    EXPECT_FALSE(player->frozen);
    EXPECT_EQ(gGraphicsManager.camera->followed, player);

    boss->defeated = true;
    for (int frame = 0; frame < 60 * 3 && !gSceneManager.dialogueActive; ++frame)
    {
        Frame();
        update();
    }
    EXPECT_FLOAT_EQ(gGameStateManager.spareProp->alpha, 1.0f);
    EXPECT_TRUE(gSceneManager.dialogueActive);
    // However long the talk lasts, no fade to the city before it has ended.
    for (int frame = 0; frame < 120; ++frame)
    {
        Frame();
        update();
        ASSERT_NE(gGameStateManager.nextState, GS_CITY_PART1);
    }
    gGameStateManager.dialogueFinished = true;
    for (int frame = 0; frame < 90; ++frame)
    {
        Frame();
        update();
    }
    EXPECT_EQ(gGameStateManager.nextState, GS_CITY_PART1);
    Free(GS_FOREST_BOSS);
    EXPECT_EQ(Boss(), nullptr);
}
