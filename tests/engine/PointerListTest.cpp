#include <gtest/gtest.h>

#include <vector>

#include "engine/PointerList.h"

namespace
{
std::vector<int> Values(const PointerList<int>& list)
{
    std::vector<int> values;
    for (const int* item : list)
        values.push_back(*item);
    return values;
}
}

TEST(PointerListTest, KeepsTheOrderOfAdditionThroughRemovalsAndClosedGaps)
{
    std::vector<int> items(100);
    PointerList<int> list;
    for (int i = 0; i < 100; ++i)
    {
        items[i] = i;
        list.push_back(&items[i]);
    }
    // Enough removals to close the gaps; every third entry stays.
    std::vector<int> expected;
    for (int i = 0; i < 100; ++i)
    {
        if (i % 3 == 1)
            expected.push_back(i);
        else
            list.remove(&items[i]);
    }
    list.remove(&items[0]); // no longer listed: nothing happens
    EXPECT_EQ(Values(list), expected);
    EXPECT_EQ(list.size(), expected.size());
    EXPECT_EQ(*list.front(), 1);
    EXPECT_EQ(*list.back(), 97);
    EXPECT_FALSE(list.contains(&items[0]));

    // Entries still remove one by one after the gaps were closed.
    for (int i = 1; i < 100; i += 3)
        list.remove(&items[i]);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(Values(list).empty());
}

TEST(PointerListTest, AWalkSkipsWhatIsRemovedUnderItAndVisitsWhatIsAdded)
{
    std::vector<int> items(50);
    PointerList<int> list;
    for (int i = 0; i < 40; ++i)
    {
        items[i] = i;
        list.push_back(&items[i]);
    }
    items[40] = 40;
    items[41] = 41;

    // At entry 1: itself, the next one and most of the rest go, far more gaps than entries, which
    // must not be closed under the walk; two entries are added, the second while the first is visited.
    std::vector<int> visited;
    list.ForEach([&](int* item) {
        visited.push_back(*item);
        if (*item == 1)
        {
            for (int i = 1; i < 38; ++i)
                list.remove(&items[i]);
            list.push_back(&items[40]);
        }
        if (*item == 40)
            list.push_back(&items[41]);
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 38, 39, 40, 41}));
    EXPECT_EQ(Values(list), (std::vector<int>{0, 38, 39, 40, 41}));
    list.remove(&items[39]);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 38, 40, 41})) << "each entry still found after the gaps closed";
}

TEST(PointerListTest, RemovingAPointerAddedTwiceTakesBothCopies)
{
    int a = 1, b = 2;
    PointerList<int> list;
    list.push_back(&a);
    list.push_back(&b);
    list.push_back(&a);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 1}));
    list.remove(&a);
    EXPECT_EQ(Values(list), std::vector<int>{2});
    EXPECT_EQ(list.size(), 1u);
}
