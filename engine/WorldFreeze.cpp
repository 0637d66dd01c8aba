/*
 * Stops and restarts the world by pausing state machines and zeroing the time scale, while the
 * caller carries the earlier clock state from freeze to thaw.
 */
#include "engine/WorldFreeze.h"

#include "engine/StateManager.h"
#include "engine/TimeManager.h"

WorldTime FreezeWorld()
{
    TimeManager::TimeManager& clock = gTimeManager;
    // Taken before the clock is overwritten; a second freeze before the thaw would record a scale
    // of 0.
    const WorldTime found{clock.timeScale, clock.targetTimeScale, clock.scaleResetArmed, clock.scaleResetHeld};
    gStateManager.PauseAll();
    clock.scaleResetArmed = clock.scaleResetHeld = true;
    clock.timeScale = clock.targetTimeScale = 0.0f;
    return found;
}

void ThawWorld(const WorldTime& time)
{
    for (StateManager::StateMachineBase* machine : gStateManager.activeMachines)
    {
        if (machine->pausable)
            machine->paused = false;
    }
    TimeManager::TimeManager& clock = gTimeManager;
    clock.scaleResetArmed = time.scaleResetArmed;
    clock.scaleResetHeld = time.scaleResetHeld;
    clock.timeScale = time.timeScale;
    clock.targetTimeScale = time.targetTimeScale;
}
