// The health-bar HUDs and the skills screen's pictures.
//
// A HUD bar is a quad centred on its position whose x scale is its fill, so it shrinks towards its
// middle. Each bar picture is empty in its left half and holds the bar in its right half: the bar then
// starts at the quad's centre and its right end moves with the fill.
#include <algorithm>
#include <cmath>

#include "Font.h"
#include "Generators.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

constexpr float kPi = 3.14159265358979f;
const Color kOutline = Rgb(0x0E0C14);

// Where a band of world height sits inside a quad of the given world height centred on centreY.
struct Band
{
    // Pixel rows counted down from the top of the picture, so top is the smaller number.
    float top;
    float bottom;
};

// World y points up and pixel rows run down, so each edge is measured from the quad's top edge.
// For the health bar the quad's top is at 27.5 with 154 / 15 = 10.27 pixels a unit; the band from
// 22.2 down to 20.2 becomes rows 54.4 to 74.9. quadHeight must not be zero.
Band BandIn(int pixelHeight, float quadCentreY, float quadHeight, float bandCentreY, float bandHeight)
{
    const float topWorld = quadCentreY + quadHeight * 0.5f;
    const float perUnit = pixelHeight / quadHeight;
    return Band{(topWorld - (bandCentreY + bandHeight * 0.5f)) * perUnit,
                (topWorld - (bandCentreY - bandHeight * 0.5f)) * perUnit};
}

// Fills from the picture's middle to endShare of its full width: 0.98 of 512 pixels gives a bar
// from 256 to about 502. The left half stays untouched, as the scaling of the quad requires.
void Strip(Canvas& c, const Band& band, float endShare, const Color& light, const Color& dark)
{
    const float left = c.Width() * 0.5f;
    const float right = c.Width() * endShare;
    c.FillRect(Rect{left, band.top, right, band.bottom},
               LinearGradient({0, band.top}, {0, band.bottom}, light, dark));
    // The gloss covers the upper 30 percent of the bar, less one pixel at the top, so on a thin
    // bar it shrinks to a hairline.
    const float shine = band.top + (band.bottom - band.top) * 0.3f;
    c.FillRect(Rect{left, band.top + 1.0f, right, shine}, Solid(WithAlpha(Rgb(0xFFFFFF), 0.25f)));
}

// The player's bars: 50 x 15 units at (-33, 20). Health at y 21.2, the experience bar below it.
constexpr int kPlayerBarWidth = 512;
// 512 by 154 is close to the quad's 50 by 15 proportions, so corners and outlines are hardly
// stretched on screen.
constexpr int kPlayerBarHeight = 154;
// The position and size of the quad the picture is stretched over. BandIn relies on them; if the
// quad moves or changes height without them, the bars miss their intended world heights.
constexpr float kPlayerBarY = 20.0f;
constexpr float kPlayerBarSize = 15.0f;
// The last 2 percent, about 10 pixels of 512, leave room for the frame's margin of 4 and its
// outline of 3.
constexpr float kBarEnd = 0.98f; // share of the picture where a full bar ends

void WritePlayerBars(Output& out)
{
    // Both bands are worked out once and shared by the base and the fills, so the coloured strips
    // fit the dark slots exactly.
    const Band health = BandIn(kPlayerBarHeight, kPlayerBarY, kPlayerBarSize, 21.2f, 2.0f);
    const Band exp = BandIn(kPlayerBarHeight, kPlayerBarY, kPlayerBarSize, 19.65f, 0.6f);
    WriteSingleFrame(out, 404, "hud_base.png", SpriteDataPath("playerHudBase"), kPlayerBarWidth, kPlayerBarHeight,
                     [&](Canvas& c) {
                         // The frame stands 4 pixels outside the bars on the left and right, and
                         // its top and bottom enclose both bands together.
                         const float left = c.Width() * 0.5f - 4.0f;
                         const float right = c.Width() * kBarEnd + 4.0f;
                         const float top = health.top - 5.0f;
                         const float bottom = exp.bottom + 4.0f;
                         const Point centre{(left + right) * 0.5f, (top + bottom) * 0.5f};
                         const Shape frame = RoundedBox(centre, (right - left) * 0.5f, (bottom - top) * 0.5f, 5.0f);
                         // The grown shape lies underneath and shows only as a 3 pixel border;
                         // filled after the frame, it would hide it.
                         c.Fill(Grow(frame, 3.0f), kOutline);
                         c.Fill(frame, LinearGradient({0, top}, {0, bottom}, Rgb(0x3A3448, 0.9f), Rgb(0x18141E, 0.9f)));
                         // The slot uses the same edges as Strip, so it is uncovered as the fill
                         // shrinks.
                         c.FillRect(Rect{c.Width() * 0.5f, health.top, c.Width() * kBarEnd, health.bottom},
                                    Solid(Rgb(0x08060C, 0.95f)));
                         c.FillRect(Rect{c.Width() * 0.5f, exp.top, c.Width() * kBarEnd, exp.bottom},
                                    Solid(Rgb(0x08060C, 0.95f)));
                     });
    WriteSingleFrame(out, 405, "hud_health.png", SpriteDataPath("playerHudHealth"), kPlayerBarWidth, kPlayerBarHeight,
                     [&](Canvas& c) { Strip(c, health, kBarEnd, Rgb(0xFF5A5A), Rgb(0xA01020)); });
    // The same band and end as the health strip, in amber: at equal fill the two coincide, and a
    // difference in fill shows as a strip of this colour.
    WriteSingleFrame(out, 406, "hud_health_delayed.png", SpriteDataPath("playerHudHealth2"), kPlayerBarWidth,
                     kPlayerBarHeight, [&](Canvas& c) { Strip(c, health, kBarEnd, Rgb(0xFFE0A0), Rgb(0xE08A30)); });
    // Despite its sprite name this is the experience bar: it is drawn in the lower, thinner band.
    WriteSingleFrame(out, 420, "hud_exp.png", SpriteDataPath("playerHudHealth3"), kPlayerBarWidth, kPlayerBarHeight,
                     [&](Canvas& c) { Strip(c, exp, kBarEnd, Rgb(0x90F8FF), Rgb(0x2A9AD0)); });
}

// The bosses' bars: 130 x 8 units at (-30, -20), along the bottom of the screen.
void WriteBossBars(Output& out)
{
    constexpr int kWidth = 1024;
    constexpr int kHeight = 64;
    // The band and the quad share their centre, so the bar sits in the middle rows: at 8 pixels a
    // unit, 25.6 to 38.4 of 64.
    const Band bar = BandIn(kHeight, -20.0f, 8.0f, -20.0f, 1.6f);
    WriteSingleFrame(out, 414, "boss_hud_base.png", SpriteDataPath("bossHudBase"), kWidth, kHeight, [&](Canvas& c) {
        const float left = c.Width() * 0.5f - 4.0f;
        // As with the player's bars, the frame ends 4 pixels past a full bar, and the outline
        // still fits within the picture.
        const float right = c.Width() * kBarEnd + 4.0f;
        const Shape frame = RoundedBox({(left + right) * 0.5f, (bar.top + bar.bottom) * 0.5f}, (right - left) * 0.5f,
                                       (bar.bottom - bar.top) * 0.5f + 4.0f, 4.0f);
        c.Fill(Grow(frame, 3.0f), kOutline);
        c.Fill(frame, Solid(Rgb(0x201820, 0.85f)));
    });
    WriteSingleFrame(out, 415, "boss_hud_health.png", SpriteDataPath("bossHudHealth"), kWidth, kHeight,
                     [&](Canvas& c) { Strip(c, bar, kBarEnd, Rgb(0xD060FF), Rgb(0x6A1090)); });
    WriteSingleFrame(out, 416, "boss_hud_health_delayed.png", SpriteDataPath("bossHudHealth2"), kWidth, kHeight,
                     [&](Canvas& c) { Strip(c, bar, kBarEnd, Rgb(0xFFF0D0), Rgb(0xD0A070)); });
}

// Three discs laid from the largest to the smallest leave an outline and a rim showing around the
// face. Sizes are shares of the width, so the cell should be square; at 128 pixels the radii are
// about 60, 56 and 46.
void Medallion(Canvas& c, const Color& rim, const Color& face)
{
    const float w = float(c.Width());
    const Point centre{w * 0.5f, w * 0.5f};
    c.Fill(Circle(centre, w * 0.47f), kOutline);
    c.Fill(Circle(centre, w * 0.44f), LinearGradient({0, 0}, {0, w}, Shade(rim, 1.2f), Shade(rim, 0.6f)));
    // The gradient's centre is moved up and to the left, which makes the face look domed.
    c.Fill(Circle(centre, w * 0.36f), RadialGradient(centre + Point{-w * 0.1f, -w * 0.1f}, w * 0.45f, Shade(face, 1.3f),
                                                     Shade(face, 0.6f)));
}

// The hero's emblem beside the bar: a sword through a red scarf knot; "damaged" flashes it red.
void HeroEmblem(Canvas& c, float hurt)
{
    // hurt runs from 0 to 1. It acts twice: it mixes the face from blue to red here, and lays a
    // red veil over the finished emblem at the end.
    const float w = float(c.Width());
    const Color face = Mix(Rgb(0x2E4375), Rgb(0xC01020), hurt);
    Medallion(c, Rgb(0xD8A838), face);
    const Point centre{w * 0.5f, w * 0.5f};
    // Pixel y runs down, so the smaller y puts the tip at the upper right and the hilt at the
    // lower left.
    const Point tip{centre.x + w * 0.2f, centre.y - w * 0.22f};
    const Point hilt{centre.x - w * 0.16f, centre.y + w * 0.18f};
    c.FillOutlined(TaperedCapsule(hilt, tip, w * 0.05f, w * 0.015f), Rgb(0xF0F4FA), kOutline, 2.5f);
    c.FillOutlined(Capsule(hilt + Point{-w * 0.08f, -w * 0.08f}, hilt + Point{w * 0.08f, w * 0.08f}, w * 0.03f),
                   Rgb(0xE0A830), kOutline, 2.0f);
    c.FillOutlined(Circle(centre + Point{-w * 0.02f, w * 0.04f}, w * 0.07f), Rgb(0xD02C40), kOutline, 2.0f);
    // The veil reaches the rim's radius but not the dark outline, which keeps its colour during
    // the flash.
    if (hurt > 0.0f)
        c.Fill(Circle(centre, w * 0.44f), Rgb(0xFF2020, 0.35f * hurt));
}

void WritePlayerLogo(Output& out)
{
    SpriteSheet logo(408, "hud_logo.png", 128, 128, 3, 1);
    logo.AddFrame(1.0f, [](Canvas& c) { HeroEmblem(c, 0.0f); });
    // Full red first, then half, so the flash fades back towards the idle picture.
    logo.AddFrame(0.06f, [](Canvas& c) { HeroEmblem(c, 1.0f); });
    logo.AddFrame(0.06f, [](Canvas& c) { HeroEmblem(c, 0.5f); });
    // Animations name frames by the order in which they were added: 0 is the plain emblem, 1 and 2
    // the flash. A frame inserted earlier shifts these numbers.
    logo.AddAnimation("idle", 0, 0);
    logo.AddAnimation("damaged", 1, 2);
    logo.Write(out, SpriteDataPath("playerHudLogo"));
    WriteSingleFrame(out, 407, "hud_logo_base.png", SpriteDataPath("playerHudBaseLogo"), 128, 128,
                     [](Canvas& c) { c.Fill(Circle({64, 64}, 60), Rgb(0x0E0C14, 0.8f)); });
}

// Skill icons, 128 pixels: each skill at levels 0 (dim), 1 (lit) and 2 (lit, gold rim).
using IconDrawer = void (*)(Canvas&, const Color&);

void IconCapacity(Canvas& c, const Color& ink)
{
    const float w = float(c.Width());
    // The body is filled at 35 percent opacity so that the plate shows through like glass; the
    // solid cap and the three beads stand out against it.
    c.FillOutlined(RoundedBox({w * 0.5f, w * 0.56f}, w * 0.2f, w * 0.22f, w * 0.08f), WithAlpha(ink, 0.35f), kOutline, 3);
    c.FillOutlined(RoundedBox({w * 0.5f, w * 0.3f}, w * 0.12f, w * 0.05f, w * 0.02f), ink, kOutline, 3);
    // i % 2 lifts the middle bead, giving heights of 0.62, 0.57 and 0.62.
    for (int i = 0; i < 3; ++i)
        c.Fill(Circle({w * (0.41f + 0.09f * i), w * (0.62f - 0.05f * (i % 2))}, w * 0.05f), ink);
}

void IconMastery(Canvas& c, const Color& ink)
{
    const float w = float(c.Width());
    c.FillOutlined(Circle({w * 0.5f, w * 0.42f}, w * 0.13f), ink, kOutline, 3);
    // The tapering bowl sits below the orb, and the halo is drawn last, so it passes over the
    // bowl's upper edge.
    c.FillOutlined(Polygon({{w * 0.25f, w * 0.62f}, {w * 0.75f, w * 0.62f}, {w * 0.65f, w * 0.78f}, {w * 0.35f, w * 0.78f}}),
                   WithAlpha(ink, 0.6f), kOutline, 3);
    c.Fill(Ring({w * 0.5f, w * 0.42f}, w * 0.21f, w * 0.03f), WithAlpha(ink, 0.8f));
}

void IconTime(Canvas& c, const Color& ink)
{
    const float w = float(c.Width());
    // The six corners run round both bulbs in one outline, narrowing to a waist 0.06 wide at mid
    // height; the order of the points matters.
    c.FillOutlined(Polygon({{w * 0.32f, w * 0.24f}, {w * 0.68f, w * 0.24f}, {w * 0.53f, w * 0.5f}, {w * 0.68f, w * 0.76f},
                            {w * 0.32f, w * 0.76f}, {w * 0.47f, w * 0.5f}}),
                   WithAlpha(ink, 0.45f), kOutline, 3);
    c.Fill(Polygon({{w * 0.38f, w * 0.72f}, {w * 0.62f, w * 0.72f}, {w * 0.5f, w * 0.56f}}), ink);
    // The end caps follow the glass so that they cover its flat edges.
    c.FillOutlined(Capsule({w * 0.28f, w * 0.22f}, {w * 0.72f, w * 0.22f}, w * 0.03f), ink, kOutline, 2);
    c.FillOutlined(Capsule({w * 0.28f, w * 0.78f}, {w * 0.72f, w * 0.78f}, w * 0.03f), ink, kOutline, 2);
}

// Shared by the icons that show a sword. hilt and tip are pixels; thicknesses and the lengths of
// guard and handle are shares of the width.
void Blade(Canvas& c, Point hilt, Point tip, const Color& ink)
{
    const float w = float(c.Width());
    c.FillOutlined(TaperedCapsule(hilt, tip, w * 0.045f, w * 0.012f), Mix(ink, Rgb(0xFFFFFF), 0.5f), kOutline, 3);
    // Dividing by at least 1 keeps d finite if hilt and tip coincide; for lengths of a pixel or
    // more it is a unit vector.
    const Point d = (tip - hilt) * (1.0f / std::max(1.0f, Length(tip - hilt)));
    const Point across{-d.y, d.x};
    c.FillOutlined(Capsule(hilt + across * (w * 0.1f), hilt - across * (w * 0.1f), w * 0.025f), ink, kOutline, 2);
    c.FillOutlined(Capsule(hilt, hilt - d * (w * 0.12f), w * 0.025f), Shade(ink, 0.6f), kOutline, 2);
}

void IconSoulBlade(Canvas& c, const Color& ink)
{
    const float w = float(c.Width());
    // The glow ends in the same colour at zero opacity, so it fades out without changing hue or
    // leaving a hard edge.
    c.Fill(Circle({w * 0.5f, w * 0.45f}, w * 0.3f), RadialGradient({w * 0.5f, w * 0.45f}, w * 0.3f, WithAlpha(ink, 0.6f),
                                                                   WithAlpha(ink, 0.0f)));
    Blade(c, {w * 0.36f, w * 0.68f}, {w * 0.68f, w * 0.26f}, ink);
}

void IconSynchro(Canvas& c, const Color& ink)
{
    const float w = float(c.Width());
    // The ring goes first so that the two orbs cover it where it passes behind them.
    c.Fill(Ring({w * 0.5f, w * 0.5f}, w * 0.24f, w * 0.03f), WithAlpha(ink, 0.7f));
    c.FillOutlined(Circle({w * 0.34f, w * 0.5f}, w * 0.11f), ink, kOutline, 3);
    c.FillOutlined(Circle({w * 0.66f, w * 0.5f}, w * 0.11f), Mix(ink, Rgb(0xFFFFFF), 0.4f), kOutline, 3);
}

void IconDefence(Canvas& c, const Color& ink)
{
    const float w = float(c.Width());
    // Five corners: a flat top, straight sides to mid height, then a point at the bottom.
    c.FillOutlined(Polygon({{w * 0.28f, w * 0.26f}, {w * 0.72f, w * 0.26f}, {w * 0.72f, w * 0.5f}, {w * 0.5f, w * 0.8f},
                            {w * 0.28f, w * 0.5f}}),
                   LinearGradient({0, w * 0.26f}, {0, w * 0.8f}, Shade(ink, 1.2f), Shade(ink, 0.6f)), kOutline, 3);
    c.Fill(Capsule({w * 0.5f, w * 0.32f}, {w * 0.5f, w * 0.66f}, w * 0.03f), Rgb(0xFFFFFF, 0.6f));
}

void IconAttack(Canvas& c, const Color& ink)
{
    const float w = float(c.Width());
    // The two swords mirror each other about the middle (0.3 and 0.7, 0.74 and 0.26); the second
    // lies on top where they cross.
    Blade(c, {w * 0.3f, w * 0.72f}, {w * 0.74f, w * 0.26f}, ink);
    Blade(c, {w * 0.7f, w * 0.72f}, {w * 0.26f, w * 0.26f}, ink);
}

void IconSpeed(Canvas& c, const Color& ink)
{
    const float w = float(c.Width());
    for (int i = 0; i < 3; ++i)
    {
        // Each streak sits 0.14 lower than the last and starts 0.04 further right, so their tails
        // form a slant. They all end at 0.62, where the arrowhead drawn afterwards covers most of
        // their ends.
        const float y = w * (0.36f + 0.14f * i);
        c.FillOutlined(TaperedCapsule({w * (0.24f + 0.04f * i), y}, {w * 0.62f, y}, w * 0.012f, w * 0.04f),
                       WithAlpha(ink, 0.8f), kOutline, 2);
    }
    c.FillOutlined(Polygon({{w * 0.56f, w * 0.26f}, {w * 0.8f, w * 0.5f}, {w * 0.56f, w * 0.74f}, {w * 0.64f, w * 0.5f}}),
                   ink, kOutline, 3);
}

void IconLifeSteal(Canvas& c, const Color& ink)
{
    const float w = float(c.Width());
    // Joined into one shape before filling so that the outline runs round the whole drop. At
    // height 0.52 the circle is 0.18 wide to each side and the triangle 0.17, so the triangle's
    // lower corners stay hidden inside it.
    const Shape drop = Union(Circle({w * 0.5f, w * 0.58f}, w * 0.19f),
                             Polygon({{w * 0.33f, w * 0.52f}, {w * 0.5f, w * 0.2f}, {w * 0.67f, w * 0.52f}}));
    c.FillOutlined(drop, LinearGradient({0, w * 0.2f}, {0, w * 0.78f}, Shade(ink, 1.2f), Shade(ink, 0.55f)), kOutline, 3);
    c.Fill(Circle({w * 0.44f, w * 0.56f}, w * 0.05f), Rgb(0xFFFFFF, 0.6f));
}

void IconCombo(Canvas& c, const Color& ink)
{
    const float w = float(c.Width());
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i)
    {
        // Ten corners, 36 degrees apart, starting at -90, which is straight up because pixel y
        // runs down. Even corners lie at 0.3 of the width and odd ones at 0.13, making five
        // points.
        const float a = -kPi / 2.0f + i * kPi / 5.0f;
        const float r = w * (i % 2 ? 0.13f : 0.3f);
        star.push_back({w * 0.5f + std::cos(a) * r, w * 0.52f + std::sin(a) * r});
    }
    c.FillOutlined(Polygon(star), ink, kOutline, 3);
    c.Fill(Circle({w * 0.5f, w * 0.52f}, w * 0.07f), Rgb(0xFFFFFF, 0.7f));
}

// Painted from the bottom up: dark plate, glow for a learnt skill, the symbol, then the rim.
// Levels run from 0 to 2; any other level above zero would be lit but get the grey rim.
void SkillIcon(Canvas& c, IconDrawer draw, const Color& colour, int level)
{
    const float w = float(c.Width());
    const Point centre{w * 0.5f, w * 0.5f};
    // A trace of 15 percent of the skill's colour keeps dim icons distinguishable from one
    // another.
    const Color ink = level == 0 ? Mix(Rgb(0x707080), colour, 0.15f) : colour;
    c.Fill(RoundedBox(centre, w * 0.42f, w * 0.42f, w * 0.1f), Rgb(0x141020, 0.85f));
    if (level > 0)
        c.Fill(RoundedBox(centre, w * 0.4f, w * 0.4f, w * 0.09f), RadialGradient(centre, w * 0.5f, WithAlpha(colour, 0.35f),
                                                                              WithAlpha(colour, 0.0f)));
    draw(c, ink);
    const Color rim = level == 2 ? Rgb(0xF0C040) : level == 1 ? Mix(colour, Rgb(0xFFFFFF), 0.3f) : Rgb(0x505060);
    // Subtracting the inner box leaves a hollow frame, so the rim can go on last without hiding
    // the symbol.
    c.Fill(Subtract(RoundedBox(centre, w * 0.44f, w * 0.44f, w * 0.11f), RoundedBox(centre, w * 0.39f, w * 0.39f, w * 0.08f)),
           rim);
}

void WriteSkillIcons(Output& out)
{
    struct Skill
    {
        const char* name;
        IconDrawer draw;
        unsigned colour;
    };
    // In skill order: five arts of soul, then five arts of blade.
    const Skill skills[] = {
        {"Capacity", IconCapacity, 0x60D8FF}, {"Mastery", IconMastery, 0x80B0FF}, {"Time", IconTime, 0xC0A0FF},
        {"SBlade", IconSoulBlade, 0xB060FF},  {"Synchro", IconSynchro, 0x60FFD0}, {"Defence", IconDefence, 0x50C8FF},
        {"Attack", IconAttack, 0xFF6050},     {"Speed", IconSpeed, 0xFFE050},     {"LifeSteal", IconLifeSteal, 0xFF3048},
        {"Combo", IconCombo, 0xFFA030},
    };
    // 8 by 4 cells are exactly enough: ten skills at three levels make 30 frames, and IconBase and
    // Choice take the last two. Another skill needs a larger grid.
    SpriteSheet sheet(422, "skill_icons.png", 128, 128, 8, 4);
    for (const Skill& skill : skills)
    {
        for (int level = 0; level < 3; ++level)
        {
            // The lambda refers to the loop's own skill and level, so it is valid only during this
            // pass of the loop.
            const int frame = sheet.AddFrame(1.0f, [&](Canvas& c) { SkillIcon(c, skill.draw, Rgb(skill.colour), level); });
            // The level is part of the animation's name: the third skill yields Time0, Time1 and
            // Time2, each a single still frame. Renaming an entry in the table therefore renames
            // its animations.
            sheet.AddAnimation(skill.name + std::to_string(level), frame, frame);
        }
    }
    const int base = sheet.AddFrame(1.0f, [](Canvas& c) {
        c.Fill(RoundedBox({64, 64}, 60, 60, 14), Rgb(0x0A0812, 0.9f));
        c.Fill(Subtract(RoundedBox({64, 64}, 60, 60, 14), RoundedBox({64, 64}, 55, 55, 11)), Rgb(0x3A3450));
    });
    sheet.AddAnimation("IconBase", base, base);
    const int choice = sheet.AddFrame(1.0f, [](Canvas& c) {
        // A hollow frame, so an icon at the same place stays visible inside it; it is wider than
        // IconBase and shows around it.
        c.Fill(Subtract(RoundedBox({64, 64}, 63, 63, 16), RoundedBox({64, 64}, 54, 54, 12)),
               LinearGradient({0, 0}, {0, 128}, Rgb(0xFFF0A0), Rgb(0xE09020)));
    });
    sheet.AddAnimation("Choice", choice, choice);
    sheet.Write(out, SpriteDataPath("skillIcons"));
}

// A skill's level pip: empty, filling, then lit.
void Pip(Canvas& c, float fill)
{
    // Works in fixed pixels for a 64 pixel cell, unlike the skill icons, so a different cell size
    // needs new numbers.
    const Point centre{32, 32};
    const Shape diamond = Polygon({{32, 4}, {60, 32}, {32, 60}, {4, 32}});
    c.Fill(Grow(diamond, 2.0f), kOutline);
    c.Fill(diamond, Rgb(0x2A2436));
    if (fill > 0.0f)
    {
        // The lit core grows from the centre: a fill of 0.25 reaches 6 pixels and a full one 24.
        // The diamond reaches 28, so a dark margin remains even when full.
        const float r = 24.0f * fill;
        c.Fill(Polygon({{32, 32 - r}, {32 + r, 32}, {32, 32 + r}, {32 - r, 32}}),
               RadialGradient(centre, 26, Rgb(0xFFF6C0), Rgb(0xF0A020)));
    }
}

void WriteSkillBarsAndPanel(Output& out)
{
    SpriteSheet bars(424, "skill_bar.png", 64, 64, 6, 1);
    bars.AddFrame(1.0f, [](Canvas& c) { Pip(c, 0.0f); });
    // Four equal steps of fill, 0.25 to 1, become frames 1 to 4. Together with the empty pip
    // before them and the finished one after, they fill the sheet's six cells.
    for (int i = 1; i <= 4; ++i)
        bars.AddFrame(0.06f, [i](Canvas& c) { Pip(c, i / 4.0f); });
    bars.AddFrame(1.0f, [](Canvas& c) {
        Pip(c, 1.0f);
        c.Fill(Circle({32, 32}, 8), Rgb(0xFFFFFF, 0.8f));
    });
    bars.AddAnimation("idle", 0, 0);
    // The change ends on a full pip, so going on to "finish" only adds the white spot.
    bars.AddAnimation("change", 1, 4);
    bars.AddAnimation("finish", 5, 5);
    bars.Write(out, SpriteDataPath("skillBar"));

    // The panel behind the skills screen, 80 x 50 units: the stats on the left, two columns of icons.
    WriteSingleFrame(out, 425, "skill_panel.png", SpriteDataPath("skillPanel"), 640, 400, [](Canvas& c) {
        // Ties the panel's layout to its picture: a new picture size or a new size in units must
        // change this number and the two helpers' offsets.
        const float perUnit = 8.0f; // 640 pixels for 80 units
        // Panel coordinates have their origin in the middle with y up: x(-40) is pixel 0 and x(40)
        // is 640, while y(25) is row 0 and y(-25) is 400.
        auto x = [&](float units) { return (units + 40.0f) * perUnit; };
        auto y = [&](float units) { return (25.0f - units) * perUnit; };
        c.FillRect(Rect{0, 0, 640, 400}, LinearGradient({0, 0}, {0, 400}, Rgb(0x141428, 0.88f), Rgb(0x080810, 0.92f)));
        const Shape border = Subtract(RoundedBox({320, 200}, 312, 192, 12), RoundedBox({320, 200}, 306, 186, 9));
        c.Fill(border, Rgb(0xC89838));
        // Stats box on the left, skills area on the right, description strip at the bottom.
        const Shape stats = RoundedBox({(x(-38.0f) + x(-12.0f)) * 0.5f, (y(22.0f) + y(-20.5f)) * 0.5f},
                                       (x(-12.0f) - x(-38.0f)) * 0.5f, (y(-20.5f) - y(22.0f)) * 0.5f, 8);
        c.Fill(stats, Rgb(0x22203A, 0.8f));
        // RoundedBox takes a centre and half sizes, so opposite edges are averaged and halved. The
        // height is y(-12) less y(22) because the lower edge has the larger row; the other way
        // round it would be negative.
        const Shape skillsArea = RoundedBox({(x(-8.0f) + x(37.0f)) * 0.5f, (y(22.0f) + y(-12.0f)) * 0.5f},
                                            (x(37.0f) - x(-8.0f)) * 0.5f, (y(-12.0f) - y(22.0f)) * 0.5f, 8);
        c.Fill(skillsArea, Rgb(0x22203A, 0.8f));
        // Shares its left and right edges with the skills area and starts 0.8 units below it, a
        // gap of about 6 pixels.
        c.Fill(RoundedBox({(x(-8.0f) + x(37.0f)) * 0.5f, (y(-12.8f) + y(-20.5f)) * 0.5f}, (x(37.0f) - x(-8.0f)) * 0.5f,
                          (y(-20.5f) - y(-12.8f)) * 0.5f, 6),
               Rgb(0x2C2844, 0.85f));
        // The divider stands near the middle of the skills area, which spans -8 to 37, and
        // separates the two columns of icons.
        c.Fill(Capsule({x(14.6f), y(20.0f)}, {x(14.6f), y(-11.0f)}, 1.5f), Rgb(0xC89838, 0.6f));
    });
}

} // namespace

// Each call builds and writes its own pictures and takes nothing from the others, so their order
// does not affect what is drawn.
void GenerateHudSprites(Output& out)
{
    WritePlayerBars(out);
    WriteBossBars(out);
    WritePlayerLogo(out);
    WriteSkillIcons(out);
    WriteSkillBarsAndPanel(out);
}

} // namespace assetgen
