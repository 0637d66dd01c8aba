/*
 * Runs a ResourceLoader worker over small sprite files written to a temporary folder and checks
 * what ends up in the resource store. The loading tests hand their file list to
 * LoadBehindTheSplash, which starts the worker, stores decoded sprites on the calling thread until
 * gIsLoading clears, and then joins, so the store is inspected only once the worker is done.
 * Reports raised meanwhile are captured, which lets the tests match bad, unparsable and absent
 * files to their messages. The last test needs no worker and reads the shipped sprite folder
 * directly.
 */
#include <gtest/gtest.h>

#include "data/CapturedReports.h"
#include "data/TempFolder.h"
#include "graphics/ResourceLoader.h"

namespace
{
// The type goes in as a bare number, since a quoted one is rejected. The single frame and the
// range 0 to 0 agree, so files built here differ only in their type.
std::string SpriteFile(int type)
{
    return R"({"FramePosition": [{"FrameNumber": 0, "FrameSize": {"x": 0, "y": 0}, "time": 0.5}],
"Animation": [{"AnimationName": "idle", "Frame": {"start": 0, "end": 0}}],
"TextureInfo": {"Type": )" +
           std::to_string(type) + R"(, "ImagePath": "team_logo.png", "NumberFrames": 1,
"TextureSize": {"w": 1, "h": 1}, "NumOfAnimation": 1}})";
}

// Loads the files through the worker as the splash does: storing once a pass until the flag clears.
void LoadBehindTheSplash(ResourceManager::ResourceManager& store, const std::vector<std::string>& files)
{
    ResourceLoader loader(store);
    loader.Start(files);
    // Start has to raise the flag before it returns, for an empty list too. If it rose later, the
    // loop below could end before the worker had begun.
    EXPECT_TRUE(gIsLoading.load());
    while (gIsLoading.load())
        loader.StoreDecoded();
    loader.Join();
}
}

TEST(ResourceLoaderTest, StoresEveryFileTheWorkerRead)
{
    TempFolder folder;
    ResourceManager::ResourceManager store;
    // The middle file gives its type as text and sits between two good ones, so finding 903 proves
    // that the scan went past it.
    const std::vector<std::string> files = {folder.Write("a.json", SpriteFile(901)),
                                            folder.Write("b.json", R"({"TextureInfo": {"Type": "902"}})"),
                                            folder.Write("c.json", SpriteFile(903))};
    const Reports reports = CaptureReports([&] { LoadBehindTheSplash(store, files); });
    EXPECT_FALSE(gIsLoading.load());
    ASSERT_NE(store.GetSpriteInfo(901), nullptr);
    EXPECT_FLOAT_EQ(store.GetSpriteInfo(901)->frameTimes.at(0), 0.5f);
    // A file with the wrong contents is reported and skipped; the scan goes on.
    EXPECT_EQ(store.GetSpriteInfo(902), nullptr);
    EXPECT_NE(store.GetSpriteInfo(903), nullptr);
    EXPECT_EQ(reports.boxes.size(), 1u);
}

TEST(ResourceLoaderTest, AFileThatDoesNotParseIsReportedAndTheScanGoesOn)
{
    TempFolder folder;
    ResourceManager::ResourceManager store;
    // The first text ends inside an open array, so it fails in the parser and not in the check of
    // its members.
    const std::vector<std::string> files = {folder.Write("a.json", "{\"FramePosition\": ["),
                                            folder.Write("b.json", SpriteFile(912)),
                                            folder.Write("c.json", SpriteFile(913))};
    const Reports reports = CaptureReports([&] { LoadBehindTheSplash(store, files); });
    EXPECT_NE(store.GetSpriteInfo(912), nullptr);
    EXPECT_NE(store.GetSpriteInfo(913), nullptr);
    ASSERT_EQ(reports.boxes.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the path.
    EXPECT_EQ(reports.boxes[0].rfind(files[0] + ": ", 0), 0u) << "the report names the file: " << reports.boxes[0];
    EXPECT_TRUE(reports.BoxContains("(at offset")) << "the parser's message says what is wrong";
    EXPECT_FALSE(gIsLoading.load());
}

TEST(ResourceLoaderTest, AFileThatCannotBeOpenedIsReportedAndTheScanGoesOn)
{
    TempFolder folder;
    ResourceManager::ResourceManager store;
    const std::vector<std::string> files = {folder.Path() + "gone.json", folder.Write("b.json", SpriteFile(914))};
    const Reports reports = CaptureReports([&] { LoadBehindTheSplash(store, files); });
    EXPECT_NE(store.GetSpriteInfo(914), nullptr);
    EXPECT_TRUE(reports.HasBox(folder.Path() + "gone.json: Failed to open json file, aborting"));
    EXPECT_FALSE(gIsLoading.load());
}

TEST(ResourceLoaderTest, EmptyFolderFinishesAtOnce)
{
    ResourceManager::ResourceManager store;
    LoadBehindTheSplash(store, {});
    EXPECT_FALSE(gIsLoading.load());
    EXPECT_TRUE(store.sprites.empty());
}

TEST(ResourceLoaderTest, SpriteFolderLeavesTheSplashSpritesAlone)
{
    // The worker's folder must not hold what the splash draws while it runs: the font and the logos.
    ResourceManager::ResourceManager store;
    store.spriteDataPath = "./bin/data/sprite_data/";
    store.spriteDataExt = ".json";
    const std::vector<std::string> files = store.ListSpriteFiles();
    // An empty list would let the loop below pass without having checked a single file.
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files)
    {
        ResourceManager::LoadedSprite sprite;
        ASSERT_EQ(ResourceManager::ResourceManager::ReadSpriteFile(path, sprite),
                  ResourceManager::SpriteFileResult::Loaded)
            << path;
        EXPECT_NE(sprite.type, TEXTURE_TYPE::BERLIN) << path;
        EXPECT_NE(sprite.type, TEXTURE_TYPE::KORVETHLOGO) << path;
        EXPECT_NE(sprite.type, TEXTURE_TYPE::TEAMLOGO) << path;
    }
}
