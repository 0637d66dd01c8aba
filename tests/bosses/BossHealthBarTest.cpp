#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/BossHealthBar.h"
#include "engine/GameObjectManager.h"
#include "support/EnemyWorld.h"

namespace
{
class BossHealthBarTest : public EnemyWorld
{
};

TEST_F(BossHealthBarTest, TheBarsSpritesAreItsOwnSoALevelClearLeavesThemToIt)
{
    auto* bar = new BossHealthBar("miniGenbu");
    const auto& all = gGameObjectManager.AllObjects;
    EXPECT_EQ(std::find(all.begin(), all.end(), bar->hud.healthHUD), all.end());
    // A clear that runs before the boss lets go of its bar deletes none of the bar's pieces...
    gGameObjectManager.DestroyAll(false);
    bar->SetHealthFraction(0.5f);
    bar->Show();
    EXPECT_FLOAT_EQ(bar->hud.logoHUD->alpha, 1.0f);
    EXPECT_EQ(bar->hud.logoHUD->animationName, "miniGenbu");
    // ...and the bar's own deletion frees them once.
    delete bar;
}
}
