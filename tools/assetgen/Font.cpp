/*
 * Rasterises text from a TrueType font into coverage masks and blends those masks onto a canvas.
 * Glyph renders one character, Text lays glyphs along a baseline into one mask, and
 * DrawOutlinedText paints a dilated copy of that mask beneath the mask itself. Coverage runs from
 * 0 to 1 throughout, and colour enters only in PaintMask. A Font must load successfully before
 * anything else is used, so its constructor ends the program on failure.
 */
#include "Font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include <stb_truetype.h>

namespace assetgen
{

// Wraps the stb_truetype handle, so that the library's header is needed here alone and not by
// users of the font.
struct FontState
{
    stbtt_fontinfo info;
};

// Outside the mask the coverage is zero, which lets Dilated probe neighbours past the edges
// without its own bounds checks.
float Mask::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0.0f;
    return coverage[size_t(y) * width + x];
}

// Each output pixel takes the strongest nearby coverage, weighted by distance. The size stays the
// same, so growth beyond the border is lost and the caller must leave a margin at least as wide as
// the radius.
Mask Mask::Dilated(float radius) const
{
    Mask out;
    out.width = width;
    out.height = height;
    out.coverage.assign(coverage.size(), 0.0f);
    const int reach = int(std::ceil(radius));
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            float best = 0.0f;
            for (int dy = -reach; dy <= reach; ++dy)
            {
                for (int dx = -reach; dx <= reach; ++dx)
                {
                    // Soft edge one pixel wide, so the outline is anti-aliased like the glyph itself.
                    const float falloff = std::clamp(radius + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
                    // With radius 3, a full pixel 3 away contributes 0.5, one at offset (2, 2)
                    // about 0.67, and one at (3, 3) nothing, which rounds the corners. Taking the
                    // maximum rather than a sum keeps the result within 1.
                    best = std::max(best, At(x + dx, y + dy) * falloff);
                }
            }
            out.coverage[size_t(y) * width + x] = best;
        }
    }
    return out;
}

Font::Font(const std::string& ttfPath)
{
    std::ifstream file(ttfPath, std::ios::binary);
    // stb_truetype keeps a pointer into this buffer instead of copying it, so the bytes must stay
    // in place and unchanged while the font is in use. A file that cannot be opened leaves it
    // empty, which is tested before the library reads from it.
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    state = std::make_shared<FontState>();
    // Every picture with lettering depends on the font: without it nothing right can be drawn.
    if (bytes.empty() || !stbtt_InitFont(&state->info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)))
    {
        std::cerr << "qrv_assetgen: cannot read the font " << ttfPath << " (Debian package fonts-dejavu-core)\n";
        std::exit(1);
    }
}

float Font::Ascent(float pixelHeight) const
{
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&state->info, &ascent, &descent, &gap);
    return ascent * stbtt_ScaleForPixelHeight(&state->info, pixelHeight);
}

// The font stores the descent as a negative number below the baseline; the sign is turned so that
// Ascent plus Descent gives the full line height, which equals pixelHeight.
float Font::Descent(float pixelHeight) const
{
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&state->info, &ascent, &descent, &gap);
    return -descent * stbtt_ScaleForPixelHeight(&state->info, pixelHeight);
}

// Offsets are measured from the pen position on the baseline with y down, so offsetY is negative
// for a glyph that rises above it. Metrics may be null.
Mask Font::Glyph(int codepoint, float pixelHeight, GlyphMetrics* metrics) const
{
    const float scale = stbtt_ScaleForPixelHeight(&state->info, pixelHeight);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&state->info, codepoint, &advance, &bearing);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&state->info, codepoint, scale, scale, &x0, &y0, &x1, &y1);
    Mask mask;
    // A space has an empty box: its mask has no pixels and rasterising is skipped, but its advance
    // is still reported.
    mask.width = std::max(0, x1 - x0);
    mask.height = std::max(0, y1 - y0);
    std::vector<unsigned char> bitmap(size_t(mask.width) * mask.height, 0);
    if (mask.width > 0 && mask.height > 0)
        stbtt_MakeCodepointBitmap(&state->info, bitmap.data(), mask.width, mask.height, mask.width, scale, scale,
                                  codepoint);
    mask.coverage.resize(bitmap.size());
    std::transform(bitmap.begin(), bitmap.end(), mask.coverage.begin(), [](unsigned char v) { return v / 255.0f; });
    if (metrics)
    {
        metrics->advance = advance * scale;
        metrics->offsetX = x0;
        metrics->offsetY = y0;
    }
    return mask;
}

float Font::TextWidth(const std::string& text, float pixelHeight, float spacing) const
{
    float width = 0.0f;
    for (char c : text)
    {
        GlyphMetrics metrics;
        // The cast keeps bytes above 127 from becoming negative codepoints. Each byte counts as
        // one character, so multi-byte encodings are not decoded.
        Glyph(static_cast<unsigned char>(c), pixelHeight, &metrics);
        width += metrics.advance + spacing;
    }
    // Spacing belongs between letters, so the one added after the last is taken off: three
    // advances of 20 with spacing 2 give 64, not 66.
    return text.empty() ? 0.0f : width - spacing;
}

// The margin surrounds the text on all four sides and leaves room for Dilated to grow an outline.
Mask Font::Text(const std::string& text, float pixelHeight, float spacing, int margin) const
{
    const float ascent = Ascent(pixelHeight);
    Mask out;
    out.width = int(std::ceil(TextWidth(text, pixelHeight, spacing))) + margin * 2;
    out.height = int(std::ceil(ascent + Descent(pixelHeight))) + margin * 2;
    out.coverage.assign(size_t(out.width) * out.height, 0.0f);
    float pen = float(margin);
    const int baseline = margin + int(std::lround(ascent));
    for (char c : text)
    {
        GlyphMetrics metrics;
        const Mask glyph = Glyph(static_cast<unsigned char>(c), pixelHeight, &metrics);
        // The pen stays fractional and is rounded per glyph, so rounding errors do not build up
        // along the line.
        const int left = int(std::lround(pen)) + metrics.offsetX;
        const int top = baseline + metrics.offsetY;
        for (int y = 0; y < glyph.height; ++y)
        {
            for (int x = 0; x < glyph.width; ++x)
            {
                const int tx = left + x;
                const int ty = top + y;
                if (tx < 0 || ty < 0 || tx >= out.width || ty >= out.height)
                    continue;
                float& cell = out.coverage[size_t(ty) * out.width + tx];
                // Neighbouring glyph boxes can overlap, so coverage is added and capped; plain
                // assignment would let one glyph's empty pixels erase another's.
                cell = std::min(1.0f, cell + glyph.At(x, y));
            }
        }
        pen += metrics.advance + spacing;
    }
    return out;
}

void PaintMask(Canvas& canvas, const Mask& mask, float x, float y, const PaintFn& paint)
{
    const int left = int(std::lround(x));
    const int top = int(std::lround(y));
    for (int my = 0; my < mask.height; ++my)
    {
        for (int mx = 0; mx < mask.width; ++mx)
        {
            const float coverage = mask.At(mx, my);
            // Paint is sampled at the pixel's centre in canvas coordinates, so a gradient must be
            // set up for the canvas, not for the mask.
            if (coverage > 0.0f)
                canvas.BlendPixel(left + mx, top + my, paint(Point{left + mx + 0.5f, top + my + 0.5f}), coverage);
        }
    }
}

float DrawOutlinedText(Canvas& canvas, const Font& font, const std::string& text, float pixelHeight, float centreX,
                       float centreY, const PaintFn& paint, const Color& outline, float outlineWidth, float spacing)
{
    // The two extra pixels hold the soft edge of the outline: a width of 3 gives a margin of 5.
    const int margin = int(std::ceil(outlineWidth)) + 2;
    const Mask mask = font.Text(text, pixelHeight, spacing, margin);
    const float left = centreX - mask.width * 0.5f;
    // Centre on the capital height rather than the full box, so words sit visually in the middle.
    const float top = centreY - margin - font.Ascent(pixelHeight) * 0.62f;
    if (outlineWidth > 0.0f)
        PaintMask(canvas, mask.Dilated(outlineWidth), left, top, Solid(outline));
    // The fill goes on last, at the same position, covering the outline's inner part and leaving
    // just the rim.
    PaintMask(canvas, mask, left, top, paint);
    // The returned width leaves out both margins, so it measures the lettering without its
    // outline.
    return float(mask.width - margin * 2);
}

} // namespace assetgen
