/*
 * Steps a scene manager through simulated frames of a sixtieth of a second and checks its state
 * fades, dialogue, cinematic bars, area titles and small overlays. The fixture puts the global
 * managers into a known state and loads a test dialogue script. Frame then runs tweens, events,
 * the scene and the input roll-over in that order, so a key set beforehand is seen within the
 * frame. Tests start something on the scene, step frames and read the result from the scene and
 * the globals. Because those globals are shared between tests, TearDown clears what was left in
 * them.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/EventManager.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/SoundManager.h"
#include "engine/TimeManager.h"
#include "graphics/FontManager.h"
#include "graphics/SceneManager.h"
#include "player/PlayerData.h"
#include "support/TestSprite.h"
#include "support/TextInk.h"

namespace
{
constexpr double kFrame = 1.0 / 60.0;

class SceneManagerTest : public SpriteWorld
{
protected:
    void SetUp() override
    {
        SpriteWorld::SetUp();
        // Time advances by this fixed step and not by the real clock, so 60 calls of Frame are one
        // second however fast the test runs.
        gTimeManager.deltaTime = kFrame;
        gTimeManager.realDeltaTime = kFrame;
        // Equal current and next states mean that no change is pending, which is where a fade has
        // to start from.
        gGameStateManager.currentState = gGameStateManager.nextState = GS_TITLE;
        gGameStateManager.dialogueFinished = false;
        gSoundManager.masterVolume.volume = 1.0f;
        // The dialogue path is set after StartUp, so the #intro section the tests play comes from
        // the test script.
        scene.StartUp();
        scene.dialog.path = "tests/data/records/dialog/";
        scene.dialog.ext = ".txt";
        scene.dialog.Load("script");
    }

    void TearDown() override
    {
        scene.ShutDown();
        gFontManager.textList.clear();
        // Tweens and input handlers live in global managers and would otherwise run on into the
        // next test, which has a different scene object.
        gProcessManager.tweens.clear();
        for (auto& channel : gEventManager.inputChannels)
            channel.clear();
        // Queued removals are dropped as well, since they belong to the handlers just cleared.
        gEventManager.handlerRemovals = {};
        gGraphicsManager.particles.RemoveEmitter(scene.levelUpEmitter);
        SpriteWorld::TearDown();
    }

    // The parts of a frame the scene manager lives in, in the frame's order.
    void Frame()
    {
        gProcessManager.Update();
        gEventManager.Update();
        scene.Update();
        gInputManager.BeginFrame();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void Confirm()
    {
        // Press and release take a frame each, so two calls in a row count as two presses and not
        // as one held key.
        gInputManager.keys[KEY_ENTER] = true;
        Frame();
        gInputManager.keys[KEY_ENTER] = false;
        Frame();
    }
    // Frames until the box shows its first line (the bars are in), at most ten seconds.
    void WaitForBox()
    {
        // The handler id is -1 while no dialogue is listening for input; 600 frames at 1/60 second
        // are the ten seconds.
        for (int i = 0; i < 600 && scene.dialogueHandlerId == -1; ++i)
            Frame();
        // A fatal check inside a helper returns only from the helper, so the calling test carries
        // on after this failure.
        ASSERT_NE(scene.dialogueHandlerId, -1);
    }

    nameSceneManager::SceneManager scene;
};
}

TEST_F(SceneManagerTest, FadeReachesTheStateChangeOnceAfterItsDuration)
{
    // The fade starts from the current darkness, so a clear screen is needed for the timing below
    // to hold.
    scene.fadeScreen->alpha = 0.0f;
    scene.FadeToState(GS_LEVEL1_PART1, 2.0f);
    EXPECT_TRUE(scene.loadingText.visible);
    int frames = 0;
    while (gGameStateManager.nextState != GS_LEVEL1_PART1 && frames < 120)
    {
        Frame();
        ++frames;
    }
    // Going from 0 to 1 at a rate of 2 per second takes 0.5 seconds, about 30 frames.
    EXPECT_NEAR(frames * kFrame, 0.5, 0.03);
    // Every tween went with it, the volume's too.
    EXPECT_TRUE(gProcessManager.tweens.empty());
    const float volume = gSoundManager.masterVolume.volume;
    // Half a second of fading has brought the volume from 1 down to about 0.5, where it stays once
    // the tweens are gone.
    EXPECT_NEAR(volume, 0.5f, 0.05f);
    // Putting the old state back makes a second firing visible: if the fade's end ran again, this
    // value would change.
    gGameStateManager.nextState = GS_TITLE;
    Frames(120);
    EXPECT_EQ(gGameStateManager.nextState, GS_TITLE);
    EXPECT_FLOAT_EQ(gSoundManager.masterVolume.volume, volume);
    // The volume from before the fade is kept here, so it can be restored although the current one
    // has dropped.
    EXPECT_FLOAT_EQ(gSoundManager.masterVolume.muteRestore, 1.0f);
}

TEST_F(SceneManagerTest, AFadeAskedForEveryFrameStillChangesOnceAndKeepsLoadingFaint)
{
    scene.fadeScreen->alpha = 0.0f;
    int frames = 0;
    int changes = 0;
    while (frames < 180)
    {
        // A rate of 0 still finishes, in about one second. Asking again on each frame must neither
        // start the fade over nor brighten the loading text.
        scene.FadeToState(GS_FOREST_BOSS, 0.0f);
        EXPECT_LT(scene.loadingText.alpha, 0.05f);
        Frame();
        ++frames;
        if (gGameStateManager.nextState == GS_FOREST_BOSS)
        {
            ++changes;
            break;
        }
    }
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(frames * kFrame, 1.0, 0.05);
    // Later asks arrive when the volume is already lowered; storing that value would lose the full
    // volume of 1.
    EXPECT_FLOAT_EQ(gSoundManager.masterVolume.muteRestore, 1.0f);
}

TEST_F(SceneManagerTest, APendingFadeKeepsItsStateUnlessTheLaterAskIsAQuitOrABossEndOverARestart)
{
    using Cause = nameSceneManager::StateFadeCause;
    struct Case
    {
        const char* what;
        int first;
        Cause firstCause;
        int later;
        Cause laterCause;
        int reached;
    };
    // A quit replaces whatever is pending, and a boss's end replaces a restart. In the other rows
    // the first ask stands.
    const Case cases[] = {
        {"an exit after an exit", GS_LEVEL1_PART2, Cause::Ordinary, GS_LEVEL1_PART3, Cause::Ordinary, GS_LEVEL1_PART2},
        {"a death after the boss's end", GS_LEVEL1_PART5, Cause::BossDefeat, GS_RESTART, Cause::Restart,
         GS_LEVEL1_PART5},
        {"the boss's end after a death", GS_RESTART, Cause::Restart, GS_LEVEL1_PART5, Cause::BossDefeat,
         GS_LEVEL1_PART5},
        {"an exit after a death", GS_RESTART, Cause::Restart, GS_LEVEL1_PART3, Cause::Ordinary, GS_RESTART},
        {"a quit after the boss's end", GS_CITY_BOSS2, Cause::BossDefeat, GS_TITLE, Cause::PlayerQuit, GS_TITLE},
        {"a quit after an exit", GS_LEVEL1_PART2, Cause::Ordinary, GS_TITLE, Cause::PlayerQuit, GS_TITLE},
        {"the boss's end after a quit", GS_TITLE, Cause::PlayerQuit, GS_CITY_BOSS2, Cause::BossDefeat, GS_TITLE},
        {"a death after a quit", GS_TITLE, Cause::PlayerQuit, GS_RESTART, Cause::Restart, GS_TITLE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The row before has moved nextState, so both are reset or the loop below would end at
        // once.
        gGameStateManager.currentState = gGameStateManager.nextState = GS_LEVEL1_BOSS;
        scene.fadeScreen->alpha = 0.0f;
        scene.FadeToState(c.first, 0.0f, c.firstCause);
        // Thirty frames are half of the one-second fade, so the second ask arrives with the screen
        // half dark.
        Frames(30);
        scene.FadeToState(c.later, 0.0f, c.laterCause);
        // The count starts at 30 to include the frames already run. A fade that goes on ends near
        // frame 60, while one started over from clear would need about 90.
        int frames = 30;
        for (; frames < 120 && gGameStateManager.nextState == GS_LEVEL1_BOSS; ++frames)
            Frame();
        EXPECT_EQ(gGameStateManager.nextState, c.reached);
        // Kept or replaced, the screen goes on darkening from where it stood.
        EXPECT_NEAR(frames * kFrame, 1.0, 0.05);
    }
}

TEST_F(SceneManagerTest, AnAskAfterTheFadeHasEndedStartsNoFadeIntoTheNextState)
{
    gGameStateManager.currentState = gGameStateManager.nextState = GS_LEVEL1_BOSS;
    scene.fadeScreen->alpha = 0.0f;
    scene.FadeToState(GS_LEVEL1_PART5, 0.0f, nameSceneManager::StateFadeCause::BossDefeat);
    while (gGameStateManager.nextState == GS_LEVEL1_BOSS)
        Frame();
    // Later in the same frame, before the loop leaves the state: a death, then QUIT.
    EXPECT_TRUE(scene.StateFadePending());
    // Once the next state is chosen, no later ask is taken, not even a quit, which would have
    // replaced a fade still running.
    scene.FadeToState(GS_RESTART, 0.0f, nameSceneManager::StateFadeCause::Restart);
    scene.FadeToState(GS_TITLE, 0.0f, nameSceneManager::StateFadeCause::PlayerQuit);
    EXPECT_TRUE(gProcessManager.tweens.empty());
    // This stands in for the game loop entering the state. A fade counts as pending until current
    // and next are equal again.
    gGameStateManager.currentState = gGameStateManager.nextState;
    EXPECT_FALSE(scene.StateFadePending());
    // Two more seconds show that the ignored asks were not queued for later either.
    Frames(120);
    EXPECT_EQ(gGameStateManager.nextState, GS_LEVEL1_PART5);
}

TEST_F(SceneManagerTest, NothingALevelStartsAfterTheFadeHasEndedOpensInTheNextState)
{
    gGameStateManager.currentState = gGameStateManager.nextState = GS_LEVEL1_PART2;
    scene.fadeScreen->alpha = 0.0f;
    // At a rate of 10 the fade takes about 0.1 seconds, or six frames, well inside the limit of 60
    // below.
    scene.FadeToState(GS_LEVEL1_PART3, 10.0f);
    for (int i = 0; i < 60 && gGameStateManager.nextState == GS_LEVEL1_PART2; ++i)
        Frame();
    ASSERT_EQ(gGameStateManager.nextState, GS_LEVEL1_PART3);
    // Later in that frame: a talk trigger, a title card, a cut-scene's bars and its black.
    scene.StartDialogue("#intro");
    scene.ShowAreaTitle("Cave", 0x00FFFF);
    scene.ShowCinematicBars(1);
    scene.FadeToBlack(1.0f);
    // The loop enters the next state, which fades in from black.
    gGameStateManager.currentState = gGameStateManager.nextState;
    // The new state's own fade-in has to work: the ignored FadeToBlack must not pull the screen
    // dark again.
    scene.FadeInFromBlack(1.0f);
    Frames(300);
    EXPECT_FALSE(scene.dialogueActive);
    EXPECT_EQ(scene.dialogueHandlerId, -1);
    EXPECT_TRUE(gEventManager.inputChannels[ACTION].empty());
    EXPECT_FALSE(scene.dialogueText.visible);
    // A portrait at y -30 and a bar scale of 85 are the resting values, so these show that nothing
    // slid in.
    EXPECT_FLOAT_EQ(scene.portraits[0]->position.y, -30.0f);
    EXPECT_FLOAT_EQ(scene.cinematicBar->scale.y, 85.0f);
    EXPECT_FALSE(scene.areaTitle.active);
    EXPECT_FALSE(scene.areaTitle.nameLine.visible);
    // Showing an area title normally forbids pausing and turns on the blur, so both would betray a
    // card that had opened.
    EXPECT_TRUE(scene.canPause);
    EXPECT_FALSE(gGraphicsManager.blurOn);
    EXPECT_NEAR(scene.fadeScreen->alpha, 0.0f, 0.01f);
}

TEST_F(SceneManagerTest, DialogueShowsOneLinePerConfirmThenEnds)
{
    // A known zoom is set first: the dialogue pulls it to 35 and has to give back 60 at the end.
    gGraphicsManager.camera->targetZoom = 60.0f;
    scene.StartDialogue("#intro");
    EXPECT_TRUE(scene.dialogueActive);
    EXPECT_FLOAT_EQ(gGraphicsManager.camera->targetZoom, 35.0f);
    WaitForBox();
    EXPECT_TRUE(scene.dialogueText.visible);
    EXPECT_EQ(scene.dialogueText.text, "Where am I?");
    EXPECT_TRUE(scene.dialog.currentLeftSpeaker);

    // A single letter, a line starting with # that is no section header, and an empty line are all
    // ordinary lines; none of them may end the dialogue early.
    const char* next[] = {"Somewhere safe.", "i", "#not a header", ""};
    for (const char* line : next)
    {
        Confirm();
        EXPECT_EQ(scene.dialogueText.text, line);
    }
    EXPECT_FALSE(scene.dialog.currentLeftSpeaker);
    // Both portraits rose; the right one speaks the last line.
    Frames(60);
    // The speaker's portrait grows past 9.5 while the listener's shrinks below 8.5, after a second
    // for the change to settle.
    EXPECT_GT(scene.portraits[1]->scale.x, 9.5f);
    EXPECT_LT(scene.portraits[0]->scale.x, 8.5f);
    EXPECT_FLOAT_EQ(scene.portraits[0]->position.x, -20.0f);
    EXPECT_FLOAT_EQ(scene.portraits[1]->position.x, 20.0f);

    EXPECT_FALSE(gGameStateManager.dialogueFinished);
    // The first line shows without a confirm, so five lines take four confirms to step through and
    // a fifth to close.
    Confirm();
    EXPECT_TRUE(gGameStateManager.dialogueFinished);
    EXPECT_FALSE(scene.dialogueActive);
    EXPECT_EQ(scene.dialogueHandlerId, -1);
    EXPECT_FLOAT_EQ(gGraphicsManager.camera->targetZoom, 60.0f);
    EXPECT_TRUE(gEventManager.inputChannels[ACTION].empty());
    // Later confirms reach nothing.
    gGameStateManager.dialogueFinished = false;
    Confirm();
    EXPECT_FALSE(gGameStateManager.dialogueFinished);
    // The text and the bars leave gradually after the dialogue has ended, so five seconds pass
    // before they are checked.
    Frames(300);
    EXPECT_FALSE(scene.dialogueText.visible);
    EXPECT_NEAR(scene.cinematicBar->scale.y, 85.0f, 0.5f);
}

// The right portrait, at x 20, is 10 wide while it speaks; the left one ends at x -15.
TEST_F(SceneManagerTest, EveryShippedLineWrapsBetweenThePortraits)
{
    // Half of the 10-wide portrait reaches left from its centre: 20 - 5 = 15. The left side
    // mirrors it.
    constexpr float kRightPortraitLeftEdge = 15.0f;
    constexpr float kLeftPortraitRightEdge = -15.0f;
    const GlyphTable glyphs = ShippedGlyphs();
    DialogData shipped;
    shipped.path = "./bin/data/dialog/";
    shipped.ext = ".txt";
    shipped.Load(nameSceneManager::kDialogueScript);
    ASSERT_FALSE(shipped.sections.empty());
    scene.dialog = shipped;
    int lines = 0;
    for (const auto& [name, section] : shipped.sections)
    {
        scene.StartDialogue(name);
        WaitForBox();
        // Each line is measured before its confirm, and the confirm after the last one closes the
        // section.
        for (int line = 0; line < section.lineCount; ++line)
        {
            const Span ink = InkOf(scene.dialogueText, glyphs);
            EXPECT_LT(ink.right, kRightPortraitLeftEdge) << name << ": \"" << scene.dialogueText.text << "\"";
            EXPECT_GT(ink.left, kLeftPortraitRightEdge) << name << ": \"" << scene.dialogueText.text << "\"";
            ++lines;
            Confirm();
        }
        // A dialogue still open here means that lineCount and the lines shown have come apart, and
        // the next section would start inside this one.
        ASSERT_FALSE(scene.dialogueActive) << name;
        Frames(300);
    }
    // The total guards against lines being skipped; it has to be updated when the shipped script
    // gains or loses a line.
    EXPECT_EQ(lines, 65);
}

TEST_F(SceneManagerTest, ConfirmsUnderThePauseMenuAreIgnored)
{
    bool paused = false;
    // The flag is captured by reference, so changing it below changes the answer the scene gets
    // from the next frame on.
    scene.isPauseMenuOpen = [&paused] { return paused; };
    scene.StartDialogue("#intro");
    WaitForBox();
    paused = true;
    Confirm();
    EXPECT_EQ(scene.dialogueText.text, "Where am I?");
    paused = false;
    Confirm();
    // A single confirm leads to the second line, so the one made under the menu was dropped and
    // not saved up.
    EXPECT_EQ(scene.dialogueText.text, "Somewhere safe.");
}

TEST_F(SceneManagerTest, UnknownSectionPlaysAsAnEmptyDialogue)
{
    scene.StartDialogue("#missing");
    // Nothing is confirmed here: a section without lines has to finish by itself, or the game
    // would wait on it forever.
    for (int i = 0; i < 600 && !gGameStateManager.dialogueFinished; ++i)
        Frame();
    EXPECT_TRUE(gGameStateManager.dialogueFinished);
    EXPECT_FALSE(scene.dialogueActive);
}

TEST_F(SceneManagerTest, StateChangeDuringADialogueClosesItCompletely)
{
    gGraphicsManager.camera->targetZoom = 60.0f;
    gGraphicsManager.camera->zoomRate = 10.0f;
    scene.StartDialogue("#intro");
    WaitForBox();
    scene.FadeToState(GS_LEVEL1_PART2, 10.0f);
    Frames(30);
    EXPECT_EQ(gGameStateManager.nextState, GS_LEVEL1_PART2);
    EXPECT_FALSE(scene.dialogueActive);
    EXPECT_FALSE(scene.dialogueText.visible);
    // These values are compared exactly, since the fade's end puts the bars and portraits back at
    // once instead of letting them slide out.
    EXPECT_FLOAT_EQ(scene.cinematicBar->scale.y, 85.0f);
    EXPECT_FLOAT_EQ(scene.portraits[0]->position.y, -30.0f);
    EXPECT_FLOAT_EQ(gGraphicsManager.camera->targetZoom, 60.0f);
    EXPECT_FLOAT_EQ(gGraphicsManager.camera->zoomRate, 10.0f);
    // Handlers are removed through a queue, so the channel is checked only after one more event
    // update.
    Frame();
    EXPECT_TRUE(gEventManager.inputChannels[ACTION].empty());
}

TEST_F(SceneManagerTest, StateChangeRightAfterADialogueGivesBackWhatItHeld)
{
    Camera::Camera& camera = *gGraphicsManager.camera;
    camera.zoomRate = 10.0f;
    scene.StartDialogue("#intro");
    WaitForBox();
    while (scene.dialogueActive)
        Confirm();
    // The line, the bars and the portraits are still on their way out when the fade ends.
    scene.FadeToState(GS_LEVEL1_PART2, 10.0f);
    Frames(30);
    ASSERT_EQ(gGameStateManager.nextState, GS_LEVEL1_PART2);
    // The zoom rate is normally given back when the closing animation ends. The fade cuts that
    // animation short, so its end has to restore the rate itself.
    EXPECT_FLOAT_EQ(camera.zoomRate, 10.0f);
    EXPECT_FALSE(scene.dialogueText.visible);
    EXPECT_FLOAT_EQ(scene.cinematicBar->scale.y, 85.0f);
    EXPECT_FLOAT_EQ(scene.portraits[0]->position.y, -30.0f);
}

TEST_F(SceneManagerTest, BarsAloneOpenNoBox)
{
    // Only the two bands that show are drawn: none while the bars are closed.
    const auto drawn = [&](int band) { return scene.cinematicBands[band]->IsFlagSet(IN_DRAW_LIST); };
    // One frame has to run first, because the bands' draw flags are set during the update.
    Frame();
    EXPECT_FALSE(drawn(0) || drawn(1) || scene.cinematicBar->IsFlagSet(IN_DRAW_LIST));
    scene.ShowCinematicBars(1);
    Frames(300);
    EXPECT_NEAR(scene.cinematicBar->scale.y, 50.0f, 0.5f);
    EXPECT_TRUE(drawn(0) && drawn(1));
    // A band's position is its centre and the view reaches from y -25 to 25, so a band 6.5 high at
    // the top edge sits at 25 - 3.25 = 21.75.
    EXPECT_NEAR(scene.cinematicBands[0]->scale.y, 6.5f, 0.1f);
    EXPECT_NEAR(scene.cinematicBands[0]->position.y, 25.0f - 3.25f, 0.3f) << "at the top edge";
    EXPECT_NEAR(scene.cinematicBands[1]->position.y, -25.0f + 3.25f, 0.3f) << "at the bottom edge";
    EXPECT_FALSE(scene.dialogueText.visible);
    EXPECT_EQ(scene.dialogueHandlerId, -1);
    scene.HideCinematicBars();
    Frames(300);
    EXPECT_NEAR(scene.cinematicBar->scale.y, 85.0f, 0.5f);
    EXPECT_FALSE(drawn(0) || drawn(1));
}

TEST_F(SceneManagerTest, AreaTitleDimsTheScreenAndAFadeCancelsIt)
{
    scene.fadeScreen->alpha = 0.0f;
    scene.ShowAreaTitle("Forest", 0x00FF00);
    EXPECT_FALSE(scene.canPause);
    EXPECT_TRUE(gGraphicsManager.blurOn);
    Frames(120);
    EXPECT_NEAR(scene.fadeScreen->alpha, 0.75f, 0.02f);
    // The checks that follow run without a frame in between, so the card has to be cancelled
    // inside this call.
    scene.FadeToState(GS_FOREST_PART1, 1.0f);
    EXPECT_TRUE(scene.canPause);
    EXPECT_FALSE(scene.areaTitle.active);
    EXPECT_FALSE(scene.areaTitle.titleLine.visible);
    EXPECT_FALSE(gGraphicsManager.blurOn);

    // Esc skips a card to its fade-out, after which the screen clears and pausing is allowed again.
    scene.ShowAreaTitle("Cave", 0xFFFFFF);
    // After ten frames the card is not yet fading out by itself, so the phase seen below comes
    // from the key.
    Frames(10);
    gInputManager.keys[KEY_ESCAPE] = true;
    Frame();
    gInputManager.keys[KEY_ESCAPE] = false;
    EXPECT_EQ(scene.areaTitle.phase, AreaTitle::FadingOut);
    Frames(60);
    EXPECT_TRUE(scene.canPause);
    EXPECT_FALSE(gGraphicsManager.blurOn);
}

TEST_F(SceneManagerTest, FloatingNumbersBannerAndReminderRunInTheUpdate)
{
    scene.AddFloatingNumber(Vector3(0, 0, 0), -3, 0xFF0000);
    EXPECT_EQ(scene.floating.LiveCount(), 1);
    // A number lives for about one second, so one frame more than 60 is enough to see it gone.
    Frames(61);
    EXPECT_EQ(scene.floating.LiveCount(), 0);

    // Without a player in the level the reminder stays hidden and the level-up display never starts.
    gPlayerData.SkillPoints = 2;
    Frame();
    EXPECT_FALSE(scene.reminder.text.visible);
    // With no player the call has to do nothing, although there are skill points to spend.
    scene.ShowLevelUp();
    EXPECT_FALSE(scene.levelUpShowing);
    scene.ShowBanner("HELLO", 0xFFFFFF);
    Frames(70);
    EXPECT_FALSE(scene.banner.active);
    // The player data is global and this fixture does not reset it, so the test puts the points
    // back.
    gPlayerData.SkillPoints = 0;
}

TEST_F(SceneManagerTest, ADialogueRightAfterAnotherGivesBackTheZoomRateFromBeforeBoth)
{
    Camera::Camera& camera = *gGraphicsManager.camera;
    camera.zoomRate = 10.0f;
    auto playThrough = [this] {
        WaitForBox();
        while (scene.dialogueActive)
            Confirm();
    };
    scene.StartDialogue("#intro");
    playThrough();
    // The first one's text is still dropping away when the next one starts.
    EXPECT_FLOAT_EQ(camera.zoomRate, 3.0f);
    // The rate is still the dialogue's 3 at this moment. Saving it as the value to restore would
    // lose the 10 from before the first dialogue.
    scene.StartDialogue("#intro");
    Frames(300);
    // The first dialogue's closing animation must not finish during these five seconds, or it
    // would set the rate to 10 and hide the second one's text.
    EXPECT_FLOAT_EQ(camera.zoomRate, 3.0f);
    EXPECT_TRUE(scene.dialogueText.visible);
    playThrough();
    Frames(300);
    EXPECT_FLOAT_EQ(camera.zoomRate, 10.0f);
}
