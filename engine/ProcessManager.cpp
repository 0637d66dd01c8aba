/*
 * Steps sprite animations and float tweens once per update. An animation is a process keyed by its
 * object: its timer says when the frame is up, and the sprite description gives the frame range
 * and the time of each frame. Tweens stand in a list in order of their serials, which lets the
 * walk find its place again after a callback has changed the list. A tween tied to an object also
 * holds that object's ALWAYS_UPDATE flag up until its last such tween is removed.
 */
#include "engine/ProcessManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/EventManager.h"
#include "engine/GameObj.h"
#include "engine/Renderer.h"
#include "engine/TimeManager.h"

using nameGameObj::GameObj;

namespace
{
constexpr float kTweenTolerance = 0.01f; // a tween arrives within 1 % of the distance it started from

// First and last frame of a named range; the description stores them as floats, truncated here.
// A name the description lacks, or an object without a description, gives the range 0 to 0.
struct FrameRange
{
    int first = 0;
    int last = 0;
};

const SpriteInfo* SpriteOf(const GameObj* object)
{
    return gRenderer.GetSpriteInfo(object->textureType);
}

FrameRange RangeOf(const SpriteInfo* info, const std::string& name)
{
    if (!info)
        return {};
    const auto range = info->animations.find(name);
    if (range == info->animations.end())
        return {};
    return {static_cast<int>(range->second.x), static_cast<int>(range->second.y)};
}

// A missing description or a frame without a time gives 0, which makes StepAnimation step on every
// update.
float FrameTime(const SpriteInfo* info, int frame)
{
    if (!info || frame < 0 || frame >= static_cast<int>(info->frameTimes.size()))
        return 0.0f;
    return info->frameTimes[static_cast<std::size_t>(frame)];
}
}

namespace ProcessManager
{
void ProcessManager::Update()
{
    animations.ForEachInKeyOrder([this](AnimProcess& process) { StepAnimation(process); });
    StepTweens();
}

void ProcessManager::AddTween(float target, float speed, float* value, bool useScaledTime, bool proportional,
                              int eventId, void* eventArg)
{
    // One tween per float, or two would pull it in turn. RemoveTween rather than a plain erase, so
    // the old tween's object can lose its flag.
    const auto existing = std::find_if(tweens.begin(), tweens.end(), [value](const Tween& t) { return t.value == value; });
    if (existing != tweens.end())
        RemoveTween(existing);

    Tween tween;
    tween.eventId = eventId;
    tween.eventArg = eventArg;
    tween.speed = speed;
    tween.target = target;
    tween.value = value;
    // A proportional tween slows as it nears its target, so it needs a margin to finish. From 2 to
    // 12 the margin is 0.1: the tween arrives at 11.9 and is then set to 12.
    tween.step = std::fabs(*value - target) * kTweenTolerance;
    // Fixed at the start, as it decides which side counts as arrival. When the value already
    // equals the target this is false and the margin 0, so with a positive speed the tween arrives
    // on its first step.
    tween.rising = target > *value;
    tween.useScaledTime = useScaledTime;
    tween.proportional = proportional;
    // Serials rise along the list because tweens are only added at the back; StepTweens relies on
    // this.
    tween.serial = nextTweenSerial++;
    tweens.push_back(tween);
}

void ProcessManager::AddObjectTween(float target, GameObj* object, float* member, float speed, bool useScaledTime,
                                    int eventId, void* eventArg)
{
    AddTween(target, speed, member, useScaledTime, true, eventId, eventArg);
    // AddTween has just put the new tween at the back. The flag is set after it, because replacing
    // the object's last tween clears the flag.
    tweens.back().object = object;
    object->SetFlag(ALWAYS_UPDATE, true);
}

const Tween* ProcessManager::FindTween(const float* value) const
{
    const auto found = std::find_if(tweens.begin(), tweens.end(), [value](const Tween& t) { return t.value == value; });
    return found != tweens.end() ? &*found : nullptr;
}

std::list<Tween>::iterator ProcessManager::RemoveTween(std::list<Tween>::iterator tween)
{
    GameObj* object = tween->object;
    const auto next = tweens.erase(tween);
    // Searched after the erase, so the removed tween does not count itself; another tween on the
    // same object keeps the flag set.
    if (object &&
        std::none_of(tweens.begin(), tweens.end(), [object](const Tween& other) { return other.object == object; }))
        object->SetFlag(ALWAYS_UPDATE, false);
    return next;
}

void ProcessManager::StepTweens()
{
    const float scaledDt = static_cast<float>(gTimeManager.deltaTime);
    const float realDt = static_cast<float>(gTimeManager.realDeltaTime);
    auto tween = tweens.begin();
    while (tween != tweens.end())
    {
        Tween& t = *tween;
        // Speed is units per second, or for a proportional tween the share of the remaining
        // distance per second. At speed 2 and 0.1 s frames, 0 heading for 10 goes to 2, then to
        // 3.6.
        const float direction = t.proportional ? (t.target - *t.value) : (t.rising ? 1.0f : -1.0f);
        *t.value += (t.useScaledTime ? scaledDt : realDt) * direction * t.speed;
        // Passing the target counts as arrival too, so a long frame cannot carry the value beyond
        // it for good.
        const bool arrived = t.rising ? (*t.value + t.step >= t.target) : (*t.value - t.step <= t.target);
        if (!arrived)
        {
            ++tween;
            continue;
        }

        *t.value = t.target;
        // Copied out because t refers to the list entry that RemoveTween destroys. If 3, 4 and 5
        // are listed and the callback of 3 removes 4, the search for a serial above 3 continues
        // with 5.
        const int eventId = t.eventId;
        void* const eventArg = t.eventArg;
        const std::uint64_t serial = t.serial;
        // Gone before its callback runs: the callback may clear the list, or replace this very tween
        // by adding one on the same float, without leaving us holding a dead entry.
        RemoveTween(tween);
        if (eventId != -1)
            gEventManager.FireCallback(eventId, eventArg);
        // Go on with the first tween added after this one that is still there.
        tween = std::find_if(tweens.begin(), tweens.end(), [serial](const Tween& other) { return other.serial > serial; });
    }
}

int* ProcessManager::PlayAnimation(GameObj* object, const std::string& name, bool useScaledTime)
{
    AnimProcess& process = animations.FindOrAdd(object);
    process.object = object;
    process.loops = 0;
    process.textureType = object->textureType;
    object->animationName = name;
    process.name = name;
    const SpriteInfo* info = SpriteOf(object);
    object->frame = RangeOf(info, name).first;
    process.timer.duration = FrameTime(info, object->frame);
    process.timer.useScaledTime = useScaledTime;
    // A running timer keeps its elapsed time: restarting the same animation does not stall it.
    gTimeManager.StartTimer(&process.timer);
    return &process.loops;
}

void ProcessManager::SetAnimation(GameObj* object, const std::string& name)
{
    const auto found = animations.find(object);
    if (found == animations.end())
        return;
    AnimProcess& process = found->second;
    // Unlike PlayAnimation, this gives the new range's first frame its full time.
    process.timer.elapsed = 0.0f;
    object->animationName = name;
    process.name = name;
    const SpriteInfo* info = SpriteOf(object);
    object->frame = RangeOf(info, name).first;
    process.timer.duration = FrameTime(info, object->frame);
    // Reset in place, so the counter PlayAnimation returned now counts passes of the new range.
    process.loops = 0;
}

void ProcessManager::AdvanceFrame(GameObj* object)
{
    const auto found = animations.find(object);
    if (found == animations.end())
        return;
    AnimProcess& process = found->second;
    const SpriteInfo* info = SpriteOf(object);
    const FrameRange range = RangeOf(info, process.name);
    // The last frame stays: wrapping round and counting the pass are left to StepAnimation.
    if (object->frame >= range.last)
        return;
    process.framesLeft = range.last - object->frame;
    ++object->frame;
    process.timer.elapsed = 0.0f;
    process.timer.duration = FrameTime(info, object->frame);
}

void ProcessManager::RemoveAnimation(GameObj* object)
{
    const auto found = animations.find(object);
    if (found == animations.end())
        return;
    // The timer is part of the process and the time manager was given its address, so it is
    // stopped before the process is erased.
    gTimeManager.StopTimer(&found->second.timer);
    animations.erase(found);
}

void ProcessManager::ForgetObject(const GameObj* object)
{
    const auto found = animations.find(object);
    if (found != animations.end())
    {
        gTimeManager.StopTimer(&found->second.timer);
        animations.erase(found);
    }
    // A plain tween on one of the object's fields names no object: it is found by where its float is.
    const auto inside = [](const void* at, const void* first, std::size_t size) {
        // Compared as integers, since ordering pointers into unrelated objects has no specified
        // result. The end is excluded: 12 bytes at 1000 cover 1000 to 1011.
        const auto address = reinterpret_cast<std::uintptr_t>(at);
        const auto start = reinterpret_cast<std::uintptr_t>(first);
        return address >= start && address < start + size;
    };
    // Tested apart from the object's own bytes, so a tween on a coordinate is found wherever the
    // position is stored.
    const Vector3* position = &object->position;
    for (auto tween = tweens.begin(); tween != tweens.end();)
    {
        if (tween->object == object || inside(tween->value, object, sizeof(GameObj)) ||
            inside(tween->value, position, sizeof(Vector3)))
            tween = tweens.erase(tween);
        else
            ++tween;
    }
}

void ProcessManager::SetAnimationFrame(GameObj* object, const std::string& name)
{
    // A process already running is untouched and goes on through its own range, since
    // StepAnimation reads process.name.
    object->animationName = name;
    object->frame = RangeOf(SpriteOf(object), name).first;
}

void ProcessManager::StepAnimation(AnimProcess& process)
{
    // At most one frame is stepped per update, and time beyond the duration is dropped.
    if (process.timer.elapsed < process.timer.duration)
        return;
    // The frame's time is up: count the next one from zero.
    process.timer.elapsed = 0.0f;
    gTimeManager.StartTimer(&process.timer);

    GameObj* object = process.object;
    const SpriteInfo* info = SpriteOf(object);
    const FrameRange range = RangeOf(info, process.name);
    // In a range of 4 to 7, leaving frame 4 sets framesLeft to 3, counting the frame now shown.
    // Leaving 7 sets it to 0, returns to 4 and adds one to loops.
    if (object->frame < range.last)
    {
        process.framesLeft = range.last - object->frame;
        ++object->frame;
    }
    else
    {
        process.framesLeft = 0;
        object->frame = range.first;
        ++process.loops;
    }
    process.timer.duration = FrameTime(info, object->frame);
}
}
