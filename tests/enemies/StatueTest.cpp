#include <gtest/gtest.h>

#include "enemies/Bullet.h"
#include "engine/CollisionManager.h"
#include "player/Player.h"
#include "support/GroundEnemyWorld.h"

using nameEnemy::Enemy;

namespace
{
constexpr float kStatueY = 7.6f; // its base on the floor

class StatueTest : public GroundEnemyWorld
{
protected:
    void TearDown() override
    {
        GroundEnemyWorld::TearDown();
        delete rock;
    }

    nameBullet::Bullet* Bomb(Enemy* statue) { return statue->bullets.front(); }

    // A Statue on the floor throws at the hero standing 6 units away; runs until its bomb lands.
    // A sighting before the bomb's first update throws nothing and re-arms: the throw may come 3.5 s on.
    nameBullet::Bullet* LandedBomb()
    {
        Enemy* statue = MakeShipped("Statue", 0.0f, kStatueY);
        MakePlayer(Vector3(6.0f, kStandingY, 0.0f));
        nameBullet::Bullet* bomb = Bomb(statue);
        EXPECT_TRUE(RunEnemyUntil(statue, "AttackState", 60));
        for (int i = 0; i < 600 && !bomb->workFlag; ++i)
            Frame();
        return bomb;
    }

    MeshOwner* rock = nullptr;
};

TEST_F(StatueTest, ItsBombBurnsTheFloorAndHurtsTheHeroStandingInTheFlames)
{
    nameBullet::Bullet* bomb = LandedBomb();
    ASSERT_TRUE(bomb->workFlag);
    EXPECT_TRUE(bomb->emitter2->emitting);
    const float before = PlayerHealth();
    Frames(60); // a second in the flames: about twenty ticks of 0.45
    EXPECT_NEAR(before - PlayerHealth(), 20 * 0.45f, 2 * 0.45f);
    Frames(150);
    EXPECT_TRUE(bomb->done);
}

// The floor burns 17 units either way of where the bomb came down.
TEST_F(StatueTest, ItsFlamesReachAsFarAsTheBurningFloor)
{
    nameBullet::Bullet* bomb = LandedBomb();
    ASSERT_TRUE(bomb->workFlag);
    const struct
    {
        float fromFire;
        bool burns;
    } cases[] = {{-12.0f, true}, {12.0f, true}, {25.0f, false}};
    for (const auto& c : cases)
    {
        player->position.x = bomb->position.x + c.fromFire;
        Frame();
        const float before = PlayerHealth();
        Frames(12);
        EXPECT_EQ(PlayerHealth() < before, c.burns) << c.fromFire << " units from the fire";
    }
}

// Over a rock block and no level line, the bomb falls on and goes out after five seconds, so the
// Statue is armed again.
TEST_F(StatueTest, OnlyTheLevelLinesCatchItsBomb)
{
    rock = new MeshOwner("RockBlock");
    CollMesh_Line* block = gCollisionManager.CreateCollMesh_Line(rock, Vector3(180.0f, 100.0f, 0.0f),
                                                                 Vector3(220.0f, 100.0f, 0.0f));
    AddTo_CollisionGroup(block, COLLISION_GROUP::GROUND);
    Enemy* statue = MakeShipped("Statue", 200.0f, 108.0f);
    MakePlayer(Vector3(205.0f, 100.0f + kStandingY, 0.0f)); // on the rock
    nameBullet::Bullet* bomb = Bomb(statue);
    ASSERT_TRUE(RunEnemyUntil(statue, "AttackState", 60));
    for (int i = 0; i < 300 && bomb->done; ++i)
        Frame();
    ASSERT_FALSE(bomb->done);
    bool landed = false;
    int flight = 0;
    for (; flight < 600 && !bomb->done; ++flight)
    {
        Frame();
        landed = landed || bomb->workFlag;
    }
    EXPECT_FALSE(landed);
    EXPECT_TRUE(bomb->done);
    EXPECT_NEAR(flight / 60.0f, 5.0f, 0.2f);
}
}
