// The editors' keys switch between the editors and the title through a fade; each switch ends the
// bars of the editor left, with whatever they had opened or were asked, and starts those of the one
// entered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LevelFileWriter.h"
#include "data/TempFolder.h"
#include "editors/EditorRun.h"
#include "platform/FileDialog.h"

namespace
{
constexpr int kFade = 90; // frames for a fade out and the next state's fade in

struct Visit
{
    GameStateId state;
    bool bars;
    bool barOfTheEditor;
};
}

TEST(EditorSwitchUiTest, FunctionKeysAndCommaWalkBetweenTheEditorsAndTheTitle)
{
    TempFolder folder;
    std::vector<Visit> visits;
    auto record = [&](const char* bar, const char* item) {
        return [&visits, bar, item] {
            platform::TweakItemBox box;
            visits.push_back({gGameStateManager.currentState, platform::TweakBarActive(),
                              platform::TweakBarFindItem(bar, item, box)});
        };
    };

    InputScript script;
    int f = kFade;
    script.At(f, record("myBar", "GenerateTexture"));
    script.PressKey(f += 1, SDL_SCANCODE_F9);
    script.At(f += kFade, record("myBar", "LoadParticle"));
    script.PressKey(f += 1, SDL_SCANCODE_F7);
    script.At(f += kFade, record("myBar", "LoadParticle")); // not read here
    script.PressKey(f += 1, SDL_SCANCODE_COMMA);
    script.At(f += kFade, record("myBar", "GenerateTexture"));
    script.PressKey(f += 1, SDL_SCANCODE_F7);
    script.At(f += kFade, record("mapBar", "LoadMap"));
    script.PressKey(f += 1, SDL_SCANCODE_F3);
    script.At(f += kFade, record("mapBar", "LoadMap"));
    script.Run(GS_SPRITE_EDITOR, f + 2, folder.Path() + "save.txt");

    const Visit expected[] = {
        {GS_SPRITE_EDITOR, true, true},   {GS_PARTICLE_EDITOR, true, true}, {GS_PARTICLE_EDITOR, true, true},
        {GS_SPRITE_EDITOR, true, true},   {GS_LEVEL_EDITOR, true, true},    {GS_TITLE, false, false},
    };
    ASSERT_EQ(visits.size(), std::size(expected));
    for (size_t i = 0; i < visits.size(); ++i)
    {
        EXPECT_EQ(visits[i].state, expected[i].state) << "visit " << i;
        EXPECT_EQ(visits[i].bars, expected[i].bars) << "visit " << i;
        EXPECT_EQ(visits[i].barOfTheEditor, expected[i].barOfTheEditor) << "visit " << i;
    }
}

namespace
{
struct AfterTheSwitch
{
    GameStateId state = GS_TITLE;
    bool dialogOpen = true;
    std::string question = "unread";
};

// A line is drawn in the level editor, F8 starts the fade to the sprite editor, and during the fade
// the map bar's button is clicked; in the sprite editor a designer then types a name of the level and
// presses Enter twice, as for a dialog and its question.
AfterTheSwitch ClickDuringTheFade(const char* button, const std::string& typed, const TempFolder& folder)
{
    AfterTheSwitch seen;
    InputScript script;
    int f = kFade;
    script.ClickItem(f, "collisionBar", "CreateCollisionLine");
    script.ClickAt(f += 6, 560, 500);
    script.ClickAt(f += 6, 720, 500);
    script.ClickAt(f += 6, 720, 500, SDL_BUTTON_RIGHT);
    script.ClickItem(f += 6, "collisionBar", "CreateCollisionLine");
    script.PressKey(f += 6, SDL_SCANCODE_F8);
    script.ClickItem(f += 10, "mapBar", button);
    script.Screenshot(f + 20, std::string("editor_fade_after_") + button + ".png");
    script.At(f += kFade, [&seen] {
        seen.state = gGameStateManager.currentState;
        seen.dialogOpen = platform::ActiveFileDialog() != nullptr;
    });
    script.TypeLine(f += 2, typed);
    script.At(f += 6, [&seen] { seen.question = platform::TweakBarOpenQuestion(); });
    script.PressKey(f += 1, SDL_SCANCODE_RETURN);
    script.Run(GS_LEVEL_EDITOR, f + 10, folder.Path() + "save.txt");
    return seen;
}
}

// What a button of the editor being left starts must never reach the editor entered: the bars take no
// clicks once the fade has begun, and a dialog still open ends with the bars.
TEST(EditorSwitchUiTest, ExportClickedDuringTheFadeWritesNothing)
{
    TempFolder folder;
    const std::string base = folder.Path() + "edtest1";
    for (const std::string& file : LevelFilePaths(base))
        folder.Write(file.substr(folder.Path().size()), "a level of the designer's");

    const AfterTheSwitch seen = ClickDuringTheFade("ExportMap", base, folder);

    EXPECT_EQ(seen.state, GS_SPRITE_EDITOR);
    EXPECT_FALSE(seen.dialogOpen);
    EXPECT_EQ(seen.question, "");
    for (const std::string& file : LevelFilePaths(base))
        EXPECT_EQ(ReadWholeFile(file), "a level of the designer's") << file;
}

TEST(EditorSwitchUiTest, LoadMapClickedDuringTheFadeLoadsNothingIntoTheSpriteEditor)
{
    TempFolder folder;
    const std::string base = folder.Path() + "edtest1";
    for (const std::string& file : LevelFilePaths(base))
        folder.Write(file.substr(folder.Path().size()), "{}");

    const AfterTheSwitch seen = ClickDuringTheFade("LoadMap", base + "_Props.json", folder);

    EXPECT_EQ(seen.state, GS_SPRITE_EDITOR);
    EXPECT_FALSE(seen.dialogOpen);
    EXPECT_EQ(seen.question, "");
}
