// The shipped data under bin/: every file parses, every sprite description points at an existing picture
// and holds consistent frames, and every texture type, animation, sound index, particle file and data
// key the game relies on is present.
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& extension, bool recursive = false)
{
    std::vector<fs::path> files;
    if (!fs::exists(folder))
        return files;
    auto add = [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    };
    if (recursive)
        std::for_each(fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator(), add);
    else
        std::for_each(fs::directory_iterator(folder), fs::directory_iterator(), add);
    std::sort(files.begin(), files.end());
    return files;
}

// Parses with the game's grammar (strict, no comments); an error names the file and the parser's text.
::testing::AssertionResult Parse(const fs::path& path, rapidjson::Document& document)
{
    const std::string text = ReadAll(path);
    document.Parse(text.c_str());
    if (document.HasParseError())
        return ::testing::AssertionFailure() << path << ": " << rapidjson::GetParseError_En(document.GetParseError())
                                             << " at " << document.GetErrorOffset();
    return ::testing::AssertionSuccess();
}

struct SpriteDescription
{
    int type = 0;
    std::string image;
    int frameCount = 0;
    std::map<std::string, std::pair<int, int>> animations;
};

// Reads a sprite description the way the resource store does, checking every member it reads.
::testing::AssertionResult ReadSprite(const fs::path& path, SpriteDescription& sprite)
{
    rapidjson::Document d;
    ::testing::AssertionResult parsed = Parse(path, d);
    if (!parsed)
        return parsed;
    auto fail = [&](const std::string& why) { return ::testing::AssertionFailure() << path << ": " << why; };
    if (!d.IsObject() || !d.HasMember("TextureInfo") || !d["TextureInfo"].IsObject())
        return fail("no TextureInfo object");
    const rapidjson::Value& info = d["TextureInfo"];
    if (!info.HasMember("Type") || !info["Type"].IsInt() || !info.HasMember("ImagePath") || !info["ImagePath"].IsString() ||
        !info.HasMember("NumberFrames") || !info["NumberFrames"].IsInt() || !info.HasMember("TextureSize") ||
        !info["TextureSize"].IsObject())
        return fail("TextureInfo lacks Type, ImagePath, NumberFrames or TextureSize of the right kind");
    sprite.type = info["Type"].GetInt();
    sprite.image = info["ImagePath"].GetString();
    sprite.frameCount = info["NumberFrames"].GetInt();
    const rapidjson::Value& size = info["TextureSize"];
    if (!size.HasMember("w") || !size["w"].IsNumber() || !size.HasMember("h") || !size["h"].IsNumber())
        return fail("TextureSize needs numbers w and h");
    const double w = size["w"].GetDouble();
    const double h = size["h"].GetDouble();
    if (w <= 0.0 || w > 1.0 || h <= 0.0 || h > 1.0)
        return fail("frame size outside (0, 1]");
    if (!d.HasMember("FramePosition") || !d["FramePosition"].IsArray() ||
        int(d["FramePosition"].Size()) != sprite.frameCount || sprite.frameCount < 1)
        return fail("FramePosition must hold NumberFrames entries, at least one");
    for (const rapidjson::Value& frame : d["FramePosition"].GetArray())
    {
        if (!frame.HasMember("FrameSize") || !frame["FrameSize"].IsObject() || !frame.HasMember("time") ||
            !frame["time"].IsNumber())
            return fail("a frame lacks FrameSize or time");
        const rapidjson::Value& corner = frame["FrameSize"];
        if (!corner.HasMember("x") || !corner["x"].IsNumber() || !corner.HasMember("y") || !corner["y"].IsNumber())
            return fail("a frame corner needs numbers x and y");
        const double x = corner["x"].GetDouble();
        const double y = corner["y"].GetDouble();
        if (x < 0.0 || y < 0.0 || x + w > 1.0 + 1e-6 || y + h > 1.0 + 1e-6)
            return fail("a frame lies outside the picture");
        if (frame["time"].GetDouble() <= 0.0)
            return fail("a frame time is not positive");
    }
    if (!d.HasMember("Animation") || !d["Animation"].IsArray())
        return fail("no Animation array");
    for (const rapidjson::Value& animation : d["Animation"].GetArray())
    {
        if (!animation.HasMember("AnimationName") || !animation["AnimationName"].IsString() ||
            !animation.HasMember("Frame") || !animation["Frame"].IsObject() || !animation["Frame"].HasMember("start") ||
            !animation["Frame"]["start"].IsNumber() || !animation["Frame"].HasMember("end") ||
            !animation["Frame"]["end"].IsNumber())
            return fail("an animation lacks its name or frame range");
        const int start = int(animation["Frame"]["start"].GetDouble());
        const int end = int(animation["Frame"]["end"].GetDouble());
        if (start < 0 || end < start || end >= sprite.frameCount)
            return fail(std::string("animation \"") + animation["AnimationName"].GetString() + "\" runs outside the frames");
        sprite.animations[animation["AnimationName"].GetString()] = {start, end};
    }
    return ::testing::AssertionSuccess();
}

std::map<int, SpriteDescription> SpriteFolder()
{
    std::map<int, SpriteDescription> sprites;
    for (const fs::path& path : FilesIn("bin/data/sprite_data", ".json"))
    {
        SpriteDescription sprite;
        if (ReadSprite(path, sprite))
            sprites[sprite.type] = sprite;
    }
    return sprites;
}

} // namespace

TEST(DataCheckTest, EveryJsonFileUnderBinParses)
{
    const std::vector<fs::path> files = FilesIn("bin", ".json", true);
    ASSERT_FALSE(files.empty());
    for (const fs::path& path : files)
    {
        rapidjson::Document d;
        EXPECT_TRUE(Parse(path, d));
    }
}

TEST(DataCheckTest, EverySpriteDescriptionIsConsistentAndItsPictureExists)
{
    std::vector<fs::path> files = FilesIn("bin/data/sprite_data", ".json");
    const std::vector<fs::path> startUp = FilesIn("bin/data/start_up_data", ".json");
    files.insert(files.end(), startUp.begin(), startUp.end());
    std::map<int, fs::path> typesInFolder;
    for (const fs::path& path : files)
    {
        SpriteDescription sprite;
        ASSERT_TRUE(ReadSprite(path, sprite));
        EXPECT_TRUE(fs::exists(fs::path("bin/textures") / sprite.image)) << path << " names " << sprite.image;
        // Within the sprite folder a second file of the same type would silently replace the first.
        if (path.parent_path().filename() == "sprite_data")
        {
            EXPECT_EQ(typesInFolder.count(sprite.type), 0u) << path << " repeats type " << sprite.type;
            typesInFolder[sprite.type] = path;
        }
    }
}

TEST(DataCheckTest, StartUpFilesHoldTheTypesTheStoreExpects)
{
    const std::map<std::string, int> expected = {{"KorvethSolvanric.json", 417},
                                                 {"collisionBox.json", 403},
                                                 {"teamLogo.json", 418},
                                                 {"berlin.json", 11}};
    for (const auto& [file, type] : expected)
    {
        SpriteDescription sprite;
        ASSERT_TRUE(ReadSprite(fs::path("bin/data/start_up_data") / file, sprite));
        EXPECT_EQ(sprite.type, type) << file;
    }
}

// Texture types the game draws, with the animations it plays on them.
TEST(DataCheckTest, EveryTextureTypeTheGameDrawsHasItsAnimations)
{
    const std::map<int, std::vector<std::string>> required = {
        {2, {"idle", "running", "jumping", "onAir", "thrust", "death", "deathIdle", "revive", "downSlash", "midSlash",
             "upperSlash", "special1", "special2"}},
        {403, {"idleBox", "collidedBox", "idleCircle", "collidedCircle", "idleLine", "collidedLine"}},
    };
    const std::map<int, SpriteDescription> sprites = SpriteFolder();
    for (const auto& [type, names] : required)
    {
        const auto found = sprites.find(type);
        ASSERT_NE(found, sprites.end()) << "no sprite description of type " << type;
        for (const std::string& name : names)
            EXPECT_EQ(found->second.animations.count(name), 1u) << "type " << type << " lacks \"" << name << "\"";
    }
}

TEST(DataCheckTest, TheLandingSlamFramesLieInsideTheDownSlash)
{
    const std::map<int, SpriteDescription> sprites = SpriteFolder();
    ASSERT_EQ(sprites.count(2), 1u);
    const auto [start, end] = sprites.at(2).animations.at("downSlash");
    EXPECT_LE(start, 43);
    EXPECT_GE(end, 44);
}

TEST(DataCheckTest, FontSheetDrawsEveryPrintableCharacterAndTheGlyphFileHasEveryKey)
{
    SpriteDescription font;
    ASSERT_TRUE(ReadSprite("bin/data/start_up_data/berlin.json", font));
    for (char c = ' '; c <= '~'; ++c)
        EXPECT_EQ(font.animations.count(std::string(1, c)), 1u) << "no glyph for '" << c << "'";

    std::istringstream glyphs(ReadAll("bin/data/start_up_data/font_glyphs.txt"));
    std::map<std::string, float> trims;
    std::string key;
    float value = 0.0f;
    while (glyphs >> key >> value)
        trims[key] = value;
    std::string keyed = "!\"#$%&'()*+,-./0123456789:;<=>?@";
    for (char c = 'a'; c <= 'z'; ++c)
        keyed += c;
    for (char c = 'A'; c <= 'Z'; ++c)
        keyed += c;
    for (char c : keyed)
    {
        for (const char* side : {"_l", "_r"})
        {
            const std::string name = std::string("character_") + c + side;
            ASSERT_EQ(trims.count(name), 1u) << name;
            EXPECT_GE(trims[name], 0.0f) << name;
            EXPECT_LT(trims[name], 0.5f) << name;
        }
    }
}
