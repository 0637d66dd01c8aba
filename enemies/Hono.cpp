// Hono: a floating fire spirit. It wakes when the hero comes near, watches with closed eyes, and
// ignites when the hero steps into its detect circle: 1.2 s later it bursts, hurting a hero in its
// blast unless the hero shelters in a "Safe" zone, and vanishes without loot. Killed first, it dies
// like any enemy, loot and all. It never moves and cannot be knocked back.
#include "enemies/Enemy.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/GameStateManager.h"
#include "engine/ProcessManager.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"
#include "player/Player.h"

namespace nameEnemy
{
namespace
{
constexpr float kWakeDistanceSquared = 1600.0f; // 40 units
constexpr float kDimAlphaRate = 0.8f;           // alpha per second while watching
constexpr float kDimAlpha = 0.75f;
constexpr float kFuseTime = 1.2f;               // seconds from ignition to the blast
constexpr float kBlastDamage = 80.0f;
const Vector3 kBlastPush(0.0f, 60.0f, 0.0f);
constexpr unsigned kHitColour = 0xFF7373;
constexpr const char* kSafeZoneName = "Safe";
constexpr int kBlastSound = 90;
constexpr unsigned kEmitterRing = 50;
constexpr float kBlastRaise = 10.5f;            // the blast emitter sits this far above the Hono
constexpr const char* kFireName = "HonoFireParticle";
constexpr const char* kFireFile = "./bin/data/particle_data/honoHead.json";
constexpr const char* kBlastName = "HonoExParticle";
constexpr const char* kBlastFile = "./bin/data/particle_data/explode1.json";

bool IsSheltered(const namePlayer::Player& player)
{
    if (!player.bodyCircle)
        return false;
    for (const CollMesh_Base* contact : player.bodyCircle->contacts)
    {
        if (contact->IsInGroup(COLLISION_GROUP::SAFE_ZONE) && contact->GetObjectName() == kSafeZoneName)
            return true;
    }
    return false;
}

// A missing player is never near.
bool PlayerIsNear(Enemy& hono)
{
    const namePlayer::Player* player = gGameStateManager.player;
    if (!player)
        return false;
    const float dx = player->position.x - hono.position.x;
    const float dy = player->position.y - hono.position.y;
    return dx * dx + dy * dy < kWakeDistanceSquared;
}

void HiddenEnter(Enemy& hono)
{
    hono.gravityOn = false;
    hono.velocity = Vector3();
    hono.SetFlag(HIDDEN, false);
    gProcessManager.SetAnimation(&hono, "eyeclosed");
}

void HiddenUpdate(Enemy& hono)
{
    if (hono.alpha > kDimAlpha)
        hono.alpha -= kDimAlphaRate * gTimeManager.GetDeltaTime();
}

void HiddenExit(Enemy& hono)
{
    hono.alpha = 1.0f;
}

void ExplodingEnter(Enemy& hono)
{
    gProcessManager.SetAnimation(&hono, "explode");
    hono.turnTimer = kFuseTime;
    hono.noDrop = false;
}

void Burn(Enemy& hono)
{
    if (hono.kindEmitter2)
    {
        hono.kindEmitter2->emitting = true;
        hono.kindEmitter2->Emit();
    }
    hono.turnTimer -= gTimeManager.GetDeltaTime();
}

void ExplodingExit(Enemy& hono)
{
    gSoundManager.Play(kBlastSound);
    nameEnemyObj::SwitchOff(hono.kindEmitter1);
    nameEnemyObj::SwitchOff(hono.kindEmitter2);
}

// The fuse runs out once per ignition, so the blast hurts at most once.
bool Explodes(Enemy& hono)
{
    if (hono.turnTimer >= 0.0f)
        return false;
    hono.noDrop = true;
    hono.health = 0.0f;
    nameEnemyObj::BurstOnce(hono.kindEmitter1);
    const CollMesh_Base* inBlast = PlayerContact(hono.attackCircle, COLLISION_GROUP::ENEMY_ATTACK);
    auto* player = inBlast ? dynamic_cast<namePlayer::Player*>(inBlast->object) : nullptr;
    if (player && !IsSheltered(*player))
        player->TakeDamage(kBlastDamage, &kBlastPush, false, kHitColour);
    hono.SetFlag(HIDDEN, true);
    return true;
}

void SetUpHono(Enemy& hono)
{
    hono.gravityOn = false;
    hono.knockable = false;
    auto& machine = *hono.stateMachine;
    machine.AddState("Idle", &Enemy::IdleStateOnEnter, &Enemy::IdleStateOnUpdate, &Enemy::ResetStateTimer);
    machine.AddState("Death", &Enemy::DeathStateOnEnter, &Enemy::DeathStateOnUpdate, &Enemy::DeathStateOnExit);
    machine.AddState("Hidden", &HiddenEnter, &HiddenUpdate, &HiddenExit);
    machine.AddState("Exploding", &ExplodingEnter, &Burn, &ExplodingExit);
    machine.GetState("Idle")->AddTransition("Death", &Enemy::IsDead);
    machine.GetState("Death")->AddTransition("Idle", &Enemy::IsRevived);
    machine.GetState("Idle")->AddTransition("Hidden", &PlayerIsNear);
    machine.GetState("Hidden")->AddTransition("Exploding", &Enemy::IsPlayerInDetectRange);
    machine.GetState("Exploding")->AddTransition("Death", &Enemy::IsDead);
    machine.GetState("Exploding")->AddTransition("Death", &Explodes);
    hono.Speed = 0.0f;
    hono.velocity = Vector3();
    machine.SetInitialState("Idle");
    hono.RegisterMeshes();
    hono.kindEmitter2 = nameEnemyObj::CreateEmitterFromFile(&hono, kFireName, kFireFile, kEmitterRing);
    hono.kindEmitter1 = nameEnemyObj::CreateEmitterFromFile(&hono, kBlastName, kBlastFile, kEmitterRing);
    hono.kindEmitter1->distort = 1;
    hono.kindEmitter1->position.y += kBlastRaise;
}

const bool registered = RegisterEnemyKind("Hono", &SetUpHono);
}
}
