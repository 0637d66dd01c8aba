// Three Scanvengers and the hero in a small level under a display, all built from the shipped records
// and drawn with the shipped art: recorded input turns the hero to face them and slashes until all
// three are dead; their EXP orbs reach the progress record and a soul drops. Two frames are saved as
// test artifacts: the crawlers coming at the hero, and the end of the fight.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Camera.h"
#include "engine/KeyCode.h"
#include "engine/Props.h"
#include "graphics/FontManager.h"
#include "graphics/GraphicsManager.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "support/Artifacts.h"
#include "support/DrawnWorld.h"
#include "support/EnemyWorld.h"
#include "support/ShippedGraphics.h"

using nameEnemy::Enemy;

namespace
{
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFrameLimit = 1500;
constexpr int kApproachShotFrame = 40;
constexpr int kSlashPeriod = 14; // frames between taps of the light slash
constexpr int kSettleFrames = 240; // for the orbs to fly home after the last kill

// One change of a key at a frame of the recording.
struct KeyEvent
{
    int frame;
    int key;
    bool down;
};

// Face the crawlers, wait for them, then slash; step towards them now and then.
std::vector<KeyEvent> Recording()
{
    std::vector<KeyEvent> events = {{2, KEY_D, true}, {5, KEY_D, false}};
    for (int frame = 60; frame < kFrameLimit; frame += kSlashPeriod)
    {
        events.push_back({frame, KEY_NUMPAD_4, true});
        events.push_back({frame + 1, KEY_NUMPAD_4, false});
    }
    for (int frame = 300; frame < kFrameLimit; frame += 300)
    {
        events.push_back({frame + 5, KEY_D, true});
        events.push_back({frame + 20, KEY_D, false});
    }
    return events;
}

class ScanvengerLevelGlTest : public DrawnWorld<EnemyWorld>
{
protected:
    static void SetUpTestSuite() { StartShippedGraphics(kWidth, kHeight); }
    static void TearDownTestSuite() { StopShippedGraphics(); }

    void SetUp() override
    {
        DrawnWorld<EnemyWorld>::SetUp();
        gPlayerData.LoadExpChart();
        gPlayerData.LoadSoulChart();
        platform::SeedRandom(11);
    }
};
}

TEST_F(ScanvengerLevelGlTest, RecordedSlashesKillThreeScanvengersForTheirExpAndASoul)
{
    PlayerInfo info;
    LoadPlayerInfo("./bin/data/player_data/player.json", info);
    info.Position = Vector3(0.0f, 6.0f, 0.0f);
    MakePlayer(info);
    Camera::Camera& camera = *gGraphicsManager.camera;
    camera.Follow(player);
    *camera.GetPosition() = camera.target;
    ShowCollisionDebugSprites(false);
    gCollisionManager.debugDraw = false;

    ASSERT_EQ(gEnemyInfoTable.count("Scanvenger"), 1u);
    std::vector<Enemy*> crawlers;
    for (float x : {18.0f, 26.0f, 34.0f})
    {
        EnemyInfo record = gEnemyInfoTable["Scanvenger"];
        record.Position = Vector3(x, 6.0f, 0.0f);
        crawlers.push_back(MakeEnemy(record));
        ASSERT_NE(crawlers.back(), nullptr);
    }
    const int expBefore = gPlayerData.CurrExp;

    const std::vector<KeyEvent> recording = Recording();
    platform::Image approach, last;
    int lastKill = -1;
    for (int frame = 0; frame < kFrameLimit; ++frame)
    {
        for (const KeyEvent& event : recording)
        {
            if (event.frame == frame)
                gInputManager.keys[event.key] = event.down;
        }
        DrawnFrame(frame == kApproachShotFrame ? &approach : nullptr);
        if (lastKill < 0 && gEnemyKillCount == 3)
            lastKill = frame;
        if (lastKill >= 0 && frame > lastKill + kSettleFrames)
            break;
    }
    gInputManager.keys[KEY_NUMPAD_4] = false;
    DrawnFrame(&last);
    SaveArtifact(approach, "scanvengers_approach.png");
    SaveArtifact(last, "scanvengers_cleared.png");

    EXPECT_EQ(gEnemyKillCount, 3);
    for (const Enemy* crawler : crawlers)
    {
        EXPECT_TRUE(crawler->dead);
        EXPECT_EQ(StateOf(crawler), "DeathState");
    }
    // Ten EXP a Scanvenger, paid by their orbs into the record; a new hero needs 100 for a level.
    EXPECT_EQ(gPlayerData.CurrExp, expBefore + 30);
    EXPECT_GE(SoulsInPlay(), 1);
    ASSERT_EQ(approach.width, kWidth);
}
