#include <gtest/gtest.h>

#include <cmath>

#include "enemies/Bullet.h"
#include "enemies/EyeHomingBullet.h"
#include "engine/CollMesh.h"
#include "support/EnemyWorld.h"

namespace
{
class EyeHomingBulletTest : public EnemyWorld
{
protected:
    void SetUp() override
    {
        EnemyWorld::SetUp();
        MakePlayer(Vector3(0.0f, kStandingY, 0.0f));
        BulletInfo info;
        info.Name = "EyeHomingBullet";
        info.TextureType = 48;
        info.Scale = Vector3(4.0f, 4.0f, 0.0f);
        info.Health = 1.0f;
        info.CircleRadius = 2.0f;
        bullet = dynamic_cast<nameBullet::Bullet*>(CreateFromFactory("BulletFactory", "EyeHomingBullet", &info));
        ASSERT_NE(bullet, nullptr);
        Frame(); // ready in the pool
    }

    void TearDown() override
    {
        if (bullet && bullet->circle)
            bullet->circle->contacts.clear();
        EnemyWorld::TearDown();
    }

    void Fire(const Vector3& from, float top, float floor)
    {
        nameBullet::FireEyeHoming(*bullet, from, Vector3(20.0f, -5.0f, 0.0f), player, 40.0f, 8.0f, 20.0f, 10.0f, top,
                                  floor);
    }

    bool Landed() const { return bullet->IsFlagSet(nameBullet::EYE_BULLET_FLAG::LANDED); }

    nameBullet::Bullet* bullet = nullptr;
};

TEST(EyeHomingBulletSizes, ShrinkWithHeightButNeverGrowPastFull)
{
    struct Case
    {
        float y;
        float size; // of a full size 1
    };
    // Top 40, floor 0: 0.15 at the top, full at and below the floor.
    const Case cases[] = {{40.0f, 0.15f}, {20.0f, 0.575f}, {0.0f, 1.0f}, {-10.0f, 1.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.y);
        const float f = nameBullet::EyeHeightFraction(c.y, 40.0f, 0.0f);
        EXPECT_NEAR(nameBullet::EyeSizeFactor(1.0f, f), c.size, 1e-5f);
    }
    // A top at the floor has no height to divide by: it counts as the floor.
    EXPECT_FLOAT_EQ(nameBullet::EyeHeightFraction(3.0f, 5.0f, 5.0f), 0.0f);
}

TEST_F(EyeHomingBulletTest, UpHighItDriftsSlowlyAndCannotHurtOrBeCut)
{
    Fire(Vector3(30.0f, 40.0f, 0.0f), 40.0f, kStandingY);
    Frames(2);
    ASSERT_EQ(bullet->stateMachine->current->name, "ChaseState");
    EXPECT_FALSE(Landed());
    EXPECT_FALSE(bullet->destroyable);
    const float speed = std::sqrt(bullet->velocity.x * bullet->velocity.x + bullet->velocity.y * bullet->velocity.y);
    EXPECT_LT(speed, 0.25f * 20.0f);
    EXPECT_LT(bullet->velocity.y, 0.0f);
    EXPECT_FALSE(bullet->TakeDamage(5.0f, nullptr, 0, true));

    // Passing through the hero before landing does nothing.
    bullet->circle->contacts.push_back(player->bodyCircle);
    const float health = gPlayerData.CurrHealth;
    Frame();
    EXPECT_EQ(bullet->stateMachine->current->name, "ChaseState");
    EXPECT_FLOAT_EQ(gPlayerData.CurrHealth, health);
}

TEST_F(EyeHomingBulletTest, FiredNearTheFloorItLandsAtOnceAndHurtsOnTouch)
{
    Fire(Vector3(30.0f, kStandingY + 3.0f, 0.0f), 40.0f, kStandingY);
    Frames(2); // out of the pool, then the first step of the flight
    EXPECT_TRUE(Landed());
    EXPECT_TRUE(bullet->destroyable);
    Frame(); // from the step after landing on, at full speed
    const float speed = std::sqrt(bullet->velocity.x * bullet->velocity.x + bullet->velocity.y * bullet->velocity.y);
    EXPECT_NEAR(speed, 20.0f, 1e-3f);

    bullet->circle->contacts.push_back(player->bodyCircle);
    const float health = gPlayerData.CurrHealth;
    Frame();
    EXPECT_LT(gPlayerData.CurrHealth, health);
    EXPECT_TRUE(bullet->done);
    EXPECT_EQ(bullet->stateMachine->current->name, "DeathState");
}

TEST_F(EyeHomingBulletTest, NoHomingTimeTurnsAtOnceInsteadOfDividingByZero)
{
    nameBullet::FireEyeHoming(*bullet, Vector3(30.0f, kStandingY, 0.0f), Vector3(20.0f, 0.0f, 0.0f), player, 40.0f,
                              0.0f, 20.0f, 10.0f, kStandingY, kStandingY);
    Frames(2);
    EXPECT_TRUE(std::isfinite(bullet->velocity.x));
    EXPECT_LT(bullet->velocity.x, 0.0f); // straight back at the hero on its left
}
}
