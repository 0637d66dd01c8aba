/*
 * Keeps group membership in two records that must agree: the typed lists of each group, and each
 * mesh's own map from group number to side. The Create functions put a mesh into meshes, the AddTo
 * functions enter it into groups, and Update turns those lists into contacts. Update first handles
 * and clears the old contacts, then lets the object manager delete what is queued, then takes each
 * active group through snapshot, choice of pairs, swept test and Record. The step time and scratch
 * vectors are shared by these steps and overwritten by each group, so groups have to be processed
 * one after another.
 */
#include "engine/CollisionManager.h"

#include <algorithm>
#include <iostream>

#include "engine/GameObjectManager.h"
#include "engine/ShapeSprite.h"
#include "engine/TimeManager.h"

namespace
{
// The list of a group that holds meshes of this kind on that side; lines only ever sit on side A.
template <typename Mesh>
std::vector<Mesh*>& MemberList(CollisionGroup& group, bool sideA);

// The primary template has no body, so a new mesh kind needs a specialisation like these before it
// can enter a group.
template <>
std::vector<CollMesh_AABB*>& MemberList<CollMesh_AABB>(CollisionGroup& group, bool sideA)
{
    return sideA ? group.boxesA : group.boxesB;
}

template <>
std::vector<CollMesh_Circle*>& MemberList<CollMesh_Circle>(CollisionGroup& group, bool sideA)
{
    return sideA ? group.circlesA : group.circlesB;
}

// The side is ignored: either value gives the same list, which lets the shared templates below
// treat lines like the other kinds.
template <>
std::vector<CollMesh_Line*>& MemberList<CollMesh_Line>(CollisionGroup& group, bool)
{
    return group.linesA;
}

// Writes both records of a membership, or neither when a check fails.
template <typename Mesh>
void AddToGroup(Mesh* mesh, unsigned group, bool sideA)
{
    // The group number is used as a plain index here and in MostContacts, so this test keeps
    // stored numbers within 0 to 15; 16 is already refused.
    if (group >= COLLISION_GROUP::kCount)
    {
        std::cout << "AddTo_CollisionGroup: there is no collision group " << group << std::endl;
        return;
    }
    // The map holds one side per group, so a mesh cannot stand on both sides of a group and be
    // tested against itself. To change sides it must be removed first.
    if (mesh->groups.count(group) != 0)
    {
        std::cout << "Duplicate AddTo_CollisionGroup" << std::endl;
        return;
    }
    MemberList<Mesh>(gCollisionManager.groups[group], sideA).push_back(mesh);
    mesh->groups[group] = sideA;
}

// Takes the side from the mesh's own map to find the right list, so callers pass only the group
// number.
template <typename Mesh>
void RemoveFromGroup(Mesh* mesh, unsigned group)
{
    const auto entry = mesh->groups.find(group);
    if (entry == mesh->groups.end())
        return;
    std::vector<Mesh*>& members = MemberList<Mesh>(gCollisionManager.groups[group], entry->second);
    // Erasing this way keeps the remaining members in order, and the order of contacts follows
    // from it.
    members.erase(std::remove(members.begin(), members.end(), mesh), members.end());
    // The map entry goes last, because its side was still needed to choose the list.
    mesh->groups.erase(entry);
}

// Each pass erases the first map entry, so the loop ends. The number is passed by value and stays
// good after its entry is gone.
template <typename Mesh>
void RemoveFromAllGroups(Mesh* mesh)
{
    while (!mesh->groups.empty())
        RemoveFromGroup(mesh, mesh->groups.begin()->first);
}
}

namespace nameCollisionManager
{
CollisionManager::CollisionManager() : groups(COLLISION_GROUP::kCount) {}

void CollisionManager::ShutDown()
{
    while (!meshes.empty())
    {
        // The front is read afresh on each pass, since Release shortens the list.
        CollMesh_Base* mesh = meshes.front();
        Release(mesh);
        delete mesh;
    }
    // Every line was in meshes: keep no pointer to a deleted one.
    levelLines.clear();
}

void CollisionManager::Append(CollMesh_Base* mesh)
{
    meshes.push_back(mesh);
}

bool CollisionManager::Release(CollMesh_Base* mesh)
{
    // The answer tells DestroyCollMesh whether it may delete: a second call for the same mesh
    // finds nothing and gives false.
    if (!meshes.contains(mesh))
        return false;
    meshes.remove(mesh);
    return true;
}

CollMesh_AABB* CollisionManager::CreateCollMesh_AABB(nameBaseObject::BaseObj* object, const Vector3* velocity,
                                                     const Vector3& offset, const Vector3& extents)
{
    auto* mesh = new CollMesh_AABB(object, velocity, offset, extents);
    Append(mesh);
    return mesh;
}

CollMesh_Circle* CollisionManager::CreateCollMesh_Circle(nameBaseObject::BaseObj* object, const Vector3* velocity,
                                                         const Vector3& offset, float radius)
{
    auto* mesh = new CollMesh_Circle(object, velocity, offset, radius);
    Append(mesh);
    return mesh;
}

CollMesh_Line* CollisionManager::CreateCollMesh_Line(nameBaseObject::BaseObj* object, const Vector3& start,
                                                     const Vector3& end)
{
    const Vector3 at = object ? object->position : Vector3();
    // Half the line plus the way from the object to start gives the midpoint relative to the
    // object. With object x 10, start x 12 and end x 20 that is 4 + 2 = 6, and 10 + 6 = 16 is the
    // middle. Without an object, a default Vector3 stands in for its position.
    const Vector3 offset((end.x - start.x) * 0.5f + (start.x - at.x), (end.y - start.y) * 0.5f + (start.y - at.y),
                         (end.z - start.z) * 0.5f + (start.z - at.z));
    auto* mesh = new CollMesh_Line(object, offset, start, end);
    Append(mesh);
    return mesh;
}

// Leaving a group only stops later tests: contacts already recorded stay until the next Update
// clears them.
void CollisionManager::RemoveFrom_CollisionGroup(CollMesh_AABB* mesh, unsigned group)
{
    RemoveFromGroup(mesh, group);
}

void CollisionManager::RemoveFrom_CollisionGroup(CollMesh_Circle* mesh, unsigned group)
{
    RemoveFromGroup(mesh, group);
}

void CollisionManager::RemoveFrom_CollisionGroup(CollMesh_Line* mesh, unsigned group)
{
    RemoveFromGroup(mesh, group);
}

void CollisionManager::RemoveFrom_AllCollisionGroups(CollMesh_AABB* mesh)
{
    RemoveFromAllGroups(mesh);
}

void CollisionManager::RemoveFrom_AllCollisionGroups(CollMesh_Circle* mesh)
{
    RemoveFromAllGroups(mesh);
}

void CollisionManager::RemoveFrom_AllCollisionGroups(CollMesh_Line* mesh)
{
    RemoveFromAllGroups(mesh);
}

void CollisionManager::DestroyLevelLines()
{
    for (CollMesh_Line* line : levelLines)
        DestroyCollMesh(line);
    levelLines.clear();
}

void CollisionManager::Update()
{
    // The contacts seen here are still those of the previous Update, so the debug state is brought
    // up to date before they are cleared.
    meshes.ForEach([this](CollMesh_Base* mesh) {
        if (debugDraw)
        {
            mesh->UpdateDebugSprite();
            // Comparing the contacts with the collided flag reports each change once: OnCollided
            // on the first pass with contacts, OnIdle on the first without. While the state holds,
            // neither is called.
            if (!mesh->contacts.empty() && !mesh->collided)
            {
                mesh->collided = true;
                mesh->OnCollided();
            }
            else if (mesh->contacts.empty() && mesh->collided)
            {
                mesh->collided = false;
                mesh->OnIdle();
            }
        }
        // This stands outside the debugDraw test because old contacts must go even when nothing is
        // drawn; otherwise this update's hits would be added to them.
        mesh->contacts.clear();
    });

    // Objects freed during the frame have already destroyed their meshes; deleting them now, before
    // any pair is tested, is the one safe point of the frame.
    gGameObjectManager.FlushDestroyQueue();

    // Taken once, so that all groups of this update are swept over the same span of time.
    stepTime = static_cast<float>(gTimeManager.deltaTime);
    // An inactive group keeps its members and is tested again once active is set.
    for (CollisionGroup& group : groups)
        if (group.active)
            ProcessGroup(group);
}

// An upper bound, not an exact count: it includes inactive groups, and it adds lines for side-B
// boxes although these are never tested against lines. A side-A mesh facing 3 boxes and 5 circles
// gets 8.
std::size_t CollisionManager::MostContacts(const CollMesh_Base& mesh) const
{
    std::size_t most = 0;
    for (const auto& [number, sideA] : mesh.groups)
    {
        const CollisionGroup& group = groups[number];
        most += sideA ? group.boxesB.size() + group.circlesB.size()
                      : group.boxesA.size() + group.circlesA.size() + group.linesA.size();
    }
    return most;
}

// For example, a list full at 4 whose groups offer 30 partners reserves 30; should they offer only
// 3, doubling to 8 still makes room.
void CollisionManager::AddContact(CollMesh_Base& mesh, CollMesh_Base* partner)
{
    // A full list grows at once to all that its groups can give it: a crowd gathering about the hero
    // then costs one allocation, not one at each new high-water mark.
    if (mesh.contacts.size() == mesh.contacts.capacity())
        mesh.contacts.reserve(std::max(MostContacts(mesh), 2 * mesh.contacts.size()));
    mesh.contacts.push_back(partner);
}

// Two meshes that face each other in two active groups are recorded once for each group, so a
// contact list can name the same partner twice.
void CollisionManager::Record(CollMesh_Base* outer, CollMesh_Base* inner)
{
    AddContact(*outer, inner);
    AddContact(*inner, outer);
}

// Entry i of a state or bounds vector must describe mesh i of its list, as ProcessGroup fills
// them. The test receives the outer state first.
template <typename Outer, typename Inner, typename OuterState, typename InnerState, typename Test>
void CollisionManager::TestListPair(const std::vector<Outer*>& outer, const std::vector<OuterState>& outerStates,
                                    const std::vector<Bounds>& outerBounds, const std::vector<Inner*>& inner,
                                    const std::vector<InnerState>& innerStates,
                                    const std::vector<Bounds>& innerBounds, Test test)
{
    if (outer.empty() || inner.empty())
        return;
    // 15 by 17 meshes make 255 pairs and are tested directly; 16 by 16 make 256 and go through the
    // broad phase.
    if (outer.size() * inner.size() < broadPhaseMinPairs)
    {
        for (std::size_t i = 0; i < outer.size(); ++i)
            for (std::size_t j = 0; j < inner.size(); ++j)
                if (test(outerStates[i], innerStates[j]))
                    Record(outer[i], inner[j]);
        return;
    }
    // The pairs found are only candidates by their bounds, so the exact test still decides each
    // one.
    broadPhase.FindPairs(outerBounds, innerBounds, pairs);
    for (const IndexPair& pair : pairs)
        if (test(outerStates[pair.first], innerStates[pair.second]))
            Record(outer[pair.first], inner[pair.second]);
}

void CollisionManager::ProcessGroup(CollisionGroup& group)
{
    // Every mesh is read once per group: its world position, size and velocity as they are now.
    const float dt = stepTime;
    auto snapshotBoxes = [dt](const std::vector<CollMesh_AABB*>& boxes, std::vector<BoxState>& states,
                              std::vector<Bounds>& bounds) {
        states.clear();
        bounds.clear();
        for (const CollMesh_AABB* mesh : boxes)
        {
            // The box is kept in two forms: boxBox reads the plain one, boxCircle the oriented
            // one.
            const BoxState state{Swept::Box{mesh->GetWorldPosition(), mesh->extents}, MakeOrientedBox(*mesh),
                                 *mesh->GetVelocity()};
            states.push_back(state);
            bounds.push_back(SweptBounds(state.box, state.velocity, dt));
        }
    };
    auto snapshotCircles = [dt](const std::vector<CollMesh_Circle*>& circles, std::vector<CircleState>& states,
                                std::vector<Bounds>& bounds) {
        states.clear();
        bounds.clear();
        for (const CollMesh_Circle* mesh : circles)
        {
            const CircleState state{Swept::Circle{mesh->GetWorldPosition(), mesh->radius}, *mesh->GetVelocity()};
            states.push_back(state);
            bounds.push_back(SweptBounds(state.circle, state.velocity, dt));
        }
    };
    snapshotBoxes(group.boxesA, boxStatesA, boxBoundsA);
    snapshotBoxes(group.boxesB, boxStatesB, boxBoundsB);
    snapshotCircles(group.circlesA, circleStatesA, circleBoundsA);
    snapshotCircles(group.circlesB, circleStatesB, circleBoundsB);
    lineStates.clear();
    lineBounds.clear();
    // Lines count as standing still: their bounds cover the segment as it is, and only the
    // circle's velocity enters the test.
    for (const CollMesh_Line* line : group.linesA)
    {
        lineStates.push_back(line->GetSegment());
        lineBounds.push_back(SegmentBounds(lineStates.back()));
    }

    auto boxBox = [dt](const BoxState& a, const BoxState& b) {
        return Swept::BoxBox(a.box, a.velocity, b.box, b.velocity, dt);
    };
    auto boxCircle = [dt](const BoxState& box, const CircleState& c) {
        return Swept::OrientedBoxCircle(box.oriented, box.velocity, c.circle, c.velocity, dt);
    };
    auto circleCircle = [dt](const CircleState& a, const CircleState& b) {
        return Swept::CircleCircle(a.circle, a.velocity, b.circle, b.velocity, dt);
    };
    auto circleLine = [dt](const CircleState& c, const Swept::Segment& line) {
        return Swept::CircleLine(c.circle, c.velocity, line, dt);
    };

    // The order decides the order of every contact list: boxes of side A first, then circles of side
    // A, then lines.
    TestListPair(group.boxesA, boxStatesA, boxBoundsA, group.boxesB, boxStatesB, boxBoundsB, boxBox);
    TestListPair(group.boxesA, boxStatesA, boxBoundsA, group.circlesB, circleStatesB, circleBoundsB, boxCircle);
    TestListPair(group.circlesA, circleStatesA, circleBoundsA, group.circlesB, circleStatesB, circleBoundsB,
                 circleCircle);
    // Side B is the outer list here because boxCircle takes the box first; outer and inner do not
    // stand for the sides.
    TestListPair(group.boxesB, boxStatesB, boxBoundsB, group.circlesA, circleStatesA, circleBoundsA, boxCircle);
    // Only side-B circles meet lines; there is no test of a box against a line.
    TestListPair(group.circlesB, circleStatesB, circleBoundsB, group.linesA, lineStates, lineBounds, circleLine);
}
}

void AddTo_CollisionGroup(CollMesh_AABB* mesh, unsigned group, bool sideA)
{
    AddToGroup(mesh, group, sideA);
}

void AddTo_CollisionGroup(CollMesh_Circle* mesh, unsigned group, bool sideA)
{
    AddToGroup(mesh, group, sideA);
}

void AddTo_CollisionGroup(CollMesh_Line* mesh, unsigned group)
{
    // Storing side A for a line makes MostContacts count the meshes of side B for it.
    AddToGroup(mesh, group, true);
}

// Release has to come before delete, or meshes would keep the pointer and ShutDown would delete it
// again. Null is caught before Release is asked.
void DestroyCollMesh(CollMesh_Base* mesh)
{
    if (!mesh || !gCollisionManager.Release(mesh))
    {
        std::cout << "In DestroyCollMesh(BaseMesh * pMesh), pMesh is unfound!" << std::endl;
        return;
    }
    delete mesh;
}

void ShowCollisionDebugSprites(bool show)
{
    for (nameShapeClass::ShapeClass* sprite : gCollisionManager.debugSprites)
        ShowDebugSprite(sprite, show);
}
