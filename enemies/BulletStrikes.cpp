// What the flying shots do on reaching something: strike the player (sparing a dashing one), web the
// player, end on the level's lines or a rock block, and spin as they fly.
#include <cmath>

#include "enemies/Bullet.h"
#include "enemies/Enemy.h"
#include "engine/AnimationObj.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "player/Player.h"
#include "player/PlayerData.h"

namespace nameBullet
{
namespace
{
constexpr unsigned kHitColour = 0xFF7373;
constexpr float kTwoPi = 6.2831855f;
constexpr float kSpinRate = 3.14159265f; // radians per second
constexpr const char* kLevelLinesName = "fg";
constexpr const char* kRockBlockName = "RockBlock";

bool HasGroundContactNamed(const nameCollMesh::CollMesh_Circle* circle, const char* name)
{
    for (const CollMesh_Base* contact : circle->contacts)
    {
        if (contact->IsInGroup(COLLISION_GROUP::GROUND) && contact->GetObjectName() == name)
            return true;
    }
    return false;
}
}

namePlayer::Player* Bullet::PlayerToStrike() const
{
    const CollMesh_Base* contact = nameEnemy::PlayerContact(circle, COLLISION_GROUP::BULLET);
    auto* player = contact ? dynamic_cast<namePlayer::Player*>(contact->object) : nullptr;
    if (!player)
        return nullptr;
    // A dash carries the player through the shot, unless the player already lies dead.
    const bool deadOnGround = gPlayerData.CurrHealth <= 0.0f && player->onGround;
    if (player->dashing && !deadOnGround)
        return nullptr;
    return player;
}

namePlayer::Player* Bullet::StrikePlayer()
{
    namePlayer::Player* player = PlayerToStrike();
    if (!player)
        return nullptr;
    ImpactOnPlayer.x = std::fabs(ImpactOnPlayer.x) * static_cast<float>(MoveDirection);
    player->TakeDamage(HitDamage, &ImpactOnPlayer, true, kHitColour);
    velocity = Vector3();
    nameEnemyObj::BurstOnce(emitter);
    done = true;
    return player;
}

bool Bullet::HitPlayer()
{
    namePlayer::Player* player = StrikePlayer();
    if (!player)
        return done;
    // Every web binds the same way: the player breaks free by turning round struggleCount times.
    player->struggleCount = struggleCount;
    player->velocity.y = 0.0f;
    if (player->webEmitter)
    {
        player->webEmitter->emitting = true;
        player->webEmitter->Emit();
    }
    if (player->struggleProp)
    {
        player->struggleProp->animationToPlay = "idle";
        player->struggleProp->loop = true;
    }
    return true;
}

bool Bullet::EndsOnLinesOrAfter(float flightLimit)
{
    if (HasGroundContactNamed(circle, kLevelLinesName) || HasGroundContactNamed(circle, kRockBlockName) ||
        deathTimer > flightLimit)
    {
        nameEnemyObj::BurstOnce(emitter);
        done = true;
    }
    return done;
}

bool Bullet::TouchesLevelLines() const
{
    return HasGroundContactNamed(circle, kLevelLinesName);
}

void Bullet::Spin()
{
    SetFlag(DIRTY, true);
    if (rotation > kTwoPi)
        rotation = 0.0f;
    else
        rotation += kSpinRate * gTimeManager.GetDeltaTime();
}

void Bullet::JoinFlightGroups()
{
    AddTo_CollisionGroup(circle, COLLISION_GROUP::GROUND, false);
    AddTo_CollisionGroup(circle, COLLISION_GROUP::BULLET, true);
    if (destroyable)
        AddTo_CollisionGroup(circle, COLLISION_GROUP::PLAYER_ATTACK, true);
}
}
