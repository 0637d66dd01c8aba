// The open dialog drawn through the tweak bars in a real window: it shows over the scene while open
// and is gone once cancelled.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObjectManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceManager.h"
#include "platform/FileDialog.h"
#include "platform/Image.h"
#include "platform/TweakBar.h"
#include "support/Artifacts.h"

namespace
{
// Draws one frame and returns its pixels. The capture is asked for before RenderFrame, which has
// to fill the image before it returns, because the pointer given is to a local.
platform::Image DrawFrame()
{
    platform::Image image;
    gGraphicsManager.BeginScene();
    gGameObjectManager.DrawWorldLayers();
    gGraphicsManager.CaptureNextFrame(&image);
    gGraphicsManager.RenderFrame();
    return image;
}
}

TEST(FileDialogGlTest, OpenDialogShowsOverTheSceneUntilCancelled)
{
    gEngine.config["fullScreen"] = "0";
    gEngine.config["screenWidth"] = "640";
    gEngine.config["screenHeight"] = "400";
    gGraphicsManager.StartUp();
    gGraphicsManager.InitAntTweakBar();
    ASSERT_TRUE(gGraphicsManager.tweakBarsActive);
    const platform::Image plain = DrawFrame();

    bool called = false;
    platform::ChooseOpenFile("./bin/leveldata", [&](const std::optional<std::string>& path) {
        called = true;
        EXPECT_FALSE(path.has_value());
    });
    // One frame is drawn and dropped, so the dialog has had a frame to open before its picture
    // counts.
    DrawFrame();
    const platform::Image open = DrawFrame();
    SaveArtifact(open, "file_dialog.png");
    EXPECT_NE(open.pixels, plain.pixels);

    platform::ActiveFileDialog()->Cancel();
    EXPECT_TRUE(called);
    DrawFrame();
    // The whole pixel buffer is compared, so anything moving in the scene would fail this as well.
    EXPECT_EQ(DrawFrame().pixels, plain.pixels);

    // TweakBarTerminate is called directly here, so the graphics manager's own flag has to be
    // cleared by hand.
    platform::TweakBarTerminate();
    gGraphicsManager.tweakBarsActive = false;
    gGraphicsManager.ShutDown();
}
