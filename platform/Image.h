// Images: PNG files decoded to 8-bit RGBA rows, top row first (stb_image). Decoding touches no GL
// state and may run on any thread.
#pragma once

#include <string>
#include <vector>

namespace platform
{
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels; // width * height * 4 bytes

    bool Empty() const { return pixels.empty(); }
};

// False (and an empty image) when the file is missing or not an image.
bool LoadImageFile(const std::string& path, Image& out);
// Writes RGBA rows, top row first, as a PNG; false when the file cannot be written.
bool SavePngFile(const std::string& path, const Image& image);
}
