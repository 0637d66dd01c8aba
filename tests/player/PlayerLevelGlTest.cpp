// The hero in a small level under a display: recorded input runs it right, jumps it onto a ledge, dashes
// along the ledge and strikes a stand-in target there. The hero is built from the shipped record and
// drawn with the shipped art; the last frame is saved as a test artifact.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Props.h"
#include "graphics/FontManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceManager.h"
#include "platform/Image.h"
#include "support/DrawnWorld.h"
#include "support/PlayerWorld.h"
#include "support/ShippedGraphics.h"
#include "support/TargetDummy.h"

#include "graphics/ScreenPixels.h"

namespace
{
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kLedgeY = 8.0f;
constexpr float kLedgeLeft = 20.0f;
constexpr float kLedgeRight = 60.0f;
constexpr float kTargetX = 48.0f;

// One change of a key at a frame of the recording.
struct KeyEvent
{
    int frame;
    int key;
    bool down;
};

// Run right, jump onto the ledge, stop, dash along it, stop, strike.
const KeyEvent kRecording[] = {
    {5, KEY_D, true},        {34, KEY_SPACE, true},    {35, KEY_SPACE, false}, {75, KEY_D, false},
    {90, KEY_NUMPAD_8, true}, {91, KEY_NUMPAD_8, false}, {130, KEY_NUMPAD_4, true}, {131, KEY_NUMPAD_4, false},
};
constexpr int kRecordingFrames = 170;

class PlayerLevelGlTest : public DrawnWorld<PlayerWorld>
{
protected:
    static void SetUpTestSuite() { StartShippedGraphics(kWidth, kHeight); }
    static void TearDownTestSuite() { StopShippedGraphics(); }
};
}

TEST_F(PlayerLevelGlTest, RecordedInputRunsJumpsOntoALedgeDashesAndStrikes)
{
    AddLine(Vector3(kLedgeLeft, kLedgeY, 0.0f), Vector3(kLedgeRight, kLedgeY, 0.0f));
    PlayerInfo info;
    LoadPlayerInfo("./bin/data/player_data/player.json", info);
    info.Position = Vector3(0.0f, 6.0f, 0.0f);
    MakePlayer(info);
    Camera::Camera& camera = *gGraphicsManager.camera;
    camera.followed = player;
    camera.UpdateFollowTarget();
    *camera.GetPosition() = camera.target;
    // The dash ends some 41 units along; the target stands within a sword's reach of there.
    TargetDummy* target = TargetDummy::Create(Vector3(kTargetX, kLedgeY + 5.0f, 0.0f), 2.5f, 100.0f);
    ShowCollisionDebugSprites(false);
    gCollisionManager.debugDraw = false;

    std::vector<std::string> visited;
    platform::Image last;
    for (int frame = 0; frame < kRecordingFrames; ++frame)
    {
        for (const KeyEvent& event : kRecording)
        {
            if (event.frame == frame)
                gInputManager.keys[event.key] = event.down;
        }
        DrawnFrame(frame == kRecordingFrames - 1 ? &last : nullptr);
        if (visited.empty() || visited.back() != State())
            visited.push_back(State());
    }
    SaveArtifact(last, "player_level.png");

    auto saw = [&](const char* state) { return std::find(visited.begin(), visited.end(), state) != visited.end(); };
    EXPECT_TRUE(saw("RunningState"));
    EXPECT_TRUE(saw("JumpingState"));
    EXPECT_TRUE(saw("DashState"));
    EXPECT_TRUE(saw("XButtonState"));

    // On the ledge, between where the dash ended and the target.
    EXPECT_TRUE(player->onGround);
    EXPECT_GT(player->position.y, kLedgeY + 4.0f);
    EXPECT_LT(player->position.y, kLedgeY + 8.0f);
    EXPECT_GT(player->position.x, kLedgeLeft + 10.0f);
    EXPECT_LT(player->position.x, target->position.x);
    EXPECT_EQ(target->hitsTaken, 1);
    EXPECT_FLOAT_EQ(target->health, 100.0f - gPlayerData.Attack * 0.2f);
    ASSERT_EQ(last.width, kWidth);
}
