/*
 * Runs the forest parts through their state rows and checks their triggers, weather emitters, tile
 * drift and camera zoom. Load makes the emitters and Init switches them on, so the emitter tests
 * call Load before Init, and Free before Unload on the way out. The trigger test is driven by the
 * Parts table, while TileDrift and ApplyZoomZones are called directly with plain numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "graphics/GraphicsManager.h"
#include "levels/ForestLevels.h"
#include "levels/LevelWorld.h"

namespace
{
using namespace nameForestLevels;

constexpr int kTalk = ExpectedTrigger::kTalk;

struct Part
{
    GameStateId id;
    std::vector<ExpectedTrigger> triggers; // in the order the part registers them
};

const std::vector<Part>& Parts()
{
    // Built on the first call and shared after that, so the reference stays valid for the whole
    // run.
    static const std::vector<Part> parts = {
        {GS_FOREST_PART1, {{Vector3(204.415f, -8.44718f, 0.0f), 7.0f, GS_FOREST_PART2}}},
        {GS_FOREST_PART2,
         {{Vector3(-20.385f, -7.6194f, 0.0f), 7.0f, kTalk}, {Vector3(304.263f, 95.704f, 0.0f), 12.0f, GS_FOREST_PART3}}},
        {GS_FOREST_PART3, {{Vector3(235.333f, 56.5271f, 0.0f), 10.0f, GS_FOREST_PART4}}},
        {GS_FOREST_PART4,
         {{Vector3(35.0f, 45.6194f, 0.0f), 12.0f, kTalk}, {Vector3(269.783f, 104.292f, 0.0f), 10.0f, GS_FOREST_BOSS}}},
    };
    return parts;
}

// Counts exact name matches, so a test can tell a missing emitter (0) from one made twice (2).
int EmittersNamed(const std::string& name)
{
    int count = 0;
    for (const Emitter& emitter : gGraphicsManager.particles.emitters)
        count += emitter.name == name ? 1 : 0;
    return count;
}

class ForestLevelsTest : public LevelWorld
{
protected:
    void Load(GameStateId id) { GetGameStateRow(id).load(); }
    void Unload(GameStateId id) { GetGameStateRow(id).unload(); }
    Camera::Camera& TheCamera() { return *gGraphicsManager.camera; }
};
}

TEST_F(ForestLevelsTest, EachTriggerFiresOnceAndFreeCancelsEveryOneOfThem)
{
    // Passing false leaves out Load and Unload, so here Init, the triggers and Free have to work
    // with no emitters made by the part.
    for (const Part& level : Parts())
        ExpectEachTriggerFiresOnceAndFreeCancelsAll(level.id, level.triggers, false);
}

TEST_F(ForestLevelsTest, EffectFilesAreReadOnceARunWhileEveryLoadMakesTheEmitters)
{
    Load(GS_FOREST_PART1);
    EXPECT_EQ(EmittersNamed("RainDropParticle"), 1);
    EXPECT_EQ(EmittersNamed("starsParticle"), 0); // the first part has no stars
    // A second entry would read the file again and lose this mark.
    gGraphicsManager.particles.templates["RainDropParticle"].LifeTime = 123.0f;
    Unload(GS_FOREST_PART1);
    EXPECT_EQ(EmittersNamed("RainDropParticle"), 0);

    Load(GS_FOREST_PART1);
    EXPECT_EQ(EmittersNamed("RainDropParticle"), 1);
    // The mark outlives Unload: the emitters are gone by then, but the template they are made from
    // stays in the manager for the next load.
    EXPECT_FLOAT_EQ(gGraphicsManager.particles.templates["RainDropParticle"].LifeTime, 123.0f);
    Unload(GS_FOREST_PART1);
}

TEST_F(ForestLevelsTest, ARestartSwitchesTheSameEmittersOnAgain)
{
    Load(GS_FOREST_PART2);
    Init(GS_FOREST_PART2);
    Free(GS_FOREST_PART2);
    // Switched off by hand, so that only the second Init can be the reason they emit again.
    for (Emitter& emitter : gGraphicsManager.particles.emitters)
        emitter.emitting = false;
    Init(GS_FOREST_PART2);
    for (const char* name : {"RainDropParticle", "RainDropHitParticle", "starsParticle", "FireFliesParticle"})
    {
        SCOPED_TRACE(name);
        // Exactly one proves that Init reuses the emitter from Load and adds no second one. It
        // also makes sure the loop below has something to check.
        ASSERT_EQ(EmittersNamed(name), 1);
        for (const Emitter& emitter : gGraphicsManager.particles.emitters)
        {
            if (emitter.name == name)
            {
                EXPECT_TRUE(emitter.emitting);
            }
        }
    }
    Free(GS_FOREST_PART2);
    Unload(GS_FOREST_PART2);
}

TEST_F(ForestLevelsTest, TheWeatherKeepsBesideTheCameraButLaterFirefliesStayAtTheOrigin)
{
    for (GameStateId id : {GS_FOREST_PART1, GS_FOREST_PART3})
    {
        SCOPED_TRACE(id);
        Load(id);
        Init(id);
        TheCamera().position = Vector3(100.0f, 30.0f, 0.0f);
        GetGameStateRow(id).update();
        for (const Emitter& emitter : gGraphicsManager.particles.emitters)
        {
            if (emitter.name == "RainDropParticle")
            {
                // With the camera at (100, 30) the rain sits 35 to its left and 20 above it: 100 -
                // 35 = 65 and 30 + 20 = 50. The splashes below are 23 under the camera, at 7.
                EXPECT_FLOAT_EQ(emitter.position.x, 65.0f);
                EXPECT_FLOAT_EQ(emitter.position.y, 50.0f);
            }
            if (emitter.name == "RainDropHitParticle")
            {
                EXPECT_FLOAT_EQ(emitter.position.y, 7.0f);
            }
            if (emitter.name == "FireFliesParticle")
            {
                // In the first part the fireflies keep 10 to the right of the camera, at 110. In
                // the third they stay at 0 although the camera has moved.
                EXPECT_FLOAT_EQ(emitter.position.x, id == GS_FOREST_PART1 ? 110.0f : 0.0f);
            }
        }
        Free(id);
        Unload(id);
    }
}

TEST_F(ForestLevelsTest, TilesDriftOnlyOnceTheCameraHasTravelledMoreThanATenth)
{
    TileDrift drift;
    drift.Reset(0.0f);
    // 0.1 is not enough, however often it comes.
    EXPECT_FLOAT_EQ(drift.Step(0.1f, 0.5f, 20.0f).background, 0.0f);
    // The travel is measured from the last drift and not from the last call. If the step to 0.1
    // had moved the reference, this one would count as 0.2 and drift.
    EXPECT_FLOAT_EQ(drift.Step(-0.1f, 0.5f, 20.0f).background, 0.0f);
    EXPECT_FLOAT_EQ(drift.Step(0.05f, 0.5f, 20.0f).background, 0.0f);
    // Past it, one frame's drift: a tenth of the hero's speed for the sky, a twentieth for the trees.
    const DriftStep step = drift.Step(0.125f, 0.5f, 20.0f);
    // 0.5 * 20 = 10, of which a tenth is 1.0 and a twentieth is 0.5.
    EXPECT_FLOAT_EQ(step.background, 1.0f);
    EXPECT_FLOAT_EQ(step.middleGround, 0.5f);
    // Only a step that drifts moves the reference. From 0.125 the next camera x of 0.2 is just
    // 0.075 away, so nothing moves.
    EXPECT_FLOAT_EQ(drift.lastCameraX, 0.125f);
    EXPECT_FLOAT_EQ(drift.Step(0.2f, 0.5f, 20.0f).background, 0.0f);
}

TEST_F(ForestLevelsTest, ZoomZonesSetTheTargetByTheHerosXAndTheCameraKeepsItBetweenThem)
{
    struct Case
    {
        float playerX;
        float before;
        float after;
    };
    // 88 lies in the zone that zooms to 55 and 116 in the one that zooms to 77. 100 is between
    // them and keeps either value, and 84 lies before both and keeps its 70.
    const Case cases[] = {{88.0f, 60.0f, 55.0f}, {116.0f, 60.0f, 77.0f}, {100.0f, 77.0f, 77.0f}, {100.0f, 55.0f, 55.0f},
                          {84.0f, 70.0f, 70.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.playerX);
        Camera::Camera camera(0.0f, 0.0f, 0.0f);
        camera.targetZoom = c.before;
        ApplyZoomZones(c.playerX, camera);
        EXPECT_FLOAT_EQ(camera.targetZoom, c.after);
        // Outside the zones the rate stays at the camera's initial 10. The cases inside a zone
        // start from 60, which is neither zone's target, so an unchanged zoom means that no zone
        // applied.
        EXPECT_FLOAT_EQ(camera.zoomRate, c.after == c.before ? 10.0f : 0.3f);
    }
}
