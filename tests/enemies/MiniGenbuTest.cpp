/*
 * Checks when a MiniGenbu attacks and what protects it, by placing the hero at a chosen distance
 * and stepping the world. One test expects it to stay idle; the other counts its shots from
 * outside and strikes it during the spin. The fixture supplies the sprite sheet that its states
 * animate with.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enemies/Bullet.h"
#include "enemies/Enemy.h"
#include "support/EnemyWorld.h"

namespace
{
class MiniGenbuTest : public EnemyWorld
{
protected:
    void SetUp() override
    {
        EnemyWorld::SetUp();
        SpriteInfo& sheet = gResourceManager.sprites[TEXTURE_TYPE::GENBUBABY];
        sheet.frameCount = 14;
        sheet.frameSize = Vector3(0.2f, 0.33f, 0.0f);
        sheet.frameOffsets.assign(14, Vector3());
        sheet.frameTimes.assign(14, 0.1f);
        sheet.animations = {{"idle", AnimationRange(0, 1, 0)}, {"hide", AnimationRange(2, 4, 0)},
                            {"spin", AnimationRange(5, 8, 0)}, {"peek", AnimationRange(9, 11, 0)},
                            {"death", AnimationRange(12, 13, 0)}};
    }
    void TearDown() override
    {
        EnemyWorld::TearDown();
        gResourceManager.sprites.erase(TEXTURE_TYPE::GENBUBABY);
    }

    nameEnemy::Enemy* MakeMiniGenbu()
    {
        EnemyInfo info = gEnemyInfoTable.at("MiniGenbu");
        info.Position = Vector3(0.0f, 3.0f, 0.0f);
        return MakeEnemy(info);
    }
    static std::string StateOf(const nameEnemy::Enemy* e) { return e->stateMachine->current->name; }
};

TEST_F(MiniGenbuTest, AHeroThirtyUnitsAwayIsLeftInPeace)
{
    MakePlayer(Vector3(-30.0f, 3.0f, 0.0f));
    nameEnemy::Enemy* mini = MakeMiniGenbu();
    // 200 frames are over three seconds, longer than the last shot of a spin would need.
    Frames(200);
    EXPECT_EQ(StateOf(mini), "Idle");
}

TEST_F(MiniGenbuTest, AHeroOutsideItsCircleIsShotThreeTimesFromItsShell)
{
    MakePlayer(Vector3(-25.0f, kStandingY, 0.0f));
    nameEnemy::Enemy* mini = MakeMiniGenbu();
    ASSERT_EQ(mini->bullets.size(), 3u);
    int shots = 0;
    bool refusedInShell = false;
    std::vector<bool> wasFlying(mini->bullets.size(), false);
    for (int i = 0; i < 360; ++i)
    {
        Frame();
        int index = 0;
        for (const nameBullet::Bullet* shot : mini->bullets)
        {
            // A launch is a change from done to not done between two frames, so a shot in the air
            // for 50 frames adds one, and a reused bullet would count again.
            shots += !shot->done && !wasFlying[index];
            wasFlying[index++] = !shot->done;
        }
        if (StateOf(mini) == "SpinDrive" && !refusedInShell)
        {
            const float health = mini->health;
            // Both signs are needed: the call reports no hit and the health is unchanged. Once
            // refused, it is not struck again.
            refusedInShell = !mini->TakeDamage(50.0f, nullptr, 0, true) && mini->health == health;
        }
    }
    EXPECT_TRUE(refusedInShell);
    EXPECT_EQ(shots, 3); // at 0.8, 1.4 and 2.0 s of the spin
    EXPECT_FALSE(mini->closeRange);
}
}
