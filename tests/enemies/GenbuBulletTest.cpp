/*
 * Three pooled bullets are built without an enemy behind them and stepped frame by frame to show
 * which of them gives off burst particles. The pool first idles, then one bullet is fired and
 * followed through its states to the end of its flight. Waiting and spent bullets share
 * DeathState, so the live particle count is what tells them apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/Bullet.h"
#include "enemies/GenbuBullet.h"
#include "graphics/Emitter.h"
#include "support/EnemyWorld.h"

namespace
{
class GenbuBulletTest : public EnemyWorld
{
protected:
    void SetUp() override
    {
        EnemyWorld::SetUp();
        MakePlayer(Vector3(200.0f, kStandingY, 0.0f));
        BulletInfo info;
        info.Name = "GenbuBullet";
        info.Scale = Vector3(2.0f, 2.0f, 0.0f);
        info.CircleRadius = 1.0f;
        for (int i = 0; i < 3; ++i)
            pool.push_back(dynamic_cast<nameBullet::Bullet*>(CreateFromFactory("BulletFactory", "GenbuBullet", &info)));
        for (nameBullet::Bullet* bullet : pool)
            ASSERT_NE(bullet, nullptr);
    }

    static std::string StateOf(const nameBullet::Bullet* bullet) { return bullet->stateMachine->current->name; }

    bool RunBulletUntil(const nameBullet::Bullet* bullet, const std::string& state)
    {
        // The state is tested before each step, so a bullet already there costs no frame; after
        // 120 frames the final comparison returns false.
        for (int i = 0; i < 120 && StateOf(bullet) != state; ++i)
            Frame();
        return StateOf(bullet) == state;
    }

    std::vector<nameBullet::Bullet*> pool;
};

// A pool made at the origin waits without a spark; a shot bursts where its flight ends.
TEST_F(GenbuBulletTest, OnlyABulletInFlightBursts)
{
    Frames(3);
    for (nameBullet::Bullet* bullet : pool)
    {
        EXPECT_EQ(StateOf(bullet), "DeathState");
        EXPECT_EQ(bullet->emitter2->LiveCount(), 0);
    }

    nameBullet::Bullet* shot = pool.front();
    nameBullet::FireHoming(*shot, Vector3(0.0f, 30.0f, 0.0f), Vector3(10.0f, 0.0f, 0.0f), Vector3(40.0f, 30.0f, 0.0f),
                           nullptr, 5.0f, 1.0f, 10.0f, 0.5f, false);
    // Seeing ChaseState first matters: the shot starts in DeathState, so waiting for that alone
    // would succeed before it ever flew.
    ASSERT_TRUE(RunBulletUntil(shot, "ChaseState"));
    EXPECT_EQ(shot->emitter2->LiveCount(), 0);
    ASSERT_TRUE(RunBulletUntil(shot, "DeathState"));
    EXPECT_EQ(shot->emitter2->LiveCount(), int(nameBullet::HomingBurstSettings().ParticlePerTick));
    EXPECT_EQ(pool.back()->emitter2->LiveCount(), 0);
}
}
