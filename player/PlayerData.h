// PlayerData: the progress record, the one piece of player state that outlives a level.
// gPlayerData is built statically before the entry point; the player, enemies, bosses, level scripts,
// the menus, the skills screen and the EXP orbs read and write it directly, on the main thread only.
// It owns the save file and the two charts read at start-up (LoadCharts); it never touches the player
// object except through GainExp and the level-up display.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Timer.h"
#include "player/PlayerSkill.h"

constexpr const char* kSaveFilePath = "./bin/data/player_data/QRVSave.txt";
constexpr const char* kExpChartPath = "./bin/data/enemy_data/ExpChart.txt";
constexpr const char* kSoulChartPath = "./bin/data/enemy_data/SoulChart.txt";
constexpr int kMaxCharacterLevel = 10;

// The stats a level gives; the divisions are whole-number ones.
struct LevelStats
{
    int levelExp = 0;
    float maxHealth = 0.0f;
    float attack = 0.0f;
    float defense = 0.0f;
};
LevelStats StatsAtLevel(int level);

struct PlayerData
{
    PlayerData();

    int Level = 0;
    int CurrExp = 0;
    int LevelExp = 100; // EXP needed for the next level: 100 x Level
    float CurrHealth = 0.0f;
    float MaxHealth = 0.0f;
    float Attack = 0.0f;
    float Defense = 0.0f; // each point takes 1 % off damage received
    int SkillPoints = 0;
    float Speed = 0.0f; // the character's current run speed, units per second
    // The soul blade burns one held soul each time it runs out; scaled time.
    Timer soulBurnTimer;
    bool statsDirty = false;
    float damageMultiplier = 0.0f;
    std::vector<int> skills = std::vector<int>(PlayerSkill::COUNT, 0);
    unsigned int Saved_Level = 0;
    std::vector<int> heldSoulTypes;
    std::map<std::string, std::vector<int>> soulChart;
    std::map<std::string, int> expChart;

    // Where Save and Load go; tests point it elsewhere so the real save is never touched.
    std::string savePath = kSaveFilePath;
    // Only a game begun through NewGame or Load writes the save: a player placed by an editor or by a
    // level started straight from the configuration must not overwrite the player's real progress.
    bool saveEnabled = false;

    void Save();
    void Load();
    void NewGame();
    void LevelUp();
    // Adds EXP and levels up as often as it pays for, never beyond ten, carrying every point over.
    // Answers whether a level was gained.
    bool AddExp(unsigned int amount);
    // Both charts afresh, from the data folder; run at start-up once the folder is found (the
    // inventory's StartUp), never from a static constructor.
    void LoadCharts();
    void LoadExpChart(const std::string& path = kExpChartPath);
    void LoadSoulChart(const std::string& path = kSoulChartPath);

    float AttackBonus(unsigned int comboCount, int soulsHeld) const;
    float DefenseFraction(int soulsHeld) const;
    // How many souls the hero can hold and charge at once, by SOUL_CAPACITY and SOUL_MASTERY.
    unsigned SoulCapacity() const;
    unsigned SoulChargeLimit() const;
    // One soul type drawn at random from a kind's soul chart; 0 (no soul) for a kind without one.
    int DrawSoulDrop(const std::string& kind) const;
    // The level of a skill, 0 for an index outside the ten.
    int SkillLevel(int skill) const;

    // The stat rises of one level, without the on-screen display.
    void RaiseLevel();
    // Level 1 with nothing learned and nothing held; the charts stay.
    void ResetProgress();
};

extern PlayerData gPlayerData;

// The pickup action of every EXP orb: AddExp while a player object exists (the EXP is lost without
// one), then the player's EXP bar shows the new share.
void GainExp(unsigned int amount);
