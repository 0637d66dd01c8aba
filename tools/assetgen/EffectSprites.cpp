// Effect pictures: particle glows (each particle is drawn with its whole texture), the souls, the
// sword swings and hit sparks, the level-up burst, the web, the shadow and the screen-wide overlays.
#include <algorithm>
#include <cmath>

#include "Generators.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

// Paints effect pictures from geometric shapes and per-pixel colour functions, then hands each to
// the Output with a texture type number, a png name and a data path. Glow, SoulWisp and SwingArc
// each paint one cell, while the Write functions pick colours, sizes and animation progress and
// either call them or paint inline. Still pictures go through WriteSingleFrame. Animated ones fill
// a SpriteSheet in a fixed order: add frames, name ranges of their indices as animations, then
// write the sheet. Pixel y grows downward throughout, so a rising angle turns clockwise on screen.
constexpr float kPi = 3.14159265358979f;

// A soft round glow: a bright core fading to nothing at the cell's edge.
void Glow(Canvas& c, const Color& colour, float core)
{
    const Point centre{c.Width() * 0.5f, c.Height() * 0.5f};
    // The radius comes from the width alone, so the glow fills its cell only when the cell is
    // square, as the 64 by 64 callers make it.
    const float radius = c.Width() * 0.5f;
    c.Fill(Circle(centre, radius), [=](Point p) {
        const float t = std::min(1.0f, Length(p - centre) / radius);
        // Squaring makes the halo flatten out as it nears zero, so no rim shows at the cell's
        // edge: 0.25 halfway out, 0.01 at nine tenths.
        const float halo = (1.0f - t) * (1.0f - t);
        // The hot spot ends at the share "core" of the radius, which must be above zero because it
        // divides. With 0.18 in a 64 pixel cell, the whitening stops 5.8 pixels from the centre.
        const float hot = std::max(0.0f, 1.0f - t / core);
        return Color{colour.r + (1.0f - colour.r) * hot, colour.g + (1.0f - colour.g) * hot,
                     colour.b + (1.0f - colour.b) * hot, std::min(1.0f, halo + hot)};
    });
}

// A soul: a flame-shaped wisp with a white-hot heart, pointing up.
void SoulWisp(Canvas& c, const Color& colour)
{
    const float w = float(c.Width());
    // The centre sits below the middle to leave room for the tip: in a 96 pixel cell it lies at y
    // 55.7 and the tip at 9.6.
    const Point centre{w * 0.5f, w * 0.58f};
    c.Fill(Circle(centre, w * 0.48f), RadialGradient(centre, w * 0.48f, WithAlpha(colour, 0.55f), WithAlpha(colour, 0.0f)));
    // A round base joined to a jagged top with a tall left tongue and a shorter right one. The
    // polygon's lower corners lie 0.199 w from the centre, just inside the circle's 0.2 w, so no
    // corner sticks out at the join.
    const Shape flame = Union(Circle(centre, w * 0.2f),
                              Polygon({{centre.x - w * 0.19f, centre.y - w * 0.06f}, {centre.x - w * 0.04f, w * 0.1f},
                                       {centre.x + w * 0.05f, w * 0.2f}, {centre.x + w * 0.12f, w * 0.16f},
                                       {centre.x + w * 0.19f, centre.y - w * 0.06f}}));
    // The darker, grown flame goes down first, so that only its outer 0.03 w remains visible as a
    // rim once the flame covers it.
    c.Fill(Grow(flame, w * 0.03f), WithAlpha(Shade(colour, 0.6f), 0.9f));
    c.Fill(flame, LinearGradient({0, w * 0.1f}, {0, centre.y + w * 0.2f}, Shade(colour, 1.2f), colour));
    c.Fill(Circle(centre + Point{0, w * 0.02f}, w * 0.09f),
           RadialGradient(centre, w * 0.1f, Rgb(0xFFFFFF), WithAlpha(Mix(colour, Rgb(0xFFFFFF), 0.6f), 0.6f)));
}

// A crescent of light sweeping from "from" to "to" (pixel angles, either way round): thick in its middle,
// sharp at both tips, its outer edge on a circle. progress runs over the animation: the head leads,
// the tail follows and the last frames fade.
void SwingArc(Canvas& c, float from, float to, float progress, float radiusShare, float thicknessShare)
{
    const Point centre{c.Width() * 0.5f, c.Height() * 0.5f};
    const float radius = c.Width() * radiusShare;
    const float thickness = c.Width() * thicknessShare;
    // "from" and "to" must differ, since the sweep divides below, and lie no more than a full turn
    // apart, since the wrapped angle cannot exceed one.
    const float sweep = std::fabs(to - from);
    const float direction = to > from ? 1.0f : -1.0f;
    // The head arrives at two thirds of the animation, and the tail leaves only after progress
    // 0.53. Over five frames the head stands at 0.3, 0.6, 0.9, 1, 1 and the tail at 0, 0, 0.1,
    // 0.4, 0.7, so the crescent grows, then shrinks towards its end.
    const float head = std::min(1.0f, progress * 1.5f);
    const float tail = std::clamp(progress * 1.5f - 0.8f, 0.0f, 0.9f);
    // Starts from 1 at progress 0.75, so the fade has no jump, and ends at 0.35: the last frame is
    // faint but still visible.
    const float fade = progress > 0.75f ? 0.35f + 0.65f * (1.0f - progress) / 0.25f : 1.0f;
    const Shape band{[=](Point p) {
                         const Point d = p - centre;
                         float rel = (std::atan2(d.y, d.x) - from) * direction;
                         // fmod keeps the sign of its input, so a turn is added and the remainder
                         // taken again to land in 0 to 2 pi. Without it the spin would lose its
                         // second half: a pixel at angle -1 becomes 5.28, which is 0.87 of the
                         // 6.08 sweep.
                         rel = std::fmod(std::fmod(rel, 2.0f * kPi) + 2.0f * kPi, 2.0f * kPi);
                         const float u = rel / sweep;
                         // Outside the lit span, a huge distance keeps the pixel out of the shape.
                         if (u < tail || u > head)
                             return 1e6f;
                         const float local = (u - tail) / std::max(1e-3f, head - tail);
                         // The sine is zero at tail and head and one midway, which gives the sharp
                         // tips and the thick middle.
                         const float width = thickness * std::sin(kPi * std::clamp(local, 0.0f, 1.0f));
                         const float r = Length(d);
                         // Negative between the two edges. Only the inner edge moves with the
                         // width, so the outer one stays on the circle.
                         return std::max(r - radius, radius - width - r);
                     },
                     Rect{0, 0, float(c.Width()), float(c.Height())}};
    c.Fill(band, [=](Point p) {
        const Point d = p - centre;
        float rel = (std::atan2(d.y, d.x) - from) * direction;
        rel = std::fmod(std::fmod(rel, 2.0f * kPi) + 2.0f * kPi, 2.0f * kPi);
        // The fill gets only the point, so the angle is worked out again exactly as in the band; a
        // change to one must be made in both.
        const float local = (rel / sweep - tail) / std::max(1e-3f, head - tail);
        const float rim = std::clamp(1.0f - (radius - Length(d)) / thickness, 0.0f, 1.0f);
        // Light gathers towards the head and the outer rim: full strength where both meet, about
        // 0.14 of it at the tail's inner side.
        const float a = fade * (0.3f + 0.7f * local) * (0.45f + 0.55f * rim);
        return Color{0.8f + 0.2f * rim, 0.9f + 0.1f * rim, 1.0f, std::min(1.0f, a)};
    });
}

void WriteSwingEffects(Output& out)
{
    // 22 of the 24 cells are used: one empty idle frame, three slices of five frames and a spin of
    // six.
    SpriteSheet sheet(37, "slash_swing.png", 192, 192, 6, 4);
    sheet.AddFrame(1.0f, [](Canvas&) {});
    sheet.AddAnimation("idle", 0, 0);
    struct Swing
    {
        const char* name;
        // The order of the two angles sets the direction: upSlice falls from 1.3 to -1.9, so it
        // turns anticlockwise from below, through the right, to the top.
        float from;
        float to;
        int frames;
    };
    // Pixel angles (y down): 0 points forward (right), -pi/2 up.
    const Swing swings[] = {
        {"sideSlice", -2.2f, 0.9f, 5},
        {"upSlice", 1.3f, -1.9f, 5},
        {"downSlice", -1.9f, 1.4f, 5},
        {"spinSlice", 0.0f, 2.0f * kPi - 0.2f, 6},
    };
    for (const Swing& s : swings)
    {
        int first = -1;
        for (int i = 0; i < s.frames; ++i)
        {
            // Counting from one avoids an empty first frame, as progress 0 would leave the head at
            // the start, and makes the last frame exactly 1.
            const float progress = (i + 1.0f) / s.frames;
            // The painter holds progress by reference, so it has to run before this pass of the
            // loop ends.
            const int frame =
                sheet.AddFrame(0.04f, [&](Canvas& cell) { SwingArc(cell, s.from, s.to, progress, 0.44f, 0.16f); });
            if (first < 0)
                first = frame;
        }
        sheet.AddAnimation(s.name, first, first + s.frames - 1);
    }
    sheet.Write(out, SpriteDataPath("slashSwing"));
}

void WriteHitSparks(Output& out)
{
    SpriteSheet sheet(544, "hit_spark.png", 128, 128, 4, 3);
    sheet.AddFrame(1.0f, [](Canvas&) {});
    sheet.AddAnimation("idle", 0, 0);
    // "slice" is stretched tall and thin by its owner: a bright streak that flashes and narrows.
    for (int i = 0; i < 4; ++i)
    {
        // The half-width shrinks from 0.22 to 0.085 of the cell while alpha drops from 1 to 0.4.
        const float width = 0.22f - 0.045f * i;
        const float alpha = 1.0f - 0.2f * i;
        sheet.AddFrame(0.03f, [&](Canvas& c) {
            const float w = float(c.Width());
            const Shape streak = Polygon({{w * 0.5f, 2}, {w * (0.5f + width), w * 0.5f}, {w * 0.5f, w - 2},
                                          {w * (0.5f - width), w * 0.5f}});
            c.Fill(streak, LinearGradient({w * (0.5f - width), 0}, {w * 0.5f, 0}, Rgb(0x9FD8FF, 0.3f * alpha),
                                          Rgb(0xFFFFFF, alpha)));
            c.Fill(Polygon({{w * 0.5f, w * 0.08f}, {w * (0.5f + width * 0.35f), w * 0.5f}, {w * 0.5f, w * 0.92f},
                            {w * (0.5f - width * 0.35f), w * 0.5f}}),
                   Rgb(0xFFFFFF, alpha));
        });
    }
    // These fixed ranges count on the empty frame 0 and the loop lengths; adding a frame here
    // shifts downSlice too.
    sheet.AddAnimation("slice", 1, 4);
    // "downSlice": a star burst that opens and fades.
    for (int i = 0; i < 5; ++i)
    {
        const float t = (i + 1) / 5.0f;
        sheet.AddFrame(0.035f, [&](Canvas& c) {
            const float w = float(c.Width());
            const Point centre{w * 0.5f, w * 0.5f};
            const float alpha = 1.0f - t * 0.8f;
            // Subtracting from 1.2 rather than 1 leaves the ring about 1.3 pixels of thickness in
            // the last frame, where t is 1.
            c.Fill(Ring(centre, w * (0.1f + 0.3f * t), w * 0.05f * (1.2f - t)), Rgb(0xD8F0FF, alpha));
            for (int ray = 0; ray < 8; ++ray)
            {
                // The 0.3 tilt keeps the eight rays off the horizontal and vertical axes.
                const float a = ray * kPi / 4.0f + 0.3f;
                const Point dir{std::cos(a), std::sin(a)};
                c.Fill(TaperedCapsule(centre + dir * (w * 0.08f * t), centre + dir * (w * (0.18f + 0.28f * t)),
                                      w * 0.035f, w * 0.005f),
                       Rgb(0xFFFFFF, alpha));
            }
            // The extra pixel keeps a dot in the last frame, when the rest of the radius is zero.
            c.Fill(Circle(centre, w * 0.09f * (1.0f - t) + 1.0f), Rgb(0xFFFFFF, alpha));
        });
    }
    sheet.AddAnimation("downSlice", 5, 9);
    sheet.Write(out, SpriteDataPath("hitSpark"));
}

void WriteLevelUpBurst(Output& out)
{
    // Unlike the swings and sparks, this sheet has no empty frame: its idle animation is the burst
    // itself and fills all eight cells.
    SpriteSheet sheet(20, "level_up.png", 192, 192, 4, 2);
    for (int i = 0; i < 8; ++i)
    {
        const float t = (i + 1) / 8.0f;
        sheet.AddFrame(0.06f, [&](Canvas& c) {
            const float w = float(c.Width());
            const Point centre{w * 0.5f, w * 0.5f};
            // Full strength through frame 3, then down to 0.05 in the last frame.
            const float alpha = t < 0.6f ? 1.0f : (1.0f - t) / 0.4f + 0.05f;
            c.Fill(Circle(centre, w * 0.48f),
                   RadialGradient(centre, w * 0.48f * t + 1.0f, Rgb(0xFFF4B0, 0.6f * alpha), Rgb(0xFFC030, 0.0f)));
            for (int ray = 0; ray < 12; ++ray)
            {
                // The rays turn by 0.525 over the eight frames, almost exactly the pi/6 gap
                // between neighbours.
                const float a = ray * kPi / 6.0f + t * 0.6f;
                const Point dir{std::cos(a), std::sin(a)};
                const float inner = w * (0.06f + 0.2f * t);
                const float outer = w * (0.16f + 0.3f * t);
                c.Fill(TaperedCapsule(centre + dir * inner, centre + dir * outer, w * 0.03f, w * 0.004f),
                       Rgb(0xFFE680, alpha));
            }
            c.Fill(Ring(centre, w * (0.08f + 0.36f * t), w * 0.04f * (1.1f - t)), Rgb(0xFFFFFF, alpha));
        });
    }
    sheet.AddAnimation("idle", 0, 7);
    sheet.Write(out, SpriteDataPath("levelUp"));
}

void WriteStruggle(Output& out)
{
    // Drawn 18 x 5 units over the caught player: strands stretched across, trembling frame to frame.
    SpriteSheet sheet(36, "struggle.png", 288, 80, 2, 2);
    for (int i = 0; i < 4; ++i)
    {
        sheet.AddFrame(0.08f, [&](Canvas& c) {
            const float w = float(c.Width());
            const float h = float(c.Height());
            for (int k = 0; k < 7; ++k)
            {
                // Left ends step down while right ends step up, so the strands cross near the
                // middle. The left jitter follows parity and the right one a cycle of three, which
                // stops both ends from moving in lockstep.
                const float y0 = h * (0.15f + 0.1f * k) + ((i + k) % 2 ? 2.0f : -2.0f);
                const float y1 = h * (0.85f - 0.1f * k) + ((i + k) % 3 ? -2.0f : 2.0f);
                c.Fill(Capsule({w * 0.12f + 4.0f * k, y0}, {w * 0.88f - 4.0f * k, y1}, 1.3f), Rgb(0xF0F0F8, 0.85f));
            }
            for (int k = 0; k < 5; ++k)
            {
                // Whole upright strands hop 6 pixels sideways between frames, while their lower
                // ends lean the other way each time.
                const float x = w * (0.25f + 0.125f * k) + (i % 2 ? 3.0f : -3.0f);
                c.Fill(Capsule({x, h * 0.1f}, {x + ((k + i) % 2 ? 8.0f : -8.0f), h * 0.9f}, 1.1f), Rgb(0xE0E4F0, 0.8f));
            }
        });
    }
    sheet.AddAnimation("idle", 0, 3);
    sheet.Write(out, SpriteDataPath("struggle"));
}

void WriteParticleGlows(Output& out)
{
    struct Glowing
    {
        int type;
        const char* file;
        unsigned colour;
    };
    const Glowing glows[] = {
        {500, "soulParticleSword", 0xFF5A30},  {501, "soulParticleShield", 0x40DCFF},
        {502, "soulParticleHealth", 0x5CFF6C}, {503, "soulParticleSpeed", 0xFFE040},
        {504, "soulParticleRevive", 0xFFF0C0}, {505, "soulParticleDemon", 0xC040FF},
        {421, "xpOrb", 0x7CFFE0},
    };
    for (const Glowing& g : glows)
    {
        WriteSingleFrame(out, g.type, std::string(g.file) + ".png", SpriteDataPath(g.file), 64, 64,
                         [&](Canvas& c) { Glow(c, Rgb(g.colour), 0.18f); });
    }
    // Types 540 to 546 leave out 544, which the hit sparks take.
    struct Soul
    {
        int type;
        const char* file;
        unsigned colour;
    };
    // The soul types' pictures: held souls beside the health bar, and the buff particles.
    const Soul souls[] = {
        {540, "swordParticle", 0xFF4A3A},  {541, "shieldParticle", 0x3AC8FF}, {542, "healParticle", 0x48F060},
        {543, "speedParticle", 0xFFD830},  {545, "reviveParticle", 0xFFE8A0}, {546, "demonParticle", 0xB030F0},
    };
    for (const Soul& s : souls)
    {
        WriteSingleFrame(out, s.type, std::string(s.file) + ".png", SpriteDataPath(s.file), 96, 96,
                         [&](Canvas& c) { SoulWisp(c, Rgb(s.colour)); });
    }
}

void WriteOverlays(Output& out)
{
    WriteSingleFrame(out, 6, "fade_black.png", SpriteDataPath("fadeScreen"), 16, 16,
                     [](Canvas& c) { c.FillRect(Rect{0, 0, 16, 16}, Solid(Rgb(0x000000))); });
    WriteSingleFrame(out, 402, "red_box.png", SpriteDataPath("redBox"), 16, 16,
                     [](Canvas& c) { c.FillRect(Rect{0, 0, 16, 16}, Solid(Rgb(0xFF2020))); });
    // Texture type 999 is never drawn; its description exists so lookups of it find a valid one.
    WriteSingleFrame(out, 999, "nil.png", SpriteDataPath("nil"), 4, 4, [](Canvas&) {});
    // Drawn 80 units wide and 85 tall (bars off screen) to 50 tall (bars in): each bar is 13 % of the
    // picture, so it covers 6.5 units of the 50 when in and lies beyond the edge when out.
    WriteSingleFrame(out, 409, "cinematic_bars.png", SpriteDataPath("cinematicBars"), 64, 256, [](Canvas& c) {
        const float h = float(c.Height());
        // Rect takes its right and bottom edges, not a width and height, which is why the lower
        // bar ends in h.
        c.FillRect(Rect{0, 0, 64, h * 0.13f}, Solid(Rgb(0x000000)));
        c.FillRect(Rect{0, h * 0.87f, 64, h}, Solid(Rgb(0x000000)));
    });
    // Low health: a red vignette over the whole screen, clear in the middle.
    WriteSingleFrame(out, 50, "fake_blood.png", SpriteDataPath("fakeBlood"), 512, 320, [](Canvas& c) {
        const Point centre{256.0f, 160.0f};
        c.FillRect(Rect{0, 0, 512, 320}, [=](Point p) {
            const float dx = (p.x - centre.x) / 256.0f;
            const float dy = (p.y - centre.y) / 160.0f;
            // Distance is scaled to the picture's half sizes, so it is 1 at the middle of each
            // side and 1.41 in the corners. The tint starts at 0.55; alpha reaches about 0.53 at
            // the sides and its full 0.95 in the corners.
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp((d - 0.55f) / 0.6f, 0.0f, 1.0f);
            return Color{0.55f + 0.2f * a, 0.0f, 0.02f, a * a * 0.95f};
        });
        for (int i = 0; i < 9; ++i)
        {
            const float x = 30.0f + i * 56.0f + (i % 3) * 7.0f;
            // This is the y of the drip's lower end, not its length, as drips start above the
            // picture to hide their round tops. The remainder varies them repeatably: 26, 63, 60,
            // 57 for the first four.
            const float length = 26.0f + (i * 37 % 40);
            c.Fill(TaperedCapsule({x, -4.0f}, {x + 2.0f, length}, 9.0f - (i % 3), 3.0f), Rgb(0x8A0010, 0.85f));
        }
    });
    WriteSingleFrame(out, 29, "shadow.png", SpriteDataPath("shadow"), 128, 64, [](Canvas& c) {
        c.Fill(Ellipse({64, 32}, 62, 30), [](Point p) {
            // The squared distance reaches 1 on the ellipse's rim, so the shadow fades to nothing
            // there; halfway out its alpha is 0.375.
            const float dx = (p.x - 64.0f) / 62.0f;
            const float dy = (p.y - 32.0f) / 30.0f;
            return Rgb(0x000000, 0.5f * std::max(0.0f, 1.0f - (dx * dx + dy * dy)));
        });
    });
    // Texture type 1: the moon of the first level, and the placeholder every soul starts with.
    WriteSingleFrame(out, 1, "moon.png", SpriteDataPath("moon"), 256, 256, [](Canvas& c) {
        const Point centre{128, 128};
        // The halo must come before the opaque disc, which covers its middle; the craters follow,
        // translucent so the disc's shading shows through.
        c.Fill(Circle(centre, 127), RadialGradient(centre, 127, Rgb(0xFFF8E0, 0.5f), Rgb(0xFFF0C0, 0.0f)));
        c.Fill(Circle(centre, 80), LinearGradient({70, 60}, {190, 200}, Rgb(0xFFFDF0), Rgb(0xD8D0B8)));
        c.Fill(Circle({105, 110}, 16), Rgb(0xC8C0A8, 0.7f));
        c.Fill(Circle({150, 150}, 11), Rgb(0xC8C0A8, 0.6f));
        c.Fill(Circle({148, 96}, 8), Rgb(0xC8C0A8, 0.6f));
    });
}

} // namespace

void GenerateEffectSprites(Output& out)
{
    // Each writer builds its own pictures and uses no result of another.
    WriteSwingEffects(out);
    WriteHitSparks(out);
    WriteLevelUpBurst(out);
    WriteStruggle(out);
    WriteParticleGlows(out);
    WriteOverlays(out);
}

} // namespace assetgen
