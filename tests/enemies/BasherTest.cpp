/*
 * Runs a Basher frame by frame in the ground enemy world and checks its two counted rules: how
 * much damage makes it flinch, and what one Bash series consists of. The tests watch its state
 * name, its current animation, its effect objects and the hero's health, and draw their
 * conclusions from how these change between frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/AnimationObj.h"
#include "engine/ProcessManager.h"
#include "player/Player.h"
#include "support/GroundEnemyWorld.h"

using nameEnemy::Enemy;

namespace
{
class BasherTest : public GroundEnemyWorld
{
};

TEST_F(BasherTest, OnlyMoreThanAHundredDamageSinceTheLastStaggerStaggersIt)
{
    struct Case
    {
        std::vector<float> hits;
        bool staggers;
    };
    // The hits add up across frames and the limit itself is not enough: 40 + 60 = 100 leaves it
    // standing, 40 + 60.1 = 100.1 staggers it.
    const Case cases[] = {{{100.0f}, false}, {{40.0f, 60.0f}, false}, {{100.1f}, true}, {{40.0f, 60.1f}, true}};
    for (const Case& c : cases)
    {
        Enemy* basher = MakeStanding("Basher", 150.0f);
        Frames(2);
        for (float damage : c.hits)
        {
            Hit(basher, damage);
            Frame();
        }
        EXPECT_EQ(StateOf(basher) == "Flinch", c.staggers) << c.hits.back();
        if (c.staggers)
        {
            EXPECT_FLOAT_EQ(basher->flinchDamage, 0.0f); // the count starts again
        }
        // Ends this Basher before the next case makes its own.
        basher->health = 0.0f;
    }
}

TEST_F(BasherTest, ASeriesIsTwoBlowsAHeavyBlowAndARestEachBlowSendingOneWave)
{
    MakePlayer(Vector3(0.0f, kStandingY, 0.0f));
    Enemy* basher = MakeStanding("Basher", 9.0f);
    const float startHealth = PlayerHealth();
    ASSERT_TRUE(RunEnemyUntil(basher, "Bash"));

    std::vector<std::string> blows;
    int wavesStarted = 0;
    std::vector<bool> playing(basher->effectObjects.size(), false);
    for (int frame = 0; frame < 600 && StateOf(basher) == "Bash"; ++frame)
    {
        Frame();
        const std::string animation = gProcessManager.animations.at(basher).name;
        // A name is noted only when it changes, so the two light blows merge into one "attack".
        // That is why three names stand beside three waves.
        if (blows.empty() || blows.back() != animation)
            blows.push_back(animation);
        for (size_t i = 0; i < playing.size(); ++i)
        {
            const bool now = namePlayer::IsEffectPlaying(*basher->effectObjects[i]);
            // A wave is counted on the frame its effect goes from stopped to playing, so one that
            // plays for many frames counts once.
            wavesStarted += now && !playing[i];
            playing[i] = now;
        }
    }
    EXPECT_EQ(blows, (std::vector<std::string>{"attack", "Lattack", "idle"}));
    EXPECT_EQ(wavesStarted, 3);
    // Each blow that reaches the hero hurts once (40, 40 and 80 at most), whatever its two strike frames.
    const float taken = startHealth - PlayerHealth();
    EXPECT_GE(taken, 40.0f);
    EXPECT_LE(taken, 160.0f);
    // If all three land he loses 40 + 40 + 80 = 160. A remainder would mean that part of a blow
    // was taken.
    EXPECT_FLOAT_EQ(std::fmod(taken, 40.0f), 0.0f);
    EXPECT_EQ(StateOf(basher), "Idle");
}
}
