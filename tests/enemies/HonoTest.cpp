/*
 * A Hono is woken by a nearby hero, lights its fuse and either blows itself up or is killed first,
 * and the tests compare what each ending costs the hero and leaves behind. The blast cases share
 * one parameterised test that moves the hero by writing his position between states. A death by
 * its own blast gives no kill and no loot, while a death by a blow gives both, even after a
 * revival.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "support/GroundEnemyWorld.h"

using nameEnemy::Enemy;

namespace
{
constexpr float kHonoY = 6.0f;

class HonoTest : public GroundEnemyWorld
{
protected:
    void TearDown() override
    {
        // The world is torn down while the zone that owns the box still exists. Tests without a
        // zone leave the pointer null, and deleting null does nothing.
        GroundEnemyWorld::TearDown();
        delete safeZone;
    }

    // A "Safe" prop's box around the hero's spot, as levels place them.
    void AddSafeZone(float x)
    {
        safeZone = new MeshOwner("Safe", Vector3(x, kStandingY, 0.0f));
        CollMesh_AABB* box =
            gCollisionManager.CreateCollMesh_AABB(safeZone, nullptr, Vector3(), Vector3(6.0f, 6.0f, 0.0f));
        AddTo_CollisionGroup(box, COLLISION_GROUP::SAFE_ZONE, true);
    }

    MeshOwner* safeZone = nullptr;
};

struct BlastCase
{
    const char* what;
    bool sheltered;
    bool walksOff; // leaves the blast once the fuse is lit
    float damage;
};

class HonoBlastTest : public HonoTest, public testing::WithParamInterface<BlastCase>
{
};

TEST_P(HonoBlastTest, TheBlastHurtsOnceAndSparesAShelteredOrDistantHero)
{
    const BlastCase& c = GetParam();
    // At 36 units he is close enough to wake it; he is moved to 8 only once it has left its rest,
    // so waking and fuse are checked separately.
    namePlayer::Player* hero = MakePlayer(Vector3(36.0f, kStandingY, 0.0f));
    Enemy* hono = MakeShipped("Hono", 0.0f, kHonoY);
    if (c.sheltered)
        AddSafeZone(8.0f);
    ASSERT_TRUE(RunEnemyUntil(hono, "Hidden")); // woken within 40 units
    hero->position.x = 8.0f;
    ASSERT_TRUE(RunEnemyUntil(hono, "Exploding", 30));
    // Moved only after the fuse is lit, so the explosion still comes but finds him 30 units away
    // instead of 8.
    if (c.walksOff)
        hero->position.x = 30.0f;
    const float before = PlayerHealth();
    ASSERT_TRUE(RunEnemyUntil(hono, "Death", 120));
    // Three more seconds would expose a second hit: the loss must be exactly 80, not 160.
    Frames(180);
    EXPECT_FLOAT_EQ(before - PlayerHealth(), c.damage);
    EXPECT_TRUE(hono->IsFlagSet(HIDDEN));
    EXPECT_TRUE(hono->noDrop);
    EXPECT_EQ(gEnemyKillCount, 0); // it blew itself up
    EXPECT_EQ(StateOf(hono), "Death");
}

INSTANTIATE_TEST_SUITE_P(Shelter, HonoBlastTest,
                         testing::Values(BlastCase{"in the open", false, false, 80.0f},
                                         BlastCase{"in a safe zone", true, false, 0.0f},
                                         BlastCase{"out of the blast", false, true, 0.0f}),
                         [](const testing::TestParamInfo<BlastCase>& info) {
                             std::string name = info.param.what;
                             // Test names may hold only letters, digits and underscores, so "in a
                             // safe zone" becomes "in_a_safe_zone".
                             for (char& ch : name)
                                 ch = ch == ' ' ? '_' : ch;
                             return name;
                         });

TEST_F(HonoTest, KilledDuringItsFuseItDropsItsLootAndDealsNoBlast)
{
    gPlayerData.expChart["Hono"] = 4;
    MakePlayer(Vector3(8.0f, kStandingY, 0.0f));
    Enemy* hono = MakeShipped("Hono", 0.0f, kHonoY);
    ASSERT_TRUE(RunEnemyUntil(hono, "Exploding", 30));
    const float before = PlayerHealth();
    Hit(hono, 100.0f);
    // In the blast test an unhindered fuse ends within 120 frames, so one that kept burning after
    // the kill would show up as lost health.
    Frames(120);
    EXPECT_EQ(StateOf(hono), "Death");
    EXPECT_FALSE(hono->noDrop);
    EXPECT_EQ(gEnemyKillCount, 1);
    EXPECT_FLOAT_EQ(PlayerHealth(), before);
}

// Revived, a Hono that blew itself up floats again where it was placed and dies with its loot.
TEST_F(HonoTest, RevivedAfterItsBlastItStartsANewLife)
{
    gPlayerData.expChart["Hono"] = 4;
    namePlayer::Player* hero = MakePlayer(Vector3(8.0f, kStandingY, 0.0f));
    Enemy* hono = MakeShipped("Hono", 0.0f, kHonoY);
    ASSERT_TRUE(RunEnemyUntil(hono, "Death", 240));
    ASSERT_TRUE(hono->noDrop);
    // Far beyond the 40 units that wake it, so the revived Hono stays idle and its height can be
    // checked.
    hero->position.x = 200.0f;
    Frames(120);

    hono->Respawn();
    ASSERT_TRUE(RunEnemyUntil(hono, "Idle", 5));
    Frames(60);
    EXPECT_NEAR(hono->position.y, kHonoY, 0.01f);
    EXPECT_FALSE(hono->noDrop);
    const int orbStart = gInventory.nextItem;
    Hit(hono, 100.0f);
    Frames(120);
    EXPECT_EQ(StateOf(hono), "Death");
    // The count is 1 and not 2 because the earlier blast added nothing.
    EXPECT_EQ(gEnemyKillCount, 1);
    constexpr int kOrbs = nameInventory::Inventory::kOrbCount;
    // Adding kOrbs before the modulo keeps the result right when the index wraps: from kOrbs - 2
    // to 2 still gives 4.
    EXPECT_EQ((gInventory.nextItem - orbStart + kOrbs) % kOrbs, 4);
}
}
