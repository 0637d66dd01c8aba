// What releasing charged souls gives: the buff of each soul type, their durations and the skills that
// stretch or shorten them. A plain function of the souls and the skills; the player applies the result
// to its fields, timer, emitters and banners.
#pragma once

struct PlayerData;

// The buffs are numbered like the soul types that give them.
namespace SoulBuff
{
constexpr int HEAL = 1;
constexpr int STRENGTH = 2;
constexpr int HASTE = 3;
constexpr int DEFENSE = 4;
constexpr int WASTE = 5;
constexpr int CHEATER = 6;
}

struct BuffBanner
{
    const char* text = nullptr;
    unsigned colour = 0;
};

struct BuffPlan
{
    bool starts = false; // a release of no souls starts nothing
    int buffLevel = 0;
    float strength = 0.0f;
    float speedMultiplier = 1.0f;
    bool invulnerable = false;
    bool healOverTime = false;
    float duration = 0.0f; // seconds, after the skills' changes
    // Emitters switched on.
    bool sword = false, speed = false, shield = false, heal = false, revive = false, demon = false;
    // A wasted revive soul of a big release shows the large revive burst.
    bool largeRevive = false;
    // In the order they are shown; the later one stays on screen.
    BuffBanner banners[2];
    int bannerCount = 0;
};

// level is the number of charged souls; the second soul counts only when synchro gave one (else 0).
BuffPlan PlanSoulBuff(int level, int firstType, int secondType, const PlayerData& record);
