/*
 * Runs a fixed pool of souls: the pieces stay in one vector, and a flag on the piece, not its
 * place there, tells whether it can be handed out. StartUp stores the particle templates, builds
 * the pieces and hooks UpdateSouls into the object manager. GetSoul takes the first piece flagged
 * as in the vault and sets it loose; from then on UpdateSouls picks one step a frame for it, until
 * its lifetime runs out and Deactivate sets the flag again. Freed pieces leave null entries, so
 * the loops that walk the vault test for them.
 */
#include "player/SoulManager.h"

#include <iostream>

#include "engine/GameObjectManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ParticleSystem.h"
#include "player/SoulPiece.h"

namespace
{
using namespace GAMEOBJ_FLAG_SOUL;

constexpr int kFreeLayer = 6;
constexpr int kFreeEmitterLayer = 5;

// Three particles every 0.1 s, each living 0.7 s, make about 21 alive at once, the same number as
// kCoreRing in SoulPiece.cpp; a change to the rate or the lifetime breaks that match. The texture
// is only a starting value, since SetType replaces it on each piece's emitter.
ParticleConfig CoreSoulParticle()
{
    ParticleConfig config;
    config.SpawnPosType = SPAWN_POS_TYPE::CIRCLE_FILL;
    config.TextureType = 1;
    config.Layer = 5;
    config.BlendMode = 1;
    config.SpawnVelType = SPAWN_VEL_TYPE::TOWARDS_EMITTER;
    config.UpdateVelType = UPDATE_VEL_TYPE::TOWARDS_EMITTER;
    config.Radius = Vector3(5.0f, 5.0f, 0.0f);
    config.DirectionLow = 0.0f;
    config.DirectionHigh = 360.0f;
    config.SpeedLow = 5.0f;
    config.SpeedHigh = 10.0f;
    config.ParticlePerTick = 3;
    config.TimePerTick = 0.1f;
    config.LifeTime = 0.7f;
    config.ScaleOutBool = true;
    config.ScaleOutType = SCALE_OUT_TYPE::LINEAR;
    config.ScaleOutDur = 0.05f;
    config.ScaleHigh = 3.0f;
    config.ScaleLow = 0.5f;
    config.ScaleRate = 1.0f;
    config.FadeInBool = true;
    config.FadeOutBool = true;
    config.FadeInDur = 0.4f;
    config.FadeOutDur = 0.1f;
    config.OpacityMax = 0.5f;
    config.OpacityMin = 0.1f;
    config.OpacityStart = 0.0f;
    config.FadeInRate = 3.0f;
    config.FadeOutRate = 100.0f;
    return config;
}

// One particle every 0.1 s for 1.5 s makes about 15 alive, equal to kOuterRing.
ParticleConfig OuterSoulParticle()
{
    ParticleConfig config;
    config.SpawnPosType = SPAWN_POS_TYPE::CIRCLE_FILL;
    config.TextureType = 1;
    config.Layer = 5;
    config.BlendMode = 1;
    config.SpawnVelType = SPAWN_VEL_TYPE::RANGE_DIRECTION;
    config.UpdateVelType = UPDATE_VEL_TYPE::RAY;
    config.Radius = Vector3(2.5f, 2.0f, 0.0f);
    config.DirectionLow = 30.0f;
    config.DirectionHigh = 150.0f;
    config.SpeedLow = 3.0f;
    config.SpeedHigh = 5.0f;
    config.ParticlePerTick = 1;
    config.TimePerTick = 0.1f;
    config.LifeTime = 1.5f;
    config.ScaleOutBool = false;
    config.ScaleOutType = SCALE_OUT_TYPE::LINEAR;
    config.ScaleOutDur = 0.5f;
    config.ScaleHigh = 1.0f;
    config.ScaleLow = 0.5f;
    config.ScaleRate = 1.0f;
    config.FadeInBool = false;
    config.FadeOutBool = true;
    config.FadeInDur = 0.0f;
    config.FadeOutDur = 2.0f;
    config.OpacityMax = 0.5f;
    config.OpacityMin = 0.0f;
    // With no fade-in, particles start at the maximum opacity.
    config.OpacityStart = 0.5f;
    config.FadeInRate = 3.0f;
    config.FadeOutRate = 1.5f;
    return config;
}

ParticleConfig ChargingSoulParticle()
{
    ParticleConfig config;
    config.SpawnPosType = SPAWN_POS_TYPE::CIRCLE_LINE;
    config.TextureType = 1;
    config.Layer = 15;
    config.BlendMode = 1;
    config.SpawnVelType = SPAWN_VEL_TYPE::TOWARDS_EMITTER;
    config.UpdateVelType = UPDATE_VEL_TYPE::TOWARDS_EMITTER;
    config.Radius = Vector3(3.0f, 3.0f, 0.0f);
    config.DirectionLow = 30.0f;
    config.DirectionHigh = 150.0f;
    config.SpeedLow = 0.0f;
    config.SpeedHigh = 0.0f;
    config.ParticlePerTick = 1;
    config.TimePerTick = 0.075f;
    config.LifeTime = 0.8f;
    config.ScaleOutBool = true;
    config.ScaleOutType = SCALE_OUT_TYPE::LINEAR;
    config.ScaleOutDur = 0.05f;
    config.ScaleHigh = 0.75f;
    config.ScaleLow = 0.25f;
    config.ScaleRate = 1.0f;
    config.FadeInBool = true;
    config.FadeOutBool = true;
    config.FadeInDur = 0.1f;
    config.FadeOutDur = 0.4f;
    config.OpacityMax = 0.5f;
    config.OpacityMin = 0.0f;
    config.OpacityStart = 0.0f;
    config.FadeInRate = 30.0f;
    config.FadeOutRate = 5.0f;
    return config;
}

void UpdateSoulsHook()
{
    gSoulManager.UpdateSouls();
}
}

namespace nameSoulPower
{
SoulManager::SoulManager() : vault(kVaultSize, nullptr)
{
}

void SoulManager::StartUp()
{
    // Stored at start-up, before the first piece needs them: no soul emitter is made earlier.
    ParticleSystem& particles = gGraphicsManager.particles;
    particles.templates["coreSoulParticle"] = CoreSoulParticle();
    particles.templates["outerSoulParticle"] = OuterSoulParticle();
    particles.templates["chargingSoulParticle"] = ChargingSoulParticle();

    vault.assign(kVaultSize, nullptr);
    for (int i = 0; i < kVaultSize; ++i)
    {
        SoulPiece* piece = new SoulPiece();
        gGameObjectManager.AllObjects.push_back(piece);
        vault[i] = piece;
        piece->persistent = true;
        piece->Deactivate();
    }
    gGameObjectManager.updateSouls = &UpdateSoulsHook;
}

void SoulManager::Update()
{
    // Overwrites the velocity every frame, so one set elsewhere on a piece that is not held lasts
    // only until this call.
    for (SoulPiece* piece : vault)
    {
        if (piece && !piece->Is(SOUL_HELD))
            piece->velocity = piece->floatVelocity;
    }
}

void SoulManager::UpdateSouls()
{
    for (SoulPiece* piece : vault)
    {
        if (!piece || piece->Is(SOUL_IN_VAULT))
            continue;
        // The order of the tests matters. Only Float runs the lifetime down, so a held piece keeps
        // whatever was left and must be exempt from expiry. A timed move comes before circling
        // because StartOrbit sets up both, and the piece has to reach the circled object first.
        if (piece->lifetime < 0.0f && !piece->Is(SOUL_HELD))
            piece->Deactivate();
        else if (piece->moveTime > 0.0f)
            piece->MoveToTarget();
        else if (piece->Is(SOUL_ORBITING))
            piece->Orbit();
        else if (!piece->Is(SOUL_HELD))
            piece->Float();
    }
}

// The position must not be null. Both refusals come before any change, so a failed call leaves the
// vault as it was.
SoulPiece* SoulManager::GetSoul(int type, const Vector3* at)
{
    if (type == 0)
    {
        std::cout << "Problem : Invalid Soul\n";
        return nullptr;
    }
    SoulPiece* piece = nullptr;
    for (SoulPiece* candidate : vault)
    {
        if (candidate && candidate->Is(SOUL_IN_VAULT))
        {
            piece = candidate;
            break;
        }
    }
    if (!piece)
    {
        std::cout << "Problem : Soul Vault out of Souls!\n";
        std::cout << "Problem : Invalid Soul\n";
        return nullptr;
    }
    piece->SetType(type);
    piece->SetLayer(kFreeLayer);
    piece->coreEmitter->config.Layer = kFreeEmitterLayer;
    piece->outerEmitter->config.Layer = kFreeEmitterLayer;
    gGraphicsManager.particles.SortByLayer();
    *piece->GetPosition() = *at;
    // The emitters move before Activate, which makes them emit at once; otherwise the first
    // particles could appear where the piece was last used.
    piece->coreEmitter->MoveTo(*at);
    piece->outerEmitter->MoveTo(*at);
    piece->Activate();
    // Deactivate leaves these two flags alone, so a piece that was held or circling when it went
    // back could still carry them.
    piece->SetFlag(SOUL_HELD, false);
    piece->SetFlag(SOUL_ORBITING, false);
    return piece;
}
}
