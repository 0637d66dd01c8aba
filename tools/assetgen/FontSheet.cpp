// The game's one font: texture type 11, a grid of square cells, one printable ASCII character per
// cell, each cell the first frame of an animation named by its character; and the glyph file with the
// left and right trims that turn the fixed cells into proportional spacing.
#include <cmath>
#include <sstream>

#include "Font.h"
#include "Generators.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

constexpr int kCell = 64;              // pixels per glyph cell, square like the text items' scale
constexpr int kColumns = 16;
constexpr int kRows = 6;               // 96 cells for the 95 characters from space to '~'
constexpr float kGlyphHeight = 50.0f;  // ascent + descent in pixels, leaving room for the outline
constexpr float kOutline = 2.0f;       // dark rim in pixels, so light text reads on light scenery
constexpr float kLetterGap = 2.0f;     // pixels added to every advance, so outlines do not merge
constexpr int kFirstChar = 32;
constexpr int kLastChar = 126;

struct Trim
{
    float left = 0.0f;
    float right = 0.0f;
};

} // namespace

void GenerateFont(Output& out)
{
    const Font font(kDejaVuSansBold);
    SpriteSheet sheet(11, "berlin.png", kCell, kCell, kColumns, kRows);
    std::vector<Trim> trims(kLastChar + 1);
    const float baseline = (kCell - kGlyphHeight) * 0.5f + font.Ascent(kGlyphHeight);
    for (int c = kFirstChar; c <= kLastChar; ++c)
    {
        GlyphMetrics metrics;
        const Mask glyph = font.Glyph(c, kGlyphHeight, &metrics);
        // The advance box, widened by the gap, is centred in the cell; the trims cut the cell down to it.
        const float pen = std::round((kCell - metrics.advance) * 0.5f);
        trims[c].left = (pen - kLetterGap * 0.5f) / kCell;
        trims[c].right = (kCell - pen - metrics.advance - kLetterGap * 0.5f) / kCell;
        const int frame = sheet.AddFrame(1.0f, [&](Canvas& cell) {
            const int margin = int(kOutline) + 1;
            Mask padded;
            padded.width = glyph.width + margin * 2;
            padded.height = glyph.height + margin * 2;
            padded.coverage.assign(size_t(padded.width) * padded.height, 0.0f);
            for (int y = 0; y < glyph.height; ++y)
                for (int x = 0; x < glyph.width; ++x)
                    padded.coverage[size_t(y + margin) * padded.width + x + margin] = glyph.At(x, y);
            const float left = pen + metrics.offsetX - margin;
            const float top = std::round(baseline) + metrics.offsetY - margin;
            PaintMask(cell, padded.Dilated(kOutline), left, top, Solid(Rgb(0x101018, 0.9f)));
            PaintMask(cell, padded, left, top, Solid(Rgb(0xFFFFFF)));
        });
        sheet.AddAnimation(std::string(1, char(c)), frame, frame);
    }
    sheet.Write(out, "data/start_up_data/berlin.json");

    // Keys in the order the font manager reads them: a-z, A-Z, 0-9, then '!' to '@' (digits again).
    std::ostringstream glyphs;
    auto writePair = [&](char c) {
        glyphs << "character_" << c << "_l " << Num(trims[c].left) << "\n";
        glyphs << "character_" << c << "_r " << Num(trims[c].right) << "\n";
    };
    for (char c = 'a'; c <= 'z'; ++c)
        writePair(c);
    for (char c = 'A'; c <= 'Z'; ++c)
        writePair(c);
    for (char c = '!'; c <= '@'; ++c)
        writePair(c);
    out.WriteText("data/start_up_data/font_glyphs.txt", glyphs.str());
}

} // namespace assetgen
