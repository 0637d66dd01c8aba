// The game played on a pad alone: a virtual pad plugged in once the game runs, the title's pages and
// NEW GAME by its buttons, the hero walked and jumped through the tutorial by stick and A, the pause
// menu by START, the d-pad and A, and the rumble of the camera's shakes as the pad receives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "editors/EditorRun.h"
#include "engine/Camera.h"
#include "engine/StateMachine.h"
#include "graphics/SceneManager.h"
#include "menus/Menu.h"
#include "menus/PauseMenu.h"
#include "menus/TitleState.h"
#include "platform/VirtualGamepad.h"
#include "player/Player.h"

namespace
{
using ButtonField = bool platform::PadState::*;

constexpr int kRunFrames = 2400;   // at most: the run ends once the next level has been watched
constexpr int kConfirmPeriod = 30; // frames between A presses on a dialogue line
constexpr int kWalkFrames = 40;
constexpr int kJumpWatchFrames = 30;
constexpr int kComboGap = 8;       // frames between the strikes of X, X, Y
constexpr int kRumbleWatchFrames = 30;
constexpr int kPauseFrames = 30;
constexpr int kMenuGap = 8;        // frames between presses on a menu
constexpr int kNextLevelWatchFrames = 120;
constexpr std::int16_t kStickPush = 30000;
// A shake far longer than the fade out of the level, so the level ends while it runs.
constexpr float kLongShakeAmplitude = 10.0f;
constexpr float kLongShakePeriod = 0.5f;
constexpr unsigned kLongShakeSteps = 20;
const Vector3 kTutorialExit(175.0f, -5.0f, 0.0f);

std::string SavePath(const char* name)
{
    const char* folder = std::getenv("QRV_TEST_ARTIFACTS");
    return std::string(folder ? folder : "/tmp") + "/" + name;
}

std::string MenuPage()
{
    return gMainMenu != nullptr ? gMainMenu->stateMachine->current->name : std::string();
}

bool Rumbling(const platform::VirtualGamepad& pad)
{
    return !pad.Rumbles().empty() && (pad.Rumbles().back().low != 0 || pad.Rumbles().back().high != 0);
}

// What the run saw, checked after it.
struct Seen
{
    std::string firstPage, optionsPage, pageAfterBack;
    bool tutorialReached = false;
    bool dialogueSeen = false, dialogueEnded = false;
    float walkStartX = 0.0f, walkEndX = 0.0f;
    float jumpStartY = 0.0f, jumpTopY = 0.0f;
    bool leftGround = false;
    bool rumbleOnCombo = false;
    bool pauseOpened = false, rumbleDuringPause = false, pauseClosed = false;
    std::string resumeRow;
    bool resumedByA = false, jumpedOnResume = false;
    bool rumbleAsLevelEnds = false;
    bool nextLevelReached = false;
    bool rumbleInNextLevel = false;
    bool stoppedInNextLevel = false;
};

// Plays the tutorial on the pad a step at a time, each step waiting for the game to be ready for it.
class TutorialOnPad
{
public:
    TutorialOnPad(platform::VirtualGamepad& pad_, Seen& seen_) : pad(pad_), seen(seen_) {}

    void Frame()
    {
        const int state = gGameStateManager.currentState;
        if (state == GS_LEVEL1_PART1)
        {
            NextLevel();
            return;
        }
        namePlayer::Player* player = gGameStateManager.player;
        if (state != GS_TUTORIAL || player == nullptr)
            return;
        seen.tutorialReached = true;
        ++stepFrames;
        switch (step)
        {
        case Step::WaitForControl:
            if (!player->frozen && !gSceneManager.areaTitle.active && player->onGround)
                Next(Step::Walk);
            break;
        case Step::Walk:
            Walk(*player);
            break;
        case Step::Talk:
            Talk();
            break;
        case Step::Jump:
            Jump(*player);
            break;
        case Step::Combo:
            Combo();
            break;
        case Step::Pause:
            Pause();
            break;
        case Step::ResumeByA:
            ResumeByA(*player);
            break;
        case Step::LeaveLevel:
            LeaveLevel(*player);
            break;
        }
    }

private:
    enum class Step
    {
        WaitForControl,
        Walk,
        Talk,
        Jump,
        Combo,
        Pause,
        ResumeByA,
        LeaveLevel,
    };

    void Next(Step next)
    {
        step = next;
        stepFrames = 0;
        Report(platform::PadState());
    }

    void Report(const platform::PadState& state) { pad.Report(state); }

    // One frame down, the next up.
    void Tap(ButtonField button, int frame)
    {
        platform::PadState state;
        state.*button = stepFrames == frame;
        Report(state);
    }

    // Right on the stick: the first lesson's circle lies ahead, and its talk starts.
    void Walk(const namePlayer::Player& player)
    {
        if (stepFrames == 1)
        {
            seen.walkStartX = player.position.x;
            platform::PadState right;
            right.leftStickX = kStickPush;
            Report(right);
        }
        if (stepFrames == kWalkFrames)
        {
            seen.walkEndX = player.position.x;
            Next(Step::Talk);
        }
    }

    void Talk()
    {
        if (gSceneManager.dialogueActive)
        {
            seen.dialogueSeen = true;
            Tap(&platform::PadState::a, kConfirmPeriod);
            if (stepFrames >= kConfirmPeriod)
                stepFrames = 0;
            return;
        }
        if (seen.dialogueSeen)
        {
            seen.dialogueEnded = true;
            Next(Step::Jump);
        }
        else if (stepFrames > kWalkFrames * 4)
            Next(Step::Jump); // no talk came; the checks after the run say so
    }

    void Jump(const namePlayer::Player& player)
    {
        if (stepFrames == 1)
        {
            if (!player.onGround || player.frozen)
            {
                stepFrames = 0; // wait for the hero to stand free again
                return;
            }
            seen.jumpStartY = seen.jumpTopY = player.position.y;
        }
        Tap(&platform::PadState::a, 2);
        seen.jumpTopY = std::max(seen.jumpTopY, player.position.y);
        seen.leftGround = seen.leftGround || (stepFrames > 2 && !player.onGround);
        if (stepFrames > kJumpWatchFrames && player.onGround)
            Next(Step::Combo);
    }

    // X, X, Y on the ground: the plunging slash shakes the camera.
    void Combo()
    {
        platform::PadState state;
        state.x = stepFrames == 1 || stepFrames == 1 + kComboGap;
        state.y = stepFrames == 1 + 2 * kComboGap;
        Report(state);
        seen.rumbleOnCombo = seen.rumbleOnCombo || Rumbling(pad);
        if (stepFrames > 2 * kComboGap + kRumbleWatchFrames)
            Next(Step::Pause);
    }

    // START opens the pause menu over a running shake, which stops the motors; START closes it.
    void Pause()
    {
        if (stepFrames == 1)
            gGraphicsManager.camera->StartShake(kLongShakeAmplitude, kLongShakePeriod, kLongShakeSteps, 0);
        Tap(&platform::PadState::start, 2);
        if (stepFrames == kPauseFrames)
        {
            seen.pauseOpened = gSceneManager.pauseMenu->isOpen;
            seen.rumbleDuringPause = Rumbling(pad);
        }
        if (stepFrames > kPauseFrames)
            Tap(&platform::PadState::start, kPauseFrames + 2);
        if (stepFrames == 2 * kPauseFrames)
        {
            seen.pauseClosed = !gSceneManager.pauseMenu->isOpen;
            Next(Step::ResumeByA);
        }
    }

    // Open again, down the d-pad to RESUME and A: the hero stays on the ground, the A was the menu's.
    void ResumeByA(const namePlayer::Player& player)
    {
        constexpr int kRowsToResume = 4;
        constexpr int kResumePress = 2 + (kRowsToResume + 1) * kMenuGap;
        platform::PadState state;
        state.start = stepFrames == 2;
        state.dpadDown = stepFrames > 2 && stepFrames < kResumePress && (stepFrames - 2) % kMenuGap == 0;
        state.a = stepFrames == kResumePress;
        Report(state);
        if (stepFrames == kResumePress - 1)
            seen.resumeRow = gSceneManager.pauseMenu->stateMachine->current->name;
        if (stepFrames > kResumePress)
            seen.jumpedOnResume = seen.jumpedOnResume || !player.onGround;
        if (stepFrames == kResumePress + kJumpWatchFrames)
        {
            seen.resumedByA = !gSceneManager.pauseMenu->isOpen;
            Next(Step::LeaveLevel);
        }
    }

    // The shake runs on as the hero stands in the exit's circle, and the level fades out under it.
    void LeaveLevel(namePlayer::Player& player)
    {
        if (stepFrames == 1)
        {
            player.position = kTutorialExit;
            player.velocity = Vector3();
        }
        seen.rumbleAsLevelEnds = Rumbling(pad);
    }

    void NextLevel()
    {
        if (!seen.nextLevelReached)
        {
            seen.nextLevelReached = true;
            seen.stoppedInNextLevel = !Rumbling(pad);
            nextLevelFrames = 0;
        }
        seen.rumbleInNextLevel = seen.rumbleInNextLevel || Rumbling(pad);
        if (++nextLevelFrames == kNextLevelWatchFrames)
            gGameStateManager.nextState = GS_QUIT;
    }

    platform::VirtualGamepad& pad;
    Seen& seen;
    Step step = Step::WaitForControl;
    int stepFrames = 0;
    int nextLevelFrames = 0;
};

// A pad button down for one frame at a frame of the run.
InputScript& PadTap(InputScript& script, platform::VirtualGamepad& pad, int frame, ButtonField button)
{
    script.At(frame, [&pad, button] {
        platform::PadState state;
        state.*button = true;
        pad.Report(state);
    });
    return script.At(frame + 1, [&pad] { pad.Report(platform::PadState()); });
}

InputScript& StickDown(InputScript& script, platform::VirtualGamepad& pad, int frame)
{
    script.At(frame, [&pad] {
        platform::PadState state;
        state.leftStickY = -kStickPush;
        pad.Report(state);
    });
    return script.At(frame + 1, [&pad] { pad.Report(platform::PadState()); });
}
}

TEST(PadPlayGlTest, TheTitleTheTutorialAndTheRumbleOnAPadAlone)
{
    gShowControllerIntro = true;
    platform::VirtualGamepad pad;
    Seen seen;
    TutorialOnPad tutorial(pad, seen);
    InputScript script;
    // Plugged in once the game runs, so the game finds it as a newly connected pad.
    script.At(5, [&pad] { ASSERT_TRUE(pad.PlugIn()); });
    // Past the gamepad picture and the intro's scenes; only START skips the last one.
    PadTap(script, pad, 40, &platform::PadState::a);
    PadTap(script, pad, 100, &platform::PadState::b);
    PadTap(script, pad, 140, &platform::PadState::a);
    PadTap(script, pad, 180, &platform::PadState::start);
    script.At(260, [&seen] { seen.firstPage = MenuPage(); });
    // Down to OPTIONS by d-pad and stick, in with A; down to BACK and A again.
    PadTap(script, pad, 270, &platform::PadState::dpadDown);
    StickDown(script, pad, 290);
    PadTap(script, pad, 310, &platform::PadState::a);
    script.At(360, [&seen] { seen.optionsPage = MenuPage(); });
    PadTap(script, pad, 370, &platform::PadState::dpadDown);
    PadTap(script, pad, 390, &platform::PadState::dpadDown);
    StickDown(script, pad, 410);
    PadTap(script, pad, 430, &platform::PadState::a);
    script.At(480, [&seen] { seen.pageAfterBack = MenuPage(); });
    // The main page starts on NEW GAME.
    PadTap(script, pad, 490, &platform::PadState::a);
    for (int frame = 500; frame < kRunFrames; ++frame)
        script.At(frame, [&tutorial] { tutorial.Frame(); });
    script.Run(GS_TITLE, kRunFrames, SavePath("pad_play_save.txt"));

    EXPECT_EQ(seen.firstPage, "MainMenu");
    EXPECT_EQ(seen.optionsPage, "OptionMenu");
    EXPECT_EQ(seen.pageAfterBack, "MainMenu");
    ASSERT_TRUE(seen.tutorialReached) << "NEW GAME by A";

    EXPECT_GT(seen.walkEndX - seen.walkStartX, 5.0f) << "the stick walks the hero right";
    EXPECT_TRUE(seen.dialogueSeen);
    EXPECT_TRUE(seen.dialogueEnded) << "A reads the lesson to its end";
    EXPECT_TRUE(seen.leftGround);
    EXPECT_GT(seen.jumpTopY - seen.jumpStartY, 3.0f) << "A jumps";

    EXPECT_TRUE(seen.rumbleOnCombo) << "the plunging slash's shake rumbles the pad";
    EXPECT_TRUE(seen.pauseOpened) << "START pauses";
    EXPECT_FALSE(seen.rumbleDuringPause) << "the pad is still while the game is paused";
    EXPECT_TRUE(seen.pauseClosed) << "START resumes";
    EXPECT_EQ(seen.resumeRow, "ResumeButtonState") << "the d-pad walks the pause menu's rows";
    EXPECT_TRUE(seen.resumedByA);
    EXPECT_FALSE(seen.jumpedOnResume) << "the A that resumes does not jump";
    EXPECT_TRUE(seen.rumbleAsLevelEnds) << "the shake rumbles on as the level fades out";
    ASSERT_TRUE(seen.nextLevelReached);
    EXPECT_TRUE(seen.stoppedInNextLevel) << "the level's end stops the rumble";
    EXPECT_FALSE(seen.rumbleInNextLevel) << "and the next level starts still";
}
