/*
 * Copies each recorded position into its object; the listed pointers must still be alive.
 */
#include "data/StartPositions.h"

#include "engine/BaseObj.h"
#include "engine/GameStateManager.h"

void RestoreStartPositions()
{
    for (const auto& [object, position] : gGameStateManager.startPositions)
        object->GetPosition()->Copy(position);
}
