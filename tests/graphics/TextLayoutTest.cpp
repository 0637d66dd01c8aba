#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/SpriteInfo.h"
#include "graphics/TextLayout.h"

namespace
{
struct Placed
{
    char c;
    float x, y;
};

// Every key of the glyph file at 0, then a few trims that tell characters apart.
std::unordered_map<std::string, std::string> GlyphConfig()
{
    std::unordered_map<std::string, std::string> config;
    const std::pair<char, char> ranges[] = {{'a', 'z'}, {'A', 'Z'}, {'0', '9'}, {'!', '@'}};
    for (const auto& range : ranges)
    {
        for (char c = range.first; c <= range.second; ++c)
        {
            config[std::string("character_") + c + "_l"] = "0";
            config[std::string("character_") + c + "_r"] = "0";
        }
    }
    config["character_i_l"] = "0.25";
    config["character_i_r"] = "0.5";
    config["character_A_l"] = "0.1";
    config["character_B_r"] = "0.2";
    config["character_7_l"] = "0.3";
    config["character_#_r"] = "0.4";
    return config;
}

// The glyph centres of a whole item, in drawing order (a skipped space is not drawn).
std::vector<Placed> Layout(const TextItem& item, const GlyphTable& glyphs)
{
    std::vector<Placed> placed;
    TextLayout layout(item, nullptr);
    while (layout.index != layout.length)
    {
        layout.PlaceGlyph(glyphs);
        placed.push_back({item.text[layout.index], layout.glyph[12], layout.glyph[13]});
        ++layout.index;
    }
    return placed;
}

TextItem Item(const std::string& text, int lineLength)
{
    TextItem item;
    item.text = text;
    item.lineLength = lineLength;
    item.position = Vector3(10.0f, 5.0f, 0.0f);
    item.scale = Vector3(2.0f, 3.0f, 0.0f);
    return item;
}
}

TEST(TextLayoutTest, GlyphTableGivesOwnPairsOrThePairOfI)
{
    const GlyphTable glyphs = ReadGlyphTable(GlyphConfig());
    const struct
    {
        char c;
        float left, right;
    } cases[] = {{'A', 0.1f, 0.0f}, {'B', 0.0f, 0.2f}, {'7', 0.3f, 0.0f}, {'#', 0.0f, 0.4f},
                 {'i', 0.25f, 0.5f}, {' ', 0.25f, 0.5f}, {'_', 0.25f, 0.5f}, {'[', 0.25f, 0.5f},
                 {'~', 0.25f, 0.5f}, {static_cast<char>(0xE9), 0.25f, 0.5f}, {'\n', 0.25f, 0.5f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(1, c.c));
        EXPECT_FLOAT_EQ(glyphs.Get(c.c).left, c.left);
        EXPECT_FLOAT_EQ(glyphs.Get(c.c).right, c.right);
    }
}

TEST(TextLayoutTest, MissingGlyphKeysCountAsZeroWithOneReport)
{
    auto config = GlyphConfig();
    config.erase("character_i_l");
    config.erase("character_@_r");
    config["character_a_l"] = "0.5x"; // trailing letters: the leading number counts
    testing::internal::CaptureStderr();
    const GlyphTable glyphs = ReadGlyphTable(config);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_FLOAT_EQ(glyphs.Get('i').left, 0.0f);
    EXPECT_FLOAT_EQ(glyphs.Get('a').left, 0.5f);
    EXPECT_NE(report.find("2 keys missing"), std::string::npos);
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1);
}

TEST(TextLayoutTest, GlyphsAreSpacedByTheirTrims)
{
    const GlyphTable glyphs = ReadGlyphTable(GlyphConfig());
    const std::vector<Placed> placed = Layout(Item("ABi", 10), glyphs);
    ASSERT_EQ(placed.size(), 3u);
    // The first centre sits its left trim in from the item's x; then (1 - r(k) - l(k+1)) cells apart.
    EXPECT_FLOAT_EQ(placed[0].x, 10.0f - 0.1f * 2.0f);
    EXPECT_FLOAT_EQ(placed[1].x - placed[0].x, (1.0f - 0.0f - 0.0f) * 2.0f);
    EXPECT_FLOAT_EQ(placed[2].x - placed[1].x, (1.0f - 0.2f - 0.25f) * 2.0f);
    EXPECT_FLOAT_EQ(placed[2].y, 5.0f);
}

TEST(TextLayoutTest, WordWrapBreaksAtSpacesByCharacterPosition)
{
    const GlyphTable glyphs = ReadGlyphTable(GlyphConfig());
    const struct
    {
        const char* text;
        int lineLength;
        const char* drawn; // the drawn characters, '|' where a new line starts
    } cases[] = {
        {"A B", 1, "A B"},          // no space after this one: the last word never moves
        {"aa bb cc", 4, "aa|bb cc"}, // the next space (5) lies in a later block than this one (2)
        {"a b c d", 2, "a|b|c d"},
        {" x y", 1, "|x y"},
        {"aa bb cc", 0, "aa bb cc"}, // no wrap, and no division by zero
        {"aa bb cc", -3, "aa bb cc"},
        {"", 4, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.lineLength));
        const TextItem item = Item(c.text, c.lineLength);
        std::string drawn;
        float lineY = item.position.y;
        float lineStartX = 0.0f;
        for (const Placed& p : Layout(item, glyphs))
        {
            if (p.y < lineY)
            {
                drawn += '|';
                EXPECT_FLOAT_EQ(p.y, lineY - item.scale.y);
                lineY = p.y;
                lineStartX = p.x;
                // A new line starts back at the item's x, less the skipped space's left trim.
                EXPECT_FLOAT_EQ(lineStartX, item.position.x - glyphs.Get(' ').left * item.scale.x);
            }
            drawn += p.c;
        }
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST(TextLayoutTest, GlyphFrameUsesTheCharactersCellOrFrameZero)
{
    SpriteInfo font;
    font.frameSize = Vector3(0.125f, 0.25f, 0.0f);
    font.frameOffsets = {Vector3(0.0f, 0.0f, 0.0f), Vector3(0.125f, 0.0f, 0.0f), Vector3(0.25f, 0.5f, 0.0f)};
    font.animations["A"] = AnimationRange(2.0f, 2.0f, 0.0f);
    font.animations["B"] = AnimationRange(40.0f, 40.0f, 0.0f); // past the sheet's frames
    TextItem item = Item("AB?", 10);
    TextLayout layout(item, &font);
    const float expected[][2] = {{0.25f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    for (const auto& offset : expected)
    {
        layout.GlyphFrame();
        EXPECT_FLOAT_EQ(layout.glyphTexture[0], 0.125f);
        EXPECT_FLOAT_EQ(layout.glyphTexture[5], 0.25f);
        EXPECT_FLOAT_EQ(layout.glyphTexture[12], offset[0]);
        EXPECT_FLOAT_EQ(layout.glyphTexture[13], offset[1]);
        ++layout.index;
    }
    // Looking up a character the sheet lacks adds nothing to the font's description.
    EXPECT_EQ(font.animations.size(), 2u);
}
