/*
 * Turns a cave's shape into a foreground picture and into the text of level files. For the
 * picture, each pixel's centre is mapped to world units and RockField gives its signed distance to
 * the rock; that one number sets coverage, shading and edge colour, and crystals are then painted
 * over the rock. For the level files, the same shape becomes line segments, and their normals are
 * worked out as they are written. Stalactites and crystals exist in the picture only and add no
 * collision lines. Variation comes from Hash, which keeps no state, so the order of calls does not
 * change a result.
 */
#include "CaveRock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "SpriteSheet.h"

namespace assetgen
{

// Gives a value from 0 to 1, both ends included, by mixing the inputs and keeping the low 16 bits.
float Hash(int x, int y, int seed)
{
    // Unsigned arithmetic wraps on overflow by definition, so negative cells and large products
    // give the same bits everywhere.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Blends the Hash values of the four lattice corners around the point, so the result also stays
// within 0 to 1.
float Noise(float x, float y, int seed)
{
    // floor, not a plain cast: a cast rounds towards zero, so -0.5 would land in cell 0 with a
    // negative fraction instead of cell -1 with 0.5.
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const float fx = x - ix;
    const float fy = y - iy;
    // The smoothing curve is flat at 0 and 1, which hides the cell borders that a straight blend
    // would show as creases.
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float a = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * sx;
    const float b = Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * sx;
    return a + (b - a) * sy;
}

namespace
{

constexpr float kPixelsPerUnit = 8.0f;
const Color kOutline = Rgb(0x14101C);
constexpr int kStalactiteCount = 26;
constexpr float kStalactiteSpacing = 15.0f; // world units

// Distance to the nearest edge, negated when the point is inside. The winding of the points does
// not affect the sign, so outlines and islands can share it.
float PolygonDistance(const std::vector<Point>& points, Point p)
{
    float nearest = 1e30f;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
    {
        const Point a = points[j];
        const Point b = points[i];
        const Point ab = b - a;
        // Clamping t keeps the nearest point on the edge itself, not on its endless extension.
        const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
        nearest = std::min(nearest, Length(p - (a + ab * t)));
        // Counts the edges crossed by a ray to the right; an odd count means inside. Comparing
        // both ends with the same strict test counts a shared corner once and skips level edges,
        // which would otherwise divide by zero.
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

// The rock of one cave as a signed distance in world units: negative inside rock, positive in the open.
class RockField
{
public:
    // Keeps a reference to the shape, so the shape must outlive the field.
    explicit RockField(const CaveShape& shape_) : shape(shape_)
    {
        // Stalactites hang from the highest ceiling over their x only: they never stand where the hero
        // walks.
        const int seed = 7 + shape.seed;
        for (int i = 0; i < kStalactiteCount; ++i)
        {
            // Roots are spread from about -190 to 191, each shifted by up to 6 units; the 60 is a
            // placeholder that the scan below replaces.
            Stalactite t{-190.0f + i * kStalactiteSpacing + Hash(i, 1, seed) * 6.0f, 60.0f,
                         4.0f + Hash(i, 2, seed) * 7.0f, 1.2f + Hash(i, 3, seed) * 1.3f};
            bool found = false;
            for (float y = kCaveHeight * 0.5f; y > -kCaveHeight * 0.5f; y -= 0.25f)
            {
                if (PolygonDistance(shape.openCave, Point{t.x, y}) < 0.0f)
                {
                    // The root starts one unit above the first open point found, so it is sunk in
                    // the ceiling and no gap shows.
                    t.top = y + 1.0f;
                    found = true;
                    break;
                }
            }
            if (found)
                stalactites.push_back(t);
        }
    }

    // Joins the parts by taking the smallest distance. The open cave is negated because its inside
    // is air, while islands and slabs are rock inside.
    float Distance(Point world) const
    {
        float rock = -PolygonDistance(shape.openCave, world);
        for (const std::vector<Point>& island : shape.islands)
            rock = std::min(rock, PolygonDistance(island, world));
        for (const Slab& s : shape.slabs)
        {
            const Point centre{(s.left + s.right) * 0.5f, s.top - kSlabThickness * 0.5f};
            // A box with corners rounded by 0.6: it is shrunk by that radius here and grown back
            // below. At the middle of the top edge qy is 1.3 - 1.3 + 0.6 = 0.6, and taking off 0.6
            // gives 0, so the drawn surface lies on the collision line.
            const float qx = std::fabs(world.x - centre.x) - (s.right - s.left) * 0.5f + 0.6f;
            const float qy = std::fabs(world.y - centre.y) - kSlabThickness * 0.5f + 0.6f;
            const float slab = Length(Point{std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) - 0.6f;
            rock = std::min(rock, slab);
        }
        for (const Stalactite& t : stalactites)
        {
            // Runs from 0 at the root to 1 at the tip, where the half width has tapered to
            // nothing. Only the sideways distance is measured, and only within this span.
            const float along = (t.top - world.y) / t.length;
            if (along >= 0.0f && along <= 1.0f)
                rock = std::min(rock, std::fabs(world.x - t.x) - t.halfWidth * (1.0f - along));
        }
        return rock;
    }

private:
    const CaveShape& shape;
    std::vector<Stalactite> stalactites;
};

std::vector<LevelLine> CollisionLines(const CaveShape& shape)
{
    std::vector<LevelLine> lines;
    auto outline = [&](const std::vector<Point>& points) {
        // The modulo joins the last point back to the first; without it the outline would have a
        // hole.
        for (size_t i = 0; i < points.size(); ++i)
            lines.push_back(LevelLine{points[i], points[(i + 1) % points.size()]});
    };
    outline(shape.openCave);
    for (const std::vector<Point>& island : shape.islands)
        outline(island);
    for (const Slab& slab : shape.slabs)
        lines.push_back(LevelLine{{slab.left, slab.top}, {slab.right, slab.top}});
    // Slabs go left to right so that their normal, computed later, points up.
    return lines;
}

} // namespace

void DrawCaveForeground(Output& out, int textureType, const std::string& imageName, const std::string& spriteName,
                        const CaveShape& shape)
{
    const RockField rock(shape);
    const int width = int(kCaveWidth * kPixelsPerUnit);
    const int height = int(kCaveHeight * kPixelsPerUnit);
    WriteSingleFrame(out, textureType, imageName, SpriteDataPath(spriteName), width, height, [&](Canvas& c) {
        const Color rockLight = Rgb(0x6A5A58);
        const Color rockDark = Rgb(0x2A2230);
        const Color moss = Rgb(0x4E8A52);
        const Color rim = Rgb(0x9A8A80);
        for (int py = 0; py < height; ++py)
        {
            for (int px = 0; px < width; ++px)
            {
                // Samples the pixel's centre and flips y, since rows count downwards while world y
                // points up.
                const Point world{(px + 0.5f) / kPixelsPerUnit - kCaveWidth * 0.5f,
                                  kCaveHeight * 0.5f - (py + 0.5f) / kPixelsPerUnit};
                const float d = rock.Distance(world);
                // Softens the edge over one pixel: a distance of 0 gives half coverage, and 1/16
                // of a unit either way gives full or none.
                const float coverage = std::clamp(0.5f - d * kPixelsPerUnit, 0.0f, 1.0f);
                if (coverage <= 0.0f)
                    continue;
                const float depth = -d;
                const float grain = Noise(world.x * 0.35f, world.y * 0.35f, 1) * 0.6f +
                                    Noise(world.x * 1.3f, world.y * 1.3f, 2) * 0.4f;
                const float strata = 0.5f + 0.5f * std::sin(world.y * 0.9f + Noise(world.x * 0.1f, world.y * 0.1f, 3) * 6.0f);
                Color colour = Mix(rockDark, rockLight, std::clamp(0.25f + grain * 0.5f + strata * 0.15f, 0.0f, 1.0f));
                // Rock darkens with depth until 11.25 units in, where the loss stops at 45
                // percent.
                colour = Shade(colour, 1.0f - std::min(0.45f, depth * 0.04f));
                if (depth < 0.9f)
                {
                    // The surface: mossy on top of floors and slabs, a pale rim on walls and ceilings.
                    const bool floor = rock.Distance(Point{world.x, world.y + 1.0f}) > 0.0f;
                    const Color edge = floor ? Mix(moss, Rgb(0x7CC070), grain) : rim;
                    colour = Mix(edge, colour, std::clamp(depth / 0.9f, 0.0f, 1.0f));
                }
                // A thin dark line just beneath the coloured edge sets it off from the rock
                // behind.
                if (depth > 0.9f && depth < 1.2f)
                    colour = Shade(colour, 0.7f);
                c.BlendPixel(px, py, colour, coverage);
            }
        }
        // Glowing crystals hanging from the ceiling, for light in the dark; never where the hero walks.
        const std::vector<Point>& cave = shape.openCave;
        for (size_t i = 0; i < cave.size(); ++i)
        {
            const Point a = cave[i];
            const Point b = cave[(i + 1) % cave.size()];
            // Relies on the outline being counter-clockwise; edges steeper than 45 degrees count
            // as walls and are skipped.
            if (b.x >= a.x || std::fabs(b.y - a.y) > std::fabs(b.x - a.x))
                continue; // only the ceiling runs right to left
            const Point anchor = Lerp(a, b, 0.35f + 0.3f * Hash(int(i), 8, 9 + shape.seed));
            // Converts to pixels with half the cave's width and height, so 200 and 100 must follow
            // those constants. An anchor at (0, 74) becomes (1600, 204): the last 4 pixels lift
            // the base into the rock.
            const Point p{(anchor.x + 200.0f) * kPixelsPerUnit, (100.0f - anchor.y) * kPixelsPerUnit - 4.0f};
            c.Fill(Circle(p, 60.0f), RadialGradient(p, 60.0f, Rgb(0x60D0FF, 0.35f), Rgb(0x60D0FF, 0.0f)));
            for (int k = 0; k < 3; ++k)
            {
                // A quarter turn points down here because pixel y grows downwards; the outer two
                // crystals lean away from the middle one.
                const float angle = 1.5708f + (k - 1) * 0.45f + (Hash(int(i), k, 11 + shape.seed) - 0.5f) * 0.2f;
                const Point dir{std::cos(angle), std::sin(angle)};
                const Point across{-dir.y, dir.x};
                const float length = (k == 1 ? 34.0f : 22.0f) + Hash(int(i), k, 12 + shape.seed) * 8.0f;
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

std::string Six(float value)
{
    char buffer[32];
    // Six significant digits hide float noise: -14.3f is written as -14.3.
    std::snprintf(buffer, sizeof buffer, "%g", double(value));
    return buffer;
}

std::string CaveCollisionFile(const CaveShape& shape)
{
    return LevelCollisionFile(CollisionLines(shape));
}

// Start and end of each line must differ, as the normal is divided by the length. An edge going
// down from (-196, 60) to (-196, 24) has dx 0 and dy -36, giving the normal (1, 0), towards the
// air on its right.
std::string LevelCollisionFile(const std::vector<LevelLine>& lines)
{
    std::ostringstream text;
    text << "{\n\"Collision\": [\n";
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const LevelLine& l = lines[i];
        const float dx = l.end.x - l.start.x;
        const float dy = l.end.y - l.start.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        text << "{\n"
             << "\"Start\"\t   :  {\"x\": " << Six(l.start.x) << ", \"y\" : " << Six(l.start.y) << "},\n"
             << "\"End\"\t   :  {\"x\": " << Six(l.end.x) << ", \"y\" : " << Six(l.end.y) << "},\n"
             << "\"Normal\"\t   :  {\"x\": " << Six(-dy / length) << ", \"y\" : " << Six(dx / length) << "} \n}"
             << (i + 1 < lines.size() ? ",\n" : "\n");
    }
    text << "]\n}\n";
    return text.str();
}

// Ends without a line break, so that LevelObjectFile can put a comma after every entry but the
// last.
std::string LevelEntryText(const LevelEntry& e)
{
    std::ostringstream text;
    text << "{\n"
         << "\"ObjectName\"\t   : \"" << e.name << "\",\n"
         << "\"GameObject\"\t   : " << e.objectType << ",\n"
         << "\"GameLayer\"\t   : " << e.layer << ",\n"
         << "\"TextureType\"   : " << e.textureType << ",\n"
         ;
    if (!e.factory.empty())
        text << "\"ObjectFactory\"   : \"" << e.factory << "\",\n";
    text
         << "\"Position\"\t   :  {\"x\": " << Six(e.position.x) << ", \"y\" : " << Six(e.position.y) << "},\n"
         << "\"Scale\"\t\t   :  {\"x\": " << Six(e.scale.x) << ", \"y\" : " << Six(e.scale.y) << "},\n"
         << "\"FlipHorizontal\":  " << (e.flip ? "true" : "false") << ",\n"
         << "\"Direction\"     : " << Six(e.rotation) << "\n}";
    return text.str();
}

std::string LevelObjectFile(const std::string& key, const std::vector<LevelEntry>& entries)
{
    std::ostringstream text;
    text << "{\n\"" << key << "\": [\n";
    for (size_t i = 0; i < entries.size(); ++i)
        text << LevelEntryText(entries[i]) << (i + 1 < entries.size() ? ",\n" : "\n");
    text << "]\n}\n";
    return text.str();
}

// Writes the names in the order given and keeps repeats, so the caller decides both.
std::string LevelTexturesFile(const std::vector<std::string>& files)
{
    std::ostringstream text;
    text << "{\"Texture\": [\n";
    for (size_t i = 0; i < files.size(); ++i)
        text << "{\n\"fileName\"\t   : \"" << files[i] << "\"\n}" << (i + 1 < files.size() ? ",\n" : "\n");
    text << "]\n}\n";
    return text.str();
}

} // namespace assetgen
