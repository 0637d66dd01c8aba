#include <gtest/gtest.h>

#include "bosses/Genbu.h"
#include "engine/GameObjectManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/Props.h"
#include "engine/TimeManager.h"
#include "levels/LevelWorld.h"

namespace
{
class CaveEndLevelsTest : public LevelWorld
{
protected:
    nameGenbu::Genbu* FindGenbu()
    {
        for (nameBaseObject::BaseObj* object : gGameObjectManager.AllObjects)
            if (auto* genbu = dynamic_cast<nameGenbu::Genbu*>(object))
                return genbu;
        return nullptr;
    }

    // Frames of the running state, as the game loop runs them, until its clock passes the seconds.
    void RunFor(double seconds)
    {
        while (elapsed < seconds)
        {
            Frame();
            GetGameStateRow(gGameStateManager.currentState).update();
            elapsed += kFrame;
        }
    }

    double elapsed = 0.0;
};

TEST_F(CaveEndLevelsTest, TheCutSceneFadesToTheForestOnceThePictureHasShrunk)
{
    Init(GS_LEVEL1_PART5);
    ASSERT_NE(gGameStateManager.bgProp, nullptr);
    EXPECT_FLOAT_EQ(gGameStateManager.bgProp->alpha, 0.0f);
    EXPECT_TRUE(gSceneManager.dialogueActive);
    // 45 units of shrinking at 3.2 a second: the fade starts at 14.06 s and takes one second.
    RunFor(14.0);
    EXPECT_GT(gGameStateManager.bgProp->scale.y, 50.0f);
    RunFor(14.9);
    EXPECT_EQ(gGameStateManager.nextState, GS_LEVEL1_PART5);
    RunFor(15.2);
    EXPECT_EQ(gGameStateManager.nextState, GS_FOREST_PART1);
    // The picture has reached the middle and is most of the way in.
    EXPECT_NEAR(gGameStateManager.bgProp->position.x, 0.0f, 0.2f);
    EXPECT_NEAR(gGameStateManager.bgProp->alpha, 0.76f, 0.02f);
    // The talk still open at the change of state is closed with it.
    EXPECT_FALSE(gSceneManager.dialogueActive);
    Free(GS_LEVEL1_PART5);
}

TEST_F(CaveEndLevelsTest, TheArenaHoldsTheHeroThroughGenbusWarCryThenHandsOver)
{
    Init(GS_LEVEL1_BOSS);
    nameGenbu::Genbu* genbu = FindGenbu();
    ASSERT_NE(genbu, nullptr);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(genbu->IsFlagSet(FLIP));
    EXPECT_TRUE(player->frozen);
    RunFor(5.9);
    EXPECT_FALSE(genbu->awake);
    RunFor(6.1);
    EXPECT_TRUE(genbu->awake);
    RunFor(8.9);
    EXPECT_TRUE(player->frozen);
    EXPECT_FLOAT_EQ(gPlayerData.CurrHealth, gPlayerData.MaxHealth); // held still, away from the turtle
    EXPECT_FALSE(genbu->introDone);
    RunFor(12.0);
    EXPECT_TRUE(genbu->introDone);
    EXPECT_FALSE(player->frozen);

    // 8 leaves Genbu one blow from death.
    Hold(KEY_8);
    GetGameStateRow(GS_LEVEL1_BOSS).update();
    Let(KEY_8);
    EXPECT_FLOAT_EQ(genbu->health, 10.0f);
    Free(GS_LEVEL1_BOSS);
    EXPECT_EQ(FindGenbu(), nullptr);
}

// The fade that ends the arena runs on real time, so it would finish under a skills screen and take
// the hero with the screen still open. Q is refused once that fade has begun, and a screen opened
// before it lets time run again as the hero goes: either way the cut-scene after the arena plays.
TEST_F(CaveEndLevelsTest, TheCutSceneAfterTheArenaRunsWhateverTheSkillsScreenDid)
{
    for (const bool openBeforeTheFade : {false, true})
    {
        SCOPED_TRACE(openBeforeTheFade ? "screen opened before the fade" : "Q during the fade");
        Init(GS_LEVEL1_BOSS);
        ASSERT_NE(player, nullptr);
        elapsed = 0.0;
        RunFor(1.5); // the arena's own fade-in is over
        if (openBeforeTheFade)
        {
            Tap(KEY_Q);
            ASSERT_TRUE(player->menu.isOpen);
        }
        gSceneManager.FadeToState(GS_LEVEL1_PART5, 0.0f);
        Frames(10);
        if (!openBeforeTheFade)
        {
            Tap(KEY_Q);
            EXPECT_FALSE(player->menu.isOpen);
        }
        for (int i = 0; i < 120 && gGameStateManager.nextState != GS_LEVEL1_PART5; ++i)
            Frame();
        ASSERT_EQ(gGameStateManager.nextState, GS_LEVEL1_PART5);
        Free(GS_LEVEL1_BOSS);
        EXPECT_FLOAT_EQ(gTimeManager.timeScale, 1.0f);

        Init(GS_LEVEL1_PART5);
        elapsed = 0.0;
        RunFor(2.0);
        ASSERT_NE(gGameStateManager.bgProp, nullptr);
        EXPECT_LT(gGameStateManager.bgProp->scale.y, 90.0f) << "the picture shrinks";
        Free(GS_LEVEL1_PART5);
        ResetScene();
    }
}
}
