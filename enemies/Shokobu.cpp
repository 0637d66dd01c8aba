// Shokobu: a biting plant that waits hidden in the ground, out of reach of the hero's sword. When the
// hero comes into view it sprouts, turns to face the hero and bites whatever its jaws reach, pulling
// the hero in for three snaps a bite; two seconds without seeing the hero, it hides again. Its sprite
// faces left, so flipped means facing right.
//
// Its idle and hiding clocks are its own (kindTimer): the ground response zeroes LagTime on every
// frame the plant stands on a line, so a clock kept there would never run out.
#include <cmath>
#include <iostream>

#include "enemies/Enemy.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/ProcessManager.h"
#include "engine/TimeManager.h"

namespace nameEnemy
{
namespace
{
constexpr float kHideAfter = 2.0f;      // seconds without seeing the player before it hides
constexpr float kHidingTime = 2.0f;     // seconds the hiding takes
constexpr float kTurnPeriod = 0.5f;     // seconds between re-facings while idle
constexpr int kBiteFrames[] = {10, 13, 16};
constexpr int kRustleSound = 61;
constexpr int kBiteSound = 60;

// The player's circle among the detect circle's contacts: the plant sees the player.
const CollMesh_Base* SeenPlayer(const Enemy& plant)
{
    for (const CollMesh_Base* contact : plant.detectCircle->contacts)
    {
        if (contact->IsInGroup(COLLISION_GROUP::ENEMY_ATTACK) && contact->GetObjectName() == "Vesker" &&
            dynamic_cast<const CollMesh_Circle*>(contact))
            return contact;
    }
    return nullptr;
}

void SetMoveDirection(Enemy& plant)
{
    plant.MoveDirection = plant.IsFlagSet(FLIP) ? 1 : -1;
}

void Face(Enemy& plant, const CollMesh_Base& player)
{
    plant.SetFlag(FLIP, player.GetWorldPosition().x > plant.position.x);
    SetMoveDirection(plant);
}

// The jaws lead: the attack circle lies on the side the plant faces.
void JawsForward(Enemy& plant)
{
    Vector3& offset = plant.attackCircle->offset;
    offset.x = plant.IsFlagSet(FLIP) ? std::fabs(offset.x) : -std::fabs(offset.x);
}

void LeaveHitGroup(Enemy& plant)
{
    gCollisionManager.RemoveFrom_CollisionGroup(plant.bodyCircle, COLLISION_GROUP::PLAYER_ATTACK);
}

void JoinHitGroup(Enemy& plant)
{
    AddTo_CollisionGroup(plant.bodyCircle, COLLISION_GROUP::PLAYER_ATTACK, true);
}

void HiddenEnter(Enemy& plant)
{
    std::cout << "I have reached Hide Idle\n";
    plant.sproutFlag = false;
    plant.IsPatroling = false;
    plant.Speed = 0.0f;
    plant.stateTimer = 0.0f;
    LeaveHitGroup(plant);
    SetMoveDirection(plant);
    gProcessManager.SetAnimation(&plant, "hideIdle");
}

void HiddenUpdate(Enemy& plant)
{
    if (SeenPlayer(plant))
        plant.sproutFlag = true;
    SetMoveDirection(plant);
    plant.ApplyFacing();
}

void SproutEnter(Enemy& plant)
{
    gSoundManager.Play(kRustleSound);
    plant.kindTimer = 0.0f;
    gProcessManager.SetAnimation(&plant, "appear");
    SetMoveDirection(plant);
}

void IdleEnter(Enemy& plant)
{
    plant.kindTimer = 0.0f;
    plant.turnTimer = 0.0f;
    gProcessManager.SetAnimation(&plant, "idle");
    std::cout << "I have reached Idle\n";
}

void IdleUpdate(Enemy& plant)
{
    const float dt = gTimeManager.GetDeltaTime();
    plant.IsAttacking = PlayerContact(plant.attackCircle, COLLISION_GROUP::ENEMY_ATTACK) != nullptr;
    if (const CollMesh_Base* player = SeenPlayer(plant))
    {
        if (plant.turnTimer > kTurnPeriod)
        {
            Face(plant, *player);
            plant.turnTimer = 0.0f;
        }
        plant.kindTimer = 0.0f;
        plant.turnTimer += dt;
        JawsForward(plant);
    }
    else
    {
        plant.kindTimer += dt;
        if (plant.kindTimer > kHideAfter)
            plant.hideFlag = true;
    }
    plant.ApplyFacing();
}

void IdleExit(Enemy& plant)
{
    plant.IsChasing = false;
}

void BiteEnter(Enemy& plant)
{
    if (const CollMesh_Base* player = SeenPlayer(plant))
        Face(plant, *player);
    else
        plant.IsAttacking = false;
    gSoundManager.Play(kBiteSound);
    JawsForward(plant);
    plant.turnTimer = 0.0f;
    plant.hideFlag = false;
    SetMoveDirection(plant);
    gProcessManager.SetAnimation(&plant, "bite");
}

void BiteUpdate(Enemy& plant)
{
    for (int frame : kBiteFrames)
    {
        if (plant.frame == frame)
            plant.HitPlayerRandomPush(plant.HitDamage, 0.0f, 0.0f, 0.0f);
    }
    plant.ApplyFacing();
}

void BiteExit(Enemy& plant)
{
    plant.stateTimer = 0.0f;
    plant.IsAttacking = false;
}

void HideEnter(Enemy& plant)
{
    gSoundManager.Play(kRustleSound);
    plant.IsAttacking = false;
    plant.kindTimer = 0.0f;
    gProcessManager.SetAnimation(&plant, "hide");
    LeaveHitGroup(plant);
}

void HideUpdate(Enemy& plant)
{
    plant.kindTimer += gTimeManager.GetDeltaTime();
    if (plant.kindTimer > kHidingTime)
        plant.IsPatroling = true;
    plant.ApplyFacing();
}

void HideExit(Enemy& plant)
{
    plant.hideFlag = false;
    JoinHitGroup(plant);
}

bool WantsToHide(Enemy& plant)
{
    return plant.hideFlag;
}

bool WantsToSprout(Enemy& plant)
{
    return plant.sproutFlag;
}

bool HasHidden(Enemy& plant)
{
    return plant.IsPatroling;
}

void SetUpShokobu(Enemy& plant)
{
    plant.knockable = false;
    plant.hideFlag = false;
    plant.RegisterMeshes();
    auto& machine = *plant.stateMachine;
    machine.AddState("IdleState", &IdleEnter, &IdleUpdate, &IdleExit);
    machine.AddState("DamagedState", &Enemy::DamagedStateOnEnter, &Enemy::DamagedStateOnUpdate,
                     &Enemy::DamagedStateOnExit);
    machine.AddState("AttackState", &BiteEnter, &BiteUpdate, &BiteExit);
    machine.AddState("SproutState", &SproutEnter, &Enemy::UpdateFacingOnly, nullptr);
    machine.AddState("HideState", &HideEnter, &HideUpdate, &HideExit);
    machine.AddState("HideIdleState", &HiddenEnter, &HiddenUpdate, &JoinHitGroup);
    machine.AddState("DeathState", &Enemy::DeathStateOnEnter, &Enemy::DeathStateOnUpdate, &Enemy::DeathStateOnExit);
    auto* idle = machine.GetState("IdleState");
    idle->AddTransition("AttackState", &Enemy::WantsToAttack);
    idle->AddTransition("HideState", &WantsToHide);
    idle->AddTransition("DamagedState", &Enemy::HasBeenHit);
    idle->AddTransition("DeathState", &Enemy::IsDead);
    auto* bite = machine.GetState("AttackState");
    bite->AddTransition("IdleState", &Enemy::IsAnimationFinished);
    bite->AddTransition("DamagedState", &Enemy::HasBeenHit);
    bite->AddTransition("DeathState", &Enemy::IsDead);
    auto* hidden = machine.GetState("HideIdleState");
    hidden->AddTransition("DamagedState", &Enemy::HasBeenHit);
    hidden->AddTransition("SproutState", &WantsToSprout);
    hidden->AddTransition("DeathState", &Enemy::IsDead);
    auto* sprout = machine.GetState("SproutState");
    sprout->AddTransition("IdleState", &Enemy::IsAnimationFinished);
    sprout->AddTransition("DamagedState", &Enemy::HasBeenHit);
    sprout->AddTransition("DeathState", &Enemy::IsDead);
    auto* hide = machine.GetState("HideState");
    hide->AddTransition("HideIdleState", &HasHidden);
    hide->AddTransition("DamagedState", &Enemy::HasBeenHit);
    hide->AddTransition("DeathState", &Enemy::IsDead);
    auto* damaged = machine.GetState("DamagedState");
    damaged->AddTransition("DeathState", &Enemy::IsDead);
    damaged->AddTransition("IdleState", &Enemy::FlinchDelayOver);
    machine.GetState("DeathState")->AddTransition("HideIdleState", &Enemy::IsRevived);
    machine.SetInitialState("HideIdleState");
    plant.sproutFlag = false;
}

const bool registered = RegisterEnemyKind("Shokobu", &SetUpShokobu);
}
}
