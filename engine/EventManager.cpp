/*
 * Hands out ids for proximity triggers, input handlers and callbacks, and runs whichever of them
 * are due. Additions take effect at once, while removals wait in two queues that Update drains
 * between running the handlers and walking the triggers. Actions may therefore call back into this
 * class while a walk is under way. Ids come from counters that only StartUp resets, so a late
 * removal finds nothing rather than hitting a newer entry.
 */
#include "engine/EventManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/InputManager.h"

namespace nameEventManager
{
void EventManager::StartUp()
{
    eventCounter = 0;
    handlerCounter = 0;
    callbackCounter = 0;
    gEngine.ReadConfigFile(gEngine.GetConfigString("controlConfigFile", InputManager::kDefaultControlFile));
}

// The tracked pointer is kept and read on every Update without a null check, so it must stay valid
// until the trigger is gone. A trigger added by another trigger's action joins the end of the list
// and is tested in the same walk.
int EventManager::AddEvent(const Vector3* tracked, const Vector3& point, EventCallback action,
                           std::function<bool()> condition, float radius)
{
    ProximityEvent event;
    event.id = eventCounter++;
    event.tracked = tracked;
    event.point = point;
    event.radius = radius;
    event.condition = std::move(condition);
    event.action = std::move(action);
    events.push_back(std::move(event));
    return events.back().id;
}

void EventManager::RemoveEvent(int id)
{
    eventRemovals.push(id);
}

void EventManager::ClearEvents()
{
    ++clearCount;
    events.clear();
    eventRemovals = {};
}

int EventManager::PushInputHandler(EventCallback action)
{
    std::vector<InputHandler>& channel = inputChannels[ACTION];
    InputHandler handler;
    handler.id = handlerCounter++;
    handler.condition = [] { return gInputManager.IsActionTriggered(ACTION); };
    handler.action = std::move(action);
    // The front holds the highest priority, so pushes get 1, 2, 3; once 3 is removed, the next
    // push gets 3 again.
    handler.priority = channel.empty() ? 1 : channel.front().priority + 1;
    channel.push_back(std::move(handler));
    // Both the line above and the early break in RunInputHandlers rely on this descending order.
    std::stable_sort(channel.begin(), channel.end(),
                     [](const InputHandler& a, const InputHandler& b) { return a.priority > b.priority; });
    return handlerCounter - 1;
}

void EventManager::RemoveInputHandler(int id)
{
    const std::vector<InputHandler>& channel = inputChannels[ACTION];
    const bool present = std::any_of(channel.begin(), channel.end(), [id](const InputHandler& h) { return h.id == id; });
    if (present)
        handlerRemovals.emplace(ACTION, id);
}

int EventManager::RegisterCallback(EventCallback function)
{
    callbacks[callbackCounter] = std::move(function);
    return callbackCounter++;
}

void EventManager::FireCallback(int id, void* arg)
{
    // A lookup with find adds no empty entry for an unknown id. An empty function counts as
    // unregistered, since calling it would throw.
    const auto found = callbacks.find(id);
    if (found == callbacks.end() || !found->second)
    {
        std::fprintf(stderr, "No callback is registered under id %d\n", id);
        return;
    }
    found->second(arg);
}

void EventManager::RunInputHandlers()
{
    for (std::vector<InputHandler>& channel : inputChannels)
    {
        if (channel.empty())
            continue;
        const int top = channel.front().priority;
        handlersToRun.clear();
        for (const InputHandler& handler : channel)
        {
            if (handler.priority != top)
                break;
            handlersToRun.push_back(handler.id);
        }
        for (int id : handlersToRun)
        {
            // Looked up again each time: an action may have pushed a handler and moved the others.
            const auto handler =
                std::find_if(channel.begin(), channel.end(), [id](const InputHandler& h) { return h.id == id; });
            if (handler == channel.end() || !handler->condition())
                continue;
            // Copied because a push from inside the action can reallocate the channel and destroy
            // the stored function while it runs.
            const EventCallback action = handler->action;
            if (action)
                action(nullptr);
        }
    }
}

void EventManager::Update()
{
    RunInputHandlers();

    // Draining after the handlers have run means the handler beneath a removed one gets its first
    // turn next frame. An id queued twice is simply not found the second time.
    while (!handlerRemovals.empty())
    {
        const auto [channelIndex, id] = handlerRemovals.front();
        handlerRemovals.pop();
        std::vector<InputHandler>& channel = inputChannels[channelIndex];
        const auto handler =
            std::find_if(channel.begin(), channel.end(), [id = id](const InputHandler& h) { return h.id == id; });
        if (handler != channel.end())
            channel.erase(handler);
    }

    // Must precede the walk: a trigger that fired last frame is erased here before it can be
    // tested again.
    while (!eventRemovals.empty())
    {
        const int id = eventRemovals.front();
        eventRemovals.pop();
        const auto event = std::find_if(events.begin(), events.end(), [id](const ProximityEvent& e) { return e.id == id; });
        if (event != events.end())
            events.erase(event);
    }

    const unsigned clearsBefore = clearCount;
    for (auto event = events.begin(); event != events.end(); ++event)
    {
        // Squares are compared without a root: with radius 5, an offset of (3, 3) gives 18 against
        // 25 and passes, while (3, 4) gives 25 and does not.
        const float dx = event->point.x - event->tracked->x;
        const float dy = event->point.y - event->tracked->y;
        // Strictly inside: a position exactly at the radius does not fire.
        if (!(event->radius * event->radius > dx * dx + dy * dy))
            continue;
        // Asked only within the radius; a trigger refused here stays listed and is tried again
        // next frame.
        if (event->condition && !event->condition())
            continue;
        // Queued before the action and the action copied: an action that ends the level clears the
        // list, this trigger and its removal with it, and the walk must stop there.
        eventRemovals.push(event->id);
        const EventCallback action = event->action;
        if (action)
            action(nullptr);
        if (clearCount != clearsBefore)
            return;
    }
}
}
