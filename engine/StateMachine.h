// StateManager::StateMachine: the generic state machine every actor, menu and screen runs over its own
// type. States are named; each has enter, update and exit handlers called on the owner, and
// transitions guarded by conditions on the owner, tested in the order they were added.
// Handlers and conditions may be member functions of the owner, callables taking the owner, or plain
// functions taking nothing (menus reach their owner through a global); null means "do nothing".
// Machines are made, stepped and destroyed by gStateManager (StateManager.h).
#pragma once

#include <cstdio>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace StateManager
{
enum StatePhase : int
{
    ENTER = 0,  // the current state's enter handler is due
    UPDATE = 1, // the state runs
    EXIT = 2,   // only inside one step, or left so by an owner
};

class StateMachineBase
{
public:
    virtual void Update() = 0;
    virtual ~StateMachineBase() = default;

    bool pausable = true;
    bool paused = false;
    int id = 0;
    std::string name;
    StatePhase phase = ENTER;

    // Bookkeeping of the state manager: a machine destroyed during the manager's update stops its step
    // at once and is deleted when the update is over; one taken off the active list through the
    // manager during an update is skipped for the rest of it. Whether a machine is active is the
    // active list's answer alone (StateManager::IsActive): owners may unlink it there themselves.
    bool destroyed = false;
    bool deactivatedInUpdate = false;
};

template <typename T>
class StateMachine;

template <typename T>
using StateAction = std::function<void(T&)>;
template <typename T>
using StateCondition = std::function<bool(T&)>;

// Turns whatever the owner passes as a handler or condition into one callable taking the owner.
template <typename T, typename R, typename F>
std::function<R(T&)> MakeOwnerCall(F function)
{
    if constexpr (std::is_same_v<F, std::nullptr_t>)
        return {};
    else
    {
        if constexpr (std::is_pointer_v<F> || std::is_member_function_pointer_v<F>)
        {
            if (function == nullptr)
                return {};
        }
        if constexpr (std::is_invocable_v<F, T&>)
            return std::function<R(T&)>(function);
        else
            return [function](T&) -> R { return function(); };
    }
}

template <typename T>
struct State;

template <typename T>
struct Transition
{
    int id = 0;
    State<T>* target = nullptr;
    StateCondition<T> condition;
};

template <typename T>
struct State
{
    int id = 0;
    std::string name;
    StateMachine<T>* machine = nullptr;
    StateAction<T> enter;
    StateAction<T> update;
    StateAction<T> exit;
    std::vector<Transition<T>> transitions;

    // Adds a transition from this state to the named one, which must have been added before.
    template <typename C>
    void AddTransition(const std::string& targetName, C condition)
    {
        State<T>* target = machine->GetState(targetName);
        if (target == nullptr)
            return;
        Transition<T> transition;
        transition.id = machine->transitionCount++;
        transition.target = target;
        transition.condition = MakeOwnerCall<T, bool>(condition);
        transitions.push_back(std::move(transition));
    }
};

template <typename T>
class StateMachine : public StateMachineBase
{
public:
    explicit StateMachine(T* machineOwner) : owner(machineOwner) {}

    void SetName(const std::string& machineName) { name = machineName; }

    // Adds a state; a name already used is reported and the existing state is returned unchanged.
    template <typename E, typename U, typename X>
    State<T>* AddState(const std::string& stateName, E enter, U update, X exit)
    {
        const auto existing = states.find(stateName);
        if (existing != states.end())
        {
            Report("already has a state", stateName);
            return &existing->second;
        }
        State<T>& state = states[stateName];
        state.id = stateCount++;
        state.name = stateName;
        state.machine = this;
        state.enter = MakeOwnerCall<T, void>(enter);
        state.update = MakeOwnerCall<T, void>(update);
        state.exit = MakeOwnerCall<T, void>(exit);
        return &state;
    }

    // Null, reported, for a name the machine does not have.
    State<T>* GetState(const std::string& stateName)
    {
        const auto found = states.find(stateName);
        if (found == states.end())
        {
            Report("has no state", stateName);
            return nullptr;
        }
        return &found->second;
    }

    // Initial and current state; the phase stays, so a new machine runs the state's enter next.
    void SetInitialState(const std::string& stateName)
    {
        if (State<T>* state = GetState(stateName))
            initial = current = state;
    }

    // Jumps to the named state: its enter handler runs in the next step; the left state's exit does not,
    // but onForced does first.
    void ForceState(const std::string& stateName)
    {
        if (State<T>* state = GetState(stateName))
        {
            if (onForced)
                onForced(*owner);
            current = state;
            phase = ENTER;
        }
    }

    // One step: at most the update of the old state, its exit and the enter of the new one.
    void Update() override
    {
        if (current == nullptr)
            return;
        switch (phase)
        {
        case ENTER:
            Run(current->enter);
            if (!destroyed)
                phase = UPDATE;
            return;
        case UPDATE:
            Run(current->update);
            if (destroyed || !TestTransitions())
                return;
            ChangeToNext();
            return;
        case EXIT:
            ChangeToNext();
            return;
        default:
            return;
        }
    }

    // Clears what the owner's states hold between their enter and exit, since a forced jump skips the
    // exit; may be empty.
    StateAction<T> onForced;
    T* owner = nullptr;
    State<T>* initial = nullptr;
    State<T>* current = nullptr;
    State<T>* next = nullptr;
    int stateCount = 0;
    int transitionCount = 0;
    std::map<std::string, State<T>> states; // map nodes never move, so State pointers stay valid

private:
    void Run(const StateAction<T>& action)
    {
        if (action)
            action(*owner);
    }

    // The transitions of the state current is after its update handler; the first that holds wins.
    bool TestTransitions()
    {
        State<T>* state = current;
        for (std::size_t i = 0; i < state->transitions.size(); ++i)
        {
            const Transition<T>& transition = state->transitions[i];
            const bool holds = transition.condition ? transition.condition(*owner) : false;
            if (destroyed)
                return false;
            if (holds)
            {
                next = transition.target;
                phase = EXIT;
                return true;
            }
        }
        return false;
    }

    void ChangeToNext()
    {
        Run(current->exit);
        if (destroyed)
            return;
        if (next != nullptr)
            current = next;
        phase = ENTER;
        Run(current->enter);
        if (!destroyed)
            phase = UPDATE;
    }

    void Report(const char* what, const std::string& stateName) const
    {
        std::fprintf(stderr, "State machine \"%s\" %s \"%s\"\n", name.c_str(), what, stateName.c_str());
    }
};
}
