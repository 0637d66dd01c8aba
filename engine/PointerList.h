// PointerList: an ordered list of pointers that the managers walk every frame, with the removal of an
// entry in constant time. The entries stand in one array in the order they were added, so a walk
// reads them one after another; an index from pointer to place finds an entry to remove, which only
// empties its place. The gaps are closed, keeping the order, once they outnumber the entries and no
// walk or iterator is open, so closing them never moves an entry under a running walk.
//
// It reads like the std::list it replaces. A walk (a range for or ForEach) survives the list changing
// under it: an entry removed meanwhile is not visited, one added meanwhile is visited in the same
// walk. The same pointer may be added twice; remove takes every copy. Adding allocates (the index),
// removing does not, and a steady list allocates nothing. Main thread only.
#pragma once

#include <cstddef>
#include <iterator>
#include <unordered_map>
#include <vector>

template <typename T>
class PointerList
{
public:
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        Iterator(const PointerList* list_, std::size_t at_) : list(list_), at(at_)
        {
            ++list->openWalks;
            SkipEmpty();
        }
        Iterator(const Iterator& other) : list(other.list), at(other.at) { ++list->openWalks; }
        Iterator& operator=(const Iterator& other)
        {
            ++other.list->openWalks;
            --list->openWalks;
            list = other.list;
            at = other.at;
            return *this;
        }
        ~Iterator() { --list->openWalks; }

        T* operator*() const { return list->slots[at]; }
        Iterator& operator++()
        {
            ++at;
            SkipEmpty();
            return *this;
        }
        // The end stands past the last entry, wherever that is now: entries added during a walk are
        // reached too.
        bool operator==(const Iterator& other) const { return Position() == other.Position(); }
        bool operator!=(const Iterator& other) const { return !(*this == other); }

    private:
        static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
        friend class PointerList;
        Iterator(const PointerList* list_) : list(list_), at(kEnd) { ++list->openWalks; }

        std::size_t Position() const { return at < list->slots.size() ? at : kEnd; }
        void SkipEmpty()
        {
            while (at < list->slots.size() && list->slots[at] == nullptr)
                ++at;
        }

        const PointerList* list;
        std::size_t at;
    };

    PointerList() = default;
    PointerList(const PointerList&) = delete;
    PointerList& operator=(const PointerList&) = delete;

    void push_back(T* item)
    {
        CompactIfSparse();
        index.emplace(item, slots.size());
        slots.push_back(item);
        ++count;
    }

    // Takes out every copy of item; nothing when it is not listed.
    void remove(const T* item)
    {
        const auto [first, last] = index.equal_range(item);
        if (first == last)
            return;
        for (auto entry = first; entry != last; ++entry)
        {
            slots[entry->second] = nullptr;
            --count;
        }
        index.erase(first, last);
        CompactIfSparse();
    }

    // Takes out the one entry the iterator stands at.
    void erase(const Iterator& at)
    {
        const std::size_t slot = at.at;
        const auto [first, last] = index.equal_range(slots[slot]);
        for (auto entry = first; entry != last; ++entry)
            if (entry->second == slot)
            {
                index.erase(entry);
                break;
            }
        slots[slot] = nullptr;
        --count;
    }

    bool contains(const T* item) const { return index.count(item) != 0; }

    void clear()
    {
        slots.clear();
        index.clear();
        count = 0;
        head = 0;
    }

    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    T* front() const
    {
        while (slots[head] == nullptr)
            ++head;
        return slots[head];
    }
    T* back() const
    {
        std::size_t at = slots.size();
        while (slots[at - 1] == nullptr)
            --at;
        return slots[at - 1];
    }
    Iterator begin() const { return Iterator(this, head); }
    Iterator end() const { return Iterator(this); }

    // Calls visit on every entry in order, as a range for does.
    template <typename Visit>
    void ForEach(Visit visit)
    {
        for (T* item : *this)
            visit(item);
        CompactIfSparse();
    }

private:
    void CompactIfSparse()
    {
        constexpr std::size_t kSlack = 16; // gaps always allowed, so small lists never churn
        if (openWalks != 0 || slots.size() - count <= count + kSlack)
            return;
        std::size_t kept = 0;
        for (std::size_t at = 0; at < slots.size(); ++at)
        {
            T* const item = slots[at];
            if (item == nullptr)
                continue;
            if (kept != at)
                Renumber(item, at, kept);
            slots[kept++] = item;
        }
        slots.resize(kept);
        head = 0;
    }

    void Renumber(const T* item, std::size_t from, std::size_t to)
    {
        const auto [first, last] = index.equal_range(item);
        for (auto entry = first; entry != last; ++entry)
            if (entry->second == from)
            {
                entry->second = to;
                return;
            }
    }

    std::vector<T*> slots; // in order of addition; null where an entry was removed
    std::unordered_multimap<const T*, std::size_t> index;
    std::size_t count = 0;
    // Every place before it is empty: taking entries from the front never searches the same gaps twice.
    mutable std::size_t head = 0;
    mutable int openWalks = 0; // iterators alive, including those of running ForEach walks
};
