// ObjectInfo: the description of a prop, a plain record copied by value. Level scripts, menus, the
// editors and the presentation layer fill one with MakeObjectInfo and hand it to the "Props" creator
// of the factory registry (Factory.h).
#pragma once

#include <string>

#include "engine/Vector3.h"

namespace nameGameObj
{
class GameObj;
}

struct ObjectInfo
{
    std::string name;
    int type = 0;        // GAME_OBJECT_TYPE
    int textureType = 0; // TEXTURE_TYPE
    int layer = 0;
    Vector3 position;
    Vector3 scale;
    float rotation = 0.0f; // radians
};

ObjectInfo MakeObjectInfo(int type, int textureType, int layer, const Vector3& position, const Vector3& scale,
                          float rotation, const std::string& name);

// The level editor's cursor object while it places objects (null otherwise); the editor sets it.
extern nameGameObj::GameObj* gEditorCursorObject;

// The description of gEditorCursorObject: its name, type, texture type, layer, position, scale and
// rotation. Only called while the cursor object exists.
ObjectInfo MakeObjectInfoFromObject();
