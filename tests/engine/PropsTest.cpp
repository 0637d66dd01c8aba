/*
 * Follows props and line shapes from creation through collision and particle emitters to deletion.
 * MakeProp goes through the factory, which enters the prop in the lists of gGameObjectManager; a
 * test that constructs a prop with new adds it to AllObjects and calls Init itself. Removal has
 * two stages: Free takes a prop out of the registered objects and the collision world at once,
 * while the delete of a queued prop waits for the next gCollisionManager.Update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/ObjectInfo.h"
#include "engine/Props.h"
#include "engine/ShapeSprite.h"
#include "graphics/GraphicsManager.h"
#include "support/CollisionWorld.h"

namespace
{
using namePropsClass::PropsClass;

class PropsTest : public CollisionWorld
{
protected:
    PropsClass* MakeProp(const std::string& name, const Vector3& position = Vector3(),
                         const Vector3& scale = Vector3(4.0f, 2.0f, 0.0f))
    {
        ObjectInfo info = MakeObjectInfo(GAME_OBJECT_TYPE::PLATFORM, 5, 3, position, scale, 0.0f, name);
        // The result is null when the factory or class name is unknown, and also when the object
        // made is no PropsClass.
        return dynamic_cast<PropsClass*>(CreateFromFactory("PropsFactory", "Props", &info));
    }

    CollMesh_Circle* Cursor(const Vector3& position)
    {
        // All cursors of a test share this owner, so a second call also moves the owner of the
        // first cursor.
        cursorOwner.position = position;
        CollMesh_Circle* cursor = gCollisionManager.CreateCollMesh_Circle(&cursorOwner, nullptr, Vector3(), 0.5f);
        AddTo_CollisionGroup(cursor, COLLISION_GROUP::EDITOR_PICK, false);
        return cursor;
    }

    MeshOwner cursorOwner{"Cursor"};
};

// A prop that frees the prop it carries (a shadow, say) when it is freed itself.
class CarrierProp : public PropsClass
{
public:
    CarrierProp(PropsClass* carried_, int& deaths_)
        : BaseObj("Carrier", Vector3()), PropsClass("Carrier", 2, 5, 3, Vector3(), Vector3(1, 1, 0), 0.0f),
          carried(carried_), deaths(deaths_)
    {
    }
    // Counting in the destructor lets a test tell a prop that was only freed from one that was
    // deleted. The counter is held by reference and must outlive the prop.
    ~CarrierProp() override { ++deaths; }

    void Free() override
    {
        PropsClass::Free();
        if (carried)
        {
            carried->Free();
            delete carried;
            // Cleared so that a second Free does not delete the carried prop again.
            carried = nullptr;
        }
    }

    PropsClass* carried;
    int& deaths;
};
}

TEST_F(PropsTest, TheFactoryMakesOwnedRegisteredPropsFromTheirDescription)
{
    PropsClass* prop = MakeProp("rock", Vector3(1, 2, 0));
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->name, "rock");
    EXPECT_EQ(prop->type, GAME_OBJECT_TYPE::PLATFORM);
    EXPECT_EQ(prop->textureType, 5);
    EXPECT_EQ(prop->layer, 3);
    EXPECT_FLOAT_EQ(prop->position.y, 2.0f);
    EXPECT_FALSE(prop->persistent);
    EXPECT_EQ(gGameObjectManager.AllObjects.back(), prop);
    EXPECT_EQ(gGameObjectManager.RegisteredObjects.back(), prop);
    EXPECT_EQ(gGameObjectManager.DrawableObjects.back(), prop);

    ObjectInfo info;
    // Class names must match in full: "Prop" is not "Props".
    EXPECT_EQ(CreateFromFactory("PropsFactory", "Prop", &info), nullptr);
    EXPECT_EQ(CreateFromFactory("MissingFactory", "Props", &info), nullptr);

    gEditorCursorObject = prop;
    const ObjectInfo copied = MakeObjectInfoFromObject();
    // Reset so that the global does not point to a deleted prop once this test is over.
    gEditorCursorObject = nullptr;
    EXPECT_EQ(copied.name, "rock");
    EXPECT_EQ(copied.textureType, 5);
    EXPECT_FLOAT_EQ(copied.scale.x, 4.0f);
}

TEST_F(PropsTest, OnlyAPropNamedExactlySafeIsAHiddenSafeZone)
{
    struct Case
    {
        const char* name;
        bool zone;
    };
    for (const Case& c : {Case{"Safe", true}, Case{"safe", false}, Case{"Safety", false}, Case{"", false}})
    {
        PropsClass* prop = MakeProp(c.name);
        EXPECT_EQ(prop->IsFlagSet(HIDDEN), c.zone) << "'" << c.name << "'";
        // Fatal on a mismatch, because the box is dereferenced just below.
        ASSERT_EQ(prop->safeBox != nullptr, c.zone) << "'" << c.name << "'";
        if (c.zone)
        {
            EXPECT_TRUE(prop->safeBox->groups.at(COLLISION_GROUP::SAFE_ZONE));
            EXPECT_FLOAT_EQ(prop->safeBox->extents.x, 4.0f) << "the box is as large as the prop";
        }
    }
}

TEST_F(PropsTest, TheEditorCursorPicksPropsOnlyWhileThePickGroupIsOn)
{
    PropsClass* prop = MakeProp("rock", Vector3(10, 0, 0));
    EXPECT_TRUE(prop->circle->groups.at(COLLISION_GROUP::EDITOR_PICK));
    // The centres lie 0.6 apart, more than the cursor's own radius of 0.5, so a contact also
    // depends on the reach of the prop's circle.
    CollMesh_Circle* cursor = Cursor(Vector3(10.6f, 0, 0));

    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = false;
    gCollisionManager.Update();
    EXPECT_TRUE(cursor->contacts.empty());

    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = true;
    gCollisionManager.Update();
    ASSERT_EQ(cursor->GetContactsInGroup(COLLISION_GROUP::EDITOR_PICK).size(), 1u);
    EXPECT_EQ(cursor->contacts.front()->GetObjectName(), "rock");
}

TEST_F(PropsTest, AQueuedPropIsGoneAtOnceAndDeletedAtTheNextCollisionUpdate)
{
    int deaths = 0;
    auto* prop = new CarrierProp(nullptr, deaths);
    gGameObjectManager.AllObjects.push_back(prop);
    prop->Init();
    CollMesh_Circle* cursor = Cursor(Vector3());
    gCollisionManager.Update();
    ASSERT_EQ(cursor->contacts.size(), 1u);

    gGameObjectManager.QueueDestroy(prop);
    // Queued twice on purpose: the prop must still be deleted only once, which the count of 1
    // after the update confirms.
    gGameObjectManager.QueueDestroy(prop);
    EXPECT_TRUE(cursor->contacts.empty()) << "its circle went with its Free";
    EXPECT_TRUE(gGameObjectManager.RegisteredObjects.empty());
    EXPECT_EQ(deaths, 0) << "still readable for the rest of the frame";

    gCollisionManager.Update();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(cursor->contacts.empty());
    EXPECT_TRUE(gGameObjectManager.DestroyQueue.empty());
}

TEST_F(PropsTest, DestroyingAllObjectsSurvivesAFreeThatDeletesAnotherOwnedObject)
{
    int deaths = 0;
    PropsClass* shadow = MakeProp("shadow");
    auto* carrier = new CarrierProp(shadow, deaths);
    // The carrier comes first, so the shadow is the next object the walk would visit.
    gGameObjectManager.AllObjects.remove(shadow);
    gGameObjectManager.AllObjects.push_back(carrier);
    gGameObjectManager.AllObjects.push_back(shadow);
    carrier->Init();
    // Stands behind the shadow, so the walk has to get past the deleted entry and still destroy
    // what follows.
    MakeProp("after");

    testing::internal::CaptureStdout();
    gGameObjectManager.DestroyAll(false);
    testing::internal::GetCapturedStdout();
    // Only the carrier counts its death; the shadow is a plain PropsClass.
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(gGameObjectManager.AllObjects.empty());
    EXPECT_TRUE(gGameObjectManager.RegisteredObjects.empty());
    EXPECT_TRUE(gCollisionManager.meshes.empty());
}

TEST_F(PropsTest, LineShapesSpanTheDraggedOutLine)
{
    gLineStart = Vector3(0, 0, 0);
    gLineEnd = Vector3(10, 0, 0);
    nameShapeClass::ShapeClass* line = CreateLineShape("line");
    // From (0, 0) to (10, 0) the centre lies at x = 5 and the length 10 becomes the x scale. A
    // line drawn to the right has rotation pi, not 0.
    EXPECT_FLOAT_EQ(line->position.x, 5.0f);
    EXPECT_FLOAT_EQ(line->rotation, static_cast<float>(M_PI));
    EXPECT_FLOAT_EQ(line->scale.x, 10.0f);
    EXPECT_FLOAT_EQ(line->scale.y, 0.2f);
    EXPECT_EQ(line->layer, 30);
    EXPECT_EQ(line->textureType, TEXTURE_TYPE::REDBOX);
    EXPECT_EQ(gGameObjectManager.AllObjects.back(), line);

    // Equal ends give no direction: the length is 0 and the rotation must come out as plain 0.
    gLineStart = gLineEnd = Vector3(3, 4, 0);
    nameShapeClass::ShapeClass* dot = CreateLineShape("dot");
    EXPECT_FLOAT_EQ(dot->scale.x, 0.0f);
    EXPECT_FLOAT_EQ(dot->rotation, 0.0f);
    EXPECT_FLOAT_EQ(dot->position.y, 4.0f);

    // Deleted by an owner without Free, a shape leaves no entry behind in the ownership list.
    dot->Free();
    // Listed again after Free, so that only the destructor can take the entry out; finding the
    // line at the back afterwards proves that it did.
    gGameObjectManager.AllObjects.push_back(dot);
    delete dot;
    EXPECT_EQ(gGameObjectManager.AllObjects.back(), line);
}

TEST_F(PropsTest, EveryMushroomPuffsSporesOfItsOwnTextureAndSize)
{
    testing::internal::CaptureStderr(); // the effect file may be missing here; the emitter is made anyway
    PropsClass* small = MakeProp("mushroom", Vector3(0, 0, 0), Vector3(1, 1, 0));
    ObjectInfo big = MakeObjectInfo(GAME_OBJECT_TYPE::PLATFORM, 9, 3, Vector3(5, 0, 0), Vector3(3, 3, 0), 0.0f,
                                    "mushroom");
    auto* large = dynamic_cast<PropsClass*>(CreateFromFactory("PropsFactory", "Props", &big));
    testing::internal::GetCapturedStderr();
    ASSERT_NE(small->emitter, nullptr);
    ASSERT_NE(large->emitter, nullptr);
    // Checked after the second mushroom was made: if both shared one configuration, texture 9 and
    // size 3 would have replaced these values.
    EXPECT_EQ(small->emitter->config.TextureType, 5);
    EXPECT_FLOAT_EQ(small->emitter->config.ScaleHigh, 1.0f);
    EXPECT_FLOAT_EQ(small->emitter->config.ScaleLow, 0.99f);
    EXPECT_EQ(large->emitter->config.TextureType, 9);
    EXPECT_FLOAT_EQ(large->emitter->config.ScaleHigh, 3.0f);
    EXPECT_EQ(small->emitter->attachedObject, small);
    // The name is compared with its case, so a capital M gives no emitter.
    EXPECT_EQ(MakeProp("Mushroom")->emitter, nullptr);

    // Kept from before Free for the lookup by address; it is not dereferenced here.
    Emitter* spores = small->emitter;
    small->Free();
    EXPECT_FALSE(gGraphicsManager.particles.Contains(spores));
    delete small;
}
