/*
 * Checks how Dark picks one of its casts from the direction to the hero, first on the bare
 * choosing function and then in a running world, where a forward cast releases a bomb that leaves
 * the hero struggling.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/Bullet.h"
#include "enemies/Dark.h"
#include "player/Player.h"
#include "support/GroundEnemyWorld.h"

using nameEnemy::Enemy;

namespace
{
class DarkTest : public GroundEnemyWorld
{
};

TEST(DarkAttackTest, TheHerosDirectionChoosesTheCast)
{
    using namespace nameEnemy;
    constexpr float kPi = 3.14159265f;
    struct Case
    {
        float angle;
        int cast;
    };
    // A direction in no sector keeps the choice before it, here DARK_NO_ATTACK.
    const Case cases[] = {
        {0.0f, DARK_FORWARD},   {0.45f, DARK_FORWARD},  {1.2f, DARK_DIAGONAL}, {2.0f, DARK_DIAGONAL},
        {1.57f, DARK_UP},       {3.0f, DARK_FORWARD},   {kPi, DARK_NO_ATTACK}, {3.12f, DARK_NO_ATTACK},
        {-kPi, DARK_NO_ATTACK}, {-2.7f, DARK_FORWARD},  {-1.57f, DARK_NO_ATTACK}, {2.5f, DARK_DIAGONAL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseDarkAttack(c.angle, DARK_NO_ATTACK), c.cast) << c.angle;
    // Straight down lies in no sector, so the earlier choice passed in comes back: DARK_UP here,
    // DARK_NO_ATTACK in the table.
    EXPECT_EQ(ChooseDarkAttack(-1.57f, DARK_UP), DARK_UP);
}

TEST_F(DarkTest, ACastReleasesOneBombOnItsFrameAndTheBombWebsForTwoTurns)
{
    Enemy* dark = MakeStanding("Dark", 0.0f);
    // The hero stands level with Dark and to its left, which leads to the forward cast and a
    // MoveDirection of -1.
    namePlayer::Player* hero = MakePlayer(Vector3(-30.0f, dark->position.y, 0.0f));
    ASSERT_TRUE(RunEnemyUntil(dark, "FAttackState", 120));
    int released = 0;
    for (int i = 0; i < 60 && StateOf(dark) == "FAttackState"; ++i)
    {
        Frame();
        for (const nameBullet::Bullet* bomb : dark->bullets)
            released = std::max(released, int(!bomb->done));
    }
    EXPECT_EQ(released, 1);
    EXPECT_EQ(dark->MoveDirection, -1);
    // The bomb may still be on its way when the cast is over, so the hero is watched for up to 120
    // more frames.
    for (int i = 0; i < 120 && hero->struggleCount == 0; ++i)
        Frame();
    EXPECT_EQ(hero->struggleCount, 2);
}
}
