// The tutorial's pictures: the cave foreground (type 304, drawn 400 x 200 units over the level, rock
// exactly where the collision lines are), the far cave wall behind it (type 200, 500 x 250 units,
// moved for parallax) and the five lesson signs.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Font.h"
#include "Generators.h"
#include "SpriteSheet.h"
#include "TutorialLevel.h"

namespace assetgen
{

namespace
{

constexpr float kPixelsPerUnit = 8.0f;
const Color kOutline = Rgb(0x14101C);

// Deterministic value noise: the same picture on every machine and every run.
float Hash(int x, int y, int seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

float Noise(float x, float y, int seed)
{
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const float fx = x - ix;
    const float fy = y - iy;
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float a = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * sx;
    const float b = Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * sx;
    return a + (b - a) * sy;
}

float PolygonDistance(const std::vector<Point>& points, Point p)
{
    float nearest = 1e30f;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
    {
        const Point a = points[j];
        const Point b = points[i];
        const Point ab = b - a;
        const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
        nearest = std::min(nearest, Length(p - (a + ab * t)));
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

struct Stalactite
{
    float x;
    float top;
    float length;
    float halfWidth;
};

// Stalactites hang from the ceiling only: they never stand where the hero walks.
const std::vector<Stalactite>& Stalactites()
{
    static const std::vector<Stalactite> list = [] {
        std::vector<Stalactite> result;
        for (int i = 0; i < 26; ++i)
        {
            Stalactite t{-190.0f + i * 15.0f + Hash(i, 1, 7) * 6.0f, 60.0f, 4.0f + Hash(i, 2, 7) * 7.0f,
                         1.2f + Hash(i, 3, 7) * 1.3f};
            // Walk down from above until the cave opens: that is the ceiling over x.
            for (float y = 50.0f; y > 20.0f; y -= 0.25f)
            {
                if (PolygonDistance(tutorial::OpenCave(), Point{t.x, y}) < 0.0f)
                {
                    t.top = y + 1.0f;
                    break;
                }
            }
            result.push_back(t);
        }
        return result;
    }();
    return list;
}

// Signed distance to the rock, in world units: negative inside rock, positive in the open cave.
float RockDistance(Point world)
{
    float rock = std::min(-PolygonDistance(tutorial::OpenCave(), world), PolygonDistance(tutorial::RockIsland(), world));
    for (const tutorial::Slab& s : tutorial::Slabs())
    {
        const Point centre{(s.left + s.right) * 0.5f, s.top - tutorial::kSlabThickness * 0.5f};
        const float qx = std::fabs(world.x - centre.x) - (s.right - s.left) * 0.5f + 0.6f;
        const float qy = std::fabs(world.y - centre.y) - tutorial::kSlabThickness * 0.5f + 0.6f;
        const float slab = Length(Point{std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) - 0.6f;
        rock = std::min(rock, slab);
    }
    for (const Stalactite& t : Stalactites())
    {
        const float along = (t.top - world.y) / t.length;
        if (along >= 0.0f && along <= 1.0f)
            rock = std::min(rock, std::fabs(world.x - t.x) - t.halfWidth * (1.0f - along));
    }
    return rock;
}

void DrawForeground(Output& out)
{
    const int width = int(tutorial::kForegroundWidth * kPixelsPerUnit);
    const int height = int(tutorial::kForegroundHeight * kPixelsPerUnit);
    WriteSingleFrame(out, 304, "tutorial_fg.png", SpriteDataPath("tutorialForeground"), width, height, [&](Canvas& c) {
        const Color rockLight = Rgb(0x6A5A58);
        const Color rockDark = Rgb(0x2A2230);
        const Color moss = Rgb(0x4E8A52);
        const Color rim = Rgb(0x9A8A80);
        for (int py = 0; py < height; ++py)
        {
            for (int px = 0; px < width; ++px)
            {
                const Point world{(px + 0.5f) / kPixelsPerUnit - tutorial::kForegroundWidth * 0.5f,
                                  tutorial::kForegroundHeight * 0.5f - (py + 0.5f) / kPixelsPerUnit};
                const float d = RockDistance(world);
                const float coverage = std::clamp(0.5f - d * kPixelsPerUnit, 0.0f, 1.0f);
                if (coverage <= 0.0f)
                    continue;
                const float depth = -d;
                const float grain = Noise(world.x * 0.35f, world.y * 0.35f, 1) * 0.6f +
                                    Noise(world.x * 1.3f, world.y * 1.3f, 2) * 0.4f;
                const float strata = 0.5f + 0.5f * std::sin(world.y * 0.9f + Noise(world.x * 0.1f, world.y * 0.1f, 3) * 6.0f);
                Color colour = Mix(rockDark, rockLight, std::clamp(0.25f + grain * 0.5f + strata * 0.15f, 0.0f, 1.0f));
                colour = Shade(colour, 1.0f - std::min(0.45f, depth * 0.04f));
                if (depth < 0.9f)
                {
                    // The surface: mossy on top of floors and slabs, a pale rim on walls and ceilings.
                    const bool floor = RockDistance(Point{world.x, world.y + 1.0f}) > 0.0f;
                    const Color edge = floor ? Mix(moss, Rgb(0x7CC070), grain) : rim;
                    colour = Mix(edge, colour, std::clamp(depth / 0.9f, 0.0f, 1.0f));
                }
                if (depth > 0.9f && depth < 1.2f)
                    colour = Shade(colour, 0.7f);
                c.BlendPixel(px, py, colour, coverage);
            }
        }
        // Glowing crystals hanging from the ceiling, for light in the dark; never where the hero walks.
        const std::vector<Point>& cave = tutorial::OpenCave();
        for (size_t i = 0; i < cave.size(); ++i)
        {
            const Point a = cave[i];
            const Point b = cave[(i + 1) % cave.size()];
            if (b.x >= a.x || std::fabs(b.y - a.y) > std::fabs(b.x - a.x))
                continue; // only the ceiling runs right to left
            const Point anchor = Lerp(a, b, 0.35f + 0.3f * Hash(int(i), 8, 9));
            const Point p{(anchor.x + 200.0f) * kPixelsPerUnit, (100.0f - anchor.y) * kPixelsPerUnit - 4.0f};
            c.Fill(Circle(p, 60.0f), RadialGradient(p, 60.0f, Rgb(0x60D0FF, 0.35f), Rgb(0x60D0FF, 0.0f)));
            for (int k = 0; k < 3; ++k)
            {
                const float angle = 1.5708f + (k - 1) * 0.45f + (Hash(int(i), k, 11) - 0.5f) * 0.2f;
                const Point dir{std::cos(angle), std::sin(angle)};
                const Point across{-dir.y, dir.x};
                const float length = (k == 1 ? 34.0f : 22.0f) + Hash(int(i), k, 12) * 8.0f;
                const float width = length * 0.22f;
                const Point base = p + across * ((k - 1) * 6.0f);
                const Shape crystal = Polygon({base - dir * 4.0f, base + dir * (length * 0.3f) + across * width,
                                               base + dir * length, base + dir * (length * 0.3f) - across * width});
                c.FillOutlined(crystal, LinearGradient(base - across * width, base + across * width, Rgb(0xE0F8FF),
                                                       Rgb(0x58B8E8)),
                               kOutline, 2.0f);
            }
        }
    });
}

void DrawBackground(Output& out)
{
    constexpr int kWidth = 2048;
    constexpr int kHeight = 1024;
    WriteSingleFrame(out, 200, "cave_bg.png", SpriteDataPath("caveBackground"), kWidth, kHeight, [](Canvas& c) {
        c.FillRect(Rect{0, 0, float(kWidth), float(kHeight)},
                   LinearGradient({0, 0}, {0, float(kHeight)}, Rgb(0x1A2238), Rgb(0x0C0A14)));
        // Three rows of far pillars, lighter and bluer with distance.
        const Color rows[] = {Rgb(0x2C3654), Rgb(0x222840), Rgb(0x181C2C)};
        for (int row = 0; row < 3; ++row)
        {
            for (int i = 0; i < 14; ++i)
            {
                const float x = (i + Hash(i, row, 21) * 0.8f) * kWidth / 13.0f - 60.0f;
                const float w = 40.0f + Hash(i, row, 22) * 90.0f + row * 30.0f;
                const float gapTop = 260.0f + Hash(i, row, 23) * 220.0f + row * 40.0f;
                const float gapBottom = gapTop + 120.0f + Hash(i, row, 24) * 260.0f;
                c.Fill(Polygon({{x - w, -10}, {x + w, -10}, {x + w * 0.25f, gapTop}, {x - w * 0.25f, gapTop}}), rows[row]);
                c.Fill(Polygon({{x - w * 0.2f, gapBottom}, {x + w * 0.2f, gapBottom}, {x + w * 1.1f, kHeight + 10.0f},
                                {x - w * 1.1f, kHeight + 10.0f}}),
                       rows[row]);
            }
        }
        // Faint motes of light drifting in the dark.
        for (int i = 0; i < 140; ++i)
        {
            const Point p{Hash(i, 1, 31) * kWidth, Hash(i, 2, 31) * kHeight};
            const float r = 2.0f + Hash(i, 3, 31) * 5.0f;
            c.Fill(Circle(p, r * 3.0f), RadialGradient(p, r * 3.0f, Rgb(0x80D8FF, 0.35f), Rgb(0x80D8FF, 0.0f)));
        }
    });
}

void DrawSigns(Output& out)
{
    struct Lesson
    {
        int type;
        const char* file;
        const char* keys;
        const char* action;
    };
    const Lesson lessons[] = {
        {32, "moveSign", "A  /  D", "MOVE"},
        {34, "jumpSign", "SPACE", "JUMP - AGAIN IN THE AIR"},
        {31, "slashSign", "NUMPAD 4  /  5", "LIGHT AND HEAVY STRIKES"},
        {33, "soulSign", "NUMPAD 6", "HOLD TO CHARGE SOULS"},
        {35, "wallSign", "SPACE AT A WALL", "WALL JUMP"},
    };
    const Font font(kDejaVuSansBold);
    for (const Lesson& lesson : lessons)
    {
        WriteSingleFrame(out, lesson.type, std::string(lesson.file) + ".png", SpriteDataPath(lesson.file), 384, 192,
                         [&](Canvas& c) {
                             const Shape stone = RoundedBox({192, 100}, 180, 84, 22);
                             c.Fill(Grow(stone, 5.0f), kOutline);
                             c.Fill(stone, [](Point p) {
                                 const float n = Noise(p.x * 0.05f, p.y * 0.05f, 41) * 0.6f + Noise(p.x * 0.2f, p.y * 0.2f, 42) * 0.4f;
                                 return Mix(Rgb(0x4A4250), Rgb(0x7A7078), n);
                             });
                             c.Fill(Subtract(RoundedBox({192, 100}, 166, 70, 14), RoundedBox({192, 100}, 160, 64, 11)),
                                    Rgb(0x2A2430, 0.8f));
                             // Posts into the ground.
                             c.FillOutlined(RoundedBox({100, 188}, 10, 8, 3), Rgb(0x4A3A30), kOutline, 3.0f);
                             c.FillOutlined(RoundedBox({284, 188}, 10, 8, 3), Rgb(0x4A3A30), kOutline, 3.0f);
                             DrawOutlinedText(c, font, lesson.keys, 50.0f, 192.0f, 80.0f, Solid(Rgb(0xFFE08A)), kOutline,
                                              3.0f);
                             DrawOutlinedText(c, font, lesson.action, 26.0f, 192.0f, 136.0f, Solid(Rgb(0xE8EEF8)),
                                              kOutline, 2.5f);
                         });
    }
}

void DrawWebParticle(Output& out)
{
    // A torn scrap of web, shaken off a caught hero.
    WriteSingleFrame(out, 26, "web.png", SpriteDataPath("web"), 64, 64, [](Canvas& c) {
        const Point centre{32, 32};
        for (int k = 0; k < 6; ++k)
        {
            const float a = k * 3.14159265f / 3.0f + 0.2f;
            c.Fill(Capsule(centre, centre + Point{std::cos(a), std::sin(a)} * 29.0f, 1.1f), Rgb(0xF4F4FF, 0.9f));
        }
        for (float r : {10.0f, 18.0f, 26.0f})
            c.Fill(Ring(centre, r, 1.6f), Rgb(0xE8E8F8, 0.75f));
    });
}

} // namespace

void GenerateTutorialArt(Output& out)
{
    DrawForeground(out);
    DrawBackground(out);
    DrawSigns(out);
    DrawWebParticle(out);
}

} // namespace assetgen
