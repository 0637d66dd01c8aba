// AnimationObjClass: a one-shot or looping effect (a slash, a burst, a boss's beam, the level-up
// sprite). It stays hidden in "IdleState" until its owner asks it to play: the owner writes
// animationToPlay, the position and (for a moving effect) the velocity, then playCount or loop. The
// next state-machine update shows it and restarts the range; once the counter behind loopsDone has
// reached playCount with loop clear, it hides, forgets the count and stops. Owners test the same
// condition to learn that a play has ended. Its animation process keeps running while it is idle.
#pragma once

#include <string>

#include "engine/GameObj.h"
#include "engine/MobileObj.h"
#include "engine/StateMachine.h"

namespace nameAnimationObj
{
class AnimationObjClass : public nameMobileObj::MobileObj, public nameGameObj::GameObj
{
public:
    AnimationObjClass(const std::string& name, int textureType, int layer, const Vector3& position,
                      const Vector3& scale, float rotation);

    void Init() override;
    void Free() override;

    // Rotation 0; appended to GameObjectManager::AllObjects, which owns it, then Init'ed.
    static AnimationObjClass* Create(const std::string& name, int textureType, int layer, const Vector3* position,
                                     const Vector3* scale);

    int* loopsDone = nullptr; // the animation process's pass counter, from Init on
    StateManager::StateMachine<AnimationObjClass>* stateMachine = nullptr;
    std::string animationToPlay;
    unsigned playCount = 0;
    bool loop = false;

private:
    void PlayStateOnEnter();
    void PlayStateOnExit();
    bool IsPlayRequested();
    bool IsPlayDone();
};
}
