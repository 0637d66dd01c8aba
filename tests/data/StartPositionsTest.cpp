/*
 * Checks that RestoreStartPositions puts objects recorded in gGameStateManager.startPositions back
 * and leaves an unrecorded one alone.
 */
#include <gtest/gtest.h>

#include "data/StartPositions.h"
#include "engine/BaseObj.h"
#include "engine/GameStateManager.h"

namespace
{
// Counts the writes through GetPosition, which is how a drawn object learns it must be re-placed.
class Placed : public nameBaseObject::BaseObj
{
public:
    void Init() override {}
    void Free() override {}
    Vector3* GetPosition() override
    {
        ++positionWrites;
        return &position;
    }
    int positionWrites = 0;
};
}

TEST(StartPositionsTest, RecordedObjectsGoBackAndOthersStay)
{
    // With nothing recorded, the restore must simply return.
    gGameStateManager.startPositions.clear();
    RestoreStartPositions();

    Placed enemy, prop;
    enemy.position = Vector3(40, -3, 1);
    prop.position = Vector3(7, 7, 0);
    gGameStateManager.startPositions[&enemy] = Vector3(10, 2, 0);
    RestoreStartPositions();
    EXPECT_FLOAT_EQ(enemy.position.x, 10.0f);
    EXPECT_FLOAT_EQ(enemy.position.y, 2.0f);
    EXPECT_FLOAT_EQ(enemy.position.z, 0.0f);
    // The checks above read the field directly, so only the restore's own GetPosition call is
    // counted.
    EXPECT_EQ(enemy.positionWrites, 1);
    EXPECT_FLOAT_EQ(prop.position.x, 7.0f);
    EXPECT_EQ(prop.positionWrites, 0);
    // The keys point at objects local to this test, so they must not outlive it.
    gGameStateManager.startPositions.clear();
}
