// Text and particles drawn through the whole frame under a display.
#include <gtest/gtest.h>

#include "data/TempFolder.h"
#include "engine/Engine.h"
#include "engine/GameObjectManager.h"
#include "graphics/FontManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ScreenPixels.h"

namespace
{
// A type whose image did not load: drawn untextured, as plain squares.
constexpr int kPlainTexture = 950;

// Each test starts the managers afresh and shuts them down again, so nothing drawn by one test
// reaches the next.
class ParticleTextGlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The file is read before the entries below are set, so that the test's window size and
        // sprite folder win over its values.
        gEngine.ReadConfigFile(gEngine.configPath);
        gEngine.config["fullScreen"] = "0";
        gEngine.config["screenWidth"] = "640";
        gEngine.config["screenHeight"] = "400";
        gEngine.config["spriteDataPath"] = emptySprites.Path();
        gGraphicsManager.StartUp();
        // A failure here leaves SetUp before fonts and textures are created without a device. The
        // test body is then skipped, but TearDown still runs.
        ASSERT_TRUE(gGraphicsManager.HasDevice());
        gFontManager.StartUp();
        // While this is set, the overlay is held back until loading ends, and the frame would lack
        // it.
        gResourceManager.firstStartUp = false;
        gResourceManager.StartUp();
        gResourceManager.textures[kPlainTexture] = new ResourceManager::TextureEntry();
    }

    void TearDown() override
    {
        gFontManager.textList.clear();
        gGraphicsManager.particles.emitters.clear();
        // Textures are released while the device still exists, since they can be deleted only with
        // its context; ShutDown must stay last.
        gResourceManager.ReleaseAll();
        gGraphicsManager.ShutDown();
    }

    static platform::Image Frame()
    {
        platform::Image image;
        gFontManager.Update();
        // UpdateAll is not called here, so the cursor is set back to the first emitter by hand;
        // otherwise a second frame would start where the last one stopped. CaptureNextFrame only
        // books the picture, so it has to come before RenderFrame, which fills it.
        gGraphicsManager.particles.drawCursor = gGraphicsManager.particles.emitters.begin();
        gGraphicsManager.BeginScene();
        gGameObjectManager.DrawWorldLayers();
        gGraphicsManager.CaptureNextFrame(&image);
        gGraphicsManager.RenderFrame();
        return image;
    }

    TempFolder emptySprites;
};

ParticleConfig Dot(unsigned colour, int layer, int blendMode)
{
    ParticleConfig dot;
    dot.SpawnPosType = SPAWN_POS_TYPE::POINT;
    dot.SpawnVelType = SPAWN_VEL_TYPE::ZERO;
    dot.UpdateVelType = UPDATE_VEL_TYPE::RAY;
    dot.TextureType = kPlainTexture;
    dot.Layer = layer;
    dot.BlendMode = blendMode;
    dot.ParticlePerTick = 1;
    dot.LifeTime = 10.0f;
    dot.ScaleLow = 4.0f;
    dot.ScaleHigh = 4.0001f; // equal bounds would spread the size up to twice
    dot.OpacityStart = 1.0f;
    dot.Modulation = colour;
    return dot;
}
}

TEST_F(ParticleTextGlTest, TextAndParticlesReachTheScreen)
{
    ASSERT_NE(gFontManager.font, nullptr);
    TextItem text;
    text.SetText("LOADING");
    text.visible = true;
    text.layer = 20;
    text.position = Vector3(-25.0f, 10.0f, 0.0f);
    text.scale = Vector3(3.0f, 3.0f, 0.0f);
    gFontManager.AddText(&text);
    TextItem hidden = text;
    hidden.visible = false;
    hidden.position.y = -10.0f;
    gFontManager.AddText(&hidden);

    ParticleSystem& particles = gGraphicsManager.particles;
    particles.templates["red"] = Dot(0xFF0000, 4, BLEND_TYPE::NORMAL);
    particles.templates["green glow"] = Dot(0x00FF00, 5, BLEND_TYPE::ADDICTIVE);
    particles.templates["blue"] = Dot(0x0000FF, 6, BLEND_TYPE::NORMAL);
    // Each square is 4 units wide. On the row y = -5 red spans x 13 to 17, the glow 15 to 19 and
    // the last blue 17 to 21. So x = 14 shows red alone, 16 red under glow, 18 glow under blue,
    // and 22 lies past them.
    particles.CreateEmitter("red", "red", 15.0f, -5.0f, 0.0f, 4)->Emit();
    particles.CreateEmitter("glow", "green glow", 17.0f, -5.0f, 0.0f, 4)->Emit();
    particles.CreateEmitter("blue", "blue", 15.0f, -12.0f, 0.0f, 4)->Emit();
    particles.CreateEmitter("blue over glow", "blue", 19.0f, -5.0f, 0.0f, 4)->Emit();
    ParticleConfig unknown = Dot(0xFFFFFF, 4, BLEND_TYPE::NORMAL);
    unknown.TextureType = TEXTURE_TYPE::NIL;
    particles.templates["nothing"] = unknown;
    particles.CreateEmitter("never loaded", "nothing", 0.0f, -15.0f, 0.0f, 4)->Emit();

    const platform::Image frame = Frame();
    SaveArtifact(frame, "particles_and_text.png");

    // A fully opaque particle is drawn at 225/255 of its colour.
    const ScreenPixel red = PixelAtWorld(frame, 14.0f, -5.0f);
    EXPECT_NEAR(red.r, 225, 3);
    EXPECT_LT(red.g, 10);
    // The additive glow adds to the red it covers; the normal blue drawn later covers the glow.
    const ScreenPixel added = PixelAtWorld(frame, 16.0f, -5.0f);
    // Normal blending at 225/255 would leave about 26 of the red here, so a value above 150 shows
    // that the glow was added.
    EXPECT_GT(added.r, 150);
    EXPECT_GT(added.g, 150);
    const ScreenPixel covered = PixelAtWorld(frame, 18.0f, -5.0f);
    EXPECT_GT(covered.b, 150);
    EXPECT_LT(covered.g, 80);
    EXPECT_LT(PixelAtWorld(frame, 22.0f, -5.0f).b, 10);
    // A texture type the store never loaded draws nothing.
    EXPECT_EQ(BrightPixels(frame, -1.5f, -16.5f, 1.5f, -13.5f), 0);
    // The glyphs land on the text's line; the hidden item draws nothing.
    EXPECT_GT(BrightPixels(frame, -27.0f, 8.5f, -5.0f, 11.5f), 100);
    EXPECT_EQ(BrightPixels(frame, -27.0f, -11.5f, -5.0f, -8.5f), 0);
}
