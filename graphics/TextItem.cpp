/*
 * Replaces an item's string, which layout reads afresh each draw.
 */
#include "graphics/TextItem.h"

void TextItem::SetText(const std::string& newText)
{
    if (&newText != &text)
        text = newText;
}
