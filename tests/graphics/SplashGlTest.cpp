// The start-up splash under a display: both logos in turn, then "LOADING" while the loader is busy,
// then everything fades out and the splash ends. Time comes from a fake clock, a tenth of a second a
// pass, so the whole timeline runs in a couple of seconds.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/TempFolder.h"
#include "engine/Engine.h"
#include "engine/GameObjectManager.h"
#include "engine/TimeManager.h"
#include "graphics/FontManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceLoader.h"
#include "graphics/ScreenPixels.h"
#include "graphics/Splash.h"
#include "support/FakePlatform.h"

namespace
{
constexpr double kPass = 0.1; // seconds of game time per splash pass

class SplashGlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        gEngine.ReadConfigFile(gEngine.configPath);
        gEngine.config["fullScreen"] = "0";
        gEngine.config["screenWidth"] = "640";
        gEngine.config["screenHeight"] = "400";
        gEngine.config["spriteDataPath"] = emptySprites.Path();
        gTimeManager.StartUp();
        gGraphicsManager.StartUp();
        ASSERT_TRUE(gGraphicsManager.HasDevice());
        gFontManager.StartUp();
        // The start-up files and the font, loaded as the first start-up does before its splash.
        gResourceManager.firstStartUp = false;
        gResourceManager.StartUp();
        gResourceManager.firstStartUp = true;
    }

    void TearDown() override
    {
        gIsLoading.store(false);
        gResourceManager.firstStartUp = false;
        gGameObjectManager.DestroyAll(true);
        gResourceManager.ReleaseAll();
        gGraphicsManager.ShutDown();
        gTimeManager.ShutDown();
    }

    // Runs passes until the timeline reaches the time given; the last one is captured.
    platform::Image RunUntil(StartupSplash& splash, double seconds)
    {
        platform::Image image;
        while (elapsed + kPass < seconds)
            Pass(splash, nullptr);
        Pass(splash, &image);
        return image;
    }

    bool Pass(StartupSplash& splash, platform::Image* capture)
    {
        clock.Advance(kPass);
        elapsed += kPass;
        gGraphicsManager.CaptureNextFrame(capture);
        return splash.Frame();
    }

    FakeClock clock;
    TempFolder emptySprites;
    double elapsed = 0.0;
};

int LogoPixels(const platform::Image& frame)
{
    return BrightPixels(frame, -30.0f, -7.0f, 30.0f, 7.0f);
}

int LoadingPixels(const platform::Image& frame)
{
    return BrightPixels(frame, 23.0f, -21.5f, 50.0f, -18.5f);
}
}

TEST_F(SplashGlTest, ShowsBothLogosThenLoadingUntilTheLoaderIsDone)
{
    ResourceLoader loader(gResourceManager);
    gIsLoading.store(true); // a loader that is still busy
    {
        StartupSplash splash(loader);
        ASSERT_NE(splash.logos[0], nullptr);
        ASSERT_NE(splash.logos[1], nullptr);

        const platform::Image first = RunUntil(splash, 2.5);
        SaveArtifact(first, "splash_first_logo.png");
        EXPECT_GT(LogoPixels(first), 500);
        EXPECT_FLOAT_EQ(splash.logos[0]->alpha, 1.0f);
        EXPECT_EQ(splash.logos[1]->alpha, 0.0f);

        const platform::Image second = RunUntil(splash, 7.5);
        SaveArtifact(second, "splash_second_logo.png");
        EXPECT_GT(LogoPixels(second), 500);
        EXPECT_LE(splash.logos[0]->alpha, 0.0f);
        EXPECT_FLOAT_EQ(splash.logos[1]->alpha, 1.0f);
        EXPECT_EQ(LoadingPixels(second), 0);

        const platform::Image loading = RunUntil(splash, 12.5);
        SaveArtifact(loading, "splash_loading.png");
        EXPECT_GT(LoadingPixels(loading), 50);
        EXPECT_EQ(LogoPixels(loading), 0);
        EXPECT_FALSE(splash.timeline.done);

        gIsLoading.store(false); // the loader finishes
        int passes = 0;
        while (!Pass(splash, nullptr) && passes < 30)
            ++passes;
        EXPECT_TRUE(splash.timeline.done);
        EXPECT_LE(passes, 11); // the text fades out over about a second
    }
    // The text item and the logos go with the splash: no later frame tests or draws them.
    const auto& texts = gFontManager.textList;
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const TextItem* t) { return t->text.rfind("LOADING", 0) == 0; }));
    EXPECT_TRUE(gGameObjectManager.AllObjects.empty());
    EXPECT_TRUE(gGameObjectManager.DrawableObjects.empty());
    gGameObjectManager.FlushDestroyQueue();
}
