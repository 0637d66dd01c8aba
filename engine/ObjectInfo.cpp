/*
 * Fills ObjectInfo records from separate values or from the editor's cursor object, both through
 * MakeObjectInfo.
 */
#include "engine/ObjectInfo.h"

#include "engine/GameObj.h"

nameGameObj::GameObj* gEditorCursorObject = nullptr;

ObjectInfo MakeObjectInfo(int type, int textureType, int layer, const Vector3& position, const Vector3& scale,
                          float rotation, const std::string& name)
{
    ObjectInfo info;
    info.name = name;
    info.type = type;
    info.textureType = textureType;
    info.layer = layer;
    info.position = position;
    info.scale = scale;
    info.rotation = rotation;
    return info;
}

ObjectInfo MakeObjectInfoFromObject()
{
    // Only the access is by reference: the record receives copies, so later changes to the cursor
    // do not reach it.
    const nameGameObj::GameObj& cursor = *gEditorCursorObject;
    return MakeObjectInfo(cursor.type, cursor.textureType, cursor.layer, cursor.position, cursor.scale,
                          cursor.rotation, cursor.name);
}
