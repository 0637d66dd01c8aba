#include "player/PlayerData.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <unistd.h>

#include "engine/GameStateManager.h"
#include "data/LoadReport.h"
#include "engine/TimeManager.h"
#include "graphics/HealthBar.h"
#include "graphics/SceneManager.h"
#include "platform/Random.h"
#include "player/Charts.h"
#include "player/Player.h"
#include "player/SaveFile.h"

PlayerData gPlayerData;

namespace
{
// The skills' bonuses by level 0, 1, 2; any other level gives nothing.
constexpr float kBladeMasteryBonus[] = {0.0f, 0.25f, 0.5f};
constexpr float kComboFrenzyBonus[] = {0.0f, 0.25f, 0.5f};
constexpr float kSoulBladeAttackBonus[] = {0.0f, 0.3f, 0.7f};
constexpr float kToughenBodyDefense[] = {0.0f, 10.0f, 25.0f};
constexpr float kSoulBladeDefense[] = {0.0f, 5.0f, 10.0f};
constexpr float kSoulBurnTime = 5.0f; // seconds
constexpr const char* kUnreadableSaveSuffix = ".bad";
// Without its charts no enemy ever drops EXP or a soul: a chart that cannot be read is said.
constexpr const char* kChartFailed = " failed to load, continue loading...";

float ByLevel(const float (&table)[3], int level)
{
    return (level >= 1 && level <= 2) ? table[level] : 0.0f;
}

// The combo factor grows with the hits of the running combo.
float ComboFactor(unsigned int comboCount)
{
    if (comboCount >= 20)
        return 1.0f;
    if (comboCount >= 15)
        return 0.5f;
    if (comboCount >= 10)
        return 0.25f;
    return 0.0f;
}

// Written beside the save and renamed over it, so a crash mid-write never leaves half a save.
bool WriteWholeFile(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
}

LevelStats StatsAtLevel(int level)
{
    LevelStats stats;
    stats.levelExp = 100 * level;
    stats.maxHealth = static_cast<float>((level + 2 * (level / 5)) * 10 + 190);
    stats.attack = static_cast<float>((level + level / 3) * 5 + 30);
    stats.defense = static_cast<float>((level / 4 + level / 15) * 5);
    return stats;
}

PlayerData::PlayerData()
{
    soulBurnTimer.duration = kSoulBurnTime;
    // No player object exists yet, so the level-up display would show nothing: only the stats rise.
    RaiseLevel();
}

int PlayerData::SkillLevel(int skill) const
{
    if (skill < 0 || skill >= static_cast<int>(skills.size()))
        return 0;
    return skills[skill];
}

void PlayerData::RaiseLevel()
{
    ++Level;
    if (Level != 1)
        ++SkillPoints;
    // The threshold just reached is paid out of the EXP; every point above it carries over.
    if (CurrExp >= LevelExp)
        CurrExp -= LevelExp;
    const LevelStats stats = StatsAtLevel(Level);
    LevelExp = stats.levelExp;
    MaxHealth = CurrHealth = stats.maxHealth;
    Attack = stats.attack;
    Defense = stats.defense;
}

void PlayerData::LevelUp()
{
    RaiseLevel();
    gSceneManager.ShowLevelUp();
}

void PlayerData::ResetProgress()
{
    Level = 0;
    CurrExp = 0;
    LevelExp = 100;
    CurrHealth = MaxHealth = Attack = Defense = 0.0f;
    SkillPoints = 0;
    skills.assign(PlayerSkill::COUNT, 0);
    Saved_Level = 0;
    heldSoulTypes.clear();
    RaiseLevel();
}

void PlayerData::NewGame()
{
    saveEnabled = true;
    ResetProgress();
    Save();
}

void PlayerData::Save()
{
    if (saveEnabled)
    {
        std::ostringstream text;
        WriteSaveFile(*this, text);
        if (!WriteWholeFile(savePath, text.str()))
            std::cerr << "Warning: could not write the save file " << savePath << "; the last save is kept\n";
    }
    gTimeManager.StopTimer(&soulBurnTimer);
}

void PlayerData::Load()
{
    saveEnabled = true;
    gTimeManager.StartTimer(&soulBurnTimer);
    std::ifstream in(savePath);
    std::string problem;
    if (!in)
    {
        std::cerr << "Warning: no save file at " << savePath << "; starting a new game\n";
        ResetProgress();
        return;
    }
    if (!ReadSaveFile(in, *this, problem))
    {
        // The next teardown writes a new game's save over it: keep the player's file beside it first.
        in.close();
        const std::string keptAs = savePath + kUnreadableSaveSuffix;
        const bool kept = std::rename(savePath.c_str(), keptAs.c_str()) == 0;
        ShowLoadError("The save file " + savePath + " cannot be read (" + problem + "); " +
                      (kept ? "it is kept as " + keptAs : std::string("it could not be kept aside")) +
                      " and a new game starts");
        ResetProgress();
        return;
    }
    if (!problem.empty())
        std::cerr << "Warning: the save file " << savePath << " had values out of range (" << problem
                  << "); they were brought into range\n";
}

void PlayerData::LoadCharts()
{
    expChart.clear();
    soulChart.clear();
    LoadExpChart();
    LoadSoulChart();
}

void PlayerData::LoadExpChart(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
    {
        ShowLoadError(path + kChartFailed);
        return;
    }
    ReadExpChart(in, expChart);
}

void PlayerData::LoadSoulChart(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
    {
        ShowLoadError(path + kChartFailed);
        return;
    }
    ReadSoulChart(in, soulChart);
}

unsigned PlayerData::SoulCapacity() const
{
    constexpr unsigned capacity[] = {3, 5, 7};
    const int level = SkillLevel(PlayerSkill::SOUL_CAPACITY);
    return (level >= 1 && level <= 2) ? capacity[level] : capacity[0];
}

unsigned PlayerData::SoulChargeLimit() const
{
    constexpr unsigned limit[] = {1, 2, 3};
    const int level = SkillLevel(PlayerSkill::SOUL_MASTERY);
    return (level >= 1 && level <= 2) ? limit[level] : limit[0];
}

int PlayerData::DrawSoulDrop(const std::string& kind) const
{
    const auto found = soulChart.find(kind);
    if (found == soulChart.end() || found->second.empty())
        return SoulType::NONE;
    return found->second[static_cast<std::size_t>(platform::Random15()) % found->second.size()];
}

float PlayerData::AttackBonus(unsigned int comboCount, int soulsHeld) const
{
    float bonus = ByLevel(kBladeMasteryBonus, SkillLevel(PlayerSkill::BLADE_MASTERY));
    bonus += ByLevel(kComboFrenzyBonus, SkillLevel(PlayerSkill::COMBO_FRENZY)) * ComboFactor(comboCount);
    if (soulsHeld != 0)
        bonus += ByLevel(kSoulBladeAttackBonus, SkillLevel(PlayerSkill::SOUL_BLADE));
    return bonus;
}

float PlayerData::DefenseFraction(int soulsHeld) const
{
    float extra = ByLevel(kToughenBodyDefense, SkillLevel(PlayerSkill::TOUGHEN_BODY));
    if (soulsHeld != 0)
        extra += ByLevel(kSoulBladeDefense, SkillLevel(PlayerSkill::SOUL_BLADE));
    return (Defense + extra) / 100.0f;
}

bool PlayerData::AddExp(unsigned int amount)
{
    // Through a float as the game always counted; EXP saturates instead of wrapping round.
    const long long gained = static_cast<long long>(static_cast<double>(static_cast<float>(amount)));
    CurrExp = static_cast<int>(std::min<long long>(CurrExp + gained, std::numeric_limits<int>::max()));
    bool levelled = false;
    // As many levels as the EXP pays for, so a large drop at a low level loses nothing.
    while (CurrExp >= LevelExp && Level < kMaxCharacterLevel)
    {
        LevelUp();
        levelled = true;
    }
    return levelled;
}

void GainExp(unsigned int amount)
{
    namePlayer::Player* player = gGameStateManager.player;
    if (player == nullptr)
        return;
    // A new level refills health: the bar and the overlay show it at once, not at the next hit.
    if (gPlayerData.AddExp(amount) && player->hud)
        player->ShowHealth();
    // At level ten the EXP keeps growing; the bar stops at full.
    if (player->hud)
        player->hud->SetHealth3Fraction(static_cast<float>(gPlayerData.CurrExp) /
                                        static_cast<float>(gPlayerData.LevelExp));
}
