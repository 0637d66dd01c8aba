// SpiderBullet: the Jorogumo's web, lobbed high towards where the player stood; on the player it
// hurts and binds (five turns to break free); it ends on the level's lines, a rock block, or after 5 s.
#include "enemies/Bullet.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"

namespace nameBullet
{
namespace
{
constexpr int kStruggleTurns = 5;
constexpr float kRiseFactor = 6.5f;   // upward speed at launch, in BulletSpeeds
constexpr float kHoming = 1.5f;       // per second: the share of the gap to the target's x closed
constexpr float kGravity = 100.0f;    // units per second squared
constexpr float kFallLimit = -25.0f;  // units per second
constexpr float kFlightLimit = 5.0f;  // seconds
constexpr unsigned kEmitterRing = 100;
constexpr const char* kEmitterName = "jorogumoBullet";
constexpr const char* kEmitterFile = "./bin/data/particle_data/jorogumoBullet.json";

void Launch(Bullet& web)
{
    web.JoinFlightGroups();
    *web.GetScale() = web.startScale;
    web.deathTimer = 0.0f;
    const Vector3& target = web.workVector[0];
    web.velocity.x = target.x - web.position.x;
    web.velocity.y = web.BulletSpeed * kRiseFactor;
    web.emitter->emitting = true;
    web.emitter->Emit();
}

void Fly(Bullet& web)
{
    if (!web.HitPlayer())
        web.EndsOnLinesOrAfter(kFlightLimit);
    web.velocity.x = (web.workVector[0].x - web.position.x) * kHoming;
    if (web.velocity.y < kFallLimit)
        web.velocity.y = kFallLimit;
    else
        web.velocity.y -= kGravity * gTimeManager.GetDeltaTime();
    web.deathTimer += gTimeManager.GetDeltaTime();
}

void SetUpSpiderBullet(Bullet& web)
{
    web.struggleCount = kStruggleTurns;
    web.BuildCommonTable(&Launch, &Fly);
    web.emitter = nameEnemyObj::CreateEmitterFromFile(&web, kEmitterName, kEmitterFile, kEmitterRing);
}

const bool registered = RegisterBulletKind("SpiderBullet", &SetUpSpiderBullet);
}
}
