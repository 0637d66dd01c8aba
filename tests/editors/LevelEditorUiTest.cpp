// The level editor driven as a person would: a prop, an enemy and the player's start are placed with
// the mouse, a chain
// of collision lines is clicked out and ended with the right button, the export dialog writes the
// level, and a level state of the game then loads those files through the level script.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/LevelFileData.h"
#include "data/TempFolder.h"
#include "editors/EditorRun.h"
#include "editors/LevelEditor.h"
#include "engine/CollisionManager.h"
#include "engine/GameObj.h"
#include "engine/InputManager.h"
#include "levels/LevelScript.h"

namespace
{
constexpr int kSettled = 80;
constexpr GameStateId kLevelState = GS_CITY_PART1; // a level row of the test's own
std::string gExportedBase;

nameLevelScript::LevelLayout TestLayout()
{
    nameLevelScript::LevelLayout layout;
    layout.basePath = gExportedBase;
    layout.left = -100.0f;
    layout.top = 100.0f;
    layout.right = 100.0f;
    layout.bottom = -100.0f;
    return layout;
}

void TestLevelInit()
{
    nameLevelScript::BuildLevel(TestLayout(), true);
}

void TestLevelFree()
{
    nameLevelScript::LevelTriggers none;
    nameLevelScript::FreeLevel(0, none);
}

const bool kRegistered = RegisterGameState(kLevelState, {nullptr, TestLevelInit, nullptr, nullptr, TestLevelFree, nullptr});

// The chain's corners, in window pixels: all within the camera's pull distance of the middle, so the
// camera stays where it is and the world points follow from the pixels alone.
const SDL_Point kCorners[] = {{420, 520}, {640, 560}, {860, 520}, {940, 450}};

bool HasPropNamed(const std::string& name)
{
    const auto& objects = gGameStateManager.levelObjects;
    return std::any_of(objects.begin(), objects.end(), [&](nameBaseObject::BaseObj* object) { return object->name == name; });
}
}

TEST(LevelEditorUiTest, PlacedPropEnemyPlayerAndLinesAreExportedAndLoadInALevel)
{
    TempFolder folder;
    gExportedBase = folder.Path() + "editedLevel";
    size_t levelEnemies = 0, levelLines = 0;
    bool levelHasProp = false, levelHasPlayer = false;

    InputScript script;
    int f = kSettled;
    script.At(f, [] {
        GameObjectType = 2; // PLATFORM, picked in the bar's list
        TextureType = 108;  // FORESTPLATFORM1
    });
    script.ClickItem(f += 2, "objectBar", "ObjectName").TypeLine(f += 4, "rock");
    script.ClickItem(f += 4, "objectBar", "CreateObjects").ClickAt(f += 6, 760, 420);
    script.ClickItem(f += 6, "objectBar", "CreateObjects");
    script.At(f += 6, [] { GameObjectType = 8; }); // Enemy
    script.ClickItem(f += 2, "objectBar", "ObjectName").TypeLine(f += 4, "Scanvenger");
    script.ClickItem(f += 4, "objectBar", "CreateObjects").ClickAt(f += 6, 520, 420);
    script.ClickItem(f += 6, "objectBar", "CreateObjects");
    script.At(f += 6, [] {
        GameObjectType = 6; // Vesker: the player's start, written for the player's factory
        TextureType = 2;
    });
    script.ClickItem(f += 2, "objectBar", "ObjectName").TypeLine(f += 4, "Vesker");
    script.ClickItem(f += 4, "objectBar", "CreateObjects").ClickAt(f += 6, 640, 420);
    script.ClickItem(f += 6, "objectBar", "CreateObjects");
    script.ClickItem(f += 6, "collisionBar", "CreateCollisionLine");
    for (const SDL_Point& corner : kCorners)
        script.ClickAt(f += 6, corner.x, corner.y);
    script.ClickAt(f += 6, kCorners[3].x, kCorners[3].y, SDL_BUTTON_RIGHT);
    script.Screenshot(f += 4, "level_editor_lines.png");
    script.ClickItem(f += 4, "collisionBar", "CreateCollisionLine");
    script.Screenshot(f += 6, "level_editor.png");
    script.ClickItem(f += 4, "mapBar", "ExportMap").TypeLine(f += 6, gExportedBase);
    script.At(f += 6, [] { gGameStateManager.nextState = kLevelState; });
    script.Screenshot(f += 100, "level_editor_export_in_level.png");
    script.At(f += 2, [&] {
        levelEnemies = gGameStateManager.levelEnemies.size();
        levelLines = gCollisionManager.levelLines.size();
        levelHasProp = HasPropNamed("rock");
        levelHasPlayer = gGameStateManager.player != nullptr;
    });
    script.Run(GS_LEVEL_EDITOR, f + 4, folder.Path() + "save.txt");

    EXPECT_EQ(levelEnemies, 1u);
    EXPECT_EQ(levelLines, 3u) << "four clicks make three joined segments";
    EXPECT_TRUE(levelHasProp);
    EXPECT_TRUE(levelHasPlayer) << "the level places the player where the editor put its start";

    const std::string enemies = ReadWholeFile(gExportedBase + "_Enemy.json");
    EXPECT_NE(enemies.find("\"Scanvenger\""), std::string::npos) << enemies;
    EXPECT_EQ(ReadWholeFile(gExportedBase + kCollisionSuffix),
              ReadWholeFile("tests/editors/golden/level_export_Collision.json"));
    EXPECT_EQ(ReadWholeFile(gExportedBase + "_Props.json"), ReadWholeFile("tests/editors/golden/level_export_Props.json"));
}
