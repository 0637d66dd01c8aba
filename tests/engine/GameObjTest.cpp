/*
 * Checks when a sprite counts as visible, which list the object manager keeps it in, and how its
 * world and texture matrices are built. The fixture puts one hand-made sheet into the global
 * resource manager, so expected texture coordinates can be worked out on paper. The tests change a
 * sprite, then run either the manager's update or the sprite's own transform update, and read back
 * flags, list contents and matrix entries. The managers are shared globals, so set-up and
 * tear-down have to mirror each other.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/TimeManager.h"
#include "graphics/ResourceManager.h"
#include "support/TestSprite.h"

namespace
{
constexpr int kSheet = 50; // a texture type the tests describe themselves

// One row of the visibility table. The sprite is placed at (distance, 0) and the view is centred
// on the origin, so distance is also how far it lies from the view centre.
struct VisibilityCase
{
    const char* what;
    float alpha;
    bool hidden;
    int layer;
    float distance;
    float scale;
    bool visible;
};

class GameObjTest : public SpriteWorld
{
protected:
    void SetUp() override
    {
        SpriteWorld::SetUp();
        SpriteInfo sheet;
        sheet.frameCount = 2;
        sheet.frameSize = Vector3(0.25f, 0.5f, 0.0f);
        // With a frame size of 0.25 by 0.5, frame 0 covers u 0 to 0.25 and v 0 to 0.5, and frame 1
        // covers u 0.25 to 0.5 and v 0.5 to 1.
        sheet.frameOffsets = {Vector3(0.0f, 0.0f, 0.0f), Vector3(0.25f, 0.5f, 0.0f)};
        sheet.frameTimes = {0.1f, 0.1f};
        gResourceManager.sprites[kSheet] = sheet;
    }
    void TearDown() override
    {
        // The sheet goes before the base tear-down, the reverse of the order in SetUp.
        gResourceManager.sprites.erase(kSheet);
        SpriteWorld::TearDown();
    }
};
}

TEST_F(GameObjTest, VisibilityFollowsAlphaHiddenTheFixedScreenAndTheCubedMargin)
{
    const float radiusSq = gGraphicsManager.viewRadiusSq;
    // The squared radius is widened by the cube of the scale: 1 for a scale of 1, and 1000 for a
    // scale of 10. The 0.01 puts each object just to one side of that edge.
    const float justInsideSmall = std::sqrt(radiusSq + 1.0f) - 0.01f;
    const float justOutsideSmall = std::sqrt(radiusSq + 1.0f) + 0.01f;
    const float justInsideBig = std::sqrt(radiusSq + 1000.0f) - 0.01f;
    // The alpha rows use distance 0, so only alpha can hide them. An alpha of 0.003 is 0.765 of a
    // 1/255 step and counts as nothing, while exactly one step is enough to be drawn.
    const VisibilityCase cases[] = {
        {"alpha exactly 0 on a screen-fixed layer", 0.0f, false, 20, 0.0f, 1.0f, false},
        {"alpha below 0, as a fade overshoots it", -0.01f, false, 5, 0.0f, 1.0f, false},
        {"alpha below one step of 1/255", 0.003f, false, 20, 0.0f, 1.0f, false},
        {"alpha of one step lets the layer rule apply", 1.0f / 255.0f, false, 20, 0.0f, 1.0f, true},
        {"hidden beside the camera", 1.0f, true, 5, 0.0f, 1.0f, false},
        {"layer 11 on the screen, whatever the camera", 1.0f, false, 11, 30.0f, 1.0f, true},
        {"layer 29 past the screen's right edge", 1.0f, false, 29, 41.0f, 1.0f, false},
        {"layer 29 reaching in over the edge", 1.0f, false, 29, 41.0f, 4.0f, true},
        {"layer 30 far away", 1.0f, false, 30, 1000.0f, 1.0f, false},
        {"small object just inside", 1.0f, false, 5, justInsideSmall, 1.0f, true},
        {"small object just outside", 1.0f, false, 5, justOutsideSmall, 1.0f, false},
        {"big object inside its cubed margin", 1.0f, false, 5, justInsideBig, 10.0f, true},
    };
    for (const VisibilityCase& c : cases)
    {
        TestSprite sprite(kSheet, c.layer, Vector3(c.distance, 0.0f, 0.0f), Vector3(c.scale, c.scale, 0.0f));
        sprite.alpha = c.alpha;
        sprite.SetFlag(HIDDEN, c.hidden);
        EXPECT_EQ(nameGameObj::IsVisible(sprite, 0.0f, 0.0f, radiusSq), c.visible) << c.what;
        // The sprite lives on the stack and may have entered a global list when constructed, so it
        // is freed before the loop iteration destroys it.
        sprite.Free();
    }
}

// The expected sum is about 2197.6, a radius of about 46.9 that reaches the corners of the visible
// plane. The sprite at (3, 2) is only about 3.6 from the origin.
TEST_F(GameObjTest, AnObjectNearTheOriginStaysVisibleWhateverViewWasLastUsed)
{
    // The radius comes from the zoom: 60 units away the plane shows about 79.5 x 49.7 units.
    EXPECT_NEAR(GraphicsManager::ViewRadiusSq(60.0f), 39.75f * 39.75f + 24.85f * 24.85f, 2.0f);
    TestSprite* sprite = Make(kSheet, 5, Vector3(3.0f, 2.0f, 0.0f));
    gGameObjectManager.Update();
    EXPECT_TRUE(sprite->IsFlagSet(IN_DRAW_LIST));
}

TEST_F(GameObjTest, VisibilityMovesTheObjectBetweenTheDrawAndCulledLists)
{
    TestSprite* sprite = Make(kSheet, 5);
    ASSERT_TRUE(sprite->IsFlagSet(IN_DRAW_LIST)) << "visible at construction, listed before Init";
    EXPECT_EQ(gGameObjectManager.DrawList.size(), 1u);

    sprite->GetPosition()->x = 500.0f;
    gGameObjectManager.Update();
    EXPECT_FALSE(sprite->IsFlagSet(IN_DRAW_LIST));
    EXPECT_TRUE(gGameObjectManager.DrawList.empty());
    EXPECT_EQ(gGameObjectManager.CulledList.size(), 1u);

    sprite->GetPosition()->x = 0.0f;
    gGameObjectManager.Update();
    EXPECT_TRUE(sprite->IsFlagSet(IN_DRAW_LIST));
    EXPECT_TRUE(gGameObjectManager.CulledList.empty());

    // Culling moves an entry out of the draw list, so an object that was never drawn has nothing
    // to move. The one entry counted here is still the first sprite.
    TestSprite neverSeen(kSheet, 5, Vector3(900.0f, 0.0f, 0.0f));
    EXPECT_EQ(gGameObjectManager.DrawList.size(), 1u);
    EXPECT_EQ(gGameObjectManager.CulledList.size(), 0u) << "never visible: in neither list";
}

TEST_F(GameObjTest, AnObjectListedAgainInViewIsDrawnAgain)
{
    TestSprite* sprite = Make(kSheet, 5);
    gGameObjectManager.Update();
    ASSERT_EQ(gGameObjectManager.DrawList.size(), 1u);
    StopDrawing(sprite);
    EXPECT_TRUE(gGameObjectManager.DrawList.empty());
    ListObject(sprite);
    gGameObjectManager.Update();
    EXPECT_EQ(gGameObjectManager.DrawList.size(), 1u);
}

TEST_F(GameObjTest, OnlyWritesThroughTheAccessorsMoveTheDrawnQuad)
{
    TestSprite* sprite = Make(kSheet, 5, Vector3(), Vector3(2.0f, 3.0f, 0.0f));
    sprite->position.x = 4.0f;
    gGameObjectManager.Update();
    EXPECT_FLOAT_EQ(sprite->world.At(3, 0), 0.0f) << "a direct write is not picked up";

    // This flag makes the update rebuild the matrix without waiting for a write through an
    // accessor, so the earlier direct write to x shows up now.
    sprite->SetFlag(ALWAYS_UPDATE, true);
    gGameObjectManager.Update();
    EXPECT_FLOAT_EQ(sprite->world.At(3, 0), 4.0f) << "unless the object rebuilds every frame";
    // Cleared again so that the next rebuild can only come from the accessor writes below.
    sprite->SetFlag(ALWAYS_UPDATE, false);

    sprite->GetPosition()->y = -7.0f;
    *sprite->GetRotation() = 3.14159265f / 2.0f;
    gGameObjectManager.Update();
    // Row vectors: scaled, turned a quarter about the centre, then placed.
    EXPECT_NEAR(sprite->world.At(0, 0), 0.0f, 1e-5f);
    // The x axis (1, 0) scales to (2, 0) and turns to (0, 2). The y axis scales to (0, 3) and
    // turns to (-3, 0).
    EXPECT_NEAR(sprite->world.At(0, 1), 2.0f, 1e-5f);
    EXPECT_NEAR(sprite->world.At(1, 0), -3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(sprite->world.At(3, 1), -7.0f);
    EXPECT_FALSE(sprite->IsFlagSet(DIRTY));
}

TEST_F(GameObjTest, MovingObjectsAreDrawnWhereTheyStoodBeforeThisFramesMove)
{
    struct Runner : TestSprite, nameMobileObj::MobileObj
    {
        // BaseObj is a virtual base, so the most derived class has to construct it itself.
        Runner() : BaseObj("Runner", Vector3()), TestSprite(kSheet, 5) {}
        // Both bases offer a position accessor. This one override sends the movement code through
        // the sprite's accessor, the one whose writes reach the matrix.
        Vector3* GetPosition() override { return TestSprite::GetPosition(); }
    };
    Runner runner;
    runner.SetVelocity(60.0f, 0.0f);
    gGameObjectManager.MobileObjects.push_back(&runner);
    gGameObjectManager.Update();
    EXPECT_FLOAT_EQ(runner.world.At(3, 0), 0.0f);
    EXPECT_NEAR(runner.position.x, 60.0f * static_cast<float>(gTimeManager.deltaTime), 1e-5f);
    // The list holds a pointer to a local object, so it is emptied before the runner goes out of
    // scope.
    gGameObjectManager.MobileObjects.clear();
    runner.Free();
}

TEST_F(GameObjTest, TextureMatrixShowsTheFrameAndMirrorsItWithinTheFrameWhenFlipped)
{
    TestSprite sprite(kSheet, 5);
    // (u, v, 1) through the row-vector matrix: u * m00 + m30, v * m11 + m31.
    auto u = [&](float quadU) { return quadU * sprite.textureMatrix.At(0, 0) + sprite.textureMatrix.At(3, 0); };
    auto v = [&](float quadV) { return quadV * sprite.textureMatrix.At(1, 1) + sprite.textureMatrix.At(3, 1); };
    EXPECT_FLOAT_EQ(u(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(u(1.0f), 0.25f);

    sprite.SetFlag(FLIP, true);
    sprite.UpdateTransform();
    // Flipping negates the scale and shifts the origin: u becomes 0.25 - 0.25 * quadU, which stays
    // inside frame 0 and runs backwards.
    EXPECT_FLOAT_EQ(u(0.0f), 0.25f);
    EXPECT_FLOAT_EQ(u(1.0f), 0.0f);

    sprite.SetFlag(FLIP, false);
    sprite.frame = 1;
    sprite.UpdateTransform();
    EXPECT_FLOAT_EQ(u(0.0f), 0.25f);
    EXPECT_FLOAT_EQ(v(1.0f), 1.0f);

    // A frame past the table, or a type without a description, keeps the last good frame.
    sprite.frame = 7;
    sprite.UpdateTransform();
    EXPECT_FLOAT_EQ(u(0.0f), 0.25f);
    sprite.textureType = 777;
    sprite.frame = 0;
    sprite.UpdateTransform();
    EXPECT_FLOAT_EQ(u(0.0f), 0.25f);

    // Its owner's own matrix stays when the texture is fixed.
    sprite.textureType = kSheet;
    // The sheet is valid again and the frame is 0, so a rebuild would give u(0) = 0. Reading 0.25
    // proves that the flag blocked it.
    sprite.SetFlag(FIXED_TEXTURE, true);
    sprite.UpdateTransform();
    EXPECT_FLOAT_EQ(u(0.0f), 0.25f);
    sprite.Free();
}

TEST_F(GameObjTest, SetLayerResortsAListedObjectAndOnlyStoresTheLayerOfACulledOne)
{
    TestSprite* low = Make(kSheet, 2);
    TestSprite* high = Make(kSheet, 6);
    // Layer 1 sorts ahead of the other sprite's layer 2, so the later sprite moves to the front at
    // once.
    high->SetLayer(1);
    EXPECT_EQ(gGameObjectManager.DrawList.front(), high);

    low->GetPosition()->x = 800.0f;
    gGameObjectManager.Update();
    low->SetLayer(0);
    EXPECT_EQ(low->layer, 0);
    EXPECT_EQ(gGameObjectManager.DrawList.size(), 1u);
    low->GetPosition()->x = 0.0f;
    gGameObjectManager.Update();
    EXPECT_EQ(gGameObjectManager.DrawList.front(), low) << "placed by its next visibility test";
}
