/*
 * Puts flat rectangles on the shape layer and turns the line held in two global points into one.
 * CreateLineShape reads the points once, so moving them later leaves a finished bar as it was.
 */
#include "engine/ShapeSprite.h"

#include <cmath>

#include "engine/GameObjectManager.h"
#include "engine/ObjectLists.h"
#include "engine/TextureTypes.h"

Vector3 gLineStart;
Vector3 gLineEnd;

namespace
{
constexpr float kLineThickness = 0.2f; // world units
}

namespace nameShapeClass
{
ShapeClass::ShapeClass(const std::string& name, int type, int textureType, const Vector3& position,
                       const Vector3& scale, float rotation)
    : BaseObj(name, position), GameObj(type, textureType, kShapeLayer, scale, rotation)
{
}

ShapeClass::~ShapeClass()
{
    gGameObjectManager.AllObjects.remove(this);
}

void ShapeClass::Init()
{
    ListObject(this);
}

void ShapeClass::Free()
{
    UnlistObject(this);
}
}

nameShapeClass::ShapeClass* CreateLineShape(const std::string& name)
{
    const Vector3& a = gLineStart;
    const Vector3& b = gLineEnd;
    // Halfway from b to a. With a = (4, 3, 0) and b = (0, 0, 0) the centre is (2, 1.5, 0), the
    // length 5 and the rotation atan2(3, 4), about 0.64 radians.
    const Vector3 centre((a.x - b.x) * 0.5f + b.x, (a.y - b.y) * 0.5f + b.y, (a.z - b.z) * 0.5f + b.z);
    const float rotation = std::atan2(a.y - b.y, a.x - b.x);
    const float length = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    auto* shape = new nameShapeClass::ShapeClass(name, GAME_OBJECT_TYPE::LINE_SHAPE, TEXTURE_TYPE::REDBOX, centre,
                                                 Vector3(length, kLineThickness, 0.0f), rotation);
    shape->Init();
    gGameObjectManager.AllObjects.push_back(shape);
    return shape;
}
