// Stopping and restarting the game world under an overlay (the pause menu, the skills screen): every
// pausable state machine pauses and time stands still, held so that nothing eases the scale back;
// restarting clears the paused flag of every pausable active machine and gives time back as it was
// found, so a slow motion under the overlay goes on where it stood. The overlays' own machines are not
// pausable, so they keep running on real time.
#pragma once

// What a freeze found of time: the scale, where it was easing to, and the timed return to normal
// speed. The default is normal speed, for a world that goes on in another state.
struct WorldTime
{
    float timeScale = 1.0f;
    float targetTimeScale = 1.0f;
    bool scaleResetArmed = false;
    bool scaleResetHeld = false;
};

WorldTime FreezeWorld();
void ThawWorld(const WorldTime& time);
