/*
 * Checks the loaders that turn JSON records into the global enemy, bullet, destructible and event
 * tables, and the one that fills a PlayerInfo owned by the caller. The folder loaders take a
 * directory, read its "*.json" files and store records under their Name; a bad file is reported
 * and skipped without stopping the rest. Tests copy good records into a TempFolder, damage them
 * where needed, and run the loader inside CaptureReports, so that both the stored data and the
 * messages can be compared.
 */
#include <gtest/gtest.h>

#include "data/TypeRecords.h"
#include "data/CapturedReports.h"
#include "data/TempFolder.h"

namespace
{
const std::string kTypes = "tests/data/records/types/";

class TypeRecordsTest : public testing::Test
{
protected:
    // The tables are globals that keep their records from one test to the next. Checks such as a
    // size of 1 or an empty event table hold only if they start out empty.
    void SetUp() override
    {
        gEnemyInfoTable.clear();
        gBulletInfoTable.clear();
        gDestructInfoTable.clear();
        gEventInfoTable.clear();
    }
};
}

TEST_F(TypeRecordsTest, GoodFilesFillEveryKindOfField)
{
    // A loader goes through a whole folder, so the four kinds get one folder apiece and may all
    // use the same file name.
    TempFolder enemies, bullets, blocks, events;
    enemies.Write("a.json", ReadWholeFile(kTypes + "enemy.json"));
    bullets.Write("a.json", ReadWholeFile(kTypes + "bullet.json"));
    blocks.Write("a.json", ReadWholeFile(kTypes + "destructible.json"));
    events.Write("a.json", ReadWholeFile(kTypes + "event.json"));
    const Reports output = CaptureReports([&] {
        LoadEnemyInfoDir(enemies.Path());
        LoadBulletInfoDir(bullets.Path());
        LoadDestructInfoDir(blocks.Path());
        LoadEventInfoDir(events.Path());
    });
    EXPECT_TRUE(output.Quiet());

    const EnemyInfo& basher = gEnemyInfoTable.at("Basher");
    EXPECT_EQ(basher.TextureType, 300);
    EXPECT_FLOAT_EQ(basher.HitDamage, 7.5f);
    EXPECT_FLOAT_EQ(basher.Health, 100.0f); // a float written as an integer
    EXPECT_EQ(basher.MoveDirection, -1);
    EXPECT_FLOAT_EQ(basher.ImpactOnPlayer.y, 15.0f);
    // The file gives this vector only as x and y, and z must then come out as 0.
    EXPECT_EQ(basher.ImpactOnPlayer.z, 0.0f);
    EXPECT_TRUE(basher.IsPatroling);
    EXPECT_FALSE(basher.IsChasing);

    const BulletInfo& bullet = gBulletInfoTable.at("LeecherBullet");
    EXPECT_TRUE(bullet.Destroyable);
    EXPECT_FLOAT_EQ(bullet.Range, 80.0f);
    EXPECT_FLOAT_EQ(gDestructInfoTable.at("RockBlock").AABBScale.x, 8.0f);
    EXPECT_FLOAT_EQ(gEventInfoTable.at("Torch").Rotation, 0.25f);

    // The player's record goes into the object passed in, not into a table, so it is loaded by
    // file path.
    PlayerInfo player;
    EXPECT_TRUE(CaptureReports([&] { LoadPlayerInfo(kTypes + "player.json", player); }).Quiet());
    EXPECT_EQ(player.Name, "Vesker");
    EXPECT_EQ(player.JumpCounter, 2);
    EXPECT_FLOAT_EQ(player.Position.x, 1.5f);
    EXPECT_FLOAT_EQ(player.Position.y, -2.0f);
    EXPECT_TRUE(player.UpdateGravity);
    EXPECT_FLOAT_EQ(player.PlayerAOERadius, 6.0f);
}

TEST_F(TypeRecordsTest, DefaultsMatchTheGameObjectTypesOfEachKind)
{
    EXPECT_EQ(EnemyInfo{}.GameObjType, 8);
    EXPECT_EQ(EnemyInfo{}.TextureType, 999);
    EXPECT_EQ(EnemyInfo{}.LayerType, 4);
    EXPECT_EQ(DestructInfo{}.GameObjType, 12);
    EXPECT_EQ(DestructInfo{}.TextureType, 999);
    EXPECT_EQ(DestructInfo{}.LayerType, 3);
    // A kind placed by a level but given by no file reads as a default record.
    EXPECT_EQ(gEnemyInfoTable["Missing"].Name, "");
    // The lookup above already added "Missing" to the table, since operator[] creates an absent
    // entry, so this reads that stored record.
    EXPECT_EQ(gEnemyInfoTable["Missing"].TextureType, 999);
}

// Each bad file is skipped with its report, and the good file beside it still loads.
TEST_F(TypeRecordsTest, BadFilesAreReportedAndSkipped)
{
    const std::string good = ReadWholeFile(kTypes + "enemy.json");
    struct Case
    {
        const char* fault;
        std::string text;
        // A piece of the message expected for this fault; it names the member where one is to
        // blame.
        const char* detail;
    };
    // Number types are checked in one direction: an integer may stand for a float, as Health does
    // in the good file, but 4.0 is refused for the integer LayerType. The last case is two million
    // open brackets, which must end in a parser error and not use up the stack.
    const Case cases[] = {
        {"parse error", ReplaceOnce(good, "}", ""), "parser error"},
        {"empty file", "", "parser error"},
        {"missing member", ReplaceOnce(good, "\"HitUpCounter\": 2,", ""), "\"HitUpCounter\" is missing"},
        {"int written as float", ReplaceOnce(good, "\"LayerType\": 4", "\"LayerType\": 4.0"), "\"LayerType\" is not"},
        {"bool written as int", ReplaceOnce(good, "\"IsHit\": false", "\"IsHit\": 0"), "\"IsHit\" is not"},
        {"string written as number", ReplaceOnce(good, "\"Basher\"", "7"), "\"Name\" is not"},
        {"xy without y", ReplaceOnce(good, "{\"x\": 20, \"y\": 15}", "{\"x\": 20}"), "\"ImpactOnPlayer\" is not"},
        {"root value not an object", "{\"EnemyInfo\": [1, 2]}", "\"EnemyInfo\" is not"},
        {"nested two million deep", std::string(2000000, '['), "parser error"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        // Without this, the "Hono" stored by the case before would satisfy the last check even if
        // this case loaded nothing.
        gEnemyInfoTable.clear();
        TempFolder folder;
        const std::string bad = folder.Write("bad.json", c.text);
        // The good file gets another Name, so the table shows which of the two files was stored.
        folder.Write("good.json", ReplaceOnce(good, "\"Basher\"", "\"Hono\""));
        const Reports output = CaptureReports([&] { LoadEnemyInfoDir(folder.Path()); });
        EXPECT_TRUE(output.HasBox(bad + " failed to load, continue loading..."));
        // The detail may arrive on either channel, printed or in a box, so both are searched.
        EXPECT_TRUE(output.Printed(c.detail) || output.BoxContains(c.detail)) << output.err;
        EXPECT_EQ(gEnemyInfoTable.count("Basher"), 0u);
        EXPECT_EQ(gEnemyInfoTable.count("Hono"), 1u);
    }
}

TEST_F(TypeRecordsTest, FolderAndFileLevelCases)
{
    const Reports missingFolder = CaptureReports([] { LoadBulletInfoDir("tests/data/records/no_such_folder/"); });
    EXPECT_TRUE(missingFolder.HasBox("No files found!"));

    TempFolder folder;
    folder.Write("notes.txt", "not a record");
    folder.Write("other.json", "{\"SomethingElse\": {}}");
    const std::string base = ReadWholeFile(kTypes + "destructible.json");
    // Health is changed from 30 to 1 so that the value found below can be traced to this file.
    folder.Write("first.json", ReplaceOnce(base, "\"Health\": 30", "\"Health\": 1"));
    const Reports output = CaptureReports([&] { LoadDestructInfoDir(folder.Path()); });
    // A file without the root key is passed over silently; only "*.json" files count.
    EXPECT_TRUE(output.Quiet());
    // Three files go in and one record comes out: notes.txt has the wrong extension and other.json
    // lacks the root key.
    ASSERT_EQ(gDestructInfoTable.size(), 1u);
    EXPECT_FLOAT_EQ(gDestructInfoTable.at("RockBlock").Health, 1.0f);

    // An event file that fails reports on standard error only, without a message box of its own.
    TempFolder events;
    // The root key is right but the record holds nothing except its Name, so it counts as a failed
    // file, not as one to pass over.
    const std::string bad = events.Write("bad.json", "{\"EventInfo\": {\"Name\": \"Flare\"}}");
    const Reports eventOutput = CaptureReports([&] { LoadEventInfoDir(events.Path()); });
    EXPECT_TRUE(eventOutput.Printed(bad + " failed to load, continue loading..."));
    EXPECT_TRUE(eventOutput.boxes.empty());
    // The record had a valid Name, yet nothing is stored under it when the rest is missing.
    EXPECT_TRUE(gEventInfoTable.empty());
}

TEST_F(TypeRecordsTest, PlayerInfoIsLeftAsItWasWhenItsFileFails)
{
    TempFolder folder;
    const std::string incomplete =
        folder.Write("player.json", ReplaceOnce(ReadWholeFile(kTypes + "player.json"), "\"AirSlash\": false", ""));
    // Two ways to fail: a file that isn't there, and one that has lost its AirSlash entry.
    const std::string paths[] = {folder.Path() + "absent.json", incomplete};
    for (const std::string& path : paths)
    {
        SCOPED_TRACE(path);
        PlayerInfo info;
        info.Speed = 3.0f;
        const Reports output = CaptureReports([&] { LoadPlayerInfo(path, info); });
        EXPECT_TRUE(output.HasBox(path + " failed to load, continue loading..."));
        EXPECT_FLOAT_EQ(info.Speed, 3.0f);
        // The damaged file still carries the name "Vesker", so an empty Name shows that no part of
        // a failed file reaches the caller's object.
        EXPECT_EQ(info.Name, "");
    }
}

TEST_F(TypeRecordsTest, AFolderIsNoFileToRead)
{
    TempFolder folder;
    // The directory's name ends in ".json", so the name alone can't rule it out; the loader must
    // also see that it is no file.
    std::filesystem::create_directory(folder.Path() + "trap.json");
    const Reports output = CaptureReports([&] { LoadEnemyInfoDir(folder.Path()); });
    EXPECT_TRUE(output.HasBox("No files found!"));
    PlayerInfo info;
    const Reports player = CaptureReports([&] { LoadPlayerInfo(folder.Path() + "trap.json", info); });
    // Given the directory's path directly, the player loader treats it like a file that can't be
    // opened: one line printed and the usual box.
    EXPECT_TRUE(player.Printed("File not found or cannot be opened!"));
    EXPECT_TRUE(player.HasBox(folder.Path() + "trap.json failed to load, continue loading..."));
}
