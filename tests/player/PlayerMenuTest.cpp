/*
 * Drives the skill menu through simulated key presses and checks what it shows and what it
 * changes. The cursor arithmetic and icon places are tested as plain functions; the other tests
 * build a hero in a test world, tap keys, and read back the menu, its state machine and the hero.
 * The menu shares gPlayerData, gTimeManager and gSceneManager with the rest of the game, so a test
 * sets points, levels or blockers there and looks for the effect in the menu's texts and state.
 * The last test checks layout only, comparing the ink of the three hints with the panel's
 * measurements.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/Props.h"
#include "player/PlayerMenu.h"
#include "support/PlayerWorld.h"
#include "support/TextInk.h"

using namespace namePlayerMenu;

// Indices 0 to 4 run down the left column and 5 to 9 down the right, so a sideways move is a step
// of 5 and a vertical one a step of 1. From 4, right gives 9. From 5, up stays at 5, because 4 is
// the foot of the other column and not the slot above.
TEST(SkillCursorTest, MovesWithinTwoColumnsOfFiveWithoutWrapping)
{
    struct Case
    {
        int from;
        bool left, right, up, down;
        int to;
    };
    const Case cases[] = {
        {4, false, false, false, true, 4}, {4, false, true, false, false, 9}, {5, true, false, false, false, 0},
        {5, false, false, true, false, 5}, {0, true, false, false, false, 0}, {9, false, true, false, false, 9},
        {2, false, false, true, false, 1}, {7, false, false, false, true, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveSkillCursor(c.from, c.left, c.right, c.up, c.down), c.to) << "from " << c.from;

    EXPECT_FLOAT_EQ(SkillIconPlace(0).x, -2.0f);
    EXPECT_FLOAT_EQ(SkillIconPlace(4).y, -9.0f);
    // Index 7 is the third row of the right column (7 - 5 = 2), so it proves that both coordinates
    // come from the split into column and row.
    EXPECT_FLOAT_EQ(SkillIconPlace(7).x, 21.8f);
    EXPECT_FLOAT_EQ(SkillIconPlace(7).y, 2.5f);
}

namespace
{
class PlayerMenuTest : public PlayerWorld
{
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        MakePlayer();
        Frames(3);
    }

    PlayerMenu& Menu() { return player->menu; }
    // This is the menu's own machine, separate from player->stateMachine, which runs the hero and
    // is paused while the menu is open.
    std::string MenuState() const { return player->menu.machine->current->name; }
};
}

TEST_F(PlayerMenuTest, OpensOnTheReleaseOfQAndFreezesTheWorld)
{
    // Holding Q for several frames must not open the menu; the frame after the release does.
    Hold(KEY_Q);
    Frames(3);
    EXPECT_FALSE(Menu().isOpen);
    Let(KEY_Q);
    Frame();
    ASSERT_TRUE(Menu().isOpen);
    EXPECT_EQ(MenuState(), "PlayerMenu_BodyMenu");
    EXPECT_EQ(gTimeManager.timeScale, 0.0f);
    EXPECT_TRUE(player->stateMachine->paused);
    EXPECT_FALSE(Menu().background->IsFlagSet(HIDDEN));
    EXPECT_TRUE(Menu().statsTitle.visible);
    EXPECT_EQ(Menu().levelText.text, "LEVEL 1");
    EXPECT_EQ(Menu().hpValue.text, "200");

    // The same key that declines in the body menu closes it, and closing has to undo every part of
    // the freeze: time scale, paused hero and visible background.
    Tap(KEY_NUMPAD_5);
    EXPECT_FALSE(Menu().isOpen);
    EXPECT_EQ(gTimeManager.timeScale, 1.0f);
    EXPECT_FALSE(player->stateMachine->paused);
    EXPECT_TRUE(Menu().background->IsFlagSet(HIDDEN));
}

TEST_F(PlayerMenuTest, StaysShutWhileThePauseMenuIsOpenOrATitleShows)
{
    // Each blocker is lifted before the next one is set, so every refusal has exactly one cause.
    // The final tap, with all three gone, shows that the earlier taps failed because of the
    // blockers and not because of the key.
    gSceneManager.isPauseMenuOpen = [] { return true; };
    Tap(KEY_Q);
    EXPECT_FALSE(Menu().isOpen);
    gSceneManager.isPauseMenuOpen = nullptr;
    Menu().enabled = false;
    Tap(KEY_Q);
    EXPECT_FALSE(Menu().isOpen);
    Menu().enabled = true;

    gSceneManager.ShowAreaTitle("Cave", 0xFFFFFF);
    Tap(KEY_Q);
    EXPECT_FALSE(Menu().isOpen);
    gSceneManager.areaTitle.Cancel();
    Tap(KEY_Q);
    EXPECT_TRUE(Menu().isOpen) << "once the title has gone";
}

TEST_F(PlayerMenuTest, SpendsAPointOnlyWhenTheAnswerIsYes)
{
    Tap(KEY_Q);
    ASSERT_TRUE(Menu().isOpen);
    Tap(KEY_NUMPAD_4);
    EXPECT_EQ(MenuState(), "PlayerMenu_BodyMenu"); // no points to spend

    gPlayerData.SkillPoints = 2;
    // One key both opens the prompt and answers it. With "No" selected first, a double tap falls
    // back to the body menu and both points survive.
    Tap(KEY_NUMPAD_4);
    ASSERT_EQ(MenuState(), "LevelingSkill");
    EXPECT_TRUE(Menu().promptText.visible);
    Tap(KEY_NUMPAD_4); // "No" is selected first
    EXPECT_EQ(MenuState(), "PlayerMenu_BodyMenu");
    EXPECT_EQ(gPlayerData.SkillPoints, 2);

    Tap(KEY_NUMPAD_4);
    // S moves the choice to "Yes", and the chosen word is the one drawn larger.
    Tap(KEY_S);
    EXPECT_TRUE(Menu().confirm);
    EXPECT_FLOAT_EQ(Menu().yesText.scale.x, 2.0f);
    Tap(KEY_NUMPAD_5); // cancel does nothing in the prompt
    EXPECT_EQ(MenuState(), "LevelingSkill");
    Tap(KEY_NUMPAD_4);
    // The cursor has not moved from slot 0, which is the soul capacity skill. One level costs one
    // point, so the skill goes from 0 to 1 and the points from 2 to 1.
    EXPECT_EQ(gPlayerData.skills[PlayerSkill::SOUL_CAPACITY], 1);
    EXPECT_EQ(gPlayerData.SkillPoints, 1);
    EXPECT_EQ(Menu().bars[0]->animationName, "change");
    EXPECT_EQ(Menu().skillPoints.text, "Skill Points : 1");

    // Q closes the menu first, because the paused hero cannot pick up the new level until the
    // world runs again.
    Tap(KEY_Q);
    Frames(2);
    EXPECT_EQ(player->souls.capacity, 5u); // the hero takes the new skill on its next update
}

TEST_F(PlayerMenuTest, ASkillAtItsTopLevelCannotRise)
{
    // Level 2 is this skill's top. The three spare points make sure that only the level can be the
    // reason for the refusal.
    gPlayerData.skills[PlayerSkill::SOUL_CAPACITY] = 2;
    gPlayerData.SkillPoints = 3;
    Tap(KEY_Q);
    Tap(KEY_NUMPAD_4);
    EXPECT_EQ(MenuState(), "PlayerMenu_BodyMenu");
    // The same points do open the prompt for the skill in slot 5, so the limit belongs to the
    // single skill and not to the menu.
    Tap(KEY_D);
    EXPECT_EQ(Menu().cursor, 5);
    EXPECT_EQ(Menu().skillName.text, "TOUGHEN BODY");
    Tap(KEY_NUMPAD_4);
    EXPECT_EQ(MenuState(), "LevelingSkill");
}

TEST_F(PlayerMenuTest, TheNextLevelShowsTheEXPStillToGoUntilTheTopLevelThenMax)
{
    gPlayerData.AddExp(50);
    Tap(KEY_Q);
    ASSERT_TRUE(Menu().isOpen);
    EXPECT_EQ(Menu().expValue.text, "50 / 100");
    Tap(KEY_Q);
    // Far more than all levels need, so the level has to stop at the maximum, and there is no next
    // level left to count towards.
    gPlayerData.AddExp(1000000);
    ASSERT_EQ(gPlayerData.Level, kMaxCharacterLevel);
    Tap(KEY_Q);
    ASSERT_TRUE(Menu().isOpen);
    EXPECT_EQ(Menu().levelText.text, "LEVEL 10");
    EXPECT_EQ(Menu().expValue.text, "MAX");
}

TEST_F(PlayerMenuTest, TheHintsLieApartBetweenThePanelsAndTheGoldBorder)
{
    // The panel's picture: its boxes end 20.5 below the middle of the screen, and the inner edge of
    // its gold border runs 23.25 below it and 38.25 to either side. A glyph's ink is 50/64 of its cell.
    constexpr float kBoxesBottom = -20.5f;
    constexpr float kBorderBottom = -23.25f;
    constexpr float kBorderSide = 38.25f;
    constexpr float kInkHalfHeight = 0.39f; // of the glyph size
    struct Box
    {
        float left, right, bottom, top;
    };
    const GlyphTable glyphs = ShippedGlyphs();
    Tap(KEY_Q);
    ASSERT_TRUE(Menu().isOpen);
    std::vector<std::pair<const TextItem*, Box>> hints;
    for (const TextItem* hint : {&Menu().navigateHint, &Menu().selectHint, &Menu().cancelHint})
    {
        ASSERT_TRUE(hint->visible) << hint->text;
        const Span ink = InkOf(*hint, glyphs);
        // The ink fills 50/64 of the cell, half of which is 0.39 above and below the middle. A
        // hint at scale 2 therefore reaches 0.78 each way from its position.
        const float halfHeight = kInkHalfHeight * hint->scale.y;
        const Box box{ink.left, ink.right, hint->position.y - halfHeight, hint->position.y + halfHeight};
        EXPECT_LT(box.top, kBoxesBottom) << hint->text;
        EXPECT_GT(box.bottom, kBorderBottom) << hint->text;
        EXPECT_GT(box.left, -kBorderSide) << hint->text;
        EXPECT_LT(box.right, kBorderSide) << hint->text;
        // Each hint is compared only with those stored before it, which covers every pair once and
        // never sets a hint against itself.
        for (const auto& [other, otherBox] : hints)
        {
            // A gap on any one side is enough to part two boxes. The comparisons are strict, so
            // boxes whose edges just touch count as overlapping.
            const bool apart = box.right < otherBox.left || otherBox.right < box.left || box.top < otherBox.bottom ||
                               otherBox.top < box.bottom;
            EXPECT_TRUE(apart) << hint->text << " over " << other->text;
        }
        hints.emplace_back(hint, box);
    }
}
