/*
 * Follows soul pieces from the vault to the hero and back. gSoulManager hands out a piece at a
 * position, contact or the magnet moves it into player->souls.held, charging moves it on to the
 * charged list, and spending it or timing out returns it to the vault. Flags on the piece record
 * which stage it is in, and the tests read both the flags and the lists. The hero's skills in
 * gPlayerData change capacity and duration, and the held types are written there at teardown so
 * that the next hero can rebuild the row.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/CollMesh.h"
#include "graphics/HealthBar.h"
#include "player/SoulPiece.h"
#include "support/PlayerWorld.h"

using nameSoulPower::SoulPiece;

namespace
{
class PlayerSoulsTest : public PlayerWorld
{
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        MakePlayer();
        Frames(3);
    }

    // A soul dropped onto the hero is in its hands two frames later.
    SoulPiece* PickUp(int type)
    {
        // The call only places the piece in the world. The hero collects it during the frames that
        // follow, so the held list must not be read before they have run.
        SoulPiece* piece = gSoulManager.GetSoul(type, &player->position);
        EXPECT_NE(piece, nullptr);
        Frames(2);
        return piece;
    }

    // Slides and moves into slots last 0.3 s.
    void Settle() { Frames(30); }
};
}

TEST_F(PlayerSoulsTest, APickedUpSoulFliesIntoTheFirstSlotBesideTheHealthBar)
{
    SoulPiece* piece = PickUp(SoulType::HEALTH);
    EXPECT_EQ(player->souls.heldCount(), 1u);
    EXPECT_TRUE(piece->Is(GAMEOBJ_FLAG_SOUL::SOUL_HELD));
    EXPECT_EQ(piece->layer, 14);
    // 30 frames are half a second, enough for the 0.3 s flight to end before the position is
    // compared.
    Settle();
    const Vector3 bar = player->hud->baseHUD->position;
    EXPECT_NEAR(piece->position.x, bar.x + 3.0f, 1e-3f);
    EXPECT_NEAR(piece->position.y, bar.y - 1.6f, 1e-3f);
    EXPECT_TRUE(piece->circle->groups.empty()); // no longer picked up or pulled
}

TEST_F(PlayerSoulsTest, OneSoulPastTheCapacityLosesTheOldest)
{
    SoulPiece* oldest = PickUp(SoulType::HEALTH);
    Settle();
    // One soul is already held, so the third of these is the fourth in all and exceeds the
    // capacity of 3. The first goes back to the vault and the others each move up a place, which
    // leaves the newest in the last slot, index 2.
    for (int type : {SoulType::ATTACK, SoulType::SPEED, SoulType::DEFENSE})
    {
        PickUp(type);
        Settle();
    }
    EXPECT_EQ(player->souls.heldCount(), 3u);
    EXPECT_TRUE(oldest->Is(GAMEOBJ_FLAG_SOUL::SOUL_IN_VAULT));
    std::vector<int> types;
    for (const SoulPiece* piece : player->souls.held)
        types.push_back(piece->soulType);
    EXPECT_EQ(types, (std::vector<int>{SoulType::ATTACK, SoulType::SPEED, SoulType::DEFENSE}));
    EXPECT_NEAR(player->souls.held.back()->position.x, player->souls.slots[2].x, 1e-3f);
}

TEST_F(PlayerSoulsTest, HoldingTheChargeKeyCirclesASoulAndReleasingGivesItsBuff)
{
    PickUp(SoulType::ATTACK);
    Settle();
    Hold(KEY_NUMPAD_6);
    Frames(50); // 0.83 s: one soul charged, and no more with a charge limit of 1
    EXPECT_EQ(player->souls.chargedCount, 1u);
    EXPECT_EQ(player->souls.heldCount(), 0u);
    // The pointer is taken before the key is released, because the release empties the charged
    // list while the piece itself lives on in the vault.
    SoulPiece* orbiting = player->souls.charged.front();
    EXPECT_TRUE(orbiting->Is(GAMEOBJ_FLAG_SOUL::SOUL_ORBITING));
    Let(KEY_NUMPAD_6);
    Frame();
    EXPECT_EQ(player->souls.chargedCount, 0u);
    EXPECT_TRUE(orbiting->Is(GAMEOBJ_FLAG_SOUL::SOUL_IN_VAULT));
    EXPECT_FLOAT_EQ(player->strength, 0.25f);
    EXPECT_TRUE(player->swordEmitter->emitting);
    EXPECT_FLOAT_EQ(player->buffTimer.duration, 6.0f);
}

TEST_F(PlayerSoulsTest, SpendingAReviveSoulClosesTheGapInTheRow)
{
    PickUp(SoulType::HEALTH);
    Settle();
    // The revive soul is put in the middle, so spending it must find it by type and not take the
    // oldest or the newest. The third soul then slides from slot 2 to slot 1.
    PickUp(SoulType::REVIVE);
    Settle();
    SoulPiece* third = PickUp(SoulType::SPEED);
    Settle();
    EXPECT_TRUE(player->souls.ConsumeRevive());
    Settle();
    EXPECT_EQ(player->souls.heldCount(), 2u);
    EXPECT_NEAR(third->position.x, player->souls.slots[1].x, 1e-3f);
    // With no revive soul left the call reports false, which is how a caller learns that there is
    // nothing to spend.
    EXPECT_FALSE(player->souls.ConsumeRevive());
}

TEST_F(PlayerSoulsTest, HeldSoulsOutliveTheLevelAndComeBackInOrder)
{
    for (int type : {SoulType::HEALTH, SoulType::HEALTH, SoulType::REVIVE})
    {
        PickUp(type);
        Settle();
    }
    // Saving has to be switched on before teardown, since that is when the hero records its souls
    // and writes the file.
    gPlayerData.saveEnabled = true;
    gGameObjectManager.DestroyAll(false);
    gGameStateManager.player = nullptr;
    EXPECT_EQ(gPlayerData.heldSoulTypes, (std::vector<int>{1, 1, 5}));
    std::ifstream save(gPlayerData.savePath);
    std::stringstream text;
    text << save.rdbuf();
    // The file holds the count first and then the types in slot order, each followed by two
    // spaces.
    EXPECT_NE(text.str().find("SoulsData_SIZE 3\n1  1  5  \n"), std::string::npos);

    // The next level's hero is built on the first frame, before any soul update has run.
    MakePlayer();
    // No frame has run since the hero was built, so the row must have been refilled while it was
    // being made.
    std::vector<int> types;
    for (const SoulPiece* piece : player->souls.held)
        types.push_back(piece->soulType);
    EXPECT_EQ(types, (std::vector<int>{1, 1, 5}));
}

TEST_F(PlayerSoulsTest, AnUncollectedSoulReturnsToTheVaultAfterEightSeconds)
{
    // Far enough from the hero that the soul is neither collected nor pulled, so only its own
    // lifetime can end it. The checks at 7 and 9 seconds stand either side of the limit.
    const Vector3 far(60.0f, 20.0f, 0.0f);
    SoulPiece* piece = gSoulManager.GetSoul(SoulType::SPEED, &far);
    Frames(60 * 7);
    EXPECT_FALSE(piece->Is(GAMEOBJ_FLAG_SOUL::SOUL_IN_VAULT));
    Frames(60 * 2);
    EXPECT_TRUE(piece->Is(GAMEOBJ_FLAG_SOUL::SOUL_IN_VAULT));
}

TEST_F(PlayerSoulsTest, ASoulCalledBackInFlightStartsCleanAtItsNextDrop)
{
    const Vector3 far(60.0f, 20.0f, 0.0f);
    SoulPiece* piece = gSoulManager.GetSoul(SoulType::SPEED, &far);
    // Puts the piece in the middle of a flight to a distant point. Deactivate must clear the
    // target and the time, or the next drop would carry on towards -300.
    piece->moveTarget = Vector3(-300.0f, -300.0f, 0.0f);
    piece->moveTime = 0.3f;
    piece->Deactivate();
    const Vector3 drop(70.0f, 25.0f, 0.0f);
    // A piece is not tied to a type: the one that was a speed soul comes back as a health soul.
    // The test only means something if it is the same piece, hence the assertion.
    ASSERT_EQ(gSoulManager.GetSoul(SoulType::HEALTH, &drop), piece) << "the same piece is reused";
    Frames(10);
    EXPECT_NEAR(piece->position.x, drop.x, 2.0f) << "it floats where it was dropped";
    EXPECT_NEAR(piece->position.y, drop.y, 2.0f);
}

TEST_F(PlayerSoulsTest, TheVaultRunsOutAfterFifteenSouls)
{
    const Vector3 far(60.0f, 20.0f, 0.0f);
    // No frame runs inside the loop, so no soul can time out or be collected and free its place.
    for (int i = 0; i < nameSoulPower::SoulManager::kVaultSize; ++i)
        EXPECT_NE(gSoulManager.GetSoul(SoulType::HEALTH, &far), nullptr);
    EXPECT_EQ(gSoulManager.GetSoul(SoulType::HEALTH, &far), nullptr);
    EXPECT_EQ(gSoulManager.GetSoul(SoulType::NONE, &far), nullptr);
}

TEST_F(PlayerSoulsTest, TheMagnetPullsNearbySoulsIn)
{
    // 20 units away is out of reach for a pick-up, so the soul has to travel to the hero within
    // the one second the key is held.
    const Vector3 near(player->position.x + 20.0f, player->position.y, 0.0f);
    SoulPiece* piece = gSoulManager.GetSoul(SoulType::HEALTH, &near);
    Hold(KEY_NUMPAD_2);
    Frames(60);
    EXPECT_TRUE(piece->Is(GAMEOBJ_FLAG_SOUL::SOUL_HELD));
}

TEST_F(PlayerSoulsTest, BuffsLastTheirTimeThenEnd)
{
    gPlayerData.skills[PlayerSkill::SOUL_EXTENSION] = 2;
    player->ApplySoulBuff(1, SoulType::ATTACK, 0);
    // 570 frames are 9.5 s and 582 are 9.7 s, so the two checks enclose the end of the buff. The
    // skill at level 2 stretches the base 6 s by 1.6.
    Frames(570); // 9.5 s of the 9.6
    EXPECT_FLOAT_EQ(player->strength, 0.25f);
    Frames(12);
    EXPECT_EQ(player->strength, 0.0f);
    EXPECT_FALSE(player->swordEmitter->emitting);

    // The skill goes back to 0 so that the defence buff runs for its base time. It still blocks
    // the hit after 3 s and has ended by about 4.1 s.
    gPlayerData.skills[PlayerSkill::SOUL_EXTENSION] = 0;
    player->ApplySoulBuff(1, SoulType::DEFENSE, 0);
    const Vector3 knock;
    Frames(60 * 3);
    player->TakeDamage(50.0f, &knock, true, 0xFF0000);
    EXPECT_EQ(gPlayerData.CurrHealth, 200.0f);
    Frames(60 + 5);
    EXPECT_FALSE(player->invulnerable);

    // Health must be below its maximum for healing to show: 200 - 100, then one second at 10 a
    // second, gives 110.
    player->ChangeHealth(-100.0f);
    player->ApplySoulBuff(1, SoulType::HEALTH, 0);
    Frames(60);
    EXPECT_NEAR(gPlayerData.CurrHealth, 110.0f, 0.5f); // 10 health a second per charged soul
}

TEST_F(PlayerSoulsTest, TheSoulBladeBurnsOneHeldSoulEveryFiveSeconds)
{
    gPlayerData.skills[PlayerSkill::SOUL_BLADE] = 1;
    for (int type : {SoulType::HEALTH, SoulType::ATTACK, SoulType::SPEED})
    {
        PickUp(type);
        Settle();
    }
    ASSERT_EQ(player->souls.heldCount(), 3u);
    EXPECT_TRUE(player->demonEmitter->emitting);
    // Five seconds cost one soul and ten more cost the remaining two; the last ten frames are
    // slack for rounding. The flames stop with the last soul.
    Frames(60 * 5);
    EXPECT_EQ(player->souls.heldCount(), 2u);
    Frames(60 * 10 + 10);
    EXPECT_EQ(player->souls.heldCount(), 0u);
    EXPECT_FALSE(player->demonEmitter->emitting);
}
