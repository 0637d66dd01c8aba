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
    std::vector<std::string> skillIcons = {"IconBase", "Choice"};
    for (const char* icon : {"Capacity", "Mastery", "Time", "SBlade", "Synchro", "Defence", "Attack", "Speed",
                             "LifeSteal", "Combo"})
        for (char level : {'0', '1', '2'})
            skillIcons.push_back(std::string(icon) + level);
    const std::map<int, std::vector<std::string>> required = {
        {1, {}}, // the moon, and every soul's first picture
        {2, {"idle", "running", "jumping", "onAir", "thrust", "death", "deathIdle", "revive", "downSlash", "midSlash",
             "upperSlash", "special1", "special2"}},
        {6, {}},
        {20, {"idle"}},
        {26, {}},
        {29, {}},
        {31, {}}, {32, {}}, {33, {}}, {34, {}}, {35, {}},
        {36, {"idle"}},
        {37, {"idle", "sideSlice", "upSlice", "downSlice", "spinSlice"}},
        {50, {}},
        {200, {}},
        {304, {}},
        {402, {}},
        {403, {"idleBox", "collidedBox", "idleCircle", "collidedCircle", "idleLine", "collidedLine"}},
        {404, {"idle"}}, {405, {"idle"}}, {406, {"idle"}}, {408, {"idle", "damaged"}}, {420, {"idle"}},
        {409, {}},
        {414, {"idle"}}, {415, {"idle"}}, {416, {"idle"}},
        {421, {}},
        {422, skillIcons},
        {424, {"idle", "change", "finish"}},
        {425, {}},
        {500, {}}, {501, {}}, {502, {}}, {503, {}}, {504, {}}, {505, {}},
        {540, {}}, {541, {}}, {542, {}}, {543, {}}, {545, {}}, {546, {}},
        {544, {"idle", "slice", "downSlice"}},
        {600, {}}, {601, {}},
        {999, {}},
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

namespace
{

enum class Kind
{
    Int,
    Unsigned,
    Number,
    Bool,
    String,
    Xy,
};

bool HasKind(const rapidjson::Value& object, const char* key, Kind kind)
{
    if (!object.IsObject() || !object.HasMember(key))
        return false;
    const rapidjson::Value& v = object[key];
    switch (kind)
    {
    case Kind::Int:
        return v.IsInt();
    case Kind::Unsigned:
        return v.IsUint();
    case Kind::Number:
        return v.IsNumber();
    case Kind::Bool:
        return v.IsBool();
    case Kind::String:
        return v.IsString();
    case Kind::Xy:
        return v.IsObject() && v.HasMember("x") && v["x"].IsNumber() && v.HasMember("y") && v["y"].IsNumber();
    }
    return false;
}

void ExpectKeys(const rapidjson::Value& object, const std::vector<std::pair<const char*, Kind>>& keys,
                const std::string& where)
{
    for (const auto& [key, kind] : keys)
        EXPECT_TRUE(HasKind(object, key, kind)) << where << ": \"" << key << "\" missing or of another kind";
}

} // namespace

TEST(DataCheckTest, SoundListNamesExistingWavesForEverySoundTheGamePlays)
{
    std::istringstream list(ReadAll("bin/data/sound_list.txt"));
    std::map<int, int> kinds;
    int index = 0;
    std::string file;
    int kind = 0;
    while (list >> index >> file >> kind)
    {
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 125);
        EXPECT_EQ(kinds.count(index), 0u) << "index " << index << " listed twice";
        EXPECT_TRUE(kind == 0 || kind == 1) << file;
        kinds[index] = kind;
        const std::string wave = ReadAll(fs::path("bin/sounds") / file);
        ASSERT_GE(wave.size(), 44u) << file;
        EXPECT_EQ(wave.substr(0, 4), "RIFF") << file;
        EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ") << file;
    }
    // Effects the hero and the level-up play, and the tutorial's music stream.
    for (int effect : {0, 1, 2, 3, 4, 6, 62})
        EXPECT_EQ(kinds.count(effect) ? kinds[effect] : -1, 1) << "effect " << effect;
    EXPECT_EQ(kinds.count(10) ? kinds[10] : -1, 0) << "the cave's music";
}

TEST(DataCheckTest, ParticleEffectFilesHoldEveryMemberWithItsKind)
{
    const std::vector<std::pair<const char*, Kind>> keys = {
        {"SpawnPosType", Kind::Int},    {"SpawnVelType", Kind::Int},     {"UpdateVelType", Kind::Int},
        {"TextureType", Kind::Int},     {"Layer", Kind::Int},            {"BlendMode", Kind::Int},
        {"Modulation", Kind::Unsigned}, {"Radius", Kind::Xy},            {"DirectionLow", Kind::Number},
        {"DirectionHigh", Kind::Number}, {"SpeedLow", Kind::Number},     {"SpeedHigh", Kind::Number},
        {"ParticlePerTick", Kind::Int}, {"TimePerTick", Kind::Number},   {"LifeTime", Kind::Number},
        {"Gravity", Kind::Number},      {"ScaleOutBool", Kind::Bool},    {"ScaleOutType", Kind::Int},
        {"ScaleOutDur", Kind::Number},  {"ScaleLow", Kind::Number},      {"ScaleHigh", Kind::Number},
        {"ScaleRate", Kind::Number},    {"OpacityInType", Kind::Int},    {"OpacityOutType", Kind::Int},
        {"FadeInBool", Kind::Bool},     {"FadeInDur", Kind::Number},     {"FadeInRate", Kind::Number},
        {"FadeOutBool", Kind::Bool},    {"FadeOutDur", Kind::Number},    {"FadeOutRate", Kind::Number},
        {"OpacityMin", Kind::Number},   {"OpacityMax", Kind::Number},    {"OpacityStart", Kind::Number},
    };
    const std::map<int, SpriteDescription> sprites = SpriteFolder();
    for (const char* name : {"levelUp.json", "webPlayer.json"})
    {
        rapidjson::Document d;
        ASSERT_TRUE(Parse(fs::path("bin/data/particle_data") / name, d));
        ASSERT_TRUE(d.IsObject() && d.HasMember("ParticleData")) << name;
        ExpectKeys(d["ParticleData"], keys, name);
        if (HasKind(d["ParticleData"], "TextureType", Kind::Int))
        {
            EXPECT_EQ(sprites.count(d["ParticleData"]["TextureType"].GetInt()), 1u) << name << " draws a missing texture";
        }
    }
}

TEST(DataCheckTest, PlayerRecordHoldsEveryKeyWithItsKind)
{
    rapidjson::Document d;
    ASSERT_TRUE(Parse("bin/data/player_data/player.json", d));
    ASSERT_TRUE(d.IsObject() && d.HasMember("PlayerInfo"));
    std::vector<std::pair<const char*, Kind>> keys = {
        {"GameObjType", Kind::Int},       {"TextureType", Kind::Int},          {"LayerType", Kind::Int},
        {"Position", Kind::Xy},           {"Scale", Kind::Xy},                 {"Rotation", Kind::Number},
        {"Speed", Kind::Number},          {"JumpPow", Kind::Number},           {"LagTime", Kind::Number},
        {"ComboTimer", Kind::Number},     {"Timer", Kind::Number},             {"JumpCounter", Kind::Int},
        {"MoveDirection", Kind::Int},     {"Gravity", Kind::Number},           {"Name", Kind::String},
        {"PlayerCirclePos", Kind::Xy},    {"PlayerCircleRadius", Kind::Number}, {"PlayerSwordCirclePos", Kind::Xy},
        {"PlayerSwordCircleRadius", Kind::Number}, {"PlayerBodyCirclePos", Kind::Xy},
        {"PlayerBodyCircleRadius", Kind::Number},  {"PlayerAOECirclePos", Kind::Xy}, {"PlayerAOERadius", Kind::Number},
    };
    for (const char* impact : {"xHitImpact_x", "xHitImpact_y", "yHitImpact_x", "yHitImpact_y", "yAirImpact_x",
                               "yAirImpact_y"})
        keys.push_back({impact, Kind::Number});
    for (const char* flag : {"IsSlashing", "IsMoving", "IsOnPlatform", "IsJumping", "Invulnerable", "UpdateGravity",
                             "AirSlash"})
        keys.push_back({flag, Kind::Bool});
    const rapidjson::Value& info = d["PlayerInfo"];
    ExpectKeys(info, keys, "player.json");
    EXPECT_STREQ(info["Name"].GetString(), "Vesker");
    EXPECT_EQ(info["TextureType"].GetInt(), 2);
    // A ComboTimer of 0.4 or more would freeze the first heavy attack.
    EXPECT_LT(info["ComboTimer"].GetDouble(), 0.4);
    EXPECT_GT(info["JumpPow"].GetDouble(), 0.0);
    EXPECT_EQ(std::abs(info["MoveDirection"].GetInt()), 1);
}

TEST(DataCheckTest, ChartsGiveEveryEnemyKindAndBossItsExperienceAndSouls)
{
    std::istringstream exp(ReadAll("bin/data/enemy_data/ExpChart.txt"));
    std::map<std::string, int> experience;
    std::string name;
    int amount = 0;
    while (exp >> name >> amount)
        experience[name] = amount;

    std::istringstream souls(ReadAll("bin/data/enemy_data/SoulChart.txt"));
    std::map<std::string, int> soulWeights;
    const std::set<std::string> words = {"Health", "Attack", "Speed", "Defense", "Revive"};
    while (souls >> name)
    {
        std::string word;
        while (souls >> word && word != "END")
        {
            int weight = 0;
            ASSERT_TRUE(souls >> weight) << name;
            EXPECT_EQ(words.count(word), 1u) << name << " drops an unknown soul \"" << word << "\"";
            EXPECT_GE(weight, 1) << name;
            soulWeights[name] += weight;
        }
        EXPECT_EQ(word, "END") << name << "'s list is not closed";
    }
    for (const char* kind : {"Scanvenger", "ScanvengerBoss", "Leecher", "Cannoneer", "Shokobu", "Gravenger", "Jorogumo",
                             "MiniGenbu", "Hono", "Basher", "Dark", "Statue", "Genbu", "Namahage"})
    {
        EXPECT_GT(experience[kind], 0) << kind;
        EXPECT_GT(soulWeights[kind], 0) << kind;
    }
}

namespace
{

constexpr float kGroundBelowCentre = 5.85f;                 // where the hero's feet circle rests
constexpr float kViewHalfWidth = 39.76f;                    // the view at the default zoom of 60
constexpr float kViewHalfHeight = 24.85f;
constexpr float kBoundsLeft = -159.0f, kBoundsTop = 87.72f; // the tutorial's camera bounds
constexpr float kBoundsRight = 156.6f, kBoundsBottom = -74.5f;

struct Segment
{
    float x0, y0, x1, y1;
};

std::vector<Segment> TutorialLines()
{
    rapidjson::Document d;
    std::vector<Segment> lines;
    if (!Parse("bin/leveldata/Level1/FinalTutorial_Collision.json", d) || !d.HasMember("Collision"))
        return lines;
    for (const rapidjson::Value& line : d["Collision"].GetArray())
        lines.push_back({line["Start"]["x"].GetFloat(), line["Start"]["y"].GetFloat(), line["End"]["x"].GetFloat(),
                         line["End"]["y"].GetFloat()});
    return lines;
}

bool Visible(float x, float y)
{
    return x >= kBoundsLeft - kViewHalfWidth && x <= kBoundsRight + kViewHalfWidth &&
           y >= kBoundsBottom - kViewHalfHeight && y <= kBoundsTop + kViewHalfHeight;
}

} // namespace

TEST(DataCheckTest, TutorialLevelFilesParseWithTheirRootKeysAndOnePlayerStart)
{
    const std::string base = "bin/leveldata/Level1/FinalTutorial";
    const std::map<std::string, const char*> roots = {{"_Collision.json", "Collision"},
                                                      {"_Props.json", "Props"},
                                                      {"_Enemy.json", "Enemy"},
                                                      {"_Event.json", "Event"},
                                                      {"_DestructibleObject.json", "DestructObj"}};
    for (const auto& [suffix, root] : roots)
    {
        rapidjson::Document d;
        ASSERT_TRUE(Parse(base + suffix, d));
        ASSERT_TRUE(d.IsObject() && d.HasMember(root) && d[root].IsArray()) << suffix;
    }
    rapidjson::Document props;
    ASSERT_TRUE(Parse(base + "_Props.json", props));
    const std::map<int, SpriteDescription> sprites = SpriteFolder();
    int starts = 0;
    for (const rapidjson::Value& entry : props["Props"].GetArray())
    {
        ExpectKeys(entry,
                   {{"ObjectName", Kind::String}, {"GameObject", Kind::Int}, {"GameLayer", Kind::Int},
                    {"TextureType", Kind::Int}, {"ObjectFactory", Kind::String}, {"Position", Kind::Xy},
                    {"Scale", Kind::Xy}, {"FlipHorizontal", Kind::Bool}, {"Direction", Kind::Number}},
                   "a prop");
        EXPECT_EQ(sprites.count(entry["TextureType"].GetInt()), 1u) << entry["ObjectName"].GetString();
        EXPECT_TRUE(Visible(entry["Position"]["x"].GetFloat(), entry["Position"]["y"].GetFloat()))
            << entry["ObjectName"].GetString();
        if (std::string(entry["ObjectFactory"].GetString()) == "PlayerFactory")
            ++starts;
    }
    EXPECT_EQ(starts, 1);
    for (const Segment& line : TutorialLines())
        EXPECT_TRUE(Visible(line.x0, line.y0) && Visible(line.x1, line.y1)) << "a line outside the camera's reach";
}

// Each lesson circle and the exit circle must hold a spot where the hero stands on level ground: a
// ground line (drawn left to right, so its normal points up) with a point whose standing height lies
// inside the circle.
TEST(DataCheckTest, EveryTutorialTriggerCircleHasGroundToStandOnInside)
{
    struct Circle
    {
        const char* name;
        float x, y, radius;
    };
    const Circle circles[] = {
        {"#tutorialpart1", -161.385f, -27.6194f, 7.0f}, {"#tutorialpart2", -86.566f, -20.8177f, 7.0f},
        {"#tutorialpart3", -106.971f, -13.6926f, 10.0f}, {"#tutorialpart4", -26.3996f, -20.041f, 7.0f},
        {"#tutorialpart5", 44.6583f, -7.07798f, 7.0f},  {"#tutorialpart6", -11.7917f, -60.8463f, 7.0f},
        {"exit", 175.653f, -4.95593f, 38.0f},
    };
    const std::vector<Segment> lines = TutorialLines();
    ASSERT_FALSE(lines.empty());
    for (const Circle& c : circles)
    {
        bool standing = false;
        for (const Segment& l : lines)
        {
            if (l.x1 <= l.x0)
                continue; // not ground: walls, ceilings and right-to-left lines
            for (int step = 0; step <= 50 && !standing; ++step)
            {
                const float t = step / 50.0f;
                const float x = l.x0 + (l.x1 - l.x0) * t;
                const float y = l.y0 + (l.y1 - l.y0) * t + kGroundBelowCentre;
                standing = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) < c.radius * c.radius;
            }
        }
        EXPECT_TRUE(standing) << c.name << " cannot be reached standing";
    }
}

TEST(DataCheckTest, DialogueHasTheTutorialSectionsWithLinesThatFitTheBox)
{
    std::istringstream script(ReadAll("bin/data/dialog/vor_iriv_ezire.txt"));
    std::set<std::string> sections;
    std::string line;
    while (std::getline(script, line))
    {
        if (line.empty())
            continue;
        if (line[0] == '#')
        {
            const size_t dash = line.find(" - ");
            ASSERT_NE(dash, std::string::npos) << line;
            EXPECT_EQ(line.substr(dash), " - 0 - 1") << line;
            sections.insert(line.substr(0, dash));
            continue;
        }
        EXPECT_TRUE(line[0] == '0' || line[0] == '1') << "no speaker mark: " << line;
        EXPECT_EQ(line[1], ' ') << line;
        // The box shows three rows of 30 characters.
        EXPECT_LE(line.size() - 2, 90u) << line;
        for (char c : line)
            EXPECT_TRUE(c >= ' ' && c <= '~') << "the font has no glyph for a character of: " << line;
    }
    for (int part = 1; part <= 6; ++part)
        EXPECT_EQ(sections.count("#tutorialpart" + std::to_string(part)), 1u) << part;
}
