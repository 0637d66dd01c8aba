// One particle effect as the particle editor writes it ("ParticleData", every member in the editor's
// order). A value-initialised effect ({}) has every number 0 and every flag off.
#pragma once

#include <string>

namespace assetgen
{

struct ParticleEffect
{
    int spawnPos, spawnVel, updateVel, texture, layer, blend;
    unsigned modulation;
    float radiusX, radiusY, directionLow, directionHigh, speedLow, speedHigh;
    int perTick;
    float timePerTick, lifeTime, gravity;
    bool scaleOut;
    int scaleOutType;
    float scaleOutDur, scaleLow, scaleHigh, scaleRate;
    int opacityIn, opacityOut;
    bool fadeIn;
    float fadeInDur, fadeInRate;
    bool fadeOut;
    float fadeOutDur, fadeOutRate, opacityMin, opacityMax, opacityStart;
};

std::string ParticleEffectJson(const ParticleEffect& e);

} // namespace assetgen
