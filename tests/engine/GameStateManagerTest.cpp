/*
 * Checks how state functions are registered and selected, which state the game starts in, and what
 * a level clear removes. Most tests use a local state manager, but the function table, the
 * configuration and the object, collision and camera managers are global. Tests that alter the
 * table or the configuration therefore save the old value and put it back at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/CollisionManager.h"
#include "engine/Engine.h"
#include "engine/GameStateManager.h"
#include "support/TestSprite.h"

namespace
{
class ClearLevelTest : public SpriteWorld
{
};

// CountingInit takes no arguments, so its call count is kept outside it.
int gInits = 0;
void CountingInit()
{
    ++gInits;
}
}

TEST(GameStateManagerTest, SelectsRegisteredRowsAndKeepsThemForInvalidIds)
{
    // Saved because the table is shared by the whole program and this test overwrites the row.
    const GameStateFunctions saved = GetGameStateRow(GS_SPRITE_EDITOR);
    ASSERT_TRUE(RegisterGameState(GS_SPRITE_EDITOR, {nullptr, CountingInit, nullptr, nullptr, nullptr, nullptr}));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(RegisterGameState(25, {}));
    testing::internal::GetCapturedStderr();

    GameStateManager::GameStateManager states;
    states.currentState = GS_SPRITE_EDITOR;
    states.SetStateFunctions();
    gInits = 0;
    states.stateFunctions.init();
    EXPECT_EQ(gInits, 1);
    // Missing functions of a registered row are empty, never null.
    states.stateFunctions.load();
    states.stateFunctions.free();

    testing::internal::CaptureStdout();
    // Each of these ids has no usable row: it prints one message and leaves the functions selected
    // before it in place.
    for (GameStateId id : {25, 31, -1})
    {
        states.currentState = id;
        states.SetStateFunctions();
    }
    // Restart also keeps the current functions but prints nothing, which is why exactly three
    // messages are expected for four selections. The second init call then raises the count to 2.
    states.currentState = GS_RESTART;
    states.SetStateFunctions();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Invalid State!!\nInvalid State!!\nInvalid State!!\n");
    states.stateFunctions.init();
    EXPECT_EQ(gInits, 2);

    RegisterGameState(GS_SPRITE_EDITOR, saved);
}

TEST(GameStateManagerTest, FirstStateComesFromTheConfigurationAndFallsBackToTheTitle)
{
    const auto savedConfig = gEngine.config;
    struct Case
    {
        const char* value;
        GameStateId expected;
    };
    // The values 24 and 27 are accepted as they are, while 26 and 25 are refused and give the
    // title state.
    const Case cases[] = {{"24", GS_PARTICLE_EDITOR}, {"27", GS_QUIT}, {"26", GS_TITLE}, {"25", GS_TITLE}};
    for (const Case& c : cases)
    {
        gEngine.config["gameState"] = c.value;
        GameStateManager::GameStateManager states;
        testing::internal::CaptureStderr();
        states.StartUp();
        testing::internal::GetCapturedStderr();
        // All three fields must agree after start-up, so that no state change is pending on the
        // first frame.
        EXPECT_EQ(states.previousState, c.expected) << c.value;
        EXPECT_EQ(states.currentState, c.expected) << c.value;
        EXPECT_EQ(states.nextState, c.expected) << c.value;
    }

    // The window closed during the start-up splash, which runs before this manager starts.
    gEngine.config["gameState"] = "3";
    GameStateManager::GameStateManager states;
    // A quit request made before start-up must win over the configured state 3.
    states.nextState = GS_QUIT;
    states.StartUp();
    EXPECT_EQ(states.currentState, GS_QUIT);
    gEngine.config = savedConfig;
}

TEST_F(ClearLevelTest, LevelGoesAndPersistentObjectsStay)
{
    GameStateManager::GameStateManager states;
    TestSprite* level = new TestSprite(1, 5);
    TestSprite* kept = new TestSprite(1, 5);
    kept->persistent = true;
    for (TestSprite* sprite : {level, kept})
    {
        gGameObjectManager.AllObjects.push_back(sprite);
        sprite->Init();
    }
    testing::internal::CaptureStdout();
    // Ties a collision line to the level object, so the clear also has to empty a list held by
    // another manager.
    gCollisionManager.levelLines.push_back(gCollisionManager.CreateCollMesh_Line(level, Vector3(), Vector3(4, 0, 0)));
    testing::internal::GetCapturedStdout();
    gGraphicsManager.camera->followed = level;
    gGraphicsManager.camera->targetZoom = 30.0f;

    states.startPositions[level] = Vector3(1.0f, 2.0f, 0.0f);
    states.levelObjects.push_back(level);
    states.levelEnemies.push_back(level);
    states.levelEvents.push_back(level);
    states.levelDestructibles.push_back(level);
    // The casts only supply pointers that are not null. The sprite is neither of these types, and
    // the test afterwards checks only that the fields were reset.
    states.fgProp = reinterpret_cast<namePropsClass::PropsClass*>(level);
    states.player = reinterpret_cast<namePlayer::Player*>(level);
    states.dialogueFinished = states.bossIntroDone = true;

    // A second clear right after the first finds nothing more to do.
    for (int pass = 0; pass < 2; ++pass)
    {
        testing::internal::CaptureStdout();
        states.ClearLevel();
        testing::internal::GetCapturedStdout();
        // Copies the list into a vector so that contents and order can be compared in one step.
        const auto listed = [](const PointerList<nameBaseObject::BaseObj>& list) {
            return std::vector<nameBaseObject::BaseObj*>(list.begin(), list.end());
        };
        EXPECT_EQ(listed(gGameObjectManager.AllObjects), std::vector<nameBaseObject::BaseObj*>{kept});
        EXPECT_EQ(listed(gGameObjectManager.RegisteredObjects), std::vector<nameBaseObject::BaseObj*>{kept});
        EXPECT_TRUE(gCollisionManager.levelLines.empty());
        EXPECT_EQ(gGraphicsManager.camera->followed, nullptr);
        // The zoom was set to 30 above, so 60 shows that the clear resets it along with the
        // followed object.
        EXPECT_EQ(gGraphicsManager.camera->targetZoom, 60.0f);
        EXPECT_TRUE(states.startPositions.empty());
        EXPECT_TRUE(states.levelObjects.empty() && states.levelEnemies.empty());
        EXPECT_TRUE(states.levelEvents.empty() && states.levelDestructibles.empty());
        EXPECT_EQ(states.fgProp, nullptr);
        EXPECT_EQ(states.player, nullptr);
        EXPECT_FALSE(states.dialogueFinished || states.bossIntroDone);
    }
}
