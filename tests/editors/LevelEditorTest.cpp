// The level editor's choices that need no window: which level a chosen file names, that loading a map
// changes nothing until a file was chosen and the question answered yes, and which levels export.
#include <gtest/gtest.h>

#include "data/CapturedReports.h"
#include "data/LevelFileData.h"
#include "editors/LevelEditor.h"
#include "engine/GameStateManager.h"
#include "platform/FileDialog.h"
#include "platform/TweakBar.h"

TEST(LevelEditorTest, AChosenLevelFileNamesItsLevelByItsSuffix)
{
    struct Case
    {
        const char* path;
        const char* base;
    };
    const Case cases[] = {
        {"./bin/leveldata/level4_3_Props.json", "./bin/leveldata/level4_3"},
        {"./bin/leveldata/my_level_Collision.json", "./bin/leveldata/my_level"},
        {"./bin/leveldata/a_Enemy.json", "./bin/leveldata/a"},
        {"./bin/leveldata/a_Event.json", "./bin/leveldata/a"},
        {"./bin/leveldata/a_DestructibleObject.json", "./bin/leveldata/a"},
        {"./bin/leveldata/a_Textures.json", "./bin/leveldata/a"},
        {"/levels_old/Cave_props.json", "/levels_old/Cave_props.json"}, // the suffixes keep their case
        {"_Props.json", "_Props.json"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelBaseOf(c.path), c.base) << c.path;
}

TEST(LevelEditorTest, LoadingAMapClearsNothingUntilAFileIsChosenAndTheQuestionAnsweredYes)
{
    // Stands for the level being edited; never looked into unless the level were cleared.
    auto* edited = reinterpret_cast<nameBaseObject::BaseObj*>(0x10);
    gGameStateManager.levelObjects.push_back(edited);

    LoadMapCallback();
    ASSERT_NE(platform::ActiveFileDialog(), nullptr);
    EXPECT_EQ(platform::ActiveFileDialog()->Folder(), kLevelDataFolder) << "levels are read where they are written";
    platform::ActiveFileDialog()->Cancel();
    platform::RunTweakBarCallbacks();
    EXPECT_EQ(gGameStateManager.levelObjects.size(), 1u) << "a cancelled dialog clears nothing";

    LoadMapCallback();
    platform::ActiveFileDialog()->FileName() = "Level1/level1-1-1Stable3_Props.json";
    platform::ActiveFileDialog()->Confirm();
    ASSERT_EQ(platform::ActiveFileDialog(), nullptr);
    platform::RunTweakBarCallbacks(); // the question: nobody can say yes without the bars
    platform::RunTweakBarCallbacks(); // its answer
    EXPECT_EQ(gGameStateManager.levelObjects.size(), 1u) << "no yes, no loading";
    gGameStateManager.levelObjects.clear();
}

TEST(LevelEditorTest, ALevelOfOnlyEnemiesEventsOrBlocksExportsEveryTime)
{
    // An export has taken enemies, event objects and blocks out of the object list, as after the first.
    auto& game = gGameStateManager;
    auto* placed = reinterpret_cast<nameBaseObject::BaseObj*>(0x10); // never looked into: nothing is written
    struct Case
    {
        const char* what;
        std::list<nameBaseObject::BaseObj*>* list;
    };
    const Case cases[] = {{"enemies", &game.levelEnemies}, {"events", &game.levelEvents},
                          {"blocks", &game.levelDestructibles}, {"nothing", nullptr}};
    for (const Case& c : cases)
    {
        if (c.list)
            c.list->push_back(placed);
        const Reports reports = CaptureReports([] { ExportMapCallback(); });
        EXPECT_EQ(platform::ActiveFileDialog() != nullptr, c.list != nullptr) << c.what;
        EXPECT_EQ(reports.HasBox("No objects & lines to export!"), c.list == nullptr) << c.what;
        if (platform::ActiveFileDialog())
            platform::ActiveFileDialog()->Cancel();
        if (c.list)
            c.list->clear();
    }
}
