// Genbu, the cave's giant turtle (type 12), and the MiniGenbu (type 24), its small kin: one turtle
// drawn from a pose, at two sizes. Units are world units with y up around the object's centre; the
// turtle faces right (the game mirrors it). Genbu's picture lines up with its collision meshes: the
// shell's top runs at y + 14 between x -5 and 5 and slopes down to (+-22.5, 1.5), the head sits
// at (29, -3.5), the mouth at (33, -1), the glowing tail gem (its weak point) at (-30, -3.5), and
// the feet stand on y - 20.
#include <algorithm>
#include <cmath>

#include "Generators.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

constexpr float kPi = 3.14159265358979f;
constexpr float kDegrees = kPi / 180.0f;
constexpr float kGenbuUnits = 85.0f; // the boss's scale
constexpr int kGenbuCell = 512;
constexpr float kMiniUnits = 85.0f;  // the small one is drawn as a whole turtle in a cell of the same shape
constexpr int kMiniCell = 192;

const Color kOutline = Rgb(0x14101C);
const Color kShell = Rgb(0x3F7050);
const Color kShellDark = Rgb(0x1F3A2C);
const Color kRim = Rgb(0xC89A3A);
const Color kSkin = Rgb(0x7C9A84);
const Color kBelly = Rgb(0xE0D09A);
const Color kMouth = Rgb(0x4A1226);
const Color kGem = Rgb(0xFFA030);
const Color kGlow = Rgb(0xFFD070);

struct TurtlePose
{
    float headOut = 1.0f;   // 0 drawn into the shell, 1 at rest, above 1 thrust out
    float headLift = 0.0f;  // neck raised, degrees (negative lowers it)
    float mouth = 0.0f;     // 0 shut, 1 wide open
    float mouthGlow = 0.0f; // the cannon's charge in the mouth, 0 to 1
    float blast = 0.0f;     // the beam's flash at the mouth
    float legsOut = 1.0f;   // 0 drawn in, 1 standing
    float shellGlow = 0.0f; // the plates lit from within while charging
    float sink = 0.0f;      // the whole body lowered, units
    float tilt = 0.0f;      // rocking about the feet, degrees counter-clockwise
    float spin = 0.0f;      // the shell rolling about its own middle, degrees
    float eyes = 1.0f;      // 1 open, 0 shut
    float dark = 0.0f;      // death's grey, 0 to 1
    float gem = 1.0f;       // brightness of the tail gem
    float step = 0.0f;      // walking sway of the legs, -1 to 1
};

class Mapper
{
public:
    Mapper(const Canvas& cell, float cellUnits, const TurtlePose& pose)
        : scale(cell.Width() / cellUnits), centreX(cell.Width() * 0.5f), centreY(cell.Height() * 0.5f),
          tilt(pose.tilt * kDegrees), spin(pose.spin * kDegrees), sink(pose.sink)
    {
    }
    Point Px(Point units) const
    {
        const Point feet{0.0f, -20.0f};
        const Point middle{0.0f, 2.0f};
        const Point rolled = Rotate(units - middle, -spin) + middle;
        const Point turned = Rotate(Point{rolled.x, rolled.y - sink} - feet, -tilt) + feet;
        return Point{centreX + turned.x * scale, centreY - turned.y * scale};
    }
    float Len(float units) const { return units * scale; }

private:
    float scale;
    float centreX;
    float centreY;
    float tilt;
    float spin;
    float sink;
};

Color Aged(const Color& c, const TurtlePose& pose)
{
    return Mix(c, Rgb(0x5A5A60), pose.dark * 0.7f);
}

Shape MappedPolygon(const Mapper& m, const std::vector<Point>& points)
{
    std::vector<Point> px;
    for (const Point& p : points)
        px.push_back(m.Px(p));
    return Polygon(px);
}

void Leg(Canvas& c, const Mapper& m, const TurtlePose& p, float x, float sway, bool far)
{
    const float out = p.legsOut;
    const Color skin = Aged(far ? Shade(kSkin, 0.7f) : kSkin, p);
    const Point hip{x, -9.0f};
    const Point foot{x + 1.5f * out + sway, -8.0f - 9.0f * out}; // the sole rests on y - 20
    c.FillOutlined(TaperedCapsule(m.Px(hip), m.Px(foot), m.Len(4.8f), m.Len(4.0f)),
                   LinearGradient(m.Px(hip), m.Px(foot), Shade(skin, 1.15f), Shade(skin, 0.8f)), kOutline,
                   m.Len(0.45f));
    if (out > 0.2f)
    {
        const Point sole{foot.x + 1.0f, foot.y - 0.8f * out};
        c.FillOutlined(Ellipse(m.Px(sole), m.Len(5.5f * out), m.Len(2.2f)), Shade(skin, 0.85f), kOutline,
                       m.Len(0.45f));
        for (int claw = -1; claw <= 1; ++claw)
            c.Fill(Circle(m.Px(Point{sole.x + 3.8f * out + claw * 1.3f, sole.y - 0.9f}), m.Len(0.7f)),
                   Rgb(0xF0E8D8));
    }
}

void Tail(Canvas& c, const Mapper& m, const TurtlePose& p)
{
    const Point root{-22.0f, -8.0f};
    const Point tip{-30.0f, -3.5f};
    c.FillOutlined(TaperedCapsule(m.Px(root), m.Px(tip), m.Len(3.6f), m.Len(1.6f)), Aged(kSkin, p), kOutline,
                   m.Len(0.45f));
    // The weak point: a gem at the tail's tip that pulses while the turtle is vulnerable.
    const Color gem = Mix(Shade(kGem, 0.5f), kGem, p.gem);
    c.Fill(Circle(m.Px(tip), m.Len(2.6f + 1.2f * p.gem)), RadialGradient(m.Px(tip), m.Len(3.8f),
                                                                         WithAlpha(kGlow, 0.55f * p.gem),
                                                                         WithAlpha(kGlow, 0.0f)));
    c.FillOutlined(Polygon({m.Px(tip + Point{0, 1.8f}), m.Px(tip + Point{1.4f, 0}), m.Px(tip + Point{0, -1.8f}),
                            m.Px(tip + Point{-1.4f, 0})}),
                   LinearGradient(m.Px(tip + Point{0, 1.8f}), m.Px(tip + Point{0, -1.8f}), Shade(gem, 1.3f),
                                  Shade(gem, 0.7f)),
                   kOutline, m.Len(0.35f));
}

void Head(Canvas& c, const Mapper& m, const TurtlePose& p)
{
    if (p.headOut <= 0.05f)
        return;
    const Point neckRoot{19.0f, -5.0f};
    const float lift = p.headLift * kDegrees;
    const Point rest{29.0f, -3.5f};
    const Point reach = rest - neckRoot;
    const Point head = neckRoot + Rotate(reach * p.headOut, lift);
    const Color skin = Aged(kSkin, p);
    c.FillOutlined(TaperedCapsule(m.Px(neckRoot), m.Px(head), m.Len(5.2f), m.Len(4.2f)),
                   LinearGradient(m.Px(neckRoot + Point{0, 4}), m.Px(neckRoot + Point{0, -5}), Shade(skin, 1.2f),
                                  Shade(skin, 0.8f)),
                   kOutline, m.Len(0.45f));
    // Skull and snout, the jaw hinging down as the mouth opens.
    const Point jawHinge = head + Rotate(Point{1.0f, -1.5f}, lift);
    const float open = p.mouth * 28.0f * kDegrees;
    const Point jawTip = jawHinge + Rotate(Point{6.0f, -0.5f}, lift - open);
    if (p.mouth > 0.02f)
    {
        c.Fill(Polygon({m.Px(jawHinge), m.Px(head + Rotate(Point{6.5f, 1.0f}, lift)), m.Px(jawTip)}), kMouth);
        if (p.mouthGlow > 0.0f)
        {
            const Point core = head + Rotate(Point{4.0f, -0.2f}, lift - open * 0.5f);
            c.Fill(Circle(m.Px(core), m.Len(1.5f + 3.0f * p.mouthGlow)),
                   RadialGradient(m.Px(core), m.Len(1.5f + 3.0f * p.mouthGlow), WithAlpha(Rgb(0xFFFFF0), p.mouthGlow),
                                  WithAlpha(kGem, 0.0f)));
        }
    }
    c.FillOutlined(TaperedCapsule(m.Px(jawHinge), m.Px(jawTip), m.Len(2.0f), m.Len(1.0f)), Shade(skin, 0.9f),
                   kOutline, m.Len(0.4f));
    c.FillOutlined(Ellipse(m.Px(head + Rotate(Point{1.5f, 0.6f}, lift)), m.Len(6.8f), m.Len(5.2f)),
                   RadialGradient(m.Px(head + Point{0, 2}), m.Len(7.0f), Shade(skin, 1.3f), Shade(skin, 0.85f)),
                   kOutline, m.Len(0.45f));
    // Brow ridge and horn nubs, the eye beneath.
    // A heavy brow slanting down to the snout: the old turtle glowers.
    c.FillOutlined(TaperedCapsule(m.Px(head + Rotate(Point{-0.5f, 4.2f}, lift)),
                                  m.Px(head + Rotate(Point{4.6f, 2.6f}, lift)), m.Len(0.9f), m.Len(0.4f)),
                   Aged(kShellDark, p), kOutline, m.Len(0.3f));
    c.Fill(Circle(m.Px(head + Rotate(Point{7.2f, 1.6f}, lift)), m.Len(0.35f)), kOutline); // nostril
    if (p.mouth <= 0.02f)
        c.Fill(Capsule(m.Px(head + Rotate(Point{2.5f, -1.4f}, lift)), m.Px(head + Rotate(Point{7.4f, -0.6f}, lift)),
                       m.Len(0.22f)),
               kOutline);
    const Point eye = head + Rotate(Point{3.0f, 1.5f}, lift);
    if (p.eyes > 0.1f)
    {
        c.Fill(Ellipse(m.Px(eye), m.Len(1.3f), m.Len(1.2f * p.eyes)), Rgb(0xFFF2B0));
        c.Fill(Ellipse(m.Px(eye + Point{0.3f, 0}), m.Len(0.5f), m.Len(0.9f * p.eyes)), kOutline);
    }
    else
    {
        c.Fill(Capsule(m.Px(eye + Point{-1.2f, 0}), m.Px(eye + Point{1.2f, 0}), m.Len(0.25f)), kOutline);
    }
    if (p.blast > 0.0f)
    {
        const Point mouth = head + Rotate(Point{6.0f, 0.3f}, lift - open * 0.5f);
        c.Fill(Circle(m.Px(mouth), m.Len(6.0f * p.blast)),
               RadialGradient(m.Px(mouth), m.Len(6.0f * p.blast), WithAlpha(Rgb(0xFFFFFF), 0.95f),
                              WithAlpha(kGem, 0.0f)));
    }
}

void Shell(Canvas& c, const Mapper& m, const TurtlePose& p)
{
    const std::vector<Point> outline = {{-28.0f, -9.5f}, {-26.5f, -3.0f}, {-22.5f, 1.5f}, {-5.0f, 14.0f},
                                        {5.0f, 14.0f},   {22.5f, 1.5f},   {26.5f, -3.0f}, {28.0f, -9.5f}};
    const Shape dome = Grow(MappedPolygon(m, outline), m.Len(0.8f));
    const Color shell = Aged(kShell, p);
    c.Fill(Grow(dome, m.Len(0.5f)), kOutline);
    c.Fill(dome, LinearGradient(m.Px({0, 15}), m.Px({0, -10}), Shade(shell, 1.25f), Shade(shell, 0.7f)));
    // The plates: a row of hexagons over the back and a band of rim plates.
    const Color seam = Aged(kShellDark, p);
    const Point plates[] = {{-13.0f, 4.5f}, {0.0f, 7.5f}, {13.0f, 4.5f}, {-20.0f, -3.5f}, {-7.0f, -1.0f},
                            {7.0f, -1.0f},  {20.0f, -3.5f}};
    for (const Point& centre : plates)
    {
        std::vector<Point> hex;
        for (int k = 0; k < 6; ++k)
            hex.push_back(centre + Point{std::cos(k * kPi / 3.0f) * 5.6f, std::sin(k * kPi / 3.0f) * 4.4f});
        const Shape plate = MappedPolygon(m, hex);
        c.Fill(Grow(plate, m.Len(0.35f)), seam);
        const Color lit = Mix(shell, kGlow, p.shellGlow * 0.8f);
        c.Fill(plate, RadialGradient(m.Px(centre + Point{-1.5f, 1.5f}), m.Len(6.5f), Shade(lit, 1.25f),
                                     Shade(lit, 0.85f)));
    }
    // Horned ridges along the shell's back: a giant's armour, not a pond turtle's.
    const Point spikes[][2] = {{{-16.0f, 9.0f}, {-19.0f, 14.0f}}, {{-8.0f, 13.5f}, {-9.5f, 19.0f}},
                               {{0.0f, 14.5f}, {0.0f, 20.5f}},     {{8.0f, 13.5f}, {9.5f, 19.0f}},
                               {{16.0f, 9.0f}, {19.0f, 14.0f}}};
    for (const auto& spike : spikes)
        c.FillOutlined(TaperedCapsule(m.Px(spike[0]), m.Px(spike[1]), m.Len(2.2f), m.Len(0.3f)),
                       LinearGradient(m.Px(spike[0]), m.Px(spike[1]), Aged(kRim, p), Shade(Aged(kRim, p), 1.3f)),
                       kOutline, m.Len(0.4f));
    c.Fill(Capsule(m.Px({-27.0f, -8.5f}), m.Px({27.0f, -8.5f}), m.Len(1.6f)), Aged(kRim, p));
    if (p.shellGlow > 0.0f)
        c.Fill(Circle(m.Px({0.0f, 3.0f}), m.Len(30.0f)),
               RadialGradient(m.Px({0.0f, 3.0f}), m.Len(30.0f), WithAlpha(kGlow, 0.35f * p.shellGlow),
                              WithAlpha(kGlow, 0.0f)));
}

void Belly(Canvas& c, const Mapper& m, const TurtlePose& p)
{
    c.FillOutlined(Capsule(m.Px({-23.0f, -11.0f}), m.Px({23.0f, -11.0f}), m.Len(3.2f)), Aged(kBelly, p), kOutline,
                   m.Len(0.45f));
}

void DrawTurtle(Canvas& cell, const TurtlePose& p, float cellUnits)
{
    const Mapper m(cell, cellUnits, p);
    Leg(cell, m, p, 10.0f, -p.step, true);
    Leg(cell, m, p, -19.0f, p.step, true);
    Tail(cell, m, p);
    Belly(cell, m, p);
    Shell(cell, m, p);
    // The head and neck reach out in front of the shell's rim.
    Head(cell, m, p);
    Leg(cell, m, p, 16.0f, p.step, false);
    Leg(cell, m, p, -14.0f, -p.step, false);
}

TurtlePose Lerp(const TurtlePose& a, const TurtlePose& b, float t)
{
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    TurtlePose r;
    r.headOut = mix(a.headOut, b.headOut);
    r.headLift = mix(a.headLift, b.headLift);
    r.mouth = mix(a.mouth, b.mouth);
    r.mouthGlow = mix(a.mouthGlow, b.mouthGlow);
    r.blast = mix(a.blast, b.blast);
    r.legsOut = mix(a.legsOut, b.legsOut);
    r.shellGlow = mix(a.shellGlow, b.shellGlow);
    r.sink = mix(a.sink, b.sink);
    r.tilt = mix(a.tilt, b.tilt);
    r.spin = mix(a.spin, b.spin);
    r.eyes = mix(a.eyes, b.eyes);
    r.dark = mix(a.dark, b.dark);
    r.gem = mix(a.gem, b.gem);
    r.step = mix(a.step, b.step);
    return r;
}

// One animation: frames blended from the first pose to the last, each shown for seconds.
struct Clip
{
    const char* name;
    int frames;
    float seconds;
    TurtlePose from;
    TurtlePose to;
};

TurtlePose Pose(float headOut, float headLift, float mouth, float legsOut)
{
    TurtlePose p;
    p.headOut = headOut;
    p.headLift = headLift;
    p.mouth = mouth;
    p.legsOut = legsOut;
    return p;
}

// The clip's frames without an animation of their own; returns the first frame.
int AddFrames(SpriteSheet& sheet, const Clip& clip, float cellUnits)
{
    int first = -1;
    for (int i = 0; i < clip.frames; ++i)
    {
        const float t = clip.frames > 1 ? float(i) / float(clip.frames - 1) : 0.0f;
        const TurtlePose pose = Lerp(clip.from, clip.to, t);
        const int frame = sheet.AddFrame(clip.seconds, [&](Canvas& c) { DrawTurtle(c, pose, cellUnits); });
        if (first < 0)
            first = frame;
    }
    return first;
}

void AddClip(SpriteSheet& sheet, const Clip& clip, float cellUnits)
{
    const int first = AddFrames(sheet, clip, cellUnits);
    sheet.AddAnimation(clip.name, first, first + clip.frames - 1);
}

TurtlePose Breathing(float phase)
{
    TurtlePose p;
    p.headLift = 4.0f * std::sin(phase * 2.0f * kPi);
    p.sink = 0.4f * (1.0f - std::cos(phase * 2.0f * kPi));
    p.gem = 0.7f + 0.3f * std::cos(phase * 2.0f * kPi);
    p.step = 0.3f * std::sin(phase * 2.0f * kPi);
    return p;
}

void WriteGenbu(Output& out)
{
    // Frame order matters to the fight: the cannon fires on frame 12, the middle of "mouthcannon".
    SpriteSheet sheet(12, "genbu.png", kGenbuCell, kGenbuCell, 8, 6);
    for (int i = 0; i < 4; ++i)
        sheet.AddFrame(0.25f, [&](Canvas& c) { DrawTurtle(c, Breathing(i / 4.0f), kGenbuUnits); });
    sheet.AddAnimation("idle", 0, 3);

    TurtlePose inhale = Pose(1.0f, 18.0f, 0.35f, 1.0f);
    inhale.sink = -0.8f;
    AddClip(sheet, {"breathIn", 3, 0.25f, TurtlePose{}, inhale}, kGenbuUnits);

    // "mouthcannon", frames 7 to 14: the charge gathers (7 to 11), the beam fires and holds (12), the
    // jaw closes (13, 14).
    TurtlePose aim = Pose(1.1f, 4.0f, 0.9f, 1.0f);
    aim.mouthGlow = 1.0f;
    TurtlePose charge = Pose(1.0f, 8.0f, 0.3f, 1.0f);
    charge.mouthGlow = 0.2f;
    const int cannon = AddFrames(sheet, {"mouthcannon", 5, 0.14f, charge, aim}, kGenbuUnits);
    TurtlePose fire = aim;
    fire.blast = 1.0f;
    fire.headOut = 1.15f;
    fire.sink = 0.6f;
    sheet.AddFrame(1.4f, [&](Canvas& c) { DrawTurtle(c, fire, kGenbuUnits); });
    TurtlePose close = Pose(1.0f, 2.0f, 0.2f, 1.0f);
    sheet.AddFrame(0.15f, [&](Canvas& c) { DrawTurtle(c, Lerp(fire, close, 0.5f), kGenbuUnits); });
    sheet.AddFrame(0.15f, [&](Canvas& c) { DrawTurtle(c, close, kGenbuUnits); });
    sheet.AddAnimation("mouthcannon", cannon, cannon + 7);

    TurtlePose roarOpen = Pose(1.15f, 30.0f, 1.0f, 1.0f);
    roarOpen.sink = 0.5f;
    roarOpen.gem = 0.4f;
    roarOpen.step = 0.8f;
    const int roar = sheet.FrameCount();
    for (int i = 0; i < 5; ++i)
    {
        TurtlePose p = Lerp(inhale, roarOpen, i == 0 ? 0.5f : 1.0f);
        p.tilt = (i % 2 == 0 ? 1.0f : -1.0f) * (i == 0 ? 0.0f : 1.2f);
        sheet.AddFrame(i == 0 ? 0.2f : 0.35f, [&](Canvas& c) { DrawTurtle(c, p, kGenbuUnits); });
    }
    sheet.AddAnimation("roar", roar, roar + 4);

    TurtlePose hidden = Pose(0.0f, 0.0f, 0.0f, 0.0f);
    hidden.sink = 0.8f; // the shell lines sink about as far while it withdraws
    hidden.eyes = 0.0f;
    hidden.gem = 0.0f;
    AddClip(sheet, {"withdraw", 4, 0.15f, TurtlePose{}, hidden}, kGenbuUnits);

    const int turtling = sheet.FrameCount();
    for (int i = 0; i < 2; ++i)
    {
        TurtlePose p = hidden;
        p.tilt = i == 0 ? 2.0f : -2.0f;
        sheet.AddFrame(0.2f, [&](Canvas& c) { DrawTurtle(c, p, kGenbuUnits); });
    }
    sheet.AddAnimation("turtling", turtling, turtling + 1);

    TurtlePose lit = hidden;
    lit.shellGlow = 1.0f;
    lit.sink = 2.0f;
    AddClip(sheet, {"charging", 4, 0.15f, hidden, lit}, kGenbuUnits);

    // The head smash: out of the shell, up, and down hard at the side.
    TurtlePose raised = Pose(1.1f, 40.0f, 0.7f, 0.8f);
    TurtlePose slammed = Pose(1.35f, -38.0f, 0.2f, 1.0f);
    slammed.sink = 1.5f;
    const int smash = sheet.FrameCount();
    const TurtlePose smashKeys[] = {Lerp(hidden, raised, 0.5f), raised, Lerp(raised, slammed, 0.5f), slammed, slammed};
    for (int i = 0; i < 5; ++i)
        sheet.AddFrame(i == 4 ? 0.2f : 0.1f, [&](Canvas& c) { DrawTurtle(c, smashKeys[i], kGenbuUnits); });
    sheet.AddAnimation("headsmash", smash, smash + 4);
    AddClip(sheet, {"headRecover", 3, 0.25f, slammed, TurtlePose{}}, kGenbuUnits);

    TurtlePose fallen = Pose(1.2f, -30.0f, 0.4f, 0.4f);
    fallen.sink = 4.0f;
    fallen.eyes = 0.0f;
    fallen.dark = 1.0f;
    fallen.gem = 0.0f;
    fallen.tilt = -4.0f;
    AddClip(sheet, {"death", 5, 0.2f, roarOpen, fallen}, kGenbuUnits);
    AddClip(sheet, {"deathIdle", 1, 1.0f, fallen, fallen}, kGenbuUnits);
    sheet.Write(out, SpriteDataPath("genbu"));
}

void WriteMiniGenbu(Output& out)
{
    SpriteSheet sheet(24, "mini_genbu.png", kMiniCell, kMiniCell, 5, 3);
    AddClip(sheet, {"idle", 2, 0.4f, Breathing(0.0f), Breathing(0.5f)}, kMiniUnits);
    TurtlePose hidden = Pose(0.0f, 0.0f, 0.0f, 0.0f);
    hidden.sink = 0.8f; // the shell lines sink about as far while it withdraws
    hidden.eyes = 0.0f;
    AddClip(sheet, {"hide", 3, 0.12f, TurtlePose{}, hidden}, kMiniUnits);
    const int spin = sheet.FrameCount();
    for (int i = 0; i < 4; ++i)
    {
        TurtlePose p = hidden;
        p.spin = -90.0f * i;
        p.shellGlow = 0.4f;
        sheet.AddFrame(0.06f, [&](Canvas& c) { DrawTurtle(c, p, kMiniUnits); });
    }
    sheet.AddAnimation("spin", spin, spin + 3);
    TurtlePose peeking = Pose(0.5f, 10.0f, 0.0f, 0.4f);
    AddClip(sheet, {"peek", 3, 0.2f, hidden, peeking}, kMiniUnits);
    TurtlePose dead = Pose(0.8f, -20.0f, 0.3f, 0.3f);
    dead.eyes = 0.0f;
    dead.dark = 1.0f;
    dead.gem = 0.0f;
    AddClip(sheet, {"death", 2, 0.3f, TurtlePose{}, dead}, kMiniUnits);
    sheet.Write(out, SpriteDataPath("miniGenbu"));
}

} // namespace

void GenerateGenbuArt(Output& out)
{
    WriteGenbu(out);
    WriteMiniGenbu(out);
}

} // namespace assetgen
