// Font: glyph rendering from a TrueType file (DejaVu, as Debian packages it) into coverage masks that
// the generators paint onto canvases: the game's font sheet, the logos and the tutorial signs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen
{

// A coverage picture (0 to 1 per pixel) with the point its text was laid out from.
struct Mask
{
    int width = 0;
    int height = 0;
    std::vector<float> coverage;

    float At(int x, int y) const;
    // Every pixel within radius of a covered pixel, covered as much as its nearest neighbour: an outline.
    Mask Dilated(float radius) const;
};

struct GlyphMetrics
{
    float advance = 0.0f;   // pixels from this pen position to the next
    int offsetX = 0;        // bitmap's left edge relative to the pen
    int offsetY = 0;        // bitmap's top edge relative to the baseline (negative: above it)
};

class Font
{
public:
    // Ends the generator with a message when the font file cannot be read.
    explicit Font(const std::string& ttfPath);

    // Pixels from the baseline up to the top of the tallest glyph, and down to the lowest, at a size.
    float Ascent(float pixelHeight) const;
    float Descent(float pixelHeight) const;

    Mask Glyph(int codepoint, float pixelHeight, GlyphMetrics* metrics) const;
    float TextWidth(const std::string& text, float pixelHeight, float spacing = 0.0f) const;
    // The text on one line, with the baseline at Ascent + margin from the top.
    Mask Text(const std::string& text, float pixelHeight, float spacing = 0.0f, int margin = 4) const;

private:
    std::vector<unsigned char> bytes;
    std::shared_ptr<struct FontState> state;
};

// Paints the mask with its top-left corner at (x, y).
void PaintMask(Canvas& canvas, const Mask& mask, float x, float y, const PaintFn& paint);
// Text with a dark outline, centred on (centreX, baselineY - ascent/2); returns the width drawn.
float DrawOutlinedText(Canvas& canvas, const Font& font, const std::string& text, float pixelHeight,
                       float centreX, float centreY, const PaintFn& paint, const Color& outline,
                       float outlineWidth, float spacing = 0.0f);

inline constexpr const char* kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kDejaVuSerifBold = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";

} // namespace assetgen
