/*
 * Places collision shapes in the world, answers questions about the contacts recorded for them,
 * and keeps debug sprites in step with them. A mesh's constructor makes its sprites and lists them
 * in gCollisionManager.debugSprites; its destructor releases them and leaves the collision groups,
 * after which the base destructor takes the mesh out of its partners' contacts. World positions
 * are worked out from the object at each call, so shapes follow it without being updated, while
 * sprites move only in UpdateDebugSprite. Whether a sprite is drawn is shared state, held in the
 * object manager's DrawableObjects and the process manager's animations.
 */
#include "engine/CollMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/CollisionManager.h"
#include "engine/GameObjectManager.h"
#include "engine/ObjectLists.h"
#include "engine/ProcessManager.h"
#include "engine/ShapeSprite.h"
#include "engine/TextureTypes.h"

using nameShapeClass::ShapeClass;

namespace
{
constexpr float kLineSpriteThickness = 0.2f; // world units
// Room for this many contacts from the start, so a mesh's first touch in play allocates nothing.
constexpr std::size_t kContactsReserved = 4;
const std::string& NoObjectName()
{
    static const std::string name = "No Object Attached";
    return name;
}

ShapeClass* CreateDebugSprite(const char* name, int type, const Vector3& position, const Vector3& scale,
                              float rotation, const char* idleAnimation)
{
    auto* sprite = new ShapeClass(name, type, TEXTURE_TYPE::COLLISIONBOX, position, scale, rotation);
    gCollisionManager.debugSprites.push_back(sprite);
    if (gCollisionManager.debugDraw)
    {
        gGameObjectManager.DrawableObjects.push_back(sprite);
        gProcessManager.PlayAnimation(sprite, idleAnimation, true);
        return sprite;
    }
    sprite->SetFlag(HIDDEN, true);
    // Taken out of the draw list the constructor's visibility test may have put it in.
    StopDrawing(sprite);
    // ShowDebugSprite later plays whatever animationName the sprite holds, so a sprite that starts
    // hidden needs its idle animation set now.
    gProcessManager.SetAnimationFrame(sprite, idleAnimation);
    return sprite;
}

// A bar from one point to the other: centred between them (z 0), as long as their distance.
ShapeClass* CreateLineSprite(const Vector3& from, const Vector3& to)
{
    // From (0, 0) to (3, 4) the bar is centred on (1.5, 2), 5 long and turned by atan2(4, 3),
    // about 0.93 radians. Equal points give length 0 and angle 0.
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    return CreateDebugSprite("CollisionLine", GAME_OBJECT_TYPE::LINE_SHAPE,
                             Vector3((from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, 0.0f),
                             Vector3(std::sqrt(dx * dx + dy * dy), kLineSpriteThickness, 0.0f), std::atan2(dy, dx),
                             "idleLine");
}

void ReleaseDebugSprite(ShapeClass*& sprite)
{
    if (!sprite)
        return;
    // The sprite leaves every list and its animation ends before the delete, or those would keep a
    // dangling pointer. The caller's own pointer is then cleared, so a second release does
    // nothing.
    gCollisionManager.debugSprites.remove(sprite);
    StopDrawing(sprite);
    gProcessManager.RemoveAnimation(sprite);
    delete sprite;
    sprite = nullptr;
}

void MoveSprite(ShapeClass* sprite, const Vector3& position)
{
    // Goes through GetPosition on purpose: it marks a drawn object's transform dirty, which a
    // direct write to position would not do.
    sprite->GetPosition()->Copy(position);
}
}

void ShowDebugSprite(ShapeClass* sprite, bool show)
{
    sprite->SetFlag(HIDDEN, !show);
    // The draw list, not the HIDDEN flag, decides whether anything has to change, so showing a
    // shown sprite does not start its animation again.
    const bool drawable = gGameObjectManager.DrawableObjects.contains(sprite);
    if (show && !drawable)
    {
        gGameObjectManager.DrawableObjects.push_back(sprite);
        gProcessManager.PlayAnimation(sprite, sprite->animationName, true);
    }
    else if (!show && drawable)
    {
        StopDrawing(sprite);
        gProcessManager.RemoveAnimation(sprite);
    }
}

namespace nameCollMesh
{
// GetVelocity returns the address of this when a mesh has no velocity of its own, so its callers
// get a pointer that is not null.
const Vector3 kZeroVelocity(0.0f, 0.0f, 0.0f);

CollMesh_Base::CollMesh_Base(nameBaseObject::BaseObj* object_, const Vector3& offset_)
    : offset(offset_), object(object_)
{
    contacts.reserve(kContactsReserved);
}

CollMesh_Base::~CollMesh_Base()
{
    // Contacts are recorded in pairs, so the meshes that list this one are exactly those it lists.
    for (CollMesh_Base* partner : contacts)
    {
        // A partner met in two groups is listed twice on both sides. The first visit erases every
        // entry of this mesh from its list; the second finds nothing left to erase.
        std::vector<CollMesh_Base*>& theirs = partner->contacts;
        theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
    }
}

Vector3 CollMesh_Base::GetWorldPosition() const
{
    if (!object)
        return offset;
    // Read directly: GetPosition would mark a drawn object's transform dirty on every test.
    const Vector3& p = object->position;
    return Vector3(p.x + offset.x, p.y + offset.y, p.z + offset.z);
}

Vector3 CollMesh_Base::GetObjectPosition() const
{
    return object ? object->position : Vector3();
}

const std::string& CollMesh_Base::GetObjectName() const
{
    return object ? object->name : NoObjectName();
}

bool CollMesh_Base::IsCollidingWith(const std::string& name, unsigned group) const
{
    // Name and group must both match on the same contact. A contact without an object is skipped,
    // so asking for "No Object Attached" finds nothing.
    return std::any_of(contacts.begin(), contacts.end(), [&](const CollMesh_Base* c) {
        return c->object && c->object->name == name && c->IsInGroup(group);
    });
}

std::vector<CollMesh_Base*> CollMesh_Base::GetContactsInGroup(unsigned group) const
{
    // Holds plain pointers that a dying mesh does not remove, unlike those in contacts: use the
    // result before any mesh is destroyed.
    std::vector<CollMesh_Base*> found;
    std::copy_if(contacts.begin(), contacts.end(), std::back_inserter(found),
                 [group](const CollMesh_Base* c) { return c->IsInGroup(group); });
    return found;
}

std::vector<CollMesh_Base*> CollMesh_Base::GetContactsByName(const std::string& name, unsigned group) const
{
    std::vector<CollMesh_Base*> found;
    std::copy_if(contacts.begin(), contacts.end(), std::back_inserter(found), [&](const CollMesh_Base* c) {
        return c->object && c->object->name == name && c->IsInGroup(group);
    });
    return found;
}

CollMesh_AABB::CollMesh_AABB(nameBaseObject::BaseObj* object_, const Vector3* velocity_, const Vector3& offset_,
                             const Vector3& extents_)
    : CollMesh_Base(object_, offset_), velocity(velocity_), extents(extents_)
{
    debugSprite = CreateDebugSprite("collisionBox", GAME_OBJECT_TYPE::COLLISION_BOX_SPRITE, GetWorldPosition(),
                                    extents, 0.0f, "idleBox");
}

CollMesh_AABB::~CollMesh_AABB()
{
    ReleaseDebugSprite(debugSprite);
    // Must happen before the mesh is gone, so that no group still refers to it. ~CollMesh_Base
    // runs next and clears the partners' contact lists.
    gCollisionManager.RemoveFrom_AllCollisionGroups(this);
}

void CollMesh_AABB::UpdateDebugSprite()
{
    MoveSprite(debugSprite, GetWorldPosition());
}

const Vector3* CollMesh_AABB::GetVelocity() const
{
    // The owner's velocity is read through the pointer, so changes to it count at once; it must
    // outlive the mesh.
    return velocity ? velocity : &kZeroVelocity;
}

void CollMesh_AABB::OnCollided()
{
    gProcessManager.SetAnimation(debugSprite, "collidedBox");
}

void CollMesh_AABB::OnIdle()
{
    gProcessManager.SetAnimation(debugSprite, "idleBox");
}

CollMesh_Circle::CollMesh_Circle(nameBaseObject::BaseObj* object_, const Vector3* velocity_, const Vector3& offset_,
                                 float radius_)
    : CollMesh_Base(object_, offset_), velocity(velocity_), radius(radius_)
{
    // The sprite's scale is a full width and height, hence the diameter: radius 1.5 gives 3 by 3.
    debugSprite = CreateDebugSprite("CollisionCircle", GAME_OBJECT_TYPE::COLLISION_CIRCLE_SPRITE, GetWorldPosition(),
                                    Vector3(2.0f * radius, 2.0f * radius, 0.0f), 0.0f, "idleCircle");
}

CollMesh_Circle::~CollMesh_Circle()
{
    ReleaseDebugSprite(debugSprite);
    gCollisionManager.RemoveFrom_AllCollisionGroups(this);
}

void CollMesh_Circle::UpdateDebugSprite()
{
    MoveSprite(debugSprite, GetWorldPosition());
}

const Vector3* CollMesh_Circle::GetVelocity() const
{
    return velocity ? velocity : &kZeroVelocity;
}

void CollMesh_Circle::OnCollided()
{
    gProcessManager.SetAnimation(debugSprite, "collidedCircle");
}

void CollMesh_Circle::OnIdle()
{
    gProcessManager.SetAnimation(debugSprite, "idleCircle");
}

CollMesh_Line::CollMesh_Line(nameBaseObject::BaseObj* object_, const Vector3& offset_, const Vector3& start,
                             const Vector3& end)
    : CollMesh_Base(object_, offset_), given{start, end}, objectAtMaking(GetObjectPosition())
{
    // start and end settle only length, angle, direction and normal. The centre comes from the
    // object and offset, so the placed line matches the given points only if offset puts it midway
    // between them.
    const Swept::Segment shape = Swept::SegmentFromEnds(start, end);
    length = shape.length;
    angle = shape.angle;
    direction = shape.direction;
    // GetSegment reads length, angle and direction, so they must be set first. normal is not set
    // yet, but only the end points are taken from placed.
    const Swept::Segment placed = GetSegment();
    const Swept::SegmentPoints ends = Swept::SegmentEnds(placed);
    const Vector3& first = ends.start;
    const Vector3& second = ends.end;
    lineSprite = CreateLineSprite(first, second);
    // The normal bar starts with no length; the first debug update gives it its unit length.
    const Vector3 middle((first.x + second.x) * 0.5f, (first.y + second.y) * 0.5f, 0.0f);
    normalSprite = CreateLineSprite(middle, middle);
    normal = shape.normal;
}

CollMesh_Line::~CollMesh_Line()
{
    gCollisionManager.RemoveFrom_AllCollisionGroups(this);
    ReleaseDebugSprite(lineSprite);
    ReleaseDebugSprite(normalSprite);
}

Swept::Segment CollMesh_Line::GetSegment() const
{
    return Swept::Segment{GetWorldPosition(), length, angle, normal, direction};
}

Swept::SegmentPoints CollMesh_Line::GivenEnds() const
{
    // If the object stood at (2, 0) at making and is now at (5, 0), a start given as (1, 1)
    // becomes (4, 1). An object that has not moved adds exactly 0, so no rounding creeps in.
    const Vector3 at = GetObjectPosition();
    const Vector3 moved(at.x - objectAtMaking.x, at.y - objectAtMaking.y, at.z - objectAtMaking.z);
    return Swept::SegmentPoints{
        Vector3(given.start.x + moved.x, given.start.y + moved.y, given.start.z + moved.z),
        Vector3(given.end.x + moved.x, given.end.y + moved.y, given.end.z + moved.z)};
}

void CollMesh_Line::UpdateDebugSprite()
{
    const Swept::Segment placed = GetSegment();
    const Swept::SegmentPoints ends = Swept::SegmentEnds(placed);
    const Vector3& start = ends.start;
    const Vector3& end = ends.end;
    const Vector3 middle((start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f, 0.0f);
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;

    MoveSprite(lineSprite, middle);
    lineSprite->GetScale()->x = std::sqrt(dx * dx + dy * dy);
    *lineSprite->GetRotation() = std::atan2(dy, dx);

    // Centred half a normal away from the middle, so the bar starts on the line and sticks out by
    // one unit. With middle (2, 3) and normal (0, 1) it is centred on (2, 3.5) and spans y 3 to 4.
    MoveSprite(normalSprite, Vector3(middle.x + normal.x * 0.5f, middle.y + normal.y * 0.5f, 0.0f));
    normalSprite->GetScale()->x = std::sqrt(normal.x * normal.x + normal.y * normal.y);
    *normalSprite->GetRotation() = std::atan2(normal.y, normal.x);
}

const Vector3* CollMesh_Line::GetVelocity() const
{
    return &kZeroVelocity;
}

void CollMesh_Line::OnCollided()
{
    gProcessManager.SetAnimation(lineSprite, "collidedLine");
    gProcessManager.SetAnimation(normalSprite, "collidedLine");
}

void CollMesh_Line::OnIdle()
{
    gProcessManager.SetAnimation(lineSprite, "idleLine");
    gProcessManager.SetAnimation(normalSprite, "idleLine");
}

Swept::OrientedBox MakeOrientedBox(const CollMesh_AABB& box)
{
    return Swept::OrientedBox{box.GetWorldPosition(), box.extents, 0.0f};
}
}

ContactIterator FindContactInGroup(ContactIterator first, ContactIterator last, unsigned group)
{
    // To visit every match, search again from one past the last hit until the result equals last.
    // Any change to the contact list in between can invalidate the iterators.
    return std::find_if(first, last, [group](const CollMesh_Base* c) { return c->IsInGroup(group); });
}
