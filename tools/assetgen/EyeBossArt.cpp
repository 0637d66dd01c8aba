// The flying eye of the city (texture type 48) and its pieces: the pupil that looks about (49), the
// laser's beam (59), a star shot striking the ground (60). Drawn in the hero's style: dark ink
// outlines, parts lit from above.
//
// The eye's picture stands for its whole 11.5-unit quad: a bloodshot ball with a glowing violet iris
// and no pupil of its own; its particle cloud is drawn from this picture too. The pupil's 10-unit quad
// holds a slit that fits in the iris.
// The beam's cell is the 280 x 12.25 quad the laser fires: its source flares at the left end (the
// game mirrors it so the source sits at the eye, on the right). "idle" is an empty frame, "fastBeam"
// 1-6 flashes across and dies.
// The star shot's cell is its 35 x 35 quad; the ground it strikes lies 10.5 units below the centre.
// "idle" is an empty frame, "shoot" 1-6 drops a pillar of light and bursts on the ground.
#include <algorithm>
#include <cmath>

#include "CaveRock.h"
#include "EnemyFigure.h"
#include "Generators.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

constexpr float kPi = 3.14159265358979f;

const Color kInk = InkColour();
const Color kSclera = Rgb(0xE8C8C8);
const Color kScleraShade = Rgb(0x9A4A5A);
const Color kVein = Rgb(0xB01830);
const Color kIris = Rgb(0x8A3CE0);
const Color kIrisGlow = Rgb(0xE0A0FF);
const Color kIrisDeep = Rgb(0x2A0A4A);
const Color kBeamCore = Rgb(0xFFF4FF);
const Color kBeamGlow = Rgb(0xD050FF);

void DrawEye(Canvas& c, float pulse)
{
    const float w = float(c.Width());
    const Point centre{w * 0.5f, w * 0.5f};
    const float r = w * 0.44f;
    // A dark halo the cloud of copies blends into.
    c.Fill(Circle(centre, r * 1.12f), RadialGradient(centre, r * 1.12f, Rgb(0x6A1040, 0.6f), Rgb(0x300020, 0.0f)));
    c.FillOutlined(Circle(centre, r), RadialGradient(Point{centre.x - r * 0.25f, centre.y - r * 0.3f}, r * 1.3f, kSclera, kScleraShade),
                   kInk, w * 0.018f);
    // Veins creeping in from the rim, thicker as the eye pulses.
    for (int k = 0; k < 11; ++k)
    {
        const float a = k * 2.0f * kPi / 11.0f + 0.3f * Hash(k, 1, 481);
        Point p = centre + Point{std::cos(a), std::sin(a)} * (r * 0.97f);
        float heading = a + kPi;
        for (int s = 0; s < 4; ++s)
        {
            heading += (Hash(k, s + 2, 482) - 0.5f) * 0.9f;
            const Point q = p + Point{std::cos(heading), std::sin(heading)} * (r * 0.12f);
            c.Fill(Capsule(p, q, w * (0.008f + 0.004f * pulse) * (1.0f - s * 0.2f)), WithAlpha(kVein, 0.8f));
            p = q;
        }
    }
    // The iris: a glowing ring around a deep centre, where the separate pupil sits.
    const float ir = r * 0.52f;
    c.Fill(Circle(centre, ir * (1.25f + 0.1f * pulse)),
           RadialGradient(centre, ir * (1.25f + 0.1f * pulse), WithAlpha(kIrisGlow, 0.5f + 0.3f * pulse), WithAlpha(kIris, 0.0f)));
    c.FillOutlined(Circle(centre, ir), RadialGradient(centre, ir, kIrisDeep, kIris), kInk, w * 0.012f);
    for (int k = 0; k < 16; ++k)
    {
        const float a = k * 2.0f * kPi / 16.0f;
        const Point a0 = centre + Point{std::cos(a), std::sin(a)} * (ir * 0.45f);
        const Point a1 = centre + Point{std::cos(a), std::sin(a)} * (ir * 0.92f);
        c.Fill(Capsule(a0, a1, w * 0.006f), WithAlpha(kIrisGlow, 0.35f + 0.25f * pulse));
    }
    // A wet highlight up and to the left.
    c.Fill(Ellipse(Point{centre.x - r * 0.45f, centre.y - r * 0.5f}, r * 0.16f, r * 0.09f), Rgb(0xFFFFFF, 0.75f));
}

void DrawPupil(Canvas& c)
{
    const float w = float(c.Width());
    const Point centre{w * 0.5f, w * 0.5f};
    c.FillOutlined(Ellipse(centre, w * 0.07f, w * 0.17f), RadialGradient(centre, w * 0.17f, Rgb(0x1A0010), Rgb(0x000000)),
                   Rgb(0x5A1070), w * 0.015f);
    c.Fill(Circle(Point{centre.x - w * 0.02f, centre.y - w * 0.08f}, w * 0.022f), Rgb(0xFFFFFF, 0.9f));
}

void DrawBeam(Canvas& c, float width, float brightness)
{
    if (width <= 0.0f)
        return;
    const float w = float(c.Width());
    const float h = float(c.Height());
    const float mid = h * 0.5f;
    const float half = h * 0.46f * width;
    c.Fill(RoundedBox(Point{w * 0.5f, mid}, w * 0.5f, half, half),
           LinearGradient(Point{0.0f, mid - half}, Point{0.0f, mid}, WithAlpha(kBeamGlow, 0.0f), WithAlpha(kBeamGlow, 0.8f * brightness)));
    c.Fill(RoundedBox(Point{w * 0.5f, mid}, w * 0.5f, half * 0.45f, half * 0.45f), WithAlpha(kBeamCore, brightness));
    // The source's flare.
    c.Fill(Circle(Point{h * 0.6f, mid}, h * 0.6f * width),
           RadialGradient(Point{h * 0.6f, mid}, h * 0.6f * width, WithAlpha(kBeamCore, brightness), WithAlpha(kBeamGlow, 0.0f)));
}

void DrawStarStrike(Canvas& c, float t)
{
    const float w = float(c.Width());
    const float unit = w / 35.0f;
    const Point ground{w * 0.5f, w * 0.5f + 10.5f * unit};
    const float fade = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
    // The pillar comes down in the first frames, then widens and fades.
    const float bottom = std::min(1.0f, t * 3.0f) * ground.y;
    const float half = unit * (1.5f + 3.5f * t);
    c.Fill(RoundedBox(Point{ground.x, bottom * 0.5f}, half, bottom * 0.5f, half * 0.5f),
           LinearGradient(Point{0.0f, 0.0f}, Point{0.0f, bottom}, WithAlpha(kBeamGlow, 0.0f), WithAlpha(kBeamGlow, 0.85f * fade)));
    c.Fill(RoundedBox(Point{ground.x, bottom * 0.5f}, half * 0.35f, bottom * 0.5f, half * 0.2f), WithAlpha(kBeamCore, fade));
    if (t > 0.3f)
    {
        const float burst = (t - 0.3f) / 0.7f;
        c.Fill(Ellipse(ground, unit * (4.0f + 12.0f * burst), unit * (1.5f + 3.0f * burst)),
               RadialGradient(ground, unit * (4.0f + 12.0f * burst), WithAlpha(kBeamCore, fade), WithAlpha(kBeamGlow, 0.0f)));
        for (int k = 0; k < 8; ++k)
        {
            const float a = kPi + kPi * (k + 0.5f) / 8.0f;
            const Point s = ground + Point{std::cos(a), std::sin(a) * 0.8f} * (unit * 10.0f * burst);
            c.Fill(Circle(s, unit * 0.6f), WithAlpha(kIrisGlow, fade));
        }
    }
}

void WriteEye(Output& out)
{
    // One frame: particles draw the whole picture, and the eye's cloud and the homing eyes' sparks
    // are made of it.
    WriteSingleFrame(out, 48, "boss_eye.png", SpriteDataPath("bossEye"), 256, 256,
                     [](Canvas& c) { DrawEye(c, 0.5f); });
    WriteSingleFrame(out, 49, "boss_pupil.png", SpriteDataPath("bossPupil"), 64, 64, DrawPupil);
}

// The beam's width and brightness through its flash.
constexpr float kBeamWidth[] = {0.35f, 1.0f, 0.9f, 0.7f, 0.45f, 0.2f};
constexpr float kBeamBright[] = {1.0f, 1.0f, 0.95f, 0.8f, 0.6f, 0.35f};

void WriteBeam(Output& out)
{
    SpriteSheet sheet(59, "eye_beam.png", 1024, 48, 1, 7);
    sheet.AddFrame(0.1f, [](Canvas&) {});
    for (int f = 0; f < 6; ++f)
        sheet.AddFrame(0.06f, [f](Canvas& c) { DrawBeam(c, kBeamWidth[f], kBeamBright[f]); });
    sheet.AddAnimation("idle", 0, 0);
    sheet.AddAnimation("fastBeam", 1, 6);
    sheet.Write(out, SpriteDataPath("eyeBeam"));
}

void WriteStarStrike(Output& out)
{
    SpriteSheet sheet(60, "eye_shot.png", 128, 128, 7, 1);
    sheet.AddFrame(0.1f, [](Canvas&) {});
    for (int f = 0; f < 6; ++f)
        sheet.AddFrame(0.06f, [f](Canvas& c) { DrawStarStrike(c, (f + 1) / 6.0f); });
    sheet.AddAnimation("idle", 0, 0);
    sheet.AddAnimation("shoot", 1, 6);
    sheet.Write(out, SpriteDataPath("eyeShot"));
}

} // namespace

void GenerateEyeBossArt(Output& out)
{
    WriteEye(out);
    WriteBeam(out);
    WriteStarStrike(out);
}

} // namespace assetgen
