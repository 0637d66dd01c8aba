/*
 * Follows a Scanvenger through the behaviour common enemies share: being built, hit, killed,
 * looted, respawned, and patrolling, chasing and striking. Hits go in through TakeDamage, which
 * changes health and velocity at once, while the state machine answers on the frames run
 * afterwards, so many checks depend on how many frames have passed. Kills, chasers, souls, orbs
 * and floating numbers are counted in globals, which the tests read before and after a step or
 * reset between cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/CollisionGroup.h"
#include "support/EnemyWorld.h"

using nameEnemy::Enemy;

namespace
{
class EnemyTest : public EnemyWorld
{
protected:
    // A Scanvenger standing on the floor far from the hero, after its first update.
    Enemy* StandingScanvenger(float x = 100.0f)
    {
        Enemy* enemy = MakeEnemy("Scanvenger", Vector3(x, kEnemyStandingY, 0.0f));
        Frame();
        return enemy;
    }

    // The tail is the slot written next, so the latest number is one before it. Adding kSlots - 1
    // before the modulo steps back without going negative: a tail of 0 gives the last slot.
    static int LastNumber() { return std::atoi(gSceneManager.floating.texts[(gSceneManager.floating.tail + FloatingTextRing::kSlots - 1) % FloatingTextRing::kSlots].text.c_str()); }
};

TEST_F(EnemyTest, FactoryBuildsKindsWithABehaviourAndRefusesTheRest)
{
    Enemy* scanvenger = MakeEnemy("Scanvenger", Vector3());
    ASSERT_NE(scanvenger, nullptr);
    EXPECT_EQ(scanvenger->stateMachine->name, "EnemySM");
    EXPECT_EQ(scanvenger->stateMachine->states.size(), 6u);
    EXPECT_EQ(scanvenger->stateMachine->current->name, "IdleState");
    EXPECT_TRUE(scanvenger->bodyCircle->IsInGroup(COLLISION_GROUP::PLAYER_ATTACK));

    struct Refusal
    {
        std::string kind;   // the record's name
        std::string report; // what standard error must say
    };
    // Both records are sent under the same factory key, so it is the record's own name that
    // decides. An unknown name and an empty one are refused with different reports.
    const Refusal refusals[] = {{"ScanvengerBoss", "\"ScanvengerBoss\" has no behaviour"}, {"", "without a type record"}};
    for (const Refusal& refusal : refusals)
    {
        const size_t objects = gGameObjectManager.AllObjects.size();
        EnemyInfo info = TestEnemyInfo(refusal.kind, Vector3());
        testing::internal::CaptureStderr();
        EXPECT_EQ(CreateFromFactory("EnemyFactory", "ScanvengerBoss", &info), nullptr) << refusal.kind;
        EXPECT_NE(testing::internal::GetCapturedStderr().find(refusal.report), std::string::npos) << refusal.kind;
        // A refused enemy must not leave a half-built object in the manager's list.
        EXPECT_EQ(gGameObjectManager.AllObjects.size(), objects);
    }
    // An unknown key is turned down even with no record at all.
    EXPECT_EQ(CreateFromFactory("EnemyFactory", "Nobody", nullptr), nullptr);
}

TEST_F(EnemyTest, HitsShowTheirNumberAndKnockTheEnemyBack)
{
    struct Case
    {
        float damage;
        int lowest, highest;
    };
    // The number shown may differ from the damage, 12.6 for instance appearing as 11, 12 or 13, so
    // each damage is tried 20 times against a range. Even 0.4 has to show at least 1.
    for (const Case& hit : {Case{0.4f, 1, 3}, Case{12.6f, 11, 13}, Case{3.0f, 2, 4}})
    {
        for (int trial = 0; trial < 20; ++trial)
        {
            Enemy* enemy = MakeEnemy("Scanvenger", Vector3());
            enemy->health = 100.0f;
            gSceneManager.floating.head = gSceneManager.floating.tail; // room for the number
            EXPECT_TRUE(enemy->TakeDamage(hit.damage, nullptr, 0, true));
            const int shown = LastNumber();
            EXPECT_GE(shown, hit.lowest) << hit.damage;
            EXPECT_LE(shown, hit.highest) << hit.damage;
        }
    }

    Enemy* knocked = MakeEnemy("Scanvenger", Vector3());
    knocked->velocity = Vector3(1.0f, 2.0f, 0.0f);
    const Vector3 push(5.0f, 6.0f, 0.0f);
    // The push is added to the present velocity, not put in its place: 1 + 5 = 6 and 2 + 6 = 8.
    // Health goes from 10 to 8.
    knocked->TakeDamage(2.0f, &push, 0, true);
    EXPECT_FLOAT_EQ(knocked->velocity.x, 6.0f);
    EXPECT_FLOAT_EQ(knocked->velocity.y, 8.0f);
    EXPECT_FLOAT_EQ(knocked->health, 8.0f);
    EXPECT_TRUE(knocked->IsHit);

    Enemy* planted = MakeEnemy("Scanvenger", Vector3());
    // An enemy that cannot be knocked back still loses health, but the hit stops it dead: its own
    // velocity goes to zero and the push is dropped.
    planted->knockable = false;
    planted->velocity = Vector3(1.0f, 2.0f, 0.0f);
    planted->TakeDamage(2.0f, &push, 0, true);
    EXPECT_FLOAT_EQ(planted->velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(planted->velocity.y, 0.0f);
    EXPECT_FLOAT_EQ(planted->health, 8.0f);

    Enemy* spent = MakeEnemy("Scanvenger", Vector3());
    spent->health = 0.0f;
    const int numbers = gSceneManager.floating.LiveCount();
    // A hit on an enemy with no health left still returns true, yet shows no number, sets no hit
    // flag and does not move it.
    EXPECT_TRUE(spent->TakeDamage(5.0f, &push, 0, true));
    EXPECT_EQ(gSceneManager.floating.LiveCount(), numbers);
    EXPECT_FALSE(spent->IsHit);
    EXPECT_FLOAT_EQ(spent->velocity.x, 0.0f);
}

TEST_F(EnemyTest, TheFirstRuleThatFitsDecidesWhatAHitDoes)
{
    struct Case
    {
        const char* what;
        bool knockable, withdrawn, guarding;
        float health;     // after a hit of 2 at 10
        float velocityX;  // after a push of 5 on a velocity of 1
        bool counts;
    };
    // The third row fits two rules at once. Losing 2 health and all velocity shows that the
    // planted rule is tried before the shell, which would have left 10 and 1. Only the shell makes
    // TakeDamage return false; a guarded hit does no harm but still counts.
    const Case cases[] = {
        {"knockable", true, false, false, 8.0f, 6.0f, true},
        {"planted", false, false, false, 8.0f, 0.0f, true},
        {"planted outranks the shell", false, true, false, 8.0f, 0.0f, true},
        {"in its shell", true, true, false, 10.0f, 1.0f, false},
        {"guarding on a platform", true, false, true, 10.0f, 1.0f, true},
    };
    for (const Case& c : cases)
    {
        Enemy* enemy = MakeEnemy("Scanvenger", Vector3());
        enemy->knockable = c.knockable;
        enemy->withdrawn = c.withdrawn;
        enemy->rules.guardsAfterFlinches = c.guarding;
        // The counter and the platform are set in every case, so the guard rule is switched by
        // guardsAfterFlinches alone.
        enemy->HitUpCounter = 6;
        enemy->IsOnPlatform = true;
        enemy->velocity = Vector3(1.0f, 0.0f, 0.0f);
        const int numbers = gSceneManager.floating.tail;
        const Vector3 push(5.0f, 0.0f, 0.0f);
        EXPECT_EQ(enemy->TakeDamage(2.0f, &push, 0, true), c.counts) << c.what;
        EXPECT_FLOAT_EQ(enemy->health, c.health) << c.what;
        EXPECT_FLOAT_EQ(enemy->velocity.x, c.velocityX) << c.what;
        EXPECT_NE(gSceneManager.floating.tail, numbers) << c.what; // every rule shows the number
        EXPECT_GT(enemy->hitSparks->LiveCount(), 0) << c.what;
        // Empties the ring so that the next case has room for its number.
        gSceneManager.floating.head = gSceneManager.floating.tail;
    }
}

TEST_F(EnemyTest, AKillCountsOnceAndDiesThroughTheFlinchWithItsLoot)
{
    gPlayerData.expChart["Scanvenger"] = 10;
    gPlayerData.soulChart["Scanvenger"] = {SoulType::ATTACK};
    Enemy* enemy = StandingScanvenger();
    const int orbStart = gInventory.nextItem;

    enemy->TakeDamage(12.0f, nullptr, 0, true);
    // The second blow lands before a frame has run and finds no health left, so it must not count
    // as another kill.
    enemy->TakeDamage(12.0f, nullptr, 0, true);
    EXPECT_EQ(gEnemyKillCount, 1);
    EXPECT_TRUE(enemy->dead);
    // Death takes two frames: the first shows the flinch, the second enters DeathState, and by
    // then the loot is out and the body can no longer be hit.
    Frame();
    EXPECT_EQ(StateOf(enemy), "DamagedState");
    Frame();
    EXPECT_EQ(StateOf(enemy), "DeathState");
    EXPECT_EQ(SoulsInPlay(), 1);
    // The 10 experience points come out as ten orbs. They are taken from a ring, so the expected
    // index wraps at its size.
    EXPECT_EQ(gInventory.nextItem, (orbStart + 10) % nameInventory::Inventory::kOrbCount);
    EXPECT_FALSE(enemy->bodyCircle->IsInGroup(COLLISION_GROUP::PLAYER_ATTACK));
    EXPECT_GT(enemy->velocity.y, 0.0f); // flung up and back
    EXPECT_LT(enemy->velocity.x, 0.0f);

    Frames(90);
    EXPECT_LE(enemy->alpha, 0.0f);
    EXPECT_FALSE(enemy->groundCircle->IsInGroup(COLLISION_GROUP::GROUND));
    // The loot drops on entering the state, so 90 frames spent in it must not add a second soul.
    EXPECT_EQ(SoulsInPlay(), 1);
}

TEST_F(EnemyTest, DeathWithoutChartRowsOrWithFlagsDropsAccordingly)
{
    struct Case
    {
        const char* what;
        bool dropRevive, noDrop, givesExp, chartRows;
        int souls, orbs;
    };
    // Without chart rows there is nothing to drop. A revive soul takes the place of the usual one,
    // so the count stays at 1, noDrop holds back souls and orbs together, and givesExp holds back
    // the orbs alone.
    const Case cases[] = {
        {"no chart rows", false, false, true, false, 0, 0},
        {"chart rows", false, false, true, true, 1, 10},
        {"revive instead", true, false, true, true, 1, 10},
        {"no drop", false, true, true, true, 0, 0},
        {"no exp", false, false, false, true, 1, 0},
    };
    for (const Case& c : cases)
    {
        gPlayerData.expChart.clear();
        gPlayerData.soulChart.clear();
        if (c.chartRows)
        {
            gPlayerData.expChart["Scanvenger"] = 10;
            gPlayerData.soulChart["Scanvenger"] = {SoulType::HEALTH};
        }
        gSoulManager.vault.clear();
        gSoulManager.StartUp();
        // Souls are compared with the number before the case, so any left in play by an earlier
        // one do not matter.
        const int soulsBefore = SoulsInPlay();
        Enemy* enemy = StandingScanvenger();
        enemy->dropRevive = c.dropRevive;
        enemy->noDrop = c.noDrop;
        enemy->givesExp = c.givesExp;
        const int orbStart = gInventory.nextItem;
        enemy->TakeDamage(50.0f, nullptr, 0, true);
        Frames(2);
        ASSERT_EQ(StateOf(enemy), "DeathState") << c.what;
        EXPECT_EQ(SoulsInPlay() - soulsBefore, c.souls) << c.what;
        // The 30 keeps the difference from going negative when the index wraps: from 28 to 8 gives
        // (8 - 28 + 30) % 30 = 10.
        EXPECT_EQ((gInventory.nextItem - orbStart + 30) % 30, c.orbs) << c.what;
        EXPECT_FALSE(enemy->dropRevive) << c.what;
        gGameObjectManager.QueueDestroy(enemy);
    }
}

TEST_F(EnemyTest, ARespawnedEnemyStandsAtHomeWholeAndHittableAgain)
{
    Enemy* enemy = StandingScanvenger();
    const Vector3 home = enemy->spawnPosition;
    enemy->TakeDamage(50.0f, nullptr, 0, true);
    // Long enough for the body to fade and leave its collision groups, so the checks below show
    // that Respawn brings them back.
    Frames(120);
    ASSERT_EQ(StateOf(enemy), "DeathState");
    ASSERT_FALSE(enemy->bodyCircle->IsInGroup(COLLISION_GROUP::PLAYER_ATTACK));

    enemy->Respawn();
    EXPECT_FLOAT_EQ(enemy->position.x, home.x);
    EXPECT_FLOAT_EQ(enemy->health, enemy->maxHealth);
    EXPECT_FLOAT_EQ(enemy->alpha, 1.0f);
    // Respawn itself restores position, health and alpha. The state, rotation, colour and
    // collision groups are checked after a frame, when the state machine has entered IdleState.
    Frame();
    EXPECT_EQ(StateOf(enemy), "IdleState");
    EXPECT_FLOAT_EQ(enemy->rotation, 0.0f);
    EXPECT_EQ(enemy->colour, 0xFFFFFFu);
    EXPECT_TRUE(enemy->bodyCircle->IsInGroup(COLLISION_GROUP::PLAYER_ATTACK));
    EXPECT_TRUE(enemy->groundCircle->IsInGroup(COLLISION_GROUP::GROUND));
    EXPECT_FLOAT_EQ(enemy->groundCircle->offset.y, -2.0f);

    // A second death counts again, and the enemy can be hit for it.
    EXPECT_TRUE(enemy->TakeDamage(50.0f, nullptr, 0, true));
    EXPECT_EQ(gEnemyKillCount, 2);
}

TEST_F(EnemyTest, ADormantDeathLeavesNothingToHit)
{
    Enemy* enemy = StandingScanvenger();
    // Setting the flag skips TakeDamage, so there is no flinch, no loot and no kill counted, and
    // DeathState is reached in one frame instead of two.
    enemy->dead = true; // as owners make pooled enemies dormant, at full health
    Frame();
    EXPECT_EQ(StateOf(enemy), "DeathState");
    EXPECT_FLOAT_EQ(enemy->alpha, 0.0f);
    for (const CollMesh_Circle* circle : {enemy->groundCircle, enemy->detectCircle, enemy->bodyCircle, enemy->attackCircle})
        EXPECT_TRUE(circle->groups.empty());
    EXPECT_EQ(SoulsInPlay(), 0);
    EXPECT_EQ(gEnemyKillCount, 0);
}

TEST_F(EnemyTest, AFifthChaserWaitsForAPlaceInTheChase)
{
    MakePlayer(Vector3(0.0f, kStandingY, 0.0f));
    std::vector<Enemy*> enemies;
    // Five enemies stand near the hero on both sides, one more than the chase has places for.
    for (float x : {-12.0f, -8.0f, 8.0f, 12.0f, 16.0f})
    {
        Enemy* enemy = MakeEnemy("Scanvenger", Vector3(x, kEnemyStandingY, 0.0f));
        enemy->PushUpTimer = 0.0f;
        enemies.push_back(enemy);
    }
    Frames(3);
    int chasing = 0;
    Enemy* waiting = nullptr;
    // With four chasing, the one left in waiting is the only enemy without a place.
    for (Enemy* enemy : enemies)
    {
        if (enemy->IsChasing)
            ++chasing;
        else
            waiting = enemy;
    }
    EXPECT_EQ(chasing, 4);
    EXPECT_EQ(gChasingEnemyCount, 4);
    ASSERT_NE(waiting, nullptr);
    EXPECT_NE(StateOf(waiting), "ChasingState");
    EXPECT_EQ(waiting->MoveDirection, waiting->position.x > 0.0f ? -1 : 1); // it turns to watch

    // The one destroyed has to be a chaser, or no place would come free, so the second enemy is
    // taken when the first is the one waiting.
    Enemy* leaver = enemies[0] == waiting ? enemies[1] : enemies[0];
    gGameObjectManager.QueueDestroy(leaver);
    // The place is given back during QueueDestroy, before another frame runs, and the waiting
    // enemy takes it within the next two.
    EXPECT_EQ(gChasingEnemyCount, 3);
    Frames(2);
    EXPECT_TRUE(waiting->IsChasing);
    EXPECT_EQ(gChasingEnemyCount, 4);
}

TEST_F(EnemyTest, IdleAndPatrolAlternateUntilThePlayerComes)
{
    Enemy* enemy = StandingScanvenger();
    ASSERT_TRUE(RunEnemyUntil(enemy, "PatrolingState", 80));
    EXPECT_GE(enemy->Speed, 8.0f);
    EXPECT_LE(enemy->Speed, 12.0f);
    const float start = enemy->position.x;
    ASSERT_TRUE(RunEnemyUntil(enemy, "IdleState", 100));
    // At the slowest speed of 8, a walk of 1.5 s covers 12, so a limit of 8 leaves room for a
    // shorter walk.
    EXPECT_GT(std::fabs(enemy->position.x - start), 8.0f); // it walked about 1.5 s along the floor
    EXPECT_NEAR(enemy->position.y, kEnemyStandingY, 0.3f);
}

TEST_F(EnemyTest, AChaserStrikesFromFrameSevenOnAndOnlyOncePerSwing)
{
    gPlayerData.CurrHealth = gPlayerData.MaxHealth = 100.0f;
    MakePlayer(Vector3(0.0f, kStandingY, 0.0f));
    Enemy* enemy = MakeEnemy("Scanvenger", Vector3(3.0f, kEnemyStandingY, 0.0f));
    enemy->PushUpTimer = 0.0f;
    ASSERT_TRUE(RunEnemyUntil(enemy, "AttackState", 30));
    int hits = 0;
    // Stays at -1 if no blow lands, which then fails the check for frame 7 as well.
    int firstHurtFrame = -1;
    float health = gPlayerData.CurrHealth;
    // The loop ends with the swing, so a drop in health on two of its frames would mean that one
    // swing hurt twice.
    for (int i = 0; i < 120 && StateOf(enemy) == "AttackState"; ++i)
    {
        Frame();
        if (gPlayerData.CurrHealth < health)
        {
            ++hits;
            if (firstHurtFrame < 0)
                firstHurtFrame = enemy->frame; // the frame the swing showed when it struck
            health = gPlayerData.CurrHealth;
        }
    }
    EXPECT_EQ(hits, 1);
    EXPECT_GE(firstHurtFrame, 7);
    EXPECT_EQ(StateOf(enemy), "ChasingState");
}

TEST_F(EnemyTest, AHeroADialogueHoldsStillIsNotHurtUntilTheTalkIsOver)
{
    gPlayerData.CurrHealth = gPlayerData.MaxHealth = 100.0f;
    MakePlayer(Vector3(0.0f, kStandingY, 0.0f));
    // As a dialogue holds him while the player reads.
    player->frozen = true;
    gSceneManager.dialogueActive = true;
    Enemy* enemy = MakeEnemy("Scanvenger", Vector3(3.0f, kEnemyStandingY, 0.0f));
    enemy->PushUpTimer = 0.0f;
    const float heroX = player->position.x;
    int swings = 0;
    for (int i = 0; i < 600 && swings < 2; ++i)
    {
        const bool wasSwinging = StateOf(enemy) == "AttackState";
        Frame();
        // A swing is counted on the frame it begins, so a long one is not counted again.
        swings += (!wasSwinging && StateOf(enemy) == "AttackState") ? 1 : 0;
    }
    ASSERT_EQ(swings, 2);
    // The second swing has only just begun, so it has to run out before the hero's health says
    // anything about it.
    ASSERT_TRUE(RunEnemyUntil(enemy, "ChasingState", 120));
    EXPECT_EQ(gPlayerData.CurrHealth, 100.0f);
    EXPECT_FALSE(player->hurt);
    EXPECT_NEAR(player->position.x, heroX, 0.01f);

    gSceneManager.dialogueActive = false;
    player->frozen = false;
    // With the talk over the same enemy must be able to hurt him, which shows that it was the
    // dialogue that held its blows back.
    for (int i = 0; i < 600 && gPlayerData.CurrHealth == 100.0f; ++i)
        Frame();
    EXPECT_LT(gPlayerData.CurrHealth, 100.0f);
}

TEST_F(EnemyTest, AFastFallBouncesAndASlowOneFollowsTheFloor)
{
    Enemy* falling = MakeEnemy("Scanvenger", Vector3(50.0f, 12.0f, 0.0f));
    falling->velocity.y = -60.0f;
    // Heights are recorded only after the bounce, because the drop itself starts at 12, above the
    // standing height, and would pass the check without one.
    float highest = -1000.0f;
    bool bounced = false;
    for (int i = 0; i < 30; ++i)
    {
        Frame();
        if (falling->velocity.y > 0.0f)
            bounced = true;
        if (bounced)
            highest = std::max(highest, falling->position.y);
    }
    EXPECT_TRUE(bounced);
    EXPECT_GT(highest, kEnemyStandingY);

    // Placed 150 away from the falling enemy, so the two do not meet.
    Enemy* walker = StandingScanvenger(-100.0f);
    walker->Speed = 10.0f;
    walker->MoveDirection = -1;
    const float start = walker->position.x;
    Frames(30); // half a second, still idle: the floor carries it at its speed
    EXPECT_NEAR(walker->position.x, start - 5.0f, 0.5f);
    EXPECT_NEAR(walker->position.y, kEnemyStandingY, 0.3f);
}
}
