/*
 * Builds a drawn prop together with the collision meshes and emitter its name calls for, and later
 * takes them apart. The constructor makes these attachments, Init puts the prop in the object
 * lists, and Free undoes both. Create runs construction and Init for a factory record, entering
 * the prop in the object manager's AllObjects in between.
 */
#include "engine/Props.h"

#include "engine/CollisionManager.h"
#include "engine/GameObjectManager.h"
#include "engine/ObjectInfo.h"
#include "engine/ObjectLists.h"
#include "engine/Renderer.h"

namespace
{
constexpr float kPickRadius = 0.5f; // world units
const char* const kSafeZoneName = "Safe";
const char* const kMushroomName = "mushroom";

// Given to every prop's meshes as their velocity: props do not move on their own.
const Vector3 gPropZeroVelocity(0.0f, 0.0f, 0.0f);
}

namespace namePropsClass
{
Emitter* (*PropsClass::startSpores)(PropsClass& prop) = nullptr;

PropsClass::PropsClass(const std::string& name_, int type_, int textureType_, int layer_, const Vector3& position_,
                       const Vector3& scale_, float rotation_)
    : BaseObj(name_, position_), GameObj(type_, textureType_, layer_, scale_, rotation_)
{
    circle = gCollisionManager.CreateCollMesh_Circle(this, &gPropZeroVelocity, Vector3(), kPickRadius);
    AddTo_CollisionGroup(circle, COLLISION_GROUP::EDITOR_PICK, true);
    if (name == kSafeZoneName)
    {
        SetFlag(HIDDEN, true);
        safeBox = gCollisionManager.CreateCollMesh_AABB(this, &gPropZeroVelocity, Vector3(), scale);
        AddTo_CollisionGroup(safeBox, COLLISION_GROUP::SAFE_ZONE, true);
    }
    // The starter gets a prop still under construction: its base fields and circle are set, but
    // Init has not listed it yet.
    if (name == kMushroomName && startSpores != nullptr)
        emitter = startSpores(*this);
}

void PropsClass::Init()
{
    ListObject(this);
}

void PropsClass::Free()
{
    // Each pointer is cleared as soon as its target is gone, so a repeated call skips all three
    // blocks.
    if (emitter)
    {
        gRenderer.RemoveEmitter(emitter);
        emitter = nullptr;
    }
    if (circle)
    {
        DestroyCollMesh(circle);
        circle = nullptr;
    }
    if (safeBox)
    {
        DestroyCollMesh(safeBox);
        safeBox = nullptr;
    }
    UnlistObject(this);
}

nameBaseObject::BaseObj* PropsClass::Create(void* record)
{
    // The cast is unchecked, so a record of another type would be misread.
    const ObjectInfo& info = *static_cast<const ObjectInfo*>(record);
    auto* prop = new PropsClass(info.name, info.type, info.textureType, info.layer, info.position, info.scale,
                                info.rotation);
    gGameObjectManager.AllObjects.push_back(prop);
    prop->Init();
    return prop;
}
}
