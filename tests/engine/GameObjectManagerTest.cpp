/*
 * Checks the order of the draw list, its split into runs of equal texture for two drawing passes,
 * and the paths by which objects are destroyed. Sprites enter the global lists when made or
 * initialised, and the tests then change, queue or clear them and compare what the lists still
 * hold. Destruction has two steps: queueing takes an object out of the lists at once, and the
 * flush deletes it later. Iterators and pointers kept elsewhere, such as the overlay start, mask
 * entries, tweens and animations, must let go of an object when it leaves.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ProcessManager.h"
#include "support/TestSprite.h"

namespace
{
using nameGameObjectManager::DrawListIterator;
using nameGameObjectManager::ForEachRun;

// Each run as "texture:count" and where the walk stopped.
struct Walk
{
    std::vector<std::string> runs;
    DrawListIterator stop;
};

// Records what the run walk hands to its callback. Every entry of a run shares one texture, so the
// first entry names it and the iterator distance gives the count. The layer limit is inclusive,
// and the returned iterator is where a following pass can carry on.
Walk WalkRuns(DrawListIterator first, DrawListIterator last, int maxLayer)
{
    Walk walk;
    walk.stop = ForEachRun(first, last, maxLayer, [&](DrawListIterator runStart, DrawListIterator runEnd) {
        walk.runs.push_back(std::to_string((*runStart)->textureType) + ":" +
                            std::to_string(std::distance(runStart, runEnd)));
    });
    return walk;
}

using Runs = std::vector<std::string>;

class GameObjectManagerTest : public SpriteWorld
{
};

// Counts destructor calls in an int owned by the test, which tells an object merely taken off the
// lists from one really deleted.
class Counted : public TestSprite
{
public:
    Counted(int& deaths_) : BaseObj("Counted", Vector3()), TestSprite(1, 5), deaths(deaths_) {}
    ~Counted() override { ++deaths; }
    int& deaths;
};

// A moving actor whose behaviour the test writes.
class Actor : public TestSprite, public nameMobileObj::MobileObj
{
public:
    Actor() : BaseObj("Actor", Vector3()), TestSprite(1, 5) {}
    void Init() override
    {
        TestSprite::Init();
        gGameObjectManager.MobileObjects.push_back(this);
    }
    // Leaves the moving list before the base clean-up, undoing Init in reverse order.
    void Free() override
    {
        gGameObjectManager.MobileObjects.remove(this);
        TestSprite::Free();
    }
    Vector3* GetPosition() override { return TestSprite::GetPosition(); }
    void Update() override
    {
        // Counted before the behaviour runs, so an actor that destroys itself still shows that it
        // had its turn.
        ++updates;
        if (behaviour)
            behaviour();
    }
    std::function<void()> behaviour;
    int updates = 0;
};
}

TEST_F(GameObjectManagerTest, DrawListSortsByLayerThenTextureAndRunsGroupEqualTextures)
{
    TestSprite* firstSeven = Make(7, 5);
    Make(3, 5);
    TestSprite* secondSeven = Make(7, 5);
    auto& list = gGameObjectManager.DrawList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ((*list.begin())->textureType, 3);
    EXPECT_EQ(*std::next(list.begin()), firstSeven) << "equal keys keep their insertion order";
    EXPECT_EQ(*std::next(list.begin(), 2), secondSeven);

    // The sorted list is 3, 7, 7 on layer 5, hence one run of one and one run of two.
    const Walk walk = WalkRuns(list.begin(), list.end(), 10);
    EXPECT_EQ(walk.runs, (Runs{"3:1", "7:2"}));
    EXPECT_TRUE(walk.stop == list.end());
}

// Sorted by layer and then texture, the entries are 4 and 999 on layer 10, 4 on layer 11, and 2 on
// layer 30. The world walk passes over 999 without recording it and stops at the first entry above
// layer 10.
TEST_F(GameObjectManagerTest, WorldPassStopsAtLayerElevenAndTheOverlayPassDrawsTheRest)
{
    Make(4, 10);
    Make(4, 11);
    Make(999, 10);
    Make(2, 30);
    auto& list = gGameObjectManager.DrawList;
    const Walk world = WalkRuns(list.begin(), list.end(), 10);
    EXPECT_EQ(world.runs, (Runs{"4:1"})) << "one texture on layers 10 and 11 is two runs, texture 999 skipped";
    ASSERT_TRUE(world.stop != list.end());
    EXPECT_EQ((*world.stop)->layer, 11);
    // The limit of 1 << 30 lies above every layer used here, so this walk ends only at the end of
    // the list.
    const Walk overlay = WalkRuns(world.stop, list.end(), 1 << 30);
    EXPECT_EQ(overlay.runs, (Runs{"4:1", "2:1"}));
}

TEST_F(GameObjectManagerTest, EmptyListsAndARemovedOverlayStartDrawNothing)
{
    auto& list = gGameObjectManager.DrawList;
    EXPECT_TRUE(WalkRuns(list.begin(), list.end(), 10).runs.empty());

    TestSprite* overlay = Make(4, 12);
    Make(4, 3);
    gGameObjectManager.OverlayStart = std::next(list.begin());
    ASSERT_EQ(*gGameObjectManager.OverlayStart, overlay);
    // Removing an entry would leave a stored iterator to it dangling, so the manager has to move
    // the start along. Nothing follows the overlay, so it lands on the end.
    gGameObjectManager.QueueDestroy(overlay);
    EXPECT_TRUE(gGameObjectManager.OverlayStart == list.end()) << "the start never points at a removed entry";
    EXPECT_TRUE(WalkRuns(gGameObjectManager.OverlayStart, list.end(), 1 << 30).runs.empty());
}

// The list begins as three, firstSeven, secondSeven, overlay. The 3 returns to the front, being
// the only one of its key, while firstSeven comes back behind secondSeven.
TEST_F(GameObjectManagerTest, AnObjectBackInViewTakesItsSortedPlaceAndACulledOverlayStartMovesOn)
{
    TestSprite* firstSeven = Make(7, 5);
    TestSprite* three = Make(3, 5);
    TestSprite* secondSeven = Make(7, 5);
    TestSprite* overlay = Make(4, 12);
    auto& list = gGameObjectManager.DrawList;
    const auto order = [&] { return std::vector<nameGameObj::GameObj*>(list.begin(), list.end()); };

    // Out of view and back, one after the other: each returns to its sorted place, after its equals.
    for (TestSprite* sprite : {three, firstSeven})
    {
        sprite->GetPosition()->x = 500.0f;
        gGameObjectManager.Update();
        EXPECT_EQ(gGameObjectManager.CulledList.size(), 1u);
        sprite->GetPosition()->x = 0.0f;
        gGameObjectManager.Update();
    }
    EXPECT_EQ(order(), (std::vector<nameGameObj::GameObj*>{three, secondSeven, firstSeven, overlay}))
        << "a returning object goes after the entries equal to it";
    EXPECT_TRUE(gGameObjectManager.CulledList.empty());

    // Drawing the world layers has the side effect of storing where the overlay begins, which the
    // next steps rely on.
    gGameObjectManager.DrawWorldLayers();
    ASSERT_EQ(*gGameObjectManager.OverlayStart, overlay);
    // Zero alpha culls an object on any layer, so this takes the overlay out of the draw list
    // without moving it.
    overlay->alpha = 0.0f;
    gGameObjectManager.Update();
    EXPECT_TRUE(gGameObjectManager.OverlayStart == list.end()) << "the start never points at a culled entry";
    EXPECT_EQ(gGameObjectManager.CulledList.front(), overlay);
}

TEST_F(GameObjectManagerTest, AQueuedObjectLeavesEveryListAtOnceAndIsDeletedAtTheFlush)
{
    int deaths = 0;
    auto* doomed = new Counted(deaths);
    // The object is listed by hand before Init, because deletion goes through the manager and not
    // through this test.
    gGameObjectManager.AllObjects.push_back(doomed);
    doomed->Init();
    gGameObjectManager.QueueDestroy(doomed);
    EXPECT_TRUE(gGameObjectManager.DrawList.empty());
    EXPECT_TRUE(gGameObjectManager.DrawableObjects.empty());
    EXPECT_TRUE(gGameObjectManager.RegisteredObjects.empty());
    EXPECT_TRUE(gGameObjectManager.AllObjects.empty());
    EXPECT_EQ(deaths, 0) << "still readable for the rest of the frame";
    gGameObjectManager.FlushDestroyQueue();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(gGameObjectManager.DestroyQueue.empty());
}

TEST_F(GameObjectManagerTest, AMaskEntryWaitingForTheNextFrameGoesWithItsObject)
{
    // An overlay object queued for the next frame's mask must not be drawn there once it is gone.
    TestSprite* leaving = Make(4, 12);
    TestSprite* staying = Make(5, 12);
    gGraphicsManager.objectMaskList = {leaving, staying};
    gGameObjectManager.QueueDestroy(leaving);
    EXPECT_EQ(gGraphicsManager.objectMaskList, (std::list<nameGameObj::GameObj*>{staying}));
    // The mask list is global and would otherwise carry the remaining sprite past the end of this
    // test.
    gGraphicsManager.objectMaskList.clear();
}

TEST_F(GameObjectManagerTest, LevelClearKeepsOnlyPersistentObjectsStillRegistered)
{
    int deaths = 0;
    std::vector<Counted*> made;
    for (int i = 0; i < 3; ++i)
    {
        made.push_back(new Counted(deaths));
        gGameObjectManager.AllObjects.push_back(made.back());
        made.back()->Init();
    }
    made[1]->persistent = true;
    testing::internal::CaptureStdout();
    gGameObjectManager.DestroyAll(false);
    // The clear prints one number for each of the three objects, the kept one included, and the
    // exact text is checked.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "0\n1\n2\n");
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(gGameObjectManager.AllObjects.size(), 1u);
    EXPECT_EQ(gGameObjectManager.AllObjects.front(), made[1]);
    EXPECT_EQ(gGameObjectManager.RegisteredObjects.size(), 1u);
    EXPECT_EQ(gGameObjectManager.DrawList.size(), 1u);

    testing::internal::CaptureStdout();
    // Passing true drops the exception for persistent objects, so the survivor goes as well.
    gGameObjectManager.DestroyAll(true);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(deaths, 3);
    EXPECT_TRUE(gGameObjectManager.AllObjects.empty());
}

// All three sprites have the line-shape type. The texture type spares the debug sprite, and the
// unseen shape is spared because the clear works from the draw list.
TEST_F(GameObjectManagerTest, EditorShapesGoWhileDebugSpritesAndUnseenShapesStay)
{
    TestSprite* shape = Make(TEXTURE_TYPE::REDBOX, 31);
    shape->type = GAME_OBJECT_TYPE::LINE_SHAPE;
    TestSprite* debugSprite = Make(TEXTURE_TYPE::COLLISIONBOX, 31);
    debugSprite->type = GAME_OBJECT_TYPE::LINE_SHAPE;
    // At 900 units it is out of view from construction on, so it is in neither the draw list nor
    // the culled list.
    auto* unseen = new TestSprite(TEXTURE_TYPE::REDBOX, 5, Vector3(900.0f, 0.0f, 0.0f));
    unseen->type = GAME_OBJECT_TYPE::LINE_SHAPE;
    gGameObjectManager.AllObjects.push_back(unseen);

    gGameObjectManager.DestroyEditorShapes();
    EXPECT_EQ(gGameObjectManager.DrawList.size(), 1u);
    EXPECT_EQ(gGameObjectManager.DrawList.front(), debugSprite);
    EXPECT_EQ(gGameObjectManager.AllObjects.size(), 2u) << "the never-seen shape waits for DestroyAll";
}

// The update must survive losing the entry it would visit next as well as the one it is visiting.
// Of four actors only the first is left in the moving list.
TEST_F(GameObjectManagerTest, AnActorMayDestroyTheNextActorOrAnyOtherDuringItsUpdate)
{
    std::vector<Actor*> actors;
    for (int i = 0; i < 4; ++i)
    {
        actors.push_back(new Actor);
        gGameObjectManager.AllObjects.push_back(actors.back());
        actors.back()->Init();
    }
    // The first frees the one after it and the last; the third frees itself.
    actors[0]->behaviour = [&] {
        gGameObjectManager.QueueDestroy(actors[1]);
        gGameObjectManager.QueueDestroy(actors[3]);
    };
    // The actor destroys itself from inside its own stored function. That works because deletion
    // waits for the flush, so the function object outlives the call.
    actors[2]->behaviour = [&] { gGameObjectManager.QueueDestroy(actors[2]); };
    gEngine.UpdateAll();
    EXPECT_EQ(actors[0]->updates, 1);
    EXPECT_EQ(actors[1]->updates, 0) << "freed before its turn";
    EXPECT_EQ(actors[2]->updates, 1);
    EXPECT_EQ(actors[3]->updates, 0);
    EXPECT_EQ(gGameObjectManager.MobileObjects.size(), 1u);
    gGameObjectManager.FlushDestroyQueue();
}

TEST_F(GameObjectManagerTest, ChangingATextureTypeKeepsTheDrawListInOrderWithinTheLayer)
{
    Make(3, 5);
    TestSprite* changing = Make(4, 5);
    Make(6, 5);
    // The sort key is written directly, with no call that tells the manager. The update has to
    // notice it and move the entry from between 3 and 6 to the end.
    changing->textureType = 8;
    gGameObjectManager.Update();
    std::vector<int> order;
    for (const nameGameObj::GameObj* object : gGameObjectManager.DrawList)
        order.push_back(object->textureType);
    EXPECT_EQ(order, (std::vector<int>{3, 6, 8}));
}

TEST_F(GameObjectManagerTest, AnObjectDestroyedByAnyPathTakesItsTweensAndAnimationWithIt)
{
    float outsider = 0.0f;
    // Gives a sprite an animation, a tween tied to the object, and two tweens that know only the
    // address of a float inside it. The last two can be matched to the sprite only by address, and
    // would write into freed memory if they stayed.
    const auto animateAndTween = [&](TestSprite* sprite) {
        gProcessManager.PlayAnimation(sprite, "idle", true);
        gProcessManager.AddObjectTween(5.0f, sprite, &sprite->scale.x, 1.0f, true);
        gProcessManager.AddTween(0.0f, 1.0f, &sprite->alpha, true, false);
        gProcessManager.AddTween(9.0f, 1.0f, &sprite->GetPosition()->y, true, false);
    };
    gProcessManager.AddTween(1.0f, 1.0f, &outsider, true, false);

    TestSprite* queued = Make(4, 5);
    animateAndTween(queued);
    gGameObjectManager.QueueDestroy(queued);
    gGameObjectManager.FlushDestroyQueue();
    EXPECT_TRUE(gProcessManager.animations.empty());
    // The one tween left is the outsider's, whose float lies in no object.
    EXPECT_EQ(gProcessManager.tweens.size(), 1u);

    // The same load again, this time removed through the level clear instead of the queue.
    animateAndTween(Make(4, 5));
    testing::internal::CaptureStdout();
    gGameObjectManager.DestroyAll(false);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(gProcessManager.animations.empty());
    ASSERT_EQ(gProcessManager.tweens.size(), 1u);
    EXPECT_EQ(gProcessManager.tweens.front().value, &outsider) << "other floats keep moving";
    // The remaining tween points at a local float, so it must not outlast the test.
    gProcessManager.tweens.clear();
}
