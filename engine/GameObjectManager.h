// GameObjectManager: engine manager (SubsystemId 9), one global object, gGameObjectManager.
// Owns every object of the running game state (AllObjects) and keeps the lists they join between their
// Init and their Free. Once a frame, after the state machines, collision and the actors' own updates,
// Update runs the visibility test, rebuilds the transforms of visible objects, updates the soul pieces
// and moves the moving objects. The frame draws the sorted draw list in runs of one texture: layers up
// to 10 into the scene target (DrawWorldLayers), the rest after the post passes (DrawOverlayLayers).
// Objects are deleted at once only by DestroyAll (level clear, shutdown); during a frame they are
// freed and queued, and deleted by the collision update of the next frame before it tests any pair.
#pragma once

#include <iterator>
#include <list>
#include <string>

#include "engine/BaseObj.h"
#include "engine/GameObj.h"
#include "engine/MobileObj.h"
#include "engine/PointerList.h"
#include "engine/Subsystem.h"

namespace namePlayer
{
class Player;
}

namespace nameGameObjectManager
{
using DrawListIterator = std::list<nameGameObj::GameObj*>::iterator;

// Draw order: lower layer first, then lower texture type; ties keep their insertion order.
bool DrawsBefore(const nameGameObj::GameObj* a, const nameGameObj::GameObj* b);

// Walks [first, last) in runs: maximal sequences of equal texture type and a layer of at most
// maxLayer, handed to drawRun(run start, run end). Texture 999 draws nothing and is stepped over.
// Stops before the first entry of a layer above maxLayer and returns it (last when there is none).
template <typename DrawRun>
DrawListIterator ForEachRun(DrawListIterator first, DrawListIterator last, int maxLayer, DrawRun drawRun);

class GameObjectManager : public Subsystem
{
public:
    GameObjectManager();

    void StartUp() override {}
    void ShutDown() override;
    void Reserved() override {}
    void Update() override;

    // Inserts the object at its place in the draw order, after every entry that is not behind it.
    // An object in the culled list moves over from there (one in the draw list moves to its place).
    void AddToDrawList(nameGameObj::GameObj* object);
    // Appends the object; one in the draw list moves over from there.
    void AddToCulledList(nameGameObj::GameObj* object);
    // Each returns whether the object was in that list and is now out of it.
    bool RemoveFromDrawList(nameGameObj::GameObj* object);
    bool RemoveFromCulledList(nameGameObj::GameObj* object);

    // The first registered object of that name, when it is the player; null otherwise.
    namePlayer::Player* FindPlayer(const std::string& name);

    // Draws layers up to 10 in runs of equal texture and remembers where the overlay starts.
    void DrawWorldLayers();
    // Draws from that start to the end of the draw list, with no layer limit.
    void DrawOverlayLayers();

    // all = false keeps the persistent objects, still registered; true deletes everything. An object
    // whose Free frees and deletes other owned objects is safe here.
    void DestroyAll(bool all);
    // Frees and deletes the object at once, its emitters let go first: for objects outside AllObjects,
    // such as an owner's pooled ones, which only their owner deletes.
    void DestroyNow(nameBaseObject::BaseObj* object);
    // Frees the object now and deletes it at the next FlushDestroyQueue; queuing it again does nothing.
    void QueueDestroy(nameBaseObject::BaseObj* object);
    void FlushDestroyQueue();
    // Frees and deletes the level editor's line shapes (type 203, texture REDBOX) in the draw and
    // culled lists; the collision debug sprites share type 203 but not the texture, and stay.
    void DestroyEditorShapes();

    float Gravity = -180.0f; // units per second squared
    PointerList<nameBaseObject::BaseObj> AllObjects;
    PointerList<nameBaseObject::BaseObj> RegisteredObjects;
    PointerList<nameGameObj::GameObj> DrawableObjects;
    std::list<nameGameObj::GameObj*> DrawList;
    std::list<nameGameObj::GameObj*> CulledList;
    // Walked by the actors' updates and the movement; an actor may free itself or any other mover on
    // the way, and the walk goes on with whatever is still listed.
    PointerList<nameMobileObj::MobileObj> MobileObjects;
    std::list<nameBaseObject::BaseObj*> DestroyQueue;
    DrawListIterator OverlayStart;

    // Hooks of the player layer, which this layer cannot name: the run-time test that a registered
    // object is the player, and the soul pieces' step between the transform rebuild and the movement.
    namePlayer::Player* (*castToPlayer)(nameBaseObject::BaseObj* object) = nullptr;
    void (*updateSouls)() = nullptr;

    // Called by every drawn object as it is made and destroyed: the manager keeps one spare list
    // entry for each object in neither the draw nor the culled list, so that joining one (the first
    // sighting of an object, in the middle of a frame) allocates nothing.
    void AddSpareListEntry();
    void DropSpareListEntry();

private:
    // What an object's leaving the draw list means for the overlay pass and the refraction mask.
    void LeaveDrawList(nameGameObj::GameObj* object);
    // Puts an object in neither list into the draw or culled list at place, on a spare entry.
    void EnterList(nameGameObj::GameObj* object, std::list<nameGameObj::GameObj*>& list, DrawListIterator place);

    std::list<nameGameObj::GameObj*> spareListEntries;
};

template <typename DrawRun>
DrawListIterator ForEachRun(DrawListIterator first, DrawListIterator last, int maxLayer, DrawRun drawRun)
{
    constexpr int kNothingDrawn = 999;
    auto entry = first;
    while (entry != last)
    {
        const nameGameObj::GameObj* head = *entry;
        if (head->textureType == kNothingDrawn)
        {
            ++entry;
            continue;
        }
        if (head->layer > maxLayer)
            return entry;
        auto runEnd = std::next(entry);
        while (runEnd != last && (*runEnd)->textureType == head->textureType && (*runEnd)->layer <= maxLayer)
            ++runEnd;
        drawRun(entry, runEnd);
        entry = runEnd;
    }
    return last;
}
}

extern nameGameObjectManager::GameObjectManager gGameObjectManager;
