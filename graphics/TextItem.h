// TextItem: one line or paragraph of text drawn glyph by glyph from the font sheet. Owned by the part
// of the game that shows it (scene manager, dialogue, menus, splash...); the font manager only lists
// it. Set the layer before FontManager::AddText, and erase the item from the text list before it dies.
#pragma once

#include <string>

#include "engine/Vector3.h"

class TextItem
{
public:
    TextItem() = default;

    // Assigning the item's own text is a no-op.
    void SetText(const std::string& newText);
    Vector3& ScaleRef() { return scale; }
    int& LayerRef() { return layer; }
    int& LineLengthRef() { return lineLength; }

    // Centre of the first glyph cell before its left trim; screen-fixed units on layers 11 to 29.
    Vector3 position;
    // x: width of a glyph cell; y: height of a cell and of a line; z is not read.
    Vector3 scale = Vector3(1.0f, 1.0f, 0.0f);
    float rotation = 0.0f; // radians, each glyph about its own centre
    float alpha = 1.0f;
    bool visible = false;
    int layer = 0;
    int lineLength = 10; // characters per line block for word wrap
    unsigned colour = 0xFFFFFF;
    std::string text;
};
