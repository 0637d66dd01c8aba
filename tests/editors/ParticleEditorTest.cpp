// The particle editor's frame rule, without a window: a change to a setting that picks the emitter's
// handlers makes a new emitter (at the middle, with the bar's ring size, one burst); any other change
// reaches the running emitter where it is.
#include <gtest/gtest.h>

#include <functional>

#include "editors/ParticleEditor.h"
#include "graphics/GraphicsManager.h"

namespace
{
struct Case
{
    const char* what;
    std::function<void(ParticleConfig&)> change;
    bool rebuilt;
};
}

TEST(ParticleEditorTest, HandlerKindsRebuildTheEmitterOtherSettingsChangeItLive)
{
    const Case cases[] = {
        {"life time", [](ParticleConfig& c) { c.LifeTime = 3.0f; }, false},
        {"texture", [](ParticleConfig& c) { c.TextureType = 102; }, false},
        {"colour", [](ParticleConfig& c) { c.Modulation = 0xFF0000; }, false},
        {"spawn position kind", [](ParticleConfig& c) { c.SpawnPosType = 3; }, true},
        {"fade-in switch", [](ParticleConfig& c) { c.FadeInBool = !c.FadeInBool; }, true},
        {"scale-out kind", [](ParticleConfig& c) { c.ScaleOutType = 1; }, true},
    };
    ParticleSystem& system = gGraphicsManager.particles;
    gParticleEditCount = 7;
    for (const Case& c : cases)
    {
        gParticleEditSettings = ParticleConfig();
        gParticleEditSettings.ParticlePerTick = 1;
        gParticleEditPrevious = gParticleEditSettings;
        system.templates["test"] = gParticleEditSettings;
        gParticleEditEmitter = system.CreateEmitter("test", "test", 0.0f, 0.0f, 0.0f, 50);
        gParticleEditEmitter->MoveTo(Vector3(-30.0f, 0.0f, 0.0f));

        c.change(gParticleEditSettings);
        ParticleEditorUpdate();

        ASSERT_TRUE(system.Contains(gParticleEditEmitter)) << c.what;
        EXPECT_EQ(gParticleEditEmitter->particles.size(), c.rebuilt ? 7u : 50u) << c.what;
        EXPECT_FLOAT_EQ(gParticleEditEmitter->position.x, c.rebuilt ? 0.0f : -30.0f) << c.what;
        EXPECT_EQ(gParticleEditEmitter->LiveCount(), c.rebuilt ? 1 : 0) << c.what << ": a new emitter bursts once";
        EXPECT_FLOAT_EQ(gParticleEditEmitter->config.LifeTime, gParticleEditSettings.LifeTime) << c.what;
        system.RemoveEmitter(gParticleEditEmitter);
        gParticleEditEmitter = nullptr;
    }
}
