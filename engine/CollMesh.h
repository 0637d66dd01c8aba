// Collision meshes: simple shapes fastened to an object at a fixed offset (an axis-aligned box, a
// circle, or a static line segment), each holding the contacts the collision manager found for it at
// its last update and the groups it belongs to. Actors get no callbacks: they ask their own meshes
// whether the last update found a contact with an object of a given name, or any contact of a group.
// Membership is always the contact's, never the asking mesh's.
//
// Only the collision manager creates and destroys meshes (CollisionManager.h). A mesh that goes away
// is taken out of its partners' contact lists at once, so no contact list ever holds a dead mesh.
//
// Every mesh owns one or two debug sprites (shape sprites of texture COLLISIONBOX) that draw its shape
// and switch between an idle and a "collided" animation while the collision manager's debug drawing
// is on. Only then are they drawable and play their animation (ShowCollisionDebugSprites): a hidden
// crowd's sprites cost a frame nothing. They are in neither the object manager's ownership nor its
// registration list; only their mesh moves and releases them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/BaseObj.h"
#include "engine/SweptTests.h"
#include "engine/Vector3.h"

namespace nameShapeClass
{
class ShapeClass;
}

namespace nameCollMesh
{
class CollMesh_Base
{
public:
    CollMesh_Base(nameBaseObject::BaseObj* object, const Vector3& offset);
    // Leaves the contact lists of every partner.
    virtual ~CollMesh_Base();

    // The object's position plus the offset; the offset alone without an object.
    virtual Vector3 GetWorldPosition() const;
    // The zero vector without an object.
    virtual Vector3 GetObjectPosition() const;
    virtual void UpdateDebugSprite() = 0;
    // What the swept tests move the mesh by, in world units per second.
    virtual const Vector3* GetVelocity() const = 0;
    virtual void OnCollided() = 0;
    virtual void OnIdle() = 0;

    // "No Object Attached" without an object, so it matches no object's name. A reference, so the
    // contact checks that run every frame copy no name.
    const std::string& GetObjectName() const;
    // Some contact belongs to an object of exactly that name and is itself a member of group.
    bool IsCollidingWith(const std::string& name, unsigned group) const;
    // Copies of the contacts that are members of group, in contact order (a partner met in two
    // groups stands there twice).
    std::vector<CollMesh_Base*> GetContactsInGroup(unsigned group) const;
    std::vector<CollMesh_Base*> GetContactsByName(const std::string& name, unsigned group) const;
    bool IsInGroup(unsigned group) const { return groups.count(group) != 0; }

    // Whether contacts was non-empty at the last update run with debug drawing on; drives the debug
    // animation only.
    bool collided = false;
    Vector3 offset;
    nameBaseObject::BaseObj* object; // not owned; may be null
    // Meshes touched at the last collision update, in the order the manager found them; not owned.
    std::vector<CollMesh_Base*> contacts;
    // Group number -> true on side A, false on side B; one entry per group.
    std::map<unsigned, bool> groups;
};

class CollMesh_AABB : public CollMesh_Base
{
public:
    CollMesh_AABB(nameBaseObject::BaseObj* object, const Vector3* velocity, const Vector3& offset,
                  const Vector3& extents);
    ~CollMesh_AABB() override;

    void UpdateDebugSprite() override;
    const Vector3* GetVelocity() const override;
    void OnCollided() override;
    void OnIdle() override;

    const Vector3* velocity; // held elsewhere (the owner's velocity); may be null
    Vector3 extents;         // full width and height: the box spans the world position +- extents / 2
    nameShapeClass::ShapeClass* debugSprite = nullptr;
};

class CollMesh_Circle : public CollMesh_Base
{
public:
    CollMesh_Circle(nameBaseObject::BaseObj* object, const Vector3* velocity, const Vector3& offset, float radius);
    ~CollMesh_Circle() override;

    void UpdateDebugSprite() override;
    const Vector3* GetVelocity() const override;
    void OnCollided() override;
    void OnIdle() override;

    const Vector3* velocity;
    float radius;
    nameShapeClass::ShapeClass* debugSprite = nullptr;
};

// A static segment: length, angle and normal are fixed at construction, its centre (the world
// position) follows the object. Start = centre + (length / 2)(cos angle, sin angle), end the opposite.
class CollMesh_Line : public CollMesh_Base
{
public:
    CollMesh_Line(nameBaseObject::BaseObj* object, const Vector3& offset, const Vector3& start, const Vector3& end);
    ~CollMesh_Line() override;

    void UpdateDebugSprite() override;
    // Always the zero vector: lines never move on their own.
    const Vector3* GetVelocity() const override;
    void OnCollided() override;
    void OnIdle() override;

    Swept::Segment GetSegment() const;
    // The end points the line was made from, moved by as much as its object has moved since: while
    // the object stays, exactly the points given, which centre, length and angle only come near.
    Swept::SegmentPoints GivenEnds() const;

    float length;
    float angle;   // radians: the direction from the end point to the start point
    Vector3 normal; // unit, z 0: a line drawn left to right faces up; zero when it has no length

    nameShapeClass::ShapeClass* lineSprite = nullptr;
    nameShapeClass::ShapeClass* normalSprite = nullptr;

private:
    Vector3 direction; // (cos angle, sin angle): the tests need no trigonometry per frame
    Swept::SegmentPoints given; // world units, as given
    Vector3 objectAtMaking;     // the object's position when the line was made
};

// The box as the box-circle test takes it: its world position and extents, not turned. A value made
// for each test; it belongs to no group and has no sprite.
Swept::OrientedBox MakeOrientedBox(const CollMesh_AABB& box);

// The shared still velocity (0, 0, 0) that nothing writes.
extern const Vector3 kZeroVelocity;
}

// Shown, a debug sprite is drawable and plays its animation; hidden, it is off the object manager's
// lists and has no process, but keeps its animation's name and frame. Showing a shown sprite, or
// hiding a hidden one, changes nothing.
void ShowDebugSprite(nameShapeClass::ShapeClass* sprite, bool show);

using nameCollMesh::CollMesh_AABB;
using nameCollMesh::CollMesh_Base;
using nameCollMesh::CollMesh_Circle;
using nameCollMesh::CollMesh_Line;

using ContactIterator = std::vector<CollMesh_Base*>::const_iterator;

// The first contact of [first, last) that is a member of group, or last.
ContactIterator FindContactInGroup(ContactIterator first, ContactIterator last, unsigned group);
