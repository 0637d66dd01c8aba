// Item: one EXP orb of the inventory's pool. It bursts upwards from where an enemy died, homes in on
// the hero after half a second, and once within reach rises and fades before paying its EXP. What is
// seen of it is its particle trail; its prop (scale 0) carries the position and alpha. The orb's state
// machine, circle and pickup action hold its address, so orbs never move in memory.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/StateMachine.h"
#include "engine/Vector3.h"

class Emitter;

namespace nameCollMesh
{
class CollMesh_Circle;
}
namespace namePropsClass
{
class PropsClass;
}

namespace nameItems
{
// The motion of an orb as plain rules, for the orb and its tests.
namespace OrbFlight
{
constexpr float kHomingAfter = 0.5f;  // seconds of free flight before the orb steers and can be caught
constexpr float kReachSq = 5.0f;      // squared distance at which the hero catches an orb
constexpr float kDamping = 0.95f;     // velocity kept per steering step
constexpr float kRiseSpeed = 3.0f;    // units per second while fading
constexpr float kFadeShare = 0.5f;    // alpha lost per unit risen

// The burst: from two 15-bit draws, 45 to 135 degrees at 10 to 15 units per second, twice as fast up.
Vector3 ScatterVelocity(int angleDraw, int speedDraw);
// One steering step towards the hero, turned 45 degrees to one side or the other.
Vector3 SteerVelocity(const Vector3& velocity, const Vector3& toHero, bool turnLeft);
bool HasReached(const Vector3& orb, const Vector3& hero);
}

class Item
{
public:
    Item() = default;
    Item(Item&&) = default;
    Item& operator=(Item&&) = default;

    void Init(const std::string& orbName);
    void AttachEmitter(const std::string& templateName);
    void Drop(const Vector3& at);
    void Activate();
    // Back to rest: hidden, silent, its machine off the active list.
    void Rest();
    // Destroys the machine, emitters and circle; the prop stays with the object manager.
    void Release();
    // Flying or fading: its machine is on the active list.
    bool IsBusy() const;

    void Scatter();
    void Fly();
    void Collect();
    bool HasReachedHero() { return reached; }

    std::string name = "EXP Orb";
    int homing = 0;
    bool registered = false;
    bool reached = false;
    float speedFactor = 1.0f;
    float flightTimer = 0.0f; // seconds
    Vector3 velocity;         // units per second
    namePropsClass::PropsClass* prop = nullptr;
    std::vector<Emitter*> emitters;
    StateManager::StateMachine<Item>* machine = nullptr;
    std::function<void()> onPickUp;
    nameCollMesh::CollMesh_Circle* mesh = nullptr;

private:
    void Steer();
};
}
