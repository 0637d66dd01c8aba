// StateManager (SubsystemId 10, gStateManager): creates every state machine, keeps the list of all
// machines and the list of active ones, steps each active unpaused machine once a frame (after tweens,
// triggers and sound, before collision, so handlers see the previous frame's contacts), and pauses the
// pausable ones for the overlays. Owners keep the machine CreateStateMachine returns and destroy it
// through DestroyStateMachine.
// A machine destroyed, deactivated or activated from inside a handler is safe: a destroyed one stops
// its step and is deleted once the update is over. Unknown machines and machines activated twice are
// reported and ignored.
#pragma once

#include <vector>

#include "engine/PointerList.h"
#include "engine/StateMachine.h"
#include "engine/Subsystem.h"

namespace StateManager
{
class StateManager : public Subsystem
{
public:
    void StartUp() override;
    // Deletes every machine still alive; owners destroying theirs afterwards are quietly ignored.
    void ShutDown() override;
    void Reserved() override {}
    // One step of each active machine that is not paused, in list order.
    void Update() override;

    // A new machine, active, unpaused, in the enter phase, with no states. The overlays that must run
    // while the game is paused (main menu, pause menu, skills screen) pass pausable = false.
    template <typename T>
    StateMachine<T>* CreateStateMachine(T* owner, bool pausable = true)
    {
        auto* machine = new StateMachine<T>(owner);
        machine->id = nextMachineId++;
        machine->pausable = pausable;
        allMachines.push_back(machine);
        activeMachines.push_back(machine);
        return machine;
    }

    void DestroyStateMachine(StateMachineBase* machine);
    // Puts a machine that its owner took off (through DeactivateStateMachine or by unlinking it from
    // activeMachines) back at the end of the active list; one already on the list is reported.
    void ActivateStateMachine(StateMachineBase* machine);
    // Takes the machine off the active list; it keeps its state. Nothing happens if it is not there.
    void DeactivateStateMachine(StateMachineBase* machine);
    // Whether the machine is on the active list.
    bool IsActive(const StateMachineBase* machine) const;
    // Pauses every active pausable machine; callers resume by clearing paused on the same machines.
    void PauseAll();

    int nextMachineId = 0;
    PointerList<StateMachineBase> activeMachines;
    PointerList<StateMachineBase> allMachines;

private:
    bool IsKnown(const StateMachineBase* machine) const;

    bool updating = false;
    bool shutDown = false;
    std::vector<StateMachineBase*> stepOrder;     // reused every frame
    std::vector<StateMachineBase*> pendingDelete; // destroyed during the update
};
}

extern StateManager::StateManager gStateManager;
