/*
 * Checks the city states through their rows: triggers, tiles and particles that follow the camera,
 * the hero's health on entry, and the timed intro of the first boss arena. Apart from the trigger
 * test, which leaves this to a shared helper, a state goes through Load, Init, Update, Free and
 * Unload in that order. One Load can serve several rounds of Init and Free, as both boss tests
 * show. Frame times are set by hand where the result depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Props.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "levels/CityLevels.h"
#include "levels/LevelWorld.h"
#include "player/Player.h"
#include "player/PlayerData.h"

namespace
{
using namespace nameCityLevels;

constexpr int kTalk = ExpectedTrigger::kTalk;

struct Level
{
    GameStateId id;
    std::vector<ExpectedTrigger> triggers; // in the order the level registers them
};

// GS_CITY_BOSS1 has no row here; its intro has a test of its own at the end.
const std::vector<Level>& Levels()
{
    static const std::vector<Level> levels = {
        {GS_CITY_PART1,
         {{Vector3(178.385f, 6.2194f, 0.0f), 10.0f, kTalk}, {Vector3(239.0f, 105.0f, 0.0f), 10.0f, GS_CITY_PART2}}},
        {GS_CITY_PART2, {{Vector3(248.0f, 97.0f, 0.0f), 10.0f, GS_CITY_PART3}}},
        {GS_CITY_PART3, {{Vector3(284.0f, -4.0f, 0.0f), 10.0f, GS_CITY_PART4}}},
        {GS_CITY_PART4,
         {{Vector3(69.385f, 110.2194f, 0.0f), 10.0f, kTalk}, {Vector3(254.767f, 93.3f, 0.0f), 10.0f, GS_CITY_BOSS1}}},
        {GS_CITY_BOSS2, {{Vector3(131.063f, -16.5947f, 0.0f), 10.0f, GS_CITY_TRAIN}}},
    };
    return levels;
}

class CityLevelsTest : public LevelWorld
{
protected:
    void Load(GameStateId id) { GetGameStateRow(id).load(); }
    void Unload(GameStateId id) { GetGameStateRow(id).unload(); }
    void Update(GameStateId id) { GetGameStateRow(id).update(); }
    Camera::Camera& TheCamera() { return *gGraphicsManager.camera; }
};
}

TEST_F(CityLevelsTest, EachTriggerFiresOnceAndFreeCancelsEveryOneOfThem)
{
    for (const Level& level : Levels())
        ExpectEachTriggerFiresOnceAndFreeCancelsAll(level.id, level.triggers, true);
}

TEST_F(CityLevelsTest, TilesTrailTheCameraUpwardsAndTheArenasStandThemLower)
{
    struct Case
    {
        float cameraY;
        float lift;
        float tileY;
    };
    // The expected height is 0.968 of the camera's height less the lift: 50 gives 48.4, and 100
    // with a lift of 5 gives 96.8 - 5 = 91.8.
    const Case cases[] = {{50.0f, 0.0f, 48.4f}, {-100.0f, 0.0f, -96.8f}, {0.0f, 0.0f, 0.0f}, {100.0f, 5.0f, 91.8f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cameraY);
        EXPECT_NEAR(TileHeight(c.cameraY, c.lift), c.tileY, 1e-4f);
    }
}

TEST_F(CityLevelsTest, TheTilesDriftTheSamePerFrameAtAnyFrameRateAndOnlyTheSkyLeapFrogs)
{
    float moved[2] = {};
    const double frameTimes[2] = {1.0 / 30.0, 1.0 / 60.0};
    for (int run = 0; run < 2; ++run)
    {
        // Each run loads and starts the level afresh, so the second does not build on the tiles
        // the first one moved.
        Load(GS_CITY_PART2);
        Init(GS_CITY_PART2);
        gGameStateManager.player->velocity.x = 20.0f;
        gTimeManager.deltaTime = frameTimes[run];
        const float before = gGameStateManager.mgProp->GetPosition()->x;
        TheCamera().position.x += 1.0f;
        Update(GS_CITY_PART2);
        moved[run] = gGameStateManager.mgProp->GetPosition()->x - before;
        Free(GS_CITY_PART2);
        Unload(GS_CITY_PART2);
    }
    // The hero's speed of 20 enters the expected drift but the frame time does not, so the run at
    // 1/30 s and the run at 1/60 s must move the tile equally far.
    EXPECT_FLOAT_EQ(moved[0], 20.0f * kDriftStep * 0.05f);
    EXPECT_FLOAT_EQ(moved[0], moved[1]);

    // Far to the right, the sky pair comes along and the rooftops stay where they were made.
    Load(GS_CITY_PART3);
    Init(GS_CITY_PART3);
    // A hero at rest causes no drift, so the rooftops can be compared with the exact places, 0 and
    // 300, where they were made.
    gGameStateManager.player->velocity.x = 0.0f;
    TheCamera().position.x = 1000.0f;
    // Twenty updates leave the sky pair room to catch up with the camera in steps.
    for (int i = 0; i < 20; ++i)
        Update(GS_CITY_PART3);
    const float skyA = gGameStateManager.bgProp->GetPosition()->x;
    const float skyB = gGameStateManager.bgProp2->GetPosition()->x;
    EXPECT_GT(std::max(skyA, skyB), 1000.0f - kSkyTileWidth);
    // The distance is taken without its sign because leap-frogging changes which of the two tiles
    // leads. They must still be exactly one width apart, or the sky would show a gap or an
    // overlap.
    EXPECT_FLOAT_EQ(std::fabs(skyA - skyB), kSkyTileWidth);
    EXPECT_FLOAT_EQ(gGameStateManager.mgProp->GetPosition()->x, 0.0f);
    EXPECT_FLOAT_EQ(gGameStateManager.mgProp2->GetPosition()->x, 300.0f);
    EXPECT_NE(gGameStateManager.mgProp->IsFlagSet(GAMEOBJ_FLAG::FLIP),
              gGameStateManager.mgProp2->IsFlagSet(GAMEOBJ_FLAG::FLIP));
    EXPECT_EQ(gGameStateManager.fgProp, nullptr);
    Free(GS_CITY_PART3);
    Unload(GS_CITY_PART3);
}

TEST_F(CityLevelsTest, OnlyTheSecondPartLightsTheCityAtTheOriginAndTheOpeningPartHoldsTheHero)
{
    for (GameStateId id : {GS_CITY_PART1, GS_CITY_PART2, GS_CITY_PART4})
    {
        SCOPED_TRACE(id);
        Load(id);
        Init(id);
        EXPECT_EQ(gGameStateManager.player->frozen, id == GS_CITY_PART1);
        // Away from the origin, an emitter that stays put can be told from one that follows the
        // camera: the light must remain at 0, 0, while the stars sit at the camera's x and 20.6729
        // above its y of 40.
        TheCamera().position = Vector3(120.0f, 40.0f, 0.0f);
        Update(id);
        // The lights are counted because the position checks inside the loop say nothing when no
        // light exists.
        int lights = 0;
        for (const Emitter& emitter : gGraphicsManager.particles.emitters)
        {
            if (emitter.name == "lightParticle")
            {
                ++lights;
                EXPECT_FLOAT_EQ(emitter.position.x, 0.0f);
                EXPECT_FLOAT_EQ(emitter.position.y, 0.0f);
            }
            if (emitter.name == "starsParticle")
            {
                EXPECT_FLOAT_EQ(emitter.position.x, 120.0f);
                EXPECT_NEAR(emitter.position.y, 60.6729f, 1e-4f);
            }
        }
        EXPECT_EQ(lights, id == GS_CITY_PART2 ? 1 : 0);
        Free(id);
        Unload(id);
        // The emitters are held by the graphics manager, which outlives the level, so the level
        // has to take its own out when it goes.
        for (const Emitter& emitter : gGraphicsManager.particles.emitters)
        {
            EXPECT_NE(emitter.name, "lightParticle");
            EXPECT_NE(emitter.name, "starsParticle");
        }
        ResetScene();
    }
}

TEST_F(CityLevelsTest, TheWalkAfterTheFightKeepsTheHerosHealthUnlessHeDied)
{
    Load(GS_CITY_BOSS2);
    // 35 stands for a hero who survived the fight and must stay 35; 0 stands for one who died and
    // must become MaxHealth.
    for (float health : {35.0f, 0.0f})
    {
        SCOPED_TRACE(health);
        gPlayerData.CurrHealth = health;
        Init(GS_CITY_BOSS2);
        EXPECT_FLOAT_EQ(gPlayerData.CurrHealth, health > 0.0f ? health : gPlayerData.MaxHealth);
        EXPECT_FALSE(gGameStateManager.player->frozen);
        Free(GS_CITY_BOSS2);
    }
    Unload(GS_CITY_BOSS2);
}

TEST_F(CityLevelsTest, TheLairFillsTheHerosHealthAndShowsTheEyeFromTwoToFiveSecondsBeforeLettingHimGo)
{
    Load(GS_CITY_BOSS1);
    for (int entry = 0; entry < 2; ++entry) // a restart plays the whole intro again
    {
        SCOPED_TRACE(entry);
        // Lowered before each entry, or the second round would find the health already full and
        // prove nothing.
        gPlayerData.CurrHealth = 35.0f;
        Init(GS_CITY_BOSS1);
        EXPECT_FLOAT_EQ(gPlayerData.CurrHealth, gPlayerData.MaxHealth);
        namePlayer::Player* hero = gGameStateManager.player;
        ASSERT_NE(hero, nullptr);
        EXPECT_TRUE(hero->frozen);
        // An eighth of a second has an exact binary form, so adding it up brings no rounding error
        // and each limit falls on a known frame: 2 s is frame 16 and 5 s is frame 40.
        gTimeManager.deltaTime = 0.125; // eight frames a second, exactly
        Camera::Camera& camera = TheCamera();
        // The frames add up from one call to the next; each call returns what the camera follows
        // after its last frame.
        const auto followedAfter = [&](int frames) {
            for (int i = 0; i < frames; ++i)
                Update(GS_CITY_BOSS1);
            return camera.followed;
        };
        // Frame 15 is at 1.875 s, just before the eye is shown, and the next call's single frame
        // reaches 2 s.
        nameGameObj::GameObj* beforeTwo = followedAfter(15);
        nameGameObj::GameObj* atTwo = followedAfter(1);
        EXPECT_NE(atTwo, beforeTwo);
        EXPECT_NE(atTwo, static_cast<nameGameObj::GameObj*>(hero));
        EXPECT_TRUE(hero->frozen);
        // 16 + 23 = 39 frames, or 4.875 s: the eye is still followed. Frame 40 gives the camera
        // back to the hero and frees him.
        EXPECT_EQ(followedAfter(23), atTwo);
        EXPECT_EQ(followedAfter(1), static_cast<nameGameObj::GameObj*>(hero));
        EXPECT_FALSE(hero->frozen);
        // The releasing frame and these 38 make 39, or 4.875 s; one more completes the five
        // seconds and ends the intro.
        followedAfter(38); // the frame that lets the hero go counts towards these five seconds
        EXPECT_FALSE(gGameStateManager.bossIntroDone);
        followedAfter(1);
        EXPECT_TRUE(gGameStateManager.bossIntroDone);
        Free(GS_CITY_BOSS1);
        // Free must lower the flag, or the next entry would begin with its intro already marked as
        // done.
        EXPECT_FALSE(gGameStateManager.bossIntroDone);
        ResetScene();
    }
    Unload(GS_CITY_BOSS1);
}
