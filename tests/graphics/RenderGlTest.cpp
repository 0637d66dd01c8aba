// Draws a small known scene through the whole frame (world layers into the scene target, the object
// mask, both refract passes, the blur pass, the screen-fixed overlay, the tweak bars, present) and
// checks the pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObjectManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceManager.h"
#include "platform/GlDevice.h"
#include "platform/Image.h"
#include "platform/TweakBar.h"
#include "support/Artifacts.h"
#include "support/TestSprite.h"

namespace
{
constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr int kSquares = 90; // frame 0 red, frame 1 white
constexpr int kRamp = 91;    // red rising from left to right over blue
constexpr int kPush = 92;    // a mask pushing towards +u
constexpr int kFramed = 93;  // a white 4 x 4 texel square amid 16 x 16 clear texels
constexpr float kCameraX = 5.0f;
constexpr Uint32 kWindowSettleMs = 20000; // a loaded display server can take its time over a resize
constexpr Uint32 kSettlePollMs = 10;

struct Rgb
{
    int r, g, b;
};

Rgb PixelAt(const platform::Image& image, int x, int y)
{
    const unsigned char* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// Screen pixel of a point in screen-fixed units, the view 60 units away showing about 79.5 x 49.7.
void ToPixel(float x, float y, int& px, int& py)
{
    const float halfHeight = 60.0f * std::tan(3.14159265f / 8.0f);
    const float halfWidth = halfHeight * 1.6f;
    const float sx = (kWidth / 2.0f) / halfWidth;
    const float sy = (kHeight / 2.0f) / halfHeight;
    px = static_cast<int>(std::lround(kWidth / 2.0f + x * sx));
    py = static_cast<int>(std::lround(kHeight / 2.0f - y * sy));
}

Rgb WorldPixel(const platform::Image& image, float x, float y)
{
    int px = 0;
    int py = 0;
    ToPixel(x - kCameraX, y, px, py);
    return PixelAt(image, px, py);
}

class RenderGlTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        gEngine.config["fullScreen"] = "0";
        gEngine.config["screenWidth"] = std::to_string(kWidth);
        gEngine.config["screenHeight"] = std::to_string(kHeight);
        gEngine.config["spriteDataPath"] = "./tests/data/render/";
        gEngine.config["spriteDataExt"] = ".json";
        gGraphicsManager.StartUp();
        // The splash of the first start-up has tests of its own; these load on the main thread.
        gResourceManager.firstStartUp = false;
        gResourceManager.StartUp();
    }

    static void TearDownTestSuite()
    {
        gResourceManager.ReleaseAll();
        gGraphicsManager.ShutDown();
    }

    void SetUp() override
    {
        gGraphicsManager.camera->GetPosition()->x = kCameraX;
        gGraphicsManager.viewRadiusSq = GraphicsManager::ViewRadiusSq(60.0f);
        Add(kRamp, 0, Vector3(kCameraX, 0.0f, 0.0f), Vector3(100.0f, 60.0f, 0.0f));
        Add(kSquares, 2, Vector3(-20.0f, 5.0f, 0.0f), Vector3(12.0f, 12.0f, 0.0f));
        green = Add(kSquares, 5, Vector3(-12.0f, 5.0f, 0.0f), Vector3(10.0f, 10.0f, 0.0f));
        green->frame = 1;
        green->colour = 0x00FF00;
        distorter = Add(kPush, 3, Vector3(20.0f, -8.0f, 0.0f), Vector3(8.0f, 8.0f, 0.0f));
        distorter->alpha = 0.004f; // 1/255 on screen, full strength in the mask
        TestSprite* badge = Add(kSquares, 15, Vector3(30.0f, 18.0f, 0.0f), Vector3(4.0f, 4.0f, 0.0f));
        badge->frame = 1;
        badge->colour = 0xFFFF00;
    }

    void TearDown() override
    {
        gGameObjectManager.DestroyAll(true);
        gGraphicsManager.blurRate = 0.0f;
    }

    TestSprite* Add(int texture, int layer, const Vector3& position, const Vector3& scale)
    {
        auto* sprite = new TestSprite(texture, layer, position, scale);
        gGameObjectManager.AllObjects.push_back(sprite);
        sprite->Init();
        return sprite;
    }

    // One frame as the loop runs it, read back as it was presented.
    static platform::Image Frame()
    {
        platform::Image image;
        gGameObjectManager.Update();
        gGraphicsManager.Update();
        gGraphicsManager.BeginScene();
        gGameObjectManager.DrawWorldLayers();
        gGraphicsManager.CaptureNextFrame(&image);
        gGraphicsManager.RenderFrame();
        return image;
    }

    // The display server resizes the window when it gets to it: its events are pumped and the device
    // checked until the frame has the size wanted, or the bound has passed.
    static void SettleWindow(const std::function<bool()>& settled)
    {
        const Uint32 start = SDL_GetTicks();
        gGraphicsManager.CheckDevice();
        while (!settled() && SDL_GetTicks() - start < kWindowSettleMs)
        {
            SDL_Delay(kSettlePollMs);
            SDL_PumpEvents();
            gGraphicsManager.CheckDevice();
        }
    }

    TestSprite* green = nullptr;
    TestSprite* distorter = nullptr;
};
}

TEST_F(RenderGlTest, SpritesShowTheirColoursInLayerOrderWithTheOverlayScreenFixed)
{
    const platform::Image image = Frame();
    SaveArtifact(image, "render_scene.png");
    ASSERT_EQ(image.width, kWidth);

    const Rgb red = WorldPixel(image, -22.0f, 5.0f);
    EXPECT_GT(red.r, 240);
    EXPECT_LT(red.g, 10);
    EXPECT_LT(red.b, 10);

    const Rgb overlap = WorldPixel(image, -15.5f, 5.0f);
    EXPECT_LT(overlap.r, 10) << "layer 5 covers layer 2";
    EXPECT_GT(overlap.g, 240);

    int px = 0;
    int py = 0;
    ToPixel(30.0f, 18.0f, px, py);
    const Rgb badge = PixelAt(image, px, py);
    EXPECT_GT(badge.r, 240) << "the overlay ignores the camera";
    EXPECT_GT(badge.g, 240);
    EXPECT_LT(badge.b, 10);

    const Rgb backdrop = WorldPixel(image, 0.0f, -20.0f);
    EXPECT_NEAR(backdrop.b, 128, 2);
}

TEST_F(RenderGlTest, TheRefractionPushesThePictureOnlyWhereTheMaskIs)
{
    distorter->effectKind = 1;
    Frame(); // the mask fills during the frame's normal pass and is used in the same frame
    const platform::Image pushed = Frame();
    SaveArtifact(pushed, "render_refracted.png");
    distorter->effectKind = 0;
    const platform::Image plain = Frame();

    const Rgb inside = WorldPixel(pushed, 20.0f, -8.0f);
    const Rgb insidePlain = WorldPixel(plain, 20.0f, -8.0f);
    EXPECT_GT(inside.r, insidePlain.r + 3) << "pushed towards the brighter part of the ramp";
    EXPECT_NEAR(inside.b, insidePlain.b, 2);

    for (const float x : {-30.0f, 0.0f, 35.0f})
    {
        const Rgb far = WorldPixel(pushed, x, 18.0f);
        const Rgb farPlain = WorldPixel(plain, x, 18.0f);
        EXPECT_EQ(far.r, farPlain.r) << "x " << x;
        EXPECT_EQ(far.g, farPlain.g);
        EXPECT_EQ(far.b, farPlain.b);
    }
}

TEST_F(RenderGlTest, BlurSmoothsAnEdgeThatIsSharpWithoutIt)
{
    // Largest step of blue between neighbours along a row across the red square's left edge.
    auto sharpestStep = [](const platform::Image& image) {
        int ex = 0;
        int ey = 0;
        ToPixel(-26.0f - kCameraX, 5.0f, ex, ey);
        int sharpest = 0;
        for (int x = ex - 8; x < ex + 8; ++x)
            sharpest = std::max(sharpest, std::abs(PixelAt(image, x + 1, ey).b - PixelAt(image, x, ey).b));
        return sharpest;
    };
    const platform::Image sharp = Frame();
    gGraphicsManager.blurRate = 3.0f;
    const platform::Image blurred = Frame();
    SaveArtifact(blurred, "render_blurred.png");
    // Unblurred the edge takes at most two pixels (the refract passes read the scene filtered).
    EXPECT_GT(sharpestStep(sharp), 60);
    EXPECT_LT(sharpestStep(blurred), sharpestStep(sharp) / 2);
}

TEST_F(RenderGlTest, AKeptBlurRedoesWhatMovedAndShowsWhatAFreshBlurShows)
{
    gGraphicsManager.blurRate = 1.6f;
    const platform::Image before = Frame(); // blurs the whole screen and keeps it
    green->GetPosition()->x += 3.0f;
    const platform::Image kept = Frame(); // only around the green square is blurred again
    gGraphicsManager.blurRate = 0.0f;
    Frame(); // nothing is kept past a frame without the blur
    gGraphicsManager.blurRate = 1.6f;
    const platform::Image fresh = Frame();
    EXPECT_NE(kept.pixels, before.pixels) << "the move shows";
    EXPECT_EQ(kept.pixels, fresh.pixels);
}

TEST_F(RenderGlTest, CoveringBarsLeaveTheRestOfTheBlurredFrameAsItWas)
{
    ASSERT_TRUE(gResourceManager.GetTextureEntry(kSquares)->opaque);
    gGraphicsManager.blurRate = 1.6f;
    const platform::Image open = Frame();
    // Full-width opaque bars over the top and the bottom of the screen-fixed view (+-24.9 units).
    Add(kSquares, 19, Vector3(0.0f, 20.0f, 0.0f), Vector3(90.0f, 10.0f, 0.0f));
    Add(kSquares, 19, Vector3(0.0f, -20.0f, 0.0f), Vector3(90.0f, 10.0f, 0.0f));
    const platform::Image barred = Frame();
    SaveArtifact(barred, "render_barred.png");

    int px = 0;
    int barTop = 0;
    int barBottom = 0;
    ToPixel(0.0f, 15.0f, px, barTop);
    ToPixel(0.0f, -15.0f, px, barBottom);
    const Rgb bar = PixelAt(barred, px, barTop - 3);
    EXPECT_GT(bar.r, 240);
    EXPECT_LT(bar.g, 10);
    const size_t rowBytes = static_cast<size_t>(kWidth) * 4;
    for (int y = barTop + 1; y < barBottom - 1; ++y)
        ASSERT_TRUE(std::equal(&open.pixels[y * rowBytes], &open.pixels[(y + 1) * rowBytes], &barred.pixels[y * rowBytes]))
            << "row " << y;
}

TEST_F(RenderGlTest, WhileTheFirstStartUpLoadsACoverNotDrawnHidesNothing)
{
    Add(kSquares, 19, Vector3(), Vector3(90.0f, 60.0f, 0.0f));
    gResourceManager.firstStartUp = true; // the overlay, cover and all, waits for the loader
    const platform::Image loading = Frame();
    gResourceManager.firstStartUp = false;
    const Rgb red = WorldPixel(loading, -22.0f, 5.0f);
    EXPECT_GT(red.r, 240);
    EXPECT_LT(red.g, 10);
    EXPECT_NEAR(WorldPixel(loading, 0.0f, -20.0f).b, 128, 2);
}

TEST_F(RenderGlTest, AResetReloadsEveryTextureAndDrawsTheSameFrame)
{
    const platform::Image before = Frame();
    const SpriteInfo* info = gResourceManager.GetSpriteInfo(kSquares);
    gGraphicsManager.ResetDevice();
    EXPECT_EQ(gResourceManager.GetSpriteInfo(kSquares), info) << "descriptions are refilled in place";
    ASSERT_NE(gResourceManager.GetTextureEntry(kSquares), nullptr);
    EXPECT_NE(gResourceManager.GetTexture(kSquares), 0u);
    const platform::Image after = Frame();
    EXPECT_EQ(before.pixels, after.pixels);
}

TEST_F(RenderGlTest, TweakBarsDrawIntoTheFrameAndStartAgainAfterTerminating)
{
    const platform::Image plain = Frame();
    for (int session = 0; session < 2; ++session)
    {
        gGraphicsManager.InitAntTweakBar();
        ASSERT_TRUE(gGraphicsManager.tweakBarsActive);
        gGraphicsManager.BeginScene();
        gGameObjectManager.DrawWorldLayers();
        platform::Image withBars;
        gGraphicsManager.CaptureNextFrame(&withBars);
        gGraphicsManager.RenderFrame();
        EXPECT_EQ(withBars.pixels, plain.pixels) << "no bar is open, so nothing shows";
        platform::TweakBarTerminate();
        gGraphicsManager.tweakBarsActive = false;
        EXPECT_FALSE(platform::TweakBarActive());
    }
    const platform::Image after = Frame();
    EXPECT_EQ(after.pixels, plain.pixels) << "the sprites still draw after the bars' renderer ran";
}

// Green over the whole screen, from each of the things drawn after the world: an overlay sprite (a
// cursor, a collision circle), particles of a world layer and of an overlay layer.
TEST_F(RenderGlTest, TheBarsAndTheirQuestionShowOverOverlaySpritesAndParticles)
{
    constexpr int kPlainTexture = 950; // an entry without an image: its particles draw as plain squares
    constexpr unsigned kGreen = 0x00FF00;
    auto coveredBy = [](const Rgb& pixel) { return pixel.g > 150 && pixel.g > pixel.r + 100 && pixel.g > pixel.b + 100; };
    gResourceManager.textures[kPlainTexture] = new ResourceManager::TextureEntry();
    auto coverWithParticles = [](const char* name, int layer, float x) {
        ParticleConfig cover;
        cover.TextureType = kPlainTexture;
        cover.Layer = layer;
        cover.ParticlePerTick = 1;
        cover.LifeTime = 10.0f;
        cover.ScaleLow = 300.0f;
        cover.ScaleHigh = 300.001f;
        cover.OpacityStart = 1.0f;
        cover.Modulation = kGreen;
        ParticleSystem& particles = gGraphicsManager.particles;
        particles.templates[name] = cover;
        particles.CreateEmitter(name, name, x, 0.0f, 0.0f, 4)->Emit();
        particles.drawCursor = particles.emitters.begin();
    };
    struct Case
    {
        const char* what;
        std::function<void()> cover;
    };
    TestSprite* sheet = nullptr;
    const Case cases[] = {
        {"an overlay sprite",
         [&] {
             sheet = Add(kSquares, 20, Vector3(), Vector3(200.0f, 200.0f, 0.0f));
             sheet->frame = 1;
             sheet->colour = kGreen;
         }},
        {"particles of a world layer above its last sprite", [&] { coverWithParticles("world", 8, kCameraX); }},
        {"particles of an overlay layer", [&] { coverWithParticles("overlay", 20, 0.0f); }},
    };

    gGraphicsManager.InitAntTweakBar();
    ASSERT_TRUE(platform::TweakBarNew("bar"));
    ASSERT_TRUE(platform::TweakBarAddButton("bar", "go", [] {}, "label='Go'"));
    ASSERT_TRUE(platform::TweakBarDefine("bar position='10 10' size='150 80'"));
    Frame();
    platform::TweakBarConfirm("ERROR", "Replace it?", [](bool) {});
    Frame();
    platform::TweakItemBox button;
    ASSERT_TRUE(platform::TweakBarFindItem("bar", "go", button));
    const int buttonX = static_cast<int>(button.x + button.width * 0.1f);
    const int buttonY = static_cast<int>(button.y + button.height * 0.5f);
    for (const Case& c : cases)
    {
        c.cover();
        const platform::Image frame = Frame();
        EXPECT_TRUE(coveredBy(PixelAt(frame, 1, kHeight - 2))) << c.what << " covers the screen";
        EXPECT_FALSE(coveredBy(PixelAt(frame, buttonX, buttonY))) << c.what << " hides the bar's button";
        EXPECT_FALSE(coveredBy(PixelAt(frame, kWidth / 2, kHeight / 2))) << c.what << " hides the question";
        if (c.what == cases[0].what)
            SaveArtifact(frame, "bars_over_everything.png");
        if (sheet)
            sheet->SetFlag(HIDDEN, true);
        gGraphicsManager.particles.emitters.clear();
    }

    platform::TweakBarTerminate();
    gGraphicsManager.tweakBarsActive = false;
    delete gResourceManager.textures[kPlainTexture];
    gResourceManager.textures.erase(kPlainTexture);
}

TEST_F(RenderGlTest, TheFullScreenSwitchRebuildsTheTargetsAndComesBackToTheConfiguredSize)
{
    const platform::Image before = Frame();
    gGraphicsManager.ToggleFullScreen();
    EXPECT_TRUE(gGraphicsManager.fullScreen);
    SettleWindow([] { return gGraphicsManager.screenSize.x > static_cast<float>(kWidth); });
    EXPECT_GT(gGraphicsManager.screenSize.x, static_cast<float>(kWidth)) << "the display is larger than the window";
    Frame();
    gGraphicsManager.ToggleFullScreen();
    EXPECT_FALSE(gGraphicsManager.fullScreen);
    SettleWindow([] {
        return static_cast<int>(gGraphicsManager.screenSize.x) == kWidth &&
               static_cast<int>(gGraphicsManager.screenSize.y) == kHeight;
    });
    EXPECT_EQ(static_cast<int>(gGraphicsManager.screenSize.x), kWidth);
    EXPECT_EQ(static_cast<int>(gGraphicsManager.screenSize.y), kHeight);
    EXPECT_EQ(gGraphicsManager.sceneTarget.width, kWidth);
    const platform::Image after = Frame();
    EXPECT_EQ(before.pixels, after.pixels);
}

TEST_F(RenderGlTest, ARunInOneDrawGivesTheSamePictureAsItsSpritesOneByOne)
{
    for (int i = 0; i < 6; ++i)
    {
        TestSprite* sprite = Add(kSquares, 4, Vector3(-10.0f + 3.0f * i, 2.0f * (i % 2), 0.0f),
                                 Vector3(8.0f, 8.0f, 0.0f));
        sprite->frame = i % 2;
        sprite->alpha = 0.3f + 0.1f * i;
        sprite->colour = 0x40A0FF + 0x200000 * static_cast<unsigned>(i);
        *sprite->GetRotation() = 0.3f * i;
    }
    const platform::Image batched = Frame();

    platform::Image oneByOne;
    gGameObjectManager.Update();
    gGraphicsManager.Update();
    gGraphicsManager.BeginScene();
    auto& list = gGameObjectManager.DrawList;
    for (auto entry = list.begin(); entry != list.end() && (*entry)->layer <= 10; ++entry)
        gGraphicsManager.DrawObjectRun(entry, std::next(entry), false);
    gGraphicsManager.CaptureNextFrame(&oneByOne);
    gGraphicsManager.RenderFrame();
    EXPECT_EQ(batched.pixels, oneByOne.pixels);
}

TEST_F(RenderGlTest, ASpriteWithClearMarginsDrawsOnlyWhereItsTextureShows)
{
    platform::StartCountingFragments();
    const platform::Image plain = Frame();
    const uint64_t plainFill = platform::StopCountingFragments();
    TestSprite* framed = Add(kFramed, 4, Vector3(kCameraX, 0.0f, 0.0f), Vector3(32.0f, 32.0f, 0.0f));
    framed->colour = 0xFFFF00;
    platform::StartCountingFragments();
    const platform::Image shown = Frame();
    const uint64_t shownFill = platform::StopCountingFragments();

    const Rgb centre = WorldPixel(shown, kCameraX, 0.0f);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 255);
    EXPECT_EQ(centre.b, 0);
    // Inside the quad but off its square, the scene beneath is untouched.
    for (const float x : {-14.0f, -5.0f, 5.0f, 14.0f})
    {
        const Rgb margin = WorldPixel(shown, kCameraX + x, x);
        const Rgb before = WorldPixel(plain, kCameraX + x, x);
        EXPECT_EQ(margin.r, before.r) << x;
        EXPECT_EQ(margin.g, before.g) << x;
        EXPECT_EQ(margin.b, before.b) << x;
    }
    // The quad covers about 129 x 129 pixels, its shown texels with a texel around them 48 x 48.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ToPixel(-16.0f, 16.0f, x0, y0);
    ToPixel(16.0f, -16.0f, x1, y1);
    const double quadPixels = static_cast<double>(x1 - x0) * (y1 - y0);
    EXPECT_LT(static_cast<double>(shownFill - plainFill), 0.2 * quadPixels);
}
