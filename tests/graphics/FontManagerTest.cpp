/*
 * Checks the order AddText keeps in textList and how RemoveText moves textCursor. The tests pass
 * in pointers to items the fixture owns, then read the order back by layer or by index.
 */
#include <gtest/gtest.h>

#include <deque>

#include "graphics/FontManager.h"

namespace
{
class FontManagerTest : public testing::Test
{
protected:
    void SetUp() override { fonts.textList.clear(); }

    TextItem* Item(int layer)
    {
        items.emplace_back();
        items.back().layer = layer;
        return &items.back();
    }

    std::string Layers() const
    {
        std::string order;
        for (const TextItem* item : fonts.textList)
            order += std::to_string(item->layer) + " ";
        return order;
    }

    FontManager::FontManager fonts;
    // A deque keeps its elements in place when it grows at the end, so pointers from Item stay
    // valid; a vector could move them.
    std::deque<TextItem> items;
};
}

TEST_F(FontManagerTest, TextListStaysSortedByLayerKeepingArrivalOrder)
{
    TextItem* first5 = Item(5);
    TextItem* second5 = Item(5);
    fonts.AddText(first5);
    fonts.AddText(second5);
    fonts.AddText(Item(3));
    fonts.AddText(Item(31));
    fonts.AddText(Item(12));
    EXPECT_EQ(Layers(), "3 5 5 12 31 ");
    EXPECT_EQ(fonts.textList[1], first5);
    EXPECT_EQ(fonts.textList[2], second5);
}

TEST_F(FontManagerTest, RemovingAnItemTakesOnlyItsFirstEntryAndKeepsTheDrawCursorOnTheNextItem)
{
    TextItem* a = Item(3);
    TextItem* b = Item(5);
    TextItem* c = Item(7);
    for (TextItem* item : {a, b, c, b})
        fonts.AddText(item);
    // The list is a, b, b, c here. Removing index 1 must also lower the cursor from 2 to 1, or the
    // second b would be skipped.
    fonts.textCursor = 2; // a and the first b were drawn this frame
    fonts.RemoveText(b);
    EXPECT_EQ(fonts.textList, (std::vector<TextItem*>{a, b, c}));
    EXPECT_EQ(fonts.textList[fonts.textCursor], b);
    TextItem unlisted;
    fonts.RemoveText(&unlisted);
    EXPECT_EQ(fonts.textList.size(), 3u);
}
