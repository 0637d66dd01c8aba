// Pictures the GL tests keep for a person to look at: saved as PNG files into the test artifacts
// folder (QRV_TEST_ARTIFACTS, which every test run sets).
#pragma once

#include <cstdlib>
#include <string>

#include "platform/Image.h"

inline void SaveArtifact(const platform::Image& image, const std::string& name)
{
    if (const char* folder = std::getenv("QRV_TEST_ARTIFACTS"))
        platform::SavePngFile(std::string(folder) + "/" + name, image);
}
