// ProcessManager: engine manager (SubsystemId 8), one global object, gProcessManager.
// Runs two kinds of per-frame processes: sprite animations, which step an object's frame through a
// named range of its sprite description, and tweens, which move a float towards a target and may fire
// a registered callback (EventManager) when they arrive. Updated right after the time manager, so both
// advance with the frame time just measured: the animations first, in key order, then the tweens in
// the order they were added. Fades, menu slides, volume ramps and HUD bars are tweens; every animated
// actor plays through here. Main thread only; it never owns the floats or objects it moves.
#pragma once

#include <list>
#include <string>

#include "engine/AnimProcess.h"
#include "engine/AnimationTable.h"
#include "engine/Subsystem.h"
#include "engine/Tween.h"

namespace ProcessManager
{
class ProcessManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
    void Update() override;

    // Replaces any tween already moving value. An arrival callback may clear the whole list or add
    // tweens (those after it are stepped in the same update), even on the float that just arrived.
    void AddTween(float target, float speed, float* value, bool useScaledTime, bool proportional, int eventId = -1,
                  void* eventArg = nullptr);
    // The same, always proportional, on a member of object, whose transform is rebuilt every frame
    // while the tween runs.
    void AddObjectTween(float target, nameGameObj::GameObj* object, float* member, float speed, bool useScaledTime,
                        int eventId = -1, void* eventArg = nullptr);
    // The tween moving value, or null.
    const Tween* FindTween(const float* value) const;
    // Returns the tween after the removed one, so every tween can be removed in one walk.
    std::list<Tween>::iterator RemoveTween(std::list<Tween>::iterator tween);

    // Starts or restarts the object's animation on the named range and returns its pass counter, which
    // stays valid until RemoveAnimation.
    int* PlayAnimation(nameGameObj::GameObj* object, const std::string& name, bool useScaledTime);
    // Switches the object's running animation to another range; nothing without a process.
    void SetAnimation(nameGameObj::GameObj* object, const std::string& name);
    // Shows the next frame of the running range at once, for its whole time, but never goes past the
    // range's last frame: an owner that has acted on a frame skips it this way. Nothing without a process.
    void AdvanceFrame(nameGameObj::GameObj* object);
    // Must be called before an animated object is destroyed; nothing without a process.
    void RemoveAnimation(nameGameObj::GameObj* object);
    // Drops the object's animation and every tween on it or on one of its own fields (position,
    // scale, alpha and the rest); the object is going away. Its destructor calls this.
    void ForgetObject(const nameGameObj::GameObj* object);
    // Shows the first frame of the range as a still picture, without a process.
    void SetAnimationFrame(nameGameObj::GameObj* object, const std::string& name);

    std::list<Tween> tweens;
    AnimationTable animations;

private:
    void StepAnimation(AnimProcess& process);
    void StepTweens();

    std::uint64_t nextTweenSerial = 0;
};
}

extern ProcessManager::ProcessManager gProcessManager;
