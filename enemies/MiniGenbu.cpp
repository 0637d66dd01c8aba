// MiniGenbu: a small turtle that sits facing the hero. When the hero comes within 30 units it
// withdraws into its shell (where hits cost it nothing) and spins: at a hero inside its detect
// circle it drives along the ground, hurting on contact; at one farther off it spins in place and
// fires a homing GenbuBullet every 0.6 s from its pool of three. Then it peeks out and rests again.
// It never flinches.
#include <cstdio>

#include "enemies/Bullet.h"
#include "enemies/Enemy.h"
#include "enemies/GenbuBullet.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/Factory.h"
#include "engine/GameStateManager.h"
#include "engine/ProcessManager.h"
#include "engine/SoundManager.h"
#include "engine/TimeManager.h"
#include "player/Player.h"

namespace nameEnemy
{
namespace
{
constexpr int kPoolSize = 3;
constexpr float kRestTime = 2.0f;        // seconds in Idle before it may withdraw
constexpr float kTriggerRangeSq = 900.0f; // 30 units, squared
constexpr float kDriveSpeed = 35.0f;     // units per second at the start of the spin drive
constexpr float kDriveBraking = 28.0f;   // units per second lost every second
constexpr float kDriveTime = 1.25f;      // seconds
constexpr float kShootSpinTime = 2.4f;   // seconds
constexpr float kFirstShot = 0.8f;       // seconds into the shooting spin
constexpr float kShotPeriod = 0.6f;      // seconds
constexpr float kContactDamage = 40.0f;
const Vector3 kContactPush(0.0f, 60.0f, 0.0f);
constexpr unsigned kHitTint = 0xFF7373;
constexpr SoundIndex kShotSound = 110;
// The shot: it rises first, then bends towards where the hero stood when it left.
const Vector3 kShotVelocity(0.0f, 5.0f, 0.0f);
constexpr float kShotDamage = 20.0f;
constexpr float kShotHomingTime = 3.0f; // seconds
constexpr float kShotSpeed = 50.0f;     // units per second
constexpr float kShotLifetime = 3.0f;   // seconds

float DeltaTime()
{
    return static_cast<float>(gTimeManager.deltaTime);
}

namePlayer::Player* LevelPlayer()
{
    return gGameStateManager.player;
}

void IdleEnter(Enemy& e)
{
    gProcessManager.SetAnimation(&e, "idle");
    e.turnTimer = kRestTime;
    e.Speed = 0.0f;
}

void IdleUpdate(Enemy& e)
{
    e.turnTimer -= DeltaTime();
    e.ApplyFacing();
    if (namePlayer::Player* player = LevelPlayer())
    {
        const bool right = player->position.x > e.position.x;
        e.SetFlag(FLIP, !right);
        e.MoveDirection = right ? 1 : -1;
    }
}

bool ShouldWithdraw(Enemy& e)
{
    namePlayer::Player* player = LevelPlayer();
    if (e.turnTimer >= 0.0f || !player)
        return false;
    const float dx = player->position.x - e.position.x;
    const float dy = player->position.y - e.position.y;
    if (dx * dx + dy * dy >= kTriggerRangeSq)
        return false;
    e.closeRange = e.detectCircle->IsCollidingWith("Vesker", COLLISION_GROUP::ENEMY_ATTACK);
    return true;
}

void ContactHit(Enemy& e)
{
    if (!e.closeRange)
        return;
    if (!e.attackCircle->IsCollidingWith("Vesker", COLLISION_GROUP::ENEMY_ATTACK))
        return;
    if (namePlayer::Player* player = LevelPlayer())
        player->TakeDamage(kContactDamage, &kContactPush, false, kHitTint);
}

void WithdrawEnter(Enemy& e)
{
    e.withdrawn = true;
    gProcessManager.SetAnimation(&e, "hide");
    if (e.closeRange)
        e.Speed = kDriveSpeed;
}

void WithdrawUpdate(Enemy& e)
{
    ContactHit(e);
    e.ApplyFacing();
}

void SpinEnter(Enemy& e)
{
    gProcessManager.SetAnimation(&e, "spin");
    if (e.closeRange)
        e.turnTimer = kDriveTime;
    else
    {
        e.turnTimer = kShootSpinTime;
        e.kindTimer = kFirstShot;
    }
}

void Fire(Enemy& e)
{
    gSoundManager.Play(kShotSound);
    namePlayer::Player* player = LevelPlayer();
    for (nameBullet::Bullet* shot : e.bullets)
    {
        if (!shot || !shot->done || !player)
            continue;
        const Vector3 start(e.position.x, e.position.y + e.scale.y * 0.5f, e.position.z);
        nameBullet::FireHoming(*shot, start, kShotVelocity, player->position, nullptr, kShotDamage, kShotHomingTime,
                               kShotSpeed, kShotLifetime, true);
        return;
    }
}

void SpinUpdate(Enemy& e)
{
    e.turnTimer -= DeltaTime();
    if (e.closeRange)
    {
        ContactHit(e);
        e.Speed -= kDriveBraking * DeltaTime();
    }
    else
    {
        e.kindTimer -= DeltaTime();
        if (e.kindTimer < 0.0f)
        {
            e.kindTimer = kShotPeriod;
            Fire(e);
        }
    }
    e.ApplyFacing();
}

void SpinExit(Enemy& e)
{
    e.withdrawn = false;
    e.Speed = 0.0f;
}

bool SpinOver(Enemy& e)
{
    return e.turnTimer < 0.0f;
}

void PeekEnter(Enemy& e)
{
    gProcessManager.SetAnimation(&e, "peek");
}

void SetUpMiniGenbu(Enemy& e)
{
    const auto record = gBulletInfoTable.find("GenbuBullet");
    if (record == gBulletInfoTable.end())
        std::fprintf(stderr, "MiniGenbu: no \"GenbuBullet\" record; it will not shoot\n");
    for (int i = 0; record != gBulletInfoTable.end() && i < kPoolSize; ++i)
    {
        BulletInfo info = record->second;
        if (auto* shot = dynamic_cast<nameBullet::Bullet*>(CreateFromFactory("BulletFactory", "GenbuBullet", &info)))
            e.bullets.push_back(shot);
    }
    auto* machine = e.stateMachine;
    machine->AddState("Idle", &IdleEnter, &IdleUpdate, nullptr);
    machine->AddState("Withdraw", &WithdrawEnter, &WithdrawUpdate, nullptr);
    machine->AddState("SpinDrive", &SpinEnter, &SpinUpdate, &SpinExit);
    machine->AddState("Peek", &PeekEnter, &Enemy::UpdateFacingOnly, nullptr);
    machine->AddState("Death", &Enemy::DeathStateOnEnter, &Enemy::DeathStateOnUpdate, &Enemy::DeathStateOnExit);
    machine->GetState("Idle")->AddTransition("Death", &Enemy::IsDead);
    machine->GetState("Idle")->AddTransition("Withdraw", &ShouldWithdraw);
    machine->GetState("Withdraw")->AddTransition("SpinDrive", &Enemy::IsAnimationFinished);
    machine->GetState("SpinDrive")->AddTransition("Peek", &SpinOver);
    machine->GetState("Peek")->AddTransition("Idle", &Enemy::IsAnimationFinished);
    machine->GetState("Death")->AddTransition("Idle", &Enemy::IsRevived);
    machine->SetInitialState("Idle");
    e.RegisterMeshes();
}

const bool registered = RegisterEnemyKind("MiniGenbu", &SetUpMiniGenbu);
}
}
