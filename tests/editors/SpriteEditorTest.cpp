// The sprite editor's rules that need no window: a sheet goes only into a texture type the game can
// draw, and the description text of an empty sprite still reads as a description.
#include <gtest/gtest.h>

#include "data/CapturedReports.h"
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
