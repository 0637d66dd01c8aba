// StartPositions: puts the objects the level files placed (enemies and the player) back where they
// were placed. Every level Init calls it after reading its files; the level editor after loading a
// map and from its "ResetObjects" button.
#pragma once

// Every object of GameStateManager::startPositions gets its recorded position (x, y and z) through
// GetPosition, so a drawn object's transform is rebuilt; velocity, state and flags stay.
void RestoreStartPositions();
