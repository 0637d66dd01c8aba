/*
 * Plays an effect through a two-state machine steered by fields its owner writes. A request moves
 * it to PlayState, which shows the sprite and restarts its range; the process's pass counter then
 * moves it back to IdleState. Init has to come first, since a play cannot end while loopsDone is
 * null.
 */
#include "engine/AnimationObj.h"

#include "engine/GameObjectManager.h"
#include "engine/ObjectLists.h"
#include "engine/ProcessManager.h"
#include "engine/StateManager.h"

namespace nameAnimationObj
{
AnimationObjClass::AnimationObjClass(const std::string& name_, int textureType_, int layer_, const Vector3& position_,
                                     const Vector3& scale_, float rotation_)
    : BaseObj(name_, position_), GameObj(GAME_OBJECT_TYPE::ANIMATED_PROP, textureType_, layer_, scale_, rotation_)
{
    stateMachine = gStateManager.CreateStateMachine(this);
    stateMachine->SetName("AnimationSM");
    stateMachine->AddState("IdleState", nullptr, nullptr, nullptr);
    stateMachine->AddState("PlayState", &AnimationObjClass::PlayStateOnEnter, nullptr,
                           &AnimationObjClass::PlayStateOnExit);
    stateMachine->GetState("IdleState")->AddTransition("PlayState", &AnimationObjClass::IsPlayRequested);
    stateMachine->GetState("PlayState")->AddTransition("IdleState", &AnimationObjClass::IsPlayDone);
    stateMachine->SetInitialState("IdleState");
    // IdleState has no enter handler, so the effect must be hidden here until its first play.
    SetFlag(HIDDEN, true);
}

void AnimationObjClass::Init()
{
    loopsDone = gProcessManager.PlayAnimation(this, "idle", true);
    ListObject(this);
    gGameObjectManager.MobileObjects.push_back(this);
}

void AnimationObjClass::Free()
{
    if (stateMachine)
    {
        gStateManager.DestroyStateMachine(stateMachine);
        stateMachine = nullptr;
    }
    // The counter lives in the process removed here, so loopsDone is cleared with it rather than
    // left dangling.
    gProcessManager.RemoveAnimation(this);
    loopsDone = nullptr;
    gGameObjectManager.MobileObjects.remove(this);
    UnlistObject(this);
}

AnimationObjClass* AnimationObjClass::Create(const std::string& name, int textureType, int layer,
                                             const Vector3* position, const Vector3* scale)
{
    auto* effect = new AnimationObjClass(name, textureType, layer, *position, *scale, 0.0f);
    gGameObjectManager.AllObjects.push_back(effect);
    effect->Init();
    return effect;
}

void AnimationObjClass::PlayStateOnEnter()
{
    SetFlag(HIDDEN, false);
    // Restarts the range and sets the pass counter back to 0.
    gProcessManager.SetAnimation(this, animationToPlay);
}

void AnimationObjClass::PlayStateOnExit()
{
    SetFlag(HIDDEN, true);
    // A count left standing would satisfy IsPlayRequested and start the effect again from
    // IdleState.
    playCount = 0;
    velocity = Vector3(0.0f, 0.0f, 0.0f);
}

bool AnimationObjClass::IsPlayRequested()
{
    return playCount != 0 || loop;
}

bool AnimationObjClass::IsPlayDone()
{
    // With playCount 2, counters 0 and 1 keep playing and 2 ends it. A play started by loop alone
    // has playCount 0, so clearing loop ends it at the next check, even in mid-pass.
    return loopsDone && static_cast<unsigned>(*loopsDone) >= playCount && !loop;
}
}
