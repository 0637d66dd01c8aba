// Before a boss, the scripted player spends every skill point on the skills screen as a player
// would: Q opens it, W/S/A/D move the cursor, the light attack picks a skill, W turns the answer to
// yes and the light attack confirms; Q closes it again. The world stands still meanwhile.
#pragma once

#include <vector>

namespace Autopilot
{
class SkillSpender
{
public:
    // Plans the presses for the points the hero holds now.
    void Plan();
    // True while presses are left; each frame presses or lets go of the next key.
    bool Busy() const { return next < keys.size() || held != 0; }
    void Frame(unsigned frame);

private:
    std::vector<int> keys;
    std::size_t next = 0;
    int held = 0; // the key down since the last frame, or 0
};
}
