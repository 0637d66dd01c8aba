// EventManager: engine manager (SubsystemId 14), one global object, gEventManager.
// Owns three services, all on the main thread:
// - proximity triggers: a level's Init adds them, each runs its action once when the tracked position
//   (the player's) comes strictly within its radius of a point, measured in x and y;
// - the input-handler stack: modal listeners on the ACTION input of which only the topmost runs (the
//   dialogue box pushes one to advance its text);
// - the callback registry: integer ids for functions, so a tween can name what to call on arrival.
// Updated once a frame after the process manager and before sound and the state machines: handlers
// first, then the removals queued since the last update, then the triggers. StartUp merges the
// key-binding file into the configuration. It never keeps a trigger past the level that added it:
// GameStateManager::ClearLevel drops them all, so no tracked position is read after its owner died.
#pragma once

#include <array>
#include <functional>
#include <list>
#include <map>
#include <queue>
#include <utility>
#include <vector>

#include "engine/InputManager.h"
#include "engine/Subsystem.h"
#include "engine/Vector3.h"

using EventCallback = std::function<void(void*)>;

namespace nameEventManager
{
// A one-shot trigger: fires once, then queues its own removal.
struct ProximityEvent
{
    int id = 0;
    const Vector3* tracked = nullptr;
    Vector3 point;
    float radius = 0.0f; // world units, in x and y only
    std::function<bool()> condition; // may be empty: always true
    EventCallback action;
};

struct InputHandler
{
    int id = 0;
    std::function<bool()> condition;
    EventCallback action;
    int priority = 0;
};

class EventManager : public Subsystem
{
public:
    void StartUp() override;
    void ShutDown() override {}
    void Reserved() override {}
    void Update() override;

    int AddEvent(const Vector3* tracked, const Vector3& point, EventCallback action, std::function<bool()> condition,
                 float radius);
    // Queues the trigger for removal at the next Update; an id no longer present is skipped then.
    void RemoveEvent(int id);
    // Drops every trigger and every queued removal at once (the level teardown).
    void ClearEvents();

    // The new handler runs alone on ACTION until it is removed or another is pushed.
    int PushInputHandler(EventCallback action);
    // Queued: the handler can still run once, at the start of the next Update, before it goes.
    void RemoveInputHandler(int id);

    int RegisterCallback(EventCallback function);
    // Calls the callback registered under id with arg. An id nothing was registered under is reported
    // on standard error and calls nothing.
    void FireCallback(int id, void* arg);

    int eventCounter = 0;
    std::list<ProximityEvent> events;
    std::queue<int> eventRemovals;
    int handlerCounter = 0;
    std::array<std::vector<InputHandler>, kInputActionCount> inputChannels; // one per InputAction
    std::queue<std::pair<int, int>> handlerRemovals; // (channel, handler id)
    int callbackCounter = 0;
    std::map<int, EventCallback> callbacks;

private:
    void RunInputHandlers();

    // Counts ClearEvents calls, so the trigger walk sees an action that emptied the list under it.
    unsigned clearCount = 0;
    // The top handlers' ids, gathered before any runs: a handler that pushes another must not shift
    // the ones still to run this frame.
    std::vector<int> handlersToRun;
};
}

extern nameEventManager::EventManager gEventManager;
