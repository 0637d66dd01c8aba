// Subsystem: the base of the sixteen engine managers.
// Each manager is one global object, registered in gEngine.subsystems under its SubsystemId by the
// entry point; Engine starts, updates and shuts them down in fixed orders (see Engine.h).
#pragma once

class Subsystem
{
public:
    virtual ~Subsystem() = default;
    virtual void StartUp() = 0;
    virtual void ShutDown() = 0;
    // Kept empty by every manager and never called.
    virtual void Reserved() = 0;
    virtual void Update() {}
};

// Registry ids of the managers; 6 and 11 are never used.
using SubsystemId = int;
namespace SubsystemIds
{
constexpr SubsystemId Time = 0;
constexpr SubsystemId Log = 1;
constexpr SubsystemId Input = 2;
constexpr SubsystemId Resource = 3;
constexpr SubsystemId Graphics = 4;
constexpr SubsystemId GameState = 5;
constexpr SubsystemId Font = 7;
constexpr SubsystemId Process = 8;
constexpr SubsystemId GameObject = 9;
constexpr SubsystemId State = 10;
constexpr SubsystemId Collision = 12;
constexpr SubsystemId Scene = 13;
constexpr SubsystemId Event = 14;
constexpr SubsystemId Sound = 15;
constexpr SubsystemId Soul = 16;
constexpr SubsystemId Inventory = 17;
}
