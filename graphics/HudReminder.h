// HudReminder: the "Press Q to add skill points" line that fades in and pulses while the player has
// skill points to spend and no dialogue runs, and fades out otherwise. Owned by the scene manager.
#pragma once

#include "graphics/TextItem.h"

class HudReminder
{
public:
    HudReminder();

    // wanted: the player has unspent skill points and no dialogue runs. dt: scaled frame time.
    void Update(float dt, bool wanted);

    TextItem text;
    bool growing = false; // direction of the pulse
};
