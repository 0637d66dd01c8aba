/*
 * Runs an EXP orb from its drop to its payment. Init builds the prop, a two-state machine and the
 * circle, and leaves the orb inactive. Drop restarts the machine: Scatter sets the burst on entry,
 * Fly moves and later steers the orb, and the reached flag set by Fly opens the way to Collect,
 * which fades the orb, pays and calls Rest. The prop, timer, flags and pickup action are then
 * reused by the next Drop.
 */
#include "player/Item.h"

#include <cmath>

#include "engine/CollisionManager.h"
#include "engine/GameStateManager.h"
#include "engine/ObjectInfo.h"
#include "engine/Props.h"
#include "engine/StateManager.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ParticleSystem.h"
#include "platform/Random.h"
#include "player/Player.h"

namespace nameItems
{
namespace
{
constexpr int kMenuPictureType = 13;
constexpr int kOrbTexture = 421;
constexpr int kOrbLayer = 5;
constexpr float kCircleRadius = 3.0f;
constexpr unsigned kGroundGroup = 0;
constexpr unsigned kTrailRing = 50;
constexpr float kPi = 3.14159265359f;
constexpr float kEpsilon = 1.1920929e-7f;
}

namespace OrbFlight
{
Vector3 ScatterVelocity(int angleDraw, int speedDraw)
{
    // A draw of 0 gives 45 degrees, half the range gives 90, straight up, and the full range 135.
    // With both draws 0 the velocity is about (7.1, 14.1), the upward part being doubled.
    const float angle = kPi / 4.0f + (kPi / 2.0f) * static_cast<float>(angleDraw) / platform::kRandomMax;
    const float speed = 10.0f + 5.0f * static_cast<float>(speedDraw) / platform::kRandomMax;
    return Vector3(std::cos(angle) * speed, std::sin(angle) * speed * 2.0f, 0.0f);
}

Vector3 SteerVelocity(const Vector3& velocity, const Vector3& toHero, bool turnLeft)
{
    // Adding or subtracting the perpendicular turns the direction by 45 degrees: towards (1, 0),
    // left gives (1, 1) and right gives (1, -1).
    const float x = turnLeft ? toHero.x - toHero.y : toHero.x + toHero.y;
    const float y = turnLeft ? toHero.x + toHero.y : toHero.y - toHero.x;
    const float length = std::sqrt(x * x + y * y);
    Vector3 unit;
    // With the hero exactly on the orb there is no direction to normalise, so unit keeps its
    // default and no division by zero happens.
    if (length > kEpsilon)
        unit = Vector3(x / length, y / length, toHero.z / length);
    // Each step keeps 0.95 of the speed and adds a push of length 1 in the plane, so repeated
    // steering cannot build up more than 1 / (1 - 0.95) = 20 units per second there.
    return Vector3(velocity.x * kDamping + unit.x, velocity.y * kDamping + unit.y, velocity.z * kDamping + unit.z);
}

bool HasReached(const Vector3& orb, const Vector3& hero)
{
    const float dx = hero.x - orb.x;
    const float dy = hero.y - orb.y;
    // Compared as squares to avoid a root: 5 means about 2.24 units. Depth is ignored.
    return dx * dx + dy * dy < kReachSq;
}
}

void Item::Init(const std::string& orbName)
{
    // A second Init first gives back the machine, emitters and circle of the previous one.
    if (registered)
        Release();
    prop = nullptr;
    machine = nullptr;
    reached = false;
    homing = 0;
    flightTimer = 0.0f;

    ObjectInfo info = MakeObjectInfo(kMenuPictureType, kOrbTexture, kOrbLayer, Vector3(), Vector3(), 0.0f, orbName);
    prop = dynamic_cast<namePropsClass::PropsClass*>(namePropsClass::PropsClass::Create(&info));

    machine = gStateManager.CreateStateMachine(this);
    machine->SetName(prop->name);
    machine->AddState("ItemDropping", &Item::Scatter, &Item::Fly, nullptr);
    machine->AddState("ItemPickUp", nullptr, &Item::Collect, nullptr);
    machine->GetState("ItemDropping")->AddTransition("ItemPickUp", &Item::HasReachedHero);
    machine->SetInitialState("ItemDropping");
    // The orb waits off the active list until Drop brings it in through Activate.
    gStateManager.DeactivateStateMachine(machine);

    mesh = gCollisionManager.CreateCollMesh_Circle(prop, &velocity, Vector3(), kCircleRadius);
    AddTo_CollisionGroup(mesh, kGroundGroup, false);
    registered = true;
}

void Item::AttachEmitter(const std::string& templateName)
{
    Emitter* emitter = gGraphicsManager.particles.CreateEmitter(name + "particle", templateName, 0.0f, 0.0f, 0.0f,
                                                                kTrailRing);
    const bool hidden = prop->IsFlagSet(HIDDEN);
    emitter->emitting = !hidden;
    if (!hidden)
        emitter->Emit();
    emitter->attachedObject = prop;
    emitters.push_back(emitter);
}

void Item::Drop(const Vector3& at)
{
    reached = false;
    homing = 0;
    flightTimer = 0.0f;
    *prop->GetPosition() = at;
    machine->current = machine->GetState("ItemDropping");
    // Set by hand so that Scatter runs again even when the orb is reused in the middle of a flight
    // or fade; otherwise it would carry on from its old state.
    machine->phase = StateManager::ENTER;
    Activate();
}

void Item::Activate()
{
    prop->SetFlag(HIDDEN, false);
    for (Emitter* emitter : emitters)
    {
        emitter->emitting = true;
        emitter->Emit();
    }
    // A reused orb may still be active, and its machine must not be listed twice.
    if (!gStateManager.IsActive(machine))
        gStateManager.ActivateStateMachine(machine);
}

void Item::Rest()
{
    prop->SetFlag(HIDDEN, true);
    for (Emitter* emitter : emitters)
        emitter->emitting = false;
    gStateManager.DeactivateStateMachine(machine);
}

void Item::Release()
{
    gStateManager.DestroyStateMachine(machine);
    machine = nullptr;
    for (Emitter* emitter : emitters)
        gGraphicsManager.particles.RemoveEmitter(emitter);
    emitters.clear();
    DestroyCollMesh(mesh);
    mesh = nullptr;
    // Inventory::ShutDown and Init read this flag to decide whether there is anything to release.
    registered = false;
}

bool Item::IsBusy() const
{
    return machine && gStateManager.IsActive(machine);
}

void Item::Scatter()
{
    // Drawn into locals because the order in which function arguments are evaluated is not fixed.
    const int angleDraw = platform::Random15();
    const int speedDraw = platform::Random15();
    const Vector3 burst = OrbFlight::ScatterVelocity(angleDraw, speedDraw);
    velocity.x = burst.x;
    velocity.y = burst.y;
    // Undoes the fade that Collect left behind.
    prop->alpha = 1.0f;
    reached = false;
    flightTimer = 0.0f;
}

void Item::Steer()
{
    const namePlayer::Player* hero = gGameStateManager.player;
    if (!hero)
        return;
    const Vector3 toHero(hero->position.x - prop->position.x, hero->position.y - prop->position.y,
                         hero->position.z - prop->position.z);
    // A fresh random side at each step makes the orb weave, while the sideways parts tend to
    // cancel out and leave the pull towards the hero.
    velocity = OrbFlight::SteerVelocity(velocity, toHero, platform::Random15() % 2 == 0);
}

void Item::Fly()
{
    const float dt = gTimeManager.GetDeltaTime();
    Vector3* at = prop->GetPosition();
    at->x += velocity.x * dt * speedFactor;
    at->y += velocity.y * dt * speedFactor;
    at->z += velocity.z * dt * speedFactor;
    // Steering follows the move, so the new velocity first counts in the next frame.
    if (homing == 1)
        Steer();
    // Until the free flight is over the orb neither steers nor can be caught, even when it bursts
    // out right on the hero. speedFactor changes the distance covered, not this time.
    if (flightTimer < OrbFlight::kHomingAfter)
    {
        flightTimer += dt;
        return;
    }
    homing = 1;
    const namePlayer::Player* hero = gGameStateManager.player;
    if (hero && OrbFlight::HasReached(prop->position, hero->position))
        reached = true;
}

void Item::Collect()
{
    const float rise = OrbFlight::kRiseSpeed * gTimeManager.GetDeltaTime();
    prop->GetPosition()->y += rise;
    if (prop->alpha > 0.0f)
    {
        // Alpha falls by 3.0 * 0.5 = 1.5 per second, so a full fade takes about two thirds of a
        // second and lifts the orb about 2 units. The payment waits for the first frame that
        // starts with alpha at 0 or below.
        prop->alpha -= rise * OrbFlight::kFadeShare;
        return;
    }
    // Paid once: the action goes with the payment, so a later reuse of this orb has nothing to pay.
    if (onPickUp)
    {
        std::function<void()> pay = std::move(onPickUp);
        onPickUp = nullptr;
        pay();
    }
    Rest();
}
}
