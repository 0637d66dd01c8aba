#include <gtest/gtest.h>

#include "engine/Props.h"
#include "graphics/HealthBar.h"
#include "player/PlayerData.h"
#include "support/PlayerWorld.h"
#include "support/TargetDummy.h"

namespace
{
class PlayerCombatTest : public PlayerWorld
{
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        MakePlayer();
        // The first frames let the hero settle. If it is not idle by then, the fatal check keeps
        // the test body from running, as each tap relies on that starting state.
        Frames(5);
        ASSERT_EQ(State(), "IdleState");
    }

    // A dummy standing in the reach of the sword, which sits four units in front of the hero.
    TargetDummy* DummyInReach(float offsetY = 0.0f)
    {
        // Five units ahead is one past the middle of the sword; offsetY lets a second target stand
        // in reach beside the first.
        TargetDummy* dummy = TargetDummy::Create(Vector3(player->position.x + 5.0f, player->position.y + offsetY, 0.0f));
        Frame(); // the attack sees the contacts of the last collision update
        return dummy;
    }
};
}

TEST_F(PlayerCombatTest, ALightAttackStrikesEveryTargetInReachWithItsMoveFactor)
{
    TargetDummy* first = DummyInReach();
    TargetDummy* second = DummyInReach(1.0f);
    ASSERT_EQ(TapState(KEY_NUMPAD_4), "XButtonState");
    EXPECT_FLOAT_EQ(first->lastDamage, 35.0f * 0.2f);
    EXPECT_FLOAT_EQ(second->lastDamage, 35.0f * 0.2f);
    EXPECT_FLOAT_EQ(first->health, 100.0f - 7.0f);
    EXPECT_FLOAT_EQ(first->lastKnockback.x, 10.0f); // facing right
    // The combo counts targets struck, not swings: one swing into two targets makes 2.
    EXPECT_EQ(player->comboCount, 2u);
    EXPECT_TRUE(player->attacking);
}

TEST_F(PlayerCombatTest, SkillsAndTheStrengthBuffRaiseTheDamage)
{
    gPlayerData.skills[PlayerSkill::BLADE_MASTERY] = 2;
    player->ApplySoulBuff(1, SoulType::ATTACK, 0);
    TargetDummy* dummy = DummyInReach();
    EXPECT_FLOAT_EQ(player->strength, 0.25f);
    Tap(KEY_NUMPAD_4);
    // The bonuses are added to each other before they multiply: 7 * (1 + 0.5 + 0.25) = 12.25, not
    // 7 * 1.5 * 1.25 = 13.125.
    EXPECT_FLOAT_EQ(dummy->lastDamage, 35.0f * 0.2f * (1.0f + 0.5f + 0.25f));
}

TEST_F(PlayerCombatTest, AHitThatDoesNotCountLeavesTheComboAlone)
{
    TargetDummy* dummy = DummyInReach();
    dummy->countsHits = false;
    Tap(KEY_NUMPAD_4);
    // The target was struck, so the unchanged combo comes from its answer and not from a miss.
    EXPECT_EQ(dummy->hitsTaken, 1);
    EXPECT_EQ(player->comboCount, 0u);
}

TEST_F(PlayerCombatTest, DefenceTakesItsShareOffIncomingDamage)
{
    gPlayerData.Defense = 20.0f;
    gPlayerData.skills[PlayerSkill::TOUGHEN_BODY] = 2;
    const Vector3 knock(-6.0f, 3.0f, 0.0f);
    player->TakeDamage(100.0f, &knock, false, 0xFF0000);
    // Defence 20 takes off 20 percent and the second level of the skill 25 more, so 55 of the 100
    // get through.
    EXPECT_FLOAT_EQ(gPlayerData.CurrHealth, 200.0f - 55.0f);
    EXPECT_TRUE(player->hurt);
    EXPECT_TRUE(player->damaged);
    // Speed takes the size of the sideways knockback without its sign: -6 becomes 6.
    EXPECT_FLOAT_EQ(player->speed, 6.0f);
    EXPECT_EQ(player->colour, 0xFF0000u);
    EXPECT_EQ(player->hud->logoHUD->colour, 0xFF0000u);
}

TEST_F(PlayerCombatTest, HurtOrShieldedHeroesIgnoreOrdinaryHits)
{
    const Vector3 knock(-6.0f, 0.0f, 0.0f);
    player->invulnerable = true;
    // The third argument forces a hit past the hurt state, but not past invulnerability.
    player->TakeDamage(50.0f, &knock, true, 0xFF0000);
    EXPECT_EQ(gPlayerData.CurrHealth, 200.0f);

    player->invulnerable = false;
    player->TakeDamage(50.0f, &knock, false, 0xFF0000);
    // Kept to show that the forced hit further down does not push the hero a second time.
    const Vector3 pushed = player->velocity;
    player->TakeDamage(50.0f, &knock, false, 0xFF0000);
    EXPECT_EQ(gPlayerData.CurrHealth, 150.0f); // hurt: the second hit is ignored
    player->TakeDamage(50.0f, &knock, true, 0xFF0000);
    EXPECT_EQ(gPlayerData.CurrHealth, 100.0f); // forced: health goes, the knockback does not
    EXPECT_EQ(player->velocity.x, pushed.x);
}

TEST_F(PlayerCombatTest, HealthStaysWithinItsBoundsAndTheOverlayFollowsIt)
{
    player->ChangeHealth(-120.0f);
    // 80 of 200 health is a fraction of 0.4. The overlay shows what is missing below 0.7, here
    // 0.3, and the bar shrinks from 50 to 20.
    EXPECT_FLOAT_EQ(player->lowHealthOverlay->alpha, 0.7f - 0.4f);
    EXPECT_FLOAT_EQ(player->hud->healthHUD->scale.x, 50.0f * 0.4f);
    player->ChangeHealth(500.0f);
    EXPECT_EQ(gPlayerData.CurrHealth, 200.0f);
    EXPECT_EQ(player->lowHealthOverlay->alpha, 0.0f);
    player->ChangeHealth(-500.0f);
    EXPECT_EQ(gPlayerData.CurrHealth, 0.0f);
}

TEST_F(PlayerCombatTest, ALevelUpShowsTheRefilledHealthAtOnce)
{
    player->ChangeHealth(-150.0f);
    ASSERT_GT(player->lowHealthOverlay->alpha, 0.0f);
    // GainExp goes through the hero, so the bar and overlay are refreshed with the record, without
    // a frame in between.
    GainExp(static_cast<unsigned>(gPlayerData.LevelExp));
    ASSERT_EQ(gPlayerData.Level, 2);
    ASSERT_EQ(gPlayerData.CurrHealth, gPlayerData.MaxHealth);
    EXPECT_FLOAT_EQ(player->hud->healthHUD->scale.x, 50.0f);
    EXPECT_EQ(player->lowHealthOverlay->alpha, 0.0f);
}

TEST_F(PlayerCombatTest, AComboIsCountedColouredAndRatedWhenItRunsOut)
{
    // The counter is set by hand, so a frame has to pass before the text shows it.
    player->comboCount = 10;
    Frame();
    EXPECT_EQ(gComboTextItem.text, "10");
    EXPECT_EQ(gComboTextItem.colour, 0xFF9E73u);
    Frames(95); // more than 1.5 s without a counted hit
    EXPECT_EQ(player->comboCount, 0u);
    EXPECT_EQ(gComboTextItem.text, "NICE");
    EXPECT_EQ(gComboTextItem.colour, 0xFF9E73u);
    // The rating has a time of its own: after another 1.58 s the text is empty and its colour
    // white again.
    Frames(95);
    EXPECT_EQ(gComboTextItem.text, "");
    EXPECT_EQ(gComboTextItem.colour, 0xFFFFFFu);
}

TEST_F(PlayerCombatTest, BeingHurtEndsTheCombo)
{
    player->comboCount = 30;
    const Vector3 knock;
    player->TakeDamage(1.0f, &knock, false, 0xFF0000);
    // The hit ends the combo inside the call, with no wait for the timer, and 30 still earns its
    // rating.
    EXPECT_EQ(player->comboCount, 0u);
    EXPECT_EQ(gComboRatingText, "GREAT");
}

TEST_F(PlayerCombatTest, TheSpinFinisherStrikesAllAroundAndPushesAway)
{
    TargetDummy* behind = TargetDummy::Create(Vector3(player->position.x - 4.0f, player->position.y, 0.0f));
    Frame();
    // The knockback passed in is zero, so the push comes from where the target stands: left of the
    // hero it flies left, and at least 30 upwards.
    player->HitEnemies(player->AttackDamage(1.5f), Vector3(), 0, true);
    EXPECT_FLOAT_EQ(behind->lastDamage, 35.0f * 1.5f);
    EXPECT_LT(behind->lastKnockback.x, 0.0f);
    EXPECT_GE(behind->lastKnockback.y, 30.0f);
}

TEST_F(PlayerCombatTest, ThePlungeStrikesOnlyOnTheWayDownAndAtTheLandingSlam)
{
    Tap(KEY_SPACE);
    Frames(10);
    TargetDummy* dummy = TargetDummy::Create(player->position);
    // The large circle keeps the target in contact while the hero rises and falls past it.
    dummy->hurtCircle->radius = 8.0f;
    Frame();
    Tap(KEY_NUMPAD_4);
    ASSERT_EQ(TapState(KEY_NUMPAD_5), "XYButtonState");
    // Taken after both presses, so strikes made by the light attack on the way in do not count.
    const int atStart = dummy->hitsTaken;
    Frames(3); // with the frame after the press, 4 frames: 0.067 s of the 0.08 s between strikes
    EXPECT_EQ(dummy->hitsTaken, atStart);
    // Six frames are 0.1 s, past the 0.08 s, so another strike is due. It deals only 0.05, against
    // the 7 of a light attack.
    Frames(2);
    EXPECT_GT(dummy->hitsTaken, atStart);
    EXPECT_FLOAT_EQ(dummy->lastDamage, 0.05f);
}
