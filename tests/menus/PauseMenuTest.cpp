/*
 * Drives the pause menu with key presses and frames, and checks what it does to the state it
 * shares with the game: the time scale, the player's state machine, the fade screen, the sound
 * volumes and the next game state. The fixture builds a world with a player, and its helpers
 * toggle the menu and read the cursor as the name of the menu's current state. Opening has to halt
 * the world, and closing has to hand back what it found, whether the close comes from a toggle, a
 * button or a change of state. The layout tests measure the ink of the texts against the screen's
 * half width, so a text that is visible but slid past the edge counts as unseen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/GameObjectManager.h"
#include "engine/AnimatedProp.h"
#include "engine/Props.h"
#include "graphics/HealthBar.h"
#include "graphics/GraphicsManager.h"
#include "menus/Credits.h"
#include "menus/PauseMenu.h"
#include "player/Player.h"
#include "support/MenuWorld.h"
#include "support/TextInk.h"

namespace
{
using namePauseMenu::PauseMenu;

class PauseMenuTest : public MenuWorld
{
protected:
    void SetUp() override
    {
        MenuWorld::SetUp();
        // The menu refuses to open without a player, so one has to exist before a test's first
        // toggle.
        MakePlayer();
        Frames(2);
    }

    namePauseMenu::PauseMenu& Menu() { return *gSceneManager.pauseMenu; }
    // Each button is a state of its own in the menu's machine, so the name of the current state
    // tells where the cursor stands.
    std::string Cursor() const { return gSceneManager.pauseMenu->stateMachine->current->name; }

    // As a level does it: the toggle comes at the end of a frame.
    void Toggle()
    {
        // Two frames pass before the test looks, so that the checks see the menu after it has run
        // and not at the moment of the call. Tests that need the exact moment call Menu().Toggle()
        // themselves.
        Menu().Toggle();
        Frames(2);
    }
    void Press(int key)
    {
        Tap(key);
        Frame();
    }
};

TEST_F(PauseMenuTest, OpeningStopsTheWorldAndClosingStartsItAgain)
{
    Toggle();
    EXPECT_TRUE(Menu().isOpen);
    EXPECT_TRUE(gSceneManager.isPauseMenuOpen());
    EXPECT_EQ(Cursor(), "SoundButtonState");
    EXPECT_FALSE(Menu().stateMachine->paused);
    EXPECT_TRUE(player->stateMachine->paused);
    EXPECT_EQ(gTimeManager.timeScale, 0.0f);
    // The target has to be 0 as well as the scale: the scale eases towards its target, and would
    // creep up again under the open menu if only the scale were stopped.
    EXPECT_EQ(gTimeManager.targetTimeScale, 0.0f);
    // A timed return to normal speed must not come due while the menu is open, so it is held here
    // and let go on closing.
    EXPECT_TRUE(gTimeManager.scaleResetHeld);
    // The menu's own slides run on real time while game time stands still.
    Frames(60);
    EXPECT_NEAR(Menu().texts[0].position.x, 5.5f, 0.1f);
    EXPECT_NEAR(Menu().selectionBars[1]->position.x, 35.0f, 0.1f);

    // Set while the menu still holds the world: after closing, the state has to be idle even with
    // this flag on.
    player->running = true;
    Toggle();
    EXPECT_FALSE(Menu().isOpen);
    EXPECT_TRUE(Menu().stateMachine->paused);
    EXPECT_FALSE(player->stateMachine->paused);
    EXPECT_EQ(gTimeManager.timeScale, 1.0f);
    EXPECT_FALSE(gTimeManager.scaleResetHeld);
    EXPECT_EQ(State(), "IdleState");
    EXPECT_FALSE(Menu().texts[0].visible);
}

// Three separate reasons to stay shut. Each condition is undone before the next is set up, so that
// every refusal has one cause. The fade comes last because nothing here takes it back.
TEST_F(PauseMenuTest, StaysShutWithoutAPlayerUnderTheSkillsScreenOrDuringAStateFade)
{
    gGameStateManager.player = nullptr;
    Toggle();
    EXPECT_FALSE(Menu().isOpen);
    gGameStateManager.player = player;

    player->menu.isOpen = true;
    Toggle();
    EXPECT_FALSE(Menu().isOpen);
    player->menu.isOpen = false;

    gSceneManager.FadeToState(GS_LEVEL1_PART2, 0.0f);
    Toggle();
    EXPECT_FALSE(Menu().isOpen);
    // A refused toggle must leave time alone too, or the world would stand still with no menu to
    // close.
    EXPECT_EQ(gTimeManager.timeScale, 1.0f);
}

TEST_F(PauseMenuTest, AStateFadeSurvivesALaterTweenOnTheFadeScreen)
{
    gSceneManager.fadeScreen->alpha = 0.0f;
    gSceneManager.FadeToState(GS_LEVEL1_PART2, 0.0f);
    // Puts the fade well under way before the second tween takes hold of the same alpha. The
    // change of state must not depend on the fade's own tween being the one that finishes.
    Frames(10);
    // What the pause menu's opening does to the fade screen, among others.
    gProcessManager.AddTween(0.75f, 2.0f, &gSceneManager.fadeScreen->alpha, false, false);
    // The count bounds the wait, so a fade that got lost fails the check below instead of looping
    // for ever.
    for (int i = 0; i < 180 && gGameStateManager.nextState != GS_LEVEL1_PART2; ++i)
        Frame();
    EXPECT_EQ(gGameStateManager.nextState, GS_LEVEL1_PART2);
    // Pending until the loop has left the state.
    EXPECT_TRUE(gSceneManager.StateFadePending());
    // Stands in for the game-state loop: the fade stops being pending once the current state has
    // caught up with the next one.
    gGameStateManager.currentState = gGameStateManager.nextState;
    EXPECT_FALSE(gSceneManager.StateFadePending());
}

TEST_F(PauseMenuTest, TheCursorStopsAtTheEndsOfAColumn)
{
    Toggle();
    Press(KEY_UP);
    EXPECT_EQ(Cursor(), "SoundButtonState");
    // The last name is listed twice: the fifth press reaches the bottom button and the sixth must
    // stay there, where the title menu would wrap to the top.
    for (const char* expected : {"VideoButtonState", "HowToPlayButtonState", "CreditButtonState", "ResumeButtonState",
                                 "BackToMainMenuButtonState", "BackToMainMenuButtonState"})
    {
        Press(KEY_DOWN);
        EXPECT_EQ(Cursor(), expected);
    }
    // One up from the bottom is RESUME, and confirming it has to close the menu and restart time
    // just as a toggle does.
    Press(KEY_UP);
    Press(KEY_ENTER);
    EXPECT_FALSE(Menu().isOpen);
    EXPECT_EQ(gTimeManager.timeScale, 1.0f);
}

TEST_F(PauseMenuTest, RightLowersAVolumeAndMutesItAtTheBottom)
{
    // `setting` is the level chosen, and `volume` follows it over some frames. Both start one step
    // of 0.1 above the bottom, so a single press reaches 0 and must mute.
    gSoundManager.masterVolume.setting = gSoundManager.masterVolume.volume = 0.1f;
    gSoundManager.masterMuted = false;
    Toggle();
    Press(KEY_ENTER);
    EXPECT_EQ(Cursor(), "GlobalVolumeControlState");
    Press(KEY_RIGHT);
    EXPECT_EQ(gSoundManager.masterVolume.setting, 0.0f);
    EXPECT_TRUE(gSoundManager.masterMuted);
    // This text shows whether the sound is muted, so it has to change colour even though the mute
    // came from the volume row.
    EXPECT_EQ(Menu().texts[13].colour, 0xC90000u);
    // The setting jumps at once but the volume and the gauge take time to follow, hence the frames
    // before they are measured.
    Frames(90);
    EXPECT_NEAR(gSoundManager.masterVolume.volume, 0.0f, 1e-3f);
    // An empty gauge has its centre at 52.5, and the centre moves left by 17.5 times the volume,
    // which puts a full one at 35.
    EXPECT_NEAR(Menu().volumeGauges[0]->position.x, 52.5f, 0.1f);

    // Ten steps of 0.1 lead from 0 to 1. The two extra presses check that the setting stops at 1,
    // and the way up has to lift the mute.
    for (int i = 0; i < 12; ++i)
        Press(KEY_LEFT);
    EXPECT_EQ(gSoundManager.masterVolume.setting, 1.0f);
    EXPECT_FALSE(gSoundManager.masterMuted);
    EXPECT_EQ(Menu().texts[13].colour, 0x32C900u);
}

TEST_F(PauseMenuTest, ClosingOnTheCreditsPageEndsTheRollOnce)
{
    Toggle();
    // From SOUND, three presses pass VIDEO and HOW TO PLAY and stop on CREDITS.
    for (int i = 0; i < 3; ++i)
        Press(KEY_DOWN);
    Press(KEY_ENTER);
    Frame();
    EXPECT_EQ(Cursor(), "CreditBackButtonState");
    ASSERT_NE(Menu().credits, nullptr);
    EXPECT_EQ(Menu().credits->stateMachine->current->name, "PresidentState");
    Toggle();
    // The roll exists only while its page is shown. Closing straight from that page skips the back
    // button, so the close itself has to end the roll.
    EXPECT_EQ(Menu().credits, nullptr);
    // The second round opens on the main page with no roll, and closing must cope with the null
    // pointer the first close left behind.
    Toggle();
    EXPECT_EQ(Cursor(), "SoundButtonState");
    Toggle();
    EXPECT_EQ(Menu().credits, nullptr);
}

// Each page, entered after the others were seen, shows its own texts whole on the screen and nothing
// of the pages before it.
TEST_F(PauseMenuTest, EveryPageShowsOnlyItsOwnTextsInsideTheScreen)
{
    using namePauseMenu::PauseMenu;
    const GlyphTable glyphs = ShippedGlyphs();
    // Half the height seen at the screen's distance is the distance times the tangent of half the
    // field of view; the aspect ratio turns it into half the width. The screen thus spans
    // -halfWidth to halfWidth.
    const float halfWidth =
        GraphicsManager::kScreenFixedDistance * std::tan(GraphicsManager::kFieldOfView / 2.0f) * GraphicsManager::kAspect;
    const auto expectOnly = [&](PauseMenu::Page page, const char* name) {
        Frames(90); // every slide has come to rest
        for (int i = 0; i < PauseMenu::kTextCount; ++i)
        {
            const TextItem& text = Menu().texts[i];
            const Span ink = InkOf(text, glyphs);
            // A page is a range of indices into the menu's texts, with `last` one past its end.
            const bool own = i >= page.first && i < page.last;
            // Being visible is not enough: a text may keep its flag while it is parked off the
            // side. It counts as seen when some of its ink lies between the two edges.
            const bool seen = text.visible && ink.right > -halfWidth && ink.left < halfWidth;
            EXPECT_EQ(seen, own) << name << ": \"" << text.text << "\" (text " << i << ")";
            if (own)
            {
                EXPECT_TRUE(ink.left >= -halfWidth && ink.right <= halfWidth)
                    << name << ": \"" << text.text << "\" runs from " << ink.left << " to " << ink.right;
            }
        }
    };
    Toggle();
    expectOnly(PauseMenu::kMainPage, "the main page");
    Press(KEY_DOWN);
    Press(KEY_DOWN);
    Press(KEY_ENTER);
    expectOnly(PauseMenu::kHowToPlayPage, "how to play");
    Press(KEY_ENTER);
    expectOnly(PauseMenu::kMainPage, "the main page after how to play");
    // Coming back from a page puts the cursor on SOUND again, so five presses reach the bottom
    // button, which opens the quit prompt.
    for (int i = 0; i < 5; ++i)
        Press(KEY_DOWN);
    Press(KEY_ENTER);
    expectOnly(PauseMenu::kQuitPage, "the quit prompt after how to play");
    // Down moves to the prompt's second button, the first confirm returns to the main page with
    // the cursor on SOUND, and the second confirm opens the sound page.
    Press(KEY_DOWN);
    Press(KEY_ENTER);
    Press(KEY_ENTER);
    expectOnly(PauseMenu::kSoundPage, "the sound page after the quit prompt");
}

TEST_F(PauseMenuTest, AfterQuitTheWorldStaysStillUntilTheChangeOfStateLetsItGo)
{
    // Current and next state start out equal, so that the loop below can tell by the next state
    // alone when the fade has done its work.
    gGameStateManager.currentState = gGameStateManager.nextState = GS_LEVEL1_PART1;
    gSceneManager.fadeScreen->alpha = 0.0f; // the level has faded in
    QuitThroughThePauseMenu();
    EXPECT_TRUE(gSceneManager.StateFadePending());
    EXPECT_FALSE(Menu().isOpen);
    EXPECT_FALSE(Menu().texts[PauseMenu::kQuitPage.first].visible);
    // Shutting the menu normally releases the player and time. After a quit both stay held, or the
    // level would play on beneath the darkening screen.
    EXPECT_TRUE(player->stateMachine->paused);
    EXPECT_EQ(gTimeManager.timeScale, 0.0f);
    EXPECT_TRUE(gSceneManager.isPauseMenuOpen()); // it still holds the world
    Toggle(); // Esc under the fade opens nothing
    EXPECT_FALSE(Menu().isOpen);
    // The fade has to advance while the time scale is 0, otherwise the title would never be
    // reached and the world never released.
    for (int i = 0; i < 120 && gGameStateManager.nextState == GS_LEVEL1_PART1; ++i)
        Frame();
    EXPECT_EQ(gGameStateManager.nextState, GS_TITLE);
    // The hold ends in the same frame that names the next state, so the title does not inherit a
    // stopped clock or a paused player.
    EXPECT_FALSE(player->stateMachine->paused);
    EXPECT_EQ(gTimeManager.timeScale, 1.0f);
    EXPECT_FALSE(gTimeManager.scaleResetHeld);
    EXPECT_FALSE(gSceneManager.isPauseMenuOpen());
}

TEST_F(PauseMenuTest, AChangeOfStateUnderTheOpenMenuShutsItWithItsCreditsRoll)
{
    gGameStateManager.currentState = gGameStateManager.nextState = GS_CITY_TRAIN;
    gSceneManager.fadeScreen->alpha = 0.0f; // the level has faded in
    Toggle();
    for (int i = 0; i < 3; ++i)
        Press(KEY_DOWN);
    Press(KEY_ENTER);
    Frame();
    ASSERT_NE(Menu().credits, nullptr);
    // A development key's fade, say, which runs on real time under the menu.
    gSceneManager.FadeToState(GS_ENDING, 0.0f);
    // Here nobody closes the menu: the change of state itself has to shut it, end the roll, hide
    // the page and let time go.
    for (int i = 0; i < 120 && gGameStateManager.nextState == GS_CITY_TRAIN; ++i)
        Frame();
    ASSERT_EQ(gGameStateManager.nextState, GS_ENDING);
    EXPECT_FALSE(Menu().isOpen);
    EXPECT_FALSE(gSceneManager.isPauseMenuOpen());
    EXPECT_EQ(Menu().credits, nullptr);
    EXPECT_TRUE(Menu().stateMachine->paused);
    EXPECT_FALSE(Menu().texts[PauseMenu::kCreditsPage.first].visible);
    EXPECT_EQ(gTimeManager.timeScale, 1.0f);
    EXPECT_FALSE(player->stateMachine->paused);

    // In the next state it opens afresh.
    gGameStateManager.currentState = gGameStateManager.nextState;
    // This opens only because the current state has just caught up with the next one. While the
    // fade still counted as pending, the toggle would be refused.
    Toggle();
    EXPECT_TRUE(Menu().isOpen);
    EXPECT_EQ(Cursor(), "SoundButtonState");
}

// Of the three starting values only 0.5 is the level to come back to. Stepping from 0.1 to 0 mutes
// but must not overwrite it, so the unmute has to give 0.5 and neither 0.1 nor 0.
TEST_F(PauseMenuTest, TheMuteRowAfterAVolumeSteppedToZeroBringsBackTheLevelAndItsGauge)
{
    // An earlier mute at half volume, then the volume stepped down to 0.1.
    gSoundManager.masterVolume = {0.1f, 0.5f, 0.1f};
    gSoundManager.masterMuted = false;
    Toggle();
    Press(KEY_ENTER);
    Press(KEY_RIGHT);
    ASSERT_TRUE(gSoundManager.masterMuted);
    for (int i = 0; i < 3; ++i)
        Press(KEY_DOWN);
    ASSERT_EQ(Cursor(), "GlobalMuteButtonState");
    Press(KEY_ENTER);
    Frames(90);
    EXPECT_FALSE(gSoundManager.masterMuted);
    EXPECT_NEAR(gSoundManager.masterVolume.volume, 0.5f, 1e-3f);
    EXPECT_NEAR(gSoundManager.masterVolume.setting, 0.5f, 1e-3f);
    // At half volume the gauge's centre stands at 52.5 - 8.75 = 43.75.
    EXPECT_NEAR(Menu().volumeGauges[0]->position.x, 52.5f - 17.5f * 0.5f, 0.1f);
    EXPECT_EQ(Menu().texts[13].colour, 0x32C900u);
}

// Whatever time was doing when a menu opened (a slow motion easing down, a boss's slow motion with
// its timed return to normal speed, normal speed), it does again once the menu is closed.
TEST_F(PauseMenuTest, ClosingAMenuGivesBackTheTimeItFound)
{
    // Both menus stop time in the same way, so each is run through every case. The skills screen
    // opens and closes by its own keys.
    const struct
    {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    } menus[] = {
        {"the pause menu", [this] { Toggle(); }, [this] { Toggle(); }},
        {"the skills screen", [this] { Tap(KEY_Q); }, [this] { Tap(KEY_NUMPAD_5); }},
    };
    // In the first case scale and target differ, so giving back only one of them, or copying one
    // into the other, would show. The second has the timed return armed, and that has to stay
    // armed without being left held.
    const struct
    {
        float timeScale;
        float targetTimeScale;
        bool scaleResetArmed;
        bool scaleResetHeld;
    } found[] = {{0.4f, 0.1f, false, false}, {0.25f, 0.25f, true, false}, {1.0f, 1.0f, false, false}};
    for (const auto& menu : menus)
    {
        for (const auto& time : found)
        {
            SCOPED_TRACE(std::string(menu.name) + " at time scale " + std::to_string(time.timeScale));
            gTimeManager.timeScaleRate = 0.0f; // the scale stays where the case puts it
            // Far longer than the half second the menu stays open, so the timed return cannot fire
            // by itself and blur the comparison.
            gTimeManager.scaleResetTime = 5.0f;
            gTimeManager.timeScale = time.timeScale;
            gTimeManager.targetTimeScale = time.targetTimeScale;
            gTimeManager.scaleResetArmed = time.scaleResetArmed;
            gTimeManager.scaleResetHeld = time.scaleResetHeld;
            menu.open();
            // Stops the test if the menu did not open: closing the pause menu is the same toggle,
            // and would then open it instead.
            ASSERT_EQ(gTimeManager.timeScale, 0.0f);
            Frames(30);
            menu.close();
            ASSERT_EQ(gTimeManager.targetTimeScale, time.targetTimeScale);
            EXPECT_EQ(gTimeManager.timeScale, time.timeScale);
            EXPECT_EQ(gTimeManager.scaleResetArmed, time.scaleResetArmed);
            EXPECT_EQ(gTimeManager.scaleResetHeld, time.scaleResetHeld);
            EXPECT_FALSE(player->stateMachine->paused);
        }
    }
}

// RESUME leaves the screen as the menu found it: a still screen comes back clear or black, a fade
// under way goes on from where it stood.
TEST_F(PauseMenuTest, ClosingGivesBackTheFadeScreenItFound)
{
    const struct
    {
        const char* name;
        float alpha;
        float fadingTo; // below 0: no fade under way
        float lowest;   // the least alpha seen after closing
        float last;
    } cases[] = {
        {"a clear screen", 0.0f, -1.0f, 0.0f, 0.0f},
        {"a black screen", 1.0f, -1.0f, 1.0f, 1.0f},
        {"a fade to black under way", 0.4f, 1.0f, 0.4f, 1.0f},
        {"a fade in under way", 0.6f, 0.0f, 0.0f, 0.0f},
    };
    float& alpha = gSceneManager.fadeScreen->alpha;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops what the previous case left running on the same alpha, which would otherwise move
        // this case's starting value.
        gProcessManager.tweens.clear();
        alpha = c.alpha;
        if (c.fadingTo >= 0.0f)
            gProcessManager.AddTween(c.fadingTo, 1.0f, &alpha, false, false);
        // Called directly, without the helper's two frames, so the menu finds alpha exactly as the
        // case set it.
        Menu().Toggle();
        Frames(60);
        ASSERT_TRUE(Menu().isOpen);
        // The menu dims the screen to 0.75 whatever it found. A black screen therefore gets
        // lighter under the menu, and a clear one darker.
        EXPECT_NEAR(alpha, 0.75f, 0.01f);
        Menu().Toggle();
        Frame();
        // The end value alone would miss a flash on the way. For the fade to black found at 0.4,
        // alpha has to go on from about 0.4 up to 1, so a lowest value near 0 would mean that it
        // started again from a clear screen.
        float lowest = alpha;
        for (int i = 0; i < 90; ++i)
        {
            Frame();
            lowest = std::min(lowest, alpha);
        }
        EXPECT_NEAR(lowest, c.lowest, 0.02f);
        EXPECT_NEAR(alpha, c.last, 0.01f);
    }
}

// Every page's heading sits in one row with the others: going into a page and back, no two headings
// are seen across each other.
TEST_F(PauseMenuTest, NoHeadingCrossesAnotherOnTheWayIntoAPageOrBack)
{
    const GlyphTable glyphs = ShippedGlyphs();
    const float halfWidth =
        GraphicsManager::kScreenFixedDistance * std::tan(GraphicsManager::kFieldOfView / 2.0f) * GraphicsManager::kAspect;
    // Each page's first text is its heading.
    const int headings[] = {PauseMenu::kMainPage.first,      PauseMenu::kSoundPage.first,
                            PauseMenu::kVideoPage.first,     PauseMenu::kHowToPlayPage.first,
                            PauseMenu::kCreditsPage.first,   PauseMenu::kQuitPage.first};
    // Compares each pair once, by i < j, and skips hidden headings. Heights are not compared,
    // because the headings share one row.
    const auto headingsCross = [&] {
        for (int i : headings)
        {
            for (int j : headings)
            {
                const TextItem& a = Menu().texts[i];
                const TextItem& b = Menu().texts[j];
                if (i >= j || !a.visible || !b.visible)
                    continue;
                const Span inkA = InkOf(a, glyphs);
                const Span inkB = InkOf(b, glyphs);
                // Two spans cross when the larger left edge lies before the smaller right edge:
                // ink from -10 to 5 and from 0 to 20 gives 0 < 5. Taking the screen's edges into
                // both sides leaves out a crossing that happens off the screen.
                if (std::max({inkA.left, inkB.left, -halfWidth}) < std::min({inkA.right, inkB.right, halfWidth}))
                    return true;
            }
        }
        return false;
    };
    struct Case
    {
        const char* page;
        int downsToIt;   // from SOUND on the main page
        int downsToBack; // from the page's first button
    };
    // The menu stays open from case to case, so the counts hold only if each case ends with the
    // cursor on SOUND, which the last check of the loop confirms. For QUIT, five presses reach the
    // button and one more moves to the prompt's way back.
    const Case cases[] = {{"SOUND", 0, 6}, {"VIDEO", 1, 1}, {"HOW TO PLAY", 2, 0}, {"CREDITS", 3, 0}, {"QUIT", 5, 1}};
    Toggle();
    for (const Case& c : cases)
    {
        int crossedFrames = 0;
        const auto pressAndWatch = [&](int key) {
            // Tap and not Press, whose extra frame would go by unwatched just as the slides begin.
            Tap(key);
            for (int i = 0; i < 60; ++i)
            {
                Frame();
                crossedFrames += headingsCross() ? 1 : 0;
            }
        };
        for (int i = 0; i < c.downsToIt; ++i)
            Press(KEY_DOWN);
        pressAndWatch(KEY_ENTER);
        for (int i = 0; i < c.downsToBack; ++i)
            Press(KEY_DOWN);
        pressAndWatch(KEY_ENTER);
        EXPECT_EQ(crossedFrames, 0) << c.page;
        EXPECT_EQ(Cursor(), "SoundButtonState") << c.page;
    }
}

// The roll on the credits page, laid out for a black screen: it shows on black beneath the page's
// heading, and nothing of the level or the hero's HUD is seen behind it.
TEST_F(PauseMenuTest, TheCreditsRollPlaysOnBlackBeneathThePageHeading)
{
    struct Rect
    {
        float left, right, bottom, top;
        // Edges that merely touch do not overlap, while a rectangle does cover another of exactly
        // its own size.
        bool Overlaps(const Rect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
        bool Covers(const Rect& o) const { return left <= o.left && right >= o.right && bottom <= o.bottom && top >= o.top; }
    };
    const float halfWidth =
        GraphicsManager::kScreenFixedDistance * std::tan(GraphicsManager::kFieldOfView / 2.0f) * GraphicsManager::kAspect;
    const float halfHeight = halfWidth / GraphicsManager::kAspect;
    // The part of an object inside the screen.
    const auto seen = [&](const nameGameObj::GameObj& object) {
        // An object's position is its centre and its scale the full size. One wholly off the
        // screen comes out with its edges swapped, and so overlaps nothing on the screen.
        return Rect{std::max(object.position.x - 0.5f * object.scale.x, -halfWidth),
                    std::min(object.position.x + 0.5f * object.scale.x, halfWidth),
                    std::max(object.position.y - 0.5f * object.scale.y, -halfHeight),
                    std::min(object.position.y + 0.5f * object.scale.y, halfHeight)};
    };
    const GlyphTable glyphs = ShippedGlyphs();
    Toggle();
    for (int i = 0; i < 3; ++i)
        Press(KEY_DOWN);
    Press(KEY_ENTER);
    ASSERT_NE(Menu().credits, nullptr);
    const TextItem& heading = Menu().texts[PauseMenu::kCreditsPage.first];
    int lowestRollLayer = 100;
    int coveredFrames = 0;
    for (int frame = 0; frame < 120; ++frame)
    {
        Frame();
        const Span ink = InkOf(heading, glyphs);
        // The width comes from the drawn ink, the height from the text's scale around its centre.
        const Rect headingBox{ink.left, ink.right, heading.position.y - 0.5f * heading.scale.y,
                              heading.position.y + 0.5f * heading.scale.y};
        bool covered = false;
        for (const auto* sprite : Menu().credits->sprites)
        {
            if (sprite->IsFlagSet(HIDDEN))
                continue;
            // Keeps the rearmost layer that a visible sprite of the roll used in these frames. The
            // black backdrop has to lie behind it.
            lowestRollLayer = std::min(lowestRollLayer, sprite->layer);
            // A sprite in the heading's own layer counts as being in front of it, so the roll has
            // to stay strictly behind or keep clear of the heading.
            covered = covered || (sprite->layer >= heading.layer && seen(*sprite).Overlaps(headingBox));
        }
        coveredFrames += covered ? 1 : 0;
    }
    EXPECT_EQ(coveredFrames, 0);

    const PlayerHUD::PlayerHUD& hud = *player->hud;
    for (const PlayerHUD::ObjectHUD* piece :
         {hud.baseHUD, hud.healthHUD3, hud.healthHUD2, hud.healthHUD, hud.baseLogoHUD, hud.logoHUD})
    {
        bool blackedOut = false;
        // Looks through every object for one that is shown, fully opaque, above this piece of the
        // HUD, below the roll, and covers the part of the piece that is on the screen. Objects
        // that are not a GameObj fail the cast and are passed over.
        gGameObjectManager.AllObjects.ForEach([&](nameBaseObject::BaseObj* object) {
            const auto* screen = dynamic_cast<const nameGameObj::GameObj*>(object);
            blackedOut = blackedOut || (screen && !screen->IsFlagSet(HIDDEN) && screen->alpha >= 1.0f &&
                                        screen->layer > piece->layer && screen->layer < lowestRollLayer &&
                                        seen(*screen).Covers(seen(*piece)));
        });
        EXPECT_TRUE(blackedOut) << "a piece of the HUD in layer " << piece->layer;
    }
    // The cursor already stands on the page's back button, so one confirm has to end the roll and
    // hide the backdrop again.
    Press(KEY_ENTER);
    EXPECT_EQ(Menu().credits, nullptr);
    EXPECT_TRUE(Menu().creditsBackdrop->IsFlagSet(HIDDEN)) << "back on the main page, the level shows dimmed again";
}
}
