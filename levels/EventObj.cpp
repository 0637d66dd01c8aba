/*
 * Builds torches and flares from data records and runs the torch's trap. Registration during
 * global initialisation loads the records and enters one creator for both types; the constructor
 * then chooses the set-up by the record's name. A torch goes back through the factories for its
 * Flare and Leechers and takes them over. From then on the flag "triggered" drives everything: the
 * state updates change it, the transitions read it, and the enter and exit callbacks switch the
 * torch's parts. Free and the destructor share one release routine.
 */
#include "levels/EventObj.h"

#include <cstdio>

#include "data/ParticleFile.h"
#include "enemies/Enemy.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/GameObjectManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/ObjectLists.h"
#include "engine/ProcessManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"

namespace nameEventObjClass
{
namespace
{
constexpr const char* kRecordFolder = "./bin/data/event_data/";
constexpr const char* kHeatFile = "./bin/data/particle_data/heatDistort.json";
constexpr const char* kHeatName = "heatDistortPaticle";
constexpr unsigned kHeatRing = 20;      // particles
constexpr float kHeatRise = 2.0f;       // units above the torch
constexpr float kTriggerRadius = 2.0f;  // units
constexpr float kLitFlareAlpha = 0.4f;
constexpr float kLeecherSpacing = 10.0f; // units between the torch's Leechers
constexpr float kLeecherRise = 10.0f;    // units above the torch

// A local static is built on the first call, so the table is ready however early registration
// runs.
ObjectFactory& FactoryTable()
{
    static ObjectFactory table;
    return table;
}

bool RegisterEventObjFactory()
{
    FactoryRegistryInstance()["EventObjFactory"] = &FactoryTable();
    LoadEventInfoDir(kRecordFolder);
    // Both keys lead to the same creator. What the object becomes depends on the name in the
    // record, not on the key used to look it up.
    FactoryTable()["Torch"] = &CreateEventObj;
    FactoryTable()["Flare"] = &CreateEventObj;
    return true;
}

const bool registered = RegisterEventObjFactory();

// An owned object leaves the object manager's list of all objects, so only its owner deletes it.
void TakeOwnership(nameBaseObject::BaseObj* object)
{
    gGameObjectManager.AllObjects.remove(object);
}
}

// The record arrives as a bare pointer, so the caller must pass an EventInfo; the cast cannot
// check it. For a torch, the constructor has already created its Flare and taken it off the list
// before the torch itself is added.
nameBaseObject::BaseObj* CreateEventObj(void* record)
{
    const auto* info = static_cast<const EventInfo*>(record);
    if (!info || info->Name.empty())
    {
        std::fprintf(stderr, "EventObjFactory: an event object without a type record was not created\n");
        return nullptr;
    }
    auto* object = new EventObjClass(*info);
    gGameObjectManager.AllObjects.push_back(object);
    object->Init();
    return object;
}

EventObjClass::EventObjClass(const EventInfo& info)
    : BaseObj(info.Name, info.Position),
      GameObj(info.GameObjType, info.TextureType, info.LayerType, info.Scale, info.Rotation)
{
    // Both types get a circle, but only SetUpTorch puts it into collision groups.
    triggerCircle = gCollisionManager.CreateCollMesh_Circle(this, nullptr, Vector3(), kTriggerRadius);
    stateMachine = gStateManager.CreateStateMachine(this);
    stateMachine->SetName("AnimationSM");
    if (name == "Torch")
        SetUpTorch();
    else if (name == "Flare")
        SetUpFlare();
}

// After Free this finds null pointers and empty lists and has nothing left to do. Unlisting is
// done only in Free, so an object that went through Init needs Free first.
EventObjClass::~EventObjClass()
{
    ReleaseResources();
}

void EventObjClass::SetUpFlare()
{
    stateMachine->AddState("IdleState", [](EventObjClass& flare) { gProcessManager.SetAnimation(&flare, "idle"); },
                           nullptr, nullptr);
    stateMachine->SetInitialState("IdleState");
}

void EventObjClass::SetUpTorch()
{
    AddTo_CollisionGroup(triggerCircle, COLLISION_GROUP::EVENT_TRIGGER, true);
    AddTo_CollisionGroup(triggerCircle, COLLISION_GROUP::EDITOR_PICK, true);
    using E = EventObjClass;
    stateMachine->AddState("IdleState", &E::IdleStateOnEnter, &E::IdleStateOnUpdate, nullptr);
    stateMachine->AddState("TriggerState", &E::TriggerStateOnEnter, &E::TriggerStateOnUpdate, &E::TriggerStateOnExit);
    // Both conditions read the same flag, so exactly one of them holds at a time, and a state is
    // left only after the flag has changed.
    stateMachine->GetState("IdleState")->AddTransition("TriggerState", &E::IsTriggered);
    stateMachine->GetState("TriggerState")->AddTransition("IdleState", &E::IsPutOut);
    stateMachine->SetInitialState("IdleState");

    // The torch's own Flare and Leechers, placed from copies of the shared records. A record the data
    // lacks is reported and the torch goes without that part.
    const auto flareRecord = gEventInfoTable.find("Flare");
    if (flareRecord == gEventInfoTable.end())
        std::fprintf(stderr, "Torch: no \"Flare\" record; the torch shows no glow\n");
    else
    {
        EventInfo flareInfo = flareRecord->second;
        // x and y come from the torch, while z stays as the data gives it, so the record decides
        // the glow's depth.
        flareInfo.Position = Vector3(position.x, position.y, flareInfo.Position.z);
        // The cast gives null both when nothing was created and when the object is of another
        // type; in either case the torch goes without its glow.
        if (auto* flare = dynamic_cast<EventObjClass*>(CreateFromFactory("EventObjFactory", "Flare", &flareInfo)))
        {
            TakeOwnership(flare);
            flare->alpha = 0.0f;
            flares.push_back(flare);
        }
    }
    const auto leecherRecord = gEnemyInfoTable.find("Leecher");
    if (leecherRecord == gEnemyInfoTable.end())
        std::fprintf(stderr, "Torch: no \"Leecher\" record; the torch wakes nothing\n");
    // i runs over -1, 0 and 1, so a torch at x = 50 gets Leechers at 40, 50 and 60, all 10 units
    // above it. Without a record the loop does not run at all.
    for (int i = -1; leecherRecord != gEnemyInfoTable.end() && i <= 1; ++i)
    {
        EnemyInfo leecherInfo = leecherRecord->second;
        leecherInfo.Position.x = position.x + kLeecherSpacing * i;
        leecherInfo.Position.y = position.y + kLeecherRise;
        if (auto* leecher = dynamic_cast<nameEnemy::Enemy*>(CreateFromFactory("EnemyFactory", "Leecher", &leecherInfo)))
        {
            TakeOwnership(leecher);
            // Created along with the torch but kept invisible and marked dead until
            // TriggerStateOnEnter calls Respawn.
            leecher->alpha = 0.0f;
            leecher->dead = true;
            leechers.push_back(leecher);
        }
    }

    ParticleConfig heat;
    LoadParticleData(kHeatFile, heat);
    // The template has to be stored before CreateEmitter asks for it by name. Each torch reads the
    // file and replaces the shared entry, but keeps an emitter of its own.
    gGraphicsManager.particles.templates[kHeatName] = heat;
    heatEmitter = gGraphicsManager.particles.CreateEmitter(kHeatName, kHeatName, 0.0f, 0.0f, 0.0f, kHeatRing);
    heatEmitter->position = Vector3(position.x, position.y + kHeatRise, position.z);
    heatEmitter->distort = 1;
}

void EventObjClass::Init()
{
    gProcessManager.PlayAnimation(this, "idle", true);
    ListObject(this);
    listed = true;
}

void EventObjClass::Free()
{
    // The parts go first, then the object leaves the animation and object lists. The listed flag,
    // raised in Init, keeps a second call from unlisting it twice.
    ReleaseResources();
    if (listed)
    {
        gProcessManager.RemoveAnimation(this);
        UnlistObject(this);
        listed = false;
    }
}

// Each pointer is cleared and each list emptied after its release, which is what lets Free and the
// destructor both call this. Destroying an owned Flare may come back here, but a Flare owns no
// further objects, so it ends there.
void EventObjClass::ReleaseResources()
{
    if (stateMachine)
        gStateManager.DestroyStateMachine(stateMachine);
    stateMachine = nullptr;
    if (heatEmitter)
        gGraphicsManager.particles.RemoveEmitter(heatEmitter);
    heatEmitter = nullptr;
    if (triggerCircle)
        DestroyCollMesh(triggerCircle);
    triggerCircle = nullptr;
    for (EventObjClass* flare : flares)
        gGameObjectManager.DestroyNow(flare);
    flares.clear();
    for (nameEnemy::Enemy* leecher : leechers)
        gGameObjectManager.DestroyNow(leecher);
    leechers.clear();
}

// The caller can write through the returned pointer unnoticed, so the object is marked dirty up
// front, even if the caller only reads.
Vector3* EventObjClass::GetPosition()
{
    SetFlag(DIRTY, true);
    return &position;
}

void EventObjClass::IdleStateOnEnter()
{
    gProcessManager.SetAnimation(this, "idle");
}

void EventObjClass::IdleStateOnUpdate()
{
    // Only raises the flag; the transition does the switching. Nothing lowers it when the hero
    // walks out of the circle, so the torch stays lit.
    if (triggerCircle->IsCollidingWith("Vesker", COLLISION_GROUP::EVENT_TRIGGER))
        triggered = true;
}

void EventObjClass::TriggerStateOnEnter()
{
    gProcessManager.SetAnimation(this, "trigger");
    for (EventObjClass* flare : flares)
        flare->alpha = kLitFlareAlpha;
    if (heatEmitter)
    {
        heatEmitter->emitting = true;
        heatEmitter->Emit();
    }
    for (nameEnemy::Enemy* leecher : leechers)
        leecher->Respawn();
}

void EventObjClass::TriggerStateOnUpdate()
{
    // If the hero still stands in the circle, the idle state's next update raises the flag again
    // and the torch relights.
    if (gInputManager.IsKeyTriggered(KEY_R))
        triggered = false;
}

void EventObjClass::TriggerStateOnExit()
{
    for (EventObjClass* flare : flares)
        flare->alpha = 0.0f;
    for (nameEnemy::Enemy* leecher : leechers)
    {
        // The dead mark is set after Respawn, so it stands whatever Respawn does to it.
        leecher->Respawn();
        leecher->dead = true;
    }
    if (heatEmitter)
        heatEmitter->emitting = false;
}
}
