// The shipped data under bin/, read through the game's own readers: every sprite description, record,
// chart, particle file, sound and level file loads without a report, and every texture type,
// animation, sound index, particle file and dialogue section the game relies on is there.
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/LevelFileReader.h"
#include "data/ParticleFile.h"
#include "data/TypeRecords.h"
#include "engine/Engine.h"
#include "graphics/DialogueData.h"
#include "graphics/ParticleConfig.h"
#include "graphics/ResourceManager.h"
#include "graphics/TextLayout.h"
#include "platform/AudioDecoder.h"
#include "player/Charts.h"

namespace fs = std::filesystem;

namespace
{

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string instead of an error, so callers notice it only by what is then absent: the JSON parse
// fails on an empty document, and a sound list yields no rows.
std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The extension is compared whole, with its dot, so ".json" matches and "json" would not. Folders
// are relative to the working directory, so the tests must run from the folder that holds bin/.
// The directory iterators throw when the folder does not exist.
std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& extension, bool recursive = false)
{
    std::vector<fs::path> files;
    auto add = [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    };
    if (recursive)
        std::for_each(fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator(), add);
    else
        std::for_each(fs::directory_iterator(folder), fs::directory_iterator(), add);
    // Directory iteration has no promised order. Sorting makes failures come in the same order on
    // each run, and in StoredSprites it settles which of two files with one type is read last and
    // so stays.
    std::sort(files.begin(), files.end());
    return files;
}

// Runs a reader and gives back what it wrote to standard error: the game's loaders report every
// problem there (message boxes print there too when nobody can answer them).
template <typename Read>
std::string ReportsOf(Read read)
{
    ::testing::internal::CaptureStderr();
    // GoogleTest allows one capture of standard error at a time, so the reader passed in must not
    // call ReportsOf itself. Return values have to leave through variables the lambda captures,
    // since only the text is handed back.
    read();
    return ::testing::internal::GetCapturedStderr();
}

// Every sprite description the store holds after start-up: the start-up files, then the sprite
// folder as the loader thread reads it (a later file of a type replaces an earlier one).
std::map<int, ResourceManager::LoadedSprite> StoredSprites()
{
    std::map<int, ResourceManager::LoadedSprite> sprites;
    std::vector<fs::path> files = FilesIn("bin/data/start_up_data", ".json");
    const std::vector<fs::path> folder = FilesIn("bin/data/sprite_data", ".json");
    files.insert(files.end(), folder.begin(), folder.end());
    for (const fs::path& path : files)
    {
        // A fresh sprite for each file keeps values of one description from leaking into the next.
        // A file that does not load is skipped here without a failure; the test that loads each
        // description is the one that reports it.
        ResourceManager::LoadedSprite sprite;
        if (ResourceManager::ResourceManager::ReadSpriteFile("./" + path.string(), sprite) ==
            ResourceManager::SpriteFileResult::Loaded)
            sprites[sprite.type] = std::move(sprite);
    }
    return sprites;
}

} // namespace

// RapidJSON's default flags accept neither comments nor trailing commas, so a file with either
// fails here even if some more lenient reader would take it.
TEST(DataCheckTest, EveryJsonFileUnderBinParsesStrictly)
{
    const std::vector<fs::path> files = FilesIn("bin", ".json", true);
    // With no files found the loop below would run zero times and the test would pass having
    // checked nothing.
    ASSERT_FALSE(files.empty());
    for (const fs::path& path : files)
    {
        const std::string text = ReadAll(path);
        rapidjson::Document d;
        d.Parse(text.c_str());
        EXPECT_FALSE(d.HasParseError()) << path << ": " << rapidjson::GetParseError_En(d.GetParseError());
    }
}

TEST(DataCheckTest, EverySpriteDescriptionLoadsWithItsPictureAndConsistentFrames)
{
    std::vector<fs::path> files = FilesIn("bin/data/sprite_data", ".json");
    const std::vector<fs::path> startUp = FilesIn("bin/data/start_up_data", ".json");
    files.insert(files.end(), startUp.begin(), startUp.end());
    std::set<int> typesInFolder;
    for (const fs::path& path : files)
    {
        ResourceManager::LoadedSprite sprite;
        // The result is set inside the lambda because ReportsOf returns only the captured text.
        // Starting from CannotOpen means it counts as a failure until the reader says otherwise.
        ResourceManager::SpriteFileResult result = ResourceManager::SpriteFileResult::CannotOpen;
        EXPECT_EQ(ReportsOf([&] { result = ResourceManager::ResourceManager::ReadSpriteFile("./" + path.string(), sprite); }),
                  "")
            << path;
        // These are ASSERTs because the checks that follow use the picture's size and the frame
        // data, which mean nothing after a failed load. The first failure ends the whole test, so
        // later files are not looked at in that run.
        ASSERT_EQ(result, ResourceManager::SpriteFileResult::Loaded) << path;
        ASSERT_FALSE(sprite.image.Empty()) << path << " names a missing or unreadable " << sprite.imagePath;
        const SpriteInfo& info = sprite.info;
        ASSERT_GE(info.frameCount, 1) << path;
        EXPECT_EQ(info.frameOffsets.size(), size_t(info.frameCount)) << path;
        // Frames are whole cells of the picture.
        const float cellWidth = info.frameSize.x * sprite.image.width;
        const float cellHeight = info.frameSize.y * sprite.image.height;
        // frameSize is a fraction of the picture, so multiplying by the picture's size gives
        // pixels. A width of 0.125 on a 1024 pixel picture is 128 and passes; 0.3 on 128 pixels is
        // 38.4, which is 0.4 away from a whole number and fails.
        EXPECT_NEAR(cellWidth, std::round(cellWidth), 1e-3f) << path;
        EXPECT_NEAR(cellHeight, std::round(cellHeight), 1e-3f) << path;
        for (size_t i = 0; i < info.frameOffsets.size(); ++i)
        {
            // Offset and size are both fractions, so their sum is the frame's far edge and may
            // reach 1 but not pass it. An offset of 0.75 with a size of 0.25 ends exactly on the
            // border; the small tolerance absorbs float rounding.
            EXPECT_LE(info.frameOffsets[i].x + info.frameSize.x, 1.0f + 1e-6f) << path << " frame " << i;
            EXPECT_LE(info.frameOffsets[i].y + info.frameSize.y, 1.0f + 1e-6f) << path << " frame " << i;
            EXPECT_GT(info.frameTimes[i], 0.0f) << path << " frame " << i;
        }
        for (const auto& [name, range] : info.animations)
        {
            // A range holds the first and last frame, both counted from 0 and both included, so
            // equal ends make a one-frame animation. With 8 frames, (5, 7) passes and (5, 8)
            // fails.
            EXPECT_LE(range.x, range.y) << path << " \"" << name << "\"";
            EXPECT_LT(range.y, float(info.frameCount)) << path << " \"" << name << "\"";
        }
        // A second file of one type in the sprite folder would silently replace the first.
        if (path.parent_path().filename() == "sprite_data")
        {
            // insert gives false in second when the type is already in the set. Start-up files are
            // left out on purpose of the check: a sprite folder file may share a type with one of
            // them, and StoredSprites then keeps the folder's.
            EXPECT_TRUE(typesInFolder.insert(sprite.type).second) << path << " repeats type " << sprite.type;
        }
    }
}

TEST(DataCheckTest, StartUpFilesHoldTheTypesTheStoreExpects)
{
    const std::map<std::string, int> expected = {{"KorvethSolvanric.json", 417},
                                                 {"collisionBox.json", 403},
                                                 {"teamLogo.json", 418},
                                                 {"berlin.json", 11}};
    // Each file is read by its own name rather than looked up in StoredSprites, so a wrong type
    // number shows here even when another file happens to supply the expected type.
    for (const auto& [file, type] : expected)
    {
        ResourceManager::LoadedSprite sprite;
        ASSERT_EQ(ResourceManager::ResourceManager::ReadSpriteFile("./bin/data/start_up_data/" + file, sprite),
                  ResourceManager::SpriteFileResult::Loaded);
        EXPECT_EQ(sprite.type, type) << file;
    }
}

// Texture types the game draws, with the animations it plays on them.
TEST(DataCheckTest, EveryTextureTypeTheGameDrawsHasItsAnimations)
{
    // The loops below add ten icons at three levels each, from "Capacity0" to "Combo2", so with
    // these two names the list holds 32 animations for type 422.
    std::vector<std::string> skillIcons = {"IconBase", "Choice"};
    for (const char* icon : {"Capacity", "Mastery", "Time", "SBlade", "Synchro", "Defence", "Attack", "Speed",
                             "LifeSteal", "Combo"})
        for (char level : {'0', '1', '2'})
            skillIcons.push_back(std::string(icon) + level);
    // An empty list still demands that a description of the type exists; it only asks for no
    // particular animation. A type or animation name the game starts to use has to be added here
    // to be checked against its own sprite.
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
    // Looking in the merged store lets either folder supply a type, as 403 comes from the start-up
    // file collisionBox.json.
    const std::map<int, ResourceManager::LoadedSprite> sprites = StoredSprites();
    for (const auto& [type, names] : required)
    {
        const auto found = sprites.find(type);
        // This must stop the test, because found is dereferenced below and would otherwise be the
        // end iterator.
        ASSERT_NE(found, sprites.end()) << "no sprite description of type " << type;
        for (const std::string& name : names)
            EXPECT_EQ(found->second.info.animations.count(name), 1u) << "type " << type << " lacks \"" << name << "\"";
    }
}

TEST(DataCheckTest, TheLandingSlamFramesLieInsideTheDownSlash)
{
    const std::map<int, ResourceManager::LoadedSprite> sprites = StoredSprites();
    ASSERT_EQ(sprites.count(2), 1u);
    // The range must cover both frame 43 and frame 44: (40, 46) passes, while (44, 46) fails the
    // first check because 44 is above 43. If "downSlash" is absent, at throws and the test fails
    // there.
    const AnimationRange downSlash = sprites.at(2).info.animations.at("downSlash");
    EXPECT_LE(downSlash.x, 43.0f);
    EXPECT_GE(downSlash.y, 44.0f);
}

TEST(DataCheckTest, FontSheetDrawsEveryPrintableCharacterAndTheGlyphFileHasEveryKey)
{
    ResourceManager::LoadedSprite font;
    ASSERT_EQ(ResourceManager::ResourceManager::ReadSpriteFile("./bin/data/start_up_data/berlin.json", font),
              ResourceManager::SpriteFileResult::Loaded);
    // The font stores each glyph as an animation named by its single character. Space to '~' is
    // codes 32 to 126, so 95 names are looked up.
    for (char c = ' '; c <= '~'; ++c)
        EXPECT_EQ(font.info.animations.count(std::string(1, c)), 1u) << "no glyph for '" << c << "'";

    // The engine serves only to read the glyph file into its config, which ReadGlyphTable then
    // takes as input; the glyph file has to be read first.
    Engine engine("unused");
    engine.ReadConfigFile("./bin/data/start_up_data/font_glyphs.txt");
    GlyphTable glyphs;
    EXPECT_EQ(ReportsOf([&] { glyphs = ReadGlyphTable(engine.config); }), "");
    // This loop starts at '!', so the space needs a glyph in the font above but has no trims
    // checked here.
    for (char c = '!'; c <= '~'; ++c)
    {
        if (!GlyphTable::HasOwnPair(c))
            continue;
        // The trims keep a visible part of every cell.
        EXPECT_GE(glyphs.Get(c).left, 0.0f) << c;
        EXPECT_GE(glyphs.Get(c).right, 0.0f) << c;
        // The trims are fractions cut from the two sides of a cell. Trims of 0.3 and 0.4 leave 0.3
        // of the cell to draw; 0.5 and 0.5 would leave nothing, which is why the sum must stay
        // below 1.
        EXPECT_LT(glyphs.Get(c).left + glyphs.Get(c).right, 1.0f) << c;
    }
}

TEST(DataCheckTest, SoundListNamesDecodableSoundsForEverySoundTheGamePlays)
{
    std::istringstream list(ReadAll("bin/data/sound_list.txt"));
    std::map<int, int> kinds;
    int index = 0;
    std::string file;
    int kind = 0;
    // A row is an index, a file name and a kind, separated by white space, so a file name cannot
    // contain a space. Reading stops at the first row that does not fit this shape.
    while (list >> index >> file >> kind)
    {
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 125);
        // emplace does not overwrite, so after a repeated index the map still holds the kind of
        // the first row.
        EXPECT_TRUE(kinds.emplace(index, kind).second) << "index " << index << " listed twice";
        // The checks after the loop show the meaning of the two kinds: effects must be 1 and
        // streamed music must be 0.
        EXPECT_TRUE(kind == 0 || kind == 1) << file;
        std::vector<int16_t> pcm;
        Audio::PcmFormat format;
        EXPECT_TRUE(Audio::DecodeWholeFile("./bin/sounds/" + file, pcm, format)) << file;
        EXPECT_FALSE(pcm.empty()) << file;
    }
    // Effects the hero and the level-up play, and the tutorial's music stream.
    for (int effect : {0, 1, 2, 3, 4, 6, 62})
        EXPECT_EQ(kinds.count(effect) ? kinds[effect] : -1, 1) << "effect " << effect;
    // Asking count first and falling back to -1 makes an index that is not listed fail. Plain
    // kinds[10] would insert a 0 for it, which is just the value expected of music.
    EXPECT_EQ(kinds.count(10) ? kinds[10] : -1, 0) << "the cave's music";
}

TEST(DataCheckTest, ParticleEffectFilesLoadAndDrawExistingTextures)
{
    const std::map<int, ResourceManager::LoadedSprite> sprites = StoredSprites();
    for (const char* name : {"levelUp.json", "webPlayer.json", "mushroom.json"})
    {
        ParticleConfig config;
        // A load that leaves the texture type alone is then looked up as -1 in the store, instead
        // of passing on whatever default the config starts with.
        config.TextureType = -1;
        EXPECT_EQ(ReportsOf([&] { LoadParticleData(std::string("./bin/data/particle_data/") + name, config); }), "")
            << name;
        EXPECT_EQ(sprites.count(config.TextureType), 1u) << name << " draws a missing texture";
        EXPECT_GT(config.LifeTime, 0.0f) << name;
        // At least one particle per tick, along with a lifetime above 0, is needed for the effect
        // to show anything.
        EXPECT_GE(config.ParticlePerTick, 1) << name;
    }
}

TEST(DataCheckTest, PlayerRecordLoadsWithTheHerosValues)
{
    PlayerInfo info;
    EXPECT_EQ(ReportsOf([&] { LoadPlayerInfo("./bin/data/player_data/player.json", info); }), "");
    EXPECT_EQ(info.Name, "Vesker");
    // Type 2 is the one whose long list of animations, from "idle" to "special2", is demanded in
    // the texture type test, so the two must change together.
    EXPECT_EQ(info.TextureType, 2);
    EXPECT_GT(info.JumpPow, 0.0f);
    // The direction is a sign, -1 or 1; a 0 in the record fails.
    EXPECT_EQ(std::abs(info.MoveDirection), 1);
    // A ComboTimer of 0.4 or more would leave the first heavy attack without its swing.
    EXPECT_LT(info.ComboTimer, 0.4f);
    for (float radius : {info.PlayerCircleRadius, info.PlayerSwordCircleRadius, info.PlayerBodyCircleRadius,
                         info.PlayerAOERadius})
        EXPECT_GT(radius, 0.0f);
}

TEST(DataCheckTest, ChartsGiveEveryEnemyKindAndBossItsExperienceAndSouls)
{
    std::map<std::string, int> experience;
    std::ifstream expFile("bin/data/enemy_data/ExpChart.txt");
    ReadExpChart(expFile, experience);
    std::map<std::string, std::vector<int>> souls;
    std::ifstream soulFile("bin/data/enemy_data/SoulChart.txt");
    ReadSoulChart(soulFile, souls);
    for (const char* kind : {"Scanvenger", "ScanvengerBoss", "Leecher", "Cannoneer", "Shokobu", "Gravenger", "Jorogumo",
                             "MiniGenbu", "Hono", "Basher", "Dark", "Statue", "Genbu", "Namahage"})
    {
        // operator[] adds a 0 for a kind the chart lacks, so an absent row fails here under its
        // name. The kinds must be spelled exactly as in the charts, "Scanvenger" included.
        EXPECT_GT(experience[kind], 0) << kind;
        // An absent kind likewise becomes an empty list. Without this check the loop below would
        // have nothing to test and the kind would pass.
        ASSERT_FALSE(souls[kind].empty()) << kind;
        for (int type : souls[kind])
            EXPECT_TRUE(type >= 1 && type <= 5) << kind << " drops a soul word the game does not know";
    }
}

namespace
{

constexpr float kGroundBelowCentre = 5.85f;                 // where the hero's feet circle rests
constexpr float kViewHalfWidth = 39.76f;                    // the view at the default zoom of 60
constexpr float kViewHalfHeight = 24.85f;
constexpr float kBoundsLeft = -159.0f, kBoundsTop = 87.72f; // the tutorial's camera bounds
constexpr float kBoundsRight = 156.6f, kBoundsBottom = -74.5f;
// The shared beginning of the level's file names; the readers' callers append kCollisionSuffix or
// the suffix LevelFileSuffix gives for a kind of file.
const std::string kTutorial = "./bin/leveldata/Level1/FinalTutorial";

// The bounds limit the centre of the view, so what can be seen reaches half a view further on each
// side: x from -198.76 to 196.36 and y from -99.35 to 112.57. Y grows upwards, which is why the
// top bound is the larger number.
bool Visible(const Vector3& p)
{
    return p.x >= kBoundsLeft - kViewHalfWidth && p.x <= kBoundsRight + kViewHalfWidth &&
           p.y >= kBoundsBottom - kViewHalfHeight && p.y <= kBoundsTop + kViewHalfHeight;
}

} // namespace

TEST(DataCheckTest, TutorialLevelFilesLoadWithOnePlayerStartInsideTheCamerasReach)
{
    std::vector<CollisionLineEntry> lines;
    std::vector<LevelObjectEntry> props;
    // Expectations may run inside the capture because GoogleTest prints its failures to standard
    // output, so they do not end up in the text compared with "" below.
    const std::string reports = ReportsOf([&] {
        EXPECT_EQ(ReadCollisionFile(kTutorial + kCollisionSuffix, lines), LevelFileRead::Read);
        EXPECT_EQ(ReadLevelObjectFile(kTutorial + LevelFileSuffix(LevelObjectFile::Props), LevelObjectFile::Props, false,
                                      props),
                  LevelFileRead::Read);
        // These three files must exist and read without error, yet hold no entries: the tutorial
        // places nothing through them.
        for (LevelObjectFile file : {LevelObjectFile::Enemy, LevelObjectFile::Event, LevelObjectFile::Destructible})
        {
            std::vector<LevelObjectEntry> none;
            EXPECT_EQ(ReadLevelObjectFile(kTutorial + LevelFileSuffix(file), file, false, none), LevelFileRead::Read);
            EXPECT_TRUE(none.empty());
        }
    });
    EXPECT_EQ(reports, "");
    const std::map<int, ResourceManager::LoadedSprite> sprites = StoredSprites();
    int starts = 0;
    for (const LevelObjectEntry& entry : props)
    {
        EXPECT_EQ(sprites.count(entry.textureType), 1u) << entry.objectName;
        EXPECT_TRUE(Visible(entry.position)) << entry.objectName;
        // Counting over all the props catches both a level without a start and one with two, since
        // the sum must be exactly 1.
        starts += IsPlayerStart(entry, false) ? 1 : 0;
    }
    EXPECT_EQ(starts, 1);
    // An empty list would make the loop below pass without checking a line.
    ASSERT_FALSE(lines.empty());
    for (const CollisionLineEntry& line : lines)
        EXPECT_TRUE(Visible(line.start) && Visible(line.end)) << "a line outside the camera's reach";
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
    // The "#tutorialpart" names are also the section keys the dialogue test looks up, so a part
    // added here needs its section there. Positions and radii are written out by hand and must
    // follow the level when it is moved.
    const Circle circles[] = {
        {"#tutorialpart1", -161.385f, -27.6194f, 7.0f}, {"#tutorialpart2", -86.566f, -20.8177f, 7.0f},
        {"#tutorialpart3", -106.971f, -13.6926f, 10.0f}, {"#tutorialpart4", -26.3996f, -20.041f, 7.0f},
        {"#tutorialpart5", 44.6583f, -7.07798f, 7.0f},  {"#tutorialpart6", -11.7917f, -60.8463f, 7.0f},
        {"exit", 175.653f, -4.95593f, 38.0f},
    };
    std::vector<CollisionLineEntry> lines;
    ASSERT_EQ(ReadCollisionFile(kTutorial + kCollisionSuffix, lines), LevelFileRead::Read);
    for (const Circle& c : circles)
    {
        bool standing = false;
        for (const CollisionLineEntry& l : lines)
        {
            if (l.end.x <= l.start.x)
                continue; // walls, ceilings and lines drawn right to left are not ground
            for (int step = 0; step <= 50 && !standing; ++step)
            {
                const float t = step / 50.0f;
                const float x = l.start.x + (l.end.x - l.start.x) * t;
                // The trigger is compared with the hero's centre, not the feet, so the ground
                // height is raised by 5.85. For "#tutorialpart1", ground at y -33.4694 directly
                // below the circle's centre puts the hero at -27.6194, right in the middle.
                const float y = l.start.y + (l.end.y - l.start.y) * t + kGroundBelowCentre;
                // Comparing squares avoids a square root. The comparison is strict, so a point
                // exactly on the rim does not count as inside.
                standing = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) < c.radius * c.radius;
            }
        }
        EXPECT_TRUE(standing) << c.name << " cannot be reached standing";
    }
}

TEST(DataCheckTest, DialogueHasTheTutorialSectionsWithLinesThatFitTheBox)
{
    DialogData dialog;
    // The folder and the extension are set before Load, which is given only the bare name.
    dialog.path = "./bin/data/dialog/";
    dialog.ext = ".txt";
    EXPECT_EQ(ReportsOf([&] { dialog.Load("vor_iriv_ezire"); }), "");
    for (int part = 1; part <= 6; ++part)
    {
        const std::string key = "#tutorialpart" + std::to_string(part);
        // The ASSERT comes before at, so an absent section ends the test with its key in the
        // message rather than with an exception.
        ASSERT_EQ(dialog.sections.count(key), 1u) << key;
        const DialogSection& section = dialog.sections.at(key);
        EXPECT_EQ(section.leftPortrait, 0) << key;
        EXPECT_EQ(section.rightPortrait, 1) << key;
        EXPECT_GE(section.lineCount, 2) << key;
        for (int i = section.firstLine; i < section.firstLine + section.lineCount; ++i)
        {
            const std::string& text = dialog.lines[i].text;
            // The box shows three rows of 30 characters, all drawn by the font.
            EXPECT_LE(text.size(), 90u) << text;
            // This is the same span of characters the font test demands glyphs for; widening one
            // means widening the other. A tab or an accented letter fails.
            for (char c : text)
                EXPECT_TRUE(c >= ' ' && c <= '~') << "the font has no glyph for a character of: " << text;
        }
    }
}

namespace
{

// The game's own sources (not the platform layer, not the tests), as text.
std::vector<std::string> GameSources()
{
    std::vector<std::string> sources;
    for (const char* folder : {"engine", "graphics", "data", "player", "enemies", "bosses", "levels", "menus", "editors"})
    {
        // FilesIn would throw on a folder that does not exist, so such a folder is passed over. A
        // new source folder must be added to the list above, or the tests that search the code
        // will not see it.
        if (!fs::exists(folder))
            continue;
        for (const fs::path& path : FilesIn(folder, ".cpp", true))
            sources.push_back(ReadAll(path));
        for (const fs::path& path : FilesIn(folder, ".h", true))
            sources.push_back(ReadAll(path));
    }
    return sources;
}

// Hands over the text of the first group, not the whole match, so a pattern must have one group
// around the part wanted. The iterators point into the sources and the pattern; temporaries passed
// by a caller live until the call ends, which is long enough.
template <typename Found>
void EachMatch(const std::vector<std::string>& sources, const std::regex& pattern, Found found)
{
    for (const std::string& source : sources)
        for (std::sregex_iterator m(source.begin(), source.end(), pattern), end; m != end; ++m)
            found((*m)[1].str());
}

} // namespace

// A file the code names by its full path must be shipped (only the save file is made by the game).
TEST(DataCheckTest, EveryDataFileTheCodeNamesIsShipped)
{
    const std::set<std::string> writtenByTheGame = {"./bin/data/player_data/QRVSave.txt"};
    int named = 0;
    // Only a complete literal with an extension in lower-case letters counts:
    // "./bin/data/sound_list.txt" is checked, while a bare folder such as "./bin/data/dialog/" is
    // not. Leaving out '*' skips wildcard patterns, and paths joined from pieces at run time are
    // not seen.
    EachMatch(GameSources(), std::regex("\"(\\./bin/[^\"*]+\\.[a-z]+)\""), [&](const std::string& path) {
        ++named;
        if (!writtenByTheGame.count(path))
        {
            EXPECT_TRUE(fs::exists(path)) << "the code names " << path;
        }
    });
    // If no source folder is found, or the pattern stops matching, nothing would be checked; this
    // makes that a failure.
    EXPECT_GT(named, 0);
}

TEST(DataCheckTest, EveryAnimationAndSoundTheCodePlaysHasItsData)
{
    // Names from all sprites go into one set, so this proves only that some sprite has the
    // animation, not that the sprite playing it does. The table of required types covers that
    // second question.
    std::set<std::string> animations;
    for (const auto& [type, sprite] : StoredSprites())
        for (const auto& [name, range] : sprite.info.animations)
            animations.insert(name);
    const std::vector<std::string> sources = GameSources();
    // The pattern takes the first string literal after the opening bracket, without crossing a
    // semicolon, so SetAnimation(sprite, "idle") gives idle. A name held in a variable is not
    // matched.
    EachMatch(sources, std::regex("(?:SetAnimation|PlayAnimation|SetAnimationFrame)\\([^;\"]*\"([A-Za-z0-9_]+)\""),
              [&](const std::string& name) { EXPECT_EQ(animations.count(name), 1u) << "no sprite has \"" << name << "\""; });

    std::set<int> sounds;
    std::istringstream list(ReadAll("bin/data/sound_list.txt"));
    int index = 0;
    std::string file;
    int kind = 0;
    while (list >> index >> file >> kind)
        sounds.insert(index);
    // Only a number written as the first argument is caught: Play(62 gives 62, which must be an
    // index in the list. Calls that pass a variable are not matched, and the kind of the sound is
    // not compared.
    EachMatch(sources, std::regex("gSoundManager\\.Play\\(\\s*([0-9]+)"),
              [&](const std::string& number) { EXPECT_EQ(sounds.count(std::stoi(number)), 1u) << "sound " << number; });
}
