// DarkBomb: the Dark's spinning ball of plasma, flying in a straight line; on the player it hurts and
// binds (two turns to break free); it ends on the level's lines, a rock block, or after 4 s.
#include "enemies/Bullet.h"
#include "engine/ProcessManager.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"

namespace nameBullet
{
namespace
{
constexpr int kStruggleTurns = 2;
constexpr float kFlightLimit = 4.0f; // seconds
constexpr unsigned kEmitterRing = 100;
constexpr const char* kEmitterName = "plasmaWeb";
constexpr const char* kEmitterFile = "./bin/data/particle_data/plasma2.json";

// The owner sets a unit direction in the velocity; the launch gives it the bomb's speed.
void Launch(Bullet& bomb)
{
    bomb.JoinFlightGroups();
    *bomb.GetScale() = bomb.startScale;
    bomb.health = bomb.startHealth;
    gProcessManager.SetAnimation(&bomb, "shoot");
    bomb.deathTimer = 0.0f;
    bomb.emitter->emitting = true;
    bomb.emitter->Emit();
    const Vector3 direction = bomb.velocity;
    bomb.velocity = Vector3(direction.x * bomb.BulletSpeed, direction.y * bomb.BulletSpeed, direction.z * bomb.BulletSpeed);
}

void Fly(Bullet& bomb)
{
    if (!bomb.HitPlayer())
        bomb.EndsOnLinesOrAfter(kFlightLimit);
    bomb.Spin();
    bomb.deathTimer += gTimeManager.GetDeltaTime();
}

void SetUpDarkBomb(Bullet& bomb)
{
    bomb.struggleCount = kStruggleTurns;
    bomb.BuildCommonTable(&Launch, &Fly);
    bomb.emitter = nameEnemyObj::CreateEmitterFromFile(&bomb, kEmitterName, kEmitterFile, kEmitterRing);
}

const bool registered = RegisterBulletKind("DarkBomb", &SetUpDarkBomb);
}
}
