// The start-up splash: runs inside ResourceManager::StartUp at the first start-up, between starting
// the loader's worker and joining it, before the game-state loop exists, so it keeps its own small
// frame loop. Each pass it moves what the worker has decoded into the store, reads the skip keys,
// steps the timeline (SplashTimeline.h) and draws the two logos and the loading text. No manager's
// Update runs but the time manager's. Main thread only.
#pragma once

#include <list>

#include "engine/GameObj.h"
#include "graphics/SplashTimeline.h"
#include "graphics/TextItem.h"
#include "platform/Clock.h"

class ResourceLoader;

class StartupSplash
{
public:
    // Makes the two logos through the props factory and adds the loading text to the text list.
    explicit StartupSplash(ResourceLoader& loader);
    // Takes the text item off the text list and gives the logos back to the object manager to delete.
    ~StartupSplash();
    StartupSplash(const StartupSplash&) = delete;
    StartupSplash& operator=(const StartupSplash&) = delete;

    // One pass of the splash loop; true once everything has faded out and the worker is done.
    bool Frame();

    SplashTimeline timeline;
    TextItem text;
    nameGameObj::GameObj* logos[2] = {nullptr, nullptr};

private:
    void Draw();

    ResourceLoader& loader_;
    std::list<nameGameObj::GameObj*> logoList_;
    platform::FrameLimiter limiter_;
};

// The whole splash: set up, passes until done, clean up.
void RunStartupSplash(ResourceLoader& loader);
