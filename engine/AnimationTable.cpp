/*
 * Keeps the owning map and the sorted array in step: every added process gets an entry, and every
 * erased one leaves a gap that is reused or compacted away.
 */
#include "engine/AnimationTable.h"

#include <algorithm>

using nameGameObj::GameObj;

std::vector<AnimationTable::Entry>::iterator AnimationTable::Place(const GameObj* object)
{
    return std::lower_bound(order.begin(), order.end(), object,
                            [](const Entry& entry, const GameObj* key) { return entry.object < key; });
}

AnimProcess& AnimationTable::FindOrAdd(GameObj* object)
{
    const auto [process, added] = processes.try_emplace(object);
    if (!added)
        return process->second;
    const auto place = Place(object);
    // An emptied entry of the same object (one whose process was removed) is taken over.
    if (place != order.end() && place->object == object)
    {
        place->process = &process->second;
        --emptied;
    }
    else
        order.insert(place, Entry{object, &process->second});
    return process->second;
}

void AnimationTable::erase(iterator process)
{
    // Done before the map erase, because the key is read from the node that erase destroys.
    const auto place = Place(process->first);
    place->process = nullptr;
    ++emptied;
    processes.erase(process);
    // From five processes, the second erase leaves 3 against 2 gaps; the third leaves 2 against 3
    // and compacts.
    if (emptied > processes.size())
        Compact();
}

void AnimationTable::clear()
{
    processes.clear();
    order.clear();
    emptied = 0;
}

void AnimationTable::Compact()
{
    // remove_if preserves the order of the kept entries, so Place can still search by halves.
    order.erase(std::remove_if(order.begin(), order.end(), [](const Entry& entry) { return entry.process == nullptr; }),
                order.end());
    emptied = 0;
}
