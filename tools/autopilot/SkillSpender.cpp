#include "tools/autopilot/SkillSpender.h"

#include <algorithm>

#include "engine/KeyCode.h"
#include "player/PlayerData.h"
#include "player/PlayerSkill.h"
#include "tools/autopilot/Keys.h"

namespace Autopilot
{
namespace
{
constexpr unsigned kPressPeriod = 8; // frames from one press to the next
constexpr int kRows = 5;             // the screen's skills stand in two columns of five
// What a fighter wants first: a tougher body, a sharper blade, then blood lust and combo frenzy.
constexpr int kWanted[] = {PlayerSkill::TOUGHEN_BODY, PlayerSkill::BLADE_MASTERY, PlayerSkill::BLOOD_LUST,
                           PlayerSkill::COMBO_FRENZY};

void MoveCursor(std::vector<int>& keys, int from, int to)
{
    for (int column = from / kRows; column < to / kRows; ++column)
        keys.push_back(KEY_D);
    for (int row = from % kRows; row < to % kRows; ++row)
        keys.push_back(KEY_S);
    for (int row = from % kRows; row > to % kRows; --row)
        keys.push_back(KEY_W);
}
}

void SkillSpender::Plan()
{
    keys.clear();
    next = 0;
    int points = static_cast<int>(gPlayerData.SkillPoints);
    if (points <= 0)
        return;
    keys.push_back(KEY_Q); // the screen opens with the cursor on the first skill
    int cursor = 0;
    for (int skill : kWanted)
    {
        const int levels = std::min(points, PlayerSkill::MAX_LEVEL - gPlayerData.SkillLevel(skill));
        if (levels <= 0)
            continue;
        MoveCursor(keys, cursor, skill);
        cursor = skill;
        for (int level = 0; level < levels; ++level)
            keys.insert(keys.end(), {KEY_NUMPAD_4, KEY_W, KEY_NUMPAD_4});
        points -= levels;
    }
    keys.push_back(KEY_Q);
}

void SkillSpender::Frame(unsigned frame)
{
    if (held != 0)
    {
        Release(held);
        held = 0;
        return;
    }
    if (next < keys.size() && frame % kPressPeriod == 0)
    {
        held = keys[next++];
        Press(held);
    }
}
}
