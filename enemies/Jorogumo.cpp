// Jorogumo: a great spider that fights from a distance. It idles and patrols, keeps turning to the
// hero, spits webs when the hero stands at the far edge of its reach and bites up close; after its
// sixth flinch it stops turning, leaps away and waits to land again. It never chases. Its sprite faces
// right, so flipped means facing left.
#include <cmath>
#include <iostream>

#include "enemies/Bullet.h"
#include "enemies/Enemy.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/ProcessManager.h"
#include "engine/Random.h"
#include "engine/TimeManager.h"

namespace nameEnemy
{
namespace
{
constexpr float kEscapeLeap = 60.0f;      // upward speed of the escape, units per second
constexpr float kEscapeBackSpeed = 25.0f; // backwards, units per second
constexpr float kEscapeLag = 1.0f;
constexpr int kWebCount = 3;
constexpr int kFlinchesBeforeEscape = 6;
constexpr float kShootEdge = 8.0f;        // webs fly at the hero beyond the detect radius less this
constexpr float kFacingEdge = 2.0f;       // it turns to a hero within the detect radius less this
constexpr float kLevelTolerance = 5.0f;   // units above or below the detect circle's centre
constexpr float kWebMouth = 5.0f;         // units in front of the spider a web starts
constexpr float kAimSpread = 5.5f;        // units either side of the hero a web is aimed
constexpr int kBiteFromFrame = 11;
constexpr float kFlinchDelay = 0.2f;
constexpr int kWebSound = 71;

const CollMesh_Base* PlayerInDetect(const Enemy& spider)
{
    return PlayerContact(spider.detectCircle, COLLISION_GROUP::ENEMY_ATTACK);
}

bool InBiteRange(Enemy& spider)
{
    return PlayerContact(spider.attackCircle, COLLISION_GROUP::ENEMY_ATTACK) != nullptr;
}

bool InShootRange(Enemy& spider)
{
    const CollMesh_Base* player = PlayerInDetect(spider);
    return player &&
           std::fabs(player->GetWorldPosition().x - spider.position.x) >= spider.detectCircle->radius - kShootEdge;
}

// Tested as a transition to the chase, it only ever turns the spider and answers no.
bool TurnsToPlayer(Enemy& spider)
{
    const CollMesh_Base* player = PlayerInDetect(spider);
    if (!player || spider.HitUpCounter >= kFlinchesBeforeEscape || spider.PushUpTimer > 0.0f)
        return false;
    const Vector3 at = player->GetWorldPosition();
    if (!(std::fabs(at.y - spider.detectCircle->GetWorldPosition().y) < kLevelTolerance) ||
        !(std::fabs(at.x - spider.position.x) < spider.detectCircle->radius - kFacingEdge))
        return false;
    if (at.x > spider.position.x)
        spider.SetFlag(FLIP, false);
    else if (spider.position.x > at.x)
        spider.SetFlag(FLIP, true);
    spider.MoveDirection = spider.IsFlagSet(FLIP) ? -1 : 1;
    return false;
}

// While aiming, the move direction points the way the web will leave: +1 while flipped.
void AimAt(Enemy& spider, float playerX)
{
    bool changed = false;
    if (playerX > spider.position.x && spider.IsFlagSet(FLIP))
    {
        spider.SetFlag(FLIP, false);
        changed = true;
    }
    else if (spider.position.x > playerX && !spider.IsFlagSet(FLIP))
    {
        spider.SetFlag(FLIP, true);
        changed = true;
    }
    if (changed)
        spider.MoveDirection = spider.IsFlagSet(FLIP) ? 1 : -1;
}

void ShootEnter(Enemy& spider)
{
    spider.Speed = 0.0f;
    gProcessManager.SetAnimation(&spider, "shoot");
    spider.stateTimer = 0.0f;
}

void ShootUpdate(Enemy& spider)
{
    if (const CollMesh_Base* player = PlayerInDetect(spider))
        AimAt(spider, player->GetWorldPosition().x);
    spider.ApplyFacing();
}

// Run whenever the shot is left, a flinch or death included.
void SpitWeb(Enemy& spider)
{
    const CollMesh_Base* player = PlayerInDetect(spider);
    nameBullet::Bullet* web = nameBullet::FirstReady(spider.bullets);
    if (!web)
        return;
    web->done = false;
    gSoundManager.Play(kWebSound);
    if (player)
        AimAt(spider, player->GetWorldPosition().x);
    spider.MoveDirection = spider.IsFlagSet(FLIP) ? 1 : -1;
    const float ahead = static_cast<float>(spider.MoveDirection);
    *web->GetPosition() = spider.position;
    web->position.x -= kWebMouth * ahead;
    if (player)
    {
        web->MoveDirection = -spider.MoveDirection;
        web->workVector[0] = player->object->position;
        web->workVector[0].x += RandomRange(-kAimSpread, kAimSpread);
    }
    else
    {
        web->workVector[0] = spider.position;
        web->workVector[0].x -= ahead * spider.detectCircle->radius;
    }
}

void Bite(Enemy& spider)
{
    if (spider.frame >= kBiteFromFrame)
        spider.HitPlayer(spider.HitDamage, spider.ImpactOnPlayer);
    spider.stateTimer += gTimeManager.GetDeltaTime();
    spider.ApplyFacing();
}

void EscapeEnter(Enemy& spider)
{
    gProcessManager.SetAnimation(&spider, "escape");
    spider.velocity.y = spider.jumpSpeed;
    spider.LagTime = kEscapeLag;
    spider.IsOnPlatform = false;
    spider.velocity.x = -kEscapeBackSpeed * static_cast<float>(spider.MoveDirection);
}

void EscapeIdleEnter(Enemy& spider)
{
    gProcessManager.SetAnimation(&spider, "escapeIdle");
}

void EscapeIdleExit(Enemy& spider)
{
    spider.HitUpCounter = 0;
}

bool FlinchOver(Enemy& spider)
{
    return spider.HitUpCounter < kFlinchesBeforeEscape && spider.stateTimer > kFlinchDelay;
}

bool Escapes(Enemy& spider)
{
    return spider.HitUpCounter >= kFlinchesBeforeEscape && spider.IsOnPlatform;
}

void SetUpJorogumo(Enemy& spider)
{
    spider.jumpSpeed = kEscapeLeap;
    spider.AddBullets("SpiderBullet", kWebCount);
    spider.RegisterMeshes();
    auto& machine = *spider.stateMachine;
    machine.AddState("IdleState", &Enemy::IdleStateOnEnter, &Enemy::IdleStateOnUpdate, &Enemy::ResetStateTimer);
    machine.AddState("PatrolingState", &Enemy::PatrolingStateOnEnter, &Enemy::PatrolingStateOnUpdate, nullptr);
    machine.AddState("ChasingState", &Enemy::ChasingStateOnEnter, &Enemy::ChasingStateOnUpdate,
                     &Enemy::ResetStateTimer);
    machine.AddState("ShootState", &ShootEnter, &ShootUpdate, &SpitWeb);
    machine.AddState("AttackState", &Enemy::AttackStateOnEnter, &Bite, &Enemy::AttackStateOnExit);
    machine.AddState("EscapeState", &EscapeEnter, &Enemy::UpdateFacingOnly, nullptr);
    machine.AddState("EscapeIdleState", &EscapeIdleEnter, &Enemy::UpdateFacingOnly, &EscapeIdleExit);
    machine.AddState("DamagedState", &Enemy::DamagedStateOnEnter, &Enemy::DamagedStateOnUpdate,
                     &Enemy::DamagedStateOnExit);
    machine.AddState("DeathState", &Enemy::DeathStateOnEnter, &Enemy::DeathStateOnUpdate, &Enemy::DeathStateOnExit);
    auto* idle = machine.GetState("IdleState");
    idle->AddTransition("PatrolingState", &Enemy::IdleTimeOver);
    idle->AddTransition("ShootState", &InShootRange);
    idle->AddTransition("DamagedState", &Enemy::HasBeenHit);
    idle->AddTransition("DeathState", &Enemy::IsDead);
    idle->AddTransition("ChasingState", &TurnsToPlayer);
    idle->AddTransition("AttackState", &InBiteRange);
    auto* patrol = machine.GetState("PatrolingState");
    patrol->AddTransition("IdleState", &Enemy::IsPatrolOver);
    patrol->AddTransition("ShootState", &InShootRange);
    patrol->AddTransition("AttackState", &InBiteRange);
    patrol->AddTransition("ChasingState", &TurnsToPlayer);
    patrol->AddTransition("DamagedState", &Enemy::HasBeenHit);
    patrol->AddTransition("DeathState", &Enemy::IsDead);
    auto* chase = machine.GetState("ChasingState");
    chase->AddTransition("AttackState", &InBiteRange);
    chase->AddTransition("ShootState", &InShootRange);
    chase->AddTransition("IdleState", &Enemy::LostPlayer);
    chase->AddTransition("DamagedState", &Enemy::HasBeenHit);
    chase->AddTransition("DeathState", &Enemy::IsDead);
    auto* shoot = machine.GetState("ShootState");
    shoot->AddTransition("IdleState", &Enemy::IsAnimationFinished);
    shoot->AddTransition("DamagedState", &Enemy::HasBeenHit);
    shoot->AddTransition("DeathState", &Enemy::IsDead);
    auto* attack = machine.GetState("AttackState");
    attack->AddTransition("DamagedState", &Enemy::HasBeenHit);
    attack->AddTransition("IdleState", &Enemy::IsAnimationFinished);
    attack->AddTransition("DeathState", &Enemy::IsDead);
    auto* damaged = machine.GetState("DamagedState");
    damaged->AddTransition("IdleState", &FlinchOver);
    damaged->AddTransition("EscapeState", &Escapes);
    damaged->AddTransition("DeathState", &Enemy::IsDead);
    auto* escape = machine.GetState("EscapeState");
    escape->AddTransition("EscapeIdleState", &Enemy::IsAnimationFinished);
    escape->AddTransition("DeathState", &Enemy::IsDead);
    auto* escapeIdle = machine.GetState("EscapeIdleState");
    escapeIdle->AddTransition("DeathState", &Enemy::IsDead);
    escapeIdle->AddTransition("IdleState", &Enemy::StandsOnPlatform);
    machine.GetState("DeathState")->AddTransition("IdleState", &Enemy::IsRevived);
    machine.SetInitialState("IdleState");
    std::cout << "My name is " << spider.name << "\n";
}

const bool registered = RegisterEnemyKind("Jorogumo", &SetUpJorogumo);
}
}
