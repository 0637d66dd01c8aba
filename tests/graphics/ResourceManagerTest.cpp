/*
 * Checks how sprite description files become entries in the resource store, and how those entries
 * behave when they are looked up, refilled and released. Description and Animation build the JSON
 * text, the fixture points a fresh store at a temporary folder, and the tests then load a single
 * path or scan the folder. Failures are observed through captured report boxes, result codes and
 * null lookups. The last test stands apart and checks label tables, which need no store.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data/CapturedReports.h"
#include "data/TempFolder.h"
#include "graphics/ResourceManager.h"

namespace
{
// A description as the sprite editor writes it; frames on a grid of frameSize cells.
std::string Description(int type, const std::string& image, int frames, const std::string& animations)
{
    std::string text = "{\n\"FramePosition\": [\n";
    for (int i = 0; i < frames; ++i)
    {
        // Frame i sits at x = 0.25 * i, so three frames give 0, 0.25 and 0.5; the first test reads
        // back that last value.
        text += "{\"FrameNumber\": " + std::to_string(i) + ", \"FrameSize\": {\"x\": " + std::to_string(0.25 * i) +
                ", \"y\": 0.5}, \"time\": 0.1}";
        // JSON allows no comma after the last element, so three frames get commas after frames 0
        // and 1 only.
        text += i + 1 < frames ? ",\n" : "\n";
    }
    // The animations are spliced in as they come: the caller joins several with commas, and an
    // empty string gives an empty array.
    text += "],\n\"Animation\": [" + animations + "],\n";
    // NumberFrames always equals the number of frames written above, so a test that wants a
    // mismatch has to edit the text. NumOfAnimation stays 1 even when no animation or two are
    // passed, and such descriptions still load.
    text += "\"TextureInfo\": {\"Type\": " + std::to_string(type) + ", \"ImagePath\": \"" + image +
            "\", \"NumberFrames\": " + std::to_string(frames) +
            ", \"TextureSize\": {\"w\": 0.25, \"h\": 0.5}, \"NumOfAnimation\": 1}\n}\n";
    return text;
}

std::string Animation(const std::string& name, int start, int end)
{
    // Both bounds are frame indices with the end included, so three frames make the full range 0
    // to 2.
    return "{\"AnimationName\": \"" + name + "\", \"Frame\": {\"start\": " + std::to_string(start) +
           ", \"end\": " + std::to_string(end) + "}}";
}

// The test framework builds a new fixture for each test, so a type stored by one test is not found
// by another.
class ResourceManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store.spriteDataPath = folder.Path();
        store.spriteDataExt = ".json";
    }
    TempFolder folder;
    ResourceManager::ResourceManager store;
};
}

TEST_F(ResourceManagerTest, ADescriptionFillsFramesTimesAnimationsAndAnEntryEvenWithoutItsImage)
{
    const std::string path = folder.Write("a.json", Description(60, "missing.png", 3, Animation("idle", 0, 2)));
    // A missing image is reported but does not fail the load, so the result is still Loaded.
    Reports reports = CaptureReports([&] { EXPECT_EQ(store.LoadSpriteFile(path), ResourceManager::SpriteFileResult::Loaded); });
    EXPECT_TRUE(reports.HasBox("./bin/textures/missing.png failed to load, continue loading..."));

    const SpriteInfo* info = store.GetSpriteInfo(60);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->frameCount, 3);
    EXPECT_FLOAT_EQ(info->frameSize.x, 0.25f);
    EXPECT_FLOAT_EQ(info->frameSize.y, 0.5f);
    ASSERT_EQ(info->frameOffsets.size(), 3u);
    EXPECT_FLOAT_EQ(info->frameOffsets[2].x, 0.5f);
    EXPECT_FLOAT_EQ(info->frameTimes[1], 0.1f);
    // An animation's range is kept as a vector with the start in x and the end in y.
    EXPECT_FLOAT_EQ(info->animations.at("idle").y, 2.0f);

    const ResourceManager::TextureEntry* entry = store.GetTextureEntry(60);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->path, "./bin/textures/missing.png");
    // The entry exists with texture 0, so having an entry does not mean that there is a picture to
    // draw.
    EXPECT_EQ(entry->texture, 0u);
    EXPECT_EQ(store.GetSpriteInfo(59), nullptr) << "lookups are exact";
    EXPECT_EQ(store.GetSpriteInfo(61), nullptr);

    // A cut-off image is said the same way; the description still loads.
    const std::string png = ReadWholeFile("tests/data/render/squares.png");
    const std::string cut = folder.Write("cut.png", png.substr(0, png.size() / 2));
    // Image paths are taken as relative to ./bin/textures/, so the file in the temporary folder
    // has to be named from there.
    const std::string image = std::filesystem::relative(cut, "./bin/textures").string();
    const std::string cutPath = folder.Write("b.json", Description(63, image, 1, ""));
    reports = CaptureReports([&] { EXPECT_EQ(store.LoadSpriteFile(cutPath), ResourceManager::SpriteFileResult::Loaded); });
    EXPECT_TRUE(reports.HasBox("./bin/textures/" + image + " failed to load, continue loading..."));
    EXPECT_NE(store.GetSpriteInfo(63), nullptr);
}

TEST_F(ResourceManagerTest, BadFilesAreReportedAndTheScanPassesOverThem)
{
    struct Case
    {
        const char* what;
        std::string text;
        ResourceManager::SpriteFileResult result;
        const char* report;
    };
    // A description with no frames is valid and loads. The last case opens two million arrays and
    // closes none; it has to come back as a parse error instead of using up the stack.
    const Case cases[] = {
        {"not JSON", "{\"FramePosition\": [", ResourceManager::SpriteFileResult::ParseError, "(at offset"},
        {"no texture info", "{\"FramePosition\": [], \"Animation\": []}", ResourceManager::SpriteFileResult::BadContents,
         "member \"TextureInfo\" is missing"},
        {"type as text", "{\"FramePosition\": [], \"Animation\": [], \"TextureInfo\": {\"Type\": \"7\"}}",
         ResourceManager::SpriteFileResult::BadContents, "member \"Type\" is not an integer"},
        {"no frames at all", Description(61, "x.png", 0, ""), ResourceManager::SpriteFileResult::Loaded, ""},
        {"nested two million deep", std::string(2000000, '['), ResourceManager::SpriteFileResult::ParseError,
         "(at offset"},
    };
    for (const Case& c : cases)
    {
        const std::string path = folder.Write("case.json", c.text);
        ResourceManager::SpriteFileResult result;
        Reports reports = CaptureReports([&] { result = store.LoadSpriteFile(path); });
        EXPECT_EQ(result, c.result) << c.what;
        // An empty report text means that the case makes no claim about messages.
        if (*c.report)
        {
            EXPECT_TRUE(reports.BoxContains(c.report)) << c.what;
        }
    }
    std::string negative = Description(62, "x.png", 1, "");
    // The replaced text, from the opening quote to the digit 1, is 17 characters long; change both
    // together.
    negative.replace(negative.find("\"NumberFrames\": 1"), 17, "\"NumberFrames\": -1");
    Reports negativeReports = CaptureReports([&] { store.LoadSpriteFile(folder.Write("n.json", negative)); });
    EXPECT_TRUE(negativeReports.BoxContains("member \"NumberFrames\" is negative"));
    EXPECT_EQ(store.GetSpriteInfo(62), nullptr);

    Reports missing = CaptureReports([&] { store.LoadSpriteFile(folder.Path() + "absent.json"); });
    EXPECT_TRUE(missing.HasBox(folder.Path() + "absent.json: Failed to open json file, aborting"));

    // A second folder is used because case.json and n.json are still in the first one and would
    // add their own reports to the count below.
    TempFolder scan;
    store.spriteDataPath = scan.Path();
    // This climbs out of ./bin/textures/ to a real image, so the good files raise no image report
    // and only the two bad ones are counted.
    const std::string image = "../../tests/data/render/squares.png";
    scan.Write("1.json", Description(70, image, 1, ""));
    scan.Write("1a.json", "{\"FramePosition\": [], \"Animation\": []}");
    scan.Write("1b.json", Description(73, image, 1, ""));
    scan.Write("2.json", "{ broken");
    scan.Write("3.json", Description(71, image, 1, ""));
    scan.Write("4.txt", Description(72, image, 1, ""));
    Reports scanReports = CaptureReports([&] { store.LoadAllSprites(); });
    // This has to be fatal because the next line reads boxes[1]. That index also relies on the
    // scan going in name order, with 1a.json reported before 2.json.
    ASSERT_EQ(scanReports.boxes.size(), 2u) << "the missing member, then the parser's message";
    EXPECT_EQ(scanReports.boxes[1].rfind(scan.Path() + "2.json: ", 0), 0u) << "named: " << scanReports.boxes[1];
    EXPECT_NE(store.GetSpriteInfo(70), nullptr);
    EXPECT_NE(store.GetSpriteInfo(73), nullptr) << "a description lacking a member is skipped, not the end";
    EXPECT_NE(store.GetSpriteInfo(71), nullptr) << "a file that does not parse is skipped, not the end";
    EXPECT_EQ(store.GetSpriteInfo(72), nullptr) << "only the configured ending is read";
}

TEST_F(ResourceManagerTest, AStoredSpriteLetsItsDecodedImageGo)
{
    // A device reset reads the file again, so nothing keeps the decoded pixels beside the texture.
    const std::string path = folder.Write("s.json", Description(81, "../../tests/data/render/squares.png", 1, ""));
    ResourceManager::LoadedSprite sprite;
    // Reading decodes the image into the sprite without touching a store; StoreSprite is the
    // separate second step.
    ASSERT_EQ(ResourceManager::ResourceManager::ReadSpriteFile(path, sprite), ResourceManager::SpriteFileResult::Loaded);
    ASSERT_FALSE(sprite.image.Empty());
    store.StoreSprite(sprite);
    EXPECT_TRUE(sprite.image.Empty());
    // Capacity is checked because a cleared vector can be empty and still hold on to its memory.
    EXPECT_EQ(sprite.image.pixels.capacity(), 0u);
    EXPECT_NE(store.GetSpriteInfo(81), nullptr);
}

TEST_F(ResourceManagerTest, ALaterFileOfTheSameTypeRefillsTheDescriptionInPlace)
{
    // Both files have type 80, and the scan has to read b.json last. It leaves two frames, so
    // valid indices are 0 and 1: run goes from 1..2 to 1..1, and jump from 0..9 to 0..1.
    folder.Write("a.json", Description(80, "one.png", 4, Animation("idle", 0, 3) + "," + Animation("run", 1, 2)));
    folder.Write("b.json", Description(80, "two.png", 2, Animation("idle", 1, 1) + "," + Animation("jump", 0, 9)));
    store.LoadAllSprites();
    const SpriteInfo* info = store.GetSpriteInfo(80);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->frameOffsets.size(), 2u);
    EXPECT_EQ(store.GetTextureEntry(80)->path, "./bin/textures/two.png");
    EXPECT_FLOAT_EQ(info->animations.at("idle").x, 1.0f);
    // Animations the second file does not name remain, kept inside the new, shorter frame table;
    // a range past the frames is clamped, never read beyond them.
    EXPECT_FLOAT_EQ(info->animations.at("run").x, 1.0f);
    EXPECT_FLOAT_EQ(info->animations.at("run").y, 1.0f);
    EXPECT_FLOAT_EQ(info->animations.at("jump").y, 1.0f);

    store.ReleaseAll();
    EXPECT_TRUE(store.textures.empty());
    // The pointers themselves are compared, so code that holds a SpriteInfo pointer can keep it
    // across a release and a reload.
    EXPECT_EQ(store.GetSpriteInfo(80), info) << "descriptions outlive a release";
    store.LoadAllSprites();
    EXPECT_EQ(store.GetSpriteInfo(80), info) << "and a reload refills them at the same address";
}

TEST_F(ResourceManagerTest, FindSpriteFileByTypeNamesTheFirstMatchingFile)
{
    Reports none = CaptureReports([&] { EXPECT_EQ(store.FindSpriteFileByType(5), ""); });
    EXPECT_TRUE(none.HasBox("No files found!"));

    // The files are written out of name order on purpose. Both b.json and c.json have type 5, and
    // the answer is the first by name, given without its folder.
    folder.Write("b.json", Description(5, "x.png", 1, ""));
    folder.Write("c.json", Description(5, "y.png", 1, ""));
    folder.Write("a.json", Description(4, "z.png", 1, ""));
    EXPECT_EQ(store.FindSpriteFileByType(5), "b.json");
    // With files present but none matching, the answer is the same empty string as for an empty
    // folder.
    EXPECT_EQ(store.FindSpriteFileByType(6), "");
}

TEST(TextureTypesTest, LabelTablesKeepTheGamesOwnLabels)
{
    EXPECT_EQ(TEXTURE_TYPE::kTableSize, 152u);
    EXPECT_STREQ(FindTypeLabel(TEXTURE_TYPE::kTable, TEXTURE_TYPE::kTableSize, 43), "CITYSTATUE1,");
    EXPECT_STREQ(FindTypeLabel(TEXTURE_TYPE::kTable, TEXTURE_TYPE::kTableSize, 999), "NIL");
    EXPECT_STREQ(FindTypeLabel(TEXTURE_TYPE::kTable, TEXTURE_TYPE::kTableSize, 581), "GENBUBLAST");
    // A number that is not in the table gives a null pointer, unlike 999, which has a label of its
    // own. Callers have to check before they print.
    EXPECT_EQ(FindTypeLabel(TEXTURE_TYPE::kTable, TEXTURE_TYPE::kTableSize, 67), nullptr);
    EXPECT_STREQ(FindTypeLabel(LAYER_TYPE::kTable, LAYER_TYPE::kTableSize, 6), "LAYER GAMESTAGE 5");
    EXPECT_STREQ(FindTypeLabel(BLEND_TYPE::kTable, BLEND_TYPE::kTableSize, 1), "BLEND_TYPE::ADDICTIVE");
}
