#include "player/Inventory.h"

#include "engine/Props.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ParticleSystem.h"
#include "player/PlayerData.h"

namespace nameInventory
{
namespace
{
constexpr const char* kOrbName = "EXP Orb";
constexpr const char* kTrailTemplate = "EXP Orb Particle";

ParticleConfig OrbTrail()
{
    ParticleConfig config;
    config.SpawnPosType = SPAWN_POS_TYPE::POINT;
    config.TextureType = 421; // "XP_ORB"
    config.Layer = 5;
    config.BlendMode = 1;
    config.SpawnVelType = 0;
    config.UpdateVelType = 0;
    config.ParticlePerTick = 1;
    config.TimePerTick = 0.006f;
    config.LifeTime = 0.3f;
    config.ScaleOutBool = true;
    config.ScaleOutType = SCALE_OUT_TYPE::LINEAR;
    config.ScaleOutDur = 0.2f;
    config.ScaleHigh = 1.5f;
    config.ScaleLow = 1.0f;
    config.ScaleRate = 5.0f;
    config.FadeInDur = 0.1f;
    config.FadeOutDur = 0.4f;
    config.OpacityMax = 1.0f;
    config.OpacityMin = 0.0f;
    config.OpacityStart = 1.0f;
    config.FadeInRate = 5.0f;
    config.FadeOutRate = 5.0f;
    config.Modulation = 0xFFFFFF;
    config.UseScaledTime = true;
    return config;
}

// The orb's pickup action: its share of EXP for the hero, when it reaches one.
std::function<void()> Pays(unsigned share)
{
    return [share] { GainExp(share); };
}
}

void Inventory::StartUp()
{
    // What each kind drops, read now that the game stands in its data folder.
    gPlayerData.LoadCharts();
    gGraphicsManager.particles.templates[kTrailTemplate] = OrbTrail();
    items.clear();
    items.reserve(kOrbCount + 1);
    for (int i = 0; i < kOrbCount; ++i)
    {
        items.emplace_back();
        nameItems::Item& orb = items.back();
        orb.Init(kOrbName);
        orb.AttachEmitter(kTrailTemplate);
        orb.Rest();
        orb.prop->persistent = true;
    }
    nextItem = 0;
}

void Inventory::ShutDown()
{
    for (nameItems::Item& orb : items)
    {
        if (orb.registered)
            orb.Release();
        orb.onPickUp = nullptr;
    }
    items.clear();
}

nameItems::Item& Inventory::NextOrb()
{
    int index = nextItem;
    if (index >= kOrbCount)
        index = 0;
    nextItem = index + 1;
    return items[static_cast<std::size_t>(index)];
}

void Inventory::SpawnExpOrbs(const Vector3* position, unsigned total, unsigned count, float speedFactor)
{
    if (count == 0 || items.size() != kOrbCount)
        return;
    const unsigned share = total / count;
    // Only the last thirty orbs of a larger spawn fly; the shares of the others are paid at once, in one
    // payment, instead of running the ring round and round.
    const unsigned flying = count < kOrbCount ? count : kOrbCount;
    const unsigned skipped = count - flying;
    if (skipped != 0)
    {
        GainExp(skipped * share);
        nextItem = static_cast<int>((static_cast<unsigned>(nextItem % kOrbCount) + skipped) % kOrbCount);
    }
    for (unsigned i = 0; i < flying; ++i)
    {
        nameItems::Item& orb = NextOrb();
        // Taken out before it runs: a payment can level the hero up, and the level-up display sends
        // orbs of its own through here again.
        if (orb.IsBusy() && orb.onPickUp)
        {
            std::function<void()> pay = std::move(orb.onPickUp);
            orb.onPickUp = nullptr;
            pay();
        }
        orb.Drop(*position);
        orb.onPickUp = Pays(share);
        orb.speedFactor = speedFactor;
    }
}
}
