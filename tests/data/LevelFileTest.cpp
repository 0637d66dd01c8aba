/*
 * Checks the level files from both ends: reading the sample level and broken copies of it,
 * formatting entries as exact text, and writing a whole level and reading it back. Most checks go
 * through ReadObjects, which turns one section's file into entries, and ExpectSameEntry, which
 * compares two of them. The last tests make a save fail at the event file, once while it is being
 * written and once while it is being put in place, and look at what is left in the folder. Broken
 * files and failing saves run inside CaptureReports, so that the messages can be checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/CapturedReports.h"
#include "data/FullDisk.h"
#include "data/LevelFileReader.h"
#include "data/LevelFileWriter.h"
#include "data/TempFolder.h"

namespace
{
const std::string kSample = "tests/data/records/levels/sample";

// The file name is base plus the suffix that belongs to the section. A failed read is recorded
// with EXPECT, since ASSERT cannot be used in a function that returns a value. The entries come
// back either way, so callers check the size before they index into them.
std::vector<LevelObjectEntry> ReadObjects(const std::string& base, LevelObjectFile file, bool editorMode = false)
{
    std::vector<LevelObjectEntry> entries;
    EXPECT_EQ(ReadLevelObjectFile(base + LevelFileSuffix(file), file, editorMode, entries), LevelFileRead::Read);
    return entries;
}

// Compares position and scale by x and y only, because the level text holds no z for them. Floats
// are compared with a tolerance of a few rounding steps, since they pass through decimal text.
void ExpectSameEntry(const LevelObjectEntry& a, const LevelObjectEntry& b)
{
    EXPECT_EQ(a.objectName, b.objectName);
    EXPECT_EQ(a.gameObject, b.gameObject);
    EXPECT_EQ(a.gameLayer, b.gameLayer);
    EXPECT_EQ(a.textureType, b.textureType);
    EXPECT_EQ(a.objectFactory, b.objectFactory);
    EXPECT_FLOAT_EQ(a.position.x, b.position.x);
    EXPECT_FLOAT_EQ(a.position.y, b.position.y);
    EXPECT_FLOAT_EQ(a.scale.x, b.scale.x);
    EXPECT_FLOAT_EQ(a.scale.y, b.scale.y);
    EXPECT_EQ(a.flipHorizontal, b.flipHorizontal);
    EXPECT_FLOAT_EQ(a.direction, b.direction);
}
}

TEST(LevelFileTest, ReadsEachFileOfALevel)
{
    std::vector<CollisionLineEntry> lines;
    // The collision file has its own reader and entry type, so ReadObjects cannot be used for it.
    // The size is asserted first because the next lines index into the vector.
    ASSERT_EQ(ReadCollisionFile(kSample + kCollisionSuffix, lines), LevelFileRead::Read);
    ASSERT_EQ(lines.size(), 2u); // "Normal" is not needed
    EXPECT_FLOAT_EQ(lines[1].end.x, 12.5f);
    EXPECT_FLOAT_EQ(lines[1].end.y, 4.0f);

    const auto props = ReadObjects(kSample, LevelObjectFile::Props);
    ASSERT_EQ(props.size(), 2u);
    // The second argument is the editor mode the entries were read with. The same first element
    // counts as the player start with false here and as an ordinary prop with true further down.
    EXPECT_TRUE(IsPlayerStart(props[0], false));
    EXPECT_EQ(props[0].gameLayer, 5);
    EXPECT_FLOAT_EQ(props[0].position.x, -4.0f);
    // Any factory but "PlayerFactory" makes a prop.
    EXPECT_FALSE(IsPlayerStart(props[1], false));
    EXPECT_EQ(props[1].objectName, "Tree");
    EXPECT_EQ(props[1].textureType, 205);
    EXPECT_TRUE(props[1].flipHorizontal);
    EXPECT_FLOAT_EQ(props[1].direction, 0.5f);
    // The editor shows the player start as a prop of its own name.
    const auto editorProps = ReadObjects(kSample, LevelObjectFile::Props, true);
    EXPECT_FALSE(IsPlayerStart(editorProps[0], true));
    EXPECT_EQ(editorProps[0].objectName, "Vesker");
    EXPECT_FLOAT_EQ(editorProps[0].scale.x, 10.0f);

    const auto enemies = ReadObjects(kSample, LevelObjectFile::Enemy);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0].objectName, "Basher");
    EXPECT_TRUE(enemies[0].flipHorizontal);

    // Elements of another factory are passed over, and need none of the keys a placed element needs.
    const auto events = ReadObjects(kSample, LevelObjectFile::Event);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].objectName, "Torch");
    const auto blocks = ReadObjects(kSample, LevelObjectFile::Destructible);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_FLOAT_EQ(blocks[0].scale.y, 12.0f);
    EXPECT_FLOAT_EQ(blocks[0].direction, 1.5f);
}

// A bad file places nothing at all, reports on the console and leaves the caller free to go on.
TEST(LevelFileTest, BadFilesAreRefusedWhole)
{
    // Each faulty text below is the good sample with one thing changed, so a refusal can only come
    // from that change.
    const std::string props = ReadWholeFile(kSample + "_Props.json");
    const std::string lines = ReadWholeFile(kSample + "_Collision.json");
    struct Case
    {
        // Only a label for SCOPED_TRACE; it plays no part in the check.
        const char* fault;
        bool collision;
        std::string text; // empty with missing: no file at all
        bool missing;
        // Part of the expected message, looked for both on the console and in the message boxes.
        const char* printed;
    };
    // The removed texture type, 205, belongs to the second prop. The first prop is complete by
    // then, so this case shows that entries already read are dropped as well. The quoted "2" shows
    // that a number given as a string is not converted.
    const Case cases[] = {
        {"missing file", false, "", true, "File not found or cannot be opened!"},
        {"parse error", false, ReplaceOnce(props, "]", ""), false, "parser error"},
        {"missing member of the second element", false, ReplaceOnce(props, "\"TextureType\"   : 205,", ""), false,
         "\"TextureType\" is missing"},
        {"wrong type", false, ReplaceOnce(props, "\"GameLayer\"\t   : 2", "\"GameLayer\"\t   : \"2\""), false,
         "\"GameLayer\" is not"},
        {"root not an array", false, "{\"Props\": {}}", false, "\"Props\" is not"},
        {"element not an object", false, "{\"Props\": [3]}", false, "element 0"},
        {"collision end missing y", true, ReplaceOnce(lines, "{\"x\": 12.5, \"y\" : 4}", "{\"x\": 12.5}"), false,
         "\"End\" is not"},
        {"collision missing file", true, "", true, "File not found or cannot be opened!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        // A new folder for each case, so the cases for a missing file cannot find one written by
        // an earlier case.
        TempFolder folder;
        const std::string path = folder.Path() + (c.collision ? "a_Collision.json" : "a_Props.json");
        if (!c.missing)
            folder.Write(c.collision ? "a_Collision.json" : "a_Props.json", c.text);
        std::vector<CollisionLineEntry> readLines;
        std::vector<LevelObjectEntry> readProps;
        // Starts as Read, so the check for Failed below passes only if the reader really returned
        // it.
        LevelFileRead result = LevelFileRead::Read;
        // Fills result and one of the two vectors by reference; the vector of the other kind stays
        // empty, which is why both can be checked for every case.
        const Reports reports = CaptureReports([&] {
            result = c.collision ? ReadCollisionFile(path, readLines)
                                 : ReadLevelObjectFile(path, LevelObjectFile::Props, false, readProps);
        });
        EXPECT_EQ(result, LevelFileRead::Failed);
        EXPECT_TRUE(reports.Printed(c.printed) || reports.BoxContains(c.printed)) << reports.err;
        EXPECT_TRUE(readLines.empty());
        EXPECT_TRUE(readProps.empty());
    }

    // A file without its root key, or with an empty array, places nothing and counts as read.
    TempFolder folder;
    std::vector<LevelObjectEntry> entries;
    // Both calls share entries, so the one check at the end covers them together.
    EXPECT_EQ(ReadLevelObjectFile(folder.Write("e.json", "{\"Other\": []}"), LevelObjectFile::Enemy, false, entries),
              LevelFileRead::Read);
    EXPECT_EQ(ReadLevelObjectFile(folder.Write("f.json", "{\"Enemy\": []}"), LevelObjectFile::Enemy, false, entries),
              LevelFileRead::Read);
    EXPECT_TRUE(entries.empty());
}

TEST(LevelFileTest, NumbersAndNamesAreWrittenAsTheToolsExpect)
{
    // Numbers carry at most six significant digits: 123456789 becomes 1.23457e+08 and a third
    // becomes 0.333333, while 100 gets no decimal point. Infinity has no form in JSON and is
    // written as 0.
    const std::pair<float, const char*> numbers[] = {
        {0.5f, "0.5"}, {100.0f, "100"}, {1e-05f, "1e-05"}, {-2.25f, "-2.25"}, {123456789.0f, "1.23457e+08"},
        {0.1f, "0.1"}, {1.0f / 3.0f, "0.333333"}, {std::numeric_limits<float>::infinity(), "0"},
    };
    for (const auto& [value, text] : numbers)
        EXPECT_EQ(FormatLevelNumber(value), text);
    // Quote, backslash and newline each turn into a two-character escape, so a name cannot end its
    // string early or break the line.
    EXPECT_EQ(EscapeJsonString("a \"b\" \\ c\n"), "a \\\"b\\\" \\\\ c\\n");

    // The z parts are left out of the text. The expected string is compared byte for byte, down to
    // the tabs, the space before the colon after "y" and the one after the normal's closing brace.
    CollisionLineEntry line;
    line.start = Vector3(1, 2, 0);
    line.end = Vector3(-1, 2, 0);
    line.normal = Vector3(0, 1, 0);
    EXPECT_EQ(FormatCollisionFile({line}), "{\n\"Collision\": [\n{\n"
                                           "\"Start\"\t   :  {\"x\": 1, \"y\" : 2},\n"
                                           "\"End\"\t   :  {\"x\": -1, \"y\" : 2},\n"
                                           "\"Normal\"\t   :  {\"x\": 0, \"y\" : 1} \n}]\n}\n");
    LevelObjectEntry enemy;
    enemy.objectName = "Basher";
    enemy.gameObject = 8;
    enemy.gameLayer = 4;
    enemy.textureType = 300;
    enemy.position = Vector3(5, 0.5f, 0);
    enemy.scale = Vector3(12, 12, 0);
    enemy.flipHorizontal = true;
    // The same entry twice shows the separator: a comma follows the first element and none follows
    // the last. Direction is never set here and comes out as 0.
    EXPECT_EQ(FormatLevelObjectFile(LevelObjectFile::Enemy, {enemy, enemy}),
              "{\n\"Enemy\": [\n"
              "{\n\"ObjectName\"\t   : \"Basher\",\n\"GameObject\"\t   : 8,\n\"GameLayer\"\t   : 4,\n"
              "\"TextureType\"   : 300,\n\"Position\"\t   :  {\"x\": 5, \"y\" : 0.5},\n"
              "\"Scale\"\t\t   :  {\"x\": 12, \"y\" : 12},\n\"FlipHorizontal\":  true,\n\"Direction\"     : 0\n},\n"
              "{\n\"ObjectName\"\t   : \"Basher\",\n\"GameObject\"\t   : 8,\n\"GameLayer\"\t   : 4,\n"
              "\"TextureType\"   : 300,\n\"Position\"\t   :  {\"x\": 5, \"y\" : 0.5},\n"
              "\"Scale\"\t\t   :  {\"x\": 12, \"y\" : 12},\n\"FlipHorizontal\":  true,\n\"Direction\"     : 0\n}"
              "]\n}\n");
    // With no entries the array brackets are still written, so the file stays valid JSON.
    EXPECT_EQ(FormatTexturesFile({}), "{\"Texture\": [\n]\n}\n");
}

TEST(LevelFileTest, WrittenLevelReadsBackTheSame)
{
    // Builds the level from the sample and then changes what the sample does not cover. The props
    // are read in editor mode, here and again after the save, so that the player start is compared
    // in the same form.
    LevelFileSet level;
    ReadCollisionFile(kSample + kCollisionSuffix, level.lines);
    level.props = ReadObjects(kSample, LevelObjectFile::Props, true);
    level.props[0].objectFactory = kPlayerFactory;
    level.props[1].objectFactory = kPropsFactory;
    // Quotes in a name have to be escaped on writing and restored on reading for the comparison
    // below to hold.
    level.props[1].objectName = "Sign \"north\"";
    level.enemies = ReadObjects(kSample, LevelObjectFile::Enemy);
    // The enemy and block readers take no texture type (and enemies no scale) from the file; the
    // writer gets them from the live objects.
    level.enemies[0].scale = Vector3(12, 12, 0);
    level.enemies[0].textureType = 300;
    level.destructibles = ReadObjects(kSample, LevelObjectFile::Destructible);
    level.destructibles[0].textureType = 450;
    // Two objects of one texture type name their sprite file once.
    level.destructibles.push_back(level.destructibles[0]);

    TempFolder folder;
    const std::string base = folder.Path() + "level1-1";
    std::vector<int> askedTypes;
    // The writer asks this callback for the sprite file of a texture type. Recording each question
    // shows which types were asked for and how often.
    ASSERT_TRUE(WriteLevelFiles(base, level, [&](int type) {
        askedTypes.push_back(type);
        return "sprite" + std::to_string(type) + ".json";
    }));
    // 100 and 205 come from the props, 300 from the enemy and 450 from the two blocks, which lead
    // to a single question.
    EXPECT_EQ(askedTypes, (std::vector<int>{100, 205, 300, 450}));

    std::vector<CollisionLineEntry> lines;
    ASSERT_EQ(ReadCollisionFile(base + kCollisionSuffix, lines), LevelFileRead::Read);
    ASSERT_EQ(lines.size(), level.lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
    {
        EXPECT_FLOAT_EQ(lines[i].start.x, level.lines[i].start.x);
        EXPECT_FLOAT_EQ(lines[i].end.y, level.lines[i].end.y);
    }
    const auto props = ReadObjects(base, LevelObjectFile::Props, true);
    ASSERT_EQ(props.size(), 2u);
    ExpectSameEntry(props[0], level.props[0]);
    ExpectSameEntry(props[1], level.props[1]);
    const auto enemies = ReadObjects(base, LevelObjectFile::Enemy);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0].objectName, "Basher");
    // The enemy reader does not take the scale, so the written value can be seen only in the raw
    // text.
    EXPECT_NE(ReadWholeFile(base + "_Enemy.json").find("\"Scale\"\t\t   :  {\"x\": 12, \"y\" : 12}"), std::string::npos);
    // The empty event section is still written, as an empty array.
    EXPECT_EQ(ReadWholeFile(base + "_Event.json"), "{\n\"Event\": [\n]\n}\n");
    EXPECT_TRUE(ReadObjects(base, LevelObjectFile::Event).empty());
    // Not const, because the texture type is filled in by hand before the whole entry is compared.
    auto blocks = ReadObjects(base, LevelObjectFile::Destructible);
    ASSERT_EQ(blocks.size(), 2u);
    blocks[1].textureType = level.destructibles[1].textureType; // not taken from a block's file
    ExpectSameEntry(blocks[1], level.destructibles[1]);
    // One element for each type asked for, in the order of the questions, with the name the
    // callback returned.
    EXPECT_EQ(ReadWholeFile(base + "_Textures.json"),
              "{\"Texture\": [\n{\n\"fileName\"\t   : \"sprite100.json\"\n},\n{\n\"fileName\"\t   : \"sprite205.json\"\n},\n"
              "{\n\"fileName\"\t   : \"sprite300.json\"\n},\n{\n\"fileName\"\t   : \"sprite450.json\"\n}]\n}\n");
}

namespace
{
// Saves a level whose only entries are in its event file (the sample's props) over base, where
// something keeps the event file from being written or put in place.
void ExpectTheSaveToFailAtTheEventFile(const std::string& base)
{
    // With the other lists empty, the event file is the only large one. The props serve as events
    // because the test needs only entries that take up room.
    LevelFileSet level;
    level.events = ReadObjects(kSample, LevelObjectFile::Props, true);
    // Starts as true, so the check below passes only if the writer returned false.
    bool written = true;
    const Reports reports =
        CaptureReports([&] { written = WriteLevelFiles(base, level, [](int) { return std::string("x.json"); }); });
    EXPECT_FALSE(written);
    // The box has to name the event file itself, which shows that the save got as far as that file
    // and stopped there.
    EXPECT_TRUE(reports.HasBox("Failed to create save file\n" + base + "_Event.json"));
}
}

// A file that cannot be written stops the save before any file of the level is replaced.
TEST(LevelFileTest, FailedWriteLeavesTheSavedLevelAsItWas)
{
    TempFolder folder;
    const std::string base = folder.Path() + "cave";
    const std::string oldProps = folder.Write("cave_Props.json", "{\"Props\": []}");
    {
        // Room for the empty files written before the event file, not for the event file.
        const FullDisk disk(200);
        ExpectTheSaveToFailAtTheEventFile(base);
    }
    EXPECT_EQ(ReadWholeFile(oldProps), "{\"Props\": []}");
    // The folder must hold the old props file and nothing else, although the files ahead of the
    // event file had already been written.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename(), "cave_Props.json") << "no new file and no side file is left";
}

// A file that cannot be put in place after others already were: those get their old contents back.
TEST(LevelFileTest, FailedRenameRestoresTheSavedLevel)
{
    TempFolder folder;
    const std::string base = folder.Path() + "cave";
    const std::string oldCollision = folder.Write("cave_Collision.json", "old collision");
    const std::string oldProps = folder.Write("cave_Props.json", "old props");
    // Makes a directory with the event file's name and another directory inside it. A file cannot
    // be renamed onto a directory, and one that is not empty cannot be removed by a plain delete
    // either.
    std::filesystem::create_directories(base + "_Event.json/in the way");
    ExpectTheSaveToFailAtTheEventFile(base);
    // The two old texts are not valid level files, so finding them unchanged means the old
    // contents were kept as bytes and not read and written anew.
    EXPECT_EQ(ReadWholeFile(oldCollision), "old collision");
    EXPECT_EQ(ReadWholeFile(oldProps), "old props");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        left.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    // cave_Event.json in this list is the directory that blocked the save.
    EXPECT_EQ(left, (std::vector<std::string>{"cave_Collision.json", "cave_Event.json", "cave_Props.json"}))
        << "no new file without an old one stays, nor any temporary one";
}
