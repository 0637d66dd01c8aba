// ShapeClass: a plain textured rectangle in world space on layer 30, drawn by the overlay pass after
// the post passes, so it sits above every screen-fixed layer and is never blurred. The collision
// meshes' debug boxes, circles and lines and the level editor's line and grid shapes are shapes.
// CreateLineShape makes a thin red bar between gLineStart and gLineEnd, which the level editor writes
// while a line is dragged out; the object manager owns such shapes. Debug sprites belong to their
// meshes instead and are never in the object manager's ownership or registration lists.
#pragma once

#include <string>

#include "engine/GameObj.h"

namespace nameShapeClass
{
constexpr int kShapeLayer = 30;

class ShapeClass : public nameGameObj::GameObj
{
public:
    ShapeClass(const std::string& name, int type, int textureType, const Vector3& position, const Vector3& scale,
               float rotation);
    // Also leaves GameObjectManager::AllObjects, so a shape its owner deletes without Free (a debug
    // sprite deleted with its mesh) leaves no dangling entry there.
    ~ShapeClass() override;

    void Init() override;
    void Free() override;
};
}

extern Vector3 gLineStart;
extern Vector3 gLineEnd;

// A bar from gLineStart to gLineEnd: centred between them, as long as their planar distance, 0.2 high.
nameShapeClass::ShapeClass* CreateLineShape(const std::string& name);
