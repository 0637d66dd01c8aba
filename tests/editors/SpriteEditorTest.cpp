// The sprite editor's rules that need no window: a sheet goes only into a texture type the game can
// draw, the description text reads back through the game's reader whatever the names hold, a
// description that cannot be written leaves the old one whole, a number that is none is written as
// 0, and an animation must not end before it starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <limits>

#include "data/CapturedReports.h"
#include "data/FullDisk.h"
#include "data/TempFolder.h"
#include "editors/SpriteEditor.h"
#include "engine/ObjectInfo.h"
#include "engine/Props.h"
#include "graphics/ResourceManager.h"
#include "support/TestSprite.h"

// Both paths are filled in and only the type changes between the rounds. For 0 and for 999 the
// import has to stop with exactly one message box, and sprite slot 0 stays empty afterwards.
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
    // The editor reads its inputs from globals, so they are put back for whichever test runs next
    // in this process.
    TexturePath.clear();
    JSONPath.clear();
    gEditedTextureType = 0;
}

TEST(SpriteEditorTest, EmptyListsAreWrittenAsEmptyArrays)
{
    // A default SpriteInfo holds no frames and no animations. The lists must still be written with
    // both brackets, because the blocks that follow them rely on the closing bracket and comma.
    const std::string text = FormatSpriteDescription(SpriteInfo{}, 30, "sheet.png", 0);
    EXPECT_NE(text.find("\"FramePosition\": [\n],\n\n\"Animation\": [\n],\n\n\"TextureInfo\""), std::string::npos) << text;
    // The stored path is relative to the textures folder: a file inside it loses the prefix, and
    // one in a neighbouring folder is reached through "..".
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
    // A quote, a backslash and a tab cannot stand bare in a JSON string, so these names come back
    // intact only if the writer escapes them.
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
    // The reader puts the textures folder in front of the stored path, which is why the path
    // handed to the writer has no such prefix.
    EXPECT_EQ(read.imagePath, "./bin/textures/" + imagePath);
    for (const std::string& name : names)
        EXPECT_EQ(read.info.animations.count(name), 1u) << name;
}

TEST(SpriteEditorTest, ADescriptionThatCannotBeWrittenLeavesTheOldOneWhole)
{
    TempFolder folder;
    const std::string old = folder.Write("basher.json", "the Basher's description");
    const Reports reports = CaptureReports([&] {
        // The disk object lives until the lambda returns, so the full disk affects this one write
        // and not the write of fresh.json further down.
        const FullDisk disk(64);
        EXPECT_FALSE(WriteSpriteDescription(folder.Path() + "basher", std::string(512, ' ')));
    });
    // The box names the file with its ending, although the call was given the name without it.
    EXPECT_TRUE(reports.HasBox("Failed to write " + old));
    EXPECT_EQ(ReadWholeFile(old), "the Basher's description");

    EXPECT_TRUE(WriteSpriteDescription(folder.Path() + "fresh", "{}"));
    EXPECT_EQ(ReadWholeFile(folder.Path() + "fresh.json"), "{}") << "the typed name gets its ending";
}

// The camera every drawn object, the preview among them, needs.
class SpriteEditorPreview : public SpriteWorld
{
};

TEST_F(SpriteEditorPreview, AnAnimationEndingBeforeItStartsIsRefused)
{
    constexpr int kType = 30;
    SpriteInfo sprite;
    sprite.frameCount = 12;
    // Twelve frames make 0 to 11 valid, so the ranges tried below lie inside the sprite and a
    // refusal can come only from their order.
    sprite.frameOffsets.assign(12, Vector3());
    sprite.frameTimes.assign(12, 0.1f);
    sprite.animations["idle"] = AnimationRange(0.0f, 11.0f, 0.0f);
    gResourceManager.sprites[kType] = sprite;
    gEditedSprite = sprite;
    ObjectInfo previewInfo = MakeObjectInfo(999, kType, 4, Vector3(), Vector3(10.0f, 10.0f, 0.0f), 0.0f, "PlaceHolder");
    gSpritePreview = dynamic_cast<namePropsClass::PropsClass*>(namePropsClass::PropsClass::Create(&previewInfo));

    struct Case
    {
        const char* name; // empty: the selected animation ("idle") is changed
        std::uint32_t start, end;
        bool stored;
    };
    // The rounds build on one another, as the stored animations are not reset between them. "idle"
    // keeps 0..11 through the refused change to 10..2 and becomes 3..4 in the last round. The 5..5
    // case shows that an animation of a single frame is allowed.
    const Case cases[] = {
        {"back", 10, 2, false}, {"", 10, 2, false}, {"walk", 2, 10, true}, {"hold", 5, 5, true}, {"", 3, 4, true},
    };
    for (const Case& c : cases)
    {
        const auto& before = gResourceManager.sprites[kType].animations;
        numAnimation = static_cast<std::uint32_t>(before.size());
        // The selection is an index into the container, and a newly stored name can shift it, so
        // the place of "idle" is looked up again in each round.
        selectAnimation = static_cast<std::uint32_t>(std::distance(before.begin(), before.find("idle")));
        newAnimationName = c.name;
        setFrameStart = c.start;
        setFrameEnd = c.end;
        const Reports reports = CaptureReports([] { SaveAnimationCallback(); });
        const auto& animations = gResourceManager.sprites[kType].animations;
        const std::string stored = *c.name ? c.name : "idle";
        // count() comes first because at() throws for a missing name, as with the refused "back".
        // A refused change of "idle" fails on the numbers instead: 0..11 is still stored, not
        // 10..2.
        const bool has = animations.count(stored) != 0 && animations.at(stored).x == static_cast<float>(c.start) &&
                         animations.at(stored).y == static_cast<float>(c.end);
        EXPECT_EQ(has, c.stored) << stored << " " << c.start << ".." << c.end;
        EXPECT_EQ(reports.boxes.size(), c.stored ? 0u : 1u) << stored << " " << c.start << ".." << c.end;
    }
    // The callback works on globals that outlive the test, so the preview, the sprite slot and the
    // bar's values are all cleared by hand.
    gSpritePreview = nullptr;
    gResourceManager.sprites.erase(kType);
    gEditedSprite = SpriteInfo();
    numAnimation = selectAnimation = setFrameStart = setFrameEnd = 0;
    newAnimationName.clear();
}

TEST(SpriteEditorTest, ANumberThatIsNoNumberIsWrittenAsZero)
{
    SpriteInfo sprite;
    sprite.frameCount = 1;
    // JSON has no spelling for infinity or NaN, so one written as it is would make the file
    // unreadable. Frame size, offset, time and animation end carry one each, because each is a
    // separate place in the text.
    sprite.frameSize = Vector3(std::numeric_limits<float>::infinity(), 0.5f, 0.0f);
    sprite.frameOffsets = {Vector3(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f)};
    sprite.frameTimes = {-std::numeric_limits<float>::infinity()};
    sprite.animations["idle"] = AnimationRange(0.0f, std::numeric_limits<float>::infinity(), 0.0f);
    TempFolder folder;
    const std::string path = folder.Write("odd.json", FormatSpriteDescription(sprite, 30, "sheet.png", 1));

    ResourceManager::LoadedSprite read;
    CaptureReports([&] { // the image itself is missing, which is reported
        ASSERT_EQ(ResourceManager::ResourceManager::ReadSpriteFile(path, read), ResourceManager::SpriteFileResult::Loaded);
    });
    // The four bad values come back as 0, and the file as a whole still loads.
    EXPECT_EQ(read.info.frameSize.x, 0.0f);
    EXPECT_EQ(read.info.frameOffsets.at(0).x, 0.0f);
    EXPECT_EQ(read.info.frameTimes.at(0), 0.0f);
    EXPECT_EQ(read.info.animations.at("idle").y, 0.0f);
}
