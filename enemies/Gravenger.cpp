// Gravenger: a Scanvenger while alive, but its body stays where it fell, swells purple, bursts and
// leaves a poison cloud that hurts the player standing in it several times a second.
#include "enemies/Enemy.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/ProcessManager.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "player/Player.h"

namespace nameEnemy
{
namespace
{
constexpr float kJumpSpeed = 55.0f;                 // units per second, the chase jump
// Half sizes, so the cloud covers a box 40 units wide and 10 high.
const Vector3 kCloudHalfExtents(20.0f, 5.0f, 0.0f); // units around the body
constexpr float kLingerTime = 1.6f;                 // seconds the cloud drifts before it settles
constexpr float kSwellStartAlpha = 0.2f;
// Sets the length of both phases: alpha climbs from 0.2 to 1 in 1.6 s, then falls back to 0 in 2
// s. With a linger time of 1.6 s the cloud stands still for about its last 0.4 s.
constexpr float kSwellRate = 0.5f;                  // alpha per second, up while swelling, down in the cloud
constexpr unsigned kSwellColour = 0xAE5DF9;
// The timer must exceed this, so there are fewer than 20 hits a second and the cloud deals less
// than 9 damage in that time.
constexpr float kPoisonTick = 0.05f;                // seconds between poison hits
constexpr float kPoisonDamage = 0.45f;
constexpr int kSwellSound = 50;
constexpr unsigned kPoisonRing = 50;                // particles per emitter
constexpr const char* kBurstName = "PoisonGasParticle";
constexpr const char* kBurstFile = "./bin/data/particle_data/poisonBreak.json";
constexpr const char* kCloudName = "PoisonExParticle";
constexpr const char* kCloudFile = "./bin/data/particle_data/poisonGas.json";

float FrameTime()
{
    return static_cast<float>(gTimeManager.deltaTime);
}

void SwitchOff(Emitter* emitter)
{
    if (emitter)
        emitter->emitting = false;
}

// Swaps the body's collision: the circle leaves every group, while the box joins the one in which
// PoisonPlayer looks for the player. Entered with health of 1 or more, the enemy simply vanishes,
// with no loot, orbs or cloud.
void GravengerDeathEnter(Enemy& enemy)
{
    AddTo_CollisionGroup(enemy.bodyBox, COLLISION_GROUP::ENEMY_ATTACK, true);
    enemy.LeaveChase();
    gCollisionManager.RemoveFrom_AllCollisionGroups(enemy.bodyCircle);
    enemy.velocity = Vector3();
    gProcessManager.SetAnimation(&enemy, "death");
    // Here stateTimer is a countdown, unlike in the shared states, and it starts running only once
    // the cloud is out.
    enemy.stateTimer = kLingerTime;
    if (enemy.health < 1.0f)
    {
        // The cloud's EXP comes whatever the drop flags say; only the soul follows them.
        enemy.DropLoot();
        enemy.SpawnExpOrbs();
        gSoundManager.Play(kSwellSound);
        enemy.kindTimer = 0.0f;
        enemy.alpha = kSwellStartAlpha;
        SwitchOff(enemy.hitSparks);
        // Lets the first update start the burst exactly once, though the swelling lasts many
        // updates.
        enemy.poisonBurstPending = true;
    }
    else
    {
        enemy.alpha = 0.0f;
        enemy.DestroyMeshes();
    }
}

void PoisonPlayer(Enemy& enemy)
{
    // The timer restarts only after a hit, so it keeps growing while nobody is in the cloud and a
    // player who steps in later is hurt on the first check.
    if (!(enemy.kindTimer > kPoisonTick))
        return;
    const auto& contacts = enemy.bodyBox->contacts;
    const ContactIterator inCloud = FindContactInGroup(contacts.begin(), contacts.end(), COLLISION_GROUP::ENEMY_ATTACK);
    if (inCloud == contacts.end())
        return;
    auto* player = dynamic_cast<namePlayer::Player*>((*inCloud)->object);
    if (!player)
        return;
    // The poison must not shove the player out of the cloud, so the knockback is zero.
    const Vector3 noPush;
    player->TakeDamage(kPoisonDamage, &noPush, true, kSwellColour);
    enemy.kindTimer = 0.0f;
}

// Alpha is both the look of the body and the clock of the phases: up to 1 while swelling, then
// down to 0 in the cloud. The blocks are separate tests, so the update that completes the swelling
// also opens the cloud and begins its fading.
void GravengerDeathUpdate(Enemy& enemy)
{
    const float dt = FrameTime();
    if (enemy.health < 1.0f)
    {
        if (enemy.alpha < 1.0f && !enemy.poisonCloudActive)
        {
            if (enemy.poisonBurstPending)
            {
                if (enemy.kindEmitter1)
                {
                    enemy.kindEmitter1->emitting = true;
                    enemy.kindEmitter1->Emit();
                }
                enemy.poisonBurstPending = false;
            }
            enemy.colour = kSwellColour;
            enemy.alpha += kSwellRate * dt;
            enemy.ApplyFacing();
        }
        if (enemy.alpha >= 1.0f && !enemy.poisonCloudActive)
        {
            SwitchOff(enemy.kindEmitter1);
            if (enemy.kindEmitter2)
            {
                enemy.kindEmitter2->emitting = true;
                enemy.kindEmitter2->Emit();
            }
            // Alpha drops below 1 again as soon as the cloud fades, and this flag is what stops
            // the swelling from starting over.
            enemy.poisonCloudActive = true;
            enemy.ApplyFacing();
        }
        if (enemy.poisonCloudActive)
        {
            enemy.kindTimer += dt;
            PoisonPlayer(enemy);
            enemy.stateTimer -= dt;
            // Once alpha has reached zero this block is skipped, so the meshes are destroyed only
            // once per death.
            if (enemy.alpha > 0.0f)
            {
                // Until the countdown ends the body drifts with its facing; afterwards it is held
                // still and the timer pinned at zero.
                if (enemy.stateTimer <= 0.0f)
                {
                    enemy.stateTimer = 0.0f;
                    enemy.velocity = Vector3();
                }
                else
                    enemy.ApplyFacing();
                enemy.alpha -= kSwellRate * dt;
                if (enemy.alpha <= 0.0f)
                {
                    enemy.DestroyMeshes();
                    enemy.velocity = Vector3();
                    SwitchOff(enemy.kindEmitter2);
                }
            }
        }
    }
    // Stands outside the health test, so the key works in any phase of the death, even before the
    // cloud has gone.
    if (gInputManager.IsKeyTriggered(KEY_R))
        enemy.Respawn();
}

void SetUpGravenger(Enemy& enemy)
{
    enemy.jumpSpeed = kJumpSpeed;
    // The death handlers use bodyBox without a null test, so this kind cannot do without it.
    enemy.CreateBodyBox(Vector3(), kCloudHalfExtents);
    enemy.RegisterMeshes();
    enemy.BuildGenericTable(&GravengerDeathEnter, &GravengerDeathUpdate);
    // The handlers test both emitters before use, so a missing one costs only its particles; the
    // poison still hurts.
    enemy.kindEmitter1 = nameEnemyObj::CreateEmitterFromFile(&enemy, kBurstName, kBurstFile, kPoisonRing);
    enemy.kindEmitter2 = nameEnemyObj::CreateEmitterFromFile(&enemy, kCloudName, kCloudFile, kPoisonRing);
}

const bool registered = RegisterEnemyKind("Gravenger", &SetUpGravenger);
}
}
