// The forest's pictures: the three parallax tiles (the night sky and far hills 203, the middle-ground
// trees 250, the near trunks and hanging moss 305), the earth and the branches drawn over the level
// lines (108, 109), the tall cedars behind the high ground (110), the glowing mushrooms that shelter the hero from a
// fire spirit's blast (111), the dawn light of the boss arena (104) and the raindrop (22).
//
// A tile is drawn 120 units wide and its neighbour stands 100 units away, so the outer sixth of each
// edge is drawn twice. The middle-ground and near tiles repeat unmirrored: their picture is periodic
// over five sixths of the width, so both copies agree where they overlap. The sky's second tile is
// mirrored: its picture is symmetric about the middle of each edge band instead.
#include <algorithm>
#include <cmath>

#include "CaveRock.h"
#include "Generators.h"
#include "EnemyFigure.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

constexpr float kPi = 3.14159265358979f;
constexpr int kTileWidth = 1024;
constexpr int kTileHeight = 512;
const Color kOutline = InkColour();

// The repeat of the unmirrored tiles, in pixels: five sixths of the width.
constexpr float kTilePeriod = kTileWidth * 5.0f / 6.0f;

// A height profile symmetric about both edge-band centres (u = 1/12 and 11/12): a cosine series whose
// period is twice the distance between them.
float SymmetricProfile(float u, int seed, int firstTerm, int lastTerm, float roughness)
{
    const float period = 5.0f / 3.0f;
    float h = 0.0f;
    float amplitude = 1.0f;
    for (int k = firstTerm; k <= lastTerm; ++k)
    {
        const float phaseFlip = Hash(k, 0, seed) < 0.5f ? -1.0f : 1.0f;
        h += phaseFlip * amplitude * (0.4f + Hash(k, 1, seed)) * std::cos(2.0f * kPi * k * (u - 1.0f / 12.0f) / period);
        amplitude *= roughness;
    }
    return h;
}

void DrawSky(Output& out)
{
    WriteSingleFrame(out, 203, "forest_bg.png", SpriteDataPath("forestBackground"), kTileWidth, kTileHeight,
                     [](Canvas& c) {
        const float w = float(kTileWidth);
        const float h = float(kTileHeight);
        // Night sky: black at the very top (the world above the tiles is black), deep blue, a pale haze
        // over the hills.
        c.FillRect(Rect{0, 0, w, h}, [h](Point p) {
            const float t = p.y / h;
            if (t < 0.5f)
                return Mix(Rgb(0x000000), Rgb(0x1A2E4A), std::pow(t / 0.5f, 1.4f));
            return Mix(Rgb(0x1A2E4A), Rgb(0x3A5468), std::min(1.0f, (t - 0.5f) / 0.2f));
        });
        // Three ranges of hills, each nearer one darker and lower.
        const Color ranges[] = {Rgb(0x2C4256), Rgb(0x1C2E3C), Rgb(0x101C24)};
        const float baseLine[] = {0.56f, 0.64f, 0.74f};
        const float height[] = {0.07f, 0.06f, 0.05f};
        for (int r = 0; r < 3; ++r)
        {
            for (int x = 0; x < kTileWidth; ++x)
            {
                const float u = (x + 0.5f) / w;
                const float ridge = (baseLine[r] + height[r] * SymmetricProfile(u, 40 + r, 1, 6, 0.62f)) * h;
                // Tree tops on the nearest range: a fine, spiky profile.
                const float trees = r == 2 ? 5.0f * std::fabs(SymmetricProfile(u, 60, 24, 30, 0.8f)) : 0.0f;
                const float top = ridge - trees;
                for (int y = std::max(0, int(top)); y < kTileHeight; ++y)
                {
                    const float cover = std::clamp(y + 0.5f - top, 0.0f, 1.0f);
                    const float depth = (y - top) / h;
                    c.BlendPixel(x, y, Shade(ranges[r], 1.0f - std::min(0.6f, depth * 2.0f)), cover);
                }
            }
            // Mist lying over each range.
            const float mistY = (baseLine[r] + 0.03f) * h;
            c.FillRect(Rect{0, mistY - 30.0f, w, mistY + 30.0f}, [mistY](Point p) {
                const float d = std::fabs(p.y - mistY) / 30.0f;
                return Rgb(0x6A8898, 0.12f * (1.0f - d) * (1.0f - d));
            });
        }
        // The ground far below the hills fades to black, like the world beneath the tiles.
        c.FillRect(Rect{0, h * 0.82f, w, h}, [h](Point p) {
            return Rgb(0x000000, std::clamp((p.y - h * 0.82f) / (h * 0.18f), 0.0f, 1.0f));
        });
    });
}

// Draws a shape at x and again one period to each side, so an unmirrored tile repeats without a seam.
template <typename MakeShape>
void FillPeriodic(Canvas& c, float x, MakeShape make, const PaintFn& paint)
{
    for (float shift : {-kTilePeriod, 0.0f, kTilePeriod})
        c.Fill(make(x + shift), paint);
}

void DrawTrunk(Canvas& c, float x, float width, float top, float bottom, const Color& bark, int seed)
{
    FillPeriodic(c, x, [&](float cx) {
        return Polygon({{cx - width * 0.5f, top}, {cx + width * 0.5f, top}, {cx + width * 0.62f, bottom},
                        {cx - width * 0.62f, bottom}});
    }, [=](Point p) {
        // Bark: vertical grooves and a lit left side.
        const float local = std::remainder(p.x - x, kTilePeriod);
        const float across = std::clamp((local + width * 0.5f) / width, 0.0f, 1.0f);
        const float grooves = Noise(local * 0.25f, p.y * 0.02f, seed);
        Color colour = Shade(bark, 1.25f - 0.6f * across);
        colour = Shade(colour, 0.8f + 0.35f * grooves);
        return colour;
    });
}

void DrawMiddleGround(Output& out)
{
    WriteSingleFrame(out, 250, "forest_mg.png", SpriteDataPath("forestMiddleGround"), kTileWidth, kTileHeight,
                     [](Canvas& c) {
        const float h = float(kTileHeight);
        // Tall cedars in the mist, pale blue-green with distance, fading out at top and bottom.
        for (int i = 0; i < 7; ++i)
        {
            const float x = (i + 0.3f * Hash(i, 1, 71)) * kTilePeriod / 7.0f;
            const float width = 22.0f + 18.0f * Hash(i, 2, 71);
            DrawTrunk(c, x, width, -10.0f, h + 10.0f, Rgb(0x24404A), 72 + i);
        }
        // Bushes along the bottom.
        for (int i = 0; i < 18; ++i)
        {
            const float x = (i + Hash(i, 3, 73)) * kTilePeriod / 18.0f;
            const float r = 30.0f + 30.0f * Hash(i, 4, 73);
            FillPeriodic(c, x, [&](float cx) { return Ellipse({cx, h * 0.86f}, r * 1.4f, r); },
                         [h](Point p) { return Mix(Rgb(0x1E3A34), Rgb(0x0E1C1A), std::clamp((p.y - h * 0.7f) / (h * 0.3f), 0.0f, 1.0f)); });
        }
        // Fade both ends of the trunks into the dark and the mist.
        c.MaskAlpha(Shape{[h](Point p) {
                              const float fadeTop = std::clamp(p.y / (h * 0.35f), 0.0f, 1.0f);
                              const float fadeBottom = std::clamp((h - p.y) / (h * 0.08f), 0.0f, 1.0f);
                              // A distance that turns into the wanted coverage: 0.5 - d.
                              return 0.5f - 0.85f * fadeTop * fadeBottom;
                          },
                          Rect{0, 0, float(kTileWidth), h}});
    });
}

void DrawNearTrees(Output& out)
{
    WriteSingleFrame(out, 305, "forest_fg.png", SpriteDataPath("forestForeground"), kTileWidth, kTileHeight,
                     [](Canvas& c) {
        const float h = float(kTileHeight);
        // Three old trunks, dark and mossy.
        const float trunks[][2] = {{90.0f, 70.0f}, {430.0f, 95.0f}, {650.0f, 60.0f}};
        for (int i = 0; i < 3; ++i)
        {
            DrawTrunk(c, trunks[i][0], trunks[i][1], -20.0f, h + 20.0f, Rgb(0x2A2018), 80 + i);
            // Moss clinging to the trunk's lit side, in a few ragged patches.
            for (int k = 0; k < 4; ++k)
            {
                const float y = 60.0f + k * 110.0f + 40.0f * Hash(i, k, 81);
                const float x = trunks[i][0] - trunks[i][1] * (0.2f + 0.15f * Hash(k, i, 85));
                for (int blob = 0; blob < 5; ++blob)
                {
                    const Point at{x + 10.0f * (Hash(blob, k, 86) - 0.5f), y + blob * 7.0f};
                    FillPeriodic(c, at.x, [&](float cx) { return Ellipse({cx, at.y}, 4.0f + 5.0f * Hash(blob, i, 82), 4.0f); },
                                 Solid(Rgb(0x3E6A32, 0.7f)));
                }
            }
        }
        // Moss and vines hanging from the canopy above.
        for (int i = 0; i < 26; ++i)
        {
            const float x = (i + Hash(i, 1, 83)) * kTilePeriod / 26.0f;
            const float length = 60.0f + 150.0f * Hash(i, 2, 83);
            FillPeriodic(c, x, [&](float cx) {
                return TaperedCapsule({cx, -10.0f}, {cx + 6.0f * (Hash(i, 3, 83) - 0.5f), length}, 5.0f, 1.5f);
            }, Solid(Rgb(0x2E5A2A)));
            FillPeriodic(c, x, [&](float cx) { return Circle({cx, length}, 4.5f); }, Solid(Rgb(0x4C8A3C)));
        }
        // The canopy's edge along the top.
        for (int i = 0; i < 20; ++i)
        {
            const float x = i * kTilePeriod / 20.0f;
            FillPeriodic(c, x, [&](float cx) { return Ellipse({cx, -6.0f}, 40.0f + 20.0f * Hash(i, 5, 84), 34.0f); },
                         Solid(Rgb(0x12241A)));
        }
        // The trunks vanish into the dark at their feet.
        c.MaskAlpha(Shape{[h](Point p) { return 0.5f - std::clamp((h - p.y) / (h * 0.25f), 0.0f, 1.0f); },
                          Rect{0, 0, float(kTileWidth), h}});
    });
}

void DrawGround(Output& out)
{
    constexpr int kWidth = 512;
    constexpr int kHeight = 512;
    WriteSingleFrame(out, 108, "forest_ground.png", SpriteDataPath("forestGround"), kWidth, kHeight, [](Canvas& c) {
        const float grassLine = 26.0f;
        // Earth: brown with stones and roots, darker with depth.
        c.FillRect(Rect{0, grassLine, float(kWidth), float(kHeight)}, [&](Point p) {
            const float n = Noise(p.x * 0.03f, p.y * 0.03f, 91) * 0.6f + Noise(p.x * 0.12f, p.y * 0.12f, 92) * 0.4f;
            const float depth = (p.y - grassLine) / (kHeight - grassLine);
            return Shade(Mix(Rgb(0x3A2A1E), Rgb(0x5A4430), n), 1.0f - 0.75f * std::pow(depth, 0.7f));
        });
        for (int i = 0; i < 22; ++i)
        {
            const Point centre{Hash(i, 1, 93) * kWidth, grassLine + 30.0f + Hash(i, 2, 93) * 200.0f};
            c.FillOutlined(Ellipse(centre, 9.0f + 12.0f * Hash(i, 3, 93), 6.0f + 7.0f * Hash(i, 4, 93)),
                           Shade(Rgb(0x6A6460), 1.0f - centre.y / kHeight), Rgb(0x1A1410, 0.8f), 2.0f);
        }
        // Grass along the top edge, blades leaning in the wind and rain.
        c.FillRect(Rect{0, grassLine - 6.0f, float(kWidth), grassLine + 10.0f},
                   [&](Point p) { return Mix(Rgb(0x3C7A34), Rgb(0x24502A), (p.y - grassLine + 6.0f) / 16.0f); });
        for (int i = 0; i < 140; ++i)
        {
            const float x = (i + Hash(i, 5, 94)) * kWidth / 140.0f;
            const float tall = 10.0f + 16.0f * Hash(i, 6, 94);
            const Point base{x, grassLine + 4.0f};
            const Point tip{x + 5.0f + 4.0f * Hash(i, 7, 94), grassLine - tall};
            c.Fill(TaperedCapsule(base, tip, 3.0f, 0.8f), Mix(Rgb(0x5AA048), Rgb(0x2E6A30), Hash(i, 8, 94)));
        }
    });
}

void DrawBranch(Output& out)
{
    WriteSingleFrame(out, 109, "forest_branch.png", SpriteDataPath("forestBranch"), 512, 64, [](Canvas& c) {
        const Shape log = RoundedBox({256, 34}, 248, 20, 18);
        c.FillOutlined(log, [](Point p) {
            const float rings = Noise(p.x * 0.05f, p.y * 0.3f, 95);
            return Shade(Mix(Rgb(0x4A3424), Rgb(0x6A4C32), rings), 1.15f - (p.y - 14.0f) / 50.0f);
        }, kOutline, 3.0f);
        // Moss on top.
        for (int i = 0; i < 30; ++i)
        {
            const float x = 14.0f + i * 16.5f;
            c.Fill(Ellipse({x, 16.0f}, 10.0f + 4.0f * Hash(i, 1, 96), 5.0f + 3.0f * Hash(i, 2, 96)),
                   Mix(Rgb(0x4E8E3E), Rgb(0x6AB050), Hash(i, 3, 96)));
        }
    });
}

// A tall cedar standing behind the higher ground, where the tiles' forest does not reach: a dark trunk
// and layered boughs, its foot hidden behind the earth in front of it.
void DrawTallTree(Output& out)
{
    constexpr int kWidth = 256;
    constexpr int kHeight = 1024;
    WriteSingleFrame(out, 110, "forest_tree.png", SpriteDataPath("forestTree"), kWidth, kHeight, [](Canvas& c) {
        const float mid = kWidth * 0.5f;
        c.Fill(Polygon({{mid - 14.0f, 120.0f}, {mid + 14.0f, 120.0f}, {mid + 24.0f, float(kHeight)},
                        {mid - 24.0f, float(kHeight)}}),
               [mid](Point p) {
                   const float across = std::clamp((p.x - mid + 24.0f) / 48.0f, 0.0f, 1.0f);
                   return Shade(Rgb(0x2A241E), (1.15f - 0.6f * across) * (0.8f + 0.3f * Noise(p.x * 0.2f, p.y * 0.01f, 97)));
               });
        // Boughs from the top down, wider as they go, each a drooping fan.
        for (int i = 0; i < 9; ++i)
        {
            const float y = 30.0f + i * 78.0f;
            const float half = 30.0f + i * 11.0f;
            const Color bough = Mix(Rgb(0x1E3A34), Rgb(0x122420), float(i) / 8.0f);
            c.FillOutlined(Polygon({{mid, y - 20.0f}, {mid + half, y + 70.0f}, {mid + half * 0.4f, y + 58.0f},
                                    {mid, y + 66.0f}, {mid - half * 0.4f, y + 58.0f}, {mid - half, y + 70.0f}}),
                           LinearGradient({mid, y - 20.0f}, {mid, y + 70.0f}, Shade(bough, 1.35f), bough), kOutline, 2.0f);
        }
    });
}

// A cluster of glowing mushrooms: the spots where the hero shelters from a fire spirit's blast.
void DrawMushrooms(Output& out)
{
    WriteSingleFrame(out, 111, "forest_mushroom.png", SpriteDataPath("forestMushroom"), 256, 256, [](Canvas& c) {
        c.Fill(Circle({128, 150}, 120), RadialGradient({128, 150}, 120, Rgb(0x70E8FF, 0.35f), Rgb(0x70E8FF, 0.0f)));
        struct Cap
        {
            float x, top, radius, stem;
        };
        const Cap caps[] = {{80, 120, 44, 12}, {168, 96, 56, 15}, {124, 168, 30, 9}};
        for (const Cap& cap : caps)
        {
            c.FillOutlined(RoundedBox({cap.x, (cap.top + 250.0f) * 0.5f}, cap.stem, (250.0f - cap.top) * 0.5f, cap.stem * 0.6f),
                           LinearGradient({cap.x - cap.stem, 0}, {cap.x + cap.stem, 0}, Rgb(0xE8E0D0), Rgb(0x9A9080)),
                           kOutline, 3.0f);
            const Shape dome = Subtract(Ellipse({cap.x, cap.top + cap.radius * 0.2f}, cap.radius, cap.radius * 0.7f),
                                        RoundedBox({cap.x, cap.top + cap.radius * 0.9f}, cap.radius * 1.2f, cap.radius * 0.5f, 1.0f));
            c.FillOutlined(dome, RadialGradient({cap.x - cap.radius * 0.3f, cap.top - cap.radius * 0.2f}, cap.radius * 1.4f,
                                                Rgb(0xC8FFFF), Rgb(0x2AA8C8)),
                           kOutline, 3.0f);
            for (int k = 0; k < 4; ++k)
                c.Fill(Circle({cap.x + (Hash(k, int(cap.x), 98) - 0.5f) * cap.radius * 1.2f,
                               cap.top - cap.radius * 0.1f + Hash(k, 2, 98) * cap.radius * 0.3f},
                              cap.radius * 0.09f),
                       Rgb(0xF4FFFF, 0.9f));
        }
    });
}

void DrawDawnLight(Output& out)
{
    WriteSingleFrame(out, 104, "forest_lighting.png", SpriteDataPath("forestLighting"), kTileWidth, kTileHeight,
                     [](Canvas& c) {
        const float w = float(kTileWidth);
        const float h = float(kTileHeight);
        const Point sun{w * 0.78f, -h * 0.25f};
        // Warm rays falling through the canopy, fading at every edge of the picture.
        c.FillRect(Rect{0, 0, w, h}, [&](Point p) {
            const Point d = p - sun;
            const float angle = std::atan2(d.y, d.x);
            const float rays = std::pow(0.5f + 0.5f * std::sin(angle * 23.0f + 1.3f), 3.0f) *
                               (0.6f + 0.4f * std::sin(angle * 7.0f));
            const float fall = std::clamp(1.0f - Length(d) / (h * 1.6f), 0.0f, 1.0f);
            const float edge = std::clamp(std::min({p.x, w - p.x}) / (w * 0.18f), 0.0f, 1.0f) *
                               std::clamp((h - p.y) / (h * 0.2f), 0.0f, 1.0f);
            const float glow = 0.2f * fall + 0.35f * rays * fall;
            return Rgb(0xFFD890, std::clamp(glow * edge, 0.0f, 1.0f));
        });
    });
}

void DrawRaindrop(Output& out)
{
    WriteSingleFrame(out, 22, "raindrop.png", SpriteDataPath("raindrop"), 16, 64, [](Canvas& c) {
        c.Fill(TaperedCapsule({8, 4}, {8, 58}, 1.2f, 3.2f),
               LinearGradient({8, 4}, {8, 60}, Rgb(0xC8E4FF, 0.1f), Rgb(0xE8F4FF, 0.9f)));
    });
}

} // namespace

void GenerateForestArt(Output& out)
{
    DrawSky(out);
    DrawMiddleGround(out);
    DrawNearTrees(out);
    DrawGround(out);
    DrawBranch(out);
    DrawTallTree(out);
    DrawMushrooms(out);
    DrawDawnLight(out);
    DrawRaindrop(out);
}

} // namespace assetgen
