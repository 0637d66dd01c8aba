// TimerList: the time manager's running timers, in the order they were started. Each timer knows its
// slot, so a stop takes constant time however many timers run: it only empties the slot, and the next
// sweep closes the gaps in one pass, keeping the order. The slots keep their storage, so a steady game
// allocates nothing to start or stop timers. It reads like the list of pointers it replaces: walk it
// with a range for, ask its size. Main thread only.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/Timer.h"

class TimerList
{
public:
    // Walks the listed timers in order, stepping over emptied slots.
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Timer*;
        using difference_type = std::ptrdiff_t;
        using pointer = Timer* const*;
        using reference = Timer*;

        Iterator(const std::vector<Timer*>& slots_, std::size_t at_) : slots(&slots_), at(at_) { SkipEmpty(); }
        Timer* operator*() const { return (*slots)[at]; }
        Iterator& operator++()
        {
            ++at;
            SkipEmpty();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }
        bool operator!=(const Iterator& other) const { return at != other.at; }

    private:
        void SkipEmpty()
        {
            while (at < slots->size() && (*slots)[at] == nullptr)
                ++at;
        }

        const std::vector<Timer*>* slots;
        std::size_t at;
    };

    // Appends a timer that is on no list.
    void push_back(Timer* timer);
    // Takes a listed timer out.
    void erase(Timer* timer);
    // Whether the timer is on this list.
    bool contains(const Timer* timer) const { return timer->slot != Timer::kNoSlot; }
    // Takes every timer out.
    void clear();

    // Calls keep on every listed timer in order; a timer for which it returns false leaves the list.
    // keep must not start or stop timers.
    template <typename Keep>
    void Sweep(Keep keep);

    Iterator begin() const { return Iterator(slots, 0); }
    Iterator end() const { return Iterator(slots, slots.size()); }
    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }

private:
    // Closes the gaps left by stopped timers, keeping the order.
    void Compact();

    std::vector<Timer*> slots; // in start order; null where a timer has left
    std::size_t count = 0;     // listed timers
};

template <typename Keep>
void TimerList::Sweep(Keep keep)
{
    std::size_t kept = 0;
    for (Timer* timer : slots)
    {
        if (timer == nullptr)
            continue;
        if (keep(timer))
        {
            timer->slot = kept;
            slots[kept++] = timer;
        }
        else
            timer->slot = Timer::kNoSlot;
    }
    slots.resize(kept);
    count = kept;
}
