/*
 * Gravengers are killed with one large blow and the aftermath is followed: the body swells, bursts
 * into a poison cloud, and the cloud fades. Shared helpers bring an enemy to DeathState and then
 * to the burst, and the tests pick up from either point. They check timing, collision groups,
 * poison damage, orbs and both ways back to life.
 */
#include <gtest/gtest.h>

#include "engine/CollisionGroup.h"
#include "engine/KeyCode.h"
#include "graphics/Emitter.h"
#include "support/EnemyWorld.h"

using nameEnemy::Enemy;

namespace
{
class GravengerTest : public EnemyWorld
{
protected:
    // A Gravenger standing on the floor at x, killed at once; the frames until it is in DeathState run.
    Enemy* KilledGravenger(float x)
    {
        Enemy* enemy = MakeEnemy("Gravenger", Vector3(x, kEnemyStandingY, 0.0f));
        Frame();
        enemy->TakeDamage(100.0f, nullptr, 0, true);
        Frames(2);
        return enemy;
    }

    // Runs until the cloud has burst out of the swollen body.
    void RunUntilCloud(Enemy* enemy)
    {
        // The cap of 200 frames is about twice the swelling time, so a body that never bursts
        // fails here instead of looping forever.
        for (int i = 0; i < 200 && !enemy->poisonCloudActive; ++i)
            Frame();
        ASSERT_TRUE(enemy->poisonCloudActive);
    }
};

TEST_F(GravengerTest, ItsBodySwellsWhereItFellThenBurstsIntoACloudThatFades)
{
    Enemy* enemy = KilledGravenger(60.0f);
    ASSERT_EQ(StateOf(enemy), "DeathState");
    EXPECT_EQ(gEnemyKillCount, 1);
    EXPECT_NEAR(enemy->alpha, 0.2f, 0.02f);
    // Taken once the body is already in DeathState, so the later comparison measures drift during
    // the swelling alone.
    const float where = enemy->position.x;
    EXPECT_TRUE(enemy->bodyBox->IsInGroup(COLLISION_GROUP::ENEMY_ATTACK));
    Frame();
    EXPECT_TRUE(enemy->kindEmitter1->emitting);
    EXPECT_EQ(enemy->colour, 0xAE5DF9u);

    int swellFrames = 0;
    for (; swellFrames < 200 && !enemy->poisonCloudActive; ++swellFrames)
        Frame();
    // 0.8 of alpha at 0.5 a second is 96 frames; the tolerance accepts roughly 90 to 102.
    EXPECT_NEAR(swellFrames / 60.0f, 1.6f, 0.1f); // from alpha 0.2 to 1 at 0.5 a second
    EXPECT_FALSE(enemy->kindEmitter1->emitting);
    EXPECT_TRUE(enemy->kindEmitter2->emitting);
    EXPECT_NEAR(enemy->position.x, where, 0.5f); // it was not flung

    // Two seconds are 120 frames; the five extra carry alpha down to zero or below.
    Frames(125); // the cloud fades over two seconds
    EXPECT_LE(enemy->alpha, 0.0f);
    EXPECT_FALSE(enemy->kindEmitter2->emitting);
    EXPECT_TRUE(enemy->bodyBox->groups.empty());
    EXPECT_TRUE(enemy->groundCircle->groups.empty());
}

TEST_F(GravengerTest, TheCloudPoisonsOnlyAPlayerInsideItsBoxEvenWhileHurt)
{
    struct Case
    {
        float playerX; // the Gravenger lies at 0; the box reaches 20 either way
        bool poisoned;
    };
    for (const Case& c : {Case{12.0f, true}, Case{-18.0f, true}, Case{30.0f, false}})
    {
        // Each round starts from 200 health, far more than a second of poison takes, so the hero
        // outlives the measurement.
        gPlayerData.CurrHealth = gPlayerData.MaxHealth = 200.0f;
        namePlayer::Player* hero = MakePlayer(Vector3(c.playerX, kStandingY, 0.0f));
        Enemy* enemy = KilledGravenger(0.0f);
        RunUntilCloud(enemy);
        const float before = gPlayerData.CurrHealth;
        Frames(60);
        const float lost = before - gPlayerData.CurrHealth;
        if (c.poisoned)
        {
            // Being hurt must not shield him: a loss above 6 needs at least 14 ticks of 0.45, all
            // within the one second measured.
            EXPECT_TRUE(hero->hurt) << c.playerX;
            // 0.45 a tick, a tick every 0.05 s or a little more: about 9 a second for a new hero.
            EXPECT_GT(lost, 6.0f) << c.playerX;
            // Twenty ticks cost 9.0 and twenty-one cost 9.45, so the limit leaves room for one
            // extra tick.
            EXPECT_LT(lost, 9.5f) << c.playerX;
        }
        else
            EXPECT_FLOAT_EQ(lost, 0.0f) << c.playerX;
        gGameObjectManager.QueueDestroy(enemy);
        gGameObjectManager.QueueDestroy(hero);
        // Cleared before the frame that carries out the queued destruction, so that frame does not
        // find the departing hero through this pointer.
        gGameStateManager.player = nullptr;
        Frame();
    }
}

TEST_F(GravengerTest, ItsOrbsComeWhateverTheDropFlagsSay)
{
    gPlayerData.expChart["Gravenger"] = 25;
    Enemy* enemy = MakeEnemy("Gravenger", Vector3(0.0f, kEnemyStandingY, 0.0f));
    // Both flags speak against a drop, yet the full 25 orbs set in the chart are expected.
    enemy->noDrop = true;
    enemy->givesExp = false;
    Frame();
    const int orbStart = gInventory.nextItem;
    enemy->TakeDamage(100.0f, nullptr, 0, true);
    Frames(2);
    ASSERT_EQ(StateOf(enemy), "DeathState");
    // The item index wraps at 30, so the difference is taken modulo 30: from 20, 25 orbs lead to
    // 15, and (15 - 20 + 30) % 30 is 25.
    EXPECT_EQ((gInventory.nextItem - orbStart + 30) % 30, 25);
}

TEST_F(GravengerTest, RespawningDuringTheCloudPutsItOutAndTheRKeyBringsTheDeadBack)
{
    Enemy* enemy = KilledGravenger(0.0f);
    RunUntilCloud(enemy);
    enemy->Respawn();
    // No frame has run since Respawn, so Respawn itself must stop the cloud and both emitters; the
    // state change may wait for the next frame.
    EXPECT_FALSE(enemy->poisonCloudActive);
    EXPECT_FALSE(enemy->kindEmitter1->emitting);
    EXPECT_FALSE(enemy->kindEmitter2->emitting);
    Frame();
    EXPECT_EQ(StateOf(enemy), "IdleState");
    EXPECT_FALSE(enemy->bodyBox->IsInGroup(COLLISION_GROUP::ENEMY_ATTACK));
    EXPECT_TRUE(enemy->bodyCircle->IsInGroup(COLLISION_GROUP::PLAYER_ATTACK));

    enemy->TakeDamage(100.0f, nullptr, 0, true);
    // Long enough to outlast the swelling, so the key is pressed after the burst.
    Frames(200);
    ASSERT_EQ(StateOf(enemy), "DeathState");
    Hold(KEY_R);
    Frame();
    Let(KEY_R);
    Frame();
    EXPECT_EQ(StateOf(enemy), "IdleState");
    EXPECT_FLOAT_EQ(enemy->health, enemy->maxHealth);
}
}
