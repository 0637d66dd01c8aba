// TextLayout: placing text glyph by glyph. The glyph table gives each character a left and a right
// trim (fractions of a cell's width) so the font sheet's fixed cells are spaced proportionally;
// TextLayout walks one text item, placing each glyph with word wrap and picking its cell on the
// font sheet. The renderer runs PlaceGlyph, then GlyphFrame, for every character of an item.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "engine/Matrix.h"
#include "graphics/TextItem.h"

struct SpriteInfo;

struct GlyphSpacing
{
    float left = 0.0f;  // share of the cell's width trimmed on the left
    float right = 0.0f; // and on the right
    float unused = 0.0f;
};

// The spacing pairs of the printable characters. Letters, digits and the characters '!' to '@' have
// pairs of their own; every other character (space, '[', '_', anything outside ASCII) uses the pair
// of 'i'.
class GlyphTable
{
public:
    static bool HasOwnPair(char c);
    const GlyphSpacing& Get(char c) const;
    void Set(char c, const GlyphSpacing& spacing);

private:
    std::array<GlyphSpacing, 95> pairs_{};
};

// Reads the pairs from the merged configuration ("character_a_l", "character_a_r", ...). A missing
// key counts as 0 and is reported once on standard error.
GlyphTable ReadGlyphTable(const std::unordered_map<std::string, std::string>& config);

struct TextLayout
{
    TextLayout(const TextItem& textItem, const SpriteInfo* fontSheet);

    // Places the glyph at index; a space that starts a new line is skipped and the character after it
    // placed instead (index then points at that character).
    void PlaceGlyph(const GlyphTable& glyphs);
    // The texture matrix of the glyph at index: its animation's first frame on the font sheet, frame 0
    // when the sheet has no animation for the character.
    void GlyphFrame();

    const TextItem& item;
    const SpriteInfo* font;
    int index = 0;
    int length;
    bool newLine = false;
    Vector3 pen;
    Matrix glyph;          // world matrix of the glyph, row-vector form
    Matrix glyphTexture;   // texture matrix of the glyph, row-vector form
};
