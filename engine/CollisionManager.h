// CollisionManager: engine manager (SubsystemId 12), one global object, gCollisionManager.
// Creates and destroys every collision mesh, keeps the sixteen numbered collision groups, and once a
// frame (after the state machines, before the objects' own updates and the object manager's movement)
// refills every mesh's contact list: in each active group, each side-A mesh against each side-B mesh
// of the matching kinds, with the swept tests, both meshes of a hit recording each other. Before it
// tests any pair it deletes the objects queued for destruction during the frame. It also holds the
// running level's collision lines and the switch for drawing the meshes' debug sprites.
//
// A broad phase (BroadPhase.h) leaves out the pairs whose swept bounds are apart; it finds exactly the
// contacts of the loop over every pair, in the same order. Diagnostics go to standard output and the
// operation that reports one changes nothing. Main thread only.
#pragma once

#include <cstddef>
#include <list>
#include <vector>

#include "engine/BroadPhase.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/PointerList.h"
#include "engine/Subsystem.h"

namespace nameShapeClass
{
class ShapeClass;
}

void DestroyCollMesh(CollMesh_Base* mesh);

namespace nameCollisionManager
{
class CollisionManager : public Subsystem
{
public:
    CollisionManager();

    void StartUp() override {}
    // Deletes every mesh still held; runs after the object manager's shutdown.
    void ShutDown() override;
    void Reserved() override {}
    void Update() override;

    // Each new mesh is appended to meshes, in no group.
    CollMesh_AABB* CreateCollMesh_AABB(nameBaseObject::BaseObj* object, const Vector3* velocity, const Vector3& offset,
                                       const Vector3& extents);
    CollMesh_Circle* CreateCollMesh_Circle(nameBaseObject::BaseObj* object, const Vector3* velocity,
                                           const Vector3& offset, float radius);
    // The line's world position is the midpoint of start and end while the object stays where it is.
    CollMesh_Line* CreateCollMesh_Line(nameBaseObject::BaseObj* object, const Vector3& start, const Vector3& end);

    // Nothing for a group the mesh is not in.
    void RemoveFrom_CollisionGroup(CollMesh_AABB* mesh, unsigned group);
    void RemoveFrom_CollisionGroup(CollMesh_Circle* mesh, unsigned group);
    void RemoveFrom_CollisionGroup(CollMesh_Line* mesh, unsigned group);
    void RemoveFrom_AllCollisionGroups(CollMesh_AABB* mesh);
    void RemoveFrom_AllCollisionGroups(CollMesh_Circle* mesh);
    void RemoveFrom_AllCollisionGroups(CollMesh_Line* mesh);

    // Destroys every line of levelLines, as DestroyCollMesh does, then empties the list.
    void DestroyLevelLines();

    void ProcessGroup(CollisionGroup& group);

    std::vector<CollisionGroup> groups; // index = group number
    PointerList<CollMesh_Base> meshes; // owned, in creation order
    PointerList<nameShapeClass::ShapeClass> debugSprites;
    std::list<CollMesh_Line*> levelLines; // also in meshes
    bool debugDraw = true;
    // A list pair with fewer candidate pairs than this is tested pair by pair; the grid pays off above.
    std::size_t broadPhaseMinPairs = 256;

private:
    friend void ::DestroyCollMesh(CollMesh_Base* mesh);

    struct BoxState
    {
        Swept::Box box;
        Swept::OrientedBox oriented;
        Vector3 velocity;
    };
    struct CircleState
    {
        Swept::Circle circle;
        Vector3 velocity;
    };

    template <typename Outer, typename Inner, typename OuterState, typename InnerState, typename Test>
    void TestListPair(const std::vector<Outer*>& outer, const std::vector<OuterState>& outerStates,
                      const std::vector<Bounds>& outerBounds, const std::vector<Inner*>& inner,
                      const std::vector<InnerState>& innerStates, const std::vector<Bounds>& innerBounds, Test test);

    // The most contacts one update can give the mesh: the meshes facing it in its groups.
    std::size_t MostContacts(const CollMesh_Base& mesh) const;
    void AddContact(CollMesh_Base& mesh, CollMesh_Base* partner);
    // Both meshes of a hit record each other.
    void Record(CollMesh_Base* outer, CollMesh_Base* inner);

    void Append(CollMesh_Base* mesh);
    // Takes mesh out of meshes; false when it was not made here or is already gone.
    bool Release(CollMesh_Base* mesh);

    // Scratch of ProcessGroup, kept so a steady scene allocates nothing.
    float stepTime = 0.0f;
    std::vector<BoxState> boxStatesA, boxStatesB;
    std::vector<CircleState> circleStatesA, circleStatesB;
    std::vector<Swept::Segment> lineStates;
    std::vector<Bounds> boxBoundsA, boxBoundsB, circleBoundsA, circleBoundsB, lineBounds;
    std::vector<IndexPair> pairs;
    BroadPhase broadPhase;
};
}

// Enters a box or circle on side A or B of a group, a line always on side A. A mesh already in the
// group (on either side) and a group number past 15 are reported and ignored.
void AddTo_CollisionGroup(CollMesh_AABB* mesh, unsigned group, bool sideA);
void AddTo_CollisionGroup(CollMesh_Circle* mesh, unsigned group, bool sideA);
void AddTo_CollisionGroup(CollMesh_Line* mesh, unsigned group);

// Deletes a mesh made by the collision manager (it leaves its groups and its partners' contact lists
// and releases its sprites); a mesh it does not hold, or null, is reported and left alone.
void DestroyCollMesh(CollMesh_Base* mesh);

// Hides or shows every debug sprite (ShowDebugSprite). Callers switch debugDraw only to a new value:
// call this with it, then store it, so sprites made later start the same way.
void ShowCollisionDebugSprites(bool show);

extern nameCollisionManager::CollisionManager gCollisionManager;
