#include "graphics/ShownTexels.h"

#include <algorithm>

namespace GraphicsManager
{
namespace
{
bool Shows(const platform::Image& image, int x, int y)
{
    return image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] != 0;
}

bool RowShows(const platform::Image& image, int y)
{
    for (int x = 0; x < image.width; ++x)
        if (Shows(image, x, y))
            return true;
    return false;
}

// The part [lo, hi] of the corner coordinate 0 to 1 whose texture coordinate offset + c * scale lies
// within [from, to]; all of it when the texture coordinate leaves 0 to 1, false when none of it
// lies within.
bool ShownSpan(float scale, float offset, float from, float to, float& lo, float& hi)
{
    const float first = std::min(offset, offset + scale);
    const float last = std::max(offset, offset + scale);
    if (scale == 0.0f || first < 0.0f || last > 1.0f)
    {
        lo = 0.0f;
        hi = 1.0f;
        return true;
    }
    const float a = (from - offset) / scale;
    const float b = (to - offset) / scale;
    lo = std::max(0.0f, std::min(a, b));
    hi = std::min(1.0f, std::max(a, b));
    return lo < hi;
}
}

ShownTexels ShownTexelsOf(const platform::Image& image)
{
    ShownTexels shown;
    const int width = image.width;
    const int height = image.height;
    if (image.Empty())
        return shown;
    // Only the clear margins are read texel by texel; a row or column stops at its first shown texel.
    int top = 0;
    while (top < height && !RowShows(image, top))
        ++top;
    if (top == height)
    {
        shown.u0 = shown.u1 = 0.0f;
        return shown;
    }
    int bottom = height - 1;
    while (!RowShows(image, bottom))
        --bottom;
    int left = width - 1;
    int right = 0;
    for (int y = top; y <= bottom; ++y)
    {
        for (int x = 0; x < left; ++x)
        {
            if (Shows(image, x, y))
            {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x)
        {
            if (Shows(image, x, y))
            {
                right = x;
                break;
            }
        }
    }
    shown.u0 = static_cast<float>(std::max(0, left - 1)) / static_cast<float>(width);
    shown.u1 = static_cast<float>(std::min(width, right + 2)) / static_cast<float>(width);
    shown.v0 = static_cast<float>(std::max(0, top - 1)) / static_cast<float>(height);
    shown.v1 = static_cast<float>(std::min(height, bottom + 2)) / static_cast<float>(height);
    return shown;
}

bool TrimToShown(platform::QuadInstance& quad, const ShownTexels& shown)
{
    if (shown.u0 >= shown.u1)
        return false;
    if (quad.texTransform[1] != 0.0f || quad.texTransform[2] != 0.0f)
        return true;
    // A corner (x, y) of the unit quad samples u = (x + 0.5) * t00 + t20 and v = (0.5 - y) * t11 + t21.
    float uLo, uHi, vLo, vHi;
    if (!ShownSpan(quad.texTransform[0], quad.texOffset[0], shown.u0, shown.u1, uLo, uHi) ||
        !ShownSpan(quad.texTransform[3], quad.texOffset[1], shown.v0, shown.v1, vLo, vHi))
        return false;
    if (uLo == 0.0f && uHi == 1.0f && vLo == 0.0f && vHi == 1.0f)
        return true;
    const float across = uHi - uLo;
    const float up = vHi - vLo;
    const float dx = 0.5f * (uLo + uHi) - 0.5f;
    const float dy = 0.5f - 0.5f * (vLo + vHi);
    for (int c = 0; c < 2; ++c)
        quad.placement[c] += dx * quad.world[c] + dy * quad.world[2 + c];
    quad.world[0] *= across;
    quad.world[1] *= across;
    quad.world[2] *= up;
    quad.world[3] *= up;
    quad.texOffset[0] += uLo * quad.texTransform[0];
    quad.texOffset[1] += vLo * quad.texTransform[3];
    quad.texTransform[0] *= across;
    quad.texTransform[3] *= up;
    return true;
}
}
