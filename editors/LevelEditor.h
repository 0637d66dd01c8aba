// The level editor (game state 22): a level built from the game's own objects (props, enemies, event
// objects, rock blocks, the player) and collision lines, picked with a cursor that collides with
// everything placed, loaded from any one of a level's files and exported as the files the levels read.
// The bar values live here for the whole run; LevelEditorUpdate (LevelEditorUpdate.cpp) is the frame.
#pragma once

#include <string>

#include "engine/Vector3.h"

namespace nameBaseObject
{
class BaseObj;
}
namespace nameGameObj
{
class GameObj;
}
namespace namePropsClass
{
class PropsClass;
}
namespace nameShapeClass
{
class ShapeClass;
}

extern std::string ObjectName;
extern int GameObjectType;
extern int TextureType;
extern int LayerType;
extern float ScaleX, ScaleY, Rotation;
extern bool flipHorizontal;
extern float BGScaleX, BGScaleY, FGScaleX, FGScaleY;
extern float gEditorCursorX, gEditorCursorY;

extern namePropsClass::PropsClass* gEditorMouseCursor;
extern namePropsClass::PropsClass* gEditorHudPreview;
extern int gEditorHudTexture;
extern nameGameObj::GameObj* gEditorSelected;
extern nameGameObj::GameObj* gEditorHovered;
extern bool gEditorPlacing;
extern bool gEditorLineMode;
extern bool gEditorLineStarted;
extern Vector3 gEditorLineStart;
extern Vector3 gEditorLineEnd;
extern nameShapeClass::ShapeClass* gEditorTempLine;
extern bool gEditorBarsIconified;

void LevelEditorLoad();
void LevelEditorInit();
void LevelEditorUpdate();
void LevelEditorFree();

void LoadMapCallback();
void ExportMapCallback();
void CreateObjectsCallback();
void CreateCollisionLineCallback();

// The level a chosen file belongs to: the path less its level-file suffix ("_Props.json" and the
// others); a path without one is taken whole.
std::string LevelBaseOf(const std::string& path);
// The editor lets go of every object it points at (selection, hover, placeholder, rubber band) and
// leaves its modes; called whenever the level or the editor's shapes are cleared.
void ForgetEditorObjects();
// Loads the level of base into the editor as the map loading does, after the level was cleared.
void LoadLevelIntoEditor(const std::string& base);
// A placed enemy stands where the designer put it: its behaviour, and the gravity its states apply,
// wait for the level itself, so the export writes the place it was given.
void HoldEnemyStill(nameBaseObject::BaseObj* object);
// Ends the placeholder's life and placing mode (the bar colours come back).
void DeleteTempLine();
