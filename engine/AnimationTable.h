// AnimationTable: the process manager's animations, one per object, looked up by the object and
// stepped in the order of the objects' addresses (the table's key order). Beside the map that owns the
// processes (whose nodes never move, so a process's address and its pass counter stay valid) it keeps
// the key order in one array, so a frame's step reads the processes one after another instead of
// walking the tree. A process that goes away only empties its entry; the gaps are closed once they
// outnumber the processes. Main thread only.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/AnimProcess.h"

class AnimationTable
{
public:
    using Map = std::map<nameGameObj::GameObj*, AnimProcess>;
    using iterator = Map::iterator;
    using const_iterator = Map::const_iterator;

    // The object's process, made empty when it has none.
    AnimProcess& FindOrAdd(nameGameObj::GameObj* object);
    iterator find(const nameGameObj::GameObj* object) { return processes.find(Key(object)); }
    const_iterator find(const nameGameObj::GameObj* object) const { return processes.find(Key(object)); }
    AnimProcess& at(const nameGameObj::GameObj* object) { return processes.at(Key(object)); }
    std::size_t count(const nameGameObj::GameObj* object) const { return processes.count(Key(object)); }
    void erase(iterator process);
    void clear();

    iterator begin() { return processes.begin(); }
    iterator end() { return processes.end(); }
    const_iterator begin() const { return processes.begin(); }
    const_iterator end() const { return processes.end(); }
    bool empty() const { return processes.empty(); }
    std::size_t size() const { return processes.size(); }

    // Calls visit on every process in key order; visit must not add or remove processes.
    template <typename Visit>
    void ForEachInKeyOrder(Visit visit)
    {
        for (const Entry& entry : order)
            if (entry.process != nullptr)
                visit(*entry.process);
    }

private:
    struct Entry
    {
        nameGameObj::GameObj* object; // kept in an emptied entry too, so the array stays sorted
        AnimProcess* process;         // null once the process is gone
    };

    static nameGameObj::GameObj* Key(const nameGameObj::GameObj* object)
    {
        return const_cast<nameGameObj::GameObj*>(object);
    }
    std::vector<Entry>::iterator Place(const nameGameObj::GameObj* object);
    void Compact();

    Map processes;
    std::vector<Entry> order; // sorted by object
    std::size_t emptied = 0;  // entries whose process is gone
};
