/*
 * Plays the hero's state machine through keys and hits and checks the name of the state that
 * follows. Each test starts from a hero standing idle on the ground, sends input with Hold, Let or
 * TapState, and then steps a fixed number of frames or runs until a named state appears. Because
 * changes happen as frames are stepped, a check always follows at least one frame. Beside the
 * state name, the tests read the flags and counters that states share through the player, such as
 * dashing, jumpCount and hurt.
 */
#include <gtest/gtest.h>

#include "support/PlayerWorld.h"
#include "player/SoulPiece.h"

namespace
{
class PlayerStateMachineTest : public PlayerWorld
{
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        MakePlayer();
        Frames(5);
        // A failed ASSERT in SetUp keeps the test body from running, so no test starts from the
        // wrong state.
        ASSERT_EQ(State(), "IdleState");
        ASSERT_TRUE(player->onGround);
    }
};
}

TEST_F(PlayerStateMachineTest, RunsWhileAMoveKeyIsHeldAndStopsWhenItIsLetGo)
{
    Hold(KEY_D);
    Frame();
    EXPECT_EQ(State(), "IdleState"); // held needs the key down in the frame before too
    Frame();
    EXPECT_EQ(State(), "RunningState");
    const float startX = player->position.x;
    Frames(30);
    // 30 frames at 20 units a second and 60 frames a second make 10 units. The start is read after
    // the run has begun, so the idle frames are not counted.
    EXPECT_NEAR(player->position.x - startX, 20.0f * 30.0f / 60.0f, 0.5f);
    EXPECT_EQ(player->facing, 1);

    Hold(KEY_A); // turning without letting go of D keeps running
    Frames(3);
    EXPECT_EQ(State(), "RunningState");
    EXPECT_EQ(player->facing, -1);

    // Letting go of either key ends the run, even with the other still down. That costs one idle
    // frame before the held key starts it again.
    Let(KEY_D);
    Frame();
    EXPECT_EQ(State(), "IdleState");
    Frame();
    EXPECT_EQ(State(), "RunningState"); // A is still held
    Let(KEY_A);
    Frames(2);
    EXPECT_EQ(State(), "IdleState");
    EXPECT_EQ(player->speed, 0.0f);
}

TEST_F(PlayerStateMachineTest, JumpsOnceFromTheGroundAndOnceInTheAir)
{
    EXPECT_EQ(TapState(KEY_SPACE), "JumpingState");
    EXPECT_EQ(player->jumpCount, 1);
    Frames(5);
    EXPECT_EQ(TapState(KEY_SPACE), "JumpingState");
    EXPECT_EQ(player->jumpCount, 2);
    // The third press is made after the rise is over, and the count staying at 2 shows that it was
    // refused and not merely delayed.
    ASSERT_TRUE(RunUntil("OnAirState"));
    EXPECT_EQ(TapState(KEY_SPACE), "OnAirState"); // a third jump waits for the ground
    EXPECT_EQ(player->jumpCount, 2);

    ASSERT_TRUE(RunUntil("IdleState"));
    EXPECT_EQ(player->jumpCount, 0);
    EXPECT_NEAR(player->position.y, kStandingY, 0.2f);
}

TEST_F(PlayerStateMachineTest, JumpsOffAWallAwayFromIt)
{
    AddLine(Vector3(8.0f, 0.0f, 0.0f), Vector3(8.0f, 40.0f, 0.0f)); // faces left, towards the hero
    Hold(KEY_D);
    Frames(2);
    ASSERT_EQ(TapState(KEY_SPACE), "JumpingState");
    // Stops on the first frame of contact, because the wall jump needs the wall at the moment of
    // the press. The bound of 30 frames keeps a missed wall from looping forever.
    for (int i = 0; i < 30 && !player->IsTouchingWall(); ++i)
        Frame(); // up against the wall
    ASSERT_TRUE(player->IsTouchingWall());
    ASSERT_EQ(TapState(KEY_SPACE), "WallJumpState");
    // The count is still 1 after the wall jump, as it was after the jump from the ground.
    EXPECT_EQ(player->jumpCount, 1);
    EXPECT_LT(player->velocity.x, 0.0f);
    EXPECT_EQ(player->facing, -1);
    EXPECT_GT(player->velocity.y, 40.0f); // the wall jump rises at 50, less one frame of gravity
}

TEST_F(PlayerStateMachineTest, DashesAlongTheGroundAndStandsAgain)
{
    Hold(KEY_NUMPAD_8);
    Frame();
    Let(KEY_NUMPAD_8);
    ASSERT_EQ(State(), "DashState");
    EXPECT_TRUE(player->dashing);
    const float startX = player->position.x;
    ASSERT_TRUE(RunUntil("IdleState", 40));
    EXPECT_FALSE(player->dashing);
    // 59 units a second for 0.3 s is 17.7. The margin of 2 allows for the frames at either end of
    // the dash.
    EXPECT_NEAR(player->position.x - startX, 59.0f * 0.3f, 2.0f);
    EXPECT_EQ(player->alpha, 1.0f);

    // Standing again does not mean that the dash is ready: this press is ignored, and one made ten
    // frames later works.
    EXPECT_EQ(TapState(KEY_NUMPAD_8), "IdleState"); // the cooldown outlasts the dash
    Frames(10);
    EXPECT_EQ(TapState(KEY_NUMPAD_8), "DashState");
}

TEST_F(PlayerStateMachineTest, AForcedReturnToIdleLetsGoOfADashAHitAndAnAttack)
{
    // The pause menu forces idle in the middle of whatever the hero was doing.
    Hold(KEY_NUMPAD_8);
    Frame();
    Let(KEY_NUMPAD_8);
    ASSERT_EQ(State(), "DashState");
    // These flags are set by hand on top of a real dash, so one forced return has to clear what
    // several states would normally clear when they end by themselves.
    player->damaged = true;
    player->airSlash = true;
    player->attacking = true;
    player->stateMachine->ForceState("IdleState");
    Frames(2);
    EXPECT_EQ(State(), "IdleState");
    EXPECT_FALSE(player->dashing) << "a dash left this way would keep the hero immune to shots";
    EXPECT_EQ(player->alpha, 1.0f);
    EXPECT_FALSE(player->damaged);
    EXPECT_FALSE(player->airSlash);
    EXPECT_FALSE(player->attacking);
}

TEST_F(PlayerStateMachineTest, LightPressesChainThroughTheFourLightAttacks)
{
    const char* chain[] = {"XButtonState", "XXButtonState", "XXXButtonState", "XXXXButtonState"};
    for (const char* expected : chain)
    {
        EXPECT_EQ(TapState(KEY_NUMPAD_4), expected);
        Frames(10); // past the 0.15 s before a follow-up press counts
    }
    // The fourth attack has no further link, so the chain runs out into idle.
    ASSERT_TRUE(RunUntil("IdleState", 60));
}

TEST_F(PlayerStateMachineTest, AFollowUpPressTooEarlyIsLost)
{
    ASSERT_EQ(TapState(KEY_NUMPAD_4), "XButtonState");
    // The first follow-up is accepted straight away, but the next one, just as quick, leaves the
    // hero in the second attack.
    ASSERT_EQ(TapState(KEY_NUMPAD_4), "XXButtonState");
    EXPECT_EQ(TapState(KEY_NUMPAD_4), "XXButtonState");
}

TEST_F(PlayerStateMachineTest, HeavyPressesBranchTheChain)
{
    struct Case
    {
        int lights;
        const char* heavy;
    };
    const Case cases[] = {{0, "YButtonState"}, {1, "XYButtonState"}, {2, "XXYButtonState"}, {3, "XXXYButtonState"}};
    for (const Case& c : cases)
    {
        // The previous attack must be over before the next case, or its light presses would count
        // towards this chain.
        ASSERT_TRUE(RunUntil("IdleState", 200)) << c.heavy;
        Frames(30);
        for (int i = 0; i < c.lights; ++i)
        {
            Tap(KEY_NUMPAD_4);
            // Ten frames are 0.167 s, just past the 0.15 s a follow-up has to wait.
            Frames(10);
        }
        EXPECT_EQ(TapState(KEY_NUMPAD_5), c.heavy);
    }
}

TEST_F(PlayerStateMachineTest, AHitStunsAndADashLeavesTheStunAtOnce)
{
    const Vector3 knock(-5.0f, 0.0f, 0.0f);
    player->TakeDamage(10.0f, &knock, false, 0xFF0000);
    Frame();
    ASSERT_EQ(State(), "DamagedState");
    EXPECT_LT(gPlayerData.CurrHealth, gPlayerData.MaxHealth);
    ASSERT_TRUE(RunUntil("IdleState", 30));
    EXPECT_TRUE(player->hurt); // the blink goes on after the stun

    // 100 frames let the blink run out, so the second hit lands on a hero that is no longer hurt
    // and stuns it again.
    Frames(100);
    EXPECT_FALSE(player->hurt);
    player->TakeDamage(10.0f, &knock, false, 0xFF0000);
    Frame();
    ASSERT_EQ(State(), "DamagedState");
    EXPECT_EQ(TapState(KEY_NUMPAD_8), "DashState");
}

TEST_F(PlayerStateMachineTest, DeathWithoutAReviveSoulEndsLyingDown)
{
    const Vector3 knock;
    player->TakeDamage(10000.0f, &knock, true, 0xFF0000);
    // Health stops at zero however large the hit, and it is zero at once, while the death state
    // may take some frames to come.
    EXPECT_EQ(gPlayerData.CurrHealth, 0.0f);
    ASSERT_TRUE(RunUntil("DeathState", 30));
    ASSERT_TRUE(RunUntil("DeathIdleState", 120));
    EXPECT_EQ(gPlayerData.CurrHealth, 0.0f);
}

TEST_F(PlayerStateMachineTest, DeathWithAReviveSoulRisesAtFullHealth)
{
    // AddSoul puts the soul in the row directly, so the test needs no pick-up frames and can check
    // for it immediately.
    player->souls.AddSoul(gSoulManager.GetSoul(SoulType::REVIVE, &player->position));
    ASSERT_TRUE(player->souls.HoldsType(SoulType::REVIVE));
    const Vector3 knock;
    player->TakeDamage(10000.0f, &knock, true, 0xFF0000);
    ASSERT_TRUE(RunUntil("DeathState", 30));
    ASSERT_TRUE(RunUntil("ReviveState", 120));
    // The state needs one frame of its own before the soul is spent and the health is full.
    Frame();
    EXPECT_EQ(gPlayerData.CurrHealth, gPlayerData.MaxHealth);
    EXPECT_FALSE(player->souls.HoldsType(SoulType::REVIVE));
    EXPECT_TRUE(player->invulnerable); // the revive shields the hero for a moment
    ASSERT_TRUE(RunUntil("IdleState", 120));
}
