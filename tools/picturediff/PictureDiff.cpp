// Compares two folders of pictures of the same states (LevelFrameBench --pictures writes them) and
// says how far each pair lies apart: the mean absolute difference of the red, green and blue bytes
// over every pixel, in levels of 255, and the largest single difference.
// Usage: qrv_picturediff BEFORE_DIR AFTER_DIR [MAX_MEAN]   (default 0.02; exit code 1 when a pair is
// further apart, missing or of another size)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/DirectoryList.h"
#include "platform/Image.h"

namespace
{
// The frame's cuts leave pictures alike but for rounding: one level over 2 % of the pixels stays within
// it, a 20 x 20 pixel sprite gone or 50 levels off does not.
constexpr double kDefaultMaxMean = 0.02;

struct Difference
{
    double mean = 0.0;
    int largest = 0;
};

Difference Compare(const platform::Image& a, const platform::Image& b)
{
    Difference difference;
    double sum = 0.0;
    for (size_t i = 0; i < a.pixels.size(); i += 4)
    {
        for (size_t c = 0; c < 3; ++c)
        {
            const int step = std::abs(static_cast<int>(a.pixels[i + c]) - static_cast<int>(b.pixels[i + c]));
            sum += step;
            difference.largest = std::max(difference.largest, step);
        }
    }
    difference.mean = sum / (static_cast<double>(a.pixels.size()) / 4.0 * 3.0);
    return difference;
}
}

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s BEFORE_DIR AFTER_DIR [MAX_MEAN]\n", argv[0]);
        return 2;
    }
    const std::string before = argv[1];
    const std::string after = argv[2];
    const double maxMean = argc > 3 ? std::atof(argv[3]) : kDefaultMaxMean;
    int compared = 0;
    bool apart = false;
    std::vector<std::string> names = platform::ListFiles(before, ".png");
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
    {
        platform::Image a;
        platform::Image b;
        if (!platform::LoadImageFile(before + "/" + name, a) || !platform::LoadImageFile(after + "/" + name, b) ||
            a.width != b.width || a.height != b.height)
        {
            std::printf("%s: missing or of another size\n", name.c_str());
            apart = true;
            continue;
        }
        const Difference difference = Compare(a, b);
        const bool tooFar = difference.mean > maxMean;
        std::printf("%s: mean=%.4f largest=%d%s\n", name.c_str(), difference.mean, difference.largest,
                    tooFar ? " TOO FAR" : "");
        apart = apart || tooFar;
        ++compared;
    }
    std::printf("pictures=%d max_mean=%.4f %s\n", compared, maxMean, apart ? "apart" : "alike");
    return apart || compared == 0 ? 1 : 0;
}
