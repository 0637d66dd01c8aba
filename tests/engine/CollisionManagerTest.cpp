/*
 * Checks how collision meshes find, list and forget their contacts, using the one global
 * gCollisionManager. A typical test attaches shapes to named owners, puts them on the true or
 * false side of numbered groups, calls Update and then reads the contacts list of each mesh.
 * Update rebuilds those lists, so a moved owner or a changed membership shows up in the contacts
 * after the next call, while destroying a mesh takes effect at once. Other tests follow the debug
 * sprites through the object and process managers, and the last compares the two ways of searching
 * for pairs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "engine/CollisionManager.h"
#include "engine/ShapeSprite.h"
#include "support/CollisionWorld.h"

namespace
{
using nameCollisionManager::CollisionManager;

// Keeps the owners of the meshes alive for the length of a test, since a mesh is handed just a raw
// pointer to its owner.
class CollisionManagerTest : public CollisionWorld
{
protected:
    // The returned pointer stays good as more owners are added: the vector may move its
    // unique_ptrs, but the objects they hold stay where they are on the heap.
    MeshOwner* Owner(const std::string& name, const Vector3& position = Vector3())
    {
        owners.push_back(std::make_unique<MeshOwner>(name, position));
        return owners.back().get();
    }

    // The zero offset puts the circle's centre on its owner, so a test moves the circle by writing
    // to owner->position. With the default radius, two circles overlap while their centres are
    // less than 2 apart.
    CollMesh_Circle* Circle(MeshOwner* owner, float radius = 1.0f, const Vector3* velocity = nullptr)
    {
        return gCollisionManager.CreateCollMesh_Circle(owner, velocity, Vector3(), radius);
    }

    // Freed with the fixture, which is after TearDown has run.
    std::vector<std::unique_ptr<MeshOwner>> owners;
};

// Builds an expected list for EXPECT_EQ, which then compares the pointers in order and counts
// repeats, so a contact found twice must be written twice.
std::vector<CollMesh_Base*> Contacts(std::initializer_list<CollMesh_Base*> meshes)
{
    return std::vector<CollMesh_Base*>(meshes);
}
}

TEST_F(CollisionManagerTest, QueriesGoByTheContactsNameAndTheContactsGroups)
{
    CollMesh_Circle* enemy = Circle(Owner("Basher"));
    // The centres are 1 apart and the radii add up to 2, so the two circles overlap.
    CollMesh_Circle* player = Circle(Owner("Vesker", Vector3(1.0f, 0.0f, 0.0f)));
    AddTo_CollisionGroup(enemy, COLLISION_GROUP::ENEMY_BODY, true);
    AddTo_CollisionGroup(player, COLLISION_GROUP::ENEMY_BODY, false);
    // Nobody stands on the other side of this group yet, so it yields no contact of its own; it
    // matters only to the queries below.
    AddTo_CollisionGroup(player, COLLISION_GROUP::ENEMY_ATTACK, false);
    gCollisionManager.Update();

    // Found through group 4, yet asked about group 2: the player's mesh is a member of 2, so it counts.
    EXPECT_TRUE(enemy->IsCollidingWith("Vesker", COLLISION_GROUP::ENEMY_ATTACK));
    EXPECT_TRUE(enemy->IsCollidingWith("Vesker", COLLISION_GROUP::ENEMY_BODY));
    EXPECT_FALSE(enemy->IsCollidingWith("Vesker", COLLISION_GROUP::PLAYER_ATTACK));
    EXPECT_FALSE(enemy->IsCollidingWith("vesker", COLLISION_GROUP::ENEMY_BODY)) << "names are case-sensitive";
    EXPECT_TRUE(player->IsCollidingWith("Basher", COLLISION_GROUP::ENEMY_BODY));
    // The filter looks at the groups of the mesh that was met, not at the group of the meeting.
    // The enemy is not in ENEMY_ATTACK yet, so the same question from the player's side finds
    // nothing.
    EXPECT_EQ(enemy->GetContactsInGroup(COLLISION_GROUP::ENEMY_ATTACK), Contacts({player}));
    EXPECT_TRUE(player->GetContactsInGroup(COLLISION_GROUP::ENEMY_ATTACK).empty());

    // Meeting in a second group records the pair a second time.
    AddTo_CollisionGroup(enemy, COLLISION_GROUP::ENEMY_ATTACK, true);
    gCollisionManager.Update();
    // Two entries, not three: the one from the first update was dropped before the pair was
    // recorded again, once for each group. Both entries name the player, who belongs to both
    // groups, so a filter on either group returns both.
    EXPECT_EQ(enemy->GetContactsInGroup(COLLISION_GROUP::ENEMY_BODY), Contacts({player, player}));
    EXPECT_EQ(enemy->GetContactsByName("Vesker", COLLISION_GROUP::ENEMY_ATTACK), Contacts({player, player}));
    EXPECT_TRUE(enemy->GetContactsByName("Basher", COLLISION_GROUP::ENEMY_ATTACK).empty());
    // The search gives the first match in the range, or the end of the range when no contact is in
    // the group, so callers must compare with end before they dereference.
    EXPECT_TRUE(FindContactInGroup(enemy->contacts.begin(), enemy->contacts.end(), COLLISION_GROUP::ENEMY_BODY) ==
                enemy->contacts.begin());
    EXPECT_TRUE(FindContactInGroup(enemy->contacts.begin(), enemy->contacts.end(), COLLISION_GROUP::SOUL_PICKUP) ==
                enemy->contacts.end());

    // Without an owner the offset alone is the world position, the object position falls back to
    // zero and the name is a fixed text, so these getters work on a mesh with a null owner.
    CollMesh_Circle* loose = gCollisionManager.CreateCollMesh_Circle(nullptr, nullptr, Vector3(2.0f, 3.0f, 0.0f), 1.0f);
    EXPECT_EQ(loose->GetObjectName(), "No Object Attached");
    EXPECT_FLOAT_EQ(loose->GetWorldPosition().y, 3.0f);
    EXPECT_FLOAT_EQ(loose->GetObjectPosition().y, 0.0f);
}

TEST_F(CollisionManagerTest, OnlyOppositeSidesOfActiveGroupsMeet)
{
    // An enemy's body and the player's body share groups 4 and 8, but sit on opposite sides of 4 only.
    CollMesh_Circle* enemy = Circle(Owner("Basher"));
    CollMesh_Circle* player = Circle(Owner("Vesker"));
    // The enemy takes the true side in all three groups. The player faces it in ENEMY_BODY but
    // stands beside it in EDITOR_PICK, so this pair can meet once only.
    for (unsigned group : {COLLISION_GROUP::PLAYER_ATTACK, COLLISION_GROUP::ENEMY_BODY, COLLISION_GROUP::EDITOR_PICK})
        AddTo_CollisionGroup(enemy, group, true);
    AddTo_CollisionGroup(player, COLLISION_GROUP::ENEMY_BODY, false);
    AddTo_CollisionGroup(player, COLLISION_GROUP::EDITOR_PICK, true);

    // No box-line test exists: a box across a line never touches it.
    CollMesh_Line* ground = gCollisionManager.CreateCollMesh_Line(Owner("fg"), Vector3(-5, 0, 0), Vector3(5, 0, 0));
    // The 4 by 4 box is centred on the origin and the line runs along y = 0 from x = -5 to 5,
    // straight through it. Their empty lists therefore come from the pair of shapes, not from
    // distance.
    CollMesh_AABB* crate = gCollisionManager.CreateCollMesh_AABB(Owner("Crate"), nullptr, Vector3(), Vector3(4, 4, 0));
    AddTo_CollisionGroup(ground, COLLISION_GROUP::GROUND);
    AddTo_CollisionGroup(crate, COLLISION_GROUP::GROUND, false);

    // With the pick group switched off, the editor's cursor finds nothing on the enemy.
    CollMesh_Circle* cursor = Circle(Owner("Cursor"));
    AddTo_CollisionGroup(cursor, COLLISION_GROUP::EDITOR_PICK, false);
    // Switching a group off keeps its members, which is why setting active again below is enough
    // to bring the contacts back without adding anyone anew.
    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = false;

    gCollisionManager.Update();
    EXPECT_EQ(enemy->contacts, Contacts({player}));
    EXPECT_EQ(player->contacts, Contacts({enemy}));
    EXPECT_TRUE(ground->contacts.empty());
    EXPECT_TRUE(crate->contacts.empty());
    EXPECT_TRUE(cursor->contacts.empty());

    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = true;
    gCollisionManager.Update();
    // Both stand on the true side, opposite the cursor, and are listed in the order in which they
    // joined the group.
    EXPECT_EQ(cursor->contacts, Contacts({enemy, player}));
}

TEST_F(CollisionManagerTest, DuplicateAndUnknownGroupAddsAreReportedAndChangeNothing)
{
    CollMesh_Circle* circle = Circle(Owner("Basher"));
    AddTo_CollisionGroup(circle, COLLISION_GROUP::PLAYER_ATTACK, true);

    testing::internal::CaptureStdout();
    // The second add asks for the other side. It must not move the circle: the side from the first
    // add stays in the circle's own map, and circlesB stays empty.
    AddTo_CollisionGroup(circle, COLLISION_GROUP::PLAYER_ATTACK, false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Duplicate AddTo_CollisionGroup\n");
    EXPECT_EQ(circle->groups, (std::map<unsigned, bool>{{COLLISION_GROUP::PLAYER_ATTACK, true}}));
    EXPECT_TRUE(gCollisionManager.groups[COLLISION_GROUP::PLAYER_ATTACK].circlesB.empty());

    testing::internal::CaptureStdout();
    // Neither number is a known group. The size check below makes sure that a refused add does not
    // extend the groups, which a large id could otherwise blow up.
    AddTo_CollisionGroup(circle, 16, true);
    AddTo_CollisionGroup(circle, std::numeric_limits<unsigned>::max(), false);
    EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
    EXPECT_EQ(circle->groups.size(), 1u);
    EXPECT_EQ(gCollisionManager.groups.size(), COLLISION_GROUP::kCount);

    // Removing a mesh from a group it never joined leaves its one real membership alone.
    gCollisionManager.RemoveFrom_CollisionGroup(circle, 9);
    gCollisionManager.RemoveFrom_CollisionGroup(circle, 40);
    EXPECT_EQ(circle->groups.size(), 1u);
    // Membership is recorded twice, in the mesh's map and in the group's list for that shape and
    // side, and both records have to go together.
    gCollisionManager.RemoveFrom_AllCollisionGroups(circle);
    EXPECT_TRUE(circle->groups.empty());
    EXPECT_TRUE(gCollisionManager.groups[COLLISION_GROUP::PLAYER_ATTACK].circlesA.empty());
}

TEST_F(CollisionManagerTest, ADestroyedMeshLeavesItsPartnersContactsAtOnce)
{
    CollMesh_Circle* sword = Circle(Owner("Vesker"));
    CollMesh_Circle* first = Circle(Owner("Basher"));
    CollMesh_Circle* second = Circle(Owner("Hono"));
    AddTo_CollisionGroup(sword, COLLISION_GROUP::PLAYER_ATTACK, false);
    AddTo_CollisionGroup(first, COLLISION_GROUP::PLAYER_ATTACK, true);
    AddTo_CollisionGroup(first, COLLISION_GROUP::ENEMY_BODY, true);
    AddTo_CollisionGroup(sword, COLLISION_GROUP::ENEMY_BODY, false);
    AddTo_CollisionGroup(second, COLLISION_GROUP::PLAYER_ATTACK, true);
    gCollisionManager.Update();
    // Contacts come group by group, not in the order of joining: second joined last but is listed
    // before the ENEMY_BODY meeting with first, because PLAYER_ATTACK is worked through before it.
    ASSERT_EQ(sword->contacts, Contacts({first, second, first}));

    DestroyCollMesh(first);
    // No Update lies in between. Both entries for first are gone, the one from each group, so a
    // query made later in the same frame cannot reach the destroyed mesh.
    EXPECT_EQ(sword->contacts, Contacts({second}));
    EXPECT_FALSE(sword->IsCollidingWith("Basher", COLLISION_GROUP::PLAYER_ATTACK));
    // The group forgets it as well; otherwise the next Update would still test it against the
    // sword.
    EXPECT_TRUE(gCollisionManager.groups[COLLISION_GROUP::PLAYER_ATTACK].circlesA == std::vector<CollMesh_Circle*>{second});
}

TEST_F(CollisionManagerTest, ACrowdGatheringAboutTheHeroGrowsHisContactsOnce)
{
    // Forty enemies, ten of whom also meet him through their bodies: at most fifty contacts.
    CollMesh_Circle* hero = Circle(Owner("Vesker"));
    AddTo_CollisionGroup(hero, COLLISION_GROUP::ENEMY_ATTACK, false);
    AddTo_CollisionGroup(hero, COLLISION_GROUP::ENEMY_BODY, false);
    std::vector<MeshOwner*> crowd;
    for (int i = 0; i < 40; ++i)
    {
        // They start from x = 100 on, far outside the 2 units at which they would touch the hero,
        // and 3 apart.
        crowd.push_back(Owner("Scanvenger", Vector3(100.0f + 3.0f * static_cast<float>(i), 0.0f, 0.0f)));
        CollMesh_Circle* enemy = Circle(crowd.back());
        AddTo_CollisionGroup(enemy, COLLISION_GROUP::ENEMY_ATTACK, true);
        if (i % 4 == 0)
            AddTo_CollisionGroup(enemy, COLLISION_GROUP::ENEMY_BODY, true);
    }
    for (int i = 0; i < 6; ++i)
        crowd[i]->position = Vector3();
    gCollisionManager.Update();
    // Enemies 0 to 5 have moved in. All six meet him through ENEMY_ATTACK, and numbers 0 and 4
    // also through ENEMY_BODY: 6 + 2 = 8.
    ASSERT_EQ(hero->contacts.size(), 8u);

    // A vector that reallocates gets a new buffer address. An unchanged address after going from 8
    // to 50 contacts shows that the first growth already made room for the whole crowd.
    const CollMesh_Base* const* held = hero->contacts.data();
    for (MeshOwner* enemy : crowd)
        enemy->position = Vector3();
    gCollisionManager.Update();
    EXPECT_EQ(hero->contacts.size(), 50u);
    EXPECT_EQ(hero->contacts.data(), held) << "the list grew again as more of the crowd arrived";
}

TEST_F(CollisionManagerTest, UnknownMeshesAndGoneLevelLinesAreReported)
{
    testing::internal::CaptureStdout();
    DestroyCollMesh(nullptr);
    CollMesh_Line* line = gCollisionManager.CreateCollMesh_Line(Owner("fg"), Vector3(0, 0, 0), Vector3(4, 0, 0));
    CollMesh_Line* kept = gCollisionManager.CreateCollMesh_Line(Owner("fg"), Vector3(0, 1, 0), Vector3(4, 1, 0));
    gCollisionManager.levelLines = {line, kept};
    // This destroy prints nothing, but levelLines still holds the pointer. DestroyLevelLines then
    // meets it, reports it as unfound and carries on to kept, so the output has one message for
    // the null and one for line.
    DestroyCollMesh(line);
    gCollisionManager.DestroyLevelLines();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "In DestroyCollMesh(BaseMesh * pMesh), pMesh is unfound!\n"
              "In DestroyCollMesh(BaseMesh * pMesh), pMesh is unfound!\n");
    EXPECT_TRUE(gCollisionManager.levelLines.empty());
    EXPECT_TRUE(gCollisionManager.meshes.empty());
    // Destroying a line takes its debug sprites along.
    EXPECT_TRUE(gCollisionManager.debugSprites.empty());
}

TEST_F(CollisionManagerTest, LinesAndBoxesPlaceTheirDebugSprites)
{
    // The line's offset puts its centre at the midpoint while its object stays at (3, 4).
    MeshOwner* fg = Owner("fg", Vector3(3.0f, 4.0f, 0.0f));
    // The midpoint is (5, 0) and the owner stands at (3, 4), so the offset has to be (2, -4) for
    // the sum to land on the midpoint.
    CollMesh_Line* line = gCollisionManager.CreateCollMesh_Line(fg, Vector3(0, 0, 0), Vector3(10, 0, 0));
    EXPECT_NEAR(line->GetWorldPosition().x, 5.0f, 1e-5f);
    EXPECT_NEAR(line->GetWorldPosition().y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(line->length, 10.0f);
    // The line runs towards positive x, yet its angle is pi and not 0: that is the direction from
    // the end back to the start. The normal still points up.
    EXPECT_FLOAT_EQ(line->angle, static_cast<float>(M_PI));
    EXPECT_FLOAT_EQ(line->normal.y, 1.0f);
    EXPECT_NEAR(line->lineSprite->position.x, 5.0f, 1e-5f);
    EXPECT_FLOAT_EQ(line->lineSprite->scale.x, 10.0f);
    EXPECT_FLOAT_EQ(line->lineSprite->scale.y, 0.2f);
    EXPECT_FLOAT_EQ(line->normalSprite->scale.x, 0.0f) << "the normal bar has no length before the first update";

    // The update gives the normal's bar a length of 1 and turns it by a quarter circle. Its centre
    // sits at y = 0.5, half its length above the line, so the bar reaches from the line at y = 0
    // up to y = 1.
    gCollisionManager.Update();
    EXPECT_NEAR(line->normalSprite->position.x, 5.0f, 1e-5f);
    EXPECT_NEAR(line->normalSprite->position.y, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(line->normalSprite->scale.x, 1.0f);
    EXPECT_FLOAT_EQ(line->normalSprite->rotation, static_cast<float>(M_PI / 2));

    CollMesh_AABB* box = gCollisionManager.CreateCollMesh_AABB(Owner("Safe", Vector3(10, 10, 0)), nullptr, Vector3(),
                                                                Vector3(2, 4, 0));
    // The sprite is scaled by the full width and height of the box, not by half extents.
    EXPECT_FLOAT_EQ(box->debugSprite->scale.x, 2.0f);
    EXPECT_FLOAT_EQ(box->debugSprite->scale.y, 4.0f);
    EXPECT_EQ(box->debugSprite->textureType, TEXTURE_TYPE::COLLISIONBOX);
    // Two for the line, its own bar and that of its normal, and one for the box.
    EXPECT_EQ(gCollisionManager.debugSprites.size(), 3u);
}

TEST_F(CollisionManagerTest, DebugSpritesSwitchAnimationOnlyWhileDebugDrawingIsOn)
{
    MeshOwner* player = Owner("Vesker");
    CollMesh_Circle* body = Circle(player);
    CollMesh_Circle* bullet = Circle(Owner("Bullet"));
    AddTo_CollisionGroup(bullet, COLLISION_GROUP::BULLET, true);
    AddTo_CollisionGroup(body, COLLISION_GROUP::BULLET, false);

    // The sprites are set from the contacts left by the update before, so they lag one update
    // behind; hence the pairs of calls in this test.
    gCollisionManager.Update(); // finds the contact
    gCollisionManager.Update(); // shows it
    EXPECT_TRUE(body->collided);
    EXPECT_EQ(body->debugSprite->animationName, "collidedCircle");

    // Two switches are set together: this call hides the sprites, and debugDraw governs whether
    // Update changes their animation.
    ShowCollisionDebugSprites(false);
    gCollisionManager.debugDraw = false;
    EXPECT_TRUE(body->debugSprite->IsFlagSet(HIDDEN));
    player->position = Vector3(50.0f, 0.0f, 0.0f);
    // The first call empties the contacts and the second is the one that would have switched the
    // sprite back to idle. Contacts are still worked out while drawing is off.
    gCollisionManager.Update();
    gCollisionManager.Update();
    EXPECT_TRUE(body->contacts.empty());
    EXPECT_EQ(body->debugSprite->animationName, "collidedCircle") << "nothing changes while drawing is off";
    // Hidden sprites, old and new, play no animation and are in no list of the object manager: a
    // crowd's sprites cost the frame nothing.
    CollMesh_Circle* hidden = Circle(Owner("Hidden"));
    // The name is kept on the hidden sprite although nothing plays, so that showing it later knows
    // which animation to start.
    EXPECT_EQ(hidden->debugSprite->animationName, "idleCircle");
    EXPECT_TRUE(gProcessManager.animations.empty());
    gGameObjectManager.Update();
    EXPECT_TRUE(gGameObjectManager.DrawableObjects.empty());
    EXPECT_TRUE(gGameObjectManager.DrawList.empty());
    EXPECT_TRUE(gGameObjectManager.CulledList.empty());

    ShowCollisionDebugSprites(true);
    gCollisionManager.debugDraw = true;
    EXPECT_EQ(gProcessManager.animations.size(), 3u) << "each shown sprite plays again";
    gGameObjectManager.Update();
    EXPECT_EQ(gGameObjectManager.DrawList.size(), 3u) << "all three lie in view";
    // One update is enough this time, because the contacts were already emptied while drawing was
    // off.
    gCollisionManager.Update();
    EXPECT_FALSE(body->collided);
    EXPECT_EQ(body->debugSprite->animationName, "idleCircle");
    // The process manager keeps its own entry for each playing sprite, so the switch to idle must
    // replace that entry as well as the name on the sprite.
    EXPECT_EQ(gProcessManager.animations.at(body->debugSprite).name, "idleCircle");
    EXPECT_FALSE(body->debugSprite->IsFlagSet(HIDDEN));
    ShowCollisionDebugSprites(true);
    EXPECT_EQ(gProcessManager.animations.size(), 3u) << "showing shown sprites again changes nothing";
    // Sprites made now start in the same state as the others.
    EXPECT_FALSE(Circle(Owner("Late"))->debugSprite->IsFlagSet(HIDDEN));
    EXPECT_EQ(gProcessManager.animations.size(), 4u);
}

TEST_F(CollisionManagerTest, RemovingEditorShapesLeavesDebugSpritesToTheirMeshes)
{
    CollMesh_Line* line = gCollisionManager.CreateCollMesh_Line(Owner("fg"), Vector3(0, 0, 0), Vector3(4, 0, 0));
    // CreateLineShape receives just a name, so the ends of the shape are set through these two
    // globals before the call.
    gLineStart = Vector3(0, 2, 0);
    gLineEnd = Vector3(4, 2, 0);
    CreateLineShape("EditorLine");
    // The object manager fills DrawList here; before this call there would be nothing to tell
    // apart.
    gGameObjectManager.Update();

    gGameObjectManager.DestroyEditorShapes();
    // Both sprites of the one line mesh survive. They belong to the mesh, which would be left with
    // pointers to removed objects if the editor's clean-up took them.
    EXPECT_EQ(gCollisionManager.debugSprites.size(), 2u);
    EXPECT_TRUE(line->lineSprite->IsFlagSet(IN_DRAW_LIST));
    for (const nameGameObj::GameObj* object : gGameObjectManager.DrawList)
        EXPECT_NE(object->name, "EditorLine");
    // Destroying the mesh takes its sprites out of the draw list at once, without another Update
    // of the object manager.
    DestroyCollMesh(line);
    EXPECT_TRUE(gGameObjectManager.DrawList.empty());
}

TEST_F(CollisionManagerTest, BroadPhaseFindsTheContactsOfTheLoopOverEveryPairInTheSameOrder)
{
    // A fixed seed gives the same scene on each run with a given standard library, so a failure
    // can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0.0f, 120.0f), y(0.0f, 30.0f), speed(-300.0f, 300.0f), size(0.2f, 2.5f);
    // Sized in full before any address is taken: circles are given elements 0 to 499 and boxes
    // start at 500, and resizing the vector later would invalidate those pointers.
    std::vector<Vector3> velocities(600);
    for (Vector3& v : velocities)
        v = Vector3(speed(random), speed(random), 0.0f);
    std::vector<CollMesh_Base*> all;
    for (int i = 0; i < 500; ++i)
    {
        MeshOwner* owner = Owner(i % 2 ? "Basher" : "Vesker", Vector3(x(random), y(random), 0.0f));
        // Every fifth circle has no velocity, so both kinds are mixed in the scene.
        CollMesh_Circle* circle = Circle(owner, size(random), i % 5 ? &velocities[i] : nullptr);
        AddTo_CollisionGroup(circle, COLLISION_GROUP::GROUND, false);
        AddTo_CollisionGroup(circle, COLLISION_GROUP::ENEMY_BODY, i % 2 == 0);
        // The sides are the reverse of those in ENEMY_BODY. Circles 0 and 3 thus face each other
        // in both groups and are recorded twice if they overlap, which tests the order across
        // groups too.
        if (i % 3 == 0)
            AddTo_CollisionGroup(circle, COLLISION_GROUP::PLAYER_ATTACK, i % 2 == 1);
        all.push_back(circle);
    }
    for (int i = 0; i < 60; ++i)
    {
        CollMesh_AABB* box = gCollisionManager.CreateCollMesh_AABB(
            Owner("Crate", Vector3(x(random), y(random), 0.0f)), &velocities[500 + i], Vector3(),
            Vector3(size(random) * 2.0f, size(random), 0.0f));
        // The two remainders give all four combinations of sides: box 0 is on the true side twice,
        // box 1 on the false side twice, and boxes 2 and 3 are split.
        AddTo_CollisionGroup(box, COLLISION_GROUP::PLAYER_ATTACK, i % 2 == 0);
        AddTo_CollisionGroup(box, COLLISION_GROUP::ENEMY_BODY, i % 3 == 0);
        all.push_back(box);
    }
    for (int i = 0; i < 80; ++i)
    {
        const Vector3 start(x(random), y(random), 0.0f);
        // Dividing the speeds by 30 and 60 gives lines that span at most 10 units across and 5 up
        // or down, in any direction.
        CollMesh_Line* line = gCollisionManager.CreateCollMesh_Line(
            Owner("fg"), start, Vector3(start.x + speed(random) / 30.0f, start.y + speed(random) / 60.0f, 0.0f));
        AddTo_CollisionGroup(line, COLLISION_GROUP::GROUND);
        all.push_back(line);
    }

    // Copies the lists, because the next Update overwrites them.
    auto snapshot = [&] {
        std::vector<std::vector<CollMesh_Base*>> lists;
        for (const CollMesh_Base* mesh : all)
            lists.push_back(mesh->contacts);
        return lists;
    };
    // The threshold chooses the search: at the largest size_t the pair count stays below it and
    // every pair is tested, at 0 the broad phase is used however few pairs there are. The test
    // moves nothing between the two updates, so a difference can only come from the search.
    gCollisionManager.broadPhaseMinPairs = std::numeric_limits<std::size_t>::max();
    gCollisionManager.Update();
    const auto everyPair = snapshot();
    gCollisionManager.broadPhaseMinPairs = 0;
    gCollisionManager.Update();
    const auto broad = snapshot();

    std::size_t contacts = 0;
    for (const auto& list : everyPair)
        contacts += list.size();
    // Guards the comparison below, which would also pass if both searches found nothing.
    EXPECT_GT(contacts, 200u) << "the scene should be busy";
    // The order counts as well as the content, since FindContactInGroup returns the first match
    // and a reordered list would change its answer.
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(broad[i], everyPair[i]) << "mesh " << i;
}
