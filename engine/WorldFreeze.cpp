#include "engine/WorldFreeze.h"

#include "engine/StateManager.h"
#include "engine/TimeManager.h"

void FreezeWorld(bool frozen)
{
    if (frozen)
    {
        gStateManager.PauseAll();
    }
    else
    {
        for (StateManager::StateMachineBase* machine : gStateManager.activeMachines)
        {
            if (machine->pausable)
                machine->paused = false;
        }
    }
    gTimeManager.scaleResetArmed = gTimeManager.scaleResetHeld = frozen;
    gTimeManager.timeScale = gTimeManager.targetTimeScale = frozen ? 0.0f : 1.0f;
}
