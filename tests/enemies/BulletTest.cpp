/*
 * Takes bullets through their life in a pool: waiting unseen, flying, bursting and becoming ready
 * again. The tests use a bullet kind registered here, whose record differs between tests only in
 * whether the sword can destroy it. A bullet is steered through its done flag: clearing it asks
 * for a flight, setting it ends one, and the state follows on the next frame. The factory's
 * refusals and the release of a freed bullet's emitters are checked as well.
 */
#include <gtest/gtest.h>

#include "enemies/Bullet.h"
#include "engine/CollisionGroup.h"
#include "support/EnemyWorld.h"

using nameBullet::Bullet;

namespace
{
// A shot that flies until its owner or a hit ends it.
void SetUpTestShot(Bullet& bullet)
{
    bullet.BuildCommonTable(&Bullet::IdleStateOnEnter, nullptr);
    bullet.CreateDefaultEmitter();
}

// Runs while the program's statics are set up, so the kind is known to the factory before the
// first test asks for it.
const bool registered = nameBullet::RegisterBulletKind("TestShot", &SetUpTestShot);

BulletInfo TestShotInfo(bool destroyable)
{
    BulletInfo info;
    info.Name = "TestShot";
    info.TextureType = 999;
    info.LayerType = 5;
    info.Scale = Vector3(2.0f, 2.0f, 0.0f);
    info.Health = 3.0f;
    info.HitDamage = 4.0f;
    info.MoveDirection = 1;
    info.BulletSpeed = 30.0f;
    info.CircleRadius = 1.0f;
    info.Destroyable = destroyable;
    return info;
}

class BulletTest : public EnemyWorld
{
protected:
    Bullet* MakeShot(bool destroyable = false)
    {
        BulletInfo info = TestShotInfo(destroyable);
        // The name in the record picks the behaviour registered above. If the factory refuses, the
        // cast passes its null on.
        return dynamic_cast<Bullet*>(nameBullet::CreateBullet(&info));
    }

    static std::string StateOf(const Bullet* bullet) { return bullet->stateMachine->current->name; }

    // Fires the bullet from the pool and runs the frame that starts its flight.
    void Fire(Bullet* bullet, const Vector3& at)
    {
        *bullet->GetPosition() = at;
        // The position has to be set before this, as the frame run next already starts the flight
        // from it.
        bullet->done = false;
        Frame();
    }
};

TEST_F(BulletTest, APooledBulletIsReadyUnseenThenFliesAndSwellsBackIntoThePool)
{
    Bullet* bullet = MakeShot();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->stateMachine->name, "BulletSM");
    EXPECT_FLOAT_EQ(bullet->alpha, 0.0f);
    Frames(2);
    EXPECT_TRUE(bullet->IsReady()); // never drawn, so no swell to wait for
    std::list<Bullet*> pool{bullet};
    EXPECT_EQ(nameBullet::FirstReady(pool), bullet);

    Fire(bullet, Vector3(0.0f, 20.0f, 0.0f));
    EXPECT_EQ(StateOf(bullet), "IdleState");
    EXPECT_FLOAT_EQ(bullet->alpha, 1.0f);
    EXPECT_FLOAT_EQ(bullet->velocity.x, 30.0f);
    EXPECT_TRUE(bullet->circle->IsInGroup(COLLISION_GROUP::BULLET));
    EXPECT_FALSE(bullet->circle->groups.at(COLLISION_GROUP::GROUND)); // side B of the ground group
    EXPECT_FALSE(bullet->circle->IsInGroup(COLLISION_GROUP::PLAYER_ATTACK));
    // The pool holds this one bullet, so while it flies there is nothing to hand out.
    EXPECT_EQ(nameBullet::FirstReady(pool), nullptr);

    bullet->done = true;
    Frame();
    EXPECT_EQ(StateOf(bullet), "DeathState");
    EXPECT_TRUE(bullet->circle->groups.empty());
    EXPECT_GT(bullet->emitter->LiveCount(), 0); // the burst where it ended
    EXPECT_FLOAT_EQ(bullet->velocity.x, 0.0f);

    // Fired again while it swells: it waits for the swell to end.
    bullet->done = false;
    // The request made by clearing done is kept, not lost: after 20 frames the swell still runs,
    // and within 30 more the bullet is flying again.
    Frames(20);
    EXPECT_EQ(StateOf(bullet), "DeathState");
    EXPECT_GT(bullet->scale.x, 2.0f);
    Frames(30);
    EXPECT_EQ(StateOf(bullet), "IdleState");
    EXPECT_FLOAT_EQ(bullet->scale.x, 2.0f); // the start scale again
}

TEST_F(BulletTest, OnlyADestroyableBulletFallsToTheSwordBelowOneHealth)
{
    Bullet* tough = MakeShot(true);
    Frames(2);
    Fire(tough, Vector3());
    EXPECT_TRUE(tough->circle->IsInGroup(COLLISION_GROUP::PLAYER_ATTACK));
    // From 3 health the first two hits leave 2 and then 1.5, which it survives. The third takes
    // 1.6 and brings it to -0.1, below one.
    EXPECT_TRUE(tough->TakeDamage(1.0f, nullptr, 0, true));
    EXPECT_TRUE(tough->TakeDamage(0.5f, nullptr, 0, true));
    EXPECT_FALSE(tough->done);
    EXPECT_TRUE(tough->TakeDamage(1.6f, nullptr, 0, true));
    EXPECT_TRUE(tough->done);
    // The last hit only sets done. The change of state and the refill of health come with the next
    // frame.
    Frame();
    EXPECT_EQ(StateOf(tough), "DeathState");
    EXPECT_FLOAT_EQ(tough->health, 3.0f); // whole again for its next flight

    Bullet* hard = MakeShot(false);
    Frames(2);
    Fire(hard, Vector3());
    // A bullet that is not destroyable reports the hit as not counting and loses no health, even
    // to a blow far above its 3.
    EXPECT_FALSE(hard->TakeDamage(10.0f, nullptr, 0, true));
    EXPECT_FALSE(hard->done);
    EXPECT_FLOAT_EQ(hard->health, 3.0f);
}

TEST_F(BulletTest, TheFactoryRefusesBulletsWithoutABehaviour)
{
    BulletInfo info = TestShotInfo(false);
    info.Name = "GenbuLaserThatNobodyBuilt";
    testing::internal::CaptureStderr();
    EXPECT_EQ(nameBullet::CreateBullet(&info), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no behaviour"), std::string::npos);
    // This record keeps its defaults and goes through the general factory, which reports the
    // record and not a missing behaviour.
    BulletInfo unnamed;
    testing::internal::CaptureStderr();
    EXPECT_EQ(CreateFromFactory("BulletFactory", "AOEBomb", &unnamed), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("without a type record"), std::string::npos);
}

TEST_F(BulletTest, AFreedBulletTakesItsEmittersAlong)
{
    Bullet* bullet = MakeShot();
    const size_t emitters = gGraphicsManager.particles.emitters.size();
    gGameObjectManager.QueueDestroy(bullet);
    // The emitters leave the list during QueueDestroy itself, before another frame has run.
    EXPECT_EQ(gGraphicsManager.particles.emitters.size(), emitters - 2); // its sparks and its own
    Frame();
}
}
