// Stopping and restarting the game world under an overlay (the pause menu, the skills screen): every
// pausable state machine pauses and time stands still, held so that nothing eases the scale back;
// restarting clears the paused flag of every pausable active machine and runs time at normal speed.
// The overlays' own machines are not pausable, so they keep running on real time.
#pragma once

void FreezeWorld(bool frozen);
