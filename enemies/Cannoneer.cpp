// Cannoneer: a stationary gunner. Once the hero has been in its sight long enough it turns to the
// hero and, on frame 5 of its firing animation, launches a spinning bomb straight ahead. It cannot be
// knocked back. Its sprite faces left, so flipped means facing (and firing) right; a hero at exactly
// its x counts as being to its right.
#include "enemies/Bullet.h"
#include "enemies/Enemy.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/ProcessManager.h"
#include "engine/TimeManager.h"

namespace nameEnemy
{
namespace
{
constexpr int kBombCount = 6;
constexpr float kBelowTolerance = 5.0f; // units below the detect circle's centre still in sight
constexpr int kFireFrame = 5;
constexpr int kFireSound = 30;

const CollMesh_Base* PlayerInSight(const Enemy& gunner)
{
    return PlayerContact(gunner.detectCircle, COLLISION_GROUP::ENEMY_ATTACK);
}

// The push-up timer is the least time the Cannoneer watches before it fires.
void Watch(Enemy& gunner)
{
    const CollMesh_Base* player = PlayerInSight(gunner);
    if (player && gunner.stateTimer > gunner.PushUpTimer &&
        player->GetWorldPosition().y - gunner.detectCircle->GetWorldPosition().y > -kBelowTolerance)
        gunner.IsAttacking = true;
    gunner.stateTimer += gTimeManager.GetDeltaTime();
    gunner.ApplyFacing();
}

void AttackEnter(Enemy& gunner)
{
    gSoundManager.Play(kFireSound);
    gProcessManager.SetAnimation(&gunner, "moveFront");
    gunner.stateTimer = 0.0f;
}

// A shot with no bomb ready is dropped; the animation plays on.
void AimAndFire(Enemy& gunner)
{
    if (const CollMesh_Base* player = PlayerInSight(gunner))
    {
        gunner.SetFlag(FLIP, gunner.position.x <= player->GetWorldPosition().x);
        gunner.MoveDirection = gunner.IsFlagSet(FLIP) ? 1 : -1;
    }
    if (gunner.IsAttacking && gunner.frame == kFireFrame)
    {
        if (nameBullet::Bullet* bomb = nameBullet::FirstReady(gunner.bullets))
        {
            bomb->done = false;
            *bomb->GetPosition() = gunner.position;
            bomb->position.x += static_cast<float>(gunner.MoveDirection) * gunner.bodyCircle->radius;
            bomb->MoveDirection = gunner.MoveDirection;
        }
        gunner.IsAttacking = false;
    }
    gunner.ApplyFacing();
}

void SetUpCannoneer(Enemy& gunner)
{
    gunner.knockable = false;
    gunner.AddBullets("HotBombBullet", kBombCount);
    auto& machine = *gunner.stateMachine;
    machine.AddState("IdleState", &Enemy::IdleStateOnEnter, &Watch, &Enemy::ResetStateTimer);
    machine.AddState("DamagedState", &Enemy::DamagedStateOnEnter, &Enemy::DamagedStateOnUpdate,
                     &Enemy::DamagedStateOnExit);
    machine.AddState("AttackState", &AttackEnter, &AimAndFire, &Enemy::ResetAfterAttack);
    machine.AddState("DeathState", &Enemy::DeathStateOnEnter, &Enemy::DeathStateOnUpdate, &Enemy::DeathStateOnExit);
    auto* idle = machine.GetState("IdleState");
    idle->AddTransition("AttackState", &Enemy::WantsToAttack);
    idle->AddTransition("DamagedState", &Enemy::HasBeenHit);
    idle->AddTransition("DeathState", &Enemy::IsDead);
    auto* attack = machine.GetState("AttackState");
    attack->AddTransition("IdleState", &Enemy::IsAttackFinished);
    attack->AddTransition("DamagedState", &Enemy::HasBeenHit);
    attack->AddTransition("DeathState", &Enemy::IsDead);
    machine.GetState("DamagedState")->AddTransition("IdleState", &Enemy::FlinchDelayOver);
    machine.GetState("DeathState")->AddTransition("IdleState", &Enemy::IsRevived);
    machine.SetInitialState("IdleState");
    gunner.RegisterMeshes();
}

const bool registered = RegisterEnemyKind("Cannoneer", &SetUpCannoneer);
}
}
