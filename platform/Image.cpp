/*
 * Loads image files into RGBA byte rows and writes such rows out as PNG, through the stb
 * libraries.
 */
#include "platform/Image.h"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace platform
{
namespace
{
constexpr int kRgbaChannels = 4;
}

bool LoadImageFile(const std::string& path, Image& out)
{
    out = Image();
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for four channels makes stb expand grey or RGB files, so the size below holds for
    // each file: 2 by 3 pixels give 24 bytes.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, kRgbaChannels);
    if (!data)
        return false;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * height * kRgbaChannels);
    std::memcpy(out.pixels.data(), data, out.pixels.size());
    stbi_image_free(data);
    return true;
}

bool SavePngFile(const std::string& path, const Image& image)
{
    if (image.Empty())
        return false;
    return stbi_write_png(path.c_str(), image.width, image.height, kRgbaChannels, image.pixels.data(),
                          image.width * kRgbaChannels) != 0;
}
}
