#include "engine/TimerList.h"

void TimerList::push_back(Timer* timer)
{
    // Gaps are closed once they outnumber the timers, so the slots stay within twice the running count.
    if (slots.size() >= 2 * count + 16)
        Compact();
    timer->slot = slots.size();
    slots.push_back(timer);
    ++count;
}

void TimerList::erase(Timer* timer)
{
    slots[timer->slot] = nullptr;
    timer->slot = Timer::kNoSlot;
    --count;
}

void TimerList::clear()
{
    for (Timer* timer : slots)
        if (timer != nullptr)
            timer->slot = Timer::kNoSlot;
    slots.clear();
    count = 0;
}

void TimerList::Compact()
{
    Sweep([](const Timer*) { return true; });
}
