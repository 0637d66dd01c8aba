/*
 * Tests the parser that splits a definition string into an optional target and its key=value
 * pairs, and the helper that reads a fixed count of numbers. The pairs keep their written order,
 * and the problem text stays empty when everything was understood.
 */
#include <gtest/gtest.h>

#include "platform/TweakBarDefinition.h"

using platform::ParseTweakDefinition;

TEST(TweakBarDefinitionTest, ReadsTargetsAndPairsLeniently)
{
    struct Case
    {
        const char* text;
        const char* target;
        std::vector<std::pair<std::string, std::string>> pairs;
    };
    // A leading word with no equals sign is the target, so "GLOBAL fontsize=3" has one and " min=0
    // ..." has none. Values stay text, lose their single or double quotes and may have spaces
    // around the equals sign.
    const Case cases[] = {
        {"mapBar label='Map Tool Bar' color='255 0 255' size='230 260' position='10 10' movable=false", "mapBar",
         {{"label", "Map Tool Bar"}, {"color", "255 0 255"}, {"size", "230 260"}, {"position", "10 10"},
          {"movable", "false"}}},
        {"  myBar/TexturePath  readonly=true ", "myBar/TexturePath", {{"readonly", "true"}}},
        {" min=0 max=1 step=0.00395 group='Object Stats' label='Rotation' ", "",
         {{"min", "0"}, {"max", "1"}, {"step", "0.00395"}, {"group", "Object Stats"}, {"label", "Rotation"}}},
        {"group=Animation label = \"playAnimation\" key=SPACE ", "",
         {{"group", "Animation"}, {"label", "playAnimation"}, {"key", "SPACE"}}},
        {"GLOBAL fontsize=3", "GLOBAL", {{"fontsize", "3"}}},
        {"", "", {}},
    };
    for (const Case& c : cases)
    {
        const platform::TweakDefinition definition = ParseTweakDefinition(c.text);
        EXPECT_EQ(definition.target, c.target) << c.text;
        EXPECT_EQ(definition.pairs, c.pairs) << c.text;
        EXPECT_TRUE(definition.problem.empty()) << c.text;
    }
}

TEST(TweakBarDefinitionTest, BrokenPiecesAreReportedAndTheRestKept)
{
    const platform::TweakDefinition unclosed = ParseTweakDefinition("bar label='no end color='1 2 3'");
    EXPECT_EQ(unclosed.target, "bar");
    EXPECT_FALSE(unclosed.problem.empty());

    // "stray" has no value and "=lost" has no key. Both are dropped, while label=ok between them
    // is kept.
    const platform::TweakDefinition stray = ParseTweakDefinition("bar stray label=ok =lost");
    EXPECT_EQ(stray.pairs, (std::vector<std::pair<std::string, std::string>>{{"label", "ok"}}));
    EXPECT_FALSE(stray.problem.empty());

    int numbers[3] = {};
    EXPECT_TRUE(platform::ParseTweakNumbers(" 255 0  255 ", 3, numbers));
    EXPECT_EQ(numbers[2], 255);
    // The count must match exactly: with two wanted, one number is too few and three are too many.
    EXPECT_FALSE(platform::ParseTweakNumbers("10", 2, numbers));
    EXPECT_FALSE(platform::ParseTweakNumbers("10 20 30", 2, numbers));
}
