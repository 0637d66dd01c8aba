#include <gtest/gtest.h>

#include <set>
#include <string>

#include "enemies/Bullet.h"
#include "support/GroundEnemyWorld.h"

using nameEnemy::Enemy;

namespace
{
class GroundEnemyKindsTest : public GroundEnemyWorld
{
};

// With no hero in the level every kind only rests: it finds no target, throws nothing and breaks
// nothing.
TEST_F(GroundEnemyKindsTest, WithoutAHeroEveryKindRests)
{
    struct Case
    {
        const char* kind;
        std::set<std::string> restStates;
    };
    const Case cases[] = {
        {"Basher", {"Idle", "Patrol"}},
        {"Hono", {"Idle"}},
        {"Shokobu", {"HideIdleState"}},
        {"Jorogumo", {"IdleState", "PatrolingState"}},
        {"Cannoneer", {"IdleState"}},
        {"Dark", {"IdleState"}},
        {"Statue", {"IdleState"}},
    };
    ASSERT_EQ(gGameStateManager.player, nullptr);
    float x = 0.0f;
    for (const Case& c : cases)
    {
        Enemy* enemy = c.kind == std::string("Hono") || c.kind == std::string("Statue")
                           ? MakeShipped(c.kind, x, 8.0f)
                           : MakeStanding(c.kind, x);
        for (int frame = 0; frame < 300; ++frame)
        {
            Frame();
            ASSERT_EQ(c.restStates.count(StateOf(enemy)), 1u) << c.kind << " in " << StateOf(enemy);
        }
        for (const nameBullet::Bullet* bullet : enemy->bullets)
            EXPECT_TRUE(bullet->done) << c.kind;
        x += 200.0f;
    }
}
}
