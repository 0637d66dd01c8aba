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
