/*
 * Builds torches from the event table and checks what each one creates and takes away with it: a
 * flare, leechers and their state machines. CreateEventObj makes the whole group in one call,
 * frames then drive the torch from idle to triggered as the hero comes near, and QueueDestroy ends
 * it. The event table is global, so a test that changes it has to restore it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/Enemy.h"
#include "engine/CollMesh.h"
#include "engine/GameObjectManager.h"
#include "levels/EventObj.h"
#include "support/EnemyWorld.h"

using nameEventObjClass::EventObjClass;

namespace
{
class TorchTest : public EnemyWorld
{
protected:
    EventObjClass* MakeTorch(const Vector3& at)
    {
        // A copy of the record, so placing this torch leaves the table's own entry as it was.
        EventInfo info = gEventInfoTable.at("Torch");
        info.Position = at;
        return dynamic_cast<EventObjClass*>(nameEventObjClass::CreateEventObj(&info));
    }
    static bool Owned(const nameBaseObject::BaseObj* object)
    {
        const auto& all = gGameObjectManager.AllObjects;
        return std::find(all.begin(), all.end(), object) != all.end();
    }
};

TEST_F(TorchTest, TheHeroLightsATorchWhichWakesItsThreeLeechersAroundIt)
{
    MakePlayer(Vector3(-50.0f, kStandingY, 0.0f));
    EventObjClass* torch = MakeTorch(Vector3(20.0f, 3.0f, 0.0f));
    ASSERT_EQ(torch->flares.size(), 1u);
    ASSERT_EQ(torch->leechers.size(), 3u);
    Frames(2);
    for (const nameEnemy::Enemy* leecher : torch->leechers)
    {
        EXPECT_TRUE(leecher->dead);
        EXPECT_FLOAT_EQ(leecher->alpha, 0.0f);
    }
    EXPECT_EQ(torch->stateMachine->current->name, "IdleState");

    *player->GetPosition() = Vector3(20.0f, kStandingY, 0.0f);
    Frames(3);
    EXPECT_EQ(torch->stateMachine->current->name, "TriggerState");
    EXPECT_FLOAT_EQ(torch->flares.front()->alpha, 0.4f);
    // The leechers spawn in list order at x 10, 20 and 30, centred on the torch at 20, and ten
    // above its y of 3.
    float x = 10.0f;
    for (const nameEnemy::Enemy* leecher : torch->leechers)
    {
        EXPECT_FALSE(leecher->dead);
        EXPECT_FLOAT_EQ(leecher->spawnPosition.x, x);
        EXPECT_FLOAT_EQ(leecher->spawnPosition.y, 13.0f);
        x += 10.0f;
    }
}

TEST_F(TorchTest, ATorchsFlareAndLeechersAreItsOwnAndGoWithIt)
{
    EventObjClass* torch = MakeTorch(Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_TRUE(Owned(torch));
    EXPECT_FALSE(Owned(torch->flares.front()));
    for (const nameEnemy::Enemy* leecher : torch->leechers)
        EXPECT_FALSE(Owned(leecher));
    // Both counts are taken before the torch goes, because its leechers list can't be read
    // afterwards. With three leechers, 2 + 2 * 3 = 8 machines must disappear.
    const size_t machines = gStateManager.allMachines.size();
    const size_t leechers = torch->leechers.size();
    gGameObjectManager.QueueDestroy(torch);
    // The torch's own machine, its Flare's, its Leechers' and their bites' are gone with it.
    EXPECT_EQ(gStateManager.allMachines.size(), machines - 2 - 2 * leechers);
}

TEST_F(TorchTest, ATorchWithoutAFlareRecordMakesNoneAndInsertsNone)
{
    const EventInfo flare = gEventInfoTable.at("Flare");
    gEventInfoTable.erase("Flare");
    EventObjClass* torch = MakeTorch(Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_TRUE(torch->flares.empty());
    EXPECT_EQ(torch->leechers.size(), 3u);
    // A lookup with operator[] would add an empty record under the missing key, and this count
    // would then be 1.
    EXPECT_EQ(gEventInfoTable.count("Flare"), 0u);
    gEventInfoTable["Flare"] = flare;
}
}
