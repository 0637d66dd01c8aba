/*
 * Keeps fight makers by state and runs one on request.
 */
#include "tools/autopilot/BossFight.h"

#include <map>

namespace Autopilot
{
namespace
{
std::map<int, FightMaker>& Makers()
{
    // Built on first call, so other files' static initialisers can register in any order.
    static std::map<int, FightMaker> makers;
    return makers;
}
}

bool RegisterFight(int state, FightMaker maker)
{
    // A repeated state replaces its earlier maker.
    Makers()[state] = std::move(maker);
    return true;
}

std::unique_ptr<BossFight> MakeFight(int state)
{
    const auto found = Makers().find(state);
    return found != Makers().end() ? found->second() : nullptr;
}
}
