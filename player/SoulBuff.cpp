/*
 * Works out the effect of a soul release as a BuffPlan and changes nothing else. PlanSoulBuff
 * applies the second type, then the first, to the same plan, and finally scales the duration by
 * the skills. Emitter flags set by either type stay on, while the duration is overwritten by the
 * later one.
 */
#include "player/SoulBuff.h"

#include "player/PlayerData.h"

namespace
{
constexpr float kHealTime = 5.0f;
constexpr float kWasteTime = 1.5f;
constexpr float kCheaterTime = 180.0f;
constexpr float kCheaterStrength = 8.0f;
constexpr float kCheaterSpeed = 1.8f;
constexpr int kCheaterLevel = 10;
constexpr float kHasteSpeed = 1.5f;
constexpr float kStrengthByLevel[] = {0.0f, 0.25f, 0.5f, 1.0f}; // four souls or more add nothing
constexpr int kLargeReviveAbove = 3;
constexpr float kHalfSynchroPenalty = 0.75f;
constexpr float kExtensionStretch[] = {1.0f, 1.25f, 1.6f};

void AddBanner(BuffPlan& plan, const char* text, unsigned colour)
{
    // No bounds check: the two places suffice because ApplyType adds at most one banner and runs
    // twice per plan.
    plan.banners[plan.bannerCount++] = BuffBanner{text, colour};
}

void ApplyType(int type, BuffPlan& plan)
{
    // Read from the plan, so the earlier type can change it. With two souls and WASTE applied
    // first, buffLevel is 4 and HASTE then lasts 4 x 3 + 1 = 13 seconds.
    const int level = plan.buffLevel;
    switch (type)
    {
    case SoulBuff::HEAL:
        plan.heal = true;
        plan.healOverTime = true;
        plan.duration = kHealTime;
        AddBanner(plan, "Heal", 0x00FF00);
        break;
    case SoulBuff::STRENGTH:
        plan.sword = true;
        // Keeps the index inside the four-entry table.
        if (level >= 1 && level <= 3)
            plan.strength += kStrengthByLevel[level];
        plan.duration = static_cast<float>(level * 2 + 4);
        AddBanner(plan, "Strength", 0xFF0000);
        break;
    case SoulBuff::HASTE:
        plan.speed = true;
        plan.speedMultiplier = kHasteSpeed;
        plan.duration = static_cast<float>(level * 3 + 1);
        AddBanner(plan, "Haste", 0xFFFF00);
        break;
    case SoulBuff::DEFENSE:
        plan.invulnerable = true;
        plan.shield = true;
        plan.duration = static_cast<float>(level + 3);
        AddBanner(plan, "Defense", 0x00FFFF);
        break;
    case SoulBuff::WASTE:
        plan.revive = true;
        plan.largeRevive = level > kLargeReviveAbove;
        plan.invulnerable = true;
        plan.healOverTime = true;
        plan.buffLevel = level * 2;
        plan.duration = kWasteTime;
        AddBanner(plan, "WHAT A WASTE", 0xFFFFFF);
        break;
    case SoulBuff::CHEATER:
        plan.demon = true;
        plan.strength = kCheaterStrength;
        plan.speedMultiplier = kCheaterSpeed;
        plan.buffLevel = kCheaterLevel;
        plan.healOverTime = true;
        plan.duration = kCheaterTime;
        AddBanner(plan, "CHEATER!", 0xFF00FF);
        break;
    default:
        break;
    }
}
}

BuffPlan PlanSoulBuff(int level, int firstType, int secondType, const PlayerData& record)
{
    BuffPlan plan;
    if (level == 0)
        return plan;
    plan.starts = true;
    plan.buffLevel = level;
    // The second soul goes first so the first charged soul's duration is the one that counts.
    ApplyType(secondType, plan);
    // A type of 0 matches no case, so without a second soul the first call leaves the plan as it
    // was.
    ApplyType(firstType, plan);

    if (record.SkillLevel(PlayerSkill::SOUL_SYNCHRO) == 1)
        plan.duration *= kHalfSynchroPenalty;
    const int extension = record.SkillLevel(PlayerSkill::SOUL_EXTENSION);
    // Both skills multiply: 10 seconds with synchro 1 and extension 2 become 10 x 0.75 x 1.6 = 12.
    if (extension == 1 || extension == 2)
        plan.duration *= kExtensionStretch[extension];
    return plan;
}
