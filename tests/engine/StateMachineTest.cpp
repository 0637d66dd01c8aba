/*
 * Steps state machines through the global gStateManager, with plain structs as owners whose
 * handlers write a log or count, so a test can read back what ran and when. The first Update after
 * a state is set runs its enter handler alone; later ones run the update handler and then try the
 * transitions in the order they were added. A transition that holds runs the exit handler and the
 * next enter handler within the same step. The last test destroys and activates machines from
 * inside handlers while the manager is stepping. Each test needs StartUp before it creates
 * machines and ShutDown at its end, while the owners still exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/StateManager.h"

namespace
{
struct Actor
{
    void IdleEnter() { log.push_back("idle enter"); }
    void IdleUpdate()
    {
        log.push_back("idle update");
        ++updates;
    }
    void IdleExit() { log.push_back("idle exit"); }
    void RunEnter() { log.push_back("run enter"); }
    void RunUpdate() { log.push_back("run update"); }
    void JumpEnter() { log.push_back("jump enter"); }
    // Turns true in the very step that makes the second update, because conditions are tested
    // after the update handler.
    bool WantsRun() { return updates >= 2; }
    bool WantsJump() { return wantsJump; }

    std::vector<std::string> log;
    int updates = 0;
    bool wantsJump = false;
};

using Machine = StateManager::StateMachine<Actor>;

class StateMachineTest : public testing::Test
{
protected:
    void SetUp() override
    {
        gStateManager.StartUp();
        machine = gStateManager.CreateStateMachine(&actor);
        machine->SetName("ActorSM");
        machine->AddState("IdleState", &Actor::IdleEnter, &Actor::IdleUpdate, &Actor::IdleExit);
        machine->AddState("RunState", &Actor::RunEnter, &Actor::RunUpdate, nullptr);
        // Handlers may be null: this state has nothing to run after its enter handler.
        machine->AddState("JumpState", &Actor::JumpEnter, nullptr, nullptr);
        // The order of these two lines matters, as the transition to JumpState has to be tried
        // first. Both targets must already exist, since a transition to an unknown name is
        // refused.
        machine->GetState("IdleState")->AddTransition("JumpState", &Actor::WantsJump);
        machine->GetState("IdleState")->AddTransition("RunState", &Actor::WantsRun);
        machine->SetInitialState("IdleState");
    }

    void TearDown() override { gStateManager.ShutDown(); }

    // The machine calls into this actor. The fixture's members are destroyed after TearDown, so
    // the actor outlives the machine, which belongs to the manager.
    Actor actor;
    Machine* machine = nullptr;
};
}

TEST_F(StateMachineTest, EntersFirstThenUpdatesThenLeavesAndEntersInOneStep)
{
    gStateManager.Update();
    EXPECT_EQ(actor.log, std::vector<std::string>{"idle enter"});

    // In this step updates becomes 1 and WantsRun is still false. The next step makes it 2, and
    // the machine leaves IdleState at once.
    gStateManager.Update();
    // The condition sees the effect of the update handler of the same step.
    gStateManager.Update();
    const std::vector<std::string> expected = {"idle enter", "idle update", "idle update", "idle exit",
                                               "run enter"};
    EXPECT_EQ(actor.log, expected);
    EXPECT_EQ(machine->current->name, "RunState");

    gStateManager.Update();
    EXPECT_EQ(actor.log.back(), "run update");
}

// Both conditions hold from the start, yet the first Update only enters IdleState. The second
// tries the transitions, and JumpState comes before RunState.
TEST_F(StateMachineTest, FirstTransitionAddedWinsWhenSeveralHold)
{
    actor.updates = 5;
    actor.wantsJump = true;
    gStateManager.Update();
    gStateManager.Update();
    EXPECT_EQ(machine->current->name, "JumpState");
}

TEST_F(StateMachineTest, PausedMachineKeepsItsPlaceAndNonPausableOnesRunOn)
{
    Actor menuOwner;
    // The false makes this machine ignore PauseAll. Its state has no transitions, so it can go on
    // counting past the two updates that would move the fixture's machine.
    auto* menu = gStateManager.CreateStateMachine(&menuOwner, false);
    menu->AddState("IdleState", &Actor::IdleEnter, &Actor::IdleUpdate, nullptr);
    menu->SetInitialState("IdleState");

    gStateManager.Update();
    gStateManager.PauseAll();
    for (int i = 0; i < 3; ++i)
        gStateManager.Update();
    EXPECT_EQ(actor.log, std::vector<std::string>{"idle enter"});
    EXPECT_EQ(menuOwner.updates, 3);

    // Clearing the flag is enough to resume. The next step runs the update handler and not the
    // enter handler again, so the pause did not reset the state.
    machine->paused = false;
    gStateManager.Update();
    EXPECT_EQ(actor.log.back(), "idle update");
}

TEST_F(StateMachineTest, ForceStateRunsOnlyTheForcedEnterNext)
{
    gStateManager.Update();
    gStateManager.Update();
    // A forced change skips the exit handler of the state it leaves, unlike a transition. Anything
    // that IdleExit would clean up stays as it is.
    machine->ForceState("JumpState");
    gStateManager.Update();
    EXPECT_EQ(actor.log.back(), "jump enter");
    EXPECT_EQ(std::count(actor.log.begin(), actor.log.end(), "idle exit"), 0);
}

TEST_F(StateMachineTest, DeactivatedMachineWaitsAndComesBackOnce)
{
    gStateManager.DeactivateStateMachine(machine);
    gStateManager.DeactivateStateMachine(machine);
    gStateManager.Update();
    EXPECT_TRUE(actor.log.empty());

    testing::internal::CaptureStderr();
    gStateManager.ActivateStateMachine(machine);
    // The second call must not list the machine twice. Stepped twice per Update it would get past
    // one update in the two calls below, where a single entry gives one enter and one update.
    gStateManager.ActivateStateMachine(machine);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("already active"), std::string::npos);
    gStateManager.Update();
    gStateManager.Update();
    EXPECT_EQ(actor.updates, 1);
}

TEST_F(StateMachineTest, AMachineItsOwnerUnlinkedComesBackThroughActivate)
{
    auto& active = gStateManager.activeMachines;
    // Takes the machine off the list without DeactivateStateMachine. IsActive and
    // ActivateStateMachine therefore have to go by the list itself; a flag kept elsewhere would
    // still call the machine active and refuse it.
    active.erase(std::find(active.begin(), active.end(), machine));
    EXPECT_FALSE(gStateManager.IsActive(machine));
    gStateManager.Update();
    EXPECT_TRUE(actor.log.empty());

    testing::internal::CaptureStderr();
    gStateManager.ActivateStateMachine(machine);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(gStateManager.IsActive(machine));
    gStateManager.Update();
    EXPECT_EQ(actor.log.size(), 1u);
}

TEST_F(StateMachineTest, MissingAndDuplicateStateNamesAreReportedAndIgnored)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(machine->GetState("NoSuchState"), nullptr);
    machine->ForceState("NoSuchState");
    machine->SetInitialState("NoSuchState");
    machine->GetState("IdleState")->AddTransition("NoSuchState", &Actor::WantsJump);
    // Adding a name that exists returns the state already there, so its two transitions survive.
    StateManager::State<Actor>* again = machine->AddState("IdleState", nullptr, nullptr, nullptr);
    const std::string report = testing::internal::GetCapturedStderr();

    EXPECT_EQ(again, machine->GetState("IdleState"));
    EXPECT_EQ(machine->GetState("IdleState")->transitions.size(), 2u);
    // No Update has run yet: SetInitialState already sets current, and neither failed call may
    // replace it.
    EXPECT_EQ(machine->current->name, "IdleState");
    EXPECT_NE(report.find("NoSuchState"), std::string::npos);
    EXPECT_NE(report.find("already has a state"), std::string::npos);
}

namespace
{
// An owner whose handlers destroy or activate machines while the manager steps them.
struct Saboteur
{
    void DestroyOther() { gStateManager.DestroyStateMachine(victim); }
    // The counter belongs to the owner, so it can still be written once the machine is destroyed.
    // The handler then returns into the manager's step of that same machine.
    void DestroySelf()
    {
        gStateManager.DestroyStateMachine(self);
        ++selfDestroyed;
    }
    void ActivateOther() { gStateManager.ActivateStateMachine(victim); }
    void Count() { ++steps; }

    StateManager::StateMachineBase* victim = nullptr;
    StateManager::StateMachineBase* self = nullptr;
    int selfDestroyed = 0;
    int steps = 0;
};

// Builds a machine with one state whose enter handler is the interesting one. Count is the update
// handler, so steps stays 0 for a machine that never gets past its enter handler.
template <typename Handler>
StateManager::StateMachine<Saboteur>* MakeMachine(Saboteur& owner, Handler enter)
{
    auto* machine = gStateManager.CreateStateMachine(&owner);
    machine->AddState("OnlyState", enter, &Saboteur::Count, nullptr);
    machine->SetInitialState("OnlyState");
    return machine;
}
}

TEST(StateManagerSafetyTest, MachinesDestroyedOrActivatedFromHandlersAreSafe)
{
    gStateManager.StartUp();
    Saboteur killer, victim, suicidal, waker, sleeper;
    auto* killerMachine = MakeMachine(killer, &Saboteur::DestroyOther);
    auto* victimMachine = MakeMachine(victim, &Saboteur::Count);
    // The targets are filled in before the first Update, because the enter handlers use them
    // there.
    killer.victim = victimMachine;
    auto* suicidalMachine = MakeMachine(suicidal, &Saboteur::DestroySelf);
    suicidal.self = suicidalMachine;
    auto* sleeperMachine = MakeMachine(sleeper, &Saboteur::Count);
    gStateManager.DeactivateStateMachine(sleeperMachine);
    MakeMachine(waker, &Saboteur::ActivateOther);
    waker.victim = sleeperMachine;

    gStateManager.Update();
    gStateManager.Update();

    // The killer was created first and destroys the victim before the victim's own turn, so not
    // even its enter handler counts. Two of the five machines are gone after the first Update,
    // which leaves three.
    EXPECT_EQ(victim.steps, 0);
    EXPECT_EQ(suicidal.selfDestroyed, 1);
    EXPECT_EQ(suicidal.steps, 0);
    EXPECT_EQ(sleeper.steps, 1); // activated during the first update, stepped from the next one on
    EXPECT_EQ(gStateManager.allMachines.size(), 3u);

    testing::internal::CaptureStderr();
    // This machine was destroyed during the first Update, so the pointer can only be compared with
    // the live machines, not followed. The call is reported and changes nothing.
    gStateManager.DestroyStateMachine(victimMachine);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not a live"), std::string::npos);
    gStateManager.DestroyStateMachine(killerMachine);
    gStateManager.ShutDown();
}
