// The particle editor driven as a person would: a setting typed into the bar changes the running
// emitter, the export button's dialog takes a file name and, once asked, replaces the older effect of
// that name, and the written effect reads back through the game's own effect reader as the golden
// file has it.
#include <gtest/gtest.h>

#include "data/ParticleFile.h"
#include "editors/CaughtBoxes.h"
#include "editors/EditorRun.h"
#include "editors/ParticleEditor.h"
#include "data/TempFolder.h"

namespace
{
constexpr int kSettled = 80; // the fade-in is over
}

TEST(ParticleEditorUiTest, TypedLifeTimeRunsLiveAndIsExportedAndReadBack)
{
    TempFolder folder;
    const std::string exported = folder.Path() + "flare.json";
    folder.Write("flare.json", "an older effect");
    std::string question;
    float liveLifeTime = 0.0f;
    Vector3 firstEmitterAt;

    InputScript script;
    script.ClickItem(kSettled, "myBar", "LifeTime")
        .TypeLine(kSettled + 8, "2.5")
        .PressKey(kSettled + 14, SDL_SCANCODE_LEFT)
        .At(kSettled + 20, [&] {
            liveLifeTime = gParticleEditEmitter->config.LifeTime;
            firstEmitterAt = gParticleEditEmitter->position;
        })
        .Screenshot(kSettled + 30, "particle_editor.png")
        .ClickItem(kSettled + 40, "myBar", "ExportParticle")
        .Screenshot(kSettled + 48, "particle_editor_export.png")
        .TypeLine(kSettled + 50, folder.Path() + "flare") // the ending comes with the export
        .At(kSettled + 56, [&] { question = platform::TweakBarOpenQuestion(); })
        .PressKey(kSettled + 57, SDL_SCANCODE_RETURN);
    {
        const CaughtBoxes boxes;
        script.Run(GS_PARTICLE_EDITOR, kSettled + 76, folder.Path() + "save.txt");
        EXPECT_TRUE(boxes.Has("Exported to:\n" + exported)) << "the export says where it wrote";
    }

    EXPECT_EQ(question, exported + " exists. Replace it?");

    EXPECT_FLOAT_EQ(liveLifeTime, 2.5f) << "the running emitter takes the typed value at once";
    EXPECT_FLOAT_EQ(firstEmitterAt.x, -30.0f) << "Left puts the emitter at its fixed place";

    ParticleConfig read;
    LoadParticleData(exported, read);
    EXPECT_FLOAT_EQ(read.LifeTime, 2.5f);
    EXPECT_EQ(read.TextureType, 103);
    EXPECT_EQ(ReadWholeFile(exported), ReadWholeFile("tests/editors/golden/particle_export.json"));
}
