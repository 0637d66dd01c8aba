/*
 * Checks the EXP orbs from the formulas of their flight up to the EXP they pay. A spawn splits its
 * EXP into equal shares over orbs taken from a ring of thirty; they scatter, steer to the hero and
 * pay when caught, or at once when a later spawn needs their slot. The fixture puts a hero in a
 * world and steps it frame by frame, so the tests read the results from the global record and the
 * ring.
 */
#include <gtest/gtest.h>

#include "engine/Props.h"
#include "platform/Random.h"
#include "player/Inventory.h"
#include "support/PlayerWorld.h"

using namespace nameItems;

TEST(OrbFlightTest, BurstsUpwardsInAFan)
{
    // The highest random value gives the fastest orb to the left, the lowest the slowest to the
    // right. Both fly at 45 degrees, hence the factor 0.7071: here x is about -10.6 and y about
    // 21.2.
    const Vector3 left = OrbFlight::ScatterVelocity(platform::kRandomMax, platform::kRandomMax);
    EXPECT_NEAR(left.x, -15.0f * 0.70710678f, 1e-3f);
    EXPECT_NEAR(left.y, 30.0f * 0.70710678f, 1e-3f);
    const Vector3 right = OrbFlight::ScatterVelocity(0, 0);
    EXPECT_NEAR(right.x, 10.0f * 0.70710678f, 1e-3f);
    EXPECT_NEAR(right.y, 20.0f * 0.70710678f, 1e-3f);
}

TEST(OrbFlightTest, SteersTowardsTheHeroTurnedToEitherSide)
{
    const Vector3 left = OrbFlight::SteerVelocity(Vector3(10.0f, 0.0f, 0.0f), Vector3(0.0f, 4.0f, 0.0f), true);
    // The old velocity keeps 95 percent, 10 to 9.5. The unit vector to the hero, (0, 1), is turned
    // 45 degrees left to (-0.707, 0.707) and added.
    EXPECT_NEAR(left.x, 9.5f - 0.70710678f, 1e-4f);
    EXPECT_NEAR(left.y, 0.70710678f, 1e-4f);
    const Vector3 right = OrbFlight::SteerVelocity(Vector3(), Vector3(0.0f, 4.0f, 0.0f), false);
    EXPECT_NEAR(right.x, 0.70710678f, 1e-4f);
    EXPECT_NEAR(right.y, 0.70710678f, 1e-4f);
    // An orb exactly on the hero has no direction to steer in, so only the slowing is left: 2.0 to
    // 1.9.
    const Vector3 still = OrbFlight::SteerVelocity(Vector3(2.0f, 0.0f, 0.0f), Vector3(), true);
    EXPECT_FLOAT_EQ(still.x, 1.9f);
    EXPECT_TRUE(OrbFlight::HasReached(Vector3(1.0f, 1.9f, 0.0f), Vector3()));
    EXPECT_FALSE(OrbFlight::HasReached(Vector3(1.0f, 2.1f, 0.0f), Vector3()));
}

namespace
{
class InventoryTest : public PlayerWorld
{
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        MakePlayer();
        Frames(3);
    }

    int Busy() const
    {
        int busy = 0;
        for (const Item& orb : gInventory.items)
            busy += orb.IsBusy() ? 1 : 0;
        return busy;
    }
};
}

TEST_F(InventoryTest, OrbsHomeInAndPayTheirShareOnce)
{
    const Vector3 death(player->position.x + 15.0f, player->position.y + 5.0f, 0.0f);
    gInventory.SpawnExpOrbs(&death, 10, 3, 1.0f);
    EXPECT_EQ(Busy(), 3);
    Frames(24); // 0.4 s: still scattering, nothing caught yet
    EXPECT_EQ(gPlayerData.CurrExp, 0);
    // The limit of eight seconds ends the loop even if an orb never arrives; the check on Busy()
    // then fails.
    for (int i = 0; i < 60 * 8 && Busy() > 0; ++i)
        Frame();
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(gPlayerData.CurrExp, 9); // three shares of 3; the remainder is not paid
    for (const Item& orb : gInventory.items)
        EXPECT_TRUE(orb.prop->IsFlagSet(HIDDEN));
    // Another second of play shows that a caught orb does not pay again.
    Frames(60);
    EXPECT_EQ(gPlayerData.CurrExp, 9);
}

TEST_F(InventoryTest, AnOrbDroppedOnTheHeroIsCaughtOnlyAfterHalfASecond)
{
    gInventory.SpawnExpOrbs(&player->position, 5, 1, 0.0f); // a speed factor of 0 keeps it where it fell
    // 25 frames are 0.42 s and 35 frames 0.58 s, one on each side of the half second.
    Frames(25);
    EXPECT_FALSE(gInventory.items[0].reached);
    Frames(10);
    EXPECT_TRUE(gInventory.items[0].reached);
}

TEST_F(InventoryTest, NoOrbsAndNoRingStepForACountOfZero)
{
    gInventory.SpawnExpOrbs(&player->position, 100, 0, 1.0f);
    EXPECT_EQ(gInventory.nextItem, 0);
    EXPECT_EQ(Busy(), 0);
}

TEST_F(InventoryTest, ReusingBusyOrbsPaysWhatTheyCarried)
{
    const Vector3 far(player->position.x + 150.0f, player->position.y + 50.0f, 0.0f);
    gInventory.SpawnExpOrbs(&far, 20, 20, 1.0f);
    gInventory.SpawnExpOrbs(&far, 20, 20, 1.0f); // orbs 20 to 29, then 0 to 9 again
    EXPECT_EQ(gInventory.nextItem, 10);
    // Forty orbs do not fit in thirty slots. The ten that are taken again pay their share of 1 at
    // once, and the ring stands at 40 - 30 = 10.
    EXPECT_EQ(gPlayerData.CurrExp, 10);
    EXPECT_EQ(Busy(), 30);
}

TEST_F(InventoryTest, AHugeSpawnIsPaidWithoutRunningTheRingRound)
{
    const Vector3 far(player->position.x + 150.0f, player->position.y + 50.0f, 0.0f);
    // Both numbers are beyond a signed int. Each orb's share is 1, and the payment far exceeds the
    // 4500 EXP that level ten takes.
    gInventory.SpawnExpOrbs(&far, 4000000000u, 4000000000u, 1.0f);
    EXPECT_EQ(Busy(), 30);
    EXPECT_EQ(gPlayerData.Level, 10); // the shares of the orbs that never fly arrive as one payment
}

TEST_F(InventoryTest, ABurstOfMoreThanThirtyOrbsPaysEveryPoint)
{
    gPlayerData.CurrExp = 90;
    const Vector3 near(player->position.x + 10.0f, player->position.y + 5.0f, 0.0f);
    gInventory.SpawnExpOrbs(&near, 150, 150, 1.0f);
    for (int i = 0; i < 60 * 15 && Busy() > 0; ++i)
        Frame();
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(gPlayerData.Level, 2);
    // 90 + 150 = 240 pays the 100 of level one and leaves 140, short of the 200 that level two
    // asks for.
    EXPECT_EQ(gPlayerData.CurrExp, 90 + 150 - 100);
}

TEST_F(InventoryTest, OrbsPaidWithoutAHeroAreLost)
{
    const Vector3 far(player->position.x + 15.0f, player->position.y, 0.0f);
    gInventory.SpawnExpOrbs(&far, 30, 3, 1.0f);
    // The hero goes while the orbs are in the air, so they lose their target and a payment has no
    // one to receive it.
    gGameStateManager.player = nullptr;
    Frames(120);
    EXPECT_EQ(gPlayerData.CurrExp, 0);
    EXPECT_EQ(Busy(), 3); // they fly on, straight, until a hero exists again
}

TEST_F(InventoryTest, EveryShareIsPaidOnceWhenALevelUpSendsItsOwnOrbs)
{
    gPlayerData.CurrExp = 95;
    const Vector3 near(player->position.x + 10.0f, player->position.y + 5.0f, 0.0f);
    gInventory.SpawnExpOrbs(&near, 30, 30, 1.0f);
    gInventory.SpawnExpOrbs(&near, 100, 10, 1.0f); // the level-up it pays for sends twenty more
    for (int i = 0; i < 60 * 15 && Busy() > 0; ++i)
        Frame();
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(gPlayerData.Level, 2);
    // The level-up's own orbs carry no EXP: the total is 95 + 130 - 100 = 125, with nothing added
    // for them.
    EXPECT_EQ(gPlayerData.CurrExp, 95 + 30 + 100 - 100);
}
