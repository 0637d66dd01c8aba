/*
 * Checks the hero as a game object: how it is built from its record, how it starts, and what its
 * destruction leaves behind. Some tests use MakePlayer, while those about the starting state call
 * the factory themselves with a PlayerInfo they can adjust. Teardown goes through
 * gGameObjectManager.DestroyAll, after which the tests look at the globals that had referred to
 * the hero and at the save file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/CollMesh.h"
#include "engine/Props.h"
#include "graphics/FontManager.h"
#include "support/PlayerWorld.h"

namespace
{
class PlayerObjectTest : public PlayerWorld
{
};
}

TEST_F(PlayerObjectTest, TheBloodOverlayStartsFromTheHealthCarriedIn)
{
    struct Case
    {
        float health;
        float alpha;
    };
    // Alpha falls as health rises: 0.5 at 40 and 0.2 at 100. The same slope carried on to 150
    // would give -0.05, so the last case needs the overlay to stop at zero.
    for (const Case c : {Case{40.0f, 0.5f}, Case{100.0f, 0.2f}, Case{150.0f, 0.0f}})
    {
        gPlayerData.CurrHealth = c.health;
        MakePlayer();
        EXPECT_FLOAT_EQ(player->lowHealthOverlay->alpha, c.alpha) << c.health;
        // The old hero goes before the next pass, so each one is built afresh from the health just
        // set.
        gGameObjectManager.DestroyAll(false);
    }
}

TEST_F(PlayerObjectTest, StartsFrozenFacingItsRecordAndIsFoundByName)
{
    PlayerInfo info = TestPlayerInfo(Vector3(0.0f, kStandingY, 0.0f));
    // Built straight from the factory to see the hero in its first state, before anything has
    // released it.
    player = dynamic_cast<namePlayer::Player*>(CreateFromFactory("PlayerFactory", "Vesker", &info));
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->frozen);
    EXPECT_EQ(player->facing, 1);
    EXPECT_FLOAT_EQ(player->swordCircle->offset.x, 4.0f);
    EXPECT_EQ(gGameObjectManager.FindPlayer("Vesker"), player);

    Hold(KEY_D);
    Frames(10);
    EXPECT_EQ(State(), "IdleState"); // frozen: no run starts
    player->UnfreezeAfter(0.5f);
    // At 60 frames a second, 20 frames are 0.33 s and 35 are 0.58 s, one on each side of the half
    // second asked for. D stays down throughout, so the run starts without a new press.
    Frames(20);
    EXPECT_TRUE(player->frozen);
    Frames(15);
    EXPECT_FALSE(player->frozen);
    Frames(2);
    EXPECT_EQ(State(), "RunningState");

    Let(KEY_D);
    Hold(KEY_A);
    Frames(3);
    EXPECT_EQ(player->facing, -1);
    EXPECT_FLOAT_EQ(player->swordCircle->offset.x, -4.0f); // the sword follows the facing
    EXPECT_TRUE(player->IsFlagSet(FLIP));
}

TEST_F(PlayerObjectTest, AHeroPlacedAboveTheFloorLandsAndStandsStill)
{
    PlayerInfo info = TestPlayerInfo(Vector3(0.0f, kStandingY + 1.0f, 0.0f));
    info.Speed = 20.0f; // as the shipped record has them
    info.IsOnPlatform = false;
    player = dynamic_cast<namePlayer::Player*>(CreateFromFactory("PlayerFactory", "Vesker", &info));
    ASSERT_NE(player, nullptr);
    player->frozen = false;
    // A second and a half is ample for a fall of one unit. If the record's speed of 20 were
    // carried into the movement, the hero could drift as far as 30 units in that time.
    Frames(90);
    EXPECT_TRUE(player->onGround);
    EXPECT_NEAR(player->position.x, 0.0f, 0.01f);
}

TEST_F(PlayerObjectTest, AHeroPlacedOutsideAStartedGameNeverWritesTheSave)
{
    {
        // The inner block closes the stream, so the marker is on disk before the hero exists.
        // Teardown is when a hero can write its save, and any write would replace this line.
        std::ofstream save(gPlayerData.savePath);
        save << "the real save";
    }
    MakePlayer();
    gGameObjectManager.DestroyAll(false);
    std::ifstream save(gPlayerData.savePath);
    std::string text;
    std::getline(save, text);
    EXPECT_EQ(text, "the real save");
    std::remove(gPlayerData.savePath.c_str());
}

TEST_F(PlayerObjectTest, TheLevelTeardownLeavesNothingPointingAtTheHero)
{
    MakePlayer();
    // The camera and the game state hold plain pointers to the hero. Teardown has to clear both,
    // or the next level would follow an object that no longer exists.
    gGraphicsManager.camera->followed = player;
    gGameObjectManager.DestroyAll(false);
    EXPECT_EQ(gGameStateManager.player, nullptr);
    EXPECT_EQ(gGraphicsManager.camera->followed, nullptr);
    EXPECT_EQ(gGameObjectManager.FindPlayer("Vesker"), nullptr);
}

TEST_F(PlayerObjectTest, TheComboTextJoinsTheTextListInItsLayersPlace)
{
    // The first hero of a run finds the combo text still on layer 0.
    gComboTextItem.layer = 0;
    // Layer 12 lies between the combo text's starting layer 0 and a higher one. If the combo text
    // were placed by its old layer and given its own afterwards, it would stand ahead of this text
    // and the list would be out of order.
    TextItem lowerText;
    lowerText.layer = 12;
    gFontManager.AddText(&lowerText);
    MakePlayer();
    std::vector<TextItem*>& texts = gFontManager.textList;
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end(),
                               [](const TextItem* a, const TextItem* b) { return a->layer < b->layer; }));
    gGameObjectManager.DestroyAll(false);
    // The list keeps a pointer to a local variable, so the entry must go before the test returns.
    texts.erase(std::find(texts.begin(), texts.end(), &lowerText));
}
