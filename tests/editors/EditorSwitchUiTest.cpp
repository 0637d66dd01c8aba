// The editors' keys switch between the editors and the title through a fade; each switch ends the
// bars of the editor left and starts those of the one entered.
#include <gtest/gtest.h>

#include <vector>

#include "data/TempFolder.h"
#include "editors/EditorRun.h"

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
