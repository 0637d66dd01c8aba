// The hero's record (player.json), the experience and soul charts, and the particle effect files the
// hero and the scene manager load. Files are written in the layouts the game's own writers use.
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Generators.h"
#include "ParticleEffectFile.h"
#include "PlayerRecord.h"
#include "RecordJson.h"

namespace assetgen
{

namespace
{

void WritePlayerRecord(Output& out)
{
    // Movement numbers: a jump of 62 units per second rises about 10.7 units under the gravity of 180,
    // so one jump clears the tutorial's 9-unit steps and two clear the higher ledges.
    const RecordKeys keys = {
        {"GameObjType", "6"},
        {"TextureType", "2"},
        {"LayerType", "4"},
        {"Position", XyJson(0, 0)},
        {"Scale", XyJson(kPlayerScale, kPlayerScale)},
        {"Rotation", "0.0"},
        {"Speed", "20.0"},
        {"JumpPow", "62.0"},
        {"LagTime", "0.0"},
        {"ComboTimer", "0.0"},
        {"Timer", "0.0"},
        {"JumpCounter", "0"},
        {"MoveDirection", "1"},
        {"Gravity", "-180.0"},
        {"xHitImpact_x", "12.0"},
        {"xHitImpact_y", "6.0"},
        {"yHitImpact_x", "10.0"},
        {"yHitImpact_y", "45.0"},
        {"yAirImpact_x", "4.0"},
        {"yAirImpact_y", "0.0"},
        {"IsSlashing", "false"},
        {"IsMoving", "false"},
        {"IsOnPlatform", "false"},
        {"IsJumping", "false"},
        {"Invulnerable", "false"},
        {"UpdateGravity", "true"},
        {"AirSlash", "false"},
        {"Name", "\"Vesker\""},
        {"PlayerCirclePos", XyJson(0, kPlayerFeetOffsetY)},
        {"PlayerCircleRadius", Num(kPlayerFeetRadius)},
        {"PlayerSwordCirclePos", XyJson(4.5f, -0.5f)},
        {"PlayerSwordCircleRadius", "3.5"},
        {"PlayerBodyCirclePos", XyJson(0, -0.8f)},
        {"PlayerBodyCircleRadius", "2.6"},
        {"PlayerAOECirclePos", XyJson(0, -0.5f)},
        {"PlayerAOERadius", "7.0"},
    };
    out.WriteText("data/player_data/player.json", RecordJson("PlayerInfo", keys));
}

struct Kind
{
    const char* name;
    int exp;
    // Soul words and weights: the chance of a type is its weight over the kind's total.
    std::vector<std::pair<const char*, int>> souls;
};

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        {"Scanvenger", 10, {{"Health", 3}, {"Attack", 2}, {"Speed", 2}, {"Defense", 1}}},
        {"ScanvengerBoss", 60, {{"Health", 2}, {"Attack", 3}, {"Defense", 2}, {"Revive", 1}}},
        {"Leecher", 15, {{"Health", 3}, {"Speed", 2}, {"Revive", 1}}},
        {"Cannoneer", 20, {{"Attack", 3}, {"Defense", 2}, {"Health", 1}}},
        {"Shokobu", 20, {{"Health", 2}, {"Defense", 3}, {"Speed", 1}}},
        {"Gravenger", 25, {{"Attack", 2}, {"Speed", 3}, {"Health", 1}}},
        {"Jorogumo", 30, {{"Speed", 3}, {"Attack", 2}, {"Revive", 1}}},
        {"MiniGenbu", 12, {{"Defense", 3}, {"Health", 2}}},
        {"Hono", 18, {{"Attack", 3}, {"Health", 2}}},
        {"Basher", 25, {{"Defense", 2}, {"Attack", 2}, {"Health", 2}}},
        {"Dark", 30, {{"Attack", 3}, {"Speed", 2}, {"Revive", 1}}},
        {"Statue", 35, {{"Defense", 3}, {"Health", 2}, {"Revive", 1}}},
        {"Genbu", 150, {{"Revive", 2}, {"Health", 2}}},
        {"Namahage", 250, {{"Revive", 2}, {"Attack", 2}}},
        {"Kurokage", 0, {{"Health", 3}, {"Attack", 2}, {"Defense", 2}}},
    };
    return kinds;
}

void WriteCharts(Output& out)
{
    std::ostringstream exp;
    std::ostringstream souls;
    for (const Kind& kind : Kinds())
    {
        exp << kind.name << " " << kind.exp << "\n";
        souls << kind.name << "\n";
        for (const auto& [word, weight] : kind.souls)
            souls << "\t" << word << " " << weight << "\n";
        souls << "END\n";
    }
    out.WriteText("data/enemy_data/ExpChart.txt", exp.str());
    out.WriteText("data/enemy_data/SoulChart.txt", souls.str());
}

void WriteParticleEffects(Output& out)
{
    // The level-up sparkle: a ring of golden motes around the hero that drift upwards and fade. The
    // emitter has 20 slots, so a burst is kept small.
    ParticleEffect levelUp{};
    levelUp.spawnPos = 4; // CIRCLE_LINE
    levelUp.spawnVel = 0; // ALL_DIRECTION
    levelUp.updateVel = 1; // RAY_WITH_GRAVITY; a negative gravity lifts
    levelUp.texture = 504;
    levelUp.layer = 5;
    levelUp.blend = 1;
    levelUp.modulation = 0xFFE890;
    levelUp.radiusX = 5.0f;
    levelUp.radiusY = 5.0f;
    levelUp.directionHigh = 360.0f;
    levelUp.speedLow = 3.0f;
    levelUp.speedHigh = 8.0f;
    levelUp.perTick = 4;
    levelUp.timePerTick = 0.08f;
    levelUp.lifeTime = 1.0f;
    levelUp.gravity = -14.0f;
    levelUp.scaleOut = true;
    levelUp.scaleOutDur = 0.6f;
    levelUp.scaleLow = 1.5f;
    levelUp.scaleHigh = 3.0f;
    levelUp.scaleRate = 1.5f;
    levelUp.fadeIn = true;
    levelUp.fadeInDur = 0.15f;
    levelUp.fadeInRate = 12.0f;
    levelUp.fadeOut = true;
    levelUp.fadeOutDur = 0.5f;
    levelUp.fadeOutRate = 5.0f;
    levelUp.opacityMax = 1.0f;
    levelUp.opacityStart = 0.2f;
    out.WriteText("data/particle_data/levelUp.json", ParticleEffectJson(levelUp));

    // Caught in a web: pale threads shaken loose around the hero while he struggles.
    ParticleEffect web{};
    web.spawnPos = 3; // CIRCLE_FILL
    web.spawnVel = 1; // RANGE_DIRECTION
    web.updateVel = 1; // RAY_WITH_GRAVITY
    web.texture = 26;
    web.layer = 6;
    web.blend = 0;
    web.modulation = 0xF0F0FF;
    web.radiusX = 4.0f;
    web.radiusY = 5.0f;
    web.directionLow = 40.0f;
    web.directionHigh = 140.0f;
    web.speedLow = 2.0f;
    web.speedHigh = 5.0f;
    web.perTick = 2;
    web.timePerTick = 0.1f;
    web.lifeTime = 0.9f;
    web.gravity = 12.0f;
    web.scaleOut = true;
    web.scaleOutDur = 0.4f;
    web.scaleLow = 1.5f;
    web.scaleHigh = 3.0f;
    web.scaleRate = 2.0f;
    web.fadeIn = true;
    web.fadeInDur = 0.1f;
    web.fadeInRate = 10.0f;
    web.fadeOut = true;
    web.fadeOutDur = 0.4f;
    web.fadeOutRate = 6.0f;
    web.opacityMax = 0.9f;
    web.opacityStart = 0.3f;
    out.WriteText("data/particle_data/webPlayer.json", ParticleEffectJson(web));

    // A glowing mushroom: the prop's own picture laid over it again, additively, swelling softly and
    // fading, one at a time (the game gives each mushroom a ring of two slots and sets the texture
    // and size from the prop).
    ParticleEffect mushroom{};
    mushroom.spawnPos = 0; // POINT
    mushroom.spawnVel = 3; // ZERO
    mushroom.updateVel = 0; // RAY
    mushroom.texture = 504;
    mushroom.layer = 3;
    mushroom.blend = 1;
    mushroom.modulation = 0xB8F0FF;
    mushroom.perTick = 1;
    mushroom.timePerTick = 2.4f;
    mushroom.lifeTime = 2.2f;
    mushroom.scaleOut = true;
    mushroom.scaleOutType = 1; // UP
    mushroom.scaleOutDur = 2.2f;
    mushroom.scaleLow = 4.0f;
    mushroom.scaleHigh = 4.0f;
    mushroom.scaleRate = 0.06f;
    mushroom.fadeIn = true;
    mushroom.fadeInDur = 1.0f;
    mushroom.fadeInRate = 3.0f;
    mushroom.fadeOut = true;
    mushroom.fadeOutDur = 1.2f;
    mushroom.fadeOutRate = 3.0f;
    mushroom.opacityMax = 0.6f;
    mushroom.opacityStart = 0.0f;
    out.WriteText("data/particle_data/mushroom.json", ParticleEffectJson(mushroom));
}

} // namespace

void GenerateRecords(Output& out)
{
    WritePlayerRecord(out);
    WriteCharts(out);
    WriteParticleEffects(out);
}

} // namespace assetgen
