/*
 * Plays the credits state frame by frame and checks how long each page lasts, the order of the
 * pages and the way back to the title. SetUp runs the state's init, which creates the global
 * credit screen, and each frame advances the clock before the managers and the state update. The
 * current page is read as the name of the screen's state machine state.
 */
#include <gtest/gtest.h>

#include "engine/AnimatedProp.h"
#include "menus/Credits.h"
#include "support/MenuWorld.h"

namespace
{
class CreditsTest : public MenuWorld
{
protected:
    void SetUp() override
    {
        MenuWorld::SetUp();
        gGameStateManager.currentState = gGameStateManager.nextState = GS_CREDITS;
        credits = GetGameStateRow(GS_CREDITS);
        credits.init();
    }

    void TearDown() override
    {
        // The screen exists only between init and free, so free is skipped when init made none.
        if (gCreditScreen)
            credits.free();
        gGameStateManager.currentState = GS_TITLE;
        MenuWorld::TearDown();
    }

    void CreditsFrame()
    {
        clock.Advance(kFrame);
        gEngine.UpdateAll();
        credits.update();
        gInputManager.BeginFrame();
    }
    // Frames until the roll shows another page; the seconds that took.
    double SecondsToNextPage()
    {
        const std::string page = Page();
        int frames = 0;
        // The limit ends the wait if the page never changes, and the too long time then fails the
        // caller's check.
        while (Page() == page && frames < 1200)
        {
            CreditsFrame();
            ++frames;
        }
        return frames * kFrame;
    }
    std::string Page() { return gCreditScreen->stateMachine->current->name; }

    GameStateFunctions credits;
};

TEST_F(CreditsTest, TheOpeningLastsThreeSecondsAndEachPageFiveInALoop)
{
    EXPECT_EQ(Page(), "StartingState");
    EXPECT_NEAR(SecondsToNextPage(), 3.0, 0.05);
    EXPECT_EQ(Page(), "PresidentState");
    EXPECT_FALSE(gCreditScreen->sprites[CREDIT::CreditClass::PRESIDENT_PICTURE]->IsFlagSet(HIDDEN));
    // The loop returns to the first page and not to the opening, so PresidentState comes last
    // here.
    for (const char* next : {"InstructorsState", "TeamState", "PresidentState"})
    {
        // Pages change on whole frames, so the time can miss 5 s by a little.
        EXPECT_NEAR(SecondsToNextPage(), 5.0, 0.05);
        EXPECT_EQ(Page(), next);
    }
    EXPECT_EQ(gCreditScreen->sprites[CREDIT::CreditClass::HEADER]->frame, 0);
    EXPECT_TRUE(gCreditScreen->sprites[CREDIT::CreditClass::TEAM_PICTURE]->IsFlagSet(HIDDEN));
}

TEST_F(CreditsTest, AKeyFadesBackToTheTitleAndPadButtonsDoNot)
{
    // The pad array starts at PAD_START, so a button's index is its code less that.
    gInputManager.padButtons[PAD_A - PAD_START] = true;
    CreditsFrame();
    EXPECT_FALSE(gSceneManager.StateFadePending());
    Hold(KEY_A);
    CreditsFrame();
    EXPECT_TRUE(gSceneManager.StateFadePending());
    // The key only starts the fade. The next state is set some frames later, and the loop stops as
    // soon as it is.
    for (int i = 0; i < 120 && gGameStateManager.nextState != GS_TITLE; ++i)
        CreditsFrame();
    EXPECT_EQ(gGameStateManager.nextState, GS_TITLE);
}
}
