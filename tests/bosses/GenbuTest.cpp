/*
 * Exercises Genbu's damage rules, bullet fans, summons and shell attacks one by one, then whole
 * stretches of the fight through its state machine. The fixture adds the sprite sheet before it
 * builds the boss, since the animation ranges pace the states. Unit tests set fields and fake
 * contacts by hand, while the longer ones run frames until a named state comes up, with a limit so
 * that a stuck fight fails instead of hanging. The last tests check that the boss's slow death
 * does not block a change of game state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/Genbu.h"
#include "enemies/Bullet.h"
#include "engine/CollMesh.h"
#include "engine/Props.h"
#include "engine/TimeManager.h"
#include "support/EnemyWorld.h"

using nameGenbu::Genbu;
namespace GENBU_FLAG = nameGenbu::GENBU_FLAG;

namespace
{
// Genbu's sheet as its art lays it out: the cannon fires on frame 12.
void AddGenbuSheet()
{
    // The ranges include both ends and cover frames 0 to 43 without a gap, which is why the counts
    // below are 44. At 0.1 s a frame the cannon's 7 to 14 lasts 0.8 s. Tests wait for some of
    // these numbers, such as 42, the last frame of "death".
    SpriteInfo& sheet = gResourceManager.sprites[TEXTURE_TYPE::GENBU];
    sheet.frameCount = 44;
    sheet.frameSize = Vector3(0.125f, 0.125f, 0.0f);
    sheet.frameOffsets.assign(44, Vector3());
    sheet.frameTimes.assign(44, 0.1f);
    sheet.animations = {{"idle", AnimationRange(0, 3, 0)},         {"breathIn", AnimationRange(4, 6, 0)},
                        {"mouthcannon", AnimationRange(7, 14, 0)}, {"roar", AnimationRange(15, 19, 0)},
                        {"withdraw", AnimationRange(20, 23, 0)},   {"turtling", AnimationRange(24, 25, 0)},
                        {"charging", AnimationRange(26, 29, 0)},   {"headsmash", AnimationRange(30, 34, 0)},
                        {"headRecover", AnimationRange(35, 37, 0)}, {"death", AnimationRange(38, 42, 0)},
                        {"deathIdle", AnimationRange(43, 43, 0)}};
}

// The order of SetUp matters: world, sheet and hero come before the boss, which is built against
// them. TearDown takes the steps back, with the made-up contacts first.
class GenbuTest : public EnemyWorld
{
protected:
    void SetUp() override
    {
        EnemyWorld::SetUp();
        AddGenbuSheet();
        MakePlayer(Vector3(-40.0f, kStandingY, 0.0f));
        // Standing on the floor, facing the hero on its left as the arena sets it.
        genbu = new Genbu(&kSpawn);
        genbu->FlipFacing();
    }

    void TearDown() override
    {
        // The contacts a test made up are not the collision manager's to take back.
        for (nameCollMesh::CollMesh_Base* mesh : touched)
            mesh->contacts.clear();
        // Comes after the loop above, because touched holds plain pointers to meshes that must
        // still exist while their contacts are cleared.
        EnemyWorld::TearDown();
        gResourceManager.sprites.erase(TEXTURE_TYPE::GENBU);
        // The death test leaves time slowed to a tenth, and these globals would carry that into
        // the next test.
        gTimeManager.targetTimeScale = gTimeManager.timeScale = 1.0f;
    }

    // The hero's mesh as a contact of one of Genbu's, as the last collision update would leave it.
    void Touch(nameCollMesh::CollMesh_Base* genbuMesh, nameCollMesh::CollMesh_Base* heroMesh)
    {
        genbuMesh->contacts.push_back(heroMesh);
        // A mesh may be listed here more than once, which does no harm, as clearing an empty list
        // changes nothing.
        touched.push_back(genbuMesh);
    }

    std::string State() const { return genbu->stateMachine->current->name; }

    // Returns at once, without a frame, if the state is already current. The result tells whether
    // the state was reached within the limit.
    bool RunUntilGenbu(const std::string& state, int limit = 600)
    {
        for (int i = 0; i < limit && State() != state; ++i)
            Frame();
        return State() == state;
    }

    static int InFlight(const std::vector<nameBullet::Bullet*>& pool)
    {
        int flying = 0;
        // A null entry counts as 0, and a bullet that the pool lists twice counts twice.
        for (const nameBullet::Bullet* bullet : pool)
            flying += bullet && !bullet->done;
        return flying;
    }

    const Vector3 kSpawn{0.0f, 20.0f, 0.0f};
    Genbu* genbu = nullptr;
    std::vector<nameCollMesh::CollMesh_Base*> touched;
};

// A gem hit doubles the damage, but armour cuts any hit to a quarter and cancels the doubling. The
// phase then scales it by 1, 0.8 or 0.6, so 100 on the gem in the last phase costs 100 * 2 * 0.6 =
// 120.
TEST_F(GenbuTest, AHitCountsByWhereItLandsAndTheHealthPhase)
{
    struct Case
    {
        const char* what;
        bool armoured;
        bool onWeakPoint;
        int phase;
        float loss;
    };
    const Case cases[] = {
        {"plain hit", false, false, 0, 100.0f},     {"tail gem", false, true, 0, 200.0f},
        {"gem while roaring", true, true, 0, 25.0f}, {"roaring", true, false, 0, 25.0f},
        {"plain, second phase", false, false, 1, 80.0f}, {"gem, last phase", false, true, 2, 120.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        genbu->health = nameGenbu::kMaxHealth;
        genbu->phase = c.phase;
        // Cleared for each row because damageTaken adds up what was really lost, not the strength
        // of the blow.
        genbu->damageTaken = 0.0f;
        genbu->SetFlag(GENBU_FLAG::ARMOURED, c.armoured);
        // A contact left from the row before would turn a plain hit into a gem hit.
        genbu->weakCircles[1]->contacts.clear();
        if (c.onWeakPoint)
            Touch(genbu->weakCircles[1], player->swordCircle);
        EXPECT_TRUE(genbu->TakeDamage(100.0f, nullptr, 0, true));
        EXPECT_FLOAT_EQ(nameGenbu::kMaxHealth - genbu->health, c.loss);
        EXPECT_FLOAT_EQ(genbu->damageTaken, c.loss);
    }

    genbu->SetFlag(GENBU_FLAG::IMMUNE, true);
    const float before = genbu->health;
    EXPECT_FALSE(genbu->TakeDamage(100.0f, nullptr, 0, true));
    EXPECT_FLOAT_EQ(genbu->health, before);
}

// In phase 0 the hit counts in full and takes health from 75 % to 20 %, yet the phase only goes to
// 1. The next hit, however small, makes the second step. A huge blow then stops at zero health and
// leaves the phase at 2.
TEST_F(GenbuTest, OneHitStepsThePhaseOnceHoweverFarItGoes)
{
    genbu->health = 0.75f * nameGenbu::kMaxHealth;
    genbu->TakeDamage(0.55f * nameGenbu::kMaxHealth, nullptr, 0, true); // down to 20 %
    EXPECT_EQ(genbu->phase, 1);
    genbu->TakeDamage(1.0f, nullptr, 0, true);
    EXPECT_EQ(genbu->phase, 2);
    genbu->TakeDamage(100000.0f, nullptr, 0, true);
    EXPECT_FLOAT_EQ(genbu->health, 0.0f);
    EXPECT_EQ(genbu->phase, 2);
}

// Spreading a fan over count - 1 gaps would divide by zero with a single shot, so that shot has to
// take the start angle and ignore the end angle.
TEST_F(GenbuTest, AFanOfOneFlysAtItsStartAngleToTheTargetBase)
{
    nameGenbu::FanShot shot;
    shot.count = 1;
    shot.lifetime = 5.0f;
    shot.damage = 15.0f;
    shot.homingTime = 3.0f;
    shot.startAngle = 40.0f;
    shot.endAngle = 150.0f;
    shot.speed = 50.0f;
    shot.targetBase = Vector3(-40.0f, 5.0f, 0.0f);
    shot.spacing = Vector3(20.0f, 0.0f, 0.0f);
    unsigned cursor = 0;
    EXPECT_EQ(genbu->FireFan(genbu->bullets, cursor, shot), 1);
    EXPECT_EQ(cursor, 1u);
    const nameBullet::Bullet* bullet = genbu->bullets[0];
    EXPECT_FALSE(bullet->done);
    // Degrees to radians: 40 degrees at speed 50 gives a velocity of about (38.3, 32.1).
    const float angle = 40.0f * 3.14159265f / 180.0f;
    EXPECT_NEAR(bullet->velocity.x, std::cos(angle) * 50.0f, 1e-3f);
    EXPECT_NEAR(bullet->velocity.y, std::sin(angle) * 50.0f, 1e-3f);
    // The spacing of 20 must not move the first shot's target, so x stays at -40.
    EXPECT_FLOAT_EQ(bullet->workVector[0].x, -40.0f);
    EXPECT_FLOAT_EQ(bullet->workVector[0].y, 5.0f);
}

// Three shots are asked for, but of the five entries one is null and two are the same busy bullet,
// so only two can be fired. The return value is the number fired, not the number asked for.
TEST_F(GenbuTest, AFanPassesOverBulletsInFlightAndMissingEntries)
{
    ASSERT_GE(genbu->bullets.size(), 3u);
    nameBullet::Bullet* busy = genbu->bullets[0];
    busy->done = false;
    std::vector<nameBullet::Bullet*> pool = {nullptr, busy, genbu->bullets[1], busy, genbu->bullets[2]};
    nameGenbu::FanShot shot;
    shot.count = 3;
    shot.homingTime = 3.0f;
    shot.speed = 50.0f;
    shot.lifetime = 5.0f;
    unsigned cursor = 0;
    EXPECT_EQ(genbu->FireFan(pool, cursor, shot), 2);
    EXPECT_EQ(cursor, 0u); // every entry was looked at once
    EXPECT_EQ(InFlight(pool), 4); // the busy one twice, and the two just fired

    // The cursor starts outside the empty pool on purpose: the call must neither index with it nor
    // wrap it by a size of zero.
    std::vector<nameBullet::Bullet*> empty;
    unsigned emptyCursor = 7;
    EXPECT_EQ(genbu->FireFan(empty, emptyCursor, shot), 0);
}

// IsSummonDue is not a plain query: each true answer also raises summonCount, so asking again at
// the same health gives false.
TEST_F(GenbuTest, ItSummonsOnceBelowEachThresholdAndCatchesUpOnTwoAtOnce)
{
    struct Step
    {
        float healthPercent;
        bool due;
        int summons;
    };
    const Step steps[] = {{95, false, 0}, {89, true, 1}, {89, false, 1}, {59, true, 2},
                          {59, false, 2}, {29, true, 3}, {5, false, 3}};
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.healthPercent);
        genbu->health = s.healthPercent / 100.0f * nameGenbu::kMaxHealth;
        // Has to run before the count is read, since this call is what changes it.
        EXPECT_EQ(genbu->IsSummonDue(), s.due);
        EXPECT_EQ(genbu->summonCount, s.summons);
    }

    // With the count back at zero and health at 50 %, two thresholds are passed. Each call pays
    // off one of them, and the third call finds none due.
    genbu->summonCount = 0;
    genbu->health = 0.5f * nameGenbu::kMaxHealth; // past 90 and 60 in one go
    EXPECT_TRUE(genbu->IsSummonDue());
    EXPECT_TRUE(genbu->IsSummonDue());
    EXPECT_FALSE(genbu->IsSummonDue());
}

// With no charges left the smash is allowed whatever else holds. Otherwise it needs two charges
// made, the hero touching a side circle and the timer run out, all at once.
TEST_F(GenbuTest, AHeroBesideTheShellDrawsTheHeadSmashOnlyAfterTwoCharges)
{
    struct Case
    {
        int left;
        int done;
        bool beside;
        bool timerOut;
        bool smash;
    };
    const Case cases[] = {
        {1, 1, true, true, false}, // one charge still to come: it comes first
        {1, 2, true, true, true},  // two made: the smash comes early
        {1, 2, true, false, false},
        {1, 2, false, true, false},
        {0, 1, false, false, true}, // the last charge is done: at once
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.left << " left, " << c.done << " done");
        genbu->chargesLeft = c.left;
        genbu->chargesDone = c.done;
        // Rows share one boss, so the contact of the row before has to go first.
        genbu->sideCircles[0]->contacts.clear();
        if (c.beside)
            Touch(genbu->sideCircles[0], player->bodyCircle);
        genbu->turtleTimer.timer.duration = 1.0f;
        // Elapsed equal to the duration counts as run out, and half of it does not.
        genbu->turtleTimer.timer.elapsed = c.timerOut ? 1.0f : 0.5f;
        EXPECT_EQ(genbu->CanHeadSmash(), c.smash);
    }
}

TEST_F(GenbuTest, AFightRunsFromTheWarCryIntoTheShellWithItsFanAndBackOut)
{
    genbu->awake = true;
    ASSERT_TRUE(RunUntilGenbu("GenbuWarCry"));
    ASSERT_TRUE(RunUntilGenbu("GenbuWait"));
    EXPECT_TRUE(genbu->warCryDone);
    // Set by hand, as no intro plays in this test. The boss then leaves its wait for idle.
    genbu->introDone = true;
    ASSERT_TRUE(RunUntilGenbu("GenbuIdle"));

    // Enough damage sends it into its shell, where hits are refused.
    genbu->damageTaken = nameGenbu::kWithdrawDamage[0];
    Frame();
    EXPECT_EQ(State(), "GenbuWithdraw");
    // The refusal holds from the withdrawal on, before the shell state itself has begun.
    EXPECT_FALSE(genbu->TakeDamage(50.0f, nullptr, 0, true));
    ASSERT_TRUE(RunUntilGenbu("GenbuTurtling"));
    EXPECT_GE(genbu->chargesLeft, 1);
    ASSERT_TRUE(RunUntilGenbu("GenbuChargeCW"));
    EXPECT_FALSE(genbu->IsFlagSet(FLIP)); // a clockwise charge turns it to +x
    ASSERT_TRUE(RunUntilGenbu("GenbuTripleShot"));
    EXPECT_EQ(InFlight(genbu->bullets), 3);
    ASSERT_TRUE(RunUntilGenbu("GenbuHeadSmash"));
    // Leaving the shell for the smash must lift the immunity, or the boss could not be hurt
    // afterwards.
    EXPECT_FALSE(genbu->IsFlagSet(GENBU_FLAG::IMMUNE));
    ASSERT_TRUE(RunUntilGenbu("GenbuIdle"));
    // Back in idle the sum starts from zero, so the next withdrawal needs fresh damage.
    EXPECT_FLOAT_EQ(genbu->damageTaken, 0.0f);
}

TEST_F(GenbuTest, DeathBringsSlowMotionASkillPointAndSendsTheLeechersAway)
{
    genbu->introDone = true;
    ASSERT_TRUE(RunUntilGenbu("GenbuIdle"));
    ASSERT_FALSE(genbu->leechers.empty());
    // Makes sure at least one leecher is alive, as otherwise the loop at the end could pass
    // without anything having been sent away.
    genbu->leechers.front()->dead = false;
    const int points = gPlayerData.SkillPoints;
    genbu->summonCount = nameGenbu::kSummonCount; // a summon still due would come first
    genbu->health = 0.0f;
    Frame();
    EXPECT_EQ(State(), "GenbuDead");
    EXPECT_FLOAT_EQ(gTimeManager.targetTimeScale, 0.1f);
    EXPECT_EQ(gPlayerData.SkillPoints, points + 1);
    for (const nameEnemy::Enemy* leecher : genbu->leechers)
        EXPECT_TRUE(leecher->dead);
}

TEST_F(GenbuTest, QuitWhileItDiesReachesTheTitle)
{
    // Current and next state start out equal, so a later difference in nextState means that a
    // change was asked for.
    gGameStateManager.currentState = gGameStateManager.nextState = GS_LEVEL1_BOSS;
    gSceneManager.fadeScreen->alpha = 0.0f; // the arena has faded in
    genbu->introDone = true;
    ASSERT_TRUE(RunUntilGenbu("GenbuIdle"));
    genbu->summonCount = nameGenbu::kSummonCount;
    genbu->health = 0.0f;
    Frame();
    ASSERT_EQ(State(), "GenbuDead");
    // On the last frame of its death: the dimmed screen leaves the fade a quarter of a second.
    for (int i = 0; i < 600 && genbu->frame != 42; ++i)
        Frame();
    // The loop also ends when its limit runs out, so this confirms that the frame was really
    // reached.
    ASSERT_EQ(genbu->frame, 42);
    QuitThroughThePauseMenu();
    // Stops as soon as any other state is asked for, and the check below then tells whether it was
    // the title.
    for (int i = 0; i < 180 && gGameStateManager.nextState == GS_LEVEL1_BOSS; ++i)
        Frame();
    EXPECT_EQ(gGameStateManager.nextState, GS_TITLE);
    EXPECT_EQ(State(), "GenbuDead"); // the world stood still under the fade
}

TEST_F(GenbuTest, AHerosDeathAfterItsStillReachesTheCutScene)
{
    gGameStateManager.currentState = gGameStateManager.nextState = GS_LEVEL1_BOSS;
    gSceneManager.fadeScreen->alpha = 0.0f; // the arena has faded in
    genbu->introDone = true;
    ASSERT_TRUE(RunUntilGenbu("GenbuIdle"));
    genbu->summonCount = nameGenbu::kSummonCount;
    genbu->health = 0.0f;
    ASSERT_TRUE(RunUntilGenbu("GenbuDeadIdle"));
    // A shot still in flight kills the hero while the screen darkens.
    const Vector3 knock;
    // Far more than the hero's health, with a zero knock vector, so that he dies from this one
    // blow.
    player->TakeDamage(10000.0f, &knock, true, 0xFF0000);
    ASSERT_TRUE(RunUntil("DeathIdleState", 60));
    // If the state had already changed here, the hero's death and the darkening would not have
    // overlapped and the test would show nothing.
    ASSERT_EQ(gGameStateManager.nextState, GS_LEVEL1_BOSS) << "the hero lay down after the fade had ended";
    for (int i = 0; i < 120 && gGameStateManager.nextState == GS_LEVEL1_BOSS; ++i)
        Frame();
    EXPECT_EQ(gGameStateManager.nextState, GS_LEVEL1_PART5);
}
}
