// The sprite editor driven as a person would: a packed sheet is imported into a texture type through
// the two open dialogs, an animation is typed into the bar and added, and the export dialog, given the
// name without its ending, asks about the older file of that name: refused, it leaves it as it was;
// Enter held on from the name does not answer it; allowed, it replaces it with a description that the
// game's own sprite reader takes back, with the frames where the sheet put them.
#include <gtest/gtest.h>

#include "data/TempFolder.h"
#include "editors/CaughtBoxes.h"
#include "editors/EditorRun.h"
#include "editors/SpriteEditor.h"
#include "graphics/ResourceManager.h"
#include "platform/Image.h"

namespace
{
constexpr int kSettled = 80;
constexpr int kSheetType = 30; // WORDBLK: no shipped art uses it
constexpr int kHeldEnterFrames = 30; // half a second

// Three 32 x 32 frames packed unevenly on a 128 x 64 sheet, as a packing tool places them.
void WriteSheet(const TempFolder& folder)
{
    platform::Image image;
    image.width = 128;
    image.height = 64;
    image.pixels.assign(128 * 64 * 4, 0);
    for (size_t i = 0; i < image.pixels.size(); i += 4)
    {
        image.pixels[i] = static_cast<unsigned char>(i / 4 % 128 * 2);
        image.pixels[i + 1] = 180;
        image.pixels[i + 2] = 90;
        image.pixels[i + 3] = 255;
    }
    platform::SavePngFile(folder.Path() + "sheet.png", image);
    folder.Write("sheet.json", R"({"frames": [
        {"frame": {"x": 0, "y": 0, "w": 32, "h": 32}},
        {"frame": {"x": 64, "y": 0, "w": 32, "h": 32}},
        {"frame": {"x": 32, "y": 32, "w": 32, "h": 32}}],
      "meta": {"size": {"w": 128, "h": 64}}})");
}
}

TEST(SpriteEditorUiTest, ImportedSheetWithANewAnimationIsExportedAndReadBack)
{
    TempFolder folder;
    WriteSheet(folder);
    const std::string exported = folder.Path() + "wordBlock.json";
    folder.Write("wordBlock.json", "an older description");
    std::string question, afterRefusal, questionWhileHeld, whileHeld;

    InputScript script;
    script.At(kSettled, [] { TType = kSheetType; }) // picked in the texture type list
        .ClickItem(kSettled + 4, "myBar", "LoadTexture")
        .TypeLine(kSettled + 10, folder.Path() + "sheet.png")
        .ClickItem(kSettled + 16, "myBar", "LoadJSON")
        .TypeLine(kSettled + 22, folder.Path() + "sheet.json")
        .ClickItem(kSettled + 28, "myBar", "GenerateTexture")
        .ClickItem(kSettled + 34, "myAnimationBar", "newAnimationName")
        .TypeLine(kSettled + 38, "walk")
        .ClickItem(kSettled + 42, "myAnimationBar", "setFrameStart")
        .TypeLine(kSettled + 46, "1")
        .ClickItem(kSettled + 50, "myAnimationBar", "setFrameEnd")
        .TypeLine(kSettled + 54, "2")
        .ClickItem(kSettled + 58, "myAnimationBar", "saveAnimation")
        .Screenshot(kSettled + 64, "sprite_editor.png")
        .ClickItem(kSettled + 68, "myEngineBar", "ExportJSON")
        .TypeLine(kSettled + 74, folder.Path() + "wordBlock")
        .At(kSettled + 80, [&] { question = platform::TweakBarOpenQuestion(); })
        .PressKey(kSettled + 81, SDL_SCANCODE_ESCAPE)
        .At(kSettled + 86, [&] { afterRefusal = ReadWholeFile(exported); })
        .ClickItem(kSettled + 90, "myEngineBar", "ExportJSON")
        // Enter held on from the name past its repeat delay is no answer; a press after it is.
        .TypeLine(kSettled + 96, folder.Path() + "wordBlock", kHeldEnterFrames)
        .At(kSettled + 96 + kHeldEnterFrames, [&] {
            questionWhileHeld = platform::TweakBarOpenQuestion();
            whileHeld = ReadWholeFile(exported);
        })
        .PressKey(kSettled + 103 + kHeldEnterFrames, SDL_SCANCODE_RETURN);
    {
        const CaughtBoxes boxes;
        script.Run(GS_SPRITE_EDITOR, kSettled + 118 + kHeldEnterFrames, folder.Path() + "save.txt");
        EXPECT_TRUE(boxes.Has("Exported to:\n" + exported)) << "the export says where it wrote";
    }

    EXPECT_EQ(question, exported + " exists. Replace it?");
    EXPECT_EQ(afterRefusal, "an older description") << "a no leaves the old file as it was";
    EXPECT_EQ(questionWhileHeld, question) << "held Enter leaves the question open";
    EXPECT_EQ(whileHeld, "an older description");

    ResourceManager::LoadedSprite read;
    ASSERT_EQ(ResourceManager::ResourceManager::ReadSpriteFile(exported, read), ResourceManager::SpriteFileResult::Loaded);
    EXPECT_EQ(read.type, kSheetType);
    EXPECT_FALSE(read.image.Empty()) << read.imagePath << ": the image path leads back to the sheet";
    ASSERT_EQ(read.info.frameCount, 3);
    EXPECT_FLOAT_EQ(read.info.frameOffsets[1].x, 0.5f) << "the stored offsets, not a grid walk";
    EXPECT_FLOAT_EQ(read.info.frameOffsets[2].y, 0.5f);
    ASSERT_EQ(read.info.animations.count("walk"), 1u);
    EXPECT_FLOAT_EQ(read.info.animations["walk"].x, 1.0f);
    EXPECT_FLOAT_EQ(read.info.animations["walk"].y, 2.0f);

    std::string text = ReadWholeFile(exported);
    text = ReplaceOnce(text, read.imagePath.substr(std::string("./bin/textures/").size()), "SHEET");
    EXPECT_EQ(text, ReadWholeFile("tests/editors/golden/sprite_export.json"));
}
