#include <gtest/gtest.h>

#include "engine/Props.h"
#include "menus/Menu.h"
#include "menus/TitleState.h"
#include "support/MenuWorld.h"

namespace
{
TEST(LoadGameStateTest, ResumesLevelsTwoToNineteenAndStartsTheTutorialOtherwise)
{
    const struct
    {
        unsigned saved;
        int state;
    } cases[] = {{0, GS_TUTORIAL},    {1, GS_TUTORIAL},        {2, GS_LEVEL1_PART1}, {5, GS_LEVEL1_PART4},
                 {17, GS_CITY_TRAIN}, {18, GS_CITY_BOSS1},     {19, GS_CITY_BOSS2},  {20, GS_TUTORIAL},
                 {21, GS_TUTORIAL},   {27, GS_TUTORIAL},       {4294967295u, GS_TUTORIAL}};
    for (const auto& c : cases)
        EXPECT_EQ(nameMenu::LoadGameState(c.saved), c.state) << "saved level " << c.saved;
}

// The title state run through its own row, as the game-state loop runs it.
class TitleMenuTest : public MenuWorld
{
protected:
    void SetUp() override
    {
        MenuWorld::SetUp();
        gPlayerData.savePath = gPlayerData.savePath + ".menu";
        for (int& row : nameMenu::Menu::rememberedRows)
            row = 0;
        title = GetGameStateRow(GS_TITLE);
        title.init();
    }

    void TearDown() override
    {
        title.free();
        std::remove(gPlayerData.savePath.c_str());
        MenuWorld::TearDown();
    }

    void TitleFrame()
    {
        clock.Advance(kFrame);
        gEngine.UpdateAll();
        title.update();
        gInputManager.BeginFrame();
    }
    void Press(int key)
    {
        Hold(key);
        TitleFrame();
        Let(key);
        TitleFrame();
    }
    nameMenu::Menu& Menu() { return *gMainMenu; }
    std::string Page() { return Menu().stateMachine->current->name; }
    // Through the intro with a key for each scene.
    void ReachMainPage()
    {
        for (int i = 0; i < 4 && Page() != "MainMenu"; ++i)
            Press(KEY_A);
        ASSERT_EQ(Page(), "MainMenu");
    }
    // Frames until the game state changes, at most three seconds.
    void RunFade()
    {
        for (int i = 0; i < 180 && gGameStateManager.nextState == gGameStateManager.currentState; ++i)
            TitleFrame();
    }

    GameStateFunctions title;
};

TEST_F(TitleMenuTest, TheCursorWrapsAroundTheMainPage)
{
    ReachMainPage();
    EXPECT_EQ(Menu().row, 0);
    Press(KEY_UP);
    EXPECT_EQ(Menu().row, 4);
    Press(KEY_DOWN);
    EXPECT_EQ(Menu().row, 0);
    Press(KEY_DOWN);
    Press(KEY_DOWN);
    EXPECT_EQ(Menu().row, 2);
    Press(KEY_ENTER);
    EXPECT_EQ(Page(), "OptionMenu");
    EXPECT_EQ(Menu().row, 0);
}

TEST_F(TitleMenuTest, LoadGameResumesTheSavedLevelAndLocksTheMenuDuringItsFade)
{
    gPlayerData.saveEnabled = true;
    gPlayerData.Saved_Level = GS_LEVEL1_PART4;
    gPlayerData.Save();
    gPlayerData.Saved_Level = GS_TITLE;
    ReachMainPage();
    Press(KEY_DOWN);
    Press(KEY_ENTER);
    EXPECT_TRUE(gSceneManager.StateFadePending());
    // A second choice while the screen darkens: up to NEW GAME and confirm. It must not start a new
    // game (which would write a fresh save) nor change where the fade leads.
    Press(KEY_UP);
    EXPECT_EQ(Menu().row, 1);
    Press(KEY_ENTER);
    RunFade();
    EXPECT_EQ(gGameStateManager.nextState, GS_LEVEL1_PART4);
    EXPECT_EQ(gPlayerData.Saved_Level, static_cast<unsigned>(GS_LEVEL1_PART4));
}

TEST_F(TitleMenuTest, NoReturnsToTheMainPageAndYesQuits)
{
    ReachMainPage();
    Press(KEY_UP);
    Press(KEY_ENTER);
    ASSERT_EQ(Page(), "ConfimationMenu");
    Press(KEY_DOWN);
    Press(KEY_ENTER);
    EXPECT_EQ(Page(), "MainMenu");
    EXPECT_EQ(Menu().row, 0);
    Press(KEY_UP);
    Press(KEY_ENTER);
    Press(KEY_ENTER);
    RunFade();
    EXPECT_EQ(gGameStateManager.nextState, GS_QUIT);
}

TEST_F(TitleMenuTest, LeftLowersAVolumeOnTheSoundPageAndMutesItAtTheBottom)
{
    gSoundManager.masterVolume.setting = gSoundManager.masterVolume.volume = 0.1f;
    ReachMainPage();
    Press(KEY_DOWN);
    Press(KEY_DOWN);
    Press(KEY_ENTER);
    Press(KEY_ENTER);
    ASSERT_EQ(Page(), "SoundMenu");
    Press(KEY_LEFT);
    EXPECT_EQ(gSoundManager.masterVolume.setting, 0.0f);
    EXPECT_TRUE(gSoundManager.masterMuted);
    EXPECT_EQ(Menu().texts[12].colour, 0xC90000u);
    for (int i = 0; i < 12; ++i)
        Press(KEY_RIGHT);
    EXPECT_EQ(gSoundManager.masterVolume.setting, 1.0f);
    EXPECT_FALSE(gSoundManager.masterMuted);
    EXPECT_EQ(Menu().texts[12].colour, 0x32C900u);
    // The gauge grows from the bar's left edge to the full width.
    for (int i = 0; i < 60; ++i)
        TitleFrame();
    EXPECT_NEAR(Menu().volumeBars[0]->scale.x, 30.0f, 0.5f);
    EXPECT_NEAR(Menu().volumeBars[0]->position.x, -20.0f, 0.5f);
}
}
