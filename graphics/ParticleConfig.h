// ParticleConfig and Particle: the settings of one particle effect and one live particle.
// A config is a plain record copied by value: templates hold one per effect name, every emitter holds
// its own copy. Particle effect files fill the fields they carry (data/ParticleFile.h); Offset,
// UseScaledTime and GetTimeStep are set in code only.
#pragma once

#include "engine/Vector3.h"

// The handler kinds, as stored in particle effect files. In each table the value one past the last
// kind means "no handler".
namespace SPAWN_POS_TYPE
{
enum : int
{
    POINT = 0,
    BOX_FILL = 1,
    BOX_LINE = 2,
    CIRCLE_FILL = 3,
    CIRCLE_LINE = 4,
    CIRCLE_LINE_TOP_HALF = 5,
    CURVED_DOWNSLASHLEFT = 6,
    CURVED_DOWNSLASHRIGHT = 7,
    LINE = 8,
    NONE = 9
};
}

namespace SPAWN_VEL_TYPE
{
enum : int
{
    ALL_DIRECTION = 0,
    RANGE_DIRECTION = 1,
    TOWARDS_EMITTER = 2,
    ZERO = 3,
    NONE = 4
};
}

namespace UPDATE_VEL_TYPE
{
enum : int
{
    RAY = 0,
    RAY_WITH_GRAVITY = 1,
    TOWARDS_EMITTER = 2,
    AWAY_EMITTER = 3,
    NONE = 4
};
}

namespace SCALE_OUT_TYPE
{
enum : int
{
    LINEAR = 0,
    UP = 1,
    NONE = 2
};
}

namespace OPACITY_IN_TYPE
{
enum : int
{
    LINEAR = 0,
    NONE = 1
};
}

namespace OPACITY_OUT_TYPE
{
enum : int
{
    LINEAR = 0,
    NONE = 1
};
}

// Returns the frame time an emitter runs on (scaled game time or real time).
using TimeStepGetter = float (*)();

struct ParticleConfig
{
    // Every field has a value: a template looked up under an unknown name is made of these defaults
    // and draws nothing useful, but never reads an unset field.
    int SpawnPosType = 0;
    int TextureType = 0;
    int Layer = 0;
    int BlendMode = 0;
    int SpawnVelType = 0;
    int UpdateVelType = 0;
    Vector3 Radius;           // spawn shape extent in world units; z is not used
    Vector3 Offset;           // from the attached object's position to the emitter's
    float DirectionLow = 0.0f; // degrees
    float DirectionHigh = 0.0f; // degrees
    float SpeedLow = 0.0f;    // units per second, or a factor per second for the towards/away kinds
    float SpeedHigh = 0.0f;
    int ParticlePerTick = 0;
    float TimePerTick = 0.0f; // seconds between timed bursts
    float LifeTime = 0.0f;    // seconds
    float Gravity = 0.0f;     // units per second squared
    bool ScaleOutBool = false;
    int ScaleOutType = 0;
    float ScaleOutDur = 0.0f; // seconds at the end of a particle's life
    float ScaleHigh = 0.0f;
    float ScaleLow = 0.0f;
    float ScaleRate = 1.0f;
    bool FadeInBool = false;
    bool FadeOutBool = false;
    int OpacityInType = 0;
    int OpacityOutType = 0;
    float FadeInDur = 0.0f;   // seconds at the start of a particle's life
    float FadeOutDur = 0.0f;  // seconds at the end of a particle's life
    float OpacityMax = 0.0f;
    float OpacityMin = 0.0f;
    float OpacityStart = 0.0f;
    float FadeInRate = 1.0f;
    float FadeOutRate = 1.0f;
    unsigned Modulation = 0xFFFFFF; // 0xRRGGBB
    bool UseScaledTime = true;
    TimeStepGetter GetTimeStep = nullptr;
};

struct Particle
{
    Vector3 position;
    Vector3 velocity;         // units per second
    float rotation = 0.0f;    // radians
    float scale = 0.0f;
    float life = 0.0f;        // seconds left; dead at 0 or less
    float opacity = 0.0f;
    unsigned colour = 0;      // 0xRRGGBB
};
