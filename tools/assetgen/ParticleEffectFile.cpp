/*
 * Turns one ParticleEffect into JSON text with its members in a fixed order. The text grows in a
 * string stream and comes back as a whole; saving it is left to the caller. Floats handed to Num
 * read back as the same float, and whole numbers and flags are written bare.
 */
#include "ParticleEffectFile.h"

#include <sstream>

#include "Output.h"
#include "RecordJson.h"

namespace assetgen
{

std::string ParticleEffectJson(const ParticleEffect& e)
{
    std::ostringstream json;
    // The value goes in as given, without quotes or escapes, so it must already be valid JSON;
    // last leaves out the comma.
    auto line = [&](const char* key, const std::string& value, bool last = false) {
        json << "\"" << key << "\"\t   : " << value << (last ? "\n" : ",\n");
    };
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    json << "{\n\"ParticleData\": \n{\n";
    line("SpawnPosType", std::to_string(e.spawnPos));
    line("SpawnVelType", std::to_string(e.spawnVel));
    line("UpdateVelType", std::to_string(e.updateVel));
    line("TextureType", std::to_string(e.texture));
    line("Layer", std::to_string(e.layer));
    line("BlendMode", std::to_string(e.blend));
    line("Modulation", std::to_string(e.modulation));
    // XyJson supplies both radii as one value, so this line bypasses the helper and has to add its
    // own comma.
    json << "\"Radius\"\t   :  " << XyJson(e.radiusX, e.radiusY) << ",\n";
    line("DirectionLow", Num(e.directionLow));
    line("DirectionHigh", Num(e.directionHigh));
    line("SpeedLow", Num(e.speedLow));
    line("SpeedHigh", Num(e.speedHigh));
    line("ParticlePerTick", std::to_string(e.perTick));
    line("TimePerTick", Num(e.timePerTick));
    line("LifeTime", Num(e.lifeTime));
    line("Gravity", Num(e.gravity));
    line("ScaleOutBool", flag(e.scaleOut));
    line("ScaleOutType", std::to_string(e.scaleOutType));
    line("ScaleOutDur", Num(e.scaleOutDur));
    line("ScaleLow", Num(e.scaleLow));
    line("ScaleHigh", Num(e.scaleHigh));
    line("ScaleRate", Num(e.scaleRate));
    line("OpacityInType", std::to_string(e.opacityIn));
    line("OpacityOutType", std::to_string(e.opacityOut));
    line("FadeInBool", flag(e.fadeIn));
    line("FadeInDur", Num(e.fadeInDur));
    line("FadeInRate", Num(e.fadeInRate));
    line("FadeOutBool", flag(e.fadeOut));
    line("FadeOutDur", Num(e.fadeOutDur));
    line("FadeOutRate", Num(e.fadeOutRate));
    line("OpacityMin", Num(e.opacityMin));
    line("OpacityMax", Num(e.opacityMax));
    // JSON allows no comma before the closing brace, so a member added below this one must take
    // over the last flag.
    line("OpacityStart", Num(e.opacityStart), true);
    json << "}\n}\n";
    return json.str();
}

} // namespace assetgen
