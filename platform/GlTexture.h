// Image textures: RGBA8, one level (nothing is mipmapped, so the sampler's filters alone decide how
// a texture is read). Row 0 of the image is texture row 0, so v = 0 is the image's top, as the sprite
// descriptions count it. Main thread only.
#pragma once

#include "platform/Image.h"

namespace platform
{
// 0 when the image is empty or no device exists.
unsigned CreateTexture(const Image& image);
void DeleteTexture(unsigned texture);
}
