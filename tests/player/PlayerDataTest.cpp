/*
 * Checks the player's record: the level table, gaining EXP, the bonuses from skills, and the save
 * file. Save writes the record as labelled values and Load reads them back, turning a damaged file
 * into a new game and pulling stray values into range. The fixture copies the global record before
 * each of its tests, gives the test its own save path and starts from fresh progress, so the tests
 * can change the global freely. Files pass through small helpers that work on raw bytes, which
 * lets line ends and junk be compared exactly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/CapturedReports.h"
#include "engine/GameStateManager.h"
#include "player/PlayerData.h"
#include "player/SaveFile.h"

namespace
{
// Uses the folder named by the environment variable, or /tmp when it is not set. The folder is not
// created here.
std::string ArtifactPath(const std::string& name)
{
    const char* dir = std::getenv("QRV_TEST_ARTIFACTS");
    return std::string(dir ? dir : "/tmp") + "/" + name;
}

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole file. The stream closes on return, so a Load straight afterwards sees the
// complete text.
void WriteAll(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Every test works on the global record and puts it back afterwards.
class PlayerDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The copy has to come first: it also holds the save path, which the next statement
        // replaces.
        saved_ = gPlayerData;
        // ctest runs the tests side by side: each gets a save file of its own.
        gPlayerData.savePath =
            ArtifactPath(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_save.txt");
        // A file left by an earlier run would otherwise be taken for this test's save. Removing
        // one that does not exist does no harm.
        std::remove(gPlayerData.savePath.c_str());
        gPlayerData.ResetProgress();
    }
    // Puts back the save path together with the progress. Save files stay on disk until the next
    // run removes them.
    void TearDown() override { gPlayerData = saved_; }

    PlayerData saved_;
};
}

TEST(LevelStatsTest, FollowTheLevelTable)
{
    struct Row
    {
        int level, levelExp;
        float maxHealth, attack, defense;
    };
    // The EXP needed is the level times 100. Health, attack and defence rise unevenly, so each
    // level is listed: defence changes only at levels 4 and 8.
    const Row rows[] = {{1, 100, 200, 35, 0},  {2, 200, 210, 40, 0},  {3, 300, 220, 50, 0},  {4, 400, 230, 55, 5},
                        {5, 500, 260, 60, 5},  {6, 600, 270, 70, 5},  {7, 700, 280, 75, 5},  {8, 800, 290, 80, 10},
                        {9, 900, 300, 90, 10}, {10, 1000, 330, 95, 10}};
    for (const Row& row : rows)
    {
        const LevelStats stats = StatsAtLevel(row.level);
        EXPECT_EQ(stats.levelExp, row.levelExp) << "level " << row.level;
        EXPECT_EQ(stats.maxHealth, row.maxHealth) << "level " << row.level;
        EXPECT_EQ(stats.attack, row.attack) << "level " << row.level;
        EXPECT_EQ(stats.defense, row.defense) << "level " << row.level;
    }
}

TEST_F(PlayerDataTest, ANewRecordStartsAtLevelOne)
{
    EXPECT_EQ(gPlayerData.Level, 1);
    EXPECT_EQ(gPlayerData.CurrExp, 0);
    EXPECT_EQ(gPlayerData.LevelExp, 100);
    EXPECT_EQ(gPlayerData.MaxHealth, 200.0f);
    EXPECT_EQ(gPlayerData.CurrHealth, 200.0f);
    EXPECT_EQ(gPlayerData.Attack, 35.0f);
    EXPECT_EQ(gPlayerData.Defense, 0.0f);
    EXPECT_EQ(gPlayerData.SkillPoints, 0);
    // Ten skills, each at level 0. The tests index this list with the PlayerSkill values, so its
    // size matters as much as its contents.
    EXPECT_EQ(gPlayerData.skills, std::vector<int>(10, 0));
}

TEST_F(PlayerDataTest, GainingExpLevelsUpKeepingEveryPointAboveTheThreshold)
{
    gPlayerData.CurrExp = 95;
    gPlayerData.AddExp(10);
    EXPECT_EQ(gPlayerData.Level, 2);
    // 95 + 10 = 105; level one costs 100, and the 5 left over count towards level two.
    EXPECT_EQ(gPlayerData.CurrExp, 5);
    EXPECT_EQ(gPlayerData.LevelExp, 200);
    EXPECT_EQ(gPlayerData.SkillPoints, 1);
    EXPECT_EQ(gPlayerData.MaxHealth, 210.0f);

    // Every point carries over, across as many levels as it pays for.
    struct Case
    {
        int startExp;
        unsigned gained;
        int level;
        int exp;
    };
    // 350 pays 100 and 200 and leaves 50 at level 3. 299 leaves 199, one short of the next level.
    // 4500 is the sum of 100 to 900 and reaches level 10 exactly; with 5000 the other 500 stay as
    // EXP, as there is no level beyond.
    const Case cases[] = {{90, 150, 2, 140}, {0, 350, 3, 50}, {0, 299, 2, 199}, {0, 4500, 10, 0}, {0, 5000, 10, 500}};
    for (const Case& c : cases)
    {
        gPlayerData.ResetProgress();
        gPlayerData.CurrExp = c.startExp;
        gPlayerData.AddExp(c.gained);
        EXPECT_EQ(gPlayerData.Level, c.level) << c.startExp << " + " << c.gained;
        EXPECT_EQ(gPlayerData.CurrExp, c.exp) << c.startExp << " + " << c.gained;
        // Each level gained gives one skill point, also when several come from one payment.
        EXPECT_EQ(gPlayerData.SkillPoints, c.level - 1);
    }
}

TEST_F(PlayerDataTest, LevellingThroughTheChartStopsAtTen)
{
    // Each pickup gives exactly what the current level still lacks. Nine of them reach level ten;
    // the rest show that a full bar there raises nothing further.
    for (int pickup = 0; pickup < 40; ++pickup)
        gPlayerData.AddExp(static_cast<unsigned>(gPlayerData.LevelExp - gPlayerData.CurrExp));
    EXPECT_EQ(gPlayerData.Level, 10);
    EXPECT_EQ(gPlayerData.SkillPoints, 9);
    EXPECT_EQ(gPlayerData.MaxHealth, 330.0f);
    EXPECT_EQ(gPlayerData.Attack, 95.0f);
    EXPECT_EQ(gPlayerData.Defense, 10.0f);

    const int before = gPlayerData.CurrExp;
    gPlayerData.AddExp(5000);
    EXPECT_EQ(gPlayerData.Level, 10);
    // At the top level EXP still adds up past the threshold; it is neither capped nor spent.
    EXPECT_EQ(gPlayerData.CurrExp, before + 5000);
}

TEST_F(PlayerDataTest, ExpWithoutAPlayerIsLost)
{
    // GainExp reaches the record only through a hero, unlike AddExp, so this test means something
    // only while none exists.
    ASSERT_EQ(gGameStateManager.player, nullptr);
    GainExp(500);
    EXPECT_EQ(gPlayerData.CurrExp, 0);
    EXPECT_EQ(gPlayerData.Level, 1);
}

TEST_F(PlayerDataTest, AttackBonusAndDefenseFractionFollowTheSkills)
{
    gPlayerData.skills[PlayerSkill::BLADE_MASTERY] = 2;
    gPlayerData.skills[PlayerSkill::COMBO_FRENZY] = 2;
    gPlayerData.skills[PlayerSkill::SOUL_BLADE] = 1;
    // Blade mastery gives 0.5 and the one soul held 0.3; a combo of 9 adds nothing yet.
    EXPECT_FLOAT_EQ(gPlayerData.AttackBonus(9, 1), 0.8f);
    // A combo of 20 adds 0.5 to those 0.8. Two lines on, 15 adds 0.25, so the combo pays for each
    // full ten and not for each hit.
    EXPECT_FLOAT_EQ(gPlayerData.AttackBonus(20, 1), 1.3f);
    EXPECT_FLOAT_EQ(gPlayerData.AttackBonus(20, 0), 1.0f);
    EXPECT_FLOAT_EQ(gPlayerData.AttackBonus(15, 0), 0.75f);

    gPlayerData.skills[PlayerSkill::BLADE_MASTERY] = 3; // not a level: counts for nothing
    // The other skills are still set, but a combo of 0 and no souls give them nothing to work on.
    EXPECT_FLOAT_EQ(gPlayerData.AttackBonus(0, 0), 0.0f);

    // Defence is 0 here, so the 0.05 comes from the first level of the soul skill with one soul
    // held.
    EXPECT_FLOAT_EQ(gPlayerData.DefenseFraction(1), 0.05f);
    gPlayerData.skills.assign(10, 0);
    EXPECT_FLOAT_EQ(gPlayerData.DefenseFraction(0), 0.0f);
    // Souls alone give no defence while the skill is at level 0.
    EXPECT_FLOAT_EQ(gPlayerData.DefenseFraction(3), 0.0f);
    gPlayerData.Defense = 10.0f;
    gPlayerData.skills[PlayerSkill::TOUGHEN_BODY] = 2;
    gPlayerData.skills[PlayerSkill::SOUL_BLADE] = 2;
    // 0.10 from defence, 0.25 from the toughened body and 0.10 from two souls at the second skill
    // level.
    EXPECT_FLOAT_EQ(gPlayerData.DefenseFraction(2), 0.45f);
}

TEST_F(PlayerDataTest, ANewGameWritesTheSaveInItsKnownLayout)
{
    gPlayerData.NewGame();
    // The spacing is part of the layout, down to the tab after MaxHealth, because the comparison
    // is byte for byte.
    const std::string expected = "Level      1\nCurrExp    0\nLevelExp   100\n\nSkillPoints   0\n\n"
                                 "CurrHealth 200\nMaxHealth \t200\n\nAttack     35\nDefense    0\n\n"
                                 "SKILL_SOUL_CAPACITY     0\nSKILL_SOUL_MASTERY      0\nSKILL_SOUL_EXTENSION    0\n"
                                 "SKILL_SOUL_BLADE        0\nSKILL_SOUL_SYNCHRO      0\n\n"
                                 "SKILL_TOUGHEN_BODY      0\nSKILL_BLADE_MASTERY     0\nSKILL_SWIFT_FOOTWORK    0\n"
                                 "SKILL_BLOOD_LUST        0\nSKILL_COMBO_FRENZY      0\n\n"
                                 "Saved_Level     0\n\nSoulsData_SIZE 0\n\n";
    EXPECT_EQ(ReadAll(gPlayerData.savePath), expected);
    // No half-way file may be left beside the save once the write is done.
    EXPECT_FALSE(std::ifstream(gPlayerData.savePath + ".tmp").good());
}

TEST_F(PlayerDataTest, ASavedRecordReadsBackEqual)
{
    // Save does nothing without this flag, and the Load below would then find no file.
    gPlayerData.saveEnabled = true;
    gPlayerData.Level = 7;
    gPlayerData.CurrExp = 123;
    gPlayerData.LevelExp = 700;
    gPlayerData.SkillPoints = 2;
    // 37.5 has an exact binary form, so it can be compared for equality after the trip through
    // text.
    gPlayerData.CurrHealth = 37.5f;
    gPlayerData.MaxHealth = 280.0f;
    gPlayerData.Attack = 75.0f;
    gPlayerData.Defense = 5.0f;
    // The values are mixed, so that two skills written or read in the wrong order would show up.
    gPlayerData.skills = {2, 1, 0, 1, 2, 0, 1, 2, 0, 1};
    gPlayerData.Saved_Level = 4;
    gPlayerData.heldSoulTypes = {1, 1, 5};
    gPlayerData.Save();
    // The soul types follow their count on one line, with two spaces after each, the last one
    // included.
    EXPECT_NE(ReadAll(gPlayerData.savePath).find("SoulsData_SIZE 3\n1  1  5  \n"), std::string::npos);

    // The reset between Save and Load wipes the values, so whatever matches afterwards came from
    // the file. The save path has to survive that reset.
    const PlayerData written = gPlayerData;
    gPlayerData.ResetProgress();
    gPlayerData.Load();
    EXPECT_EQ(gPlayerData.Level, written.Level);
    EXPECT_EQ(gPlayerData.CurrExp, written.CurrExp);
    EXPECT_EQ(gPlayerData.LevelExp, written.LevelExp);
    EXPECT_EQ(gPlayerData.SkillPoints, written.SkillPoints);
    EXPECT_EQ(gPlayerData.CurrHealth, written.CurrHealth);
    EXPECT_EQ(gPlayerData.MaxHealth, written.MaxHealth);
    EXPECT_EQ(gPlayerData.Attack, written.Attack);
    EXPECT_EQ(gPlayerData.Defense, written.Defense);
    EXPECT_EQ(gPlayerData.skills, written.skills);
    EXPECT_EQ(gPlayerData.Saved_Level, written.Saved_Level);
    EXPECT_EQ(gPlayerData.heldSoulTypes, written.heldSoulTypes);
}

TEST_F(PlayerDataTest, LineEndsAndBlankLinesPlayNoPart)
{
    // The skills are labelled A to J here: the reader goes by the order of the values and takes
    // any word as a label.
    const std::string tokens[] = {"Level 3", "CurrExp 10", "LevelExp 300", "SkillPoints 2", "CurrHealth 150",
                                  "MaxHealth 220", "Attack 50", "Defense 0", "A 1", "B 0", "C 0", "D 0", "E 0",
                                  "F 0", "G 0", "H 0", "I 0", "J 2", "Saved_Level 5", "SoulsData_SIZE 2", "4  2"};
    std::string crlf, packed;
    for (const std::string& line : tokens)
    {
        crlf += line + "\r\n\r\n";
        packed += line + "\n";
    }
    // The first text has carriage returns and a blank line after each entry, the second has
    // neither; both must load the same.
    for (const std::string& text : {crlf, packed})
    {
        WriteAll(gPlayerData.savePath, text);
        gPlayerData.ResetProgress();
        gPlayerData.Load();
        EXPECT_EQ(gPlayerData.Level, 3);
        EXPECT_EQ(gPlayerData.CurrHealth, 150.0f);
        EXPECT_EQ(gPlayerData.skills[PlayerSkill::SOUL_CAPACITY], 1);
        EXPECT_EQ(gPlayerData.skills[PlayerSkill::COMBO_FRENZY], 2);
        EXPECT_EQ(gPlayerData.Saved_Level, 5u);
        EXPECT_EQ(gPlayerData.heldSoulTypes, (std::vector<int>{4, 2}));
    }
}

TEST_F(PlayerDataTest, AMissingShortOrCorruptSaveLoadsAsANewGame)
{
    // A valid save is written to memory first, and most cases below damage it in one place. That
    // way the damage, and not some other fault in the text, is what Load turns down.
    std::ostringstream full;
    PlayerData written = gPlayerData;
    written.Level = 5;
    written.heldSoulTypes = {2, 3};
    WriteSaveFile(written, full);
    const std::string good = full.str();

    struct Case
    {
        const char* what;
        std::string text;
    };
    // In the second cut the count still says two souls while only one follows. The junk is given
    // its length so that the zero byte ending the literal goes into the file too: 12 characters
    // and the zero make 13.
    const Case cases[] = {
        {"empty", ""},
        {"cut after the health", good.substr(0, good.find("Attack"))},
        {"cut inside the souls", good.substr(0, good.rfind("3  "))},
        {"a word for a number", "Level one" + good.substr(good.find('\n'))},
        {"a number with rubbish behind it", "Level 5x" + good.substr(good.find('\n'))},
        {"not a number for health", good.substr(0, good.find("CurrHealth")) + "CurrHealth nan\n" +
                                        good.substr(good.find("MaxHealth"))},
        {"a soul count beyond any holder", good.substr(0, good.find("SoulsData_SIZE")) + "SoulsData_SIZE 4000000\n"},
        {"binary junk", std::string("\x01\x02\xff\xfe garbage", 13)},
    };
    const std::string keptAs = gPlayerData.savePath + ".bad";
    for (const Case& c : cases)
    {
        WriteAll(gPlayerData.savePath, c.text);
        // These values differ from a new game's, so a Load that left the old record in place would
        // fail the checks.
        gPlayerData.Level = 9;
        gPlayerData.heldSoulTypes = {6};
        const Reports reports = CaptureReports([] { gPlayerData.Load(); });
        EXPECT_EQ(gPlayerData.Level, 1) << c.what;
        EXPECT_EQ(gPlayerData.LevelExp, 100) << c.what;
        EXPECT_TRUE(gPlayerData.heldSoulTypes.empty()) << c.what;
        // The player's file survives the new game's first save, and the player is told where.
        EXPECT_TRUE(reports.BoxContains("it is kept as " + keptAs)) << c.what;
        // The save after the failed load is what could overwrite the player's file; the copy must
        // still hold the original bytes.
        gPlayerData.Save();
        EXPECT_EQ(ReadAll(keptAs), c.text) << c.what;
    }
    // Each case replaced the copy of the one before, so a single file is left to remove.
    std::remove(keptAs.c_str());

    // With no file at all there is nothing to keep. The record still becomes a new game, and
    // saving is on afterwards.
    std::remove(gPlayerData.savePath.c_str());
    gPlayerData.Level = 9;
    gPlayerData.Load();
    EXPECT_EQ(gPlayerData.Level, 1);
    EXPECT_TRUE(gPlayerData.saveEnabled);
}

TEST_F(PlayerDataTest, ValuesOutOfRangeAreBroughtIntoRange)
{
    // All of this parses, so it is not a corrupt save: each value is corrected by itself and the
    // rest of the progress is kept.
    WriteAll(gPlayerData.savePath, "Level 42 CurrExp -5 LevelExp 0 SkillPoints -1 CurrHealth 900 MaxHealth -3 "
                                   "Attack -40 Defense 500 a 3 b -1 c 0 d 0 e 0 f 0 g 0 h 0 i 0 j 0 "
                                   "Saved_Level 99 SoulsData_SIZE 3 5 9 0");
    gPlayerData.Load();
    EXPECT_EQ(gPlayerData.Level, 10);
    EXPECT_EQ(gPlayerData.CurrExp, 0);
    // Level 42 becomes 10, and the unusable values are replaced by those of level 10. 900 health
    // is then cut to that level's maximum of 330.
    EXPECT_EQ(gPlayerData.LevelExp, 1000);
    EXPECT_EQ(gPlayerData.SkillPoints, 0);
    EXPECT_EQ(gPlayerData.MaxHealth, 330.0f);
    EXPECT_EQ(gPlayerData.CurrHealth, 330.0f);
    EXPECT_EQ(gPlayerData.Attack, 95.0f) << "the saved level's own";
    EXPECT_EQ(gPlayerData.Defense, 10.0f) << "not a defence that turns hits into heals";
    // A skill goes no higher than 2 and no lower than 0, so 3 becomes 2 and -1 becomes 0.
    EXPECT_EQ(gPlayerData.skills[0], 2);
    EXPECT_EQ(gPlayerData.skills[1], 0);
    // A saved level out of range falls back to 0 and is not cut to the nearest valid one.
    EXPECT_EQ(gPlayerData.Saved_Level, 0u);
    // 9 and 0 are no soul types a hero can hold, so they are dropped and the list shrinks from
    // three to one.
    EXPECT_EQ(gPlayerData.heldSoulTypes, std::vector<int>{5});
}

TEST_F(PlayerDataTest, OnlyAGameBegunFromTheMenuWritesTheSave)
{
    WriteAll(gPlayerData.savePath, "the player's real save");
    // With the flag off, Save must leave the file as it is, even though the path is valid and can
    // be written.
    gPlayerData.saveEnabled = false;
    gPlayerData.Save();
    EXPECT_EQ(ReadAll(gPlayerData.savePath), "the player's real save");
}

TEST_F(PlayerDataTest, AFailedWriteKeepsTheLastSave)
{
    // The folder does not exist, so the write fails when the file is opened. Save has to return
    // normally, since an exception would fail the test.
    gPlayerData.savePath = ArtifactPath("no_such_folder/QRVSave.txt");
    gPlayerData.saveEnabled = true;
    gPlayerData.Save();
    EXPECT_FALSE(std::ifstream(gPlayerData.savePath).good());
}
