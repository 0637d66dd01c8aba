/*
 * Plays out Kurokage's fight through its state machine: hits on its hands, the blink before a
 * smash, its repeated collapse and revival, and its flight through the wall. Tests set a request
 * flag, a timer or the health, run frames until a named state comes up and check what that state
 * did. Setting health to zero brings it down and raising it above zero brings it back, which is
 * how the revival is driven here.
 */
#include <gtest/gtest.h>

#include "bosses/Kurokage.h"
#include "engine/CollMesh.h"
#include "engine/Props.h"
#include "player/PlayerSkill.h"
#include "support/EnemyWorld.h"

using nameKurokage::Kurokage;

namespace
{
class KurokageTest : public EnemyWorld
{
protected:
    void SetUp() override
    {
        EnemyWorld::SetUp();
        MakePlayer(Vector3(-40.0f, kStandingY, 0.0f));
        kurokage = new Kurokage(&kStart);
    }

    void TearDown() override
    {
        // Made-up contacts are cleared while the meshes still exist, before the base class tears
        // the world down.
        for (nameCollMesh::CollMesh_Base* mesh : touched)
            mesh->contacts.clear();
        EnemyWorld::TearDown();
        gGameStateManager.bossIntroDone = false;
        // Only the wall test adds this sheet. Erasing a key that is absent does nothing, so it can
        // run after every test.
        gResourceManager.sprites.erase(TEXTURE_TYPE::KUROKAGE);
    }

    void Touch(nameCollMesh::CollMesh_Base* mesh, nameCollMesh::CollMesh_Base* heroMesh)
    {
        mesh->contacts.push_back(heroMesh);
        touched.push_back(mesh);
    }

    bool RunUntilState(const std::string& state, int limit)
    {
        // Tests the state before each frame, so a state already reached costs no frames.
        for (int i = 0; i < limit && kurokage->stateMachine->current->name != state; ++i)
            Frame();
        return kurokage->stateMachine->current->name == state;
    }

    static int SoulsOfType(int type)
    {
        int count = 0;
        // Empty slots and pieces resting in the vault are left out, so only souls that are out in
        // the world count.
        for (nameSoulPower::SoulPiece* piece : gSoulManager.vault)
            count += (piece && !piece->Is(GAMEOBJ_FLAG_SOUL::SOUL_IN_VAULT) && piece->soulType == type) ? 1 : 0;
        return count;
    }

    const Vector3 kStart{15.3733f, 0.0f, 0.0f};
    Kurokage* kurokage = nullptr;
    std::vector<nameCollMesh::CollMesh_Base*> touched;
};

// Both hands touch the sword, yet health falls by 40 and not 80, while two numbers appear.
TEST_F(KurokageTest, AHitCountsOnceAndShowsANumberAtEachHandTouched)
{
    Touch(kurokage->leftHand, player->swordCircle);
    Touch(kurokage->rightHand, player->swordCircle);
    const int numbers = gSceneManager.floating.LiveCount();
    EXPECT_TRUE(kurokage->TakeDamage(40.0f, nullptr, 0, true));
    EXPECT_FLOAT_EQ(kurokage->health, nameKurokage::kFullHealth - 40.0f);
    EXPECT_EQ(gSceneManager.floating.LiveCount(), numbers + 2);
}

TEST_F(KurokageTest, WhileItBlinksTowardsASmashItTakesNoDamage)
{
    gGameStateManager.bossIntroDone = true;
    Frame();
    kurokage->smashTimer = 2.0f; // the hero has kept away long enough
    Frames(2);
    ASSERT_EQ(kurokage->stateMachine->current->name, "BlinkState");
    // The immunity belongs to a blink that leads to a smash, so the test needs the request as well
    // as the state.
    ASSERT_TRUE(kurokage->smashRequest);
    const int numbers = gSceneManager.floating.LiveCount();
    EXPECT_FALSE(kurokage->TakeDamage(100.0f, nullptr, 0, true));
    EXPECT_FLOAT_EQ(kurokage->health, nameKurokage::kFullHealth);
    EXPECT_EQ(gSceneManager.floating.LiveCount(), numbers);

    // The glide ends beside the hero (or after 2 s) with the slam.
    EXPECT_TRUE(RunUntilState("SmashState", 180));
}

TEST_F(KurokageTest, ItsThirdCollapseAloneAlsoDropsAReviveSoul)
{
    // One soul type in the chart means every charted drop is a HEALTH soul, which lets the counts
    // below be exact.
    gPlayerData.soulChart["Kurokage"] = {SoulType::HEALTH};
    for (int defeat = 1; defeat <= 4; ++defeat)
    {
        SCOPED_TRACE(defeat);
        const int revivesBefore = SoulsOfType(SoulType::REVIVE);
        const int healthBefore = SoulsOfType(SoulType::HEALTH);
        kurokage->health = 0.0f;
        ASSERT_TRUE(RunUntilState("RecoveryState", 10));
        EXPECT_EQ(kurokage->defeats, defeat);
        // The revive soul comes at exactly the third defeat, not from the third on: the fourth
        // round expects none again.
        EXPECT_EQ(SoulsOfType(SoulType::REVIVE) - revivesBefore, defeat == 3 ? 1 : 0);
        EXPECT_GE(kurokage->soulsDropped, 1);
        EXPECT_LE(kurokage->soulsDropped, 3);
        // soulsDropped covers the charted souls only, as the revive soul is counted apart from it.
        EXPECT_EQ(SoulsOfType(SoulType::HEALTH) - healthBefore, kurokage->soulsDropped);
        // Raised again once faded, it comes back in over two seconds with full health; raised at
        // once (the eye may do so as it flees), it still gets up.
        if (defeat < 4)
            Frames(130);
        // Any health above zero calls it back, and by the time it is idle the health has been
        // filled up.
        kurokage->health = 1.0f;
        ASSERT_TRUE(RunUntilState("IdleState", 200));
        EXPECT_FLOAT_EQ(kurokage->health, nameKurokage::kFullHealth);
        // Puts the pieces back so that the next round does not run short of them.
        for (nameSoulPower::SoulPiece* piece : gSoulManager.vault)
            piece->Deactivate();
    }
}

TEST_F(KurokageTest, OutsideIdleTheHandsAreParkedAndItKeepsToTheArena)
{
    kurokage->swipeRequest = true;
    ASSERT_TRUE(RunUntilState("SwipeState", 10));
    // Checks both the collision mesh and the drawn prop, since each is moved away on its own.
    EXPECT_FLOAT_EQ(kurokage->leftHand->offset.x, 100.0f);
    EXPECT_FLOAT_EQ(kurokage->leftHandProp->position.y, 100.0f);
    // Past the right edge on purpose: a single frame has to bring it back to the limit.
    kurokage->GetPosition()->x = 120.0f;
    Frame();
    EXPECT_FLOAT_EQ(kurokage->position.x, nameKurokage::kRightLimit);
}

TEST_F(KurokageTest, QuitWhileItBreaksTheWallReachesTheTitle)
{
    // Its sheet as the art lays it out: the arm sweeps through frame 9 of "swipe".
    SpriteInfo& sheet = gResourceManager.sprites[TEXTURE_TYPE::KUROKAGE];
    // A sixth in each direction makes six columns by six rows, hence 36 frames. "swipe" covers
    // frames 6 to 13, so at 0.15 s each it lasts 1.2 s.
    sheet.frameCount = 36;
    sheet.frameSize = Vector3(0.1666667f, 0.1666667f, 0.0f);
    sheet.frameOffsets.assign(36, Vector3());
    sheet.frameTimes.assign(36, 0.15f);
    sheet.animations = {{"idle", AnimationRange(0, 5, 0)}, {"swipe", AnimationRange(6, 13, 0)}};
    gGameStateManager.currentState = gGameStateManager.nextState = GS_CITY_BOSS1;
    gSceneManager.fadeScreen->alpha = 0.0f; // the arena has faded in
    // At the wall, fleeing: the swipe that breaks it starts.
    kurokage->GetPosition()->x = 100.0f;
    kurokage->runAway = true;
    ASSERT_TRUE(RunUntilState("RunAwayState", 10));
    // A frame before the blow: the dimmed screen leaves the fade a quarter of a second.
    for (int i = 0; i < 60 && kurokage->frame != 8; ++i)
        Frame();
    // The quit has to come just before the blow in frame 9, so the test stops here if frame 8 was
    // missed.
    ASSERT_EQ(kurokage->frame, 8);
    QuitThroughThePauseMenu();
    for (int i = 0; i < 180 && gGameStateManager.nextState == GS_CITY_BOSS1; ++i)
        Frame();
    EXPECT_EQ(gGameStateManager.nextState, GS_TITLE);
}
}
