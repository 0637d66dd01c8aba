/*
 * Drives Leechers built from the shipped enemy table through a headless world, one frame at a
 * time, and checks their states, drift and bite. The fixture registers hand-made sprite sheets
 * before an enemy is made, so the timing of each animation is known here. A Leecher starts
 * dormant: a test either wakes it with Respawn and steps until it scouts, or leaves it asleep and
 * launches its bullet by hand.
 */
#include <gtest/gtest.h>

#include "enemies/Bullet.h"
#include "enemies/Enemy.h"
#include "support/EnemyWorld.h"

namespace
{
class LeecherTest : public EnemyWorld
{
protected:
    void SetUp() override
    {
        EnemyWorld::SetUp();
        SpriteInfo& sheet = gResourceManager.sprites[TEXTURE_TYPE::LEECHER];
        sheet.frameCount = 14;
        sheet.frameSize = Vector3(0.2f, 0.33f, 0.0f);
        sheet.frameOffsets.assign(14, Vector3());
        // At 0.1 s a picture the five "spawn" frames last 0.5 s, about 30 steps of 1/60 s, so the
        // 60-step waits in the tests leave ample room.
        sheet.frameTimes.assign(14, 0.1f);
        sheet.animations = {{"spawn", AnimationRange(0, 4, 0)},
                            {"idle", AnimationRange(5, 8, 0)},
                            {"damaged", AnimationRange(9, 10, 0)},
                            {"death", AnimationRange(11, 13, 0)}};
    }
    void TearDown() override
    {
        // The world goes first, so the sheets are still registered while its enemies are torn
        // down.
        EnemyWorld::TearDown();
        gResourceManager.sprites.erase(TEXTURE_TYPE::LEECHER);
        // Only the bite test adds this sheet; erasing an absent key does nothing.
        gResourceManager.sprites.erase(TEXTURE_TYPE::LEECHER_BULLET);
    }

    // The bite's sheet as its art lays it out: closed on frame 4, gone by frame 7.
    static void AddBiteSheet()
    {
        SpriteInfo& sheet = gResourceManager.sprites[TEXTURE_TYPE::LEECHER_BULLET];
        sheet.frameCount = 9;
        sheet.frameSize = Vector3(0.33f, 0.33f, 0.0f);
        sheet.frameOffsets.assign(9, Vector3());
        sheet.frameTimes.assign(9, 0.06f);
        // "shoot" reaches frame 4 after three pictures, 3 * 0.06 = 0.18 s, and lasts 8 * 0.06 =
        // 0.48 s in all.
        sheet.animations = {{"idle", AnimationRange(0, 0, 0)}, {"shoot", AnimationRange(1, 8, 0)}};
    }

    // Marks the enemy dead after it is built and before its first frame, which is what makes it
    // dormant. Its home is (0, 10).
    nameEnemy::Enemy* MakeLeecher(float speed)
    {
        EnemyInfo info = gEnemyInfoTable.at("Leecher");
        info.Position = Vector3(0.0f, 10.0f, 0.0f);
        info.Speed = speed;
        nameEnemy::Enemy* leecher = MakeEnemy(info);
        leecher->dead = true;
        return leecher;
    }
    static std::string StateOf(const nameEnemy::Enemy* e) { return e->stateMachine->current->name; }
};

TEST_F(LeecherTest, ADormantLeecherStaysHiddenUntilWokenThenHatchesIntoScouting)
{
    nameEnemy::Enemy* leecher = MakeLeecher(6.0f);
    Frames(30);
    EXPECT_EQ(StateOf(leecher), "DeathState");
    EXPECT_FLOAT_EQ(leecher->alpha, 0.0f);
    EXPECT_TRUE(leecher->bodyCircle->groups.empty());
    ASSERT_EQ(leecher->bullets.size(), 1u);

    leecher->Respawn();
    Frames(2);
    EXPECT_EQ(StateOf(leecher), "IdleState");
    EXPECT_EQ(leecher->animationName, "spawn");
    EXPECT_FALSE(leecher->bodyCircle->groups.empty());
    for (int i = 0; i < 60 && StateOf(leecher) != "ScoutState"; ++i)
        Frame();
    EXPECT_EQ(StateOf(leecher), "ScoutState");
    EXPECT_EQ(leecher->animationName, "idle");
}

TEST_F(LeecherTest, ALeecherSlowerThanOneDriftsWithoutARandomTerm)
{
    // Far from home and with no hero near, it flies back at the base drift speed alone.
    nameEnemy::Enemy* leecher = MakeLeecher(0.5f);
    leecher->Respawn();
    for (int i = 0; i < 60 && StateOf(leecher) != "ScoutState"; ++i)
        Frame();
    ASSERT_EQ(StateOf(leecher), "ScoutState");
    *leecher->GetPosition() = Vector3(100.0f, 10.0f, 0.0f);
    // The way home from (100, 10) to (0, 10) runs straight along -x, so the velocity should be
    // (-15, 0) after a single frame.
    Frame();
    EXPECT_NEAR(leecher->velocity.x, -15.0f, 1e-3f);
    EXPECT_NEAR(leecher->velocity.y, 0.0f, 1e-3f);
}
}

namespace
{
TEST_F(LeecherTest, TheBiteHurtsOnceWhenItClosesAndEndsOnItsLastFrame)
{
    AddBiteSheet();
    MakePlayer(Vector3(0.0f, kStandingY, 0.0f));
    nameEnemy::Enemy* leecher = MakeLeecher(6.0f);
    nameBullet::Bullet* bite = leecher->bullets.front();
    Frames(2);
    // Clearing done launches the bite without its owner, which stays dormant throughout.
    bite->done = false;
    *bite->GetPosition() = player->position;
    const float health = gPlayerData.CurrHealth;
    int hurtOnFrame = -1;
    for (int i = 0; i < 40 && !bite->done; ++i)
    {
        Frame();
        // Keeps the picture of the first loss of health only; later frames cannot overwrite it.
        if (hurtOnFrame < 0 && gPlayerData.CurrHealth < health)
            hurtOnFrame = bite->frame;
    }
    EXPECT_TRUE(bite->done);
    EXPECT_EQ(hurtOnFrame, 4);
    EXPECT_FLOAT_EQ(gPlayerData.CurrHealth, health - 10.0f); // once: the hero is hurt and spared after
}
}
