#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bosses/EyeBoss.h"
#include "data/TypeRecords.h"
#include "enemies/Enemy.h"
#include "engine/Camera.h"
#include "engine/StateManager.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "levels/CityTrain.h"
#include "levels/LevelWorld.h"

namespace
{
using namespace nameCityLevels;

class CityTrainTest : public LevelWorld
{
protected:
    void SetUp() override
    {
        LevelWorld::SetUp();
        GetGameStateRow(GS_CITY_TRAIN).load();
        Init(GS_CITY_TRAIN);
        gTimeManager.deltaTime = gTimeManager.realDeltaTime = 1.0 / 60.0;
    }

    void TearDown() override
    {
        Free(GS_CITY_TRAIN);
        GetGameStateRow(GS_CITY_TRAIN).unload();
        LevelWorld::TearDown();
    }

    void Update(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            GetGameStateRow(GS_CITY_TRAIN).update();
    }

    // Past the opening wait and into the waves.
    void StartWaves()
    {
        Update(5);
        ASSERT_EQ(TheTrainProgress().phase, 1);
        ASSERT_EQ(TheTrainProgress().step, 1);
    }

    float& HeroX() { return gGameStateManager.player->GetPosition()->x; }
};
}

TEST_F(CityTrainTest, HoldingKeepsXWithinTheStretch)
{
    struct Case
    {
        float x;
        float held;
    };
    const Case cases[] = {{200.0f, 137.5f}, {10.0f, 65.0f}, {100.0f, 100.0f}, {65.0f, 65.0f}, {137.5f, 137.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HoldX(c.x, kWavesLeft, kWavesRight), c.held) << c.x;
}

TEST_F(CityTrainTest, TheWavesHoldTheHeroAndLiveEnemiesUntilTenKillsThenTheWalkLeftBringsTheEye)
{
    StartWaves();
    ASSERT_FALSE(TrainPool().empty());
    nameEnemy::Enemy* live = TrainPool().front();
    nameEnemy::Enemy* dormant = TrainPool().back();
    live->dead = false;
    live->GetPosition()->x = 300.0f;
    dormant->GetPosition()->x = 300.0f;
    HeroX() = 10.0f;
    Update();
    EXPECT_FLOAT_EQ(HeroX(), kWavesLeft);
    EXPECT_FLOAT_EQ(live->position.x, kWavesRight);
    EXPECT_FLOAT_EQ(dormant->position.x, 300.0f); // the dormant wait where they are

    // Ten kills anywhere in the level let the hero go; the eye comes once he has walked back left.
    gEnemyKillCount += kKillsToMoveOn;
    HeroX() = 40.0f;
    Update();
    EXPECT_FLOAT_EQ(HeroX(), 40.0f);
    EXPECT_EQ(TheTrainProgress().phase, 1);
    HeroX() = 15.0f;
    Update(3);
    EXPECT_EQ(TheTrainProgress().phase, 2);
    EXPECT_FLOAT_EQ(gGraphicsManager.camera->boundsTopLeft.x, 15.0f);
}

TEST_F(CityTrainTest, TheEyeSinksIntoTheFightHoldsTheHeroThenSlidesAwayForHimToFollow)
{
    StartWaves();
    gEnemyKillCount += kKillsToMoveOn;
    HeroX() = 0.0f;
    Update(4);
    ASSERT_EQ(TheTrainProgress().phase, 2);
    nameEyeBoss::EyeBoss* eye = TrainBoss();
    ASSERT_NE(eye, nullptr);
    EXPECT_FALSE(gStateManager.IsActive(eye->stateMachine));
    EXPECT_FLOAT_EQ(eye->health, 1750.0f);

    // It sinks from 20 to -15 at 7.5 a second, then fights.
    Update(60 * 35 / 7.5f + 5);
    EXPECT_EQ(TheTrainProgress().bossEntered, 1);
    EXPECT_TRUE(gStateManager.IsActive(eye->stateMachine));
    for (float x : {-60.0f, 90.0f})
    {
        HeroX() = x;
        Update();
        EXPECT_FLOAT_EQ(HeroX(), x < 0.0f ? kBossFightLeft : kBossFightRight);
    }

    // Beaten, it slides left out of the fight and the hero may follow.
    eye->health = 0.0f;
    const float eyeX = eye->position.x;
    HeroX() = -60.0f;
    Update();
    EXPECT_FLOAT_EQ(HeroX(), -60.0f);
    EXPECT_LT(eye->position.x, eyeX);
    EXPECT_FALSE(gStateManager.IsActive(eye->stateMachine));
    HeroX() = -83.0f;
    Update(2);
    EXPECT_EQ(TheTrainProgress().phase, 3);
}

TEST_F(CityTrainTest, TheWavesRespawnOnlyDormantEnemiesEveryThreeSecondsAndTenAtMost)
{
    StartWaves();
    for (nameEnemy::Enemy* enemy : TrainPool())
        EXPECT_TRUE(enemy->dead);
    Update(179);
    EXPECT_EQ(TheTrainProgress().spawned, 0);
    Update(1);
    EXPECT_EQ(TheTrainProgress().spawned, 1);
    EXPECT_FALSE(TrainPool().front()->dead);

    // With every enemy alive nothing more comes; put to rest, they come again, ten in all.
    Update(180 * 8);
    EXPECT_EQ(TheTrainProgress().spawned, int(TrainPool().size()));
    for (int round = 0; round < 3; ++round)
    {
        for (nameEnemy::Enemy* enemy : TrainPool())
            enemy->dead = true;
        Update(180 * 8);
    }
    EXPECT_EQ(TheTrainProgress().spawned, kMostSpawns);
}

TEST_F(LevelWorld, TheTrainLeavesOutAnEnemyKindWithoutARecordAndAddsNoEmptyOne)
{
    const auto record = gEnemyInfoTable.find("Jorogumo");
    ASSERT_NE(record, gEnemyInfoTable.end());
    const EnemyInfo saved = record->second;
    gEnemyInfoTable.erase(record);
    GetGameStateRow(GS_CITY_TRAIN).load();
    Init(GS_CITY_TRAIN);
    EXPECT_EQ(TrainPool().size(), 5u);
    EXPECT_EQ(gEnemyInfoTable.count("Jorogumo"), 0u);
    Free(GS_CITY_TRAIN);
    GetGameStateRow(GS_CITY_TRAIN).unload();
    gEnemyInfoTable["Jorogumo"] = saved;
}

// The finale runs on real time; while the pause menu or the skills screen holds the world it waits,
// and closing either gives the finale back its slow motion as it stood.
TEST_F(CityTrainTest, TheFinaleWaitsUnderAMenuAndTheEndingStartsWithItClosed)
{
    const struct
    {
        const char* name;
        int key; // opens and closes it
        std::function<bool()> open;
    } menus[] = {
        {"the pause menu", KEY_ESCAPE, [] { return gSceneManager.isPauseMenuOpen(); }},
        {"the skills screen", KEY_Q, [] { return gGameStateManager.player->menu.isOpen; }},
    };
    for (const auto& menu : menus)
    {
        SCOPED_TRACE(menu.name);
        // At the jump prompt: the hero has run past it and time has almost stopped.
        TrainProgress& progress = TheTrainProgress();
        progress.phase = 3;
        progress.step = 1;
        progress.cutStage = 1;
        progress.bossEntered = 2;
        progress.cutTimer = 0.0f;
        HeroX() = -110.0f;
        gGameStateManager.player->frozen = true;
        PlayFrames(30);
        ASSERT_EQ(progress.cutStage, 1);
        const float slowed = gTimeManager.targetTimeScale;
        const float easing = gTimeManager.timeScale;
        ASSERT_LT(slowed, 0.1f);
        PlayTap(menu.key);
        ASSERT_TRUE(menu.open());
        // Space is the pause menu's confirm too: it opens the sound page, and nothing of the finale moves.
        PlayTap(KEY_SPACE);
        PlayFrames(60);
        EXPECT_EQ(progress.cutStage, 1);
        EXPECT_EQ(progress.bossEntered, 2);
        EXPECT_EQ(gTimeManager.timeScale, 0.0f);
        EXPECT_EQ(gTimeManager.targetTimeScale, 0.0f);
        PlayTap(menu.key);
        PlayFrames(2);
        ASSERT_FALSE(menu.open());
        EXPECT_EQ(gTimeManager.targetTimeScale, slowed);
        EXPECT_NEAR(gTimeManager.timeScale, easing, 0.03f);
        PlayTap(KEY_SPACE);
        EXPECT_EQ(progress.cutStage, 2);

        // The last wait, five real seconds after the cracked eye shows, counts none of the time under
        // the menu.
        progress.cutStage = 3;
        progress.bossEntered = 3;
        progress.cutTimer = 4.5f;
        PlayTap(menu.key);
        ASSERT_TRUE(menu.open());
        PlayFrames(120);
        EXPECT_FALSE(gSceneManager.StateFadePending());
        EXPECT_LT(progress.cutTimer, 4.6f);
        EXPECT_EQ(gTimeManager.timeScale, 0.0f);
        PlayTap(menu.key);
        for (int i = 0; i < 180 && gGameStateManager.nextState == GS_CITY_TRAIN; ++i)
            PlayFrame();
        EXPECT_EQ(gGameStateManager.nextState, GS_ENDING);
        EXPECT_FALSE(gSceneManager.isPauseMenuOpen());
        EXPECT_FALSE(gSceneManager.pauseMenu->isOpen);
        EXPECT_FALSE(gGameStateManager.player->menu.isOpen);
        // The level again, for the next menu.
        Free(GS_CITY_TRAIN);
        ResetScene();
        Init(GS_CITY_TRAIN);
    }
}
