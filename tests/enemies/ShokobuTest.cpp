/*
 * Checks how a Shokobu hides and sprouts as the hero enters and leaves its view. The tests move
 * the hero by writing its position, then step until the plant reaches a named state or a frame
 * limit runs out. Membership of the PLAYER_ATTACK group shows whether it can be hurt.
 */
#include <gtest/gtest.h>

#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "player/Player.h"
#include "support/GroundEnemyWorld.h"

using nameEnemy::Enemy;

namespace
{
class ShokobuTest : public GroundEnemyWorld
{
};

TEST_F(ShokobuTest, HiddenItCannotBeHurtAndItSproutsWhenTheHeroComesIntoView)
{
    namePlayer::Player* hero = MakePlayer(Vector3(80.0f, kStandingY, 0.0f));
    Enemy* plant = MakeStanding("Shokobu", 0.0f);
    Frames(3);
    EXPECT_EQ(StateOf(plant), "HideIdleState");
    EXPECT_FALSE(plant->bodyCircle->IsInGroup(COLLISION_GROUP::PLAYER_ATTACK));
    // A jump from 80 to 12 units brings the hero into view without any walking.
    hero->position.x = 12.0f;
    ASSERT_TRUE(RunEnemyUntil(plant, "IdleState", 120));
    EXPECT_TRUE(plant->bodyCircle->IsInGroup(COLLISION_GROUP::PLAYER_ATTACK));
    Frames(40); // it turns to the hero every half second
    EXPECT_TRUE(plant->IsFlagSet(FLIP)); // the hero is to its right
}

// Standing on the floor keeps the ground response's clock at zero; the plant's own clocks still run.
TEST_F(ShokobuTest, OutOfSightForTwoSecondsItHidesByItselfOnTheGround)
{
    namePlayer::Player* hero = MakePlayer(Vector3(12.0f, kStandingY, 0.0f));
    Enemy* plant = MakeStanding("Shokobu", 0.0f);
    ASSERT_TRUE(RunEnemyUntil(plant, "IdleState", 120));
    hero->position.x = 80.0f;
    // 150 frames are 2.5 s, just over the two seconds it waits.
    ASSERT_TRUE(RunEnemyUntil(plant, "HideState", 150));
    EXPECT_TRUE(plant->IsOnPlatform);
    ASSERT_TRUE(RunEnemyUntil(plant, "HideIdleState", 150));
    EXPECT_FALSE(plant->bodyCircle->IsInGroup(COLLISION_GROUP::PLAYER_ATTACK));
}

TEST_F(ShokobuTest, AHeroInViewKeepsItOut)
{
    MakePlayer(Vector3(15.0f, kStandingY, 0.0f));
    Enemy* plant = MakeStanding("Shokobu", 0.0f);
    ASSERT_TRUE(RunEnemyUntil(plant, "IdleState", 120));
    // Six seconds, three times the wait that would hide it if the hero were out of sight.
    for (int i = 0; i < 360; ++i)
    {
        Frame();
        ASSERT_NE(StateOf(plant), "HideState");
    }
}
}
