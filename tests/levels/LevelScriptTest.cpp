/*
 * Checks the steps the levels share: parallax arithmetic, building and freeing a level, its
 * triggers, and Esc during an area title. A level goes through BuildLevel, FadeInLevel,
 * UpdateLevel and FreeLevel in that order, with the hero frozen from the first until the second.
 * FreeLevel also takes the LevelTriggers object and cancels what was added to it. The parallax
 * functions need no world and run as plain tests.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/Props.h"
#include "graphics/GraphicsManager.h"
#include "levels/LevelScript.h"
#include "levels/LevelWorld.h"

using namespace nameLevelScript;

TEST(LevelScriptParallax, BackgroundMovesATwentiethInXAndAFifteenthInY)
{
    struct Case
    {
        Vector3 camera;
        float x;
        float y;
    };
    // The offset runs against the camera: -100 / 20 = -5 and -30 / 15 = -2, while -159 and -74.5
    // give +7.95 and +4.966667. The camera's z plays no part.
    const Case cases[] = {
        {Vector3(100.0f, 30.0f, 60.0f), -5.0f, -2.0f},
        {Vector3(0.0f, 0.0f, 60.0f), 0.0f, 0.0f},
        {Vector3(-159.0f, -74.5f, 35.0f), 7.95f, 4.966667f},
    };
    for (const Case& c : cases)
    {
        const Vector3 offset = PlainParallaxOffset(c.camera);
        EXPECT_FLOAT_EQ(offset.x, c.x);
        EXPECT_FLOAT_EQ(offset.y, c.y);
    }
}

TEST(LevelScriptParallax, LeapFrogKeepsATileOnEachSideOfTheCamera)
{
    struct Case
    {
        TilePair before;
        float cameraX;
        TilePair after;
    };
    constexpr float kWidth = 100.0f;
    // The tile left behind lands one width beyond the other: with the camera at 150, a becomes 100
    // + 100 = 200, and at -30, b becomes 0 - 100 = -100. Either tile may be the one in front, as
    // the last case shows.
    const Case cases[] = {
        {{0.0f, 100.0f}, 50.0f, {0.0f, 100.0f}},    // between the tiles: they stay
        {{0.0f, 100.0f}, 150.0f, {200.0f, 100.0f}}, // past b: a jumps ahead of it
        {{0.0f, 100.0f}, -30.0f, {0.0f, -100.0f}},  // behind a: b jumps behind it
        {{0.0f, -100.0f}, 10.0f, {0.0f, 100.0f}},   // back again
    };
    for (const Case& c : cases)
    {
        const TilePair after = LeapFrogTiles(c.before, kWidth, c.cameraX);
        EXPECT_FLOAT_EQ(after.a, c.after.a) << "camera at " << c.cameraX;
        EXPECT_FLOAT_EQ(after.b, c.after.b) << "camera at " << c.cameraX;
    }
}

class LevelScriptTest : public LevelWorld
{
protected:
    // Only the base path differs between the tests, and it chooses the level records to read. Each
    // bound has its own value, so a mixed-up side would show in the camera checks.
    LevelLayout Layout(const std::string& base)
    {
        LevelLayout layout;
        layout.basePath = base;
        layout.left = -10.0f;
        layout.top = 20.0f;
        layout.right = 30.0f;
        layout.bottom = -40.0f;
        layout.backgroundScale = Vector3(500.0f, 250.0f, 0.0f);
        layout.foregroundScale = Vector3(400.0f, 200.0f, 0.0f);
        return layout;
    }
};

TEST_F(LevelScriptTest, BuildsTheBackdropAndClampsTheCamera)
{
    EXPECT_TRUE(BuildLevel(Layout("tests/data/records/levels/cave")));
    GameStateManager::GameStateManager& game = gGameStateManager;
    ASSERT_NE(game.bgProp, nullptr);
    ASSERT_NE(game.fgProp, nullptr);
    ASSERT_NE(game.levelLineProp, nullptr);
    EXPECT_EQ(game.bgProp->name, "bg");
    EXPECT_EQ(game.bgProp->layer, 0);
    EXPECT_EQ(game.fgProp->name, "fg");
    EXPECT_EQ(game.levelLineProp->name, "fg");
    EXPECT_EQ(game.levelLineProp->textureType, 999);
    EXPECT_FLOAT_EQ(game.fgProp->scale.x, 400.0f);
    EXPECT_FALSE(gCollisionManager.debugDraw);
    EXPECT_FALSE(gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active);
    Camera::Camera& camera = *gGraphicsManager.camera;
    EXPECT_TRUE(camera.clampToBounds);
    EXPECT_FLOAT_EQ(camera.boundsTopLeft.y, 20.0f);
    EXPECT_FLOAT_EQ(camera.boundsBottomRight.x, 30.0f);
    ASSERT_NE(game.player, nullptr);
    // BuildLevel hands the hero over frozen, and FadeInLevel has to follow or the hero can't move.
    EXPECT_TRUE(game.player->frozen);
    FadeInLevel(0, true, true);
    EXPECT_FALSE(game.player->frozen);
    // The fade has only begun and the screen is still covered, so the hero is released by the call
    // itself and not at the end of the fade.
    EXPECT_FLOAT_EQ(gSceneManager.fadeScreen->alpha, 1.0f);
}

TEST_F(LevelScriptTest, ADeadHeroComesBackWithFullHealth)
{
    // Set before BuildLevel, which is where a health of 0 is refilled to the maximum.
    gPlayerData.MaxHealth = 120.0f;
    gPlayerData.CurrHealth = 0.0f;
    BuildLevel(Layout("tests/data/records/levels/cave"));
    EXPECT_FLOAT_EQ(gPlayerData.CurrHealth, 120.0f);
}

TEST_F(LevelScriptTest, ALevelWithoutItsPlayerEntryRunsWithoutThePlayerSteps)
{
    testing::internal::CaptureStderr();
    EXPECT_FALSE(BuildLevel(Layout("tests/data/records/levels/noplayer")));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("has no player entry"), std::string::npos);
    EXPECT_EQ(gGameStateManager.player, nullptr);
    LevelTriggers triggers;
    // Without a hero nothing is registered, and -1 is returned in place of an id.
    EXPECT_EQ(triggers.Add(Vector3(), 5.0f, [](void*) {}), -1);
    EXPECT_TRUE(gEventManager.events.empty());
    // These calls must all get through with a null player, and FreeLevel still has to clear the
    // backdrop.
    FadeInLevel(0, true, true);
    UpdateLevel();
    FreeLevel(0, triggers);
    EXPECT_EQ(gGameStateManager.bgProp, nullptr);
}

TEST_F(LevelScriptTest, TriggerIdsAreNeverReusedAndNoneSurvivesFree)
{
    LevelTriggers triggers;
    BuildLevel(Layout("tests/data/records/levels/cave"));
    const int first = triggers.Add(Vector3(100.0f, 0.0f, 0.0f), 5.0f, [](void*) {});
    FreeLevel(0, triggers);
    EXPECT_TRUE(triggers.Ids().empty());
    EXPECT_TRUE(gEventManager.events.empty());

    // The restarted level numbers its triggers on: the old id names nothing of the new level.
    BuildLevel(Layout("tests/data/records/levels/cave"));
    int fired = 0;
    // The callback holds fired by reference, so the counter has to live as long as the trigger can
    // fire.
    const int second = triggers.Add(Vector3(100.0f, 0.0f, 0.0f), 5.0f, [&fired](void*) { ++fired; });
    EXPECT_NE(second, first);
    // Removing by the stale id must leave the new trigger in place. Had the number been reused,
    // this would cancel it and fired would stay 0.
    gEventManager.RemoveEvent(first);
    StepOnto(Vector3(100.0f, 0.0f, 0.0f));
    EXPECT_EQ(fired, 1);
}

TEST_F(LevelScriptTest, EscOnAnAreaTitleCardSkipsItAndOpensNoPauseMenu)
{
    for (GameStateId id : {GS_TUTORIAL, GS_FOREST_PART1, GS_CITY_PART1})
    {
        SCOPED_TRACE(id);
        // Load comes before Init, and Free before Unload below, as for a level entered in the
        // game.
        GetGameStateRow(id).load();
        Init(id);
        ASSERT_TRUE(gSceneManager.areaTitle.active);
        // Pressed as the card comes up: it ends at once, and the press is spent on it.
        PlayTap(KEY_ESCAPE);
        EXPECT_FALSE(gSceneManager.areaTitle.active);
        EXPECT_FALSE(gSceneManager.isPauseMenuOpen());
        EXPECT_FALSE(player->frozen);
        // A few more frames would reveal a press that was kept and opened the menu late.
        PlayFrames(5);
        EXPECT_FALSE(gSceneManager.isPauseMenuOpen());
        // The next press pauses.
        PlayTap(KEY_ESCAPE);
        EXPECT_TRUE(gSceneManager.isPauseMenuOpen());
        PlayTap(KEY_ESCAPE);
        PlayFrames(2);
        EXPECT_FALSE(gSceneManager.isPauseMenuOpen());
        Free(id);
        GetGameStateRow(id).unload();
        // The next level starts with a fresh scene, free of this one's title card, pause menu and
        // tweens.
        ResetScene();
    }
}
