/*
 * Runs the game state in which a level is put together. Load creates three tweak bars and binds
 * them to the globals below, Init makes the player, the backdrops, the cursor and the preview
 * props, and the bar buttons then work through the callbacks. Placing an object and drawing a
 * collision line are two modes that exclude each other; each locks bar entries that ShowIdleBars
 * unlocks again. Loading a map empties the level and runs Init again before it reads the files.
 * Pointers to level objects must be dropped before those objects are destroyed, so
 * ForgetEditorObjects comes first in every teardown.
 */
#include "editors/LevelEditor.h"

#include <iterator>

#include "data/LevelFileData.h"
#include "data/LevelFileWriter.h"
#include "data/LevelLoader.h"
#include "data/StartPositions.h"
#include "data/TypeRecords.h"
#include "editors/EditorCommon.h"
#include "editors/EditorTables.h"
#include "enemies/Enemy.h"
#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/ObjectInfo.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/ShapeSprite.h"
#include "engine/StateManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/HealthBar.h"
#include "levels/LevelScript.h"
#include "platform/Events.h"
#include "player/Player.h"

// AddEntries gives the bars the addresses of these values, so a change in a bar shows up here at
// once, with no callback. They are not reset in Load, so a later visit finds the values of the
// last one.
std::string ObjectName;
int GameObjectType = 1;
int TextureType = 0;
int LayerType = 0;
float ScaleX = 10.0f, ScaleY = 10.0f, Rotation = 0.0f;
bool flipHorizontal = false;
float BGScaleX = 10.0f, BGScaleY = 10.0f, FGScaleX = 10.0f, FGScaleY = 10.0f;
float gEditorCursorX = 0.0f, gEditorCursorY = 0.0f;

namePropsClass::PropsClass* gEditorMouseCursor = nullptr;
namePropsClass::PropsClass* gEditorHudPreview = nullptr;
int gEditorHudTexture = 0;
nameGameObj::GameObj* gEditorSelected = nullptr;
nameGameObj::GameObj* gEditorHovered = nullptr;
bool gEditorPlacing = false;
bool gEditorLineMode = false;
bool gEditorLineStarted = false;
Vector3 gEditorLineStart;
Vector3 gEditorLineEnd;
// This line can go in two ways: DeleteTempLine deletes it alone, and DestroyEditorShapes takes it
// along with the grid. Whoever uses the second way must null this pointer first, or the line would
// be deleted twice.
nameShapeClass::ShapeClass* gEditorTempLine = nullptr;
bool gEditorBarsIconified = false;

namespace
{
constexpr int kNoTexture = 999;
float mapHeight = 800.0f;
float mapWidth = 600.0f;
int BackgroundObjectType = 0;
int ForegroundObjectType = 0;
int CollisionObjectType = 0;
bool gEditorGridShown = false;
// It lives as long as the program because the player's factory is handed its address.
PlayerInfo gEditorPlayerInfo;
namePropsClass::PropsClass* gEditorHudBox = nullptr;

namePropsClass::PropsClass* MakeProp(int type, int texture, int layer, const Vector3& position, const Vector3& scale,
                                     const char* name)
{
    return nameLevelScript::CreateLevelProp(MakeObjectInfo(type, texture, layer, position, scale, 0.0f, name));
}

// Frees and deletes an object the editor made for itself, now, and forgets it.
template <typename Object>
void DeleteNow(Object*& object)
{
    // The pointer comes in by reference, so the caller's own variable becomes null and a second
    // call does nothing. Free has to run while the object still exists, before the delete.
    if (!object)
        return;
    object->Free();
    delete object;
    object = nullptr;
}

void Define(std::initializer_list<const char*> definitions)
{
    for (const char* definition : definitions)
        platform::TweakBarDefine(definition);
}

// The bars as they stand while no mode is on.
void ShowIdleBars()
{
    // This undoes the locks of both modes, so leaving either one needs only this call. An entry
    // that a mode newly makes readonly must be released here too, or it stays locked after the
    // mode ends.
    Define({" collisionBar color='0 0 255' ", " objectBar color='255 0 0' ", "objectBar label='Create Objects Tools'",
            "objectBar/CreateObjects readonly=false", "objectBar/GameObjectType readonly=false",
            "objectBar/TextureType readonly=false", "objectBar/LayerType readonly=false",
            "collisionBar/CollisionObjectType readonly=false", "collisionBar/CreateCollisionLine readonly=false",
            "collisionBar/RemoveCollisionLine readonly=false", "collisionBar/ToggleCollisionLine readonly=false",
            "mapBar/LoadMap readonly=false", "mapBar/ExportMap readonly=false", " mapBar color='255 0 255' "});
}

void SetWidthHeightCallback()
{
    // The rubber band is one of the editor shapes: forget it before it goes.
    gEditorTempLine = nullptr;
    // With the rubber band gone, a half-drawn line can't go on, so the next one has to begin with
    // a new start point.
    gEditorLineStarted = false;
    // The old shapes go on every press, whether the grid is being turned on or off. Only turning
    // it on moves the backdrops; turning it off leaves them where they are.
    gGameObjectManager.DestroyEditorShapes();
    gEditorGridShown = !gEditorGridShown;
    if (gEditorGridShown)
    {
        if (gGameStateManager.fgProp)
            gGameStateManager.fgProp->position = Vector3();
        if (gGameStateManager.bgProp)
            gGameStateManager.bgProp->position = Vector3(88.0f, 0.0f, 0.0f);
    }
}

void ResetObjectsCallback()
{
    RestoreStartPositions();
}

// A texture of 0 hides the backdrop and any other value shows it. Init creates both backdrops
// hidden and the two type variables start at 0, so nothing appears until a type is picked: 200
// shows the background with texture 200.
void ShowBackdrop(namePropsClass::PropsClass* prop, int texture)
{
    if (!prop)
        return;
    prop->SetFlag(HIDDEN, texture == 0);
    prop->textureType = texture;
}

void CreateBGObjectsCallback()
{
    ShowBackdrop(gGameStateManager.bgProp, BackgroundObjectType);
}

void CreateFGObjectsCallback()
{
    ShowBackdrop(gGameStateManager.fgProp, ForegroundObjectType);
}

void ToggleCollisionLineCallback()
{
    // The sprites get the new value before the flag changes, so both end up the same: with
    // debugDraw false, the sprites are shown and the flag then becomes true.
    ShowCollisionDebugSprites(!gCollisionManager.debugDraw);
    gCollisionManager.debugDraw = !gCollisionManager.debugDraw;
}

void RemoveCollisionLineCallback()
{
    gCollisionManager.DestroyLevelLines();
}

// The bar and entry names are also keys: the mode callbacks and ShowIdleBars address entries as
// "mapBar/LoadMap" and the like. Renaming an entry here means changing those definitions as well.
void AddEntries()
{
    using platform::TweakBarAddButton;
    using platform::TweakBarAddVarRO;
    using platform::TweakBarAddVarRW;
    using platform::TweakBarDefineEnum;
    // The bars keep the addresses of this camera's position, so the camera must exist before Load
    // and last until the bars are closed.
    Camera::Camera* camera = gGraphicsManager.camera;
    TweakBarAddVarRW("mapBar", "mapHeight", kTweakFloat, &mapHeight, "min=60 step=10 label='Grid Width' group='Grids'");
    TweakBarAddVarRW("mapBar", "mapWidth", kTweakFloat, &mapWidth, "min=80 step=10 label='Grid Height' group='Grids'");
    TweakBarAddButton("mapBar", "SetWidthHeight", SetWidthHeightCallback, "label='Show Grids' group='Grids'");
    TweakBarAddVarRO("mapBar", "CameraXPos", kTweakFloat, &camera->position.x, " label='Camera Position X' group='MapInfo'");
    TweakBarAddVarRO("mapBar", "CameraYPos", kTweakFloat, &camera->position.y, " label='Camera Position Y' group='MapInfo'");
    TweakBarAddVarRO("mapBar", "CursorXPos", kTweakFloat, &gEditorCursorX, " label='Cursor Position X' group='MapInfo'");
    TweakBarAddVarRO("mapBar", "CursorYPos", kTweakFloat, &gEditorCursorY, " label='Cursor Position Y' group='MapInfo'");
    TweakBarAddButton("mapBar", "LoadMap", LoadMapCallback, "label='Load Map' group='MapInfo'");
    TweakBarAddButton("mapBar", "ExportMap", ExportMapCallback, "label='Export Map Data' group='Export Map'");
    TweakBarAddVarRW("objectBar", "ObjectName", kTweakString, &ObjectName, "label='Object Name' group='Objects'");
    // The enum type is defined from the label table in the same call, and the variable receives
    // the value of the chosen row.
    TweakBarAddVarRW("objectBar", "GameObjectType", TweakBarDefineEnum("GameObjectType", GameObjectTypeTable()),
                     &GameObjectType, "label='Game Object Type' group='Objects'");
    TweakBarAddVarRW("objectBar", "TextureType", TweakBarDefineEnum("TextureType", LevelTextureTable()), &TextureType,
                     "label='Texture Type' group='Objects'");
    TweakBarAddVarRW("objectBar", "LayerType", TweakBarDefineEnum("LayerType", LayerTable()), &LayerType,
                     "label='Layer Type' group='Objects'");
    TweakBarAddVarRW("objectBar", "Scale X", kTweakFloat, &ScaleX, "min=1.0 step=0.1 label='Scale X' group='Object Stats'");
    TweakBarAddVarRW("objectBar", "Scale Y", kTweakFloat, &ScaleY, "min=1.0 step=0.1 label='Scale Y' group='Object Stats'");
    // The step divides the range from 0 to 1 into about 253 positions.
    TweakBarAddVarRW("objectBar", "Rotation", kTweakFloat, &Rotation,
                     " min=0 max=1 step=0.00395 group='Object Stats' label='Rotation' ");
    TweakBarAddVarRW("objectBar", "flipHorizontal", kTweakBool, &flipHorizontal, "label='Flip Horizontal' group='Objects'");
    TweakBarAddButton("objectBar", "CreateObjects", CreateObjectsCallback, "label='Create Objects' group='Objects'");
    TweakBarAddButton("objectBar", "ResetObjects", ResetObjectsCallback, "label='Reset Positions' group='Objects'");
    TweakBarAddVarRW("objectBar", "BackgroundObjectType", TweakBarDefineEnum("BackgroundObjectType", BackgroundTypeTable()),
                     &BackgroundObjectType, "label='Background Type' group='Background'");
    TweakBarAddVarRW("objectBar", "BGScale X", kTweakFloat, &BGScaleX, "min=1.0 step=0.1 label='BgScale X' group='Background'");
    TweakBarAddVarRW("objectBar", "BGScale Y", kTweakFloat, &BGScaleY, "min=1.0 step=0.1 label='BgScale Y' group='Background'");
    TweakBarAddButton("objectBar", "CreateBGObjects", CreateBGObjectsCallback, "label='Set Background' group='Background'");
    TweakBarAddVarRW("objectBar", "ForegroundObjectType", TweakBarDefineEnum("ForegroundObjectType", ForegroundTypeTable()),
                     &ForegroundObjectType, "label='Foreground Type' group='Foreground'");
    TweakBarAddVarRW("objectBar", "FGScale X", kTweakFloat, &FGScaleX, "min=1.0 step=0.1 label='FgScale X' group='Foreground'");
    TweakBarAddVarRW("objectBar", "FGScale Y", kTweakFloat, &FGScaleY, "min=1.0 step=0.1 label='FgScale Y' group='Foreground'");
    TweakBarAddButton("objectBar", "CreateFGObjects", CreateFGObjectsCallback, "label='Set Foreground' group='Foreground'");
    TweakBarAddVarRW("collisionBar", "CollisionObjectType", TweakBarDefineEnum("CollisionObjectType", CollisionTypeTable()),
                     &CollisionObjectType, "label='Collision Type' group='Collision'");
    TweakBarAddButton("collisionBar", "CreateCollisionLine", CreateCollisionLineCallback,
                      "label='Create Collision Line' group='Collision'");
    TweakBarAddButton("collisionBar", "ToggleCollisionLine", ToggleCollisionLineCallback,
                      "label='Toggle Line On/Off' group='Collision'");
    TweakBarAddButton("collisionBar", "RemoveCollisionLine", RemoveCollisionLineCallback,
                      "label='Remove All Collision Line' group='Collision'");
}

// The bars stand where the hero's health bar would be drawn, over them: it stays hidden while editing.
void HidePlayerHud(namePlayer::Player* player)
{
    // There is nothing to hide when the factory gave no player or the player has no health bar.
    if (!player || !player->hud)
        return;
    PlayerHUD::PlayerHUD& hud = *player->hud;
    // The casts give the pieces one common pointer type, which the braced list needs before the
    // loop can walk it. A piece that was not made is skipped.
    for (nameGameObj::GameObj* piece :
         {static_cast<nameGameObj::GameObj*>(hud.baseHUD), static_cast<nameGameObj::GameObj*>(hud.healthHUD3),
          static_cast<nameGameObj::GameObj*>(hud.healthHUD2), static_cast<nameGameObj::GameObj*>(hud.healthHUD),
          static_cast<nameGameObj::GameObj*>(hud.baseLogoHUD), static_cast<nameGameObj::GameObj*>(hud.logoHUD)})
        if (piece)
            piece->SetFlag(HIDDEN, true);
}

// Everything the level holds goes; the editor lets go of it first.
void ClearEditedLevel()
{
    // The placeholder and the rubber band belong to the editor and are deleted here, while they
    // still exist. After DestroyAll these pointers could lead to objects already gone.
    ForgetEditorObjects();
    // The animation is removed while the cursor is still alive, since the process manager was
    // given its pointer in Init.
    if (gEditorMouseCursor)
        gProcessManager.RemoveAnimation(gEditorMouseCursor);
    gGameObjectManager.DestroyAll(false);
    gCollisionManager.DestroyLevelLines();
    auto& game = gGameStateManager;
    // These lists still name the destroyed objects, so they are emptied before the next load fills
    // them. The single pointers below are nulled for the same reason.
    game.levelObjects.clear();
    game.levelEnemies.clear();
    game.levelEvents.clear();
    game.levelDestructibles.clear();
    game.startPositions.clear();
    game.player = nullptr;
    game.bgProp = game.fgProp = game.levelLineProp = nullptr;
    gEditorMouseCursor = gEditorHudPreview = gEditorHudBox = nullptr;
}
}

// Cuts a known file ending off the path, so any one file of a level leads to all of them.
// "Cave_Props.json" has 15 characters and its ending 11, so the first 4 remain: "Cave". A path
// that is nothing but an ending is returned whole, which keeps a match from giving an empty base.
// The comparison is case-sensitive.
std::string LevelBaseOf(const std::string& path)
{
    // A level's file names are its base with each file's ending: the paths of an empty base are the endings.
    for (const std::string& ending : LevelFilePaths(""))
    {
        if (path.size() > ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0)
            return path.substr(0, path.size() - ending.size());
    }
    return path;
}

// Deletes only the rubber band. The modes, the bars and gEditorLineStarted stay as they are, so
// the caller resets what it needs to.
void DeleteTempLine()
{
    DeleteNow(gEditorTempLine);
}

void ForgetEditorObjects()
{
    // The selection and the hovered object belong to the level, so they are only forgotten; the
    // rubber band and the placeholder are the editor's own and are deleted.
    gEditorSelected = nullptr;
    gEditorHovered = nullptr;
    DeleteTempLine();
    DeleteNow(gEditorCursorObject);
    gEditorLineStarted = false;
    // The modes are tested before they are cleared, and the bars are touched only if one was on.
    // The bars must still exist at this point, which is why LevelEditorFree calls this before
    // closing them.
    if (gEditorPlacing || gEditorLineMode)
        ShowIdleBars();
    gEditorPlacing = false;
    gEditorLineMode = false;
}

void LevelEditorLoad()
{
    // The library has to be started before a bar is created, and a bar has to exist before it is
    // defined or filled.
    EditorTweakBarsOpen(false);
    platform::TweakBarNew("mapBar");
    platform::TweakBarNew("objectBar");
    platform::TweakBarNew("collisionBar");
    // The three bars stand side by side without overlapping: the first spans 10 to 240, the second
    // 275 to 555 and the third 595 to 825.
    Define({"mapBar label='Map Tool Bar' color='255 0 255' size='230 260' position='10 10' movable=false",
            "objectBar label='Create Objects Tools' color='255 0 0' size='280 260' position='275 10' movable=false",
            "collisionBar label='Create Collision Tools' color='0 0 255' size='230 260' position='595 10' movable=false"});
    AddEntries();
    platform::TweakBarDefine("GLOBAL fontsize=3");
    // Modes end with a visit: the bars are new and show none.
    gEditorPlacing = false;
    gEditorLineMode = false;
    gEditorBarsIconified = false;
}

// Besides entering the state, this runs on every map load, after ClearEditedLevel has destroyed
// the same objects. Whatever that function clears and the editor needs must be made again here.
void LevelEditorInit()
{
    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = true;
    platform::SetCursorVisible(false);
    LoadPlayerInfo(kPlayerInfoPath, gEditorPlayerInfo);
    auto& game = gGameStateManager;
    nameBaseObject::BaseObj* player = CreateFromFactory("PlayerFactory", kPlayerObjectName, &gEditorPlayerInfo);
    // The conversion goes through a function pointer that may be unset. Without it, or without a
    // player from the factory, game.player is null, and the code below tests for that.
    game.player = player && gGameObjectManager.castToPlayer ? gGameObjectManager.castToPlayer(player) : nullptr;
    game.bgProp = MakeProp(100, kNoTexture, 0, Vector3(), Vector3(500.0f, 500.0f, 0.0f), "bg");
    // Hidden until a background type is set; the foreground is treated the same way.
    game.bgProp->SetFlag(HIDDEN, true);
    game.fgProp = MakeProp(101, kNoTexture, 1, Vector3(), Vector3(80.0f, 50.0f, 0.0f), "fg");
    game.fgProp->SetFlag(HIDDEN, true);
    game.levelLineProp = MakeProp(101, kNoTexture, 1, Vector3(), Vector3(80.0f, 50.0f, 0.0f), "fg");
    gEditorMouseCursor = MakeProp(205, 400, 30, Vector3(), Vector3(5.0f, 5.0f, 0.0f), "cursor");
    // The cursor finds what it touches from the other side of the pick group.
    gCollisionManager.RemoveFrom_CollisionGroup(gEditorMouseCursor->circle, COLLISION_GROUP::EDITOR_PICK);
    AddTo_CollisionGroup(gEditorMouseCursor->circle, COLLISION_GROUP::EDITOR_PICK, false);
    // The box and the preview share one position. The preview is the smaller, 10 against 15, and
    // sits one layer higher, 15 against 14.
    gEditorHudBox = MakeProp(200, 401, 14, Vector3(33.0f, 18.0f, 0.0f), Vector3(15.0f, 15.0f, 0.0f), "hudBox");
    gEditorHudPreview = MakeProp(999, kNoTexture, 15, Vector3(33.0f, 18.0f, 0.0f), Vector3(10.0f, 10.0f, 0.0f),
                                 "placeHolder");
    // Kept equal to the texture the preview was just created with, so the two start out in
    // agreement.
    gEditorHudTexture = kNoTexture;
    // Every start of this animation needs its RemoveAnimation before the cursor goes;
    // ClearEditedLevel and LevelEditorFree both do that.
    gProcessManager.PlayAnimation(gEditorMouseCursor, "idle", true);
    Camera::Camera* camera = gGraphicsManager.camera;
    // With nothing to follow and no clamping, the camera starts at the origin and is not held
    // inside the level's bounds.
    camera->followed = nullptr;
    camera->position = Vector3();
    camera->clampToBounds = false;
    if (game.player)
        game.player->frozen = false;
    HidePlayerHud(game.player);
    EditorFadeIn();
}

void LevelEditorFree()
{
    // This comes first because it may redefine the bars and delete editor objects, and
    // EditorTweakBarsClose ends both the bars and the level.
    ForgetEditorObjects();
    if (gEditorMouseCursor)
        gProcessManager.RemoveAnimation(gEditorMouseCursor);
    gEditorMouseCursor = gEditorHudPreview = gEditorHudBox = nullptr;
    EditorTweakBarsClose();
}

// Null and objects that are not enemies are ignored. All three steps are needed: the state machine
// could set a new speed, the ground response could shift the enemy, and a velocity it already has
// would carry it on.
void HoldEnemyStill(nameBaseObject::BaseObj* object)
{
    auto* enemy = dynamic_cast<nameEnemy::Enemy*>(object);
    if (!enemy)
        return;
    gStateManager.DeactivateStateMachine(enemy->stateMachine);
    enemy->groundResponse = false;
    enemy->velocity = Vector3();
}

void LoadLevelIntoEditor(const std::string& base)
{
    ClearEditedLevel();
    // The clearing also took the player, the backdrops and the cursor, so they are rebuilt before
    // the level's own files are read.
    LevelEditorInit();
    LoadLevelCollision(base);
    LoadLevelEnemies(base);
    // The enemies are stopped as soon as their list is filled, before the other files load.
    for (nameBaseObject::BaseObj* enemy : gGameStateManager.levelEnemies)
        HoldEnemyStill(enemy);
    LoadLevelEvents(base);
    LoadLevelDestructibles(base);
    LoadLevelProps(base, true);
    // Comes last, when everything the files hold has been created.
    RestoreStartPositions();
}

void LoadMapCallback()
{
    // The file first: a cancelled dialog or a "no" leaves the level as it is. Levels are read from
    // the folder they are exported to.
    EditorChooseOpenFile(kLevelDataFolder, [](const std::string& path) {
        // The path is captured by value because the answer can come after this function has
        // returned. The base is worked out only on a yes, so a no changes nothing.
        platform::TweakBarConfirm("ERROR", "Are you sure you want to load map? Current map data will be lost..",
                                  [path](bool yes) {
                                      if (yes)
                                          LoadLevelIntoEditor(LevelBaseOf(path));
                                  });
    });
}

void ExportMapCallback()
{
    // An export takes enemies, event objects and blocks out of the object list: their own lists
    // still hold them for the next export.
    const auto& game = gGameStateManager;
    // One entry in any of the five lists is enough to export: a level with a single collision line
    // and no objects is still written.
    if (game.levelObjects.empty() && game.levelEnemies.empty() && game.levelEvents.empty() &&
        game.levelDestructibles.empty() && gCollisionManager.levelLines.empty())
    {
        EditorReport("No objects & lines to export!");
        return;
    }
    SaveLevelFiles();
}

void CreateObjectsCallback()
{
    // Tested before the mode flips, so a refused press changes nothing. TextureType starts at 0,
    // so a texture must be picked first. The press that ends the mode passes the same test; both
    // values are readonly in the bar meanwhile.
    if (GameObjectType == 0 || TextureType == 0)
    {
        EditorReport("Object or Texture is NIL! Please assign the object and its texture again!");
        return;
    }
    gEditorPlacing = !gEditorPlacing;
    if (gEditorPlacing)
    {
        // The button itself and LayerType stay open: the first is the way out of the mode, the
        // second can still be changed while placing.
        Define({"objectBar label='Create Objects Tools' color='0 255 0'", "objectBar/GameObjectType readonly=true",
                "objectBar/TextureType readonly=true", " collisionBar color='0 0 0' ",
                "collisionBar/CollisionObjectType readonly=true", "collisionBar/CreateCollisionLine readonly=true",
                "collisionBar/RemoveCollisionLine readonly=true", "collisionBar/ToggleCollisionLine readonly=true",
                " mapBar color='0 0 0' ", "mapBar/LoadMap readonly=true", "mapBar/ExportMap readonly=true"});
        gEditorLineMode = false;
        // The description is stored in the game state manager, whose copy is the one the factory
        // gets by address. The placeholder starts at the cursor, or at the origin if there is no
        // cursor.
        gGameStateManager.propInfo =
            MakeObjectInfo(999, TextureType, LayerType, gEditorMouseCursor ? gEditorMouseCursor->position : Vector3(),
                           Vector3(ScaleX, ScaleY, 0.0f), Rotation, "PlaceHolder");
        gEditorCursorObject = dynamic_cast<nameGameObj::GameObj*>(
            CreateFromFactory("PropsFactory", "Props", &gGameStateManager.propInfo));
        return;
    }
    // The second press ends the mode: the placeholder is removed and the locked entries open
    // again. DeleteNow accepts a null pointer, so it does not matter if none was made.
    DeleteNow(gEditorCursorObject);
    ShowIdleBars();
}

void CreateCollisionLineCallback()
{
    gEditorLineMode = !gEditorLineMode;
    if (gEditorLineMode)
    {
        // The line button is left out of the locks because pressing it again is the way out of
        // this mode.
        Define({" collisionBar color='0 255 255' ", " objectBar color='0 0 0' ", "objectBar/CreateObjects readonly=true",
                "objectBar/TextureType readonly=true", "objectBar/GameObjectType readonly=true",
                "objectBar/LayerType readonly=true", "collisionBar/CollisionObjectType readonly=true",
                "collisionBar/RemoveCollisionLine readonly=true", "collisionBar/ToggleCollisionLine readonly=true",
                " mapBar color='0 0 0' ", "mapBar/LoadMap readonly=true", "mapBar/ExportMap readonly=true"});
        // Collision drawing is turned on so the lines can be seen while they are drawn. Leaving
        // the mode does not turn it off again.
        if (!gCollisionManager.debugDraw)
        {
            ShowCollisionDebugSprites(true);
            gCollisionManager.debugDraw = true;
        }
        // Any placeholder goes and placing ends, so both modes are never on together, whoever
        // calls this.
        DeleteNow(gEditorCursorObject);
        gEditorPlacing = false;
        return;
    }
    // Leaving the mode drops an unfinished line: its end points return to zero and the rubber band
    // is deleted, so the next visit to the mode starts with a new first point.
    gEditorLineStarted = false;
    gEditorLineStart = gEditorLineEnd = Vector3();
    DeleteTempLine();
    ShowIdleBars();
}
