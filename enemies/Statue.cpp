// Statue: a stone lantern placed in levels as a fire trap. Nothing hurts, pushes or kills it: its
// body joins no group and it has no death. A fire burns in its window all the time; when the hero
// comes into sight it throws its one fire bomb up into the air, then waits 3.5 s before it can throw
// again (a throw that finds the bomb still burning throws nothing but restarts the wait).
#include "enemies/Bullet.h"
#include "enemies/Enemy.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"

namespace nameEnemy
{
namespace
{
constexpr float kRearmTime = 3.5f;       // seconds between throws
constexpr float kArmed = 1.1920929e-7f;  // the wait counts as over below this
constexpr unsigned kFireRing = 50;
constexpr const char* kFireName = "FireOrb";
constexpr const char* kFireFile = "./bin/data/particle_data/statueFire1.json";

void Rearm(Enemy& statue)
{
    if (statue.stateTimer > 0.0f)
        statue.stateTimer -= gTimeManager.GetDeltaTime();
}

void Throw(Enemy& statue)
{
    for (nameBullet::Bullet* bomb : statue.bullets)
    {
        if (!bomb->IsReady())
            continue;
        *bomb->GetPosition() = statue.groundCircle->GetWorldPosition();
        bomb->done = false;
    }
}

void StartRearm(Enemy& statue)
{
    statue.stateTimer = kRearmTime;
}

bool SeesPlayerArmed(Enemy& statue)
{
    return PlayerContact(statue.detectCircle, COLLISION_GROUP::ENEMY_ATTACK) && statue.stateTimer < kArmed;
}

void SetUpStatue(Enemy& statue)
{
    AddTo_CollisionGroup(statue.detectCircle, COLLISION_GROUP::ENEMY_ATTACK, true);
    statue.knockable = false;
    statue.AddBullets("AOEBomb", 1);
    auto& machine = *statue.stateMachine;
    machine.AddState("IdleState", nullptr, &Rearm, nullptr);
    machine.AddState("AttackState", &Throw, nullptr, &StartRearm);
    machine.GetState("IdleState")->AddTransition("AttackState", &SeesPlayerArmed);
    machine.GetState("AttackState")->AddTransition("IdleState", &Enemy::IsAnimationFinished);
    machine.SetInitialState("IdleState");
    statue.kindEmitter1 = nameEnemyObj::CreateEmitterFromFile(nullptr, kFireName, kFireFile, kFireRing);
    statue.kindEmitter1->MoveTo(statue.groundCircle->GetWorldPosition());
    statue.kindEmitter1->emitting = true;
    statue.kindEmitter1->Emit();
}

const bool registered = RegisterEnemyKind("Statue", &SetUpStatue);
}
}
