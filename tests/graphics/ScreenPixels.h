// Reading a captured frame by world position, for the GL tests of the splash, text and particles.
// Screen-fixed units: the view 60 units away, slightly magnified by the 80 x 50 post-pass quad.
#pragma once

#include <cmath>

#include "platform/Image.h"
#include "support/Artifacts.h"

struct ScreenPixel
{
    int r, g, b;
};

inline ScreenPixel PixelAtWorld(const platform::Image& image, float x, float y)
{
    const float halfHeight = 60.0f * std::tan(3.14159265f / 8.0f);
    const float halfWidth = halfHeight * 1.6f;
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const float sx = (w / 2.0f) / halfWidth * (80.0f / (2.0f * halfWidth));
    const float sy = (h / 2.0f) / halfHeight * (50.0f / (2.0f * halfHeight));
    const int px = static_cast<int>(std::lround(w / 2.0f + x * sx));
    const int py = static_cast<int>(std::lround(h / 2.0f - y * sy));
    const unsigned char* p = &image.pixels[(static_cast<size_t>(py) * image.width + px) * 4];
    return {p[0], p[1], p[2]};
}

// Pixels brighter than mid-grey in any channel, sampled every 0.1 units over a world box.
inline int BrightPixels(const platform::Image& image, float left, float bottom, float right, float top)
{
    int count = 0;
    for (float y = bottom; y < top; y += 0.1f)
    {
        for (float x = left; x < right; x += 0.1f)
        {
            const ScreenPixel p = PixelAtWorld(image, x, y);
            count += p.r > 128 || p.g > 128 || p.b > 128;
        }
    }
    return count;
}
