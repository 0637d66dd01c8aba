// The tweak-bar layer on a real window: bars take their settings leniently, read-only and enum
// entries never change what they show, a button's key shortcut runs its callback at the next pump
// unless a text field has the keyboard, a question takes only a fresh key press, and a session ends
// (with its open question and dialog) and starts again cleanly.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObjectManager.h"
#include "engine/Window.h"
#include "graphics/GraphicsManager.h"
#include "platform/Events.h"
#include "platform/FileDialog.h"
#include "platform/TweakBar.h"
#include "platform/Window.h"
#include "support/FakePlatform.h"

namespace
{
using platform::TweakKind;

void DrawFrame()
{
    gGraphicsManager.BeginScene();
    gGameObjectManager.DrawWorldLayers();
    gGraphicsManager.RenderFrame();
}

// Takes the event by value so it can stamp the window id on it. Writing through event.key also
// works for mouse motion, because SDL keeps windowID at the same place in both structs.
void Push(SDL_Event event)
{
    event.key.windowID = SDL_GetWindowID(platform::GetWindow());
    SDL_PushEvent(&event);
}

void PushButton(Uint32 type, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    event.button.windowID = SDL_GetWindowID(platform::GetWindow());
    SDL_PushEvent(&event);
}

// The event starts zeroed, so its repeat field is 0 and SDL's own data marks each key down as a
// fresh press.
void PushKey(Uint32 type, SDL_Scancode key)
{
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key;
    event.key.keysym.sym = SDL_GetKeyFromScancode(key);
    Push(event);
}

void PushKeyDown(SDL_Scancode key)
{
    PushKey(SDL_KEYDOWN, key);
}

// The window is shared by the whole suite, while the bar session is made and ended around each
// test, starting with one empty bar named "bar".
class TweakBarUiTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The settings go in before StartUp, which opens the window.
        gEngine.config["fullScreen"] = "0";
        gEngine.config["screenWidth"] = "800";
        gEngine.config["screenHeight"] = "500";
        gGraphicsManager.StartUp();
    }
    static void TearDownTestSuite() { gGraphicsManager.ShutDown(); }

    void SetUp() override
    {
        gGraphicsManager.InitAntTweakBar();
        ASSERT_TRUE(gGraphicsManager.tweakBarsActive);
        ASSERT_TRUE(platform::TweakBarNew("bar"));
    }
    void TearDown() override
    {
        // Terminating without a session does nothing, so this also holds when SetUp stopped early.
        platform::TweakBarTerminate();
        gGraphicsManager.tweakBarsActive = false;
    }
};
}

TEST_F(TweakBarUiTest, DefinitionsApplyWhatTheyCanAndReportTheRest)
{
    float value = 1.0f;
    ASSERT_TRUE(platform::TweakBarAddVarRW("bar", "value", {TweakKind::Float}, &value, "min=0 step=0.5 label='A value'"));
    EXPECT_FALSE(platform::TweakBarAddVarRW("bar", "value", {TweakKind::Float}, &value, "")) << "names are unique";

    struct Case
    {
        const char* text;
        bool known;
    };
    // False means that some part was not understood, not that nothing was applied. The rows cover
    // an unknown key, a bad value, an unknown bar, an unknown variable, a font size out of range
    // (3 passes, 9 does not) and an empty text. They run in order on the same bar, so earlier
    // settings stay in force.
    const Case cases[] = {
        {" bar label='Bar'   color='0 255 0' size='300 200' position='20 20' movable=false resizable=false ", true},
        {"bar iconified=true", true},
        {"bar/value readonly=true label='Shown'", true},
        {"GLOBAL fontsize=3", true},
        {"bar colour='1 2 3' label='Still applied'", false},
        {"bar color='red'", false},
        {"nobar label='x'", false},
        {"bar/novalue readonly=true", false},
        {"GLOBAL fontsize=9", false},
        {"", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(platform::TweakBarDefine(c.text), c.known) << c.text;
        if (!c.known)
        {
            EXPECT_FALSE(platform::TweakBarLastError().empty()) << c.text;
        }
        DrawFrame();
    }
    // The bar was given the address of value, so a write during any of the frames above would show
    // here.
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweakBarUiTest, EnumsAndColoursKeepWhatTheBarCannotShow)
{
    const platform::TweakType layers = platform::TweakBarDefineEnum("Layers", {{0, "BACK"}, {1, "FRONT"}});
    int outside = 7; // no row holds it: shown as its number, left alone
    // All four bytes differ, so one that was lost or swapped in drawing would show in the last
    // check.
    unsigned colour = 0xAB102030;
    ASSERT_TRUE(platform::TweakBarAddVarRW("bar", "layer", layers, &outside, ""));
    ASSERT_TRUE(platform::TweakBarAddVarRW("bar", "colour", {TweakKind::Color32}, &colour, ""));
    // No enum was defined under 99, so the variable is refused.
    EXPECT_FALSE(platform::TweakBarAddVarRW("bar", "broken", {TweakKind::Enum, 99}, &outside, ""));
    for (int frame = 0; frame < 3; ++frame)
        DrawFrame();
    EXPECT_EQ(outside, 7);
    EXPECT_EQ(colour, 0xAB102030u);
}

TEST_F(TweakBarUiTest, ShortcutRunsAtTheNextPumpButNotWhileTypingInAField)
{
    int presses = 0;
    std::string text;
    ASSERT_TRUE(platform::TweakBarAddButton("bar", "play", [&] { ++presses; }, "key=SPACE label='Play'"));
    ASSERT_TRUE(platform::TweakBarAddVarRW("bar", "name", {TweakKind::StdString}, &text, ""));
    ASSERT_TRUE(platform::TweakBarDefine("bar position='10 10' size='300 200'"));
    DrawFrame();

    PushKeyDown(SDL_SCANCODE_SPACE);
    // With an empty handler, this pump only notes the shortcut. RunTweakBarCallbacks then runs the
    // button's callback, outside the event handling.
    platform::PumpEvents([](const platform::Event&) {});
    EXPECT_EQ(presses, 0) << "callbacks wait for the pump's callback step";
    platform::RunTweakBarCallbacks();
    EXPECT_EQ(presses, 1);

    // Click into the text field, then type a space: it goes into the text, not to the button.
    platform::TweakItemBox box;
    // The field must have been drawn before its box can be asked for.
    for (int frame = 0; frame < 2; ++frame)
        DrawFrame();
    ASSERT_TRUE(platform::TweakBarFindItem("bar", "name", box));
    const int x = static_cast<int>(box.x + box.width * 0.5f);
    const int y = static_cast<int>(box.y + box.height * 0.5f);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = x;
    motion.motion.y = y;
    Push(motion);
    PumpMessages();
    DrawFrame();
    // Move, press and release each get their own pump and frame. Pushed together, the press and
    // release could fall within one frame and the click be missed.
    PushButton(SDL_MOUSEBUTTONDOWN, x, y);
    PumpMessages();
    DrawFrame();
    PushButton(SDL_MOUSEBUTTONUP, x, y);
    PumpMessages();
    DrawFrame();
    PushKeyDown(SDL_SCANCODE_SPACE);
    PumpMessages();
    DrawFrame();
    // A second pump gives a callback wrongly queued by the space time to run. The count must still
    // be 1, from the first press.
    PumpMessages();
    EXPECT_EQ(presses, 1);
}

TEST_F(TweakBarUiTest, AQuestionIsAnsweredOnlyByAKeyPressedWhileItIsShown)
{
    constexpr double kFrameSeconds = 1.0 / 60.0;
    // At 60 frames a second this holds the key for one second of fake time.
    constexpr int kHeldFrames = 60; // well past the bars' key repeat delay
    struct Case
    {
        SDL_Scancode key;
        bool yes;
    };
    const Case cases[] = {{SDL_SCANCODE_RETURN, true}, {SDL_SCANCODE_KP_ENTER, true}, {SDL_SCANCODE_ESCAPE, false}};
    FakeClock clock;
    // Time moves only here, by one frame's length, so key repeat depends on the frames drawn and
    // not on the machine's speed.
    auto frame = [&clock] {
        clock.Advance(kFrameSeconds);
        PumpMessages();
        DrawFrame();
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(SDL_GetScancodeName(c.key));
        // The key went down for the dialog before the question, and is still held when it opens.
        PushKey(SDL_KEYDOWN, c.key);
        frame();
        int answers = 0;
        // Starts as the opposite of the expected answer, so a callback that never ran can't pass
        // the check.
        bool answer = !c.yes;
        platform::TweakBarConfirm("ERROR", "Replace it?", [&](bool yes) {
            ++answers;
            answer = yes;
        });
        for (int held = 0; held < kHeldFrames; ++held)
            frame();
        EXPECT_EQ(answers, 0) << "held on, the key and its repeat answer nothing";
        EXPECT_EQ(platform::TweakBarOpenQuestion(), "Replace it?");

        // Only a release followed by a new press counts as an answer. Two frames follow the press:
        // the first shows the key to the question, and the second leaves a pump for the callback
        // to run in.
        PushKey(SDL_KEYUP, c.key);
        frame();
        PushKey(SDL_KEYDOWN, c.key);
        frame();
        frame();
        EXPECT_EQ(answers, 1) << "pressed again, it answers";
        EXPECT_EQ(answer, c.yes);
        EXPECT_EQ(platform::TweakBarOpenQuestion(), "");
        // Released again, so the next case doesn't start with this key still held.
        PushKey(SDL_KEYUP, c.key);
        frame();
    }
}

TEST_F(TweakBarUiTest, TerminateEndsTheSessionAndDropsItsBars)
{
    bool pressed = false;
    ASSERT_TRUE(platform::TweakBarAddButton("bar", "go", [&] { pressed = true; }, "key=G"));
    int dialogAnswers = 0;
    platform::ChooseSaveFile("", [&](const std::optional<std::string>&) { ++dialogAnswers; });
    DrawFrame();
    // Deleting the bars leaves the session open, so the definition after it fails for want of the
    // bar, not of a session.
    ASSERT_TRUE(platform::TweakBarDeleteAll());
    EXPECT_FALSE(platform::TweakBarDefine("bar label='gone'"));
    platform::TweakBarTerminate();
    EXPECT_FALSE(platform::TweakBarActive());
    EXPECT_EQ(platform::ActiveFileDialog(), nullptr) << "the dialog ends with the bars, unanswered";
    EXPECT_EQ(dialogAnswers, 0);
    EXPECT_FALSE(platform::TweakBarNew("bar")) << "no session, no bar";
    EXPECT_FALSE(platform::TweakBarDeleteAll());
    // Starts as true, so the "no" that a question gets without a session shows as a change. It
    // arrives when the callbacks are run.
    bool answer = true;
    platform::TweakBarConfirm("ERROR", "Sure?", [&](bool yes) { answer = yes; });
    platform::RunTweakBarCallbacks();
    EXPECT_FALSE(answer) << "nobody can say yes without bars";

    gGraphicsManager.InitAntTweakBar();
    ASSERT_TRUE(platform::TweakBarActive());
    // Names are unique within a session, so this would fail if the earlier "bar" had outlived
    // Terminate.
    EXPECT_TRUE(platform::TweakBarNew("bar")) << "the old bar went with the old session";
    DrawFrame();
    EXPECT_FALSE(pressed);
}
