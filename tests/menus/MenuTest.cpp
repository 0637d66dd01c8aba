#include <gtest/gtest.h>

#include <vector>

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
    void OpenSoundPage()
    {
        ReachMainPage();
        Press(KEY_DOWN);
        Press(KEY_DOWN);
        Press(KEY_ENTER);
        Press(KEY_ENTER);
        ASSERT_EQ(Page(), "SoundMenu");
    }
    void GoToRow(int wanted)
    {
        if (Page() != "SoundMenu")
            OpenSoundPage();
        for (int i = 0; i < 7 && Menu().row != wanted; ++i)
            Press(KEY_DOWN);
        ASSERT_EQ(Menu().row, wanted);
    }
    // Away to another state through the fade, and back into the title's opening, which fades in from
    // black.
    void LeaveAndComeBack()
    {
        gSceneManager.FadeToState(GS_TUTORIAL, 0.0f);
        RunFade();
        ASSERT_EQ(gGameStateManager.nextState, GS_TUTORIAL);
        title.free();
        gGameStateManager.nextState = GS_TITLE;
        title.init();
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
    OpenSoundPage();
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

// Whatever comes between a mute and its unmute, the volume comes back to the level the player chose,
// and the gauge stands where the volume is heard.
TEST_F(TitleMenuTest, AnUnmuteBringsBackTheChosenLevelAndTheGaugeShowsIt)
{
    enum Kind
    {
        MuteRow,     // confirm on the GLOBAL mute row
        Switch,      // the master mute switch flipped at once, as either menu's row flips it
        Lower,       // left on the GLOBAL volume row, count times
        Wait,        // count frames
        ChangeState, // away through a fade, and the title again
    };
    struct Step
    {
        Kind kind;
        int count = 0;
    };
    const struct
    {
        const char* name;
        std::vector<Step> steps;
        float heard;
    } cases[] = {
        {"mute, a change of state, unmute", {{MuteRow}, {Wait, 60}, {ChangeState}, {MuteRow}}, 1.0f},
        {"at 0.6: mute, a change of state, unmute", {{Lower, 4}, {MuteRow}, {Wait, 60}, {ChangeState}, {MuteRow}}, 0.6f},
        {"mute, unmute and mute again within the fade, unmute",
         {{MuteRow}, {Wait, 30}, {MuteRow}, {MuteRow}, {Wait, 15}, {MuteRow}},
         1.0f},
        {"mute while a change of state fades the volume back in, unmute",
         {{ChangeState}, {Wait, 20}, {Switch}, {Wait, 60}, {MuteRow}},
         1.0f},
        {"the volume stepped down to 0, then the mute row, then a change of state",
         {{Lower, 10}, {Wait, 60}, {MuteRow}, {Wait, 60}, {ChangeState}},
         1.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        nameSoundManager::SoundManager::VolumeControl& master = gSoundManager.masterVolume;
        master = {1.0f, 1.0f, 1.0f};
        gSoundManager.masterMuted = false;
        gGameStateManager.currentState = gGameStateManager.nextState = GS_TITLE;
        gProcessManager.tweens.clear(); // as a change of state leaves them
        title.free();
        title.init();
        OpenSoundPage();
        for (int i = 0; i < 90; ++i) // the title has faded in
            TitleFrame();
        for (const Step& step : c.steps)
        {
            switch (step.kind)
            {
            case MuteRow:
                GoToRow(3);
                Press(KEY_ENTER);
                break;
            case Switch:
                gSoundManager.ToggleMasterMute();
                break;
            case Lower:
                GoToRow(0);
                for (int i = 0; i < step.count; ++i)
                    Press(KEY_LEFT);
                break;
            case Wait:
                for (int i = 0; i < step.count; ++i)
                    TitleFrame();
                break;
            case ChangeState:
                LeaveAndComeBack();
                break;
            }
        }
        if (Page() != "SoundMenu")
            OpenSoundPage();
        for (int i = 0; i < 150; ++i)
            TitleFrame();
        gSoundManager.Update();
        EXPECT_FALSE(gSoundManager.masterMuted);
        EXPECT_NEAR(gSoundManager.musicGroup->GetVolume(), c.heard, 0.01f) << "the music as heard";
        EXPECT_NEAR(master.volume, c.heard, 0.01f);
        EXPECT_NEAR(master.setting, c.heard, 0.01f);
        EXPECT_NEAR(Menu().volumeBars[0]->scale.x, 30.0f * c.heard, 0.5f) << "the gauge";
        EXPECT_EQ(Menu().texts[12].colour, 0x32C900u);
    }
}
}
