#include <gtest/gtest.h>

#include <set>
#include <string>

#include "enemies/Bullet.h"
#include "engine/CollisionManager.h"
#include "graphics/GraphicsManager.h"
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

// Deleting an enemy, as the level editor does, leaves nothing of it behind: its bullets (the Statue's
// bombs, the Dark's plasma) and its effects (the Basher's waves) go with it.
TEST_F(GroundEnemyKindsTest, AFreedEnemyTakesItsBulletsAndEffectsAlong)
{
    for (const char* kind : {"Statue", "Dark", "Basher"})
    {
        SCOPED_TRACE(kind);
        const size_t objects = gGameObjectManager.AllObjects.size();
        const size_t moving = gGameObjectManager.MobileObjects.size();
        const size_t meshes = gCollisionManager.meshes.size();
        const size_t emitters = gGraphicsManager.particles.emitters.size();
        const size_t machines = gStateManager.activeMachines.size();
        Enemy* enemy = MakeStanding(kind, 0.0f);
        ASSERT_FALSE(enemy->bullets.empty() && enemy->effectObjects.empty());
        Frame();
        gGameObjectManager.QueueDestroy(enemy);
        Frame();
        EXPECT_EQ(gGameObjectManager.AllObjects.size(), objects);
        EXPECT_EQ(gGameObjectManager.MobileObjects.size(), moving);
        EXPECT_EQ(gCollisionManager.meshes.size(), meshes);
        EXPECT_EQ(gGraphicsManager.particles.emitters.size(), emitters);
        EXPECT_EQ(gStateManager.activeMachines.size(), machines);
    }
}
}
