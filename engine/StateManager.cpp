#include "engine/StateManager.h"

#include <cstdio>

namespace StateManager
{
void StateManager::StartUp()
{
    shutDown = false;
}

void StateManager::ShutDown()
{
    for (StateMachineBase* machine : allMachines)
        delete machine;
    for (StateMachineBase* machine : pendingDelete)
        delete machine;
    allMachines.clear();
    activeMachines.clear();
    pendingDelete.clear();
    shutDown = true;
}

void StateManager::Update()
{
    // The step order is taken before any machine runs: handlers may change the active list, and a
    // machine they take off is skipped for the rest of this update.
    stepOrder.assign(activeMachines.begin(), activeMachines.end());
    updating = true;
    for (StateMachineBase* machine : stepOrder)
    {
        if (!machine->destroyed && !machine->deactivatedInUpdate && !machine->paused)
            machine->Update();
    }
    updating = false;
    for (StateMachineBase* machine : stepOrder)
        machine->deactivatedInUpdate = false;
    for (StateMachineBase* machine : pendingDelete)
        delete machine;
    pendingDelete.clear();
}

bool StateManager::IsKnown(const StateMachineBase* machine) const
{
    // Looked up before it is touched: the pointer may be one already deleted.
    return machine != nullptr && allMachines.contains(machine);
}

void StateManager::DestroyStateMachine(StateMachineBase* machine)
{
    if (!IsKnown(machine))
    {
        // Owners destroyed after shut-down find their machines already gone; that is expected.
        if (!shutDown && machine != nullptr)
            std::fprintf(stderr, "DestroyStateMachine: not a live state machine\n");
        return;
    }
    allMachines.remove(machine);
    activeMachines.remove(machine);
    if (updating)
    {
        machine->destroyed = true;
        pendingDelete.push_back(machine);
        return;
    }
    delete machine;
}

void StateManager::ActivateStateMachine(StateMachineBase* machine)
{
    if (!IsKnown(machine))
    {
        std::fprintf(stderr, "ActivateStateMachine: not a live state machine\n");
        return;
    }
    if (IsActive(machine))
    {
        std::fprintf(stderr, "ActivateStateMachine: \"%s\" is already active\n", machine->name.c_str());
        return;
    }
    activeMachines.push_back(machine);
    // Put back during the update that took it off, it still waits for the next update.
    if (!updating)
        machine->deactivatedInUpdate = false;
}

void StateManager::DeactivateStateMachine(StateMachineBase* machine)
{
    if (!activeMachines.contains(machine))
        return;
    activeMachines.remove(machine);
    if (updating)
        machine->deactivatedInUpdate = true;
}

bool StateManager::IsActive(const StateMachineBase* machine) const
{
    return activeMachines.contains(machine);
}

void StateManager::PauseAll()
{
    for (StateMachineBase* machine : activeMachines)
    {
        if (machine->pausable)
            machine->paused = true;
    }
}
}
