/*
 * The spider's two defences are tried out: webs spat at a hero who keeps his distance, and a leap
 * away after six flinches. The web tests place a hero and watch state, health and struggle count.
 * The flinch tests run without a hero, so no attack cuts in, and drive HitUpCounter up with single
 * blows, each needing the previous flinch to finish.
 */
#include <gtest/gtest.h>

#include "enemies/Bullet.h"
#include "player/Player.h"
#include "support/GroundEnemyWorld.h"

using nameEnemy::Enemy;

namespace
{
class JorogumoTest : public GroundEnemyWorld
{
protected:
    // Five light blows, each flinch run out to idle again: the next blow is the sixth flinch.
    void FlinchFiveTimes(nameEnemy::Enemy* spider)
    {
        for (int flinch = 1; flinch <= 5; ++flinch)
        {
            // One point of damage is enough to cause a flinch without bringing the spider near
            // death.
            Hit(spider, 1.0f);
            ASSERT_TRUE(RunEnemyUntil(spider, "DamagedState", 5));
            ASSERT_TRUE(RunEnemyUntil(spider, "IdleState", 60)) << flinch;
        }
    }
};

// Webs fly at a hero standing at the detect radius less 8 or further (the radius is 36).
TEST_F(JorogumoTest, ItSpitsFromTheFarEdgeOfItsReachOnly)
{
    struct Case
    {
        float distance;
        bool shoots;
    };
    // 36 less 8 is 28, so 28.0 shoots and 27.9 is just too close.
    const Case cases[] = {{28.0f, true}, {27.9f, false}, {33.0f, true}};
    for (const Case& c : cases)
    {
        namePlayer::Player* hero = MakePlayer(Vector3(c.distance, kStandingY, 0.0f));
        Enemy* spider = MakeStanding("Jorogumo", 0.0f);
        Frames(3);
        EXPECT_EQ(StateOf(spider) == "ShootState", c.shoots) << c.distance;
        // The spider is retired by writing its fields, and the hero is sent far off, so neither
        // disturbs the next pair made at the same spot.
        spider->health = 0.0f;
        spider->dead = true;
        hero->position.x = 500.0f;
        Frames(2);
    }
}

TEST_F(JorogumoTest, ItsWebBindsTheHeroForFiveTurns)
{
    namePlayer::Player* hero = MakePlayer(Vector3(30.0f, kStandingY, 0.0f));
    Enemy* spider = MakeStanding("Jorogumo", 0.0f);
    // Stops on the first frame he is bound, so the count is read before any turn could lower it.
    for (int i = 0; i < 300 && hero->struggleCount == 0; ++i)
        Frame();
    EXPECT_EQ(hero->struggleCount, 5);
    EXPECT_LT(PlayerHealth(), gPlayerData.MaxHealth);
    EXPECT_EQ(spider->bullets.size(), 3u);
}

TEST_F(JorogumoTest, AfterSixFlinchesItTakesNoDamageOnTheGroundAndLeapsAway)
{
    Enemy* spider = MakeStanding("Jorogumo", 0.0f);
    Frames(3);
    // A failed ASSERT only leaves the helper; this wrapper makes it end the test as well.
    ASSERT_NO_FATAL_FAILURE(FlinchFiveTimes(spider));
    Hit(spider, 1.0f);
    ASSERT_TRUE(RunEnemyUntil(spider, "DamagedState", 5));
    EXPECT_EQ(spider->HitUpCounter, 6);
    const float health = spider->health;
    // With the counter at six even a blow of 30 must cost nothing, and the leap must still follow.
    Hit(spider, 30.0f);
    EXPECT_FLOAT_EQ(spider->health, health);
    ASSERT_TRUE(RunEnemyUntil(spider, "EscapeState", 5));
    EXPECT_GT(spider->velocity.y, 0.0f);
    ASSERT_TRUE(RunEnemyUntil(spider, "IdleState", 300));
    EXPECT_EQ(spider->HitUpCounter, 0);
}

// Killed by the blow that was its sixth flinch, a revived Jorogumo flinches and loses health again.
TEST_F(JorogumoTest, RevivedItCountsItsFlinchesAfresh)
{
    Enemy* spider = MakeStanding("Jorogumo", 0.0f);
    Frames(3);
    ASSERT_NO_FATAL_FAILURE(FlinchFiveTimes(spider));
    Hit(spider, 1000.0f);
    ASSERT_TRUE(RunEnemyUntil(spider, "DeathState", 10));
    // Checks the starting point: dying leaves the counter at 6, so the zero found later can only
    // come from the revival.
    ASSERT_EQ(spider->HitUpCounter, 6);
    Frames(120);

    spider->Respawn();
    ASSERT_TRUE(RunEnemyUntil(spider, "IdleState", 5));
    Frames(30);
    EXPECT_EQ(spider->HitUpCounter, 0);
    const float health = spider->health;
    Hit(spider, 1.0f);
    // Had the count survived, this blow would be ignored like the one before the leap.
    EXPECT_FLOAT_EQ(spider->health, health - 1.0f);
    ASSERT_TRUE(RunEnemyUntil(spider, "DamagedState", 5));
    EXPECT_EQ(spider->HitUpCounter, 1);
}
}
