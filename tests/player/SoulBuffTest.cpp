/*
 * Treats PlanSoulBuff as a calculation: a soul count, one or two soul types and a player record go
 * in, and the returned BuffPlan is compared with fixed numbers. The cases go from single soul
 * types without skills, through skills that change the duration, to two types active together.
 * WithSkills builds the records, so the skill levels come from each test and not from the global
 * player.
 */
#include <gtest/gtest.h>

#include "player/PlayerData.h"
#include "player/SoulBuff.h"

namespace
{
// Works on a copy, so gPlayerData keeps its own skills. Both PlayerSkill indices must stay below
// the ten entries assigned here.
PlayerData WithSkills(int extension, int synchro)
{
    PlayerData record = gPlayerData;
    record.skills.assign(10, 0);
    record.skills[PlayerSkill::SOUL_EXTENSION] = extension;
    record.skills[PlayerSkill::SOUL_SYNCHRO] = synchro;
    return record;
}
}

TEST(SoulBuffTest, EachSoulTypeGivesItsBuffForItsTime)
{
    struct Row
    {
        const char* what;
        int level, first;
        float duration, strength, speed;
        bool invulnerable, heal;
        int buffLevel;
    };
    const Row rows[] = {
        {"heal", 1, SoulType::HEALTH, 5.0f, 0.0f, 1.0f, false, true, 1},
        {"strength of one soul", 1, SoulType::ATTACK, 6.0f, 0.25f, 1.0f, false, false, 1},
        {"strength of three souls", 3, SoulType::ATTACK, 10.0f, 1.0f, 1.0f, false, false, 3},
        {"strength of four souls adds nothing", 4, SoulType::ATTACK, 12.0f, 0.0f, 1.0f, false, false, 4},
        {"haste", 2, SoulType::SPEED, 7.0f, 0.0f, 1.5f, false, false, 2},
        {"defence", 1, SoulType::DEFENSE, 4.0f, 0.0f, 1.0f, true, false, 1},
        {"a wasted revive soul", 1, SoulType::REVIVE, 1.5f, 0.0f, 1.0f, true, true, 2},
        {"the revive itself", 12, SoulType::REVIVE, 1.5f, 0.0f, 1.0f, true, true, 24},
        {"the demon soul", 1, SoulType::DEMON, 180.0f, 8.0f, 1.8f, false, true, 10},
    };
    const PlayerData record = WithSkills(0, 0);
    for (const Row& row : rows)
    {
        const BuffPlan plan = PlanSoulBuff(row.level, row.first, 0, record);
        // EXPECT lets the remaining rows run after a mismatch, and the streamed label tells which
        // row failed.
        EXPECT_TRUE(plan.starts) << row.what;
        EXPECT_FLOAT_EQ(plan.duration, row.duration) << row.what;
        EXPECT_FLOAT_EQ(plan.strength, row.strength) << row.what;
        EXPECT_FLOAT_EQ(plan.speedMultiplier, row.speed) << row.what;
        EXPECT_EQ(plan.invulnerable, row.invulnerable) << row.what;
        EXPECT_EQ(plan.healOverTime, row.heal) << row.what;
        EXPECT_EQ(plan.buffLevel, row.buffLevel) << row.what;
        EXPECT_EQ(plan.bannerCount, 1) << row.what;
    }
    EXPECT_TRUE(PlanSoulBuff(12, SoulType::REVIVE, 0, record).largeRevive);
    EXPECT_FALSE(PlanSoulBuff(3, SoulType::REVIVE, 0, record).largeRevive);
    EXPECT_FALSE(PlanSoulBuff(0, SoulType::ATTACK, 0, record).starts);
}

TEST(SoulBuffTest, SkillsStretchOrShortenTheDuration)
{
    // One attack soul lasts 6 seconds without skills. Extension 2 gives 6 x 1.6 = 9.6, synchro 1
    // gives 6 x 0.75 = 4.5, and together they multiply: 9.6 x 0.75 = 7.2.
    EXPECT_FLOAT_EQ(PlanSoulBuff(1, SoulType::ATTACK, 0, WithSkills(2, 0)).duration, 9.6f);
    EXPECT_FLOAT_EQ(PlanSoulBuff(1, SoulType::ATTACK, 0, WithSkills(0, 1)).duration, 4.5f);
    EXPECT_FLOAT_EQ(PlanSoulBuff(1, SoulType::ATTACK, 0, WithSkills(2, 1)).duration, 7.2f);
    EXPECT_FLOAT_EQ(PlanSoulBuff(1, SoulType::ATTACK, 0, WithSkills(1, 2)).duration, 7.5f);
}

TEST(SoulBuffTest, TwoSynchronisedSoulsAddUpButTheFirstSetsTheTime)
{
    const BuffPlan full = PlanSoulBuff(2, SoulType::ATTACK, SoulType::SPEED, WithSkills(0, 2));
    EXPECT_FLOAT_EQ(full.strength, 0.5f);
    EXPECT_FLOAT_EQ(full.speedMultiplier, 1.5f);
    EXPECT_TRUE(full.sword);
    EXPECT_TRUE(full.speed);
    EXPECT_FLOAT_EQ(full.duration, 8.0f);
    // Stops the test on a mismatch, because banners[1] is read next.
    ASSERT_EQ(full.bannerCount, 2);
    EXPECT_STREQ(full.banners[1].text, "Strength");

    // Synchro 1 cuts the 8 seconds above to 6, the same factor of 0.75 as for one soul.
    EXPECT_FLOAT_EQ(PlanSoulBuff(2, SoulType::ATTACK, SoulType::SPEED, WithSkills(0, 1)).duration, 6.0f);
}
