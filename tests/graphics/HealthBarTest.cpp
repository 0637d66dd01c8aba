/*
 * Builds a HUD with the player's or the boss's settings, steps it through gStateManager and checks
 * the scale, position and alpha of its pieces. The fraction setters change a bar's width at once,
 * while the trailing bar and the boss fade move as frames run. Frame time is fixed, so a frame
 * count stands for a known duration.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/StateManager.h"
#include "engine/TimeManager.h"
#include "graphics/HealthBar.h"
#include "support/TestSprite.h"

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

class HealthBarTest : public SpriteWorld
{
protected:
    void SetUp() override
    {
        SpriteWorld::SetUp();
        gTimeManager.deltaTime = kFrame;
    }
    // Each state machine goes before the HUD that holds the pointer to it, and both go before the
    // base fixture tears down the world they were made in.
    void TearDown() override
    {
        for (PlayerHUD::PlayerHUD* hud : huds)
        {
            gStateManager.DestroyStateMachine(hud->stateMachine);
            delete hud;
        }
        SpriteWorld::TearDown();
    }
    // The player's configuration.
    PlayerHUD::PlayerHUD* MakePlayerHud(float fraction)
    {
        huds.push_back(new PlayerHUD::PlayerHUD(fraction, 404, 420, 406, 405, 408, 50.0f, Vector3(-33, 20, 0),
                                                Vector3(50, 15, 0), Vector3(-35, 20, 0), Vector3(8, 8, 0),
                                                Vector3(9, 9, 0), false));
        return huds.back();
    }
    PlayerHUD::PlayerHUD* MakeBossHud()
    {
        huds.push_back(new PlayerHUD::PlayerHUD(1.0f, 999, 414, 416, 415, 412, 130.0f, Vector3(-30, -20, 0),
                                                Vector3(130, 8, 0), Vector3(-35, -20, 0), Vector3(8, 8, 0),
                                                Vector3(9, 9, 0), true));
        return huds.back();
    }
    // Each pass is one step of 1/60 second, so Frames(60) is one second.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            gStateManager.Update();
    }

    std::vector<PlayerHUD::PlayerHUD*> huds;
};
}

TEST_F(HealthBarTest, SixScreenFixedPiecesInTheirLayers)
{
    PlayerHUD::PlayerHUD* hud = MakePlayerHud(0.5f);
    const std::pair<PlayerHUD::ObjectHUD*, std::pair<const char*, int>> pieces[] = {
        {hud->baseHUD, {"baseHUD", 12}},         {hud->healthHUD3, {"healthHUD3", 13}},
        {hud->healthHUD2, {"healthHUD2", 12}},   {hud->healthHUD, {"healthHUD", 14}},
        {hud->baseLogoHUD, {"baseLogoHUD", 15}}, {hud->logoHUD, {"logoHUD", 15}},
    };
    for (const auto& [piece, expected] : pieces)
    {
        EXPECT_EQ(piece->name, expected.first);
        EXPECT_EQ(piece->layer, expected.second);
        EXPECT_EQ(piece->type, 206);
        EXPECT_TRUE(piece->IsFlagSet(IN_DRAW_LIST)) << piece->name;
    }
    EXPECT_EQ(hud->baseLogoHUD->textureType, 999);
    EXPECT_EQ(hud->stateMachine->name, "HudSM");
    // 100 of 200 health: half of the 50-unit bar, still centred where the full bar is.
    EXPECT_FLOAT_EQ(hud->healthHUD->scale.x, 25.0f);
    EXPECT_FLOAT_EQ(hud->healthHUD->position.x, -33.0f);
    // One object per piece: the HUD adds no entry of its own to AllObjects.
    EXPECT_EQ(gGameObjectManager.AllObjects.size(), 6u);
}

TEST_F(HealthBarTest, DelayedBarTrailsAShrinkingBarAndJumpsToAGrowingOne)
{
    PlayerHUD::PlayerHUD* hud = MakePlayerHud(1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(hud->healthHUD2->scale.x, 50.0f);
    hud->SetHealthFraction(0.5f);
    EXPECT_FLOAT_EQ(hud->healthHUD->scale.x, 25.0f);
    Frames(60);
    // The gap to close is 50 - 25 = 25 units. After one second about 63% of it is covered, which
    // leaves the trailing bar near 34.2; the tolerance of 0.01 absorbs the difference between 60
    // discrete steps and the smooth curve.
    const float covered = (50.0f - hud->healthHUD2->scale.x) / 25.0f;
    EXPECT_NEAR(covered, 1.0f - std::exp(-1.0f), 0.01f);
    hud->SetHealthFraction(1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(hud->healthHUD2->scale.x, 50.0f);

    // Fractions are held to the range 0 to 1: -0.5 gives width 0, and 1.5 below gives 50, not 75.
    hud->SetHealthFraction(-0.5f);
    EXPECT_FLOAT_EQ(hud->healthHUD->scale.x, 0.0f);
    hud->SetHealth3Fraction(1.5f);
    EXPECT_FLOAT_EQ(hud->healthHUD3->scale.x, 50.0f) << "the EXP past the last level stays inside the frame";
}

TEST_F(HealthBarTest, BossBarFadesOverFiveSecondsButNotWhilePaused)
{
    PlayerHUD::PlayerHUD* hud = MakeBossHud();
    Frames(1);
    const float start = hud->logoHUD->alpha;
    gStateManager.PauseAll();
    Frames(60);
    EXPECT_FLOAT_EQ(hud->logoHUD->alpha, start);
    // Clears the pause on this machine alone. The fade picks up where it stopped, so 300 more
    // frames bring it to its end.
    hud->stateMachine->paused = false;
    Frames(5 * 60);
    for (PlayerHUD::ObjectHUD* piece :
         {hud->baseHUD, hud->healthHUD3, hud->healthHUD2, hud->healthHUD, hud->baseLogoHUD, hud->logoHUD})
        EXPECT_NEAR(piece->alpha, 0.0f, 0.01f);
}
