// The scene manager with a hero in the level: who is frozen when, and what follows the hero.
#include <gtest/gtest.h>

#include "engine/AnimationObj.h"
#include "engine/EventManager.h"
#include "engine/KeyCode.h"
#include "graphics/Emitter.h"
#include "player/Inventory.h"
#include "support/PlayerWorld.h"

namespace
{
// Tests that drive the global scene manager frame by frame with a live player and check its state
// after each event. Setup runs the base world first, then points the dialogue loader at the test
// records, loads the script and makes the player. Each test starts a dialogue, title card,
// level-up or reminder, then steps frames or taps keys and reads the player's frozen flag, texts
// and alphas.
class ScenePlayerTest : public PlayerWorld
{
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        gSceneManager.dialog.path = "tests/data/records/dialog/";
        gSceneManager.dialog.ext = ".txt";
        gSceneManager.dialog.Load("script");
        MakePlayer();
    }
};
}

TEST_F(ScenePlayerTest, DialogueHoldsThePlayerUntilASecondAfterTheLastLine)
{
    gSceneManager.StartDialogue("#same");
    EXPECT_TRUE(player->frozen);
    // The line comes up some frames after the start, and the handler id stays -1 until then. The
    // cap of 600 frames turns a line that never comes into a failed assertion instead of a hang.
    for (int i = 0; i < 600 && gSceneManager.dialogueHandlerId == -1; ++i)
        Frame();
    ASSERT_NE(gSceneManager.dialogueHandlerId, -1);
    EXPECT_EQ(gSceneManager.dialogueText.text, "second version");
    Frames(120);
    EXPECT_TRUE(player->frozen);
    Tap(KEY_ENTER);
    EXPECT_TRUE(gGameStateManager.dialogueFinished);
    // 50 frames fall short of the release and 70 are past it, so the test brackets the delay
    // without pinning its exact frame.
    Frames(50);
    EXPECT_TRUE(player->frozen);
    Frames(20);
    EXPECT_FALSE(player->frozen);
}

TEST_F(ScenePlayerTest, ConfirmsUnderTheSkillsScreenLeaveTheDialogueWhereItWas)
{
    gSceneManager.StartDialogue("#intro");
    for (int i = 0; i < 600 && gSceneManager.dialogueHandlerId == -1; ++i)
        Frame();
    ASSERT_EQ(gSceneManager.dialogueText.text, "Where am I?");
    Tap(KEY_Q);
    ASSERT_TRUE(player->menu.isOpen);
    // Two confirms would show the last line and end the talk unseen.
    Tap(KEY_ENTER);
    Tap(KEY_SPACE);
    EXPECT_EQ(gSceneManager.dialogueText.text, "Where am I?");
    EXPECT_TRUE(gSceneManager.dialogueActive);
    Tap(KEY_Q);
    ASSERT_FALSE(player->menu.isOpen);
    // One confirm moves on by one line, which also shows that the taps made under the menu were
    // not kept for later.
    Tap(KEY_ENTER);
    EXPECT_EQ(gSceneManager.dialogueText.text, "Somewhere safe.");
}

TEST_F(ScenePlayerTest, TitleCardFreezesThePlayerUntilItHasFadedOut)
{
    gSceneManager.ShowAreaTitle("Forest", 0x00FF00);
    EXPECT_TRUE(player->frozen);
    Frames(30);
    Tap(KEY_ESCAPE);
    for (int i = 0; i < 120 && gSceneManager.areaTitle.active; ++i)
        Frame();
    EXPECT_FALSE(gSceneManager.areaTitle.active);
    // The card turning inactive and the player's release need not fall in the same frame, so two
    // more are allowed.
    Frames(2);
    EXPECT_FALSE(player->frozen);
}

TEST_F(ScenePlayerTest, LevelUpBurstsAboveThePlayerThenPlaysTheSprite)
{
    Frame();
    gSceneManager.ShowLevelUp();
    EXPECT_TRUE(gSceneManager.levelUpShowing);
    EXPECT_TRUE(gSceneManager.levelUpEmitter->emitting);
    EXPECT_EQ(gSceneManager.banner.text.text, "LEVEL UP!");
    int flying = 0;
    for (const nameItems::Item& orb : gInventory.items)
        flying += orb.IsBusy() ? 1 : 0;
    EXPECT_EQ(flying, 20);
    Frame();
    EXPECT_FLOAT_EQ(gSceneManager.levelUpSprite->position.y, player->position.y + 4.0f);
    // The banner starts 0.4 units left of the player for each of the nine characters of "LEVEL
    // UP!", 3.6 in all.
    EXPECT_FLOAT_EQ(gSceneManager.banner.text.position.x, player->position.x - 0.4f * 9.0f);
    Frames(95);
    EXPECT_FALSE(gSceneManager.levelUpShowing);
    EXPECT_FALSE(gSceneManager.levelUpEmitter->emitting);
    EXPECT_EQ(gSceneManager.levelUpSprite->animationToPlay, "idle");
}

TEST_F(ScenePlayerTest, ReminderShowsWhileThereAreSkillPointsAndNoDialogue)
{
    gPlayerData.SkillPoints = 1;
    Frames(70);
    EXPECT_TRUE(gSceneManager.reminder.text.visible);
    EXPECT_FLOAT_EQ(gSceneManager.reminder.text.alpha, 1.0f);
    gSceneManager.StartDialogue("#same");
    // The skill point is still unspent here, so the dialogue alone makes the reminder fade.
    Frames(70);
    EXPECT_FLOAT_EQ(gSceneManager.reminder.text.alpha, 0.0f);
}
