// The part of a texture that shows and the quads cut down to it: a cut quad samples every point it
// still covers as the whole quad did, and leaves out only points whose texels are clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/ShownTexels.h"

namespace
{
using GraphicsManager::ShownTexels;
using GraphicsManager::ShownTexelsOf;
using GraphicsManager::TrimToShown;

// Checks the two steps of cutting a quad to the visible part of its texture: finding the rectangle
// that shows, and shrinking a quad to it. Small images are built from lists of texels with their
// alpha, and their bounds are compared with hand-worked fractions. Quads are then trimmed, their
// corners placed, and each corner's texture coordinate compared with what the uncut quad gives at
// that same point. Quads that can't be cut must come back unchanged, and those with nothing to
// show must be refused.
struct Texel
{
    int x, y;
    unsigned char alpha;
};

// Each texel starts white with alpha 0, so clear texels still carry colour and only alpha can tell
// them apart. In an image 8 wide, the alpha of texel (3, 1) is byte (1 * 8 + 3) * 4 + 3 = 47.
// Coordinates must lie inside the image, as nothing checks them.
platform::Image ImageWith(int width, int height, const std::vector<Texel>& shown)
{
    platform::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * height * 4, 255);
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4)
        image.pixels[alpha] = 0;
    for (const Texel& texel : shown)
        image.pixels[(static_cast<size_t>(texel.y) * width + texel.x) * 4 + 3] = texel.alpha;
    return image;
}

struct BoundsCase
{
    const char* what;
    std::vector<Texel> shown;
    ShownTexels expected;
};

TEST(ShownTexelsTest, BoundsHoldEveryTexelNotClearATexelWider)
{
    std::vector<Texel> every;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            every.push_back({x, y, 255});
    // Bounds run from one texel before the first shown to one past the last, held within 0 to 1.
    // Texel (3, 1) of 8 x 4 gives u from 2/8 to 5/8 and v from 0 to 3/4. In the second case the
    // texel with alpha 0 must not count, or u0 would be 3/8.
    const BoundsCase cases[] = {
        {"one texel", {{3, 1, 255}}, {2.0f / 8, 0.0f, 5.0f / 8, 3.0f / 4}},
        {"barely visible counts", {{5, 2, 1}, {4, 2, 0}}, {4.0f / 8, 1.0f / 4, 7.0f / 8, 4.0f / 4}},
        {"corners reach the edges", {{0, 3, 255}, {7, 0, 255}}, {0.0f, 0.0f, 1.0f, 1.0f}},
        {"opaque", every, {0.0f, 0.0f, 1.0f, 1.0f}},
        {"a column", {{6, 0, 9}, {6, 3, 9}}, {5.0f / 8, 0.0f, 1.0f, 1.0f}},
    };
    for (const BoundsCase& c : cases)
    {
        const ShownTexels shown = ShownTexelsOf(ImageWith(8, 4, c.shown));
        EXPECT_FLOAT_EQ(shown.u0, c.expected.u0) << c.what;
        EXPECT_FLOAT_EQ(shown.v0, c.expected.v0) << c.what;
        EXPECT_FLOAT_EQ(shown.u1, c.expected.u1) << c.what;
        EXPECT_FLOAT_EQ(shown.v1, c.expected.v1) << c.what;
    }
    const ShownTexels clear = ShownTexelsOf(ImageWith(8, 4, {}));
    // Only an empty range is required of a clear image; its exact values are left open.
    EXPECT_GE(clear.u0, clear.u1) << "nothing shows";
}

// Builds a quad of size sx by sy, turned by an angle in radians and centred on (3, -2), so a cut
// that mishandles the placement shows up. The texture is scaled by t00 and t11 and starts at (u0,
// v0), with no cross terms.
platform::QuadInstance Quad(float sx, float sy, float turn, float t00, float t11, float u0, float v0)
{
    platform::QuadInstance quad{};
    quad.world[0] = sx * std::cos(turn);
    quad.world[1] = sx * std::sin(turn);
    quad.world[2] = -sy * std::sin(turn);
    quad.world[3] = sy * std::cos(turn);
    quad.placement[0] = 3.0f;
    quad.placement[1] = -2.0f;
    quad.placement[3] = 1.0f;
    quad.texTransform[0] = t00;
    quad.texTransform[3] = t11;
    quad.texOffset[0] = u0;
    quad.texOffset[1] = v0;
    return quad;
}

// The texture coordinate the quad gives the point (x, y) of the plane.
void UvAt(const platform::QuadInstance& q, float x, float y, float& u, float& v)
{
    // Undoes the placement and the 2 x 2 world matrix to get local coordinates from -0.5 to 0.5,
    // so the matrix must be invertible. v runs downward: for the 20 x 10 quad, the top left corner
    // (-7, 3) gives local (-0.5, 0.5) and so (0, 0).
    const float dx = x - q.placement[0];
    const float dy = y - q.placement[1];
    const float det = q.world[0] * q.world[3] - q.world[1] * q.world[2];
    const float lx = (dx * q.world[3] - dy * q.world[2]) / det;
    const float ly = (dy * q.world[0] - dx * q.world[1]) / det;
    u = (lx + 0.5f) * q.texTransform[0] + (0.5f - ly) * q.texTransform[2] + q.texOffset[0];
    v = (lx + 0.5f) * q.texTransform[1] + (0.5f - ly) * q.texTransform[3] + q.texOffset[1];
}

struct TrimCase
{
    const char* what;
    platform::QuadInstance quad;
    ShownTexels shown;
    ShownTexels kept; // the texture rectangle the cut quad still spans
};

TEST(ShownTexelsTest, ACutQuadSamplesWhatTheWholeQuadSampledThereAndSpansOnlyWhatShows)
{
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // What is kept is the overlap of the quad's own texture range with what shows: a frame over u
    // 0.5 to 1 with 0.25 to 0.75 shown keeps 0.5 to 0.75. The axes are cut separately, so the last
    // quad keeps its full u range of 0 to 3 while v is still cut.
    const TrimCase cases[] = {
        {"whole texture", Quad(20, 10, 0, 1, 1, 0, 0), {0.25f, 0.5f, 0.75f, 1.0f}, {0.25f, 0.5f, 0.75f, 1.0f}},
        {"second frame of two", Quad(8, 8, 0, 0.5f, 1, 0.5f, 0), {0.6f, 0, 0.9f, 1}, {0.6f, 0, 0.9f, 1}},
        {"frame partly shown", Quad(8, 8, 0, 0.5f, 1, 0.5f, 0), {0.25f, 0.1f, 0.75f, 0.3f}, {0.5f, 0.1f, 0.75f, 0.3f}},
        {"flipped", Quad(6, 9, 0, -1, 1, 1, 0), {0.1f, 0.2f, 0.4f, 0.6f}, {0.1f, 0.2f, 0.4f, 0.6f}},
        {"turned in the world", Quad(10, 4, 0.7f, 1, 1, 0, 0), {0.3f, 0.0f, 0.5f, 0.8f}, {0.3f, 0.0f, 0.5f, 0.8f}},
        {"repeating across", Quad(20, 10, 0, 3, 1, 0, 0), {0.4f, 0.4f, 0.6f, 0.6f}, {0.0f, 0.4f, 3.0f, 0.6f}},
    };
    for (const TrimCase& c : cases)
    {
        platform::QuadInstance cut = c.quad;
        ASSERT_TRUE(TrimToShown(cut, c.shown)) << c.what;
        platform::PlacedCorner corners[4];
        // With an identity matrix the placed corners stay in the plane's own coordinates, which is
        // what UvAt takes.
        platform::PlaceQuad(cut, identity, corners);
        // These starting values work only while a case's low bounds are at most 1 and its high
        // bounds at least 0.
        float uLo = 1.0f, uHi = 0.0f, vLo = 1.0f, vHi = 0.0f;
        for (const platform::PlacedCorner& corner : corners)
        {
            float u = 0.0f, v = 0.0f;
            // The uncut quad is asked here, so a cut that moves the corners without matching the
            // texture coordinates fails.
            UvAt(c.quad, corner.clip[0], corner.clip[1], u, v);
            EXPECT_NEAR(corner.u, u, 1e-5f) << c.what;
            EXPECT_NEAR(corner.v, v, 1e-5f) << c.what;
            uLo = std::min(uLo, corner.u);
            uHi = std::max(uHi, corner.u);
            vLo = std::min(vLo, corner.v);
            vHi = std::max(vHi, corner.v);
        }
        EXPECT_NEAR(uLo, c.kept.u0, 1e-5f) << c.what;
        EXPECT_NEAR(uHi, c.kept.u1, 1e-5f) << c.what;
        EXPECT_NEAR(vLo, c.kept.v0, 1e-5f) << c.what;
        EXPECT_NEAR(vHi, c.kept.v1, 1e-5f) << c.what;
    }
}

TEST(ShownTexelsTest, RepeatingOrTurnedTexturesStayWholeAndQuadsShowingNothingGo)
{
    const ShownTexels centre{0.4f, 0.4f, 0.6f, 0.6f};
    platform::QuadInstance turned = Quad(8, 8, 0, 1, 1, 0, 0);
    // This cross term makes v change across the quad's width, so an upright texture rectangle no
    // longer matches an upright part of the quad.
    turned.texTransform[1] = 0.2f;
    // The first quad repeats on both axes, and the second spans u -0.5 to 0.5 and v 0.7 to 1.7,
    // past the texture's edge on each axis.
    const platform::QuadInstance kept[] = {Quad(8, 8, 0, 3, 2, 0, 0), Quad(8, 8, 0, 1, 1, -0.5f, 0.7f), turned};
    for (const platform::QuadInstance& quad : kept)
    {
        platform::QuadInstance same = quad;
        ASSERT_TRUE(TrimToShown(same, centre));
        // Exact equality is meant: a quad that can't be cut must not even pick up rounding.
        EXPECT_TRUE(std::equal(same.world, same.world + 4, quad.world));
        EXPECT_TRUE(std::equal(same.placement, same.placement + 4, quad.placement));
        EXPECT_TRUE(std::equal(same.texTransform, same.texTransform + 4, quad.texTransform));
        EXPECT_TRUE(std::equal(same.texOffset, same.texOffset + 2, quad.texOffset));
    }
    // This frame covers u 0 to 0.25 and the shown part starts at 0.4, so they don't overlap and
    // false means there is nothing to draw.
    platform::QuadInstance firstFrame = Quad(8, 8, 0, 0.25f, 1, 0, 0);
    EXPECT_FALSE(TrimToShown(firstFrame, centre)) << "a frame wholly clear";
    platform::QuadInstance any = Quad(8, 8, 0, 1, 1, 0, 0);
    EXPECT_FALSE(TrimToShown(any, ShownTexels{0.0f, 0.0f, 0.0f, 0.0f})) << "a clear texture";
}
}
