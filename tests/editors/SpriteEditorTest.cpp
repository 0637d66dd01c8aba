// The sprite editor's rules that need no window: a sheet goes only into a texture type the game can
// draw, the description text reads back through the game's reader whatever the names hold, and a
// description that cannot be written leaves the old one whole.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/CapturedReports.h"
#include "data/FullDisk.h"
#include "data/TempFolder.h"
#include "editors/SpriteEditor.h"
#include "graphics/ResourceManager.h"

TEST(SpriteEditorTest, ASheetIsNotImportedIntoNoTextureOrTheUnchosenType)
{
    TexturePath = "./bin/textures/sheet.png";
    JSONPath = "./bin/jsonExport/sheet.json";
    for (int type : {0, 999})
    {
        gEditedTextureType = type;
        const Reports reports = CaptureReports([] { GenerateTextureCallback(); });
        EXPECT_EQ(reports.boxes.size(), 1u) << type;
        EXPECT_EQ(gResourceManager.GetSpriteInfo(0), nullptr);
    }
    TexturePath.clear();
    JSONPath.clear();
    gEditedTextureType = 0;
}

TEST(SpriteEditorTest, EmptyListsAreWrittenAsEmptyArrays)
{
    const std::string text = FormatSpriteDescription(SpriteInfo{}, 30, "sheet.png", 0);
    EXPECT_NE(text.find("\"FramePosition\": [\n],\n\n\"Animation\": [\n],\n\n\"TextureInfo\""), std::string::npos) << text;
    EXPECT_EQ(ImagePathInTextures("./bin/textures/walls/sheet.png"), "walls/sheet.png");
    EXPECT_EQ(ImagePathInTextures("./bin/jsonExport/sheet.png"), "../jsonExport/sheet.png");
}

TEST(SpriteEditorTest, QuotesAndBackslashesInNamesAndThePathReadBack)
{
    SpriteInfo sprite;
    sprite.frameCount = 1;
    sprite.frameSize = Vector3(1.0f, 1.0f, 0.0f);
    sprite.frameOffsets = {Vector3()};
    sprite.frameTimes = {0.25f};
    const std::string names[] = {"run\"x", "back\\slash", "tab\there"};
    for (const std::string& name : names)
        sprite.animations[name] = AnimationRange(0.0f, 0.0f, 0.0f);
    const std::string imagePath = "odd\"dir\\sheet.png";
    TempFolder folder;
    const std::string path = folder.Write("odd.json", FormatSpriteDescription(sprite, 30, imagePath, 3));

    ResourceManager::LoadedSprite read;
    CaptureReports([&] { // the image itself is missing, which is reported
        EXPECT_EQ(ResourceManager::ResourceManager::ReadSpriteFile(path, read), ResourceManager::SpriteFileResult::Loaded);
    });
    EXPECT_EQ(read.imagePath, "./bin/textures/" + imagePath);
    for (const std::string& name : names)
        EXPECT_EQ(read.info.animations.count(name), 1u) << name;
}

TEST(SpriteEditorTest, ADescriptionThatCannotBeWrittenLeavesTheOldOneWhole)
{
    TempFolder folder;
    const std::string old = folder.Write("basher.json", "the Basher's description");
    const Reports reports = CaptureReports([&] {
        const FullDisk disk(64);
        EXPECT_FALSE(WriteSpriteDescription(folder.Path() + "basher", std::string(512, ' ')));
    });
    EXPECT_TRUE(reports.HasBox("Failed to write " + old));
    EXPECT_EQ(ReadWholeFile(old), "the Basher's description");

    EXPECT_TRUE(WriteSpriteDescription(folder.Path() + "fresh", "{}"));
    EXPECT_EQ(ReadWholeFile(folder.Path() + "fresh.json"), "{}") << "the typed name gets its ending";
}
