// Where a text item's glyphs are drawn, with the spacing of the game's own font: for the tests that
// check a text stays clear of the screen's edges and of the pictures beside it.
#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <unordered_map>

#include "graphics/TextItem.h"
#include "graphics/TextLayout.h"

// The spacing of the game's own font, as the shipped glyph file gives it.
inline GlyphTable ShippedGlyphs()
{
    std::unordered_map<std::string, std::string> config;
    std::ifstream file("./bin/data/start_up_data/font_glyphs.txt");
    std::string key;
    std::string value;
    while (file >> key >> value)
        config[key] = value;
    return ReadGlyphTable(config);
}

struct Span
{
    float left;
    float right;
};

// From the left edge of the first glyph's ink to the right edge of the last one's, in screen units,
// over every wrapped line.
inline Span InkOf(const TextItem& item, const GlyphTable& glyphs)
{
    Span span{1e9f, -1e9f};
    TextLayout layout(item, nullptr);
    for (; layout.index != layout.length; ++layout.index)
    {
        layout.PlaceGlyph(glyphs);
        const GlyphSpacing& trim = glyphs.Get(item.text[layout.index]);
        const float centre = layout.glyph[12];
        span.left = std::min(span.left, centre + (trim.left - 0.5f) * item.scale.x);
        span.right = std::max(span.right, centre + (0.5f - trim.right) * item.scale.x);
    }
    return span;
}
