/*
 * Tests Namahage's armours, shockwaves, sword, minions and ending. Armour and shockwave tests call
 * the common update alone with a chosen frame time, while the rest run whole frames through the
 * state machine. Hits are faked by placing the fixture's sword circle in the contact lists of the
 * parts, because the parts touched decide which armour counts the hit. The fixture changes the
 * global enemy table, so it keeps a copy and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bosses/Namahage.h"
#include "engine/AnimProcess.h"
#include "engine/AnimationObj.h"
#include "engine/CollMesh.h"
#include "engine/CollisionManager.h"
#include "engine/GameStateManager.h"
#include "support/EnemyWorld.h"

namespace
{
using nameCollMesh::CollMesh_Base;
using nameNamahage::Namahage;

// The demon's frame layout, a tenth of a second a frame.
const std::map<std::string, AnimationRange>& DemonRanges()
{
    // Built once on the first call and shared after that. The ranges include both ends and run
    // from 0 to 56, which matches the 57 frames given to the sheet.
    static const std::map<std::string, AnimationRange> ranges = {
        {"idle", AnimationRange(0, 5, 0)},           {"crusher", AnimationRange(6, 15, 0)},
        {"darkSlash", AnimationRange(16, 25, 0)},     {"soulStrike", AnimationRange(26, 33, 0)},
        {"soulStrikeIdle", AnimationRange(34, 37, 0)}, {"jump", AnimationRange(38, 43, 0)},
        {"jumpIdle", AnimationRange(44, 45, 0)},       {"deathAnimation", AnimationRange(46, 55, 0)},
        {"death", AnimationRange(56, 56, 0)}};
    return ranges;
}

class NamahageTest : public EnemyWorld
{
protected:
    void SetUp() override
    {
        EnemyWorld::SetUp();
        SpriteInfo& sheet = gResourceManager.sprites[TEXTURE_TYPE::NAMAHAGE];
        sheet.frameCount = 57;
        sheet.frameSize = Vector3(0.125f, 0.125f, 0.0f);
        sheet.frameOffsets.assign(57, Vector3());
        sheet.frameTimes.assign(57, 0.1f);
        sheet.animations = DemonRanges();
        // Copied before the entries below are overwritten, so that TearDown can restore the whole
        // table, including a record that a test erased.
        savedRecords = gEnemyInfoTable;
        // Minions from the test's crawler record, so the shipped records do not matter.
        for (const char* kind : {"Scanvenger", "Gravenger", "Jorogumo"})
            gEnemyInfoTable[kind] = TestEnemyInfo(kind, Vector3());
        attack = new MeshOwner("swordOfTheTest");
        attackCircle = gCollisionManager.CreateCollMesh_Circle(attack, nullptr, Vector3(), 1.0f);
        AddTo_CollisionGroup(attackCircle, 3, false);
        gGameStateManager.bossIntroDone = false;
    }

    void TearDown() override
    {
        // The circle refers to its owner, so it goes first. Both go before the base class tears
        // the world down.
        DestroyCollMesh(attackCircle);
        delete attack;
        gEnemyInfoTable = savedRecords;
        gGameStateManager.bossIntroDone = false;
        EnemyWorld::TearDown();
        gResourceManager.sprites.erase(TEXTURE_TYPE::NAMAHAGE);
    }

    // Also stores the boss in the fixture, where the helpers below find it. A second call makes
    // them work on the newer boss.
    Namahage* MakeBoss(const Vector3& at = Vector3(200.0f, 0.0f, 0.0f)) { return boss = new Namahage(&at); }

    // A hit of the hero's sword that touches exactly these parts.
    void HitOn(std::vector<CollMesh_Base*> parts, float amount = 10.0f)
    {
        for (CollMesh_Base* part : parts)
            part->contacts.push_back(attackCircle);
        // The contacts need to last only for this call. They are cleared right after it so that
        // the next hit touches nothing but its own parts.
        boss->TakeDamage(amount, nullptr, 0, false);
        for (CollMesh_Base* part : parts)
            part->contacts.clear();
    }

    // The common step on its own, over a given frame time.
    void Step(float seconds)
    {
        // The frame time is global and stays at this value after the step.
        gTimeManager.deltaTime = seconds;
        boss->CommonUpdate();
    }

    std::string BossState() const { return boss->stateMachine->current->name; }

    Namahage* boss = nullptr;
    MeshOwner* attack = nullptr;
    nameCollMesh::CollMesh_Circle* attackCircle = nullptr;
    std::map<std::string, EnemyInfo> savedRecords;
};
}

// The parts are listed with the head first on purpose: the order of touching must not matter. One
// hit counts for one armour, the first still standing in the order left, right, head.
TEST_F(NamahageTest, OneArmourCountsEachHitLeftBeforeRightBeforeHead)
{
    MakeBoss();
    boss->health = -5.0f; // every armour is due
    Step(0.01f);
    ASSERT_TRUE(boss->leftArmour && boss->rightArmour && boss->headArmour);
    // The usual scale of 0.4 times a tenth for armour.
    EXPECT_FLOAT_EQ(boss->damageScale, 0.04f);

    struct Case
    {
        std::vector<CollMesh_Base*> touched;
        int left, right, head; // the counts after the hit
    };
    // The rows build on each other, since the counts are not reset between them. The hit on the
    // body leaves all three as they were.
    const std::vector<Case> cases = {
        {{boss->headCircle, boss->rightCircle, boss->leftCircle}, 1, 0, 0},
        {{boss->headCircle, boss->rightCircle}, 1, 1, 0},
        {{boss->headCircle}, 1, 1, 1},
        {{boss->bodyBox}, 1, 1, 1},
    };
    for (const Case& c : cases)
    {
        HitOn(c.touched);
        EXPECT_EQ(boss->leftHits, c.left);
        EXPECT_EQ(boss->rightHits, c.right);
        EXPECT_EQ(boss->headHits, c.head);
    }
    // With no health left, hits only count.
    EXPECT_FLOAT_EQ(boss->health, -5.0f);
}

// Health falls to 5250 - 3040 = 2210, which is below two of the limits but still above zero, so
// the head's armour has to wait.
TEST_F(NamahageTest, OneBigHitStartsTwoArmoursAndBreakingOneClearsTheTint)
{
    MakeBoss();
    HitOn({boss->bodyBox}, 7600.0f); // 0.4 of it takes health from 5250 past both 4500 and 2250
    EXPECT_FLOAT_EQ(boss->health, 5250.0f - 3040.0f);
    Step(0.01f);
    EXPECT_TRUE(boss->leftArmour);
    EXPECT_TRUE(boss->rightArmour);
    EXPECT_FALSE(boss->headArmour);
    EXPECT_TRUE(boss->armourTint);

    // An armoured hit takes a tenth as much.
    HitOn({boss->rightCircle}, 100.0f);
    // A hit of 100 at a scale of 0.04 costs 4.
    EXPECT_FLOAT_EQ(boss->health, 5250.0f - 3040.0f - 4.0f);
    EXPECT_EQ(boss->rightHits, 1);

    boss->leftHits = nameNamahage::kLeftArmourHits;
    Step(0.01f);
    EXPECT_FALSE(boss->leftArmour);
    EXPECT_TRUE(boss->rightArmour); // still on, though untinted
    EXPECT_FALSE(boss->armourTint);
    // Breaking one armour brings back the full 0.4, even though the other is still on.
    EXPECT_FLOAT_EQ(boss->damageScale, 0.4f);
    // Health is still below the limit that first raised the left armour, so this step would raise
    // it again if a break were not remembered.
    Step(0.01f);
    EXPECT_FALSE(boss->leftArmour); // a broken armour never grows again
}

// Each step strikes one box in each half of the six, going 3 and 0, then 4 and 1, then 5 and 2.
TEST_F(NamahageTest, ShockwavesRunOutwardsFromTheMiddleInPairs)
{
    MakeBoss();
    boss->StartShockwave();
    std::vector<std::pair<int, int>> pairs;
    std::vector<float> when;
    float clock = 0.0f;
    int stepsLeft = boss->shockStepsLeft;
    // The clock limit ends the loop if the wave never finishes.
    while (boss->shockwaveActive && clock < 2.0f)
    {
        Step(0.01f);
        clock += 0.01f;
        // A drop in the steps left marks the moment a pair strikes, so the pair and the time are
        // recorded only then.
        if (boss->shockStepsLeft != stepsLeft)
        {
            stepsLeft = boss->shockStepsLeft;
            pairs.emplace_back(boss->shockPair[0], boss->shockPair[1]);
            when.push_back(clock);
            // A count of one shows that the box was struck now and had not been struck earlier in
            // the wave.
            for (int box : boss->shockPair)
                EXPECT_EQ(boss->stompEffects[box]->playCount, 1u);
        }
        // While the wave runs the cooldown is held at 3 s, so its countdown begins only after the
        // last pair.
        EXPECT_FLOAT_EQ(boss->attackCooldown, 3.0f);
    }
    const std::vector<std::pair<int, int>> expected = {{3, 0}, {4, 1}, {5, 2}};
    EXPECT_EQ(pairs, expected);
    ASSERT_EQ(when.size(), 3u);
    // Time moves in steps of 0.01, so an event may be seen one step late. The tolerance is just
    // over one step.
    EXPECT_NEAR(when[0], 0.03f, 0.011f);
    EXPECT_NEAR(when[1] - when[0], 0.18f, 0.011f);
    EXPECT_NEAR(when[2] - when[1], 0.18f, 0.011f);
    EXPECT_FALSE(boss->shockwaveActive);

    // A stomp during a wave starts the three steps over from the middle.
    boss->StartShockwave();
    // 0.04 s passes the first delay of 0.03 and 0.18 s brings the second pair, so the new stomp
    // falls in the middle of the wave.
    Step(0.04f);
    Step(0.18f);
    EXPECT_EQ(boss->shockPair[0], 4);
    boss->StartShockwave();
    Step(0.04f);
    EXPECT_EQ(boss->shockPair[0], 3);
    EXPECT_EQ(boss->shockPair[1], 0);
}

TEST_F(NamahageTest, TheFightEndsOnlyAtTheTwentiethHeadHit)
{
    MakeBoss();
    boss->health = 0.0f;
    Frame(); // IdleState begins; the head's armour grows
    Frame();
    ASSERT_TRUE(boss->headArmour);
    // Runs one hit short of the limit. The frame after each hit gives the boss its chance to end
    // the fight too early.
    for (int hit = 1; hit < nameNamahage::kHeadArmourHits; ++hit)
    {
        HitOn({boss->headCircle});
        Frame();
        ASSERT_NE(BossState(), "DeathState") << "after " << hit << " head hits";
    }
    HitOn({boss->headCircle});
    Frame();
    EXPECT_EQ(BossState(), "DeathState");
    EXPECT_EQ(gPlayerData.SkillPoints, 1);
    for (const nameEnemy::Enemy* minion : boss->minions)
    {
        EXPECT_TRUE(minion->dead);
    }
}

// The blade's centre at 12 lies between the two hero positions: at 10 he is struck exactly once,
// at 14 not at all.
TEST_F(NamahageTest, TheSwordStrikesOnlyWithFiveFramesLeftAndOnlyAHeroAtItsLeft)
{
    for (const float heroX : {10.0f, 14.0f})
    {
        SCOPED_TRACE(heroX);
        MakePlayer(Vector3(heroX, kStandingY, 0.0f));
        player->frozen = false;
        // The blade's circle is centred at x 12, level with the hero.
        MakeBoss(Vector3(26.0f, 0.0f, 0.0f));
        const float startHealth = gPlayerData.CurrHealth;
        // A count the idle animation left behind must not strike as the slash begins.
        boss->animation->framesLeft = 5;
        int strikes = 0;
        bool sawSword = false;
        for (int frame = 0; frame < 120; ++frame)
        {
            // Read just before the frame, so a loss is tied to the state and animation frame of
            // that very step.
            const float before = gPlayerData.CurrHealth;
            Frame();
            sawSword = sawSword || BossState() == "SwordState";
            if (gPlayerData.CurrHealth < before)
            {
                ++strikes;
                EXPECT_EQ(BossState(), "SwordState");
                // The count includes the frame being shown: "darkSlash" runs from 16 to 25, so at
                // frame 21 the five left are 21 to 25.
                EXPECT_EQ(boss->FramesLeft(), 5);
                EXPECT_EQ(boss->frame, 16 + 5); // the sixth frame: the blade comes down
            }
        }
        EXPECT_TRUE(sawSword);
        EXPECT_EQ(strikes, heroX < 12.0f ? 1 : 0);
        if (heroX < 12.0f)
        {
            EXPECT_LT(gPlayerData.CurrHealth, startHealth);
        }
        // Clears away this round's hero and boss so that they cannot take part in the next one.
        gGameObjectManager.DestroyAll(false);
        // The hero's health is kept in global player data, so a new hero would otherwise start
        // with the loss of the last round.
        gPlayerData.CurrHealth = startHealth;
    }
}

TEST_F(NamahageTest, MissingMinionRecordsAreLeftOutAndARevivalWithoutTheDeadDoesNothing)
{
    // Has to happen before the boss is built, because that is when the minions are made.
    gEnemyInfoTable.erase("Jorogumo");
    MakeBoss();
    ASSERT_EQ(boss->minions.size(), 5u); // two Scanvengers, three Gravengers
    for (const nameEnemy::Enemy* minion : boss->minions)
    {
        EXPECT_TRUE(minion->dead);
        EXPECT_FALSE(minion->givesExp);
    }
    // All five start out dead, so five calls succeed and the sixth finds no one to raise.
    for (int i = 0; i < 5; ++i)
    {
        nameEnemy::Enemy* revived = boss->ReviveMinion(true);
        ASSERT_NE(revived, nullptr);
        EXPECT_FALSE(revived->dead);
        // The x range does not follow the boss, which stands at 200, but the height is measured
        // from it.
        EXPECT_GE(revived->position.x, 45.0f);
        EXPECT_LE(revived->position.x, 75.0f);
        EXPECT_GE(revived->position.y, boss->position.y + 30.0f);
    }
    EXPECT_EQ(boss->ReviveMinion(true), nullptr);
}

// No hero is made in this test, so every state that aims at him has to cope with there being none.
TEST_F(NamahageTest, WithoutAHeroNothingAimsAndTheFightGoesOn)
{
    MakeBoss(Vector3(0.0f, 0.0f, 0.0f));
    gGameStateManager.bossIntroDone = true;
    for (const char* state : {"IdleState", "SwordState", "StompState", "JumpState", "SummonIdleState"})
    {
        SCOPED_TRACE(state);
        // Forces each state in turn, as some of them might not come up by themselves without a
        // target.
        boss->stateMachine->ForceState(state);
        Frames(40);
    }
    EXPECT_FALSE(boss->jumpPending); // a distance to nobody asks for no jump
    boss->GetPosition()->y = 150.0f; // high in the air, with nobody to drift over
    boss->stateMachine->ForceState("JumpIdleState");
    Frames(30);
    EXPECT_FLOAT_EQ(boss->velocity.x, 0.0f);
}
