// The level editor driven as a person would: a prop, an enemy and the player's start are placed with
// the mouse, a chain of collision lines is clicked out and ended with the right button, the export
// dialog replaces an older level once asked, with the enemy where it was placed, the map loading
// reads it back into the editor, and a level state of the game then loads those files through the
// level script. A placed prop is then picked, dragged and deleted; of pieces that touch, the one
// pressed is the one that moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>

#include "data/LevelFileData.h"
#include "data/LevelFileReader.h"
#include "data/TempFolder.h"
#include "data/TypeRecords.h"
#include "editors/CaughtBoxes.h"
#include "editors/EditorRun.h"
#include "editors/LevelEditor.h"
#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/Props.h"
#include "engine/GameObj.h"
#include "engine/InputManager.h"
#include "graphics/GraphicsManager.h"
#include "levels/LevelScript.h"
#include "platform/MessageBox.h"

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
    nameLevelScript::BuildLevel(TestLayout());
}

void TestLevelFree()
{
    nameLevelScript::LevelTriggers none;
    nameLevelScript::FreeLevel(0, none);
}

// Stands in for the game's own row of that state while a test runs, and puts it back after.
class TestLevelRow
{
public:
    TestLevelRow() : saved(GetGameStateRow(kLevelState))
    {
        RegisterGameState(kLevelState, {nullptr, TestLevelInit, nullptr, nullptr, TestLevelFree, nullptr});
    }
    ~TestLevelRow() { RegisterGameState(kLevelState, saved); }

private:
    GameStateFunctions saved;
};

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
    const TestLevelRow testLevel;
    TempFolder folder;
    gExportedBase = folder.Path() + "editedLevel";
    folder.Write("editedLevel_Enemy.json", "an older level's enemies");
    size_t levelEnemies = 0, levelLines = 0, editorEnemies = 0, editorLines = 0;
    bool editorHasProp = false;
    std::string question, exportQuestion;
    Vector3 enemyPlacedAt, enemyAtExport;
    bool levelHasProp = false, levelHasPlayer = false;

    InputScript script;
    int f = kSettled;
    script.At(f, [] {
        GameObjectType = 2; // PLATFORM, picked in the bar's list
        TextureType = 108;  // FORESTPLATFORM1
    });
    script.ClickItem(f += 2, "objectBar", "ObjectName");
    script.TypeLine(f += 4, "rock");
    script.ClickItem(f += 4, "objectBar", "CreateObjects");
    script.ClickAt(f += 6, 760, 420);
    script.ClickItem(f += 6, "objectBar", "CreateObjects");
    script.At(f += 6, [] { GameObjectType = 8; }); // Enemy
    script.ClickItem(f += 2, "objectBar", "ObjectName");
    script.TypeLine(f += 4, "Scanvenger");
    script.ClickItem(f += 4, "objectBar", "CreateObjects");
    script.ClickAt(f += 6, 520, 420);
    script.At(f += 3, [&] { enemyPlacedAt = gGameStateManager.startPositions.begin()->second; });
    script.ClickItem(f += 3, "objectBar", "CreateObjects");
    script.At(f += 6, [] {
        GameObjectType = 6; // Vesker: the player's start, written for the player's factory
        TextureType = 2;
    });
    script.ClickItem(f += 2, "objectBar", "ObjectName");
    script.TypeLine(f += 4, "Vesker");
    script.ClickItem(f += 4, "objectBar", "CreateObjects");
    script.ClickAt(f += 6, 640, 420);
    script.ClickItem(f += 6, "objectBar", "CreateObjects");
    script.ClickItem(f += 6, "collisionBar", "CreateCollisionLine");
    for (const SDL_Point& corner : kCorners)
        script.ClickAt(f += 6, corner.x, corner.y);
    script.ClickAt(f += 6, kCorners[3].x, kCorners[3].y, SDL_BUTTON_RIGHT);
    script.Screenshot(f += 4, "level_editor_lines.png");
    script.ClickItem(f += 4, "collisionBar", "CreateCollisionLine");
    script.Screenshot(f += 6, "level_editor.png");
    script.ClickItem(f += 4, "mapBar", "ExportMap");
    script.TypeLine(f += 6, gExportedBase);
    script.At(f += 4, [&] {
        exportQuestion = platform::TweakBarOpenQuestion();
        enemyAtExport = gGameStateManager.levelEnemies.front()->position;
    });
    script.PressKey(f += 1, SDL_SCANCODE_RETURN);
    // The map loads back from any one of its files, once the question is answered yes.
    // Enter held on from the file name for 0.8 s does not answer the question; a press after it does.
    constexpr int kHeldEnterFrames = 48;
    script.ClickItem(f += 6, "mapBar", "LoadMap");
    script.TypeLine(f += 6, gExportedBase + "_Props.json", kHeldEnterFrames);
    script.At(f += kHeldEnterFrames, [&] { question = platform::TweakBarOpenQuestion(); });
    script.PressKey(f += 4, SDL_SCANCODE_RETURN);
    script.At(f += 6, [&] {
        editorEnemies = gGameStateManager.levelEnemies.size();
        editorLines = gCollisionManager.levelLines.size();
        editorHasProp = HasPropNamed("rock");
    });
    script.Screenshot(f += 2, "level_editor_loaded.png");
    script.At(f += 4, [] { gGameStateManager.nextState = kLevelState; });
    script.Screenshot(f += 100, "level_editor_export_in_level.png");
    script.At(f += 2, [&] {
        levelEnemies = gGameStateManager.levelEnemies.size();
        levelLines = gCollisionManager.levelLines.size();
        levelHasProp = HasPropNamed("rock");
        levelHasPlayer = gGameStateManager.player != nullptr;
    });
    std::vector<std::string> boxes;
    {
        const CaughtBoxes caught;
        script.Run(GS_LEVEL_EDITOR, f + 4, folder.Path() + "save.txt");
        boxes = caught.texts;
    }

    EXPECT_EQ(question, "Are you sure you want to load map? Current map data will be lost..");
    EXPECT_EQ(editorEnemies, 1u);
    EXPECT_EQ(editorLines, 3u);
    EXPECT_TRUE(editorHasProp);
    EXPECT_EQ(levelEnemies, 1u);
    EXPECT_EQ(levelLines, 3u) << "four clicks make three joined segments";
    EXPECT_TRUE(levelHasProp);
    EXPECT_TRUE(levelHasPlayer) << "the level places the player where the editor put its start";

    EXPECT_EQ(exportQuestion, "The level " + gExportedBase + " exists (_Enemy.json). Replace it?");
    const auto said = std::find_if(boxes.begin(), boxes.end(),
                                   [](const std::string& box) { return box.rfind("Exported to:", 0) == 0; });
    ASSERT_NE(said, boxes.end()) << "the export says where it wrote";
    EXPECT_NE(said->find("\n" + gExportedBase + "_Props.json"), std::string::npos) << *said;
    EXPECT_EQ(said->find("no player start"), std::string::npos) << "the start was placed: " << *said;
    // The enemy stood still the second and more from its placing to the export.
    EXPECT_NEAR(enemyAtExport.x, enemyPlacedAt.x, 1e-3f);
    EXPECT_NEAR(enemyAtExport.y, enemyPlacedAt.y, 1e-3f);
    std::vector<LevelObjectEntry> enemies;
    ASSERT_EQ(ReadLevelObjectFile(gExportedBase + "_Enemy.json", LevelObjectFile::Enemy, false, enemies),
              LevelFileRead::Read);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0].objectName, "Scanvenger");
    EXPECT_NEAR(enemies[0].position.x, enemyPlacedAt.x, 1e-3f);
    EXPECT_NEAR(enemies[0].position.y, enemyPlacedAt.y, 1e-3f);
    EXPECT_EQ(ReadWholeFile(gExportedBase + kCollisionSuffix),
              ReadWholeFile("tests/editors/golden/level_export_Collision.json"));
    EXPECT_EQ(ReadWholeFile(gExportedBase + "_Props.json"), ReadWholeFile("tests/editors/golden/level_export_Props.json"));
}

TEST(LevelEditorUiTest, PropIsPickedDraggedAndDeletedAndOnlyEmptySpaceDragsTheCamera)
{
    TempFolder folder;
    constexpr int kPropX = 760, kPropY = 420, kSteps = 10, kStepX = 8, kStepY = 4;
    Vector3 placedAt, draggedTo, dropPoint, cameraBefore, cameraAfter, cameraBeforeLeaving, cameraAfterLeaving;
    size_t objectsBeforeDelete = 0, objectsAfterDelete = 0;
    bool selectedWasProp = false, touchedAtPress = false;

    InputScript script;
    int f = kSettled;
    script.At(f, [] {
        GameObjectType = 2;
        TextureType = 108;
    });
    script.ClickItem(f += 2, "objectBar", "ObjectName");
    script.TypeLine(f += 4, "rock");
    script.ClickItem(f += 4, "objectBar", "CreateObjects");
    script.ClickAt(f += 6, kPropX, kPropY);
    script.ClickItem(f += 6, "objectBar", "CreateObjects");
    script.MoveTo(f += 6, kPropX, kPropY);
    script.At(f += 4, [&] { placedAt = gGameStateManager.levelObjects.front()->position; });
    script.At(f += 1, [] { InputScript::PushButtonAt(SDL_MOUSEBUTTONDOWN, kPropX, kPropY); });
    for (int step = 1; step <= kSteps; ++step)
        script.MoveTo(f += 2, kPropX + step * kStepX, kPropY + step * kStepY);
    script.At(f += 2, [&] {
        InputScript::PushButtonAt(SDL_MOUSEBUTTONUP, kPropX + kSteps * kStepX, kPropY + kSteps * kStepY);
        dropPoint = gInputManager.GetMouseWorldPosition();
        draggedTo = gGameStateManager.levelObjects.front()->position;
        selectedWasProp = gEditorSelected && gEditorSelected->name == "rock";
        objectsBeforeDelete = gGameStateManager.levelObjects.size();
    });
    script.PressKey(f += 4, SDL_SCANCODE_DELETE);
    script.At(f += 4, [&] { objectsAfterDelete = gGameStateManager.levelObjects.size(); });
    // A press on something that is no part of the level (the menus' pieces in the middle of the view)
    // dragged into empty space leaves the view where it was.
    script.MoveTo(f += 4, 640, 360);
    script.At(f += 4, [&] {
        touchedAtPress = !gEditorMouseCursor->circle->GetContactsInGroup(COLLISION_GROUP::EDITOR_PICK).empty();
        cameraBeforeLeaving = gGraphicsManager.camera->position;
        InputScript::PushButtonAt(SDL_MOUSEBUTTONDOWN, 640, 360);
    });
    script.MoveTo(f += 4, 400, 620);
    script.At(f += 6, [&] {
        cameraAfterLeaving = gGraphicsManager.camera->position;
        InputScript::PushButtonAt(SDL_MOUSEBUTTONUP, 400, 620);
    });
    // Empty space: the camera is dragged the other way, a hundred pixels at zoom 60 being 12 units.
    script.MoveTo(f += 4, 400, 620);
    script.At(f += 2, [&] {
        cameraBefore = gGraphicsManager.camera->position;
        InputScript::PushButtonAt(SDL_MOUSEBUTTONDOWN, 400, 620);
    });
    for (int step = 1; step <= 5; ++step)
        script.MoveTo(f += 2, 400 + step * 20, 620);
    script.At(f += 2, [&] {
        cameraAfter = gGraphicsManager.camera->position;
        InputScript::PushButtonAt(SDL_MOUSEBUTTONUP, 500, 620);
    });
    script.Run(GS_LEVEL_EDITOR, f + 4, folder.Path() + "save.txt");

    EXPECT_TRUE(selectedWasProp);
    EXPECT_GT(draggedTo.x, placedAt.x + 3.0f) << "the prop follows the cursor while held";
    EXPECT_NEAR(draggedTo.x, dropPoint.x, 1.0f);
    EXPECT_TRUE(touchedAtPress);
    EXPECT_NEAR(cameraAfterLeaving.x, cameraBeforeLeaving.x, 1e-3f) << "only a drag begun on empty space moves the view";
    EXPECT_NEAR(cameraAfterLeaving.y, cameraBeforeLeaving.y, 1e-3f);
    EXPECT_EQ(objectsAfterDelete + 1, objectsBeforeDelete) << "Delete takes the selected prop away";
    EXPECT_NEAR(cameraAfter.x - cameraBefore.x, -100.0f * 60.0f / 500.0f, 0.5f);
    EXPECT_NEAR(cameraAfter.y, cameraBefore.y, 1e-3f);
}

TEST(LevelEditorUiTest, TorchAndBlockComeFromCopiesOfTheirRecordsUnknownKindsAreRefusedAndOnlyTheLevelIsPicked)
{
    TempFolder folder;
    const Vector3 torchRecordAt = gEventInfoTable["Torch"].Position;
    const Vector3 blockRecordAt = gDestructInfoTable["RockBlock"].Position;
    size_t events = 0, blocks = 0, eventsAfterDelete = 0, objectsAfterRefusal = 0, objectsBeforeRefusal = 0;
    std::vector<std::string> reports;
    int outsidersTouched = 0;
    bool pickedOutsider = true;
    platform::SetMessageSink([&](const std::string&, const std::string& text) { reports.push_back(text); });

    InputScript script;
    int f = kSettled;
    auto place = [&](int type, int texture, const char* name, int x, int y) {
        script.At(f += 2, [type, texture] {
            GameObjectType = type;
            TextureType = texture;
        });
        script.ClickItem(f += 2, "objectBar", "ObjectName");
        script.TypeLine(f += 4, name);
        script.ClickItem(f += 4, "objectBar", "CreateObjects");
        script.ClickAt(f += 6, x, y);
        script.ClickItem(f += 6, "objectBar", "CreateObjects");
    };
    script.PressKey(f, SDL_SCANCODE_G); // no gravity: what is placed stays where it was put
    place(10, 102, "Torch", 760, 420);
    place(12, 17, "RockBlock", 520, 420);
    script.At(f += 4, [&] {
        events = gGameStateManager.levelEvents.size();
        blocks = gGameStateManager.levelDestructibles.size();
        objectsBeforeRefusal = gGameStateManager.levelObjects.size();
    });
    place(8, 3, "NoSuchEnemy", 640, 560);
    script.At(f += 4, [&] { objectsAfterRefusal = gGameStateManager.levelObjects.size(); });
    // Hold on the torch to select it, then Delete: the torch goes with its Flare and its Leechers.
    script.MoveTo(f += 4, 760, 420);
    script.At(f += 4, [] { InputScript::PushButtonAt(SDL_MOUSEBUTTONDOWN, 760, 420); });
    script.At(f += 4, [] { InputScript::PushButtonAt(SDL_MOUSEBUTTONUP, 760, 420); });
    script.PressKey(f += 2, SDL_SCANCODE_DELETE);
    script.At(f += 6, [&] { eventsAfterDelete = gGameStateManager.levelEvents.size(); });
    // The middle of the view holds pieces of the menus and the HUD that every state keeps: they are
    // touched by the cursor but are no part of the level, so holding the button there picks nothing.
    script.MoveTo(f += 4, 640, 360);
    script.At(f += 4, [] { InputScript::PushButtonAt(SDL_MOUSEBUTTONDOWN, 640, 360); });
    script.At(f += 6, [&] {
        for (CollMesh_Base* contact : gEditorMouseCursor->circle->GetContactsInGroup(COLLISION_GROUP::EDITOR_PICK))
            outsidersTouched += contact->object != nullptr && !HasPropNamed(contact->object->name);
        pickedOutsider = gEditorSelected != nullptr || gEditorHovered != nullptr;
        InputScript::PushButtonAt(SDL_MOUSEBUTTONUP, 640, 360);
    });
    script.Screenshot(f += 2, "level_editor_torch_block.png");
    script.Run(GS_LEVEL_EDITOR, f + 4, folder.Path() + "save.txt");
    platform::SetMessageSink(nullptr);

    EXPECT_EQ(events, 1u);
    EXPECT_EQ(blocks, 1u);
    EXPECT_EQ(objectsAfterRefusal, objectsBeforeRefusal);
    EXPECT_NE(std::find(reports.begin(), reports.end(), "Factory does not contain this enemy type!"), reports.end());
    EXPECT_EQ(eventsAfterDelete, 0u);
    EXPECT_GT(outsidersTouched, 0);
    EXPECT_FALSE(pickedOutsider);
    EXPECT_FLOAT_EQ(gEventInfoTable["Torch"].Position.x, torchRecordAt.x) << "the kind's record is left as it was";
    EXPECT_FLOAT_EQ(gDestructInfoTable["RockBlock"].Position.x, blockRecordAt.x);
}

namespace
{
nameGameObj::GameObj* FindPiece(const std::string& name)
{
    const auto& game = gGameStateManager;
    for (const std::list<nameBaseObject::BaseObj*>* list : {&game.levelObjects, &game.levelEnemies})
        for (nameBaseObject::BaseObj* object : *list)
            if (object->name == name)
                return dynamic_cast<nameGameObj::GameObj*>(object);
    return nullptr;
}
}

// Pieces that touch: the cursor slides from one onto the other without ever touching nothing, and the
// press or the keypad then works on the piece it is on, never on the one it touched first.
TEST(LevelEditorUiTest, ThePiecePressedIsThePieceThatMovesOrChangesLayer)
{
    TempFolder folder;
    struct Placed
    {
        int type, texture, layer;
        const char* name;
        int x, y;
    };
    // A rock over a Scanvenger (inside its body circle), two rocks side by side, a platform above a line.
    const Placed pieces[] = {
        {8, 3, 2, "Scanvenger", 460, 520}, {2, 108, 5, "rock", 480, 520},     {2, 108, 5, "left", 640, 600},
        {2, 108, 5, "right", 660, 600},    {2, 108, 5, "platform", 820, 520},
    };
    constexpr int kLineY = 530;
    std::map<std::string, Vector3> before, after;
    std::map<std::string, int> layers;

    InputScript script;
    int f = kSettled;
    script.PressKey(f, SDL_SCANCODE_G); // no gravity: what is placed stays where it was put
    for (const Placed& piece : pieces)
    {
        script.At(f += 2, [piece] {
            GameObjectType = piece.type;
            TextureType = piece.texture;
            LayerType = piece.layer;
        });
        script.ClickItem(f += 2, "objectBar", "ObjectName");
        script.TypeLine(f += 4, piece.name);
        script.ClickItem(f += 4, "objectBar", "CreateObjects");
        script.ClickAt(f += 6, piece.x, piece.y);
        script.ClickItem(f += 6, "objectBar", "CreateObjects");
    }
    script.ClickItem(f += 6, "collisionBar", "CreateCollisionLine");
    script.ClickAt(f += 6, 760, kLineY);
    script.ClickAt(f += 6, 900, kLineY);
    script.ClickAt(f += 6, 900, kLineY, SDL_BUTTON_RIGHT);
    script.ClickItem(f += 6, "collisionBar", "CreateCollisionLine");
    script.At(f += 6, [&] {
        for (const Placed& piece : pieces)
            if (nameGameObj::GameObj* found = FindPiece(piece.name))
                before[piece.name] = found->position;
    });
    auto slide = [&](std::initializer_list<SDL_Point> path) {
        for (const SDL_Point& point : path)
            script.MoveTo(f += 4, point.x, point.y);
    };
    auto drag = [&](SDL_Point from, SDL_Point to) {
        script.At(f += 4, [from] { InputScript::PushButtonAt(SDL_MOUSEBUTTONDOWN, from.x, from.y); });
        for (int step = 1; step <= 5; ++step)
            script.MoveTo(f += 2, from.x + (to.x - from.x) * step / 5, from.y + (to.y - from.y) * step / 5);
        script.At(f += 4, [to] { InputScript::PushButtonAt(SDL_MOUSEBUTTONUP, to.x, to.y); });
    };
    // The Scanvenger first, then the rock over it: the rock is pressed and dragged.
    slide({{440, 540}, {460, 530}, {480, 520}});
    drag({480, 520}, {480, 470});
    // The left rock first, then the right one alone: the keypad gives the right one the next layer.
    slide({{630, 600}, {650, 600}, {670, 600}});
    script.PressKey(f += 4, SDL_SCANCODE_KP_PLUS);
    // The platform first, then the line alone: a press there takes nothing along.
    slide({{760, 460}, {820, 520}, {820, 526}, {820, kLineY}, {860, kLineY}});
    drag({860, kLineY}, {860, 580});
    script.At(f += 4, [&] {
        for (const Placed& piece : pieces)
            if (nameGameObj::GameObj* found = FindPiece(piece.name))
            {
                after[piece.name] = found->position;
                layers[piece.name] = found->layer;
            }
    });
    script.Run(GS_LEVEL_EDITOR, f + 4, folder.Path() + "save.txt");

    ASSERT_EQ(before.size(), std::size(pieces));
    ASSERT_EQ(after.size(), std::size(pieces));
    auto moved = [&](const char* name) {
        const Vector3 from = before[name], to = after[name];
        return std::hypot(to.x - from.x, to.y - from.y);
    };
    EXPECT_GT(moved("rock"), 2.0f) << "the rock pressed follows the cursor";
    // The Scanvenger touched on the way, and the platform touched before a press on the line, stay.
    for (const char* still : {"Scanvenger", "left", "right", "platform"})
        EXPECT_LT(moved(still), 1e-3f) << still;
    EXPECT_EQ(layers["right"], 6) << "the keypad's layer goes to the piece under the cursor";
    EXPECT_EQ(layers["left"], 5);
}
