/*
 * Follows a destructible block through being hit, blinking, breaking and coming back. Each test
 * builds its block from the same DestructInfo with its own health, hits it, runs frames so that
 * its state machine can react, and then reads the current state by name.
 */
#include <gtest/gtest.h>

#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "levels/DestructibleObj.h"
#include "support/EnemyWorld.h"

using nameDestructibleObj::DestructibleObj;

namespace
{
DestructInfo BlockInfo(float health)
{
    DestructInfo info;
    info.Name = "RockBlock";
    info.TextureType = 999;
    // The blink test compares the block's x with this 10, so change both together.
    info.Position = Vector3(10.0f, 5.0f, 0.0f);
    info.Scale = Vector3(10.0f, 10.0f, 0.0f);
    info.Health = health;
    info.CircleRadius = 4.0f;
    info.AABBScale = Vector3(1.0f, 1.0f, 0.0f);
    return info;
}

class DestructibleObjTest : public EnemyWorld
{
protected:
    DestructibleObj* MakeBlock(float health)
    {
        DestructInfo info = BlockInfo(health);
        return dynamic_cast<DestructibleObj*>(nameDestructibleObj::CreateDestructibleObj(&info));
    }
    static std::string StateOf(const DestructibleObj* block) { return block->stateMachine->current->name; }
};

TEST_F(DestructibleObjTest, ABlockBreaksOnTheHitThatTakesItsHealthAndIgnoresLaterOnes)
{
    DestructibleObj* block = MakeBlock(30.0f);
    ASSERT_NE(block, nullptr);
    for (nameCollMesh::CollMesh_Line* edge : block->edgeLines)
    {
        EXPECT_TRUE(edge->IsInGroup(COLLISION_GROUP::GROUND));
        EXPECT_TRUE(edge->IsInGroup(COLLISION_GROUP::PLAYER_ATTACK));
    }
    // Two hits take 30 down to 10, so the block still stands. The 20 frames after each hit let the
    // flinch end before the state is read.
    for (int hit = 0; hit < 2; ++hit)
    {
        block->TakeDamage(10.0f, nullptr, 0, true);
        Frames(20);
        EXPECT_EQ(StateOf(block), "IdleState");
    }
    block->TakeDamage(10.0f, nullptr, 0, true);
    Frames(2);
    EXPECT_EQ(StateOf(block), "DeathState");
    for (nameCollMesh::CollMesh_Line* edge : block->edgeLines)
        EXPECT_TRUE(edge->groups.empty()); // no longer ground, wall or target
    // A hit on the broken block must leave its health at 0, not take it to -10.
    block->TakeDamage(10.0f, nullptr, 0, true);
    EXPECT_FLOAT_EQ(block->health, 0.0f);
    Frames(70);
    EXPECT_LE(block->alpha, 0.0f);
}

TEST_F(DestructibleObjTest, TheBlinkAlwaysEndsWhereTheBlockStood)
{
    // Blink steps every 0.01 s over the 0.2 s of the flinch: whether their count is odd or even,
    // the shiver must not leave the block beside its edges.
    for (int frames : {13, 14})
    {
        SCOPED_TRACE(frames);
        DestructibleObj* block = MakeBlock(100.0f);
        // One point out of 100 makes the block flinch without bringing it near breaking.
        block->TakeDamage(1.0f, nullptr, 0, true);
        Frames(frames + 2);
        ASSERT_EQ(StateOf(block), "IdleState");
        EXPECT_FLOAT_EQ(block->position.x, 10.0f);
        EXPECT_FLOAT_EQ(block->alpha, 1.0f);
    }
}

TEST_F(DestructibleObjTest, RBringsABrokenBlockBackSolid)
{
    // A hit smaller than the block's health can still break it at these sizes: 0.1 against 0.5 is
    // expected to end in DeathState.
    DestructibleObj* block = MakeBlock(0.5f);
    block->TakeDamage(0.1f, nullptr, 0, true);
    Frames(3);
    ASSERT_EQ(StateOf(block), "DeathState");
    Hold(KEY_R);
    Frame();
    Let(KEY_R);
    Frame();
    EXPECT_EQ(StateOf(block), "IdleState");
    // The block returns with the full health it was made with, and its edges are ground again.
    EXPECT_FLOAT_EQ(block->health, 0.5f);
    EXPECT_TRUE(block->edgeLines[0]->IsInGroup(COLLISION_GROUP::GROUND));
}
}
