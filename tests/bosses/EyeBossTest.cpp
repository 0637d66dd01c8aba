/*
 * Checks the eye boss by writing straight into its health, timers and request flags, calling one
 * of its methods and reading the fields back. The fixture registers a bullet record and a hero,
 * and each test then builds an eye in arena or train mode, which differ in damage scale, unlocked
 * attacks and fleeing. Most tests call the eye's methods or its state machine directly, so few
 * whole frames run. Global state such as the floating text ring and the frame time is shared with
 * the eye, so tests set it before they act.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "bosses/EyeBoss.h"
#include "bosses/Kurokage.h"
#include "enemies/Bullet.h"
#include "graphics/SceneManager.h"
#include "support/EnemyWorld.h"

using nameEyeBoss::EyeBoss;

namespace
{
// A pool record of our own, so the tests do not depend on the shipped one.
BulletInfo EyeShotRecord()
{
    BulletInfo info;
    info.Name = "EyeHomingBullet";
    info.GameObjType = 9;
    info.TextureType = 48;
    info.Scale = Vector3(4.0f, 4.0f, 0.0f);
    info.HitDamage = 40.0f;
    info.Health = 1.0f;
    info.CircleRadius = 2.0f;
    return info;
}

class EyeBossTest : public EnemyWorld
{
protected:
    void SetUp() override
    {
        EnemyWorld::SetUp();
        // Must be in the table before a test builds an eye, so it goes in here and not in the
        // tests.
        gBulletInfoTable["EyeHomingBullet"] = EyeShotRecord();
        MakePlayer(Vector3(-10.0f, kStandingY, 0.0f));
    }

    void TearDown() override
    {
        EnemyWorld::TearDown();
        // This flag is a global that outlives the world, so it is put back for the next test.
        gGameStateManager.bossIntroDone = false;
    }

    EyeBoss* MakeBoss(bool arena)
    {
        // The constructor receives the address of this local, which is valid only until the
        // function returns.
        const Vector3 at = arena ? Vector3(15.3733f, 10.0f, 0.0f) : Vector3(15.3733f, 20.0f, 0.0f);
        return new EyeBoss(&at, arena, !arena);
    }

    static int LastNumber()
    {
        // The tail is the slot to be written next, so the newest text lies one before it. Adding
        // kSlots first keeps the index from going negative: a tail of 0 gives kSlots - 1.
        const FloatingTextRing& ring = gSceneManager.floating;
        return std::atoi(ring.texts[(ring.tail + FloatingTextRing::kSlots - 1) % FloatingTextRing::kSlots].text.c_str());
    }

    // The Idle clocks all past the period, so any request whose gate is open comes at once.
    static void RunIdleWithClocksDue(EyeBoss& boss)
    {
        // Old requests are cleared first, so a flag that is true afterwards was raised by this one
        // IdleUpdate.
        boss.shootRequest = boss.laserRequest = boss.starShotRequest = false;
        boss.shootRequestTimer = boss.laserRequestTimer = boss.starShotRequestTimer = boss.attackPeriod + 1.0f;
        boss.IdleUpdate();
    }
};

// The arena eye scales a hit by 1.5, 1.2 or 0.9 for a period of 20, 15 or 10, and the train eye by
// 0.6. A hit of 33.2 on the train costs 19.92 and is shown as 20.
TEST_F(EyeBossTest, AHitCountsByTheAttackPeriodAndTheMode)
{
    struct Case
    {
        const char* what;
        bool arena;
        float period;
        float hit;
        float loss;
        int shown;
    };
    const Case cases[] = {
        {"arena, full health", true, 20.0f, 100.0f, 150.0f, 150},
        {"arena, period 15", true, 15.0f, 100.0f, 120.0f, 120},
        {"arena, period 10", true, 10.0f, 100.0f, 90.0f, 90},
        {"train", false, 10.0f, 100.0f, 60.0f, 60},
        {"train, shown rounded up", false, 10.0f, 33.2f, 19.92f, 20},
    };
    EyeBoss* arena = MakeBoss(true);
    EyeBoss* train = MakeBoss(false);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EyeBoss& boss = c.arena ? *arena : *train;
        // Both eyes serve several rows, so health and period are set afresh for each.
        boss.health = nameEyeBoss::kMaxHealth;
        boss.attackPeriod = c.period;
        // Head equal to tail empties the ring. The old texts stay in their slots, but since each
        // row expects a different number, a leftover one cannot pass for a new one.
        gSceneManager.floating.head = gSceneManager.floating.tail;
        EXPECT_TRUE(boss.TakeDamage(c.hit, nullptr, 0, true));
        EXPECT_NEAR(nameEyeBoss::kMaxHealth - boss.health, c.loss, 1e-3f);
        EXPECT_EQ(LastNumber(), c.shown);
    }

    // While a shoot attack is asked for or under way the eye takes nothing and shows nothing.
    arena->shootRequest = true;
    const float before = arena->health;
    const int numbers = gSceneManager.floating.LiveCount();
    EXPECT_FALSE(arena->TakeDamage(100.0f, nullptr, 0, true));
    EXPECT_FLOAT_EQ(arena->health, before);
    EXPECT_EQ(gSceneManager.floating.LiveCount(), numbers);
}

// The limits are strict: at exactly 0.9 the laser is still locked and at exactly 0.75 the star
// shot is, while 0.89 and 0.74 open them. The plain shot has no such gate.
TEST_F(EyeBossTest, TheArenaUnlocksItsAttacksAsItsHealthFalls)
{
    struct Case
    {
        float fraction;
        bool laser;
        bool starShot;
    };
    const Case cases[] = {{1.0f, false, false}, {0.9f, false, false}, {0.89f, true, false},
                          {0.75f, true, false}, {0.74f, true, true}};
    EyeBoss* boss = MakeBoss(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fraction);
        boss->health = c.fraction * nameEyeBoss::kMaxHealth;
        RunIdleWithClocksDue(*boss);
        EXPECT_TRUE(boss->shootRequest);
        EXPECT_EQ(boss->laserRequest, c.laser);
        EXPECT_EQ(boss->starShotRequest, c.starShot);
    }

    // The train asks for everything at full health.
    EyeBoss* train = MakeBoss(false);
    RunIdleWithClocksDue(*train);
    EXPECT_TRUE(train->shootRequest && train->laserRequest && train->starShotRequest);
}

// At 85 % health the period stays 20. At 45 % the first exit gives 15 and only the second gives
// 10, so the period cannot skip a step.
TEST_F(EyeBossTest, ThePeriodShortensOnLeavingIdleAndTheEyeFleesOnlyFromIdle)
{
    EyeBoss* boss = MakeBoss(true);
    boss->health = 0.85f * nameEyeBoss::kMaxHealth;
    boss->IdleExit();
    EXPECT_FLOAT_EQ(boss->attackPeriod, 20.0f);
    boss->health = 0.45f * nameEyeBoss::kMaxHealth; // one step per exit, even this far down
    boss->IdleExit();
    EXPECT_FLOAT_EQ(boss->attackPeriod, 15.0f);
    boss->IdleExit();
    EXPECT_FLOAT_EQ(boss->attackPeriod, 10.0f);

    boss->health = 0.39f * nameEyeBoss::kMaxHealth;
    EXPECT_TRUE(boss->WantsToFlee());
    // Health is already low enough to flee, yet two frames later the eye must still be in the
    // attack it was forced into.
    boss->stateMachine->ForceState("StarShot");
    Frame();
    Frame();
    EXPECT_EQ(boss->stateMachine->current->name, "StarShot");
    EXPECT_FALSE(MakeBoss(false)->WantsToFlee());
}

// Shots 0 and 4 go exactly to the hero, even beyond the bounds: a hero at 200 is aimed at although
// the bound is 95. Shots 1, 3 and 5 land within 40 units of him, cut to the bounds, so a hero at
// 10 gives -30 to 50.
TEST_F(EyeBossTest, StarShotsLandOnTheHeroOrNearHimWithinTheBounds)
{
    struct Case
    {
        const char* what;
        float playerX;
        float low;
        float high;
    };
    const Case cases[] = {
        {"in the middle", 10.0f, -35.0f, 95.0f},
        {"near the left bound", -30.0f, -35.0f, 95.0f},
        {"near the right bound, alone", 45.0f, -20.0f, 50.0f},
        {"far past the right bound", 200.0f, -35.0f, 95.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(nameEyeBoss::StarTargetX(c.playerX, 0, c.low, c.high), c.playerX);
        EXPECT_FLOAT_EQ(nameEyeBoss::StarTargetX(c.playerX, 4, c.low, c.high), c.playerX);
        const float lo = std::max(c.playerX - 40.0f, c.low);
        const float hi = std::min(c.playerX + 40.0f, c.high);
        // One draw inside the range would prove little, so each row repeats it 200 times.
        for (int draw = 0; draw < 200; ++draw)
        {
            const float x = nameEyeBoss::StarTargetX(c.playerX, 1 + 2 * (draw % 3), c.low, c.high);
            // For the hero at 200, lo is 160 and hi is 95, so the ends have to be swapped before
            // they can serve as limits.
            EXPECT_GE(x, std::min(lo, hi));
            EXPECT_LE(x, std::max(lo, hi));
        }
    }
}

// With slot 7 alone free, the search passes the busy slots, fires 7 and leaves the index at 8. The
// next call finds no free slot and reports false.
TEST_F(EyeBossTest, OnlyShotsInThePoolAreFiredAndAnEmptyPoolFiresNothing)
{
    EyeBoss* boss = MakeBoss(true);
    ASSERT_EQ(boss->bullets.size(), 10u);
    for (nameBullet::Bullet* bullet : boss->bullets)
        bullet->done = false; // all in flight
    boss->bullets[7]->done = true;
    const Vector3 where = boss->bullets[3]->position;
    EXPECT_TRUE(boss->FireNextBullet());
    EXPECT_FALSE(boss->bullets[7]->done);
    EXPECT_EQ(boss->shotIndex, 8u);
    EXPECT_FALSE(boss->FireNextBullet());
    EXPECT_FLOAT_EQ(boss->bullets[3]->position.x, where.x); // a live shot is left alone

    // Clearing drops only the pointers. A pool of size zero has no slot to look at and no size to
    // wrap an index by.
    boss->bullets.clear();
    EXPECT_FALSE(boss->FireNextBullet());
}

TEST_F(EyeBossTest, WithKurokageDownTheEyeRaisesItOnePeriodLater)
{
    EyeBoss* boss = MakeBoss(true);
    ASSERT_NE(boss->companion, nullptr);
    boss->companion->health = -20.0f;
    // Half a second short of the period: the first update must not revive yet, and the 40 after it
    // carry the timer past the mark.
    boss->reviveTimer = boss->attackPeriod - 0.5f;
    boss->IdleUpdate();
    EXPECT_LE(boss->companion->health, 0.0f);
    for (int i = 0; i < 40; ++i)
        boss->IdleUpdate();
    // Health is set to 1, not raised by 1, as it stood at -20 before.
    EXPECT_FLOAT_EQ(boss->companion->health, 1.0f);
    EXPECT_FLOAT_EQ(boss->companion->position.x, boss->position.x);
}

// Runs the flight from FlyUp through ShootBullet and FlyDown to idle with coarse and fine steps,
// so an arc that overshoots at long frame times would miss its top or its end.
TEST_F(EyeBossTest, TheArcReachesItsTopAndItsEndAtAnyFrameTime)
{
    struct Case
    {
        const char* what;
        double frame; // seconds
        float heroX;
    };
    const Case cases[] = {
        {"1/20 s, hero on the left", 1.0 / 20.0, -10.0f}, {"1/20 s, hero on the right", 1.0 / 20.0, 40.0f},
        {"1/10 s, hero on the left", 1.0 / 10.0, -10.0f}, {"1/10 s, hero on the right", 1.0 / 10.0, 40.0f},
        {"1/60 s", 1.0 / 60.0, -10.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        player->GetPosition()->x = c.heroX;
        gTimeManager.deltaTime = c.frame;
        EyeBoss* boss = MakeBoss(false);
        // Updates the state machine alone, so earlier rows' eyes stand still. The state is tested
        // before each update, and the limit stops a flight that never arrives.
        const auto runUntil = [boss](const char* state, int limit) {
            for (int i = 0; i < limit && boss->stateMachine->current->name != state; ++i)
                boss->stateMachine->Update();
            return boss->stateMachine->current->name == state;
        };
        // Each half of the flight is three eighths of a turn at a third of a turn a second.
        const int half = int(1.125 / c.frame) + 3;
        boss->shootRequest = true;
        ASSERT_TRUE(runUntil("FlyUp", 4));
        const float startX = boss->position.x;
        ASSERT_TRUE(runUntil("ShootBullet", half));
        EXPECT_NEAR(boss->position.y, boss->arcTop, 0.15f);
        // No shots left and a long time in the state let the shooting end at once instead of being
        // waited out.
        boss->shotsRemaining = 0;
        boss->shootStateTime = 100.0f;
        ASSERT_TRUE(runUntil("FlyDown", 3));
        ASSERT_TRUE(runUntil("IdleState", half));
        // Down at the corner on the hero's side, about 14 units nearer him.
        const float towardHero = c.heroX > startX ? 1.0f : -1.0f;
        EXPECT_NEAR((boss->position.x - startX) * towardHero, 14.14f, 1.5f);
    }
}
}
