// MoverList: the object manager's list of moving objects. It reads like the std::list it wraps, but
// a walk over it (ForEach) survives the list changing under it: an actor's Update may free itself,
// the next actor or any other, or the whole level, and the walk goes on with whatever is still listed.
#pragma once

#include <cstddef>
#include <list>

#include "engine/MobileObj.h"

namespace nameGameObjectManager
{
class MoverList
{
public:
    using List = std::list<nameMobileObj::MobileObj*>;

    void push_back(nameMobileObj::MobileObj* mover) { movers.push_back(mover); }
    // Steps a running walk past the mover first, so it never lands on a freed entry.
    void remove(nameMobileObj::MobileObj* mover)
    {
        while (walkNext != movers.end() && *walkNext == mover)
            ++walkNext;
        movers.remove(mover);
    }
    void clear()
    {
        movers.clear();
        walkNext = movers.end();
    }

    bool empty() const { return movers.empty(); }
    std::size_t size() const { return movers.size(); }
    nameMobileObj::MobileObj* front() const { return movers.front(); }
    nameMobileObj::MobileObj* back() const { return movers.back(); }
    List::const_iterator begin() const { return movers.begin(); }
    List::const_iterator end() const { return movers.end(); }

    // Calls visit on every mover in order; one added meanwhile is visited in this walk too. Walks do
    // not nest.
    template <typename Visit>
    void ForEach(Visit visit)
    {
        walkNext = movers.begin();
        while (walkNext != movers.end())
        {
            nameMobileObj::MobileObj* mover = *walkNext++;
            visit(mover);
        }
    }

private:
    List movers;
    List::iterator walkNext = movers.end();
};
}
