// The part of a texture that shows: a quad is drawn only over the texels that are not fully
// transparent, which cuts the fill of sprites with wide clear margins (lamp posts, trees, the HUD)
// without changing a pixel, since a clear texel blends to the pixel as it was.
#pragma once

#include "platform/GlQuad.h"
#include "platform/Image.h"

namespace GraphicsManager
{
// Texture coordinates (0 to 1 across, v from the top row down, as quads sample) around every texel
// that is not fully transparent, a texel wider on each side so a pixel on the edge keeps its texel
// whatever the rounding. Empty (u0 >= u1) when every texel is clear.
struct ShownTexels
{
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

ShownTexels ShownTexelsOf(const platform::Image& image);

// Shrinks the quad to the part of its texture rectangle that shows, keeping the texture coordinate
// of every point it still covers; false when nothing of it shows. Along an axis where the texture
// coordinates leave 0 to 1 (the texture repeats there) the quad keeps its length; a quad whose
// texture coordinates are turned is left whole.
bool TrimToShown(platform::QuadInstance& quad, const ShownTexels& shown);
}
