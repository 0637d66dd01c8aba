/*
 * Checks the reading of sprite sheet descriptions in JSON, first through ReadSpriteSheet, which
 * fills a layout the caller owns, then through ImportSpriteSheet, which puts the result and the
 * image path into the global gResourceManager. The outcomes tested are Read, Refused with one
 * message box, and Unreadable without a report. A refused description must leave existing data
 * alone. Most bad descriptions are made by one text replacement in the good file, so the cases
 * depend on its exact spelling.
 */
#include <gtest/gtest.h>

#include "data/CapturedReports.h"
#include "data/SpriteSheet.h"
#include "graphics/ResourceManager.h"
#include "data/TempFolder.h"

namespace
{
// The path is relative, so the tests must run from the folder that holds tests/.
const std::string kTwoFrames = "tests/data/records/sheets/two_frames.json";
}

TEST(SpriteSheetTest, FramesAreMeasuredInFractionsOfTheSheet)
{
    SpriteSheetLayout layout;
    ASSERT_EQ(ReadSpriteSheet(kTwoFrames, layout), SpriteSheetRead::Read);
    EXPECT_EQ(layout.frameCount, 2);
    // Every frame takes the first frame's size, whatever its own says.
    EXPECT_FLOAT_EQ(layout.frameSize.x, 0.25f);
    // The first frame is 128 by 128 on a sheet of 512 by 256: 128 / 512 gives 0.25 and 128 / 256
    // gives 0.5. The second frame starts at x 128, hence the offset of 0.25.
    EXPECT_FLOAT_EQ(layout.frameSize.y, 0.5f);
    ASSERT_EQ(layout.frameOffsets.size(), 2u);
    EXPECT_FLOAT_EQ(layout.frameOffsets[1].x, 0.25f);
    EXPECT_FLOAT_EQ(layout.frameOffsets[1].y, 0.0f);
    EXPECT_EQ(layout.frameTimes, (std::vector<float>{0.1f, 0.1f}));
}

TEST(SpriteSheetTest, UnusableDescriptionsChangeNothing)
{
    const std::string good = ReadWholeFile(kTwoFrames);
    struct Case
    {
        const char* fault;
        std::string text;
    };
    // ReplaceOnce returns its text unchanged when it finds no match, so a case that no longer fits
    // the file would be read as good and fail below.
    const Case cases[] = {
        {"parse error", ReplaceOnce(good, "]", "")},
        {"no frames", ReplaceOnce(good, "\"frames\"", "\"sprites\"")},
        {"frames empty", "{\"frames\": [], \"meta\": {\"size\": {\"w\": 512, \"h\": 256}}}"},
        {"frames not an array", "{\"frames\": {}, \"meta\": {\"size\": {\"w\": 512, \"h\": 256}}}"},
        {"no sheet height", ReplaceOnce(good, ", \"h\": 256", "")},
        {"zero sheet width", ReplaceOnce(good, "\"w\": 512", "\"w\": 0")},
        {"sheet width not an integer", ReplaceOnce(good, "\"w\": 512", "\"w\": 512.5")},
        {"first frame without its size", ReplaceOnce(good, ", \"w\": 128, \"h\": 128", "")},
        {"zero frame width", ReplaceOnce(good, "\"w\": 128", "\"w\": 0")},
        {"negative frame height", ReplaceOnce(good, "\"h\": 128", "\"h\": -128")},
        {"later frame without y", ReplaceOnce(good, "\"x\": 128, \"y\": 0", "\"x\": 128")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        TempFolder folder;
        const std::string path = folder.Write("sheet.json", c.text);
        SpriteSheetLayout layout;
        // The two-frame sheet can't give 7, so finding it afterwards shows the layout wasn't
        // written.
        layout.frameCount = 7;
        SpriteSheetRead result = SpriteSheetRead::Read;
        const Reports reports = CaptureReports([&] { result = ReadSpriteSheet(path, layout); });
        EXPECT_EQ(result, SpriteSheetRead::Refused);
        EXPECT_EQ(reports.boxes.size(), 1u);
        EXPECT_EQ(layout.frameCount, 7);
    }

    SpriteSheetLayout layout;
    SpriteSheetRead result = SpriteSheetRead::Read;
    // A file that isn't there is told apart from a refused one and makes no report.
    const Reports reports = CaptureReports([&] { result = ReadSpriteSheet("tests/data/records/sheets/none.json", layout); });
    EXPECT_EQ(result, SpriteSheetRead::Unreadable);
    EXPECT_TRUE(reports.Quiet());
}

TEST(SpriteSheetTest, ImportReplacesFramesAndIdleButKeepsOtherAnimations)
{
    constexpr int kType = 601;
    SpriteInfo& before = gResourceManager.sprites[kType];
    before.frameCount = 5;
    before.frameTimes.assign(5, 0.3f);
    // With two frames idle must become 0 to 1, the last index being 2 - 1, while wave must keep
    // its 3.
    before.animations["idle"] = AnimationRange(2, 4, 0);
    before.animations["wave"] = AnimationRange(1, 3, 0);
    const std::string image = "tests/data/records/sheets/sheet.png";
    ASSERT_TRUE(ImportSpriteSheet(kType, image, kTwoFrames));

    const SpriteInfo& info = gResourceManager.sprites.at(kType);
    EXPECT_EQ(info.frameCount, 2);
    EXPECT_EQ(info.frameTimes, (std::vector<float>{0.1f, 0.1f}));
    EXPECT_FLOAT_EQ(info.animations.at("idle").x, 0.0f);
    EXPECT_FLOAT_EQ(info.animations.at("idle").y, 1.0f);
    EXPECT_FLOAT_EQ(info.animations.at("wave").y, 3.0f);
    ASSERT_NE(gResourceManager.GetTextureEntry(kType), nullptr);
    EXPECT_EQ(gResourceManager.GetTextureEntry(kType)->path, image);

    // A refused sheet leaves the texture and the description as they are.
    TempFolder folder;
    const std::string bad = folder.Write("bad.json", "{\"frames\": []}");
    CaptureReports([&] { EXPECT_FALSE(ImportSpriteSheet(kType, "other.png", bad)); });
    EXPECT_EQ(gResourceManager.GetTextureEntry(kType)->path, image);
    EXPECT_EQ(gResourceManager.sprites.at(kType).frameCount, 2);

    // Type 999 gets a description and texture of its own too.
    ASSERT_TRUE(ImportSpriteSheet(999, image, kTwoFrames));
    EXPECT_EQ(gResourceManager.sprites.at(999).frameCount, 2);
    // gResourceManager outlives the test, so both types are removed from its textures and its
    // sprites, which are held separately.
    gResourceManager.RemoveTexture(kType);
    gResourceManager.RemoveTexture(999);
    gResourceManager.sprites.erase(kType);
    gResourceManager.sprites.erase(999);
}
