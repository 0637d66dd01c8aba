// EventObjClass: placed scenery that reacts to the hero, made by "EventObjFactory" from the records of
// ./bin/data/event_data/. A "Torch" is a trap: touched by the hero it lights, shows its Flare, starts
// a heat shimmer above itself and wakes its three Leechers around it; R puts it out again (a
// development aid). A "Flare" is the glow picture a torch shows while lit, or a plain glow a level
// places. Main thread only.
//
// A torch owns its Flare and its Leechers: they are not left on the object manager's list of all
// objects, so no level clear or editor deletion can delete them on their own, and the torch's Free
// frees and deletes them with it.
#pragma once

#include <list>

#include "data/TypeRecords.h"
#include "engine/GameObj.h"
#include "engine/StateManager.h"

class Emitter;

namespace nameCollMesh
{
class CollMesh_Circle;
}
namespace nameEnemy
{
class Enemy;
}

namespace nameEventObjClass
{
class EventObjClass : public nameGameObj::GameObj
{
public:
    explicit EventObjClass(const EventInfo& info);
    ~EventObjClass() override;

    // Plays "idle"; registered and drawn.
    void Init() override;
    // Machine, animation, shimmer and trigger circle released, the torch's Flare and Leechers freed
    // and deleted, out of every list. Safe to repeat.
    void Free() override;
    Vector3* GetPosition() override;

    // The torch's "AnimationSM".
    void IdleStateOnEnter();
    void IdleStateOnUpdate();
    void TriggerStateOnEnter();
    void TriggerStateOnUpdate();
    void TriggerStateOnExit();
    bool IsTriggered() { return triggered; }
    bool IsPutOut() { return !triggered; }

    StateManager::StateMachine<EventObjClass>* stateMachine = nullptr; // "AnimationSM"
    std::list<EventObjClass*> flares;       // owned: the torch's Flare
    std::list<nameEnemy::Enemy*> leechers;  // owned: the torch's three Leechers
    nameCollMesh::CollMesh_Circle* triggerCircle = nullptr;
    Emitter* heatEmitter = nullptr;
    bool triggered = false;

private:
    void SetUpTorch();
    void SetUpFlare();
    void ReleaseResources();

    bool listed = false;
};

// "EventObjFactory"'s creator: null, reported, for a record without a name.
nameBaseObject::BaseObj* CreateEventObj(void* record);
}
