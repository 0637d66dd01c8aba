// The city's pictures: the night sky over the far towers in two halves (52, 53), the near rooftops
// (54), the city streaming past the train (55), the lamp posts (61) and the girders in front of the
// train (40), the broken eye of the last blow (65), the buildings and fire escapes drawn under the
// level lines (112, 113), the train's cars (62) and the jump and strike prompts (605 to 608).
//
// The sky's halves meet without a seam: both are drawn from one skyline twice their width, the left
// half on 52 and the right on 53, and the skyline repeats over the pair.
#include <algorithm>
#include <cmath>

#include "CaveRock.h"
#include "EnemyFigure.h"
#include "Font.h"
#include "Generators.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

constexpr float kPi = 3.14159265358979f;
const Color kOutline = InkColour();
const Color kWindowLit = Rgb(0xFFD98A);
const Color kNightTop = Rgb(0x05060F);
const Color kNightLow = Rgb(0x1B2348);
const Color kHaze = Rgb(0x3C2E58);

// Towers of a skyline across a span of width pixels that repeats: tower k's left edge, width and top.
struct Tower
{
    float left;
    float width;
    float top;
};

std::vector<Tower> Skyline(float span, float height, float baseShare, float heightShare, int seed)
{
    std::vector<Tower> towers;
    float x = 0.0f;
    for (int k = 0; x < span; ++k)
    {
        const float width = std::min(span - x, span * (0.035f + 0.05f * Hash(k, 0, seed)));
        towers.push_back(Tower{x, width, height * (baseShare - heightShare * Hash(k, 1, seed))});
        x += width;
    }
    return towers;
}

// The towers whose span falls on this canvas, offset by shift pixels, with lit windows.
void DrawTowers(Canvas& c, const std::vector<Tower>& towers, float shift, const Color& wall, float windowShare,
                int seed)
{
    const float h = float(c.Height());
    for (size_t k = 0; k < towers.size(); ++k)
    {
        const Tower& t = towers[k];
        const float left = t.left - shift;
        const float right = left + t.width - 1.5f;
        if (right < 0.0f || left > float(c.Width()))
            continue;
        c.FillRect(Rect{std::max(0.0f, left), t.top, std::min(float(c.Width()), right), h}, Solid(wall));
        // A thin roof edge catching the moonlight.
        c.FillRect(Rect{std::max(0.0f, left), t.top, std::min(float(c.Width()), right), t.top + 2.0f},
                   Solid(Shade(wall, 1.8f)));
        for (float wy = t.top + 9.0f; wy < h - 5.0f; wy += 11.0f)
            for (float wx = left + 4.0f; wx < right - 6.0f; wx += 9.0f)
                if (wx >= 0.0f && wx + 4.0f <= float(c.Width()) &&
                    Hash(int(k) * 131 + int(wx - left), int(wy), seed) < windowShare)
                    c.FillRect(Rect{wx, wy, wx + 4.0f, wy + 5.0f}, Solid(WithAlpha(kWindowLit, 0.85f)));
    }
}

void NightSky(Canvas& c, int starSeed)
{
    const float w = float(c.Width());
    const float h = float(c.Height());
    c.FillRect(Rect{0, 0, w, h}, [h](Point p) {
        const float t = p.y / h;
        return t < 0.6f ? Mix(kNightTop, kNightLow, t / 0.6f) : Mix(kNightLow, kHaze, (t - 0.6f) / 0.4f);
    });
    for (int k = 0; k < 90; ++k)
    {
        const Point at{Hash(k, 0, starSeed) * w, Hash(k, 1, starSeed) * h * 0.55f};
        c.Fill(Circle(at, 0.8f + 1.2f * Hash(k, 2, starSeed)), Rgb(0xE8F0FF, 0.5f + 0.5f * Hash(k, 3, starSeed)));
    }
}

void WriteSky(Output& out)
{
    constexpr int kW = 1024;
    constexpr int kH = 512;
    // One skyline over both halves; the far towers lower and hazier, the middle ones darker.
    static const std::vector<Tower> far = Skyline(2.0f * kW, kH, 0.78f, 0.3f, 71);
    static const std::vector<Tower> mid = Skyline(2.0f * kW, kH, 0.92f, 0.32f, 72);
    for (int half = 0; half < 2; ++half)
    {
        const int type = half == 0 ? 52 : 53;
        const char* image = half == 0 ? "city_sky_a.png" : "city_sky_b.png";
        const char* description = half == 0 ? "citySkyA" : "citySkyB";
        WriteSingleFrame(out, type, image, SpriteDataPath(description), kW, kH, [half](Canvas& c) {
            const float shift = float(half * kW);
            NightSky(c, 80 + half);
            if (half == 0)
            {
                const Point moon{760.0f, 110.0f};
                c.Fill(Circle(moon, 90.0f), RadialGradient(moon, 90.0f, Rgb(0xFFF6D8, 0.25f), Rgb(0xFFF6D8, 0.0f)));
                c.FillOutlined(Circle(moon, 42.0f), RadialGradient(moon, 42.0f, Rgb(0xFFFBEA), Rgb(0xE8DCB0)),
                               Rgb(0xFFF6D8, 0.4f), 2.0f);
                c.Fill(Circle({moon.x + 12.0f, moon.y - 8.0f}, 9.0f), Rgb(0xD8CCA0, 0.6f));
            }
            DrawTowers(c, far, shift, Rgb(0x2A2C50), 0.18f, 73);
            DrawTowers(c, mid, shift, Rgb(0x181A34), 0.3f, 74);
        });
    }
}

// Near rooftops: chimneys, water tanks and aerials in silhouette against the open sky.
void WriteRooftops(Output& out)
{
    WriteSingleFrame(out, 54, "city_rooftops.png", SpriteDataPath("cityRooftops"), 1024, 256, [](Canvas& c) {
        const float w = float(c.Width());
        const float h = float(c.Height());
        const Color roof = Rgb(0x0B0C18);
        float x = 0.0f;
        for (int k = 0; x < w; ++k)
        {
            const float width = 60.0f + 90.0f * Hash(k, 0, 91);
            const float top = h * (0.55f + 0.3f * Hash(k, 1, 91));
            c.FillRect(Rect{x, top, std::min(w, x + width), h}, Solid(roof));
            if (Hash(k, 2, 91) > 0.5f) // a water tank on legs
            {
                const float cx = x + width * 0.5f;
                c.FillRect(Rect{cx - 12.0f, top - 34.0f, cx + 12.0f, top - 14.0f}, Solid(roof));
                c.Fill(Ellipse({cx, top - 34.0f}, 12.0f, 5.0f), roof);
                c.FillRect(Rect{cx - 10.0f, top - 14.0f, cx - 8.0f, top}, Solid(roof));
                c.FillRect(Rect{cx + 8.0f, top - 14.0f, cx + 10.0f, top}, Solid(roof));
            }
            else // an aerial with its red light
            {
                const float ax = x + width * 0.3f;
                c.FillRect(Rect{ax, top - 40.0f, ax + 2.0f, top}, Solid(roof));
                c.Fill(Circle({ax + 1.0f, top - 41.0f}, 2.5f), Rgb(0xFF3030));
            }
            for (float wy = top + 12.0f; wy < h - 8.0f; wy += 16.0f)
                for (float wx = x + 8.0f; wx < x + width - 12.0f; wx += 14.0f)
                    if (wx + 6.0f < w && Hash(int(wx), int(wy), 92) < 0.22f)
                        c.FillRect(Rect{wx, wy, wx + 6.0f, wy + 7.0f}, Solid(WithAlpha(kWindowLit, 0.9f)));
            x += width;
        }
    });
}

// The city seen from the train: a blur of lit towers under the night, long streaks of light.
void WritePassingCity(Output& out)
{
    WriteSingleFrame(out, 55, "city_passing.png", SpriteDataPath("cityPassing"), 1024, 256, [](Canvas& c) {
        NightSky(c, 95);
        static const std::vector<Tower> towers = Skyline(1024.0f, 256.0f, 0.8f, 0.5f, 96);
        DrawTowers(c, towers, 0.0f, Rgb(0x1C1E3A), 0.35f, 97);
        const float w = float(c.Width());
        for (int k = 0; k < 14; ++k)
        {
            const float y = 150.0f + 100.0f * Hash(k, 0, 98);
            const float x = w * Hash(k, 1, 98);
            c.Fill(Capsule({x, y}, {x + 120.0f + 200.0f * Hash(k, 2, 98), y}, 1.5f),
                   Rgb(k % 3 == 0 ? 0xFF9A4A : 0xFFE6A0, 0.5f));
        }
    });
}

// A street lamp at the left of a wide, empty tile: the train passes them one after another.
void WriteLampPost(Output& out)
{
    WriteSingleFrame(out, 61, "lamp_post.png", SpriteDataPath("lampPost"), 512, 256, [](Canvas& c) {
        const Color iron = Rgb(0x101018);
        const Point lamp{100.0f, 60.0f};
        c.Fill(Circle(lamp, 60.0f), RadialGradient(lamp, 60.0f, Rgb(0xFFE0A0, 0.45f), Rgb(0xFFE0A0, 0.0f)));
        c.FillOutlined(Capsule({60.0f, 256.0f}, {60.0f, 50.0f}, 4.0f), iron, kOutline, 1.5f);
        c.FillOutlined(Capsule({60.0f, 50.0f}, {92.0f, 50.0f}, 3.0f), iron, kOutline, 1.5f);
        c.FillOutlined(Polygon({{84.0f, 52.0f}, {116.0f, 52.0f}, {108.0f, 64.0f}, {92.0f, 64.0f}}), iron, kOutline,
                       1.5f);
        c.Fill(Ellipse({100.0f, 66.0f}, 8.0f, 4.0f), Rgb(0xFFF2C8));
    });
}

// Girders and wires flashing past in front of the train, dark against the view.
void WriteGirders(Output& out)
{
    WriteSingleFrame(out, 40, "city_girders.png", SpriteDataPath("cityGirders"), 512, 292, [](Canvas& c) {
        const Color steel = Rgb(0x08080E);
        c.FillRect(Rect{40.0f, 0.0f, 78.0f, 292.0f}, Solid(steel));
        for (float y = 10.0f; y < 292.0f; y += 44.0f)
        {
            c.Fill(Capsule({42.0f, y}, {76.0f, y + 40.0f}, 3.0f), Rgb(0x1C1C2A));
            c.Fill(Capsule({76.0f, y}, {42.0f, y + 40.0f}, 3.0f), Rgb(0x1C1C2A));
        }
        for (int k = 0; k < 3; ++k)
        {
            const float y = 20.0f + 14.0f * float(k);
            c.Fill(Capsule({78.0f, y}, {512.0f, y + 30.0f}, 1.2f), steel);
        }
    });
}

// The eye broken by the last blow: a pale ball split by dark cracks, its iris dimmed.
void WriteCrackedEye(Output& out)
{
    WriteSingleFrame(out, 65, "eye_cracked.png", SpriteDataPath("eyeCracked"), 256, 256, [](Canvas& c) {
        const Point centre{128.0f, 128.0f};
        c.FillOutlined(Circle(centre, 110.0f), RadialGradient(centre, 110.0f, Rgb(0xF4EEE6), Rgb(0xB89C9C)),
                       kOutline, 4.0f);
        c.Fill(Circle(centre, 48.0f), RadialGradient(centre, 48.0f, Rgb(0x6A1A1A), Rgb(0x30080A)));
        c.Fill(Circle(centre, 18.0f), Rgb(0x0A0204));
        for (int k = 0; k < 9; ++k)
        {
            float angle = 2.0f * kPi * (float(k) + Hash(k, 0, 66)) / 9.0f;
            Point at = centre;
            for (int step = 0; step < 5; ++step)
            {
                angle += (Hash(k, step + 1, 66) - 0.5f) * 0.8f;
                const Point next = at + Point{std::cos(angle), std::sin(angle)} * 22.0f;
                c.Fill(Capsule(at, next, 2.6f - 0.4f * float(step)), kOutline);
                at = next;
            }
        }
    });
}

// A building's face under its roof: brick, a cornice along the top and rows of windows, some lit.
void WriteBuilding(Output& out)
{
    WriteSingleFrame(out, 112, "city_building.png", SpriteDataPath("cityBuilding"), 256, 384, [](Canvas& c) {
        const float w = float(c.Width());
        const float h = float(c.Height());
        c.FillRect(Rect{0, 0, w, h}, LinearGradient({0, 0}, {0, h}, Rgb(0x3A2E44), Rgb(0x14101C)));
        c.FillRect(Rect{0, 0, w, 14.0f}, LinearGradient({0, 0}, {0, 14.0f}, Rgb(0x8A7A90), Rgb(0x4A3E54)));
        c.FillRect(Rect{0, 14.0f, w, 18.0f}, Solid(kOutline));
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 4; ++col)
            {
                const float x = 18.0f + float(col) * 60.0f;
                const float y = 40.0f + float(row) * 56.0f;
                const bool lit = Hash(col, row, 113) < 0.4f;
                c.FillOutlined(RoundedBox({x + 14.0f, y + 16.0f}, 14.0f, 16.0f, 2.0f),
                               lit ? LinearGradient({0, y}, {0, y + 32.0f}, Rgb(0xFFE6A8), Rgb(0xE0A050))
                                   : Solid(Rgb(0x1A2038)),
                               kOutline, 2.0f);
            }
    });
}

// A fire escape's landing: an iron grating with its rail.
void WriteLedge(Output& out)
{
    WriteSingleFrame(out, 113, "city_ledge.png", SpriteDataPath("cityLedge"), 256, 32, [](Canvas& c) {
        const float w = float(c.Width());
        c.FillRect(Rect{0, 8.0f, w, 24.0f}, Solid(Rgb(0x2A2A36)));
        c.FillRect(Rect{0, 8.0f, w, 11.0f}, Solid(Rgb(0x7A7A90)));
        for (float x = 4.0f; x < w; x += 12.0f)
            c.FillRect(Rect{x, 13.0f, x + 3.0f, 22.0f}, Solid(Rgb(0x101018)));
        c.FillRect(Rect{0, 24.0f, w, 26.0f}, Solid(kOutline));
    });
}

// A car of the train seen from the side: its roof, a band of lit windows and the wheels.
void WriteTrainCar(Output& out)
{
    WriteSingleFrame(out, 62, "train_car.png", SpriteDataPath("trainCar"), 512, 180, [](Canvas& c) {
        const float w = float(c.Width());
        c.FillRect(Rect{0, 0, w, 10.0f}, Solid(Rgb(0x5A6070)));
        c.FillRect(Rect{0, 10.0f, w, 150.0f}, LinearGradient({0, 10.0f}, {0, 150.0f}, Rgb(0x6A2A2A), Rgb(0x2A0E12)));
        c.FillRect(Rect{0, 48.0f, w, 54.0f}, Solid(Rgb(0xC8A060)));
        for (float x = 24.0f; x < w - 40.0f; x += 70.0f)
            c.FillOutlined(RoundedBox({x + 22.0f, 86.0f}, 22.0f, 20.0f, 4.0f),
                           LinearGradient({0, 66.0f}, {0, 106.0f}, Rgb(0xFFE8B0), Rgb(0xD89050)), kOutline, 2.0f);
        c.FillRect(Rect{0, 150.0f, w, 160.0f}, Solid(kOutline));
        for (float x = 60.0f; x < w; x += 140.0f)
            c.FillOutlined(Circle({x, 164.0f}, 14.0f), Rgb(0x202028), kOutline, 2.0f);
    });
}

// A key as the prompt shows it, up or pressed down: a cap with its label, lower and darker down.
void KeyPrompt(Canvas& c, const std::string& label, bool down)
{
    const Font sans(kDejaVuSansBold);
    const float w = float(c.Width());
    const float h = float(c.Height());
    const float drop = down ? h * 0.08f : 0.0f;
    const Point centre{w * 0.5f, h * 0.46f + drop};
    c.Fill(RoundedBox({w * 0.5f, h * 0.54f}, w * 0.46f, h * 0.4f, h * 0.14f), Rgb(0x101018));
    c.FillOutlined(RoundedBox(centre, w * 0.44f, h * 0.36f, h * 0.12f),
                   LinearGradient({0, centre.y - h * 0.36f}, {0, centre.y + h * 0.36f},
                                  down ? Rgb(0xC89A3A) : Rgb(0xFFF0C0), down ? Rgb(0x8A6420) : Rgb(0xE0B050)),
                   kOutline, 4.0f);
    DrawOutlinedText(c, sans, label, h * 0.34f, centre.x, centre.y, Solid(Rgb(0x2A1A08)), Rgb(0xFFF8E0), 1.5f);
}

void WritePrompts(Output& out)
{
    WriteSingleFrame(out, 605, "prompt_space_up.png", SpriteDataPath("promptSpaceUp"), 250, 150,
                     [](Canvas& c) { KeyPrompt(c, "SPACE", false); });
    WriteSingleFrame(out, 606, "prompt_space_down.png", SpriteDataPath("promptSpaceDown"), 250, 150,
                     [](Canvas& c) { KeyPrompt(c, "SPACE", true); });
    WriteSingleFrame(out, 607, "prompt_five_up.png", SpriteDataPath("promptFiveUp"), 150, 150,
                     [](Canvas& c) { KeyPrompt(c, "5", false); });
    WriteSingleFrame(out, 608, "prompt_five_down.png", SpriteDataPath("promptFiveDown"), 150, 150,
                     [](Canvas& c) { KeyPrompt(c, "5", true); });
}

} // namespace

void GenerateCityArt(Output& out)
{
    WriteSky(out);
    WriteRooftops(out);
    WritePassingCity(out);
    WriteLampPost(out);
    WriteGirders(out);
    WriteCrackedEye(out);
    WriteBuilding(out);
    WriteLedge(out);
    WriteTrainCar(out);
    WritePrompts(out);
}

} // namespace assetgen
