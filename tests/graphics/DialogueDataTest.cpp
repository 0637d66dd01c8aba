#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "graphics/DialogueData.h"

namespace
{
DialogData LoadScript()
{
    gEngine.config["dialogDataPath"] = "tests/data/records/dialog/";
    gEngine.config["dialogDataExt"] = ".txt";
    DialogData data;
    data.Init();
    data.Load("script");
    return data;
}

std::vector<std::pair<std::string, bool>> Play(DialogData& data, const std::string& section)
{
    std::vector<std::pair<std::string, bool>> shown;
    data.SelectSection(section);
    for (; data.currentLine < data.endLine; ++data.currentLine)
        shown.emplace_back(data.lines[data.currentLine].text, data.lines[data.currentLine].leftSpeaker);
    return shown;
}
}

TEST(DialogueDataTest, SectionsHoldTheirLinesWithoutTheSpeakerMark)
{
    DialogData data = LoadScript();
    const DialogSection& intro = data.sections.at("#intro");
    EXPECT_EQ(intro.leftPortrait, 0);
    EXPECT_EQ(intro.rightPortrait, 1);
    // Carriage returns are not part of a line and empty lines are dropped; a line of one character
    // shows as an empty line; a mark without its space loses the first letter.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Where am I?", true}, {"Somewhere safe.", false}, {"i", true}, {"#not a header", true}, {"", false}};
    EXPECT_EQ(Play(data, "#intro"), expected);
}

TEST(DialogueDataTest, OddHeadersAndNamesPlayAsNothing)
{
    DialogData data = LoadScript();
    // A header that does not read is passed over, and so are its lines.
    EXPECT_EQ(data.sections.size(), 2u);
    // The later of two sections with one key is the one played.
    EXPECT_EQ(Play(data, "#same"), (std::vector<std::pair<std::string, bool>>{{"second version", false}}));
    EXPECT_TRUE(Play(data, "#unknown").empty());
    EXPECT_EQ(data.sections.at("#unknown").leftPortrait, 0);

    DialogData missing;
    missing.path = "tests/data/records/dialog/";
    missing.ext = ".txt";
    missing.Load("no_such_script");
    EXPECT_TRUE(missing.lines.empty());
    EXPECT_TRUE(Play(missing, "#intro").empty());
}

TEST(DialogueDataTest, HeaderReadsTheFirstDigitsAfterEachDash)
{
    struct Case
    {
        const char* line;
        bool reads;
        const char* key;
        int left, right;
    };
    const Case cases[] = {
        {"#tutorialpart1 - 0 - 1", true, "#tutorialpart1", 0, 1},
        {"#level2Mid - 12 - 3x", true, "#level2Mid", 12, 3},
        {"#k -0 -1", true, "#", 0, 1},
        {"#nodashes 0 1", false, "", 0, 0},
        {"#onedash - 0", false, "", 0, 0},
        {"#nodigit - a - b", false, "", 0, 0},
        {"#-0-1", false, "", 0, 0},
        {"#x - 99999999999999999999 - 1", true, "#x", 1000000, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        std::string key;
        int left = 0, right = 0;
        EXPECT_EQ(ParseDialogHeader(c.line, key, left, right), c.reads);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}
