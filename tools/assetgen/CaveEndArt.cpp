// The deep cave's smaller pictures: the Leecher and its bite, Genbu's shots and blast, the rock
// blocks, the torch and its flare, the lock-on and stun marks, the bosses' icons beside their health
// bar and the cut-scene's picture of the burning city.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Generators.h"
#include "MenuPictures.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

// Draws a set of sprites in code and hands each one to the Output. The entry point at the end
// calls one Write function per subject. That function either collects several frames in a
// SpriteSheet, names ranges of them as animations and writes the sheet, or passes one drawing
// lambda to WriteSingleFrame. Drawing is back to front, so the order of fills decides what stays
// visible. Irregular shapes take their variation from Hash instead of a random generator, so a
// rerun gives the same shapes. Animations refer to frames by index, so the order of AddFrame calls
// is part of the data.
constexpr float kPi = 3.14159265358979f;
const Color kOutline = Rgb(0x14101C);

// Turns three integers into a repeatable fraction from 0 to 1, both ends included. Callers pass
// the item's number as one argument, a different constant for each property (position, size,
// height) and a seed for the group, which keeps those properties from moving together. Changing
// any argument redraws the shape that depends on it.
float Hash(int x, int y, int seed)
{
    // The casts come before the multiplications because unsigned arithmetic wraps by definition,
    // while a signed overflow would be undefined. Negative inputs work for the same reason.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    // Shifting high bits down matters because the result keeps only the low 16 bits.
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// The gradient reaches zero alpha at the same radius where the circle ends, so the glow has no
// visible rim. If the two radii differed, the edge would show or the fade would be cut short.
void SoftGlow(Canvas& c, Point centre, float radius, const Color& colour, float alpha)
{
    c.Fill(Circle(centre, radius), RadialGradient(centre, radius, WithAlpha(colour, alpha), WithAlpha(colour, 0.0f)));
}

// The Leecher: a pale cave leech with bat wings and a ring of teeth, drawn in a 128-pixel cell.
struct LeecherPose
{
    float wing = 0.0f;  // -1 down, 1 up
    float mouth = 0.5f; // ring of teeth open
    // Scales the figure about the centre of the cell, with 1 as full size. Outline widths are not
    // scaled, so a small Leecher has relatively heavy lines.
    float grow = 1.0f;  // hatching from nothing
    // Blend from the normal body colour at 0 to red at 1; the wings keep their colour.
    float hurt = 0.0f;
    float fallen = 0.0f; // 1 limp, wings folded
};

// Paints wings, body, belly rings, mouth, teeth and eyes in that order, so the body hides the wing
// roots and the teeth lie over the mouth. Every size comes from the width alone, which assumes a
// square cell. Y grows downward, so a negative offset means up.
void DrawLeecher(Canvas& c, const LeecherPose& p)
{
    const float w = float(c.Width());
    const float s = p.grow;
    const Point centre{w * 0.5f, w * 0.5f};
    const Color body = Mix(Rgb(0xC89AB8), Rgb(0xFF6060), p.hurt);
    const Color wing = Mix(Rgb(0x5A3A6A), Rgb(0x3A3040), p.fallen);
    for (float side : {-1.0f, 1.0f})
    {
        // Positive lift raises the wing tip and fallen pulls it down. In a 128-pixel cell at full
        // size, wing 1 gives a lift of 44.8 and a tip at y 12.8; wing 0 with fallen 1 gives -64
        // and a tip at y 121.6, still inside the cell.
        const float lift = (p.wing * 0.35f - p.fallen * 0.5f) * w * s;
        const Point root = centre + Point{side * w * 0.08f * s, -w * 0.05f * s};
        const Point tip = centre + Point{side * w * 0.42f * s, -lift - w * 0.05f * s};
        // The rear corner follows only 0.3 of the lift, so the wing swings about its root instead
        // of sliding up and down whole. Lift already contains the scale and must not be multiplied
        // by it again.
        const Point trail = centre + Point{side * w * 0.3f * s, w * 0.12f * s - lift * 0.3f};
        c.FillOutlined(Polygon({root, tip, trail}), LinearGradient(root, tip, Shade(wing, 1.3f), Shade(wing, 0.8f)),
                       kOutline, 2.0f);
    }
    const Point tail = centre + Point{-w * 0.05f * s, w * 0.32f * s};
    c.FillOutlined(TaperedCapsule(centre + Point{0, -w * 0.1f * s}, tail, w * 0.17f * s, w * 0.05f * s),
                   RadialGradient(centre + Point{-w * 0.05f, -w * 0.12f}, w * 0.3f * s, Shade(body, 1.25f),
                                  Shade(body, 0.75f)),
                   kOutline, 2.5f);
    // The rings shrink to 0.8 and 0.6 of the first one's radius as they go down, following the
    // taper of the body.
    for (int ring = 0; ring < 3; ++ring)
        c.Fill(Arc(centre + Point{0, w * (0.02f + 0.08f * ring) * s}, w * 0.13f * s * (1.0f - ring * 0.2f), 1.5f,
                   0.3f, kPi - 0.3f),
               WithAlpha(Shade(body, 0.6f), 0.8f));
    const Point mouth = centre + Point{0, -w * 0.16f * s};
    // Even with mouth at 0 a radius of 0.04 of the width remains, about 5 pixels in a 128-pixel
    // cell; at 1 it is 12.8.
    c.FillOutlined(Circle(mouth, w * (0.04f + 0.06f * p.mouth) * s), Rgb(0x501020), kOutline, 2.0f);
    for (int tooth = 0; tooth < 8; ++tooth)
    {
        const float a = tooth * kPi / 4.0f;
        const Point dir{std::cos(a), std::sin(a)};
        // Must stay the same formula as the mouth circle's radius, or the teeth come away from the
        // rim. Each tooth runs from the rim inward to 0.45 of the radius, leaving the middle open.
        const float r = w * (0.04f + 0.06f * p.mouth) * s;
        c.Fill(TaperedCapsule(mouth + dir * r, mouth + dir * (r * 0.45f), 1.8f * s, 0.4f), Rgb(0xFFF6E0));
    }
    // The eyes go out halfway through the fall. The death frames use 1/3, 2/3 and 1, so only the
    // first of them still has eyes.
    if (p.fallen < 0.5f)
        for (float side : {-1.0f, 1.0f})
            c.Fill(Circle(mouth + Point{side * w * 0.1f * s, -w * 0.05f * s}, w * 0.025f * s), Rgb(0xFFE040));
}

// Adds 14 frames to a sheet of 5 by 3 cells: five hatching, four flapping, two hurt, three dying.
// The animation ranges are inclusive and counted by hand, so a frame inserted early shifts each
// range after it.
void WriteLeecher(Output& out)
{
    // "spawn" holds frame 3, where the Leecher leaves its hatching and starts to scout.
    SpriteSheet sheet(7, "leecher.png", 128, 128, 5, 3);
    for (int i = 0; i < 5; ++i)
    {
        LeecherPose p;
        // Gives 0.2, 0.45, 0.7 and 0.95; the fifth value would be 1.2 and is capped at full size.
        p.grow = std::min(1.0f, 0.2f + 0.25f * i);
        p.wing = (i % 2 == 0) ? 0.8f : -0.6f;
        // The lambda refers to this pass's pose and counter, so it is valid only until the pass
        // ends and relies on being drawn within AddFrame.
        sheet.AddFrame(0.1f, [&](Canvas& c) {
            SoftGlow(c, {64, 64}, 60.0f * (1.0f - 0.15f * i), Rgb(0xE0A0FF), 0.5f - 0.1f * i);
            DrawLeecher(c, p);
        });
    }
    sheet.AddAnimation("spawn", 0, 4);
    // Up, middle, down, middle: the last pose leads back into the first, so the flap can repeat
    // without a jump.
    const float flaps[] = {1.0f, 0.3f, -0.8f, 0.3f};
    for (int i = 0; i < 4; ++i)
    {
        LeecherPose p;
        p.wing = flaps[i];
        p.mouth = 0.4f + 0.15f * (i % 2);
        sheet.AddFrame(0.07f, [&](Canvas& c) { DrawLeecher(c, p); });
    }
    sheet.AddAnimation("idle", 5, 8);
    for (int i = 0; i < 2; ++i)
    {
        LeecherPose p;
        // Full red in the first frame, half in the second, so the flash is already fading when the
        // animation ends.
        p.hurt = 1.0f - 0.5f * i;
        p.mouth = 1.0f;
        p.wing = i == 0 ? 1.0f : -1.0f;
        sheet.AddFrame(0.08f, [&](Canvas& c) { DrawLeecher(c, p); });
    }
    sheet.AddAnimation("damaged", 9, 10);
    for (int i = 0; i < 3; ++i)
    {
        LeecherPose p;
        p.fallen = (i + 1) / 3.0f;
        p.mouth = 0.2f;
        sheet.AddFrame(0.15f, [&](Canvas& c) { DrawLeecher(c, p); });
    }
    sheet.AddAnimation("death", 11, 13);
    sheet.Write(out, SpriteDataPath("leecher"));
}

// The bite: two rows of fangs that close on the hero (frame 4), hold, and fade (7 ends it).
void WriteLeecherBite(Output& out)
{
    SpriteSheet sheet(10, "leecher_bite.png", 128, 128, 3, 3);
    // An empty picture, so the bite shows nothing while it is idle. It also puts the eight bite
    // frames at sheet indices 1 to 8, one above the loop counter.
    sheet.AddFrame(1.0f, [](Canvas&) {});
    sheet.AddAnimation("idle", 0, 0);
    // Distance of each row from the middle, as a fraction of the width. At 0.34 the tips are at
    // 0.22 and 0.78 of the height; at 0.02 they are at 0.54 and 0.46, so the rows have passed each
    // other and the jaws look shut.
    const float gaps[] = {0.34f, 0.28f, 0.16f, 0.02f, 0.02f, 0.04f, 0.08f, 0.12f};
    for (int i = 0; i < 8; ++i)
    {
        sheet.AddFrame(0.06f, [&, i](Canvas& c) {
            const float w = float(c.Width());
            // Opaque through the first five frames, then 0.72, 0.44 and 0.16.
            const float fade = i < 5 ? 1.0f : 1.0f - (i - 4) * 0.28f;
            const float gap = gaps[i] * w;
            for (float side : {-1.0f, 1.0f})
            {
                // The sign of side picks the row and also turns the triangles, so the upper fangs
                // point down and the lower ones up.
                const float y = w * 0.5f + side * gap;
                for (int k = 0; k < 5; ++k)
                {
                    const float x = w * (0.2f + 0.15f * k);
                    c.FillOutlined(Polygon({{x - w * 0.06f, y + side * w * 0.08f}, {x + w * 0.06f, y + side * w * 0.08f},
                                            {x, y - side * w * 0.06f}}),
                                   Rgb(0xFFF4E8, fade), Rgb(0x3A0A18, fade), 2.0f);
                }
            }
            // Counters 3 and 4 are the two frames with the smallest gap, so the red flash falls on
            // the closed jaws.
            if (i == 3 || i == 4)
                SoftGlow(c, {w * 0.5f, w * 0.5f}, w * 0.45f, Rgb(0xFF3050), 0.5f);
        });
    }
    sheet.AddAnimation("shoot", 1, 8);
    sheet.Write(out, SpriteDataPath("leecherBite"));
}

// Genbu's shot (580, also the shots' trail) and the beam's blast (581): hot cores in soft halos.
void WriteGenbuShots(Output& out)
{
    // The GenbuBullet record and the EXPLOSIVE particle effect also use number 580, so renumbering
    // it here means changing them too.
    WriteSingleFrame(out, 580, "genbu_shot.png", SpriteDataPath("genbuShot"), 96, 96, [](Canvas& c) {
        const Point centre{48, 48};
        SoftGlow(c, centre, 46.0f, Rgb(0xFF70E0), 0.7f);
        c.Fill(Circle(centre, 20.0f), RadialGradient(centre, 20.0f, Rgb(0xFFFFFF), Rgb(0xFF60D0, 0.6f)));
    });
    WriteSingleFrame(out, 581, "genbu_blast.png", SpriteDataPath("genbuBlast"), 128, 128, [](Canvas& c) {
        const Point centre{64, 64};
        SoftGlow(c, centre, 62.0f, Rgb(0xFF9A30), 0.8f);
        SoftGlow(c, centre, 36.0f, Rgb(0xFFE8A0), 0.9f);
        c.Fill(Circle(centre, 14.0f), Rgb(0xFFFFF4, 0.95f));
    });
}

// A rock block: a chunk of cave stone with cracks, drawn to fill its picture (the record scales it).
void WriteRockBlock(Output& out)
{
    WriteSingleFrame(out, 17, "rock_block.png", SpriteDataPath("rockBlock"), 256, 256, [](Canvas& c) {
        const float w = float(c.Width());
        std::vector<Point> outline;
        for (int k = 0; k < 10; ++k)
        {
            // The angle rises by 36 degrees a step and only the radius is varied, from 0.44 to
            // 0.49 of the width. The corners therefore stay in order around the centre and the
            // outline cannot cross itself.
            const float a = k * kPi / 5.0f + 0.3f;
            const float r = w * (0.44f + 0.05f * Hash(k, 0, 3));
            outline.push_back(Point{w * 0.5f + std::cos(a) * r * 1.05f, w * 0.5f + std::sin(a) * r});
        }
        const Shape rock = Polygon(outline);
        // The grown copy goes down first; the rock then covers all but a 4-pixel rim, which is the
        // outline.
        c.Fill(Grow(rock, 4.0f), kOutline);
        c.Fill(rock, LinearGradient({0, 0}, {w * 0.4f, w}, Rgb(0x8A8090), Rgb(0x3C3444)));
        for (int k = 0; k < 40; ++k)
        {
            const Point spot{w * (0.15f + 0.7f * Hash(k, 1, 5)), w * (0.15f + 0.7f * Hash(k, 2, 5))};
            c.Fill(Circle(spot, 3.0f + 7.0f * Hash(k, 3, 5)), WithAlpha(Rgb(k % 2 ? 0xA8A0B0 : 0x2A2432), 0.35f));
        }
        // The third crack begins at the first one's middle point and passes through the second
        // one's, so the three read as one connected fracture. Move those shared points together.
        const Point cracks[][3] = {{{0.3f, 0.2f}, {0.42f, 0.45f}, {0.36f, 0.7f}},
                                   {{0.7f, 0.3f}, {0.58f, 0.5f}, {0.66f, 0.78f}},
                                   {{0.42f, 0.45f}, {0.58f, 0.5f}, {0.5f, 0.62f}}};
        for (const auto& crack : cracks)
            for (int k = 0; k < 2; ++k)
                c.Fill(Capsule(crack[k] * w, crack[k + 1] * w, 2.5f), Rgb(0x1A1420));
        c.Fill(Arc({w * 0.5f, w * 0.5f}, w * 0.4f, 6.0f, -2.6f, -1.2f), WithAlpha(Rgb(0xD0C8E0), 0.4f));
    });
}

// The torch: a stone brazier, cold ("idle") or burning ("trigger", flames flickering).
void Brazier(Canvas& c, float flame, int flicker)
{
    // Width and height are read separately because the torch's cell is taller than it is wide.
    // Flame switches the fire on and scales only the glow behind it; flicker merely selects a set
    // of hash values.
    const float w = float(c.Width());
    const float h = float(c.Height());
    c.FillOutlined(Polygon({{w * 0.4f, h * 0.95f}, {w * 0.6f, h * 0.95f}, {w * 0.55f, h * 0.62f}, {w * 0.45f, h * 0.62f}}),
                   LinearGradient({w * 0.4f, 0}, {w * 0.6f, 0}, Rgb(0x7A7080), Rgb(0x3A3242)), kOutline, 3.0f);
    c.FillOutlined(Polygon({{w * 0.22f, h * 0.5f}, {w * 0.78f, h * 0.5f}, {w * 0.64f, h * 0.64f}, {w * 0.36f, h * 0.64f}}),
                   LinearGradient({0, h * 0.5f}, {0, h * 0.64f}, Rgb(0x9A8A70), Rgb(0x4A3A2A)), kOutline, 3.0f);
    // The cold brazier gets dark lumps in its bowl and leaves here, so none of the fire below is
    // drawn.
    if (flame <= 0.0f)
    {
        for (int k = 0; k < 4; ++k)
            c.Fill(Circle({w * (0.36f + 0.09f * k), h * 0.49f}, w * 0.05f), Rgb(0x2A2020));
        return;
    }
    SoftGlow(c, {w * 0.5f, h * 0.36f}, w * 0.48f, Rgb(0xFF8A30), 0.45f * flame);
    for (int tongue = 0; tongue < 3; ++tongue)
    {
        const float sway = (Hash(flicker, tongue, 9) - 0.5f) * w * 0.1f;
        const float x = w * (0.38f + 0.12f * tongue);
        // A smaller value is higher up. The middle tongue's tip lies between 0.12 and 0.18 of the
        // height and the outer two between 0.22 and 0.28, so the middle one is always tallest.
        const float top = h * (0.12f + 0.1f * std::abs(tongue - 1) + 0.06f * Hash(flicker, tongue, 4));
        c.Fill(TaperedCapsule({x, h * 0.48f}, {x + sway, top}, w * 0.1f, w * 0.01f),
               LinearGradient({0, h * 0.5f}, {0, top}, Rgb(0xFFE070), Rgb(0xFF4010, 0.8f)));
        // The pale core stops 0.12 of the height lower and sways half as far, which keeps it
        // within the outer tongue.
        c.Fill(TaperedCapsule({x, h * 0.48f}, {x + sway * 0.5f, top + h * 0.12f}, w * 0.05f, w * 0.005f),
               Rgb(0xFFFBE0, 0.9f));
    }
}

// Frame 0 is the cold brazier and the next four pass their counter as the flicker, giving four
// fixed flame shapes. Numbers 102 and 103 are repeated in the Torch and Flare event records and
// have to agree with them.
void WriteTorch(Output& out)
{
    SpriteSheet sheet(102, "torch.png", 128, 192, 5, 1);
    sheet.AddFrame(1.0f, [](Canvas& c) { Brazier(c, 0.0f, 0); });
    sheet.AddAnimation("idle", 0, 0);
    for (int i = 0; i < 4; ++i)
        sheet.AddFrame(0.09f, [i](Canvas& c) { Brazier(c, 1.0f, i); });
    sheet.AddAnimation("trigger", 1, 4);
    sheet.Write(out, SpriteDataPath("torch"));
    // The flare: the warm light a burning torch throws on the rock around it.
    WriteSingleFrame(out, 103, "cave_flare.png", SpriteDataPath("caveFlare"), 256, 256, [](Canvas& c) {
        // A radius of 126 in a picture 128 from centre to edge lets the light fade out before the
        // border, so no square edge shows.
        SoftGlow(c, {128, 128}, 126.0f, Rgb(0xFFA040), 0.7f);
        SoftGlow(c, {128, 128}, 60.0f, Rgb(0xFFE0A0), 0.5f);
    });
}

// The lock-on mark Genbu shows on its weak point, and the stars of a stunned boss.
void WriteMarks(Output& out)
{
    // Drawn in white only; the target particle effect, which uses this number as its texture, sets
    // its own red modulation.
    WriteSingleFrame(out, 107, "target.png", SpriteDataPath("target"), 128, 128, [](Canvas& c) {
        const Point centre{64, 64};
        c.Fill(Ring(centre, 44.0f, 6.0f), Rgb(0xFFFFFF, 0.95f));
        c.Fill(Ring(centre, 24.0f, 3.0f), Rgb(0xFFFFFF, 0.8f));
        for (int k = 0; k < 4; ++k)
        {
            const Point dir{std::cos(k * kPi / 2.0f), std::sin(k * kPi / 2.0f)};
            c.Fill(Capsule(centre + dir * 30.0f, centre + dir * 58.0f, 3.5f), Rgb(0xFFFFFF));
        }
    });
    WriteSingleFrame(out, 23, "stun.png", SpriteDataPath("stun"), 96, 96, [](Canvas& c) {
        std::vector<Point> star;
        for (int k = 0; k < 10; ++k)
        {
            // Ten points alternate between radius 42 and 17 to make a five-pointed star. The
            // quarter turn taken off the angle puts the first tip straight up, at (48, 6).
            const float r = k % 2 == 0 ? 42.0f : 17.0f;
            const float a = k * kPi / 5.0f - kPi / 2.0f;
            star.push_back(Point{48 + std::cos(a) * r, 48 + std::sin(a) * r});
        }
        c.FillOutlined(Polygon(star), RadialGradient({48, 40}, 40.0f, Rgb(0xFFFBD0), Rgb(0xFFC020)), kOutline, 3.0f);
    });
}

// The icons beside a boss's health bar (and on the menu's pictures): a turtle, a masked ogre, a
// shadow with a pale eye, in medallions like the hero's.
void Medallion(Canvas& c, const Color& face)
{
    // Three discs, each smaller than the last, leave a dark rim and a gold band around the face.
    // At 256 pixels the radii are about 120, 113 and 92. The discs are opaque at the centre, so an
    // icon must call this before it draws anything else.
    const float w = float(c.Width());
    const Point centre{w * 0.5f, w * 0.5f};
    c.Fill(Circle(centre, w * 0.47f), kOutline);
    c.Fill(Circle(centre, w * 0.44f), LinearGradient({0, 0}, {0, w}, Rgb(0xE8C060), Rgb(0x8A6420)));
    c.Fill(Circle(centre, w * 0.36f), RadialGradient(centre + Point{-w * 0.1f, -w * 0.1f}, w * 0.45f,
                                                     Shade(face, 1.3f), Shade(face, 0.55f)));
}

// The turtle faces right: the head is drawn after the shell and overlaps its right edge, while the
// orange dot sits at the left edge.
void GenbuIcon(Canvas& c)
{
    const float w = float(c.Width());
    Medallion(c, Rgb(0x2A5A3A));
    c.FillOutlined(Ellipse({w * 0.46f, w * 0.54f}, w * 0.24f, w * 0.16f), Rgb(0x5FA070), kOutline, 3.0f);
    for (int k = 0; k < 3; ++k)
        c.Fill(Circle({w * (0.36f + 0.1f * k), w * 0.5f}, w * 0.04f), Rgb(0x2E5A3A));
    c.FillOutlined(Circle({w * 0.72f, w * 0.52f}, w * 0.08f), Rgb(0x9ABA90), kOutline, 3.0f);
    c.Fill(Circle({w * 0.22f, w * 0.56f}, w * 0.04f), Rgb(0xFFA030));
}

void NamahageIcon(Canvas& c)
{
    const float w = float(c.Width());
    Medallion(c, Rgb(0x6A1A1A));
    c.FillOutlined(Circle({w * 0.5f, w * 0.52f}, w * 0.2f), Rgb(0xD04030), kOutline, 3.0f);
    // One horn is computed and mirrored by side. The tips lie about 0.37 of the width from the
    // centre, just past the face disc's 0.36, so they poke over the gold band.
    for (float side : {-1.0f, 1.0f})
        c.FillOutlined(TaperedCapsule({w * (0.5f + side * 0.12f), w * 0.38f}, {w * (0.5f + side * 0.22f), w * 0.2f},
                                      w * 0.05f, w * 0.01f),
                       Rgb(0xF0E8D0), kOutline, 2.0f);
    c.Fill(Capsule({w * 0.4f, w * 0.6f}, {w * 0.6f, w * 0.6f}, w * 0.03f), Rgb(0xFFFFFF));
}

// The body is almost as dark as the face behind it, so the pale eye, drawn last, is what makes the
// icon readable.
void KurokageIcon(Canvas& c)
{
    const float w = float(c.Width());
    Medallion(c, Rgb(0x201828));
    c.Fill(Ellipse({w * 0.5f, w * 0.55f}, w * 0.18f, w * 0.22f), Rgb(0x08060C));
    c.Fill(Ellipse({w * 0.5f, w * 0.48f}, w * 0.08f, w * 0.04f), Rgb(0xE0F0FF));
}

void WriteBossIcons(Output& out)
{
    // The title screen's intro pops the same icons in among pictures of its own.
    SpriteSheet sheet(412, "boss_icons.png", 256, 256, 4, 2);
    // These eight calls fill the 4 by 2 sheet, and their order fixes the indices used by the
    // animations below. Frame 0 serves both "idle" and "miniGenbu". To add a picture, append it
    // and enlarge the grid.
    sheet.AddFrame(1.0f, GenbuIcon);
    sheet.AddFrame(1.0f, NamahageIcon);
    sheet.AddFrame(1.0f, KurokageIcon);
    sheet.AddFrame(1.0f, DrawMenuScanvenger);
    sheet.AddFrame(1.0f, DrawMenuCave);
    sheet.AddFrame(1.0f, DrawMenuCat);
    sheet.AddFrame(1.0f, DrawMenuHero);
    sheet.AddFrame(1.0f, DrawMenuHeroPortrait);
    sheet.AddAnimation("idle", 0, 0);
    sheet.AddAnimation("miniGenbu", 0, 0);
    sheet.AddAnimation("miniNamahage", 1, 1);
    sheet.AddAnimation("miniKurokage", 2, 2);
    sheet.AddAnimation("miniScanvenger", 3, 3);
    sheet.AddAnimation("miniBg", 4, 4);
    sheet.AddAnimation("miniCat", 5, 5);
    sheet.AddAnimation("miniDaro", 6, 6);
    sheet.AddAnimation("miniDaroPortrait", 7, 7);
    sheet.Write(out, SpriteDataPath("bossIcons"));
}

// The closing picture: a city on the plain beyond the mountain, burning under a red sky, seen from
// the cave's mouth.
void WriteBurningCity(Output& out)
{
    WriteSingleFrame(out, 202, "burning_city.png", SpriteDataPath("burningCity"), 1024, 778, [](Canvas& c) {
        const float w = float(c.Width());
        const float h = float(c.Height());
        // Sky, smoke, glow, towers and cave rock are painted from far to near, each covering part
        // of what came before.
        c.FillRect(Rect{0, 0, w, h}, LinearGradient({0, 0}, {0, h * 0.7f}, Rgb(0x2A0A18), Rgb(0xE0602A)));
        // Billowing smoke rising from the blast, lit orange from below.
        const Point blast{w * 0.55f, h * 0.6f};
        for (int k = 0; k < 40; ++k)
        {
            // One value drives height, spread, size and tint together. At 0 a puff sits at 0.6 of
            // the height, within 0.075 of the width from the blast's axis; at 1 it is at 0.15, up
            // to 0.3 away and larger, which shapes the column like a plume.
            const float rise = Hash(k, 2, 21);
            const float x = w * (0.55f + (Hash(k, 0, 21) - 0.5f) * (0.15f + 0.45f * rise));
            const float r = w * (0.04f + 0.07f * Hash(k, 1, 21)) * (0.6f + rise);
            const float y = h * (0.6f - 0.45f * rise);
            c.Fill(Circle({x, y}, r), RadialGradient({x, y - r * 0.3f}, r, Rgb(0x40242C, 0.5f),
                                                     Mix(Rgb(0x40242C, 0.0f), Rgb(0xC05020, 0.0f), 1.0f - rise)));
        }
        // Laid over the smoke so the fire brightens the puffs near it; the towers come later and
        // stay black.
        SoftGlow(c, blast, w * 0.42f, Rgb(0xFFB040), 0.75f);
        SoftGlow(c, blast, w * 0.14f, Rgb(0xFFF6D0), 0.95f);
        // The skyline: towers of many heights, black against the fire, some alight.
        for (int k = 0; k < 34; ++k)
        {
            const float left = w * (0.05f + 0.027f * k);
            // Towers start every 0.027 of the width and are 0.018 to 0.03 wide, so some overlap
            // and others leave gaps where the fire shows through.
            const float width = w * (0.018f + 0.012f * Hash(k, 3, 22));
            const float top = h * (0.42f + 0.22f * Hash(k, 4, 22));
            c.FillRect(Rect{left, top, left + width, h * 0.78f}, Solid(Rgb(0x140A10)));
            // The hash decides per tower, so the same towers burn on each run. The flame leans
            // between 0.3 and 0.7 of the tower's width.
            if (Hash(k, 7, 22) > 0.6f)
                c.Fill(TaperedCapsule({left + width * 0.5f, top + 2.0f}, {left + width * (0.3f + 0.4f * Hash(k, 8, 22)),
                                                                           top - h * 0.06f},
                                      width * 0.45f, 1.0f),
                       LinearGradient({0, top}, {0, top - h * 0.06f}, Rgb(0xFFE080), Rgb(0xFF4010, 0.6f)));
            for (int win = 0; win < 5; ++win)
                if (Hash(k, win, 23) > 0.55f)
                    c.FillRect(Rect{left + width * 0.3f, top + h * (0.03f + 0.04f * win), left + width * 0.6f,
                                    top + h * (0.05f + 0.04f * win)},
                               Solid(Rgb(0xFFB050, 0.9f)));
        }
        // The cave's mouth framing the view, dark rock at the edges.
        c.Fill(Polygon({{0, h}, {0, 0}, {w * 0.12f, 0}, {w * 0.06f, h * 0.4f}, {w * 0.1f, h * 0.75f}, {w * 0.3f, h * 0.82f},
                        {w * 0.7f, h * 0.8f}, {w * 0.92f, h * 0.7f}, {w * 0.9f, h * 0.3f}, {w * 0.85f, 0}, {w, 0}, {w, h}}),
               LinearGradient({0, h * 0.7f}, {0, h}, Rgb(0x2A2230), Rgb(0x0A080E)));
        // The brow of the cave comes last and closes the top of the frame between the two rock
        // sides.
        c.Fill(Polygon({{0, 0}, {w, 0}, {w * 0.85f, h * 0.08f}, {w * 0.5f, h * 0.12f}, {w * 0.15f, h * 0.07f}}),
               Rgb(0x1A1420));
    });
}

} // namespace

// The one function here visible outside the file. Each call writes pictures of its own and shares
// nothing with the others but the Output.
void GenerateCaveEndArt(Output& out)
{
    WriteLeecher(out);
    WriteLeecherBite(out);
    WriteGenbuShots(out);
    WriteRockBlock(out);
    WriteTorch(out);
    WriteMarks(out);
    WriteBossIcons(out);
    WriteBurningCity(out);
}

} // namespace assetgen
