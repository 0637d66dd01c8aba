/*
 * Checks how the engine reads settings from text files into its config map and converts them on
 * request. The tests write small files, feed them to ReadConfigFile and look at the map or at the
 * typed getters, which warn on stderr and return the caller's default when a key has no usable
 * value.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/Engine.h"

namespace
{
class ConfigTest : public testing::Test
{
protected:
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is handed out for reading.
    std::string WriteFile(const std::string& name, const std::string& text)
    {
        const std::string path = testing::TempDir() + name;
        std::ofstream(path) << text;
        written.push_back(path);
        return path;
    }

    void TearDown() override
    {
        for (const std::string& path : written)
            std::remove(path.c_str());
    }

    Engine engine{"unused"};
    std::vector<std::string> written;
};
}

TEST_F(ConfigTest, LaterValuesReplaceEarlierOnesWithinAndAcrossFiles)
{
    // Keys and values are paired by whitespace alone, not by line: a tab, a newline or two pairs
    // on one line all work. The later gameState 5 replaces the 3.
    engine.ReadConfigFile(WriteFile("config.txt", "gameState 3\nscreenWidth\t800 gameState 5\n  logLevel 2"));
    engine.ReadConfigFile(WriteFile("controls.txt", "logLevel 7\nkey_board_jump 68\n"));

    EXPECT_EQ(engine.config.at("gameState"), "5");
    EXPECT_EQ(engine.config.at("screenWidth"), "800");
    EXPECT_EQ(engine.config.at("logLevel"), "7");
    EXPECT_EQ(engine.config.at("key_board_jump"), "68");
}

TEST_F(ConfigTest, ALastKeyWithoutAValueIsReportedAndGivesTheDefault)
{
    // An older value, to show that the dangling "c" in the file does not leave it in force.
    engine.config["c"] = "9";
    testing::internal::CaptureStderr();
    engine.ReadConfigFile(WriteFile("odd.txt", "a 1 b 2 c"));
    engine.ReadConfigFile(WriteFile("single.txt", "lonely"));
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("key \"c\" without a value"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("key \"lonely\" without a value"), std::string::npos);
    EXPECT_EQ(engine.config.at("b"), "2");
    // Captured just to keep the expected warnings out of the test's output.
    testing::internal::CaptureStderr();
    EXPECT_EQ(engine.GetConfigInt("c", 5), 5) << "not the value of the pair before it, nor an older one";
    EXPECT_EQ(engine.GetConfigString("lonely", "x"), "x");
    testing::internal::GetCapturedStderr();
}

TEST_F(ConfigTest, MissingFileAddsNothing)
{
    engine.ReadConfigFile(testing::TempDir() + "does_not_exist.txt");
    EXPECT_TRUE(engine.config.empty());
}

TEST_F(ConfigTest, ValuesConvertLikeTheCLibrary)
{
    struct Case
    {
        const char* text;
        int asInt;
        float asFloat;
    };
    // Conversion takes the leading number and ignores the rest, so "22abc" gives 22 and "abc"
    // gives 0 rather than the default of -1. An integer that is too large stops at 2147483647.
    const Case cases[] = {
        {"22abc", 22, 22.0f}, {"abc", 0, 0.0f}, {"-7", -7, -7.0f}, {"+4", 4, 4.0f},
        {"1.75", 1, 1.75f},   {"0.5x", 0, 0.5f}, {"99999999999", 2147483647, 99999999999.0f},
    };
    for (const Case& c : cases)
    {
        engine.config["value"] = c.text;
        EXPECT_EQ(engine.GetConfigInt("value", -1), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(engine.GetConfigFloat("value", -1.0f), c.asFloat) << c.text;
    }
}

TEST_F(ConfigTest, MissingOrEmptyKeyWarnsAndGivesTheDefault)
{
    // A key that is present with an empty value counts as missing.
    engine.config["empty"] = "";
    testing::internal::CaptureStderr();
    EXPECT_EQ(engine.GetConfigInt("absent", 1280), 1280);
    EXPECT_FLOAT_EQ(engine.GetConfigFloat("empty", 720.0f), 720.0f);
    EXPECT_EQ(engine.GetConfigString("absent", "./bin/data/controls.txt"), "./bin/data/controls.txt");
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("\"absent\""), std::string::npos);
    EXPECT_NE(warnings.find("\"empty\""), std::string::npos);
}
