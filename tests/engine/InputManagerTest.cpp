/*
 * Checks keyboard, gamepad and mouse input from raw window events and pad states up to triggers
 * and bound actions. A trigger compares this frame's state with the previous one, so tests must
 * begin a new frame before a new press. Key state is set directly or through window events, and
 * pad state comes from a fake pad that is polled. The input manager is a global, replaced by a
 * fresh one before each fixture test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/Engine.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/Window.h"
#include "platform/Events.h"
#include "support/FakePlatform.h"

namespace
{
class InputTest : public testing::Test
{
protected:
    void SetUp() override { gInputManager = InputManager::InputManager(); }

    // Begins the frame first, so that the old key state becomes the previous state before the new
    // press is written. In the other order the press would look already held.
    void Press(int code)
    {
        gInputManager.BeginFrame();
        gInputManager.SetKey(code, true);
    }

    void PollPad()
    {
        gInputManager.PollGamepad();
    }

    FakeGamepad pad;
};

platform::Event KeyEvent(platform::EventType type, int scancode, bool altHeld = false)
{
    platform::Event event;
    event.type = type;
    event.scancode = scancode;
    event.altHeld = altHeld;
    return event;
}

// Scancodes as they arrive in window events. The event handler has to translate them into the KEY_
// codes used everywhere else.
constexpr int kScancodeA = 4;
constexpr int kScancodeEnter = 40;
constexpr int kScancodeKeypadEnter = 88;
constexpr int kScancodeLeftAlt = 226;
}

TEST_F(InputTest, KeyIsTriggeredOnlyInTheFrameItGoesDown)
{
    Press(KEY_A);
    EXPECT_TRUE(gInputManager.IsKeyTriggered(KEY_A));
    EXPECT_TRUE(gInputManager.IsKeyTriggered(KEY_ANY));

    // Held, with key repeat sending more downs: no new trigger.
    Press(KEY_A);
    EXPECT_FALSE(gInputManager.IsKeyTriggered(KEY_A));
    EXPECT_FALSE(gInputManager.IsKeyTriggered(KEY_ANY));
    EXPECT_TRUE(gInputManager.keys[KEY_A]);
}

// Keyboard and pad codes share one number space, so each query must reject the other kind even
// while that button is down.
TEST_F(InputTest, QueriesRefuseCodesOfTheOtherKind)
{
    Press(KEY_A);
    pad.state.a = true;
    PollPad();
    EXPECT_FALSE(gInputManager.IsKeyTriggered(PAD_A));
    EXPECT_FALSE(gInputManager.IsPadTriggered(KEY_A));
    EXPECT_TRUE(gInputManager.IsPadTriggered(PAD_A));

    // "Any" asks each kind about itself only.
    gInputManager.BeginFrame();
    PollPad();
    EXPECT_FALSE(gInputManager.IsKeyTriggered(KEY_ANY));
    EXPECT_FALSE(gInputManager.IsPadTriggered(KEY_ANY));
    // Polling A as up and then B as down gives a pad press with no new key, which shows that the
    // pad's "any" does not leak into the keyboard's.
    pad.state.a = false;
    PollPad();
    pad.state.b = true;
    PollPad();
    EXPECT_TRUE(gInputManager.IsPadTriggered(KEY_ANY));
    EXPECT_FALSE(gInputManager.IsKeyTriggered(KEY_ANY));
    EXPECT_FALSE(gInputManager.IsKeyTriggered(-1));
    EXPECT_FALSE(gInputManager.IsPadTriggered(119));
}

TEST_F(InputTest, ActionsFollowTheirBindingsAndEnterOrSpaceConfirmEveryAction)
{
    gInputManager.keyboardBindings[MOVE_UP] = KEY_W;
    gInputManager.gamepadBindings[MOVE_UP] = PAD_DPAD_UP;

    Press(KEY_W);
    EXPECT_TRUE(gInputManager.IsActionTriggered(MOVE_UP));
    EXPECT_FALSE(gInputManager.IsActionTriggered(MOVE_DOWN));

    // W is released before the pad is pressed, so the action can only come from the pad binding.
    gInputManager.SetKey(KEY_W, false);
    gInputManager.BeginFrame();
    pad.state.dpadUp = true;
    PollPad();
    EXPECT_TRUE(gInputManager.IsActionTriggered(MOVE_UP));

    for (int confirm : {KEY_ENTER, KEY_SPACE})
    {
        Press(confirm);
        // Covers every action, including those this test never bound, because the confirm keys
        // bypass the bindings.
        for (int action = 0; action < kInputActionCount; ++action)
            EXPECT_TRUE(gInputManager.IsActionTriggered(action)) << action;
        // Released so that the next confirm key is tested alone.
        gInputManager.SetKey(confirm, false);
    }
}

TEST_F(InputTest, SpentPressesReadAsHeldForTheRestOfTheFrameAndReleasesStillRead)
{
    // D and pad B go down a frame early, so that their release falls in the same frame as the
    // presses of Space and pad A.
    gInputManager.SetKey(KEY_D, true);
    pad.state.b = true;
    PollPad();
    Press(KEY_SPACE);
    gInputManager.SetKey(KEY_D, false);
    pad.state.b = false;
    pad.state.a = true;
    PollPad();
    // Turns fresh presses into held ones. Copying the whole current state over the previous one
    // would do that too, but would wipe out the releases checked below.
    gInputManager.SpendPresses();
    EXPECT_FALSE(gInputManager.IsKeyTriggered(KEY_SPACE));
    EXPECT_FALSE(gInputManager.IsPadTriggered(PAD_A));
    EXPECT_FALSE(gInputManager.IsActionTriggered(JUMP));
    EXPECT_TRUE(gInputManager.keys[KEY_SPACE]) << "still down";
    EXPECT_TRUE(gInputManager.padButtons[PAD_A - PAD_START]);
    EXPECT_TRUE(gInputManager.prevKeys[KEY_D] && !gInputManager.keys[KEY_D]) << "D's release still reads";
    EXPECT_TRUE(gInputManager.prevPadButtons[PAD_B - PAD_START] && !gInputManager.padButtons[PAD_B - PAD_START]);

    // The next frame starts afresh.
    gInputManager.SetKey(KEY_SPACE, false);
    Press(KEY_SPACE);
    EXPECT_TRUE(gInputManager.IsKeyTriggered(KEY_SPACE));
}

// The limit itself is still inside the dead zone: 12500 counts as centred and 12501 as pushed.
// Each axis is judged separately, so a diagonal gives two directions.
TEST_F(InputTest, StickCountsOnlyPastTheDeadZoneWithUpPositive)
{
    struct Case
    {
        std::int16_t x, y;
        bool left, right, up, down;
    };
    const Case cases[] = {
        {12500, -12500, false, false, false, false},
        {12501, 0, false, true, false, false},
        {-32768, 0, true, false, false, false},
        {0, 20000, false, false, true, false},
        {-20000, -20000, true, false, false, true}, // diagonal: one of each
    };
    testing::internal::CaptureStdout();
    for (const Case& c : cases)
    {
        pad.state.leftStickX = c.x;
        pad.state.leftStickY = c.y;
        PollPad();
        EXPECT_EQ(gInputManager.padButtons[PAD_STICK_LEFT - PAD_START], c.left) << c.x << "," << c.y;
        EXPECT_EQ(gInputManager.padButtons[PAD_STICK_RIGHT - PAD_START], c.right) << c.x << "," << c.y;
        EXPECT_EQ(gInputManager.padButtons[PAD_STICK_UP - PAD_START], c.up) << c.x << "," << c.y;
        EXPECT_EQ(gInputManager.padButtons[PAD_STICK_DOWN - PAD_START], c.down) << c.x << "," << c.y;
    }
    testing::internal::GetCapturedStdout();
    // Negating -32768 gives 32768, one more than a 16-bit value can hold, so the result is capped
    // at 32767.
    EXPECT_EQ(platform::FlipStickY(-32768), 32767);
    EXPECT_EQ(platform::FlipStickY(100), -100);
}

TEST_F(InputTest, UnpluggedPadReadsEveryInputUp)
{
    pad.state.start = true;
    PollPad();
    EXPECT_TRUE(gInputManager.padButtons[PAD_START - PAD_START]);
    // The fake still reports start as pressed. The manager has to clear its buttons itself, or the
    // key would stay stuck down after unplugging.
    pad.connected = false;
    PollPad();
    for (bool down : gInputManager.padButtons)
        EXPECT_FALSE(down);
}

TEST_F(InputTest, VibrationIsClampedAndHeldXSilencesIt)
{
    // The motors take 16-bit strengths, so -5 is raised to 0 and 70000 lowered to 65535.
    gInputManager.SetVibration(-5, 70000);
    EXPECT_EQ(pad.leftMotor, 0);
    EXPECT_EQ(pad.rightMotor, 65535);

    gInputManager.SetVibration(3000, 3000);
    pad.state.x = true;
    // The motors are running at 3000 here, and it is the poll that sees X held and stops them.
    PollPad();
    EXPECT_EQ(pad.leftMotor, 0);
    EXPECT_EQ(pad.rightMotor, 0);
}

TEST_F(InputTest, BindingsComeFromTheBindingFileWithDefaultsForMissingKeys)
{
    const std::string path = testing::TempDir() + "bindings.txt";
    // Only the two jump bindings are written, so every other binding has to fall back to its
    // default.
    std::ofstream(path) << "key_board_jump 27\ngamepad_jump 113\n";
    const auto savedConfig = gEngine.config;
    gEngine.config = {{"controlConfigFile", path}};

    testing::internal::CaptureStderr();
    gInputManager.StartUp();
    const std::string warnings = testing::internal::GetCapturedStderr();
    gInputManager.ShutDown();
    gEngine.config = savedConfig;
    std::remove(path.c_str());

    // The numbers in the file are key codes: 27 is KEY_Q and 113 is PAD_Y.
    EXPECT_EQ(gInputManager.keyboardBindings[JUMP], KEY_Q);
    EXPECT_EQ(gInputManager.gamepadBindings[JUMP], PAD_Y);
    EXPECT_EQ(gInputManager.keyboardBindings[MOVE_LEFT], KEY_LEFT);
    EXPECT_EQ(gInputManager.gamepadBindings[START], PAD_START);
    // A missing key is reported by name, so a spelling mistake in the file can be found.
    EXPECT_NE(warnings.find("\"key_board_move_left\""), std::string::npos);
}

TEST_F(InputTest, PumpDeliversKeysReleasesWheelFocusAndClose)
{
    using platform::EventType;
    HandleWindowEvent(KeyEvent(EventType::KeyDown, kScancodeA));
    EXPECT_TRUE(gInputManager.keys[KEY_A]);

    // A press with Alt held is the desktop's, but its release still gets through.
    HandleWindowEvent(KeyEvent(EventType::KeyDown, kScancodeEnter, true));
    EXPECT_FALSE(gInputManager.keys[KEY_ENTER]);
    // Alt's own press arrives with the Alt flag already set, so it needs an exception from the
    // rule above.
    HandleWindowEvent(KeyEvent(EventType::KeyDown, kScancodeLeftAlt, true));
    EXPECT_TRUE(gInputManager.keys[KEY_LEFT_ALT]);
    HandleWindowEvent(KeyEvent(EventType::KeyUp, kScancodeA, true));
    EXPECT_FALSE(gInputManager.keys[KEY_A]);

    // The keypad's Enter has its own scancode but ends up on the same key code as the main one.
    HandleWindowEvent(KeyEvent(EventType::KeyDown, kScancodeKeypadEnter));
    EXPECT_TRUE(gInputManager.keys[KEY_ENTER]);

    platform::Event wheel;
    wheel.type = EventType::MouseWheel;
    wheel.wheelNotches = -2;
    HandleWindowEvent(wheel);
    // Several wheel events can arrive in one frame, so they add up: -2 and -2 give -4.
    HandleWindowEvent(wheel);
    EXPECT_EQ(gInputManager.wheelDelta, -4);

    platform::Event button;
    button.type = EventType::MouseButtonDown;
    button.button = platform::MouseButton::Right;
    HandleWindowEvent(button);
    EXPECT_TRUE(gInputManager.mouseButtons[1]);

    platform::Event focus;
    // Releases that happen while another window has the focus never arrive here, so losing it must
    // let go of every key and mouse button.
    focus.type = EventType::FocusLost;
    HandleWindowEvent(focus);
    for (bool down : gInputManager.keys)
        EXPECT_FALSE(down);
    EXPECT_FALSE(gInputManager.mouseButtons[1]);

    // The handler writes to the global state manager, so its pending state is saved and restored
    // around the close event.
    const GameStateId before = gGameStateManager.nextState;
    platform::Event close;
    close.type = EventType::Quit;
    HandleWindowEvent(close);
    EXPECT_EQ(gGameStateManager.nextState, GS_QUIT);
    gGameStateManager.nextState = before;
}

// Screen y grows downwards and world y upwards, so the top left corner lands at smaller x and
// larger y. The visible plane has a ratio of 1.6 and the window one of about 1.78, so each axis is
// scaled on its own.
TEST(MouseToWorldTest, ScreenPointsLandOnThePlaneTheCameraSees)
{
    struct Case
    {
        float screenX, screenY, worldX, worldY;
    };
    // At 60 units the view shows about 79.5 x 49.7 world units around the camera at (10, -5).
    const Case cases[] = {
        {640.0f, 360.0f, 10.0f, -5.0f},
        {0.0f, 0.0f, 10.0f - 39.76f, -5.0f + 24.85f},
        {1280.0f, 720.0f, 10.0f + 39.76f, -5.0f - 24.85f},
    };
    for (const Case& c : cases)
    {
        const Vector3 world = InputManager::ScreenPointToWorld(c.screenX, c.screenY, 1280.0f, 720.0f, 10.0f, -5.0f, 60.0f);
        EXPECT_NEAR(world.x, c.worldX, 0.01f) << c.screenX << "," << c.screenY;
        EXPECT_NEAR(world.y, c.worldY, 0.01f) << c.screenX << "," << c.screenY;
        EXPECT_EQ(world.z, 0.0f);
    }
}
