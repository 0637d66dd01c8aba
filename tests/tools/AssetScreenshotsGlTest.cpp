// The shipped art drawn by the game's renderer at the game's window size: the splash, a line of text,
// the hero in several animations, the HUD with its bars and souls, and particle effects. Each picture
// is saved as a test artifact (QRV_TEST_ARTIFACTS) and checked where a fault would show.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ParticleFile.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObjectManager.h"
#include "engine/StateManager.h"
#include "graphics/FontManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/HealthBar.h"
#include "graphics/ResourceManager.h"
#include "graphics/TextItem.h"
#include "platform/Image.h"
#include "support/Artifacts.h"
#include "support/ShippedGraphics.h"
#include "support/TestSprite.h"

namespace
{
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Rgb
{
    int r, g, b;
};

Rgb PixelAt(const platform::Image& image, int x, int y)
{
    const unsigned char* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// Screen pixel of a point in screen-fixed units (the view 60 units away, about 79.5 x 49.7 units).
Rgb ScreenPixel(const platform::Image& image, float x, float y)
{
    const float halfHeight = 60.0f * std::tan(3.14159265f / 8.0f);
    const float halfWidth = halfHeight * 1.6f;
    const float sx = (kWidth / 2.0f) / halfWidth;
    const float sy = (kHeight / 2.0f) / halfHeight;
    return PixelAt(image, int(std::lround(kWidth / 2.0f + x * sx)), int(std::lround(kHeight / 2.0f - y * sy)));
}

class AssetScreenshotsGlTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StartShippedGraphics(kWidth, kHeight); }
    static void TearDownTestSuite() { StopShippedGraphics(); }

    void TearDown() override
    {
        for (TextItem* item : texts)
        {
            gFontManager.textList.erase(std::find(gFontManager.textList.begin(), gFontManager.textList.end(), item));
            delete item;
        }
        texts.clear();
        for (Emitter* emitter : emitters)
            gGraphicsManager.particles.RemoveEmitter(emitter);
        emitters.clear();
        gGameObjectManager.DestroyAll(true);
    }

    static TestSprite* Add(int texture, int layer, const Vector3& position, const Vector3& scale, int frame = 0)
    {
        auto* sprite = new TestSprite(texture, layer, position, scale);
        gGameObjectManager.AllObjects.push_back(sprite);
        sprite->Init();
        sprite->frame = frame;
        return sprite;
    }

    TextItem* Text(const std::string& text, const Vector3& position, float scale, int layer, unsigned colour)
    {
        auto* item = new TextItem();
        item->layer = layer;
        gFontManager.AddText(item);
        item->position = position;
        item->scale = Vector3(scale, scale, 0.0f);
        item->lineLength = 40;
        item->colour = colour;
        item->visible = true;
        item->SetText(text);
        texts.push_back(item);
        return item;
    }

    // The tutorial cave behind everything, as its level places it with the camera at (x, y).
    static void Cave(float x, float y)
    {
        Vector3* camera = gGraphicsManager.camera->GetPosition();
        camera->x = x;
        camera->y = y;
        gGraphicsManager.camera->target = *camera;
        Add(200, 0, Vector3(-x / 20.0f, -y / 15.0f, 0.0f), Vector3(500.0f, 250.0f, 0.0f));
        Add(304, 1, Vector3(), Vector3(400.0f, 200.0f, 0.0f));
    }

    static int FrameOf(int type, const std::string& animation, int offset = 0)
    {
        return int(gResourceManager.GetSpriteInfo(type)->animations.at(animation).x) + offset;
    }

    // One frame as the loop draws it, read back as presented.
    static platform::Image Frame()
    {
        platform::Image image;
        gGameObjectManager.Update();
        gFontManager.Update();
        gGraphicsManager.Update();
        gGraphicsManager.BeginScene();
        gGameObjectManager.DrawWorldLayers();
        gGraphicsManager.CaptureNextFrame(&image);
        gGraphicsManager.RenderFrame();
        return image;
    }

    std::vector<TextItem*> texts;
    std::vector<Emitter*> emitters;
};

bool Dark(const Rgb& c)
{
    return c.r < 40 && c.g < 40 && c.b < 40;
}

// Whether some pixel of a screen-fixed rectangle passes the test.
template <typename Test>
bool AnyPixel(const platform::Image& image, float left, float right, float bottom, float top, Test test)
{
    for (float x = left; x <= right; x += 0.1f)
        for (float y = bottom; y <= top; y += 0.1f)
            if (test(ScreenPixel(image, x, y)))
                return true;
    return false;
}
} // namespace

TEST_F(AssetScreenshotsGlTest, SplashShowsEachLogoOnBlack)
{
    TestSprite* studio = Add(417, 4, Vector3(), Vector3(60.0f, 17.0f, 0.0f));
    Text("LOADING...", Vector3(25.0f, -20.0f, 0.0f), 3.0f, 20, 0xFFFFFF);
    const platform::Image first = Frame();
    SaveArtifact(first, "assets_splash_studio.png");
    // Gold lettering right of the crest, black above the logo.
    EXPECT_TRUE(AnyPixel(first, 0.0f, 15.0f, 1.0f, 3.0f, [](const Rgb& c) { return c.r > 150 && c.g > 100 && c.b < 90; }));
    EXPECT_TRUE(Dark(ScreenPixel(first, 0.0f, 15.0f)));

    studio->alpha = 0.0f;
    Add(418, 4, Vector3(), Vector3(60.0f, 15.0f, 0.0f));
    const platform::Image second = Frame();
    SaveArtifact(second, "assets_splash_team.png");
    EXPECT_FALSE(Dark(ScreenPixel(second, -27.0f, 0.0f))) << "the team emblem shows on the left";
}

TEST_F(AssetScreenshotsGlTest, TextLinesReadInEveryColourAndSize)
{
    Cave(-150.0f, -20.0f);
    Text("Walk with A and D. Strike with Numpad 4!", Vector3(-36.0f, 10.0f, 0.0f), 2.0f, 18, 0xFFFFFF);
    Text("LEVEL UP!", Vector3(-12.0f, 2.0f, 0.0f), 4.0f, 18, 0xFFFF00);
    Text("0123456789 -25 +12", Vector3(-20.0f, -6.0f, 0.0f), 3.0f, 18, 0xFF4040);
    Text("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz .,:;!?'\"()[]+-*/=%&#@", Vector3(-37.0f, -14.0f, 0.0f),
         1.5f, 18, 0x8EF13C);
    const platform::Image image = Frame();
    SaveArtifact(image, "assets_text.png");
    // The first glyph's cell holds white strokes, the yellow line yellow ones.
    EXPECT_TRUE(AnyPixel(image, -36.6f, -35.4f, 9.4f, 10.6f, [](const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; }))
        << "the 'W' draws white";
    EXPECT_TRUE(AnyPixel(image, -12.8f, -11.2f, 1.0f, 3.0f, [](const Rgb& c) { return c.r > 180 && c.g > 180 && c.b < 80; }))
        << "the 'L' takes the item's colour";
}

TEST_F(AssetScreenshotsGlTest, HeroShowsEveryKindOfMove)
{
    Cave(-150.0f, -20.0f);
    // Standing on the start floor (y -33.5): the sheet draws the boots on the line.
    const float standY = -33.5f + 5.85f;
    struct Pose
    {
        const char* animation;
        int offset;
    };
    const Pose poses[] = {{"idle", 0},      {"running", 2},   {"jumping", 1}, {"thrust", 1},     {"midSlash", 2},
                          {"downSlash", 3}, {"special1", 2},  {"death", 5},   {"upperSlash", 2}, {"revive", 3}};
    float x = -185.0f;
    for (const Pose& pose : poses)
    {
        Add(2, 4, Vector3(x, standY, 0.0f), Vector3(12.0f, 12.0f, 0.0f), FrameOf(2, pose.animation, pose.offset));
        x += 7.5f;
    }
    const platform::Image image = Frame();
    SaveArtifact(image, "assets_hero.png");
    // The idle hero's coat at his middle is drawn, and the air above his head shows the cave.
    const Rgb coat = ScreenPixel(image, -185.0f + 150.0f, standY + 20.0f + 0.5f);
    const Rgb air = ScreenPixel(image, -185.0f + 150.0f, standY + 20.0f + 5.5f);
    EXPECT_NE(coat.b, air.b);
    EXPECT_GT(coat.b, coat.r) << "the navy coat";
}

TEST_F(AssetScreenshotsGlTest, HudShowsHealthExperienceAndHeldSouls)
{
    Cave(-150.0f, -20.0f);
    Add(2, 4, Vector3(-150.0f, -27.65f, 0.0f), Vector3(12.0f, 12.0f, 0.0f), FrameOf(2, "idle"));
    PlayerHUD::PlayerHUD hud(0.6f, 404, 420, 406, 405, 408, 50.0f, Vector3(-33.0f, 20.0f, 0.0f),
                             Vector3(50.0f, 15.0f, 0.0f), Vector3(-35.0f, 20.0f, 0.0f), Vector3(8.0f, 8.0f, 0.0f),
                             Vector3(9.0f, 9.0f, 0.0f), false);
    hud.SetHealth3Fraction(0.4f);
    // Held souls line up beside the bar, 3 units apart, on the screen-fixed layer 14.
    const int souls[] = {542, 540, 545};
    for (int i = 0; i < 3; ++i)
        Add(souls[i], 14, Vector3(-30.0f + 3.0f * i, 18.4f, 0.0f), Vector3(3.0f, 3.0f, 0.0f));
    const platform::Image image = Frame();
    SaveArtifact(image, "assets_hud.png");
    // Health fills from x -33 to -33 + 25 x 0.6 = -18; red inside, not past its end.
    const Rgb filled = ScreenPixel(image, -25.0f, 21.2f);
    EXPECT_GT(filled.r, 150);
    EXPECT_LT(filled.g, 100);
    // Past the fill only the delayed bar shows (it trails down from full), never the red bar.
    const Rgb past = ScreenPixel(image, -14.0f, 21.2f);
    EXPECT_FALSE(past.r > 150 && past.g < 100) << "the bar ends at its fill";
    // The experience bar's cyan fills 40 %: from -33 to -23.
    const Rgb exp = ScreenPixel(image, -28.0f, 19.65f);
    EXPECT_GT(exp.b, 150);
    EXPECT_GT(exp.g, 150);
    gStateManager.DestroyStateMachine(hud.stateMachine);
}

TEST_F(AssetScreenshotsGlTest, ParticleEffectsGlowAroundTheHero)
{
    Cave(-150.0f, -20.0f);
    Add(2, 4, Vector3(-150.0f, -27.65f, 0.0f), Vector3(12.0f, 12.0f, 0.0f), FrameOf(2, "special1", 1));
    ParticleConfig levelUp;
    LoadParticleData("./bin/data/particle_data/levelUp.json", levelUp);
    gGraphicsManager.particles.templates["LevelUpParticle"] = levelUp;
    emitters.push_back(gGraphicsManager.particles.CreateEmitter("LevelUpParticle", "LevelUpParticle", -150.0f, -24.0f,
                                                                0.0f, 20));
    ParticleConfig orb;
    orb.SpawnPosType = 3;
    orb.SpawnVelType = 0;
    orb.UpdateVelType = 3;
    orb.TextureType = 421;
    orb.Layer = 5;
    orb.BlendMode = 1;
    orb.Radius = Vector3(6.0f, 6.0f, 0.0f);
    orb.SpeedLow = 0.5f;
    orb.SpeedHigh = 1.0f;
    orb.ParticlePerTick = 8;
    orb.TimePerTick = 0.05f;
    orb.LifeTime = 1.5f;
    orb.ScaleLow = 1.5f;
    orb.ScaleHigh = 2.5f;
    orb.OpacityStart = 1.0f;
    orb.ScaleOutType = 2;
    orb.OpacityInType = 1;
    orb.OpacityOutType = 1;
    gGraphicsManager.particles.templates["ExpGlow"] = orb;
    emitters.push_back(gGraphicsManager.particles.CreateEmitter("ExpGlow", "ExpGlow", -138.0f, -22.0f, 0.0f, 120));
    for (Emitter* emitter : emitters)
        emitter->emitting = true;
    for (int i = 0; i < 20; ++i)
        gGraphicsManager.particles.UpdateAll();
    const platform::Image image = Frame();
    SaveArtifact(image, "assets_particles.png");
    int bright = 0;
    for (float x = -144.0f; x < -132.0f; x += 0.5f)
        for (float y = -28.0f; y < -16.0f; y += 0.5f)
        {
            const Rgb c = ScreenPixel(image, x + 150.0f, y + 20.0f);
            bright += (c.g > 150 && c.b > 150) ? 1 : 0;
        }
    EXPECT_GT(bright, 5) << "the additive orb glow lights the cave";
}
