/*
 * Feeds small texts to the two chart readers and checks what lands in their maps, then follows the
 * same charts through the player record. Text becomes a count for each kind in the EXP chart, and
 * a list of soul types repeated by weight in the soul chart, from which a drop is drawn. The last
 * test changes the global record and the working directory, so it puts both back at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "data/CapturedReports.h"
#include "data/TempFolder.h"

#include "player/Charts.h"
#include "player/PlayerData.h"
#include "player/PlayerSkill.h"

TEST(ExpChartTest, ReadsKindAndValuePairs)
{
    std::map<std::string, int> chart;
    // Spaces, tabs and line ends all separate words. The text stops after Genbu, so that kind has
    // no number to read.
    std::istringstream in("Scanvenger 10\nBasher\t25 Scanvenger 12\nLeecher -4\nGenbu");
    ReadExpChart(in, chart);
    EXPECT_EQ(chart["Scanvenger"], 12); // a kind named twice keeps the later value
    EXPECT_EQ(chart["Basher"], 25);
    EXPECT_EQ(chart["Leecher"], 0); // negative EXP would ask for billions of orbs
    // at() throws on a missing key, where [] would add a 0 and hide that Genbu was never stored.
    EXPECT_EQ(chart.at("Genbu"), 0);
}

TEST(SoulChartTest, ExpandsWeightsIntoDrawableLists)
{
    std::map<std::string, std::vector<int>> chart;
    // A kind named again adds to its list: Leecher gets three 1s for Health, one 5 for Revive and
    // later one 4 for Defense. Sword is no soul word, so Dark gets two 0s, which are draws that
    // drop nothing.
    std::istringstream in("Leecher Health 3\n Revive 1 END\n"
                          "Basher Attack 0 END\n"
                          "Dark Sword 2 END\n"
                          "Leecher Defense 1 END\n"
                          "Statue Speed 1000000 END");
    ReadSoulChart(in, chart);
    EXPECT_EQ(chart["Leecher"], (std::vector<int>{1, 1, 1, 5, 4}));
    // count() looks without inserting, so it shows that a weight of 0 leaves no entry at all.
    EXPECT_EQ(chart.count("Basher"), 0u);
    EXPECT_EQ(chart["Dark"], (std::vector<int>{0, 0}));
    EXPECT_EQ(chart["Statue"].size(), static_cast<std::size_t>(kMaxSoulWeight));
}

TEST(SoulChartTest, WordsAreMatchedExactly)
{
    EXPECT_EQ(SoulTypeFromWord("Health"), SoulType::HEALTH);
    EXPECT_EQ(SoulTypeFromWord("Attack"), SoulType::ATTACK);
    EXPECT_EQ(SoulTypeFromWord("Speed"), SoulType::SPEED);
    EXPECT_EQ(SoulTypeFromWord("Defense"), SoulType::DEFENSE);
    EXPECT_EQ(SoulTypeFromWord("Revive"), SoulType::REVIVE);
    EXPECT_EQ(SoulTypeFromWord("health"), SoulType::NONE);
}

TEST(SoulChartTest, DropsComeFromTheKindsListOrNotAtAll)
{
    PlayerData record = gPlayerData;
    record.soulChart = {{"Leecher", {1, 1, 1, 5}}, {"Empty", {}}};
    for (int draw = 0; draw < 50; ++draw)
    {
        // The draw is random, so only membership of the list is checked, which holds for whatever
        // sequence comes up.
        const int type = record.DrawSoulDrop("Leecher");
        EXPECT_TRUE(type == SoulType::HEALTH || type == SoulType::REVIVE) << type;
    }
    EXPECT_EQ(record.DrawSoulDrop("Empty"), SoulType::NONE);
    EXPECT_EQ(record.DrawSoulDrop("Nobody"), SoulType::NONE);
}

// The charts are read where the game stands once it has found its data folder, not before main.
TEST(ChartFilesTest, AreReadFromTheDataFolderAndAMissingOneIsReported)
{
    const PlayerData saved = gPlayerData;
    const auto startedIn = std::filesystem::current_path();
    TempFolder game;
    std::filesystem::create_directories(game.Path() + "bin/data/enemy_data");
    game.Write("bin/data/enemy_data/ExpChart.txt", "Scanvenger 10\n");
    // The chart paths are relative, so the working directory decides which files are read.
    std::filesystem::current_path(game.Path());

    Reports reports = CaptureReports([] { gPlayerData.LoadCharts(); });
    EXPECT_EQ(gPlayerData.expChart, (std::map<std::string, int>{{"Scanvenger", 10}}));
    EXPECT_TRUE(gPlayerData.soulChart.empty());
    EXPECT_TRUE(reports.HasBox(std::string(kSoulChartPath) + " failed to load, continue loading..."));

    game.Write("bin/data/enemy_data/SoulChart.txt", "Leecher Health 2 END\n");
    reports = CaptureReports([] { gPlayerData.LoadCharts(); });
    EXPECT_TRUE(reports.boxes.empty());
    EXPECT_EQ(gPlayerData.soulChart["Leecher"], (std::vector<int>{1, 1})) << "read afresh, not appended";

    std::filesystem::current_path(startedIn);
    gPlayerData = saved;
}
