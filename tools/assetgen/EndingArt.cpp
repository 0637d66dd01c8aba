// The ending's pictures: the white backdrop (66), the line that opens the ending (45), the city at
// dawn with the broken tower where the eye was (46), and the hero on the rooftops watching the sun
// come up (47).
#include <algorithm>
#include <cmath>

#include "CaveRock.h"
#include "EnemyFigure.h"
#include "Font.h"
#include "Generators.h"
#include "HeroFigure.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

const Color kOutline = InkColour();
// The last two pictures are 110 x 55 units; at the ending's zoom the view is about 79.5 units wide and
// 49.7 high, so of their 1024 x 512 pixels only x 142 to 882 is seen (and y 43 to 506 of the last,
// which stands 2 units higher). What is to be read stays inside, clear of the edges.
constexpr float kSeenRight = 882.0f;
constexpr float kEdgeMargin = 40.0f;
const Color kDawnTop = Rgb(0x3A4A88);
const Color kDawnMid = Rgb(0xE88A6A);
const Color kDawnLow = Rgb(0xFFD890);

void DawnSky(Canvas& c, Point sun)
{
    const float w = float(c.Width());
    const float h = float(c.Height());
    c.FillRect(Rect{0, 0, w, h}, [h](Point p) {
        const float t = p.y / h;
        return t < 0.55f ? Mix(kDawnTop, kDawnMid, t / 0.55f) : Mix(kDawnMid, kDawnLow, (t - 0.55f) / 0.45f);
    });
    c.Fill(Circle(sun, 200.0f), RadialGradient(sun, 200.0f, Rgb(0xFFF2C0, 0.6f), Rgb(0xFFF2C0, 0.0f)));
    c.Fill(Circle(sun, 46.0f), RadialGradient(sun, 46.0f, Rgb(0xFFFFF0), Rgb(0xFFE0A0)));
}

// Towers in silhouette along the bottom, the windows going out as the day comes.
void DawnSkyline(Canvas& c, float baseShare, int seed, const Color& wall)
{
    const float w = float(c.Width());
    const float h = float(c.Height());
    float x = 0.0f;
    for (int k = 0; x < w; ++k)
    {
        const float width = 40.0f + 70.0f * Hash(k, 0, seed);
        const float top = h * (baseShare - 0.25f * Hash(k, 1, seed));
        c.FillRect(Rect{x, top, std::min(w, x + width - 2.0f), h}, Solid(wall));
        for (float wy = top + 10.0f; wy < h - 6.0f; wy += 14.0f)
            for (float wx = x + 6.0f; wx < x + width - 10.0f; wx += 11.0f)
                if (wx + 5.0f < w && Hash(int(wx), int(wy), seed + 1) < 0.08f)
                    c.FillRect(Rect{wx, wy, wx + 5.0f, wy + 6.0f}, Solid(Rgb(0xFFD98A, 0.8f)));
        x += width;
    }
}

void WriteBackdrop(Output& out)
{
    WriteSingleFrame(out, 66, "white_backdrop.png", SpriteDataPath("whiteBackdrop"), 16, 16,
                     [](Canvas& c) { c.FillRect(Rect{0, 0, 16.0f, 16.0f}, Solid(Rgb(0xFFFFFF))); });
}

void WriteOpeningLine(Output& out)
{
    WriteSingleFrame(out, 45, "ending_line.png", SpriteDataPath("endingLine"), 1536, 256, [](Canvas& c) {
        const Font serif(kDejaVuSerifBold);
        DrawOutlinedText(c, serif, "The eye is closed, and the city sleeps.", 76.0f, 768.0f, 128.0f,
                         Solid(Rgb(0x2A2440)), Rgb(0xFFFFFF), 3.0f);
    });
}

void WriteCityAtDawn(Output& out)
{
    WriteSingleFrame(out, 46, "ending_dawn.png", SpriteDataPath("endingDawn"), 1024, 512, [](Canvas& c) {
        DawnSky(c, {620.0f, 330.0f});
        DawnSkyline(c, 0.72f, 201, Rgb(0x6A4A6A));
        // The eye's tower, its top broken open and smoking.
        const Color tower = Rgb(0x2A1E32);
        c.FillOutlined(Polygon({{300.0f, 512.0f}, {300.0f, 150.0f}, {318.0f, 128.0f}, {332.0f, 146.0f},
                                {346.0f, 118.0f}, {362.0f, 150.0f}, {362.0f, 512.0f}}),
                       tower, kOutline, 3.0f);
        for (int k = 0; k < 8; ++k)
        {
            const Point puff{330.0f + 30.0f * std::sin(float(k)), 110.0f - 22.0f * float(k)};
            c.Fill(Circle(puff, 16.0f + 4.0f * float(k)), Rgb(0x8A7A8A, 0.35f - 0.035f * float(k)));
        }
        DawnSkyline(c, 0.88f, 202, Rgb(0x2A1E32));
    });
}

void WriteHeroAtDawn(Output& out)
{
    WriteSingleFrame(out, 47, "ending_hero.png", SpriteDataPath("endingHero"), 1024, 512, [](Canvas& c) {
        DawnSky(c, {760.0f, 300.0f});
        DawnSkyline(c, 0.8f, 203, Rgb(0x5A3E5E));
        // The near roof the hero stands on, and the hero, sword lowered, scarf in the morning wind.
        const Color roof = Rgb(0x1C1424);
        c.FillOutlined(Polygon({{0.0f, 512.0f}, {0.0f, 400.0f}, {520.0f, 400.0f}, {560.0f, 512.0f}}), roof, kOutline,
                       3.0f);
        Canvas cell(320, 320);
        HeroPose pose;
        pose.frontUpperArm = 15.0f;
        pose.frontElbow = 10.0f;
        pose.sword = 20.0f;
        pose.scarf = -95.0f;
        pose.frontThigh = 6.0f;
        pose.backThigh = -6.0f;
        DrawHero(cell, Grounded(pose, -5.5f), 12.0f);
        c.Blit(cell, 160, 400 - 298);
        const Font serif(kDejaVuSerifBold);
        constexpr float kTitleSize = 54.0f;
        const float titleCentre = std::min(760.0f, kSeenRight - kEdgeMargin - 0.5f * serif.TextWidth("THE END", kTitleSize));
        DrawOutlinedText(c, serif, "THE END", kTitleSize, titleCentre, 120.0f, Solid(Rgb(0xFFF6E0)), kOutline, 3.0f);
    });
}

} // namespace

void GenerateEndingArt(Output& out)
{
    WriteBackdrop(out);
    WriteOpeningLine(out);
    WriteCityAtDawn(out);
    WriteHeroAtDawn(out);
}

} // namespace assetgen
