// The title screen and the pause menu as a player sees them: the whole game run under a display with
// recorded keys, a picture of each kept as an artifact.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/TempFolder.h"
#include "editors/EditorRun.h"
#include "engine/StateMachine.h"
#include "graphics/ScreenPixels.h"
#include "graphics/SceneManager.h"
#include "menus/Menu.h"
#include "menus/PauseMenu.h"
#include "menus/TitleState.h"

namespace
{
std::string SavePath(const char* name)
{
    const char* folder = std::getenv("QRV_TEST_ARTIFACTS");
    return std::string(folder ? folder : "/tmp") + "/" + name;
}

// Keeps the frame shown at a step, for the checks after the run.
InputScript& Capture(InputScript& script, int frame, platform::Image& image)
{
    return script.At(frame, [&image] { gGraphicsManager.CaptureNextFrame(&image); });
}

// Runs the title through the gamepad picture and the intro's three scenes; the main menu's page and
// picture as they then stand.
void RunToTheMainMenu(InputScript& script, const char* saveName, std::string& page, platform::Image& picture)
{
    script.PressKey(40, SDL_SCANCODE_A).PressKey(100, SDL_SCANCODE_A).PressKey(140, SDL_SCANCODE_A);
    script.PressKey(180, SDL_SCANCODE_A);
    script.At(300, [&page] { page = gMainMenu->stateMachine->current->name; });
    Capture(script, 300, picture);
    script.Run(GS_TITLE, 310, SavePath(saveName));
}

void ExpectTheMainMenuArt(const platform::Image& picture)
{
    ASSERT_GT(picture.width, 0);
    // The five rows of the main page stand out on the dark panel at the left.
    EXPECT_GT(BrightPixels(picture, -30.0f, -14.0f, -10.0f, 1.5f), 200);
    // The logo sits above them.
    EXPECT_GT(BrightPixels(picture, -34.0f, 10.0f, -6.0f, 14.5f), 100);
}

TEST(MenuScreensGlTest, TheTitleIntroEndsOnTheMainMenu)
{
    platform::Image picture;
    std::string page;
    InputScript script;
    RunToTheMainMenu(script, "title_screen_save.txt", page, picture);

    EXPECT_EQ(page, "MainMenu");
    SaveArtifact(picture, "title-main-menu.png");
    ExpectTheMainMenuArt(picture);
}

TEST(MenuScreensGlTest, ADescriptionThatDoesNotParseCostsTheTitleNoneOfItsArt)
{
    // The shipped descriptions behind one broken file that the scan meets first.
    TempFolder sprites;
    for (const auto& entry : std::filesystem::directory_iterator("./bin/data/sprite_data"))
        std::filesystem::copy_file(entry.path(), sprites.Path() + entry.path().filename().string());
    sprites.Write("0broken.json", "{\"Animation\": [{\"AnimationName\": \"run\"x\"}]");
    platform::Image picture;
    std::string page;
    InputScript script;
    script.Config("spriteDataPath", sprites.Path());
    RunToTheMainMenu(script, "title_broken_sprite_save.txt", page, picture);

    EXPECT_EQ(page, "MainMenu");
    SaveArtifact(picture, "title-after-broken-description.png");
    ExpectTheMainMenuArt(picture);
}

TEST(MenuScreensGlTest, EscOpensThePauseMenuOverALevel)
{
    platform::Image picture;
    bool open = false;
    std::string cursor;
    InputScript script;
    script.PressKey(150, SDL_SCANCODE_ESCAPE);
    script.At(240, [&open, &cursor] {
        open = gSceneManager.pauseMenu->isOpen;
        cursor = gSceneManager.pauseMenu->stateMachine->current->name;
    });
    Capture(script, 240, picture);
    script.PressKey(250, SDL_SCANCODE_RETURN);
    script.Screenshot(300, "pause-menu-sound.png");
    // Closed from the sound page and opened again on SOUND: down to HOW TO PLAY, then to CREDITS.
    script.PressKey(310, SDL_SCANCODE_ESCAPE).PressKey(340, SDL_SCANCODE_ESCAPE);
    script.PressKey(380, SDL_SCANCODE_DOWN).PressKey(390, SDL_SCANCODE_DOWN).PressKey(400, SDL_SCANCODE_RETURN);
    script.Screenshot(450, "pause-menu-how-to-play.png");
    script.PressKey(460, SDL_SCANCODE_RETURN);
    script.PressKey(490, SDL_SCANCODE_DOWN).PressKey(500, SDL_SCANCODE_DOWN).PressKey(510, SDL_SCANCODE_DOWN);
    script.PressKey(520, SDL_SCANCODE_RETURN);
    script.Screenshot(620, "pause-menu-credits.png");
    script.Run(GS_LEVEL1_PART1, 630, SavePath("pause_menu_save.txt"));

    EXPECT_TRUE(open);
    ASSERT_GT(picture.width, 0);
    SaveArtifact(picture, "pause-menu.png");
    EXPECT_EQ(cursor, "SoundButtonState");
    // "PAUSED" and the rows on the panel at the right.
    EXPECT_GT(BrightPixels(picture, 6.0f, 9.0f, 36.0f, 13.0f), 100);
    EXPECT_GT(BrightPixels(picture, 19.0f, -13.0f, 38.0f, 4.0f), 200);
}
}
