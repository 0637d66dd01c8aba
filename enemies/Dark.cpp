// Dark: a stationary caster. After resting 1.2 s it looks where the hero stands and casts a plasma
// ball straight ahead, up at 45 degrees or straight up; each cast has its own animation and releases
// the ball on its own frame. It cannot be knocked back and flinches only past 55 damage. Its sprite
// faces left, so flipped means facing right.
#include "enemies/Dark.h"

#include <cmath>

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
constexpr float kFlinchThreshold = 55.0f;
constexpr int kBombCount = 8;
constexpr unsigned kBombColour = 0xFCFF5B;
constexpr float kRestTime = 1.2f;        // seconds in IdleState before a cast
constexpr float kDiagonal = 0.707f;
constexpr int kReleaseSound = 30;

// The direction of the player seen from the Dark, atan2 in radians, chooses the cast; the sectors are
// tested in this order, so a boundary belongs to the first that holds it. Below the Dark nothing
// holds and the choice stays as it was.
struct Sector
{
    float low;
    float high;
    int attack;
};
constexpr Sector kSectors[] = {
    {-3.14f, -2.6f, DARK_FORWARD}, {-0.4f, 0.45f, DARK_FORWARD}, {2.9f, 3.1f, DARK_FORWARD},
    {2.0f, 2.9f, DARK_DIAGONAL},   {0.45f, 1.2f, DARK_DIAGONAL}, {1.2f, 2.0f, DARK_UP},
};

struct Release
{
    int frame;
    int attack;
};
constexpr Release kReleases[] = {{5, DARK_FORWARD}, {11, DARK_DIAGONAL}, {19, DARK_UP}};

void Aim(Enemy& dark)
{
    dark.stateTimer += gTimeManager.GetDeltaTime();
    const CollMesh_Base* player = PlayerContact(dark.detectCircle, COLLISION_GROUP::ENEMY_ATTACK);
    if (dark.stateTimer > kRestTime && player)
    {
        const Vector3 at = player->GetWorldPosition();
        dark.SetFlag(FLIP, dark.position.x <= at.x);
        dark.MoveDirection = dark.IsFlagSet(FLIP) ? 1 : -1;
        dark.attackChoice = ChooseDarkAttack(std::atan2(at.y - dark.position.y, at.x - dark.position.x),
                                             dark.attackChoice);
        dark.IsAttacking = true;
    }
    dark.ApplyFacing();
}

void ReleaseBomb(Enemy& dark, int pattern)
{
    nameBullet::Bullet* bomb = nameBullet::FirstReady(dark.bullets);
    if (!bomb)
        return;
    *bomb->GetPosition() = dark.position;
    const float r = dark.bodyCircle->radius;
    const float m = static_cast<float>(dark.MoveDirection);
    const float z = bomb->velocity.z;
    if (pattern == DARK_FORWARD)
    {
        bomb->position.x += m * r;
        bomb->velocity = Vector3(m, 0.0f, z);
    }
    else if (pattern == DARK_DIAGONAL)
    {
        const float d = kDiagonal * m;
        bomb->position.x += r * d;
        bomb->position.y += r * std::fabs(d);
        bomb->velocity = Vector3(d, std::fabs(d), z);
    }
    else
    {
        bomb->position.y += r;
        bomb->velocity = Vector3(0.0f, 1.0f, z);
    }
    bomb->done = false;
    bomb->MoveDirection = dark.MoveDirection;
    gSoundManager.Play(kReleaseSound);
    // On past the release frame, so it cannot release twice.
    gProcessManager.AdvanceFrame(&dark);
    dark.IsAttacking = false;
}

// The pattern follows the frame shown, whichever cast is playing. With no bomb ready the cast waits
// on for the next release frame.
void ReleaseOnFrame(Enemy& dark)
{
    for (const Release& release : kReleases)
    {
        if (dark.frame == release.frame)
        {
            ReleaseBomb(dark, release.attack);
            break;
        }
    }
    dark.ApplyFacing();
}

template <int attack>
bool Casts(Enemy& dark)
{
    return dark.IsAttacking && dark.attackChoice == attack;
}

void SetUpDark(Enemy& dark)
{
    dark.knockable = false;
    dark.flinchThreshold = kFlinchThreshold;
    dark.AddBullets("DarkBomb", kBombCount);
    for (nameBullet::Bullet* bomb : dark.bullets)
        bomb->colour = kBombColour;
    dark.attackChoice = DARK_NO_ATTACK;
    auto& machine = *dark.stateMachine;
    machine.AddState("IdleState", &Enemy::IdleStateOnEnter, &Aim, &Enemy::ResetStateTimer);
    machine.AddState("DamagedState", &Enemy::DamagedStateOnEnter, &Enemy::DamagedStateOnUpdate,
                     &Enemy::DamagedStateOnExit);
    const char* casts[] = {"FAttackState", "SAttackState", "UAttackState"};
    const char* animations[] = {"moveFront", "moveDiagonal", "moveUp"};
    for (int i = 0; i < 3; ++i)
    {
        const std::string animation = animations[i];
        machine.AddState(
            casts[i],
            [animation](Enemy& caster) {
                gProcessManager.SetAnimation(&caster, animation);
                caster.stateTimer = 0.0f;
            },
            &ReleaseOnFrame, &Enemy::ResetAfterAttack);
    }
    machine.AddState("DeathState", &Enemy::DeathStateOnEnter, &Enemy::DeathStateOnUpdate, &Enemy::DeathStateOnExit);
    auto* idle = machine.GetState("IdleState");
    idle->AddTransition("FAttackState", &Casts<DARK_FORWARD>);
    idle->AddTransition("SAttackState", &Casts<DARK_DIAGONAL>);
    idle->AddTransition("UAttackState", &Casts<DARK_UP>);
    idle->AddTransition("DeathState", &Enemy::IsDead);
    idle->AddTransition("DamagedState", &Enemy::FlinchThresholdReached);
    idle->AddTransition("DeathState", &Enemy::IsDead);
    for (const char* cast : casts)
    {
        auto* state = machine.GetState(cast);
        state->AddTransition("IdleState", &Enemy::IsAttackFinished);
        state->AddTransition("DamagedState", &Enemy::FlinchThresholdReached);
        state->AddTransition("DeathState", &Enemy::IsDead);
    }
    auto* damaged = machine.GetState("DamagedState");
    damaged->AddTransition("IdleState", &Enemy::FlinchDelayOver);
    damaged->AddTransition("DeathState", &Enemy::IsDead);
    machine.GetState("DeathState")->AddTransition("IdleState", &Enemy::IsRevived);
    machine.SetInitialState("IdleState");
    dark.RegisterMeshes();
}

const bool registered = RegisterEnemyKind("Dark", &SetUpDark);
}

int ChooseDarkAttack(float angle, int current)
{
    for (const Sector& sector : kSectors)
    {
        if (angle >= sector.low && angle <= sector.high)
            return sector.attack;
    }
    return current;
}
}
