// A fight the scripted player takes over in a boss's state once the state's route is walked (or at
// once where the state has none). Each fight registers itself from its own file for its state.
#pragma once

#include <functional>
#include <memory>

#include "engine/GameObjectManager.h"

namespace namePlayer
{
class Player;
}

namespace Autopilot
{
enum class FightTurn
{
    Fighting,
    WalkAgain, // the hero fell off its ground: walk the state's route once more
};

class BossFight
{
public:
    virtual ~BossFight() = default;
    virtual FightTurn Frame(unsigned frame, namePlayer::Player& player) = 0;
};

using FightMaker = std::function<std::unique_ptr<BossFight>()>;

// The first object of the kind in the object manager's list (a boss), or null.
template <class Kind>
Kind* FindObject()
{
    for (nameBaseObject::BaseObj* object : gGameObjectManager.AllObjects)
        if (auto* found = dynamic_cast<Kind*>(object))
            return found;
    return nullptr;
}

// Returns true so a file can register from a static initialiser.
bool RegisterFight(int state, FightMaker maker);
// A new fight for the state, or null where no boss is fought there.
std::unique_ptr<BossFight> MakeFight(int state);
}
