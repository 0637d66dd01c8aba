// The editors' pictures: the level editor's pick cursor (type 400, a ring that turns warm while it
// touches something) and the black box behind its texture preview (401), and the particle editor's
// night-city backdrop (52 far towers, 54 near rooftops).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Generators.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

const Color kOutline = Rgb(0x14101C);

float Hash(int x, int seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// A ring with four ticks and a dot: the point under the mouse, clear of what it covers.
void Cursor(Canvas& c, const Color& colour)
{
    const float w = float(c.Width());
    const Point centre{w * 0.5f, w * 0.5f};
    c.FillOutlined(Ring(centre, w * 0.3f, w * 0.06f), colour, kOutline, 2.0f);
    for (int tick = 0; tick < 4; ++tick)
    {
        const float a = tick * 1.5707964f;
        const Point dir{std::cos(a), std::sin(a)};
        c.FillOutlined(Capsule(centre + dir * (w * 0.36f), centre + dir * (w * 0.46f), w * 0.025f), colour, kOutline,
                       1.5f);
    }
    c.FillOutlined(Circle(centre, w * 0.05f), colour, kOutline, 1.5f);
}

void WriteCursor(Output& out)
{
    SpriteSheet sheet(400, "editor_cursor.png", 64, 64, 2, 1);
    sheet.AddFrame(1.0f, [](Canvas& c) { Cursor(c, Rgb(0xE8F4FF)); });
    sheet.AddAnimation("idle", 0, 0);
    sheet.AddFrame(1.0f, [](Canvas& c) { Cursor(c, Rgb(0xFFB040)); });
    sheet.AddAnimation("collided", 1, 1);
    sheet.Write(out, SpriteDataPath("editorCursor"));
}

void WriteBlackBox(Output& out)
{
    WriteSingleFrame(out, 401, "black_box.png", SpriteDataPath("blackBox"), 64, 64, [](Canvas& c) {
        const float w = float(c.Width());
        c.Fill(RoundedBox({w * 0.5f, w * 0.5f}, w * 0.48f, w * 0.48f, w * 0.08f), Rgb(0x8090A0, 0.9f));
        c.Fill(RoundedBox({w * 0.5f, w * 0.5f}, w * 0.44f, w * 0.44f, w * 0.06f), Rgb(0x06070C, 0.92f));
    });
}

// Towers with lit windows against a dusk sky; the near layer is rooftops over a clear sky.
void Skyline(Canvas& c, int seed, float baseShare, float heightShare, const Color& wall, bool withSky)
{
    const float w = float(c.Width());
    const float h = float(c.Height());
    if (withSky)
        c.FillRect({0, 0, w, h}, LinearGradient({0, 0}, {0, h}, Rgb(0x101838), Rgb(0x5A3A62)));
    float x = 0.0f;
    for (int tower = 0; x < w; ++tower)
    {
        const float width = w * (0.05f + 0.06f * Hash(tower, seed));
        const float top = h * (baseShare - heightShare * Hash(tower, seed + 1));
        c.FillRect({x, top, x + width - 2.0f, h}, Solid(wall));
        for (float wy = top + 8.0f; wy < h - 6.0f; wy += 12.0f)
            for (float wx = x + 5.0f; wx < x + width - 8.0f; wx += 10.0f)
                if (Hash(int(wx * 7 + wy), seed + 2) > 0.55f)
                    c.FillRect({wx, wy, wx + 4.0f, wy + 5.0f}, Solid(Rgb(0xFFD98A, 0.85f)));
        x += width;
    }
}

void WriteCityBackdrop(Output& out)
{
    WriteSingleFrame(out, 52, "city_bg_far.png", SpriteDataPath("cityBackgroundFar"), 640, 320, [](Canvas& c) {
        Skyline(c, 11, 0.7f, 0.45f, Rgb(0x232440), true);
    });
    WriteSingleFrame(out, 54, "city_fg_near.png", SpriteDataPath("cityForegroundNear"), 640, 320, [](Canvas& c) {
        Skyline(c, 23, 0.95f, 0.2f, Rgb(0x0C0C16), false);
    });
}

} // namespace

void GenerateEditorArt(Output& out)
{
    WriteCursor(out);
    WriteBlackBox(out);
    WriteCityBackdrop(out);
}

} // namespace assetgen
