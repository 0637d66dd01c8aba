#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/AnimationTable.h"

namespace
{
// The table never looks into its objects: addresses inside one array serve as distinct objects.
struct Objects
{
    nameGameObj::GameObj* operator[](int i) { return reinterpret_cast<nameGameObj::GameObj*>(&storage[i]); }
    long storage[16] = {};
};

std::vector<int> StepOrder(AnimationTable& table)
{
    std::vector<int> order;
    table.ForEachInKeyOrder([&](AnimProcess& process) { order.push_back(process.loops); });
    return order;
}
}

TEST(AnimationTableTest, StepsInObjectOrderThroughRemovalsAndReturnsWithStableProcesses)
{
    Objects objects;
    AnimationTable table;
    // Added out of order; each process's pass counter holds its object's index.
    for (int i : {9, 2, 14, 5, 0, 11, 7, 3})
        table.FindOrAdd(objects[i]).loops = i;
    int* const kept = &table.at(objects[7]).loops;
    EXPECT_EQ(StepOrder(table), (std::vector<int>{0, 2, 3, 5, 7, 9, 11, 14}));

    // Enough removals to close the gaps, one object coming back in between.
    for (int i : {2, 14, 0})
        table.erase(table.find(objects[i]));
    table.FindOrAdd(objects[2]).loops = 2;
    for (int i : {5, 11, 3, 9})
        table.erase(table.find(objects[i]));
    table.FindOrAdd(objects[1]).loops = 1;
    EXPECT_EQ(StepOrder(table), (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(kept, &table.at(objects[7]).loops) << "a process never moves while it lives";
    EXPECT_EQ(&table.FindOrAdd(objects[7]), &table.at(objects[7])) << "an existing process is reused";

    table.clear();
    EXPECT_TRUE(StepOrder(table).empty());
    table.FindOrAdd(objects[4]).loops = 4;
    EXPECT_EQ(StepOrder(table), std::vector<int>{4});
}
