// The particle editor's frame rule, without a window: a change to a setting that picks the emitter's
// handlers makes a new emitter (at the middle, with the bar's ring size, one burst); any other change
// reaches the running emitter where it is. The effect the editor starts with is one a designer sees.
#include <gtest/gtest.h>

#include <functional>

#include "editors/ParticleEditor.h"
#include "graphics/GraphicsManager.h"
#include "support/TestSprite.h"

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

// The camera and the lists the editor's backdrop joins.
class ParticleEditorStart : public SpriteWorld
{
};

TEST_F(ParticleEditorStart, TheStartingEffectIsSeenSpreadingFromTheEmitter)
{
    ParticleEditorInit();
    Emitter* emitter = gParticleEditEmitter;
    ASSERT_NE(emitter, nullptr);
    constexpr int kHalfASecond = 30; // frames
    for (int frame = 0; frame < kHalfASecond; ++frame)
        emitter->Update();
    ASSERT_GT(emitter->LiveCount(), 0);
    int spread = 0;
    for (int i = emitter->head; i != emitter->tail; i = (i + 1) % static_cast<int>(emitter->particles.size()))
    {
        const Particle& particle = emitter->particles[i];
        EXPECT_GT(particle.scale, 0.0f) << "particle " << i;
        EXPECT_GT(particle.opacity, 0.0f) << "particle " << i;
        const float dx = particle.position.x - emitter->position.x;
        const float dy = particle.position.y - emitter->position.y;
        if (dx * dx + dy * dy > 0.5f * 0.5f)
            ++spread;
    }
    EXPECT_GE(spread, static_cast<int>(emitter->config.ParticlePerTick)) << "the first burst has left the emitter's point";
    ParticleEditorFree();
}
