/*
 * Checks when a Cannoneer fires and which way, with a hero placed at the edges of its rules: at
 * exactly its own x, and just inside or outside the depth it can see. The tests run frames until
 * the attack state or a released bomb shows the decision.
 */
#include <gtest/gtest.h>

#include "enemies/Bullet.h"
#include "player/Player.h"
#include "support/GroundEnemyWorld.h"

using nameEnemy::Enemy;

namespace
{
class CannoneerTest : public GroundEnemyWorld
{
protected:
    // Bombs wait in the gunner's pool with done set, so the first one without it is in flight.
    // Null means that none has been fired.
    const nameBullet::Bullet* BombInFlight(const Enemy* gunner) const
    {
        for (const nameBullet::Bullet* bomb : gunner->bullets)
            if (!bomb->done)
                return bomb;
        return nullptr;
    }
};

TEST_F(CannoneerTest, AHeroAtItsVeryXIsToItsRightAndIsFiredAtThatWay)
{
    Enemy* gunner = MakeStanding("Cannoneer", 0.0f);
    MakePlayer(Vector3(0.0f, gunner->position.y + 3.0f, 0.0f));
    ASSERT_TRUE(RunEnemyUntil(gunner, "AttackState", 180));
    const nameBullet::Bullet* bomb = nullptr;
    // Entering the attack state and releasing the bomb happen on different frames, so the bomb
    // gets up to 60 more to appear.
    for (int i = 0; i < 60 && !bomb; ++i)
    {
        Frame();
        bomb = BombInFlight(gunner);
    }
    EXPECT_TRUE(gunner->IsFlagSet(FLIP));
    EXPECT_EQ(gunner->MoveDirection, 1);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->MoveDirection, 1);
    EXPECT_GT(bomb->position.x, gunner->position.x);
}

TEST_F(CannoneerTest, AHeroMoreThanFiveBelowItsSightIsNeverFiredAt)
{
    struct Case
    {
        float belowCentre;
        bool fires;
    };
    const Case cases[] = {{4.9f, true}, {5.1f, false}};
    for (const Case& c : cases)
    {
        // Held in the air above the hero, its sight's centre that far above the hero's centre.
        Enemy* gunner = MakeShipped("Cannoneer", 0.0f, kStandingY + c.belowCentre);
        gunner->gravityOn = false;
        namePlayer::Player* hero = MakePlayer(Vector3(-20.0f, kStandingY, 0.0f));
        bool fired = false;
        for (int i = 0; i < 240 && !fired; ++i)
        {
            Frame();
            fired = StateOf(gunner) == "AttackState";
        }
        EXPECT_EQ(fired, c.fires) << c.belowCentre;
        // The old gunner is put down and the old hero moved far off, so that the next case is
        // decided by its own pair.
        gunner->health = 0.0f;
        gunner->dead = true;
        hero->position.x = 500.0f;
        Frame();
    }
}
}
