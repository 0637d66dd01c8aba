/*
 * Runs particle emitters by hand, without drawing, and reads their rings of particles back after
 * each step. Tests mostly go through Make, which stores a config as a template, creates an emitter
 * from it and swaps its clock for a fixed 0.1 s step, so ages and timers can be worked out on
 * paper. From there Emit forces one burst, Update advances one emitter by a step, and UpdateAll
 * advances the emitters of the system that are not idle. Live particles lie between head and tail,
 * and the first one born in a fresh ring is at index 0. The random seed is set again before each
 * test, so drawn speeds and scales repeat.
 */
#include <gtest/gtest.h>

#include "engine/BaseObj.h"
#include "graphics/ParticleSystem.h"
#include "platform/Random.h"

namespace
{
constexpr float kFrame = 0.1f; // seconds per update in these tests

float FixedFrame()
{
    return kFrame;
}

struct Anchor : nameBaseObject::BaseObj
{
    void Init() override {}
    void Free() override {}
};

// A point emitter whose particles sit still and live two seconds.
ParticleConfig StillPoint()
{
    ParticleConfig c;
    c.SpawnPosType = SPAWN_POS_TYPE::POINT;
    c.SpawnVelType = SPAWN_VEL_TYPE::ZERO;
    c.UpdateVelType = UPDATE_VEL_TYPE::RAY;
    c.ParticlePerTick = 1;
    c.TimePerTick = 0.25f;
    c.LifeTime = 2.0f;
    c.ScaleLow = 1.0f;
    c.ScaleHigh = 1.0f;
    c.OpacityStart = 1.0f;
    return c;
}

class ParticleSystemTest : public testing::Test
{
protected:
    void SetUp() override { platform::SeedRandom(1); }

    // Each call overwrites the same "fx" template. The clock is replaced only after creation, so
    // it must be set before the first Update. Pointers returned earlier stay in use after later
    // calls, so adding an emitter must not move the existing ones.
    Emitter* Make(const ParticleConfig& config, unsigned count, const Vector3& at = Vector3())
    {
        system.templates["fx"] = config;
        Emitter* e = system.CreateEmitter("test", "fx", at.x, at.y, at.z, count);
        e->config.GetTimeStep = FixedFrame;
        return e;
    }

    ParticleSystem system;
};
}

TEST_F(ParticleSystemTest, RingHoldsOneLessThanItsSlots)
{
    // One slot stays empty so that head equal to tail can mean an empty ring. A burst of 30 into
    // 20 slots therefore stops at 19, and a second burst adds nothing and overwrites nothing.
    ParticleConfig burst = StillPoint();
    burst.ParticlePerTick = 30;
    Emitter* e = Make(burst, 20);
    e->Emit();
    EXPECT_EQ(e->LiveCount(), 19);
    e->Emit();
    EXPECT_EQ(e->LiveCount(), 19);
}

TEST_F(ParticleSystemTest, NewParticlesTakeTheConfigsStartValues)
{
    ParticleConfig c = StillPoint();
    c.ParticlePerTick = 50;
    c.ScaleLow = 2.0f;
    c.ScaleHigh = 2.0f;
    c.OpacityStart = 0.4f;
    c.Modulation = 0x336699;
    Emitter* e = Make(c, 64, Vector3(1.0f, 2.0f, 3.0f));
    e->Emit();
    // The index needs no wrapping here: 50 particles in a fresh ring of 64 slots leave the tail
    // short of the end.
    for (int i = e->head; i != e->tail; ++i)
    {
        const Particle& p = e->particles[i];
        // Equal bounds spread the start scale from the bound to twice it.
        EXPECT_GE(p.scale, 2.0f);
        EXPECT_LE(p.scale, 4.0f);
        EXPECT_FLOAT_EQ(p.opacity, 0.4f);
        EXPECT_FLOAT_EQ(p.life, 2.0f);
        EXPECT_EQ(p.colour, 0x336699u);
        EXPECT_FLOAT_EQ(p.position.z, 3.0f);
    }
}

TEST_F(ParticleSystemTest, TimedBurstsComeOncePerUpdateAtMost)
{
    ParticleConfig c = StillPoint();
    // Ten periods fit in one 0.1 s step, yet they give one burst and not ten. Five updates make
    // 0.5 s, well inside the 2 s life, so the live count equals the number of bursts.
    c.TimePerTick = 0.01f; // shorter than a frame
    Emitter* e = Make(c, 100);
    e->emitting = true;
    for (int frame = 0; frame < 5; ++frame)
        system.UpdateAll();
    // A new emitter has gathered no time yet, so the first burst comes at the second update.
    EXPECT_EQ(e->LiveCount(), 4);
}

TEST_F(ParticleSystemTest, EmitterSwitchedOnAgainEmitsAtItsNextUpdate)
{
    Emitter* e = Make(StillPoint(), 100);
    // Update is called directly because UpdateAll passes over an idle emitter, and its timer would
    // then gather nothing. These 3 s are not paid back as twelve bursts of 0.25 s: switching on
    // gives one burst, and the wait starts over.
    for (int frame = 0; frame < 30; ++frame)
        e->Update();
    EXPECT_EQ(e->LiveCount(), 0);
    e->emitting = true;
    e->Update();
    EXPECT_EQ(e->LiveCount(), 1);
    e->Update();
    e->Update();
    EXPECT_EQ(e->LiveCount(), 1);
    e->Update(); // 0.3 s gathered since the last burst
    EXPECT_EQ(e->LiveCount(), 2);
}

TEST_F(ParticleSystemTest, ParticlesMoveAndDieInBirthOrder)
{
    ParticleConfig c = StillPoint();
    c.SpawnVelType = SPAWN_VEL_TYPE::RANGE_DIRECTION;
    c.DirectionLow = 0.0f;
    c.DirectionHigh = 0.0f;
    c.SpeedLow = 10.0f;
    c.SpeedHigh = 20.0f;
    c.LifeTime = 0.35f;
    Emitter* e = Make(c, 10);
    e->Emit();
    // The speed is drawn at random from its range, so the expected position is worked out from the
    // velocity the particle really got.
    const float speed = e->particles[0].velocity.x;
    e->Update();
    EXPECT_FLOAT_EQ(e->particles[0].position.x, speed * kFrame);
    // With the update above this makes 0.4 s, past the 0.35 s life. After three updates, at 0.3 s,
    // the particle would still be alive.
    for (int frame = 0; frame < 3; ++frame)
        e->Update();
    e->SkipDeadParticles();
    EXPECT_EQ(e->LiveCount(), 0);
}

TEST_F(ParticleSystemTest, FadeInThenFadeOutNeverBoth)
{
    ParticleConfig c = StillPoint();
    c.LifeTime = 1.0f;
    c.OpacityStart = 0.0f;
    c.FadeInBool = true;
    c.FadeInDur = 0.15f;
    c.FadeInRate = 5.0f;
    c.OpacityMax = 1.0f;
    c.FadeOutBool = true;
    // With a life of 1 s the fade-out covers ages from 0.1 on, and the fade-in covers ages below
    // 0.15, so both claim the second update. Each step moves the opacity towards its target by
    // time step * distance * rate: 0.5 + 0.1 * 0.5 * 5 = 0.75, then 0.75 - 0.1 * 0.75 * 5 = 0.375.
    // Applying both at age 0.1 would miss 0.75.
    c.FadeOutDur = 0.9f; // overlaps the fade-in: the fade-in wins while it runs
    c.FadeOutRate = 5.0f;
    c.OpacityMin = 0.0f;
    Emitter* e = Make(c, 4);
    e->Emit();
    e->Update(); // age 0: fade in, 0 + 0.1 * 1 * 5
    EXPECT_FLOAT_EQ(e->particles[0].opacity, 0.5f);
    e->Update(); // age 0.1: still fading in
    EXPECT_FLOAT_EQ(e->particles[0].opacity, 0.75f);
    e->Update(); // age 0.2: fading out
    EXPECT_FLOAT_EQ(e->particles[0].opacity, 0.375f);
}

TEST_F(ParticleSystemTest, EmittersAreKeptInLayerThenTextureOrder)
{
    ParticleConfig c = StillPoint();
    // The texture counts only within a layer, so "d" comes first in spite of its texture 900. "a1"
    // and "a2" tie on both keys and must keep their order of creation. No update runs before the
    // check, so CreateEmitter alone has to put each one in its place.
    const struct
    {
        const char* name;
        int layer, texture;
    } made[] = {{"b", 2, 1}, {"a1", 1, 50}, {"c", 1, 7}, {"a2", 1, 50}, {"d", 0, 900}};
    for (const auto& m : made)
    {
        c.Layer = m.layer;
        c.TextureType = m.texture;
        system.templates[m.name] = c;
        system.CreateEmitter(m.name, m.name, 0.0f, 0.0f, 0.0f, 4);
    }
    std::string order;
    for (const Emitter& e : system.emitters)
        order += e.name + " ";
    EXPECT_EQ(order, "d c a1 a2 b ");
}

TEST_F(ParticleSystemTest, MovingAnEmitterDragsItsParticles)
{
    Emitter* e = Make(StillPoint(), 8, Vector3(1.0f, 1.0f, 0.0f));
    e->Emit();
    // The move is applied to the living particle as a shift of (3, -2), which takes it from (1, 1)
    // to (4, -1).
    e->MoveTo(Vector3(4.0f, -1.0f, 0.0f));
    EXPECT_FLOAT_EQ(e->particles[0].position.x, 4.0f);
    EXPECT_FLOAT_EQ(e->particles[0].position.y, -1.0f);
    e->Emit();
    EXPECT_FLOAT_EQ(e->particles[1].position.x, 4.0f);
}

TEST_F(ParticleSystemTest, AttachedEmitterFollowsItsObjectAndLetsGoWhenItIsFreed)
{
    ParticleConfig c = StillPoint();
    c.Offset = Vector3(0.0f, 2.0f, 0.0f);
    Emitter* e = Make(c, 8);
    Anchor anchor;
    anchor.position = Vector3(5.0f, 5.0f, 0.0f);
    e->attachedObject = &anchor;
    e->Emit();
    anchor.position = Vector3(9.0f, 5.0f, 0.0f);
    e->Emit();
    // Born at the object; the older particle stays where it was born.
    EXPECT_FLOAT_EQ(e->particles[0].position.x, 5.0f);
    EXPECT_FLOAT_EQ(e->particles[1].position.x, 9.0f);
    EXPECT_FLOAT_EQ(e->particles[1].position.y, 7.0f);

    // Letting go keeps the last place, (9, 7), which already includes the offset of 2; adding it
    // again would give 9 for y. The anchor is then moved far away to show that it is no longer
    // read.
    system.DetachObject(&anchor);
    EXPECT_EQ(e->attachedObject, nullptr);
    anchor.position = Vector3(-50.0f, 0.0f, 0.0f);
    e->Emit();
    EXPECT_FLOAT_EQ(e->particles[2].position.x, 9.0f);
    EXPECT_FLOAT_EQ(e->particles[2].position.y, 7.0f);
}

TEST_F(ParticleSystemTest, KilledEmitterEmptiesAndRestsUntilItEmitsAgain)
{
    Emitter* e = Make(StillPoint(), 8);
    e->Emit();
    e->Emit();
    e->KillAll();
    e->SkipDeadParticles();
    EXPECT_EQ(e->LiveCount(), 0);
    const float timer = e->spawnTimer;
    system.UpdateAll();
    EXPECT_EQ(e->spawnTimer, timer); // idle emitters are not updated
}

TEST_F(ParticleSystemTest, EmptyRingsAndUnboundHandlersNeverCrash)
{
    ParticleConfig c = StillPoint();
    c.SpawnPosType = SPAWN_POS_TYPE::NONE;
    c.SpawnVelType = 77; // a bad number from a file
    c.UpdateVelType = UPDATE_VEL_TYPE::NONE;
    // With no slots at all, each of these calls has to return without touching a particle.
    Emitter* none = Make(c, 0);
    none->emitting = true;
    none->Emit();
    none->Update();
    none->MoveTo(Vector3(1.0f, 0.0f, 0.0f));
    none->KillAll();
    none->SkipDeadParticles();
    EXPECT_EQ(none->LiveCount(), 0);

    Emitter* unbound = Make(c, 4, Vector3(3.0f, 0.0f, 0.0f));
    unbound->Emit();
    unbound->config.FadeOutBool = true; // switched on after creation: stays unbound
    unbound->Update();
    // Without handlers a particle starts at the emitter, at rest, and keeps its opacity.
    EXPECT_FLOAT_EQ(unbound->particles[0].position.x, 3.0f);
    EXPECT_FLOAT_EQ(unbound->particles[0].velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(unbound->particles[0].opacity, 1.0f);
}

TEST_F(ParticleSystemTest, RemovingEmitters)
{
    Emitter* first = Make(StillPoint(), 4);
    Emitter* second = Make(StillPoint(), 4);
    Emitter stranger("stranger", StillPoint(), Vector3(), 4);
    system.RemoveEmitter(&stranger);
    EXPECT_EQ(system.emitters.size(), 2u);

    system.UpdateAll();
    // The cursor is an iterator into the list, so removing its emitter must first step it to the
    // next one. Left alone, it would refer to an erased element.
    system.RemoveEmitter(first); // under the draw cursor
    ASSERT_NE(system.drawCursor, system.emitters.end());
    EXPECT_EQ(&*system.drawCursor, second);
    EXPECT_EQ(system.emitters.size(), 1u);
}

TEST_F(ParticleSystemTest, UnknownTemplateNameMakesADefaultTemplate)
{
    Emitter* e = system.CreateEmitter("x", "never loaded", 0.0f, 0.0f, 0.0f, 4);
    EXPECT_EQ(system.templates.count("never loaded"), 1u);
    EXPECT_EQ(e->config.Modulation, 0xFFFFFFu);
    EXPECT_FLOAT_EQ(e->config.ScaleRate, 1.0f);
    // A default template emits no particles per tick, so a mistyped name gives an emitter that
    // shows nothing.
    EXPECT_EQ(e->config.ParticlePerTick, 0);
}
