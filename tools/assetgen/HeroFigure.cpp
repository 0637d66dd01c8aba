/*
 * Turns a pose of joint angles into a shaded, outlined figure on a canvas cell. Build walks the
 * angles from the hip outwards into joint positions in world units, Mapper turns those by the
 * pose's spin and converts them to pixels, and the part painters fill shapes between them. Parts
 * cover one another purely by the order in which DrawHero paints them, from the far side to the
 * near side. Blend and Grounded work on poses alone, so they belong before drawing: blend first,
 * then ground the result, since a blend of two grounded poses need not touch the line.
 */
#include "HeroFigure.h"

#include <algorithm>
#include <cmath>

namespace assetgen
{

namespace
{

constexpr float kPi = 3.14159265358979f;
constexpr float kDegrees = kPi / 180.0f;

// Body measures in world units.
constexpr float kThigh = 2.15f;
constexpr float kShin = 2.15f;
constexpr float kTorso = 2.85f;
constexpr float kUpperArm = 1.5f;
constexpr float kForeArm = 1.4f;
constexpr float kHeadRadius = 1.05f;
constexpr float kNeckToHead = 1.15f;
constexpr float kBladeLength = 4.4f;
constexpr float kGrip = 0.75f;
constexpr float kOutlineUnits = 0.13f;
constexpr float kTrailRadius = 3.9f;
// Fixed in the cell: it does not follow hipX or hipY, so a pose that moves its hip swings round
// this point when it spins.
const Point kSpinPivot{0.0f, -0.9f};

// One outline colour serves all the parts, which lets overlapping pieces read as a single drawing.
const Color kOutline = Rgb(0x14101C);
const Color kSkin = Rgb(0xF2C9A0);
const Color kHair = Rgb(0x2B2440);
const Color kCoat = Rgb(0x2E4375);
const Color kCoatLight = Rgb(0x5270B0);
const Color kPants = Rgb(0x2A2A38);
const Color kBoot = Rgb(0x4E301E);
const Color kGlove = Rgb(0x3C2C24);
const Color kScarf = Rgb(0xD02C40);
const Color kScarfDark = Rgb(0x8A1426);
const Color kBelt = Rgb(0x6A4A2A);
const Color kBladeLight = Rgb(0xF2F6FC);
const Color kBladeEdge = Rgb(0x94A2B8);
const Color kGuard = Rgb(0xE0A830);

// A limb direction in the pose convention, as a unit vector with y up.
Point Dir(float degrees)
{
    // 0 gives (0, -1), straight down; 90 gives (1, 0), forward; 180 gives (0, 1), up.
    return Point{std::sin(degrees * kDegrees), -std::cos(degrees * kDegrees)};
}

// Maps world units (y up, origin at the cell centre) to the cell's pixels, turning the whole body by
// the pose's spin first.
class Mapper
{
public:
    // The scale comes from the width alone, so cells are expected to be square and cellUnits above
    // zero. A 256 pixel cell standing for 16 units gives 16 pixels a unit.
    Mapper(const Canvas& cell, float cellUnits, float spinDegrees)
        : scale(cell.Width() / cellUnits), centreX(cell.Width() * 0.5f), centreY(cell.Height() * 0.5f),
          spin(spinDegrees * kDegrees)
    {
    }

    Point Px(Point units) const
    {
        // The turn is done while y still points up; the flip to pixel rows comes after it.
        // Swapping the two would reverse the sense of the spin. At 10 pixels a unit with the
        // centre at (100, 100) and no spin, (0, 1) lands on (100, 90).
        const Point turned = Rotate(units - kSpinPivot, spin) + kSpinPivot;
        return Point{centreX + turned.x * scale, centreY - turned.y * scale};
    }
    float Len(float units) const { return units * scale; }
    // A direction of the pose convention as an angle of the pixel grid (y down), spin included.
    float PixelAngle(float degrees) const
    {
        // A direction has no position, so it is rotated without the pivot. Without spin the result
        // is 90 degrees less the pose angle: 0 (down) becomes 90, and 170 (nearly up) becomes -80.
        const Point d = Dir(degrees);
        const Point turned = Rotate(d, spin);
        return std::atan2(-turned.y, turned.x);
    }

private:
    float scale;
    float centreX;
    float centreY;
    float spin;
};

// A limb shaded across its width: lit on the side facing up and forward.
PaintFn LimbPaint(Point a, Point b, float radius, const Color& base)
{
    // The points are already pixels, so a negative y in "across" means up the screen. The test
    // makes the light independent of the order of the ends: a level limb is lit on top whether it
    // runs left or right. The floor on the length avoids a division by zero when both joints
    // coincide.
    const Point along = b - a;
    const float length = std::max(1e-3f, Length(along));
    const Point across{-along.y / length * radius, along.x / length * radius};
    const Point lit = across.y < 0.0f ? a + across : a - across;
    const Point dark = across.y < 0.0f ? a - across : a + across;
    return LinearGradient(lit, dark, Shade(base, 1.3f), Shade(base, 0.75f));
}

// Takes joints and radii in world units and converts them here. The gradient spans the wider of
// the two radii, so the shading covers the thick end too.
void Limb(Canvas& c, const Mapper& m, Point a, Point b, float radiusA, float radiusB, const Color& colour)
{
    const Point pa = m.Px(a);
    const Point pb = m.Px(b);
    c.FillOutlined(TaperedCapsule(pa, pb, m.Len(radiusA), m.Len(radiusB)),
                   LimbPaint(pa, pb, m.Len(std::max(radiusA, radiusB)), colour), kOutline, m.Len(kOutlineUnits));
}

// Joint positions in world units before the spin, which Mapper adds later. The feet are ankles;
// the boots reach below them. The shin angles are absolute directions, not knee bends, because Leg
// needs them to set the boots.
struct Skeleton
{
    Point hip, neck, head, shoulder;
    Point frontKnee, frontFoot, backKnee, backFoot;
    Point frontElbow, frontHand, backElbow, backHand;
    float headAngle = 0.0f;
    float frontShin = 0.0f;
    float backShin = 0.0f;
};

Skeleton Build(const HeroPose& p)
{
    Skeleton s;
    s.hip = Point{p.hipX, p.hipY};
    // Lean is measured from straight up, so sine gives x here and cosine gives a positive y,
    // unlike Dir.
    const Point up{std::sin(p.lean * kDegrees), std::cos(p.lean * kDegrees)};
    s.neck = s.hip + up * kTorso;
    // The head inherits the torso's lean; headTilt only adds to it.
    s.headAngle = p.lean + p.headTilt;
    s.head = s.neck + Point{std::sin(s.headAngle * kDegrees), std::cos(s.headAngle * kDegrees)} * kNeckToHead;
    s.shoulder = s.neck - up * 0.4f;
    s.frontKnee = s.hip + Dir(p.frontThigh) * kThigh;
    // The bend is taken off the thigh's direction: the default 10 and 12 give -2, a shin pointing
    // almost straight down.
    s.frontShin = p.frontThigh - p.frontKnee;
    s.frontFoot = s.frontKnee + Dir(s.frontShin) * kShin;
    // The far hip sits slightly behind the near one so the legs do not coincide. DrawHero repeats
    // this offset, and the one of the far shoulder below, when it paints the limbs; change them
    // together or the limbs come away from their joints.
    const Point backHip = s.hip + Point{-0.15f, 0.05f};
    s.backKnee = backHip + Dir(p.backThigh) * kThigh;
    s.backShin = p.backThigh - p.backKnee;
    s.backFoot = s.backKnee + Dir(s.backShin) * kShin;
    s.frontElbow = s.shoulder + Dir(p.frontUpperArm) * kUpperArm;
    // Elbows add where knees subtract: the default 35 and 40 send the forearm out at 75 degrees.
    s.frontHand = s.frontElbow + Dir(p.frontUpperArm + p.frontElbow) * kForeArm;
    const Point backShoulder = s.shoulder + Point{-0.25f, 0.05f};
    s.backElbow = backShoulder + Dir(p.backUpperArm) * kUpperArm;
    s.backHand = s.backElbow + Dir(p.backUpperArm + p.backElbow) * kForeArm;
    return s;
}

void Leg(Canvas& c, const Mapper& m, Point hip, Point knee, Point foot, float shinAngle, float shade)
{
    Limb(c, m, hip, knee, 0.44f, 0.38f, Shade(kPants, shade));
    Limb(c, m, knee, foot, 0.38f, 0.33f, Shade(kPants, shade));
    // The boot points forward, square to the shin.
    const Point toe = foot + Dir(shinAngle + 90.0f) * 0.55f;
    // The negative factor goes back up the shin, so the boot's shaft covers the last 0.45 units of
    // the trouser leg.
    Limb(c, m, foot + Dir(shinAngle) * -0.45f, foot, 0.36f, 0.36f, Shade(kBoot, shade));
    Limb(c, m, foot, toe, 0.33f, 0.28f, Shade(kBoot, shade));
}

void Arm(Canvas& c, const Mapper& m, Point shoulder, Point elbow, Point hand, float shade)
{
    Limb(c, m, shoulder, elbow, 0.36f, 0.31f, Shade(kCoat, shade));
    Limb(c, m, elbow, hand, 0.31f, 0.27f, Shade(kCoat, shade));
    // The glove goes on last to hide the end of the sleeve.
    const Point ph = m.Px(hand);
    c.FillOutlined(Circle(ph, m.Len(0.3f)), Shade(kGlove, shade), kOutline, m.Len(kOutlineUnits));
}

void Sword(Canvas& c, const Mapper& m, Point hand, float angle)
{
    const Point dir = Dir(angle);
    const Point across{-dir.y, dir.x};
    // The blade starts 0.45 units out from the hand, leaving room for the grip and guard;
    // kBladeLength counts from the hand, so 3.95 units of steel show.
    const Point base = hand + dir * 0.45f;
    const Point tip = hand + dir * kBladeLength;
    const Point pTip = m.Px(tip);
    // The sides run parallel until 0.55 units short of the tip, then close to the point.
    const Shape blade = Polygon({m.Px(base + across * 0.2f), m.Px(tip - dir * 0.55f + across * 0.2f), pTip,
                                 m.Px(tip - dir * 0.55f - across * 0.2f), m.Px(base - across * 0.2f)});
    c.FillOutlined(blade, LinearGradient(m.Px(base + across * 0.2f), m.Px(base - across * 0.2f), kBladeLight, kBladeEdge),
                   kOutline, m.Len(kOutlineUnits));
    Limb(c, m, hand - dir * kGrip, hand + dir * 0.1f, 0.14f, 0.14f, kBelt);
    // Painted after the blade and grip so that it covers the blade's square lower end.
    Limb(c, m, base - across * 0.6f, base + across * 0.6f, 0.16f, 0.16f, kGuard);
}

void Head(Canvas& c, const Mapper& m, const Skeleton& s)
{
    const float a = s.headAngle * kDegrees;
    const Point up{std::sin(a), std::cos(a)};
    // Forward is "up" turned a quarter towards the face: with the head upright, (1, 0).
    const Point forward{std::cos(a), -std::sin(a)};
    // Places a feature in the head's own axes, x towards the face and y towards the crown, in
    // world units from the head's centre. Hair, band and eye therefore tilt together with the
    // head.
    auto local = [&](float x, float y) { return m.Px(s.head + forward * x + up * y); };
    const float outline = m.Len(kOutlineUnits);

    c.FillOutlined(Circle(m.Px(s.head), m.Len(kHeadRadius)),
                   LinearGradient(local(0.9f, 0.6f), local(-0.6f, -0.8f), Shade(kSkin, 1.08f), Shade(kSkin, 0.8f)),
                   kOutline, outline);
    // Corners further out than the head's radius of 1.05, such as the one 1.5 up, form the spikes;
    // the corners inside it cut the hairline across the face.
    const Shape hair = Polygon({local(0.95f, 0.3f), local(0.85f, 0.95f), local(0.35f, 1.5f), local(0.1f, 1.18f),
                                local(-0.45f, 1.55f), local(-0.62f, 1.1f), local(-1.4f, 1.1f), local(-1.02f, 0.55f),
                                local(-1.55f, 0.12f), local(-1.0f, -0.15f), local(-1.1f, -0.75f),
                                local(-0.45f, -0.55f), local(-0.2f, 0.25f), local(0.35f, 0.5f)});
    c.FillOutlined(hair, LinearGradient(local(0.0f, 1.5f), local(0.0f, -0.7f), Shade(kHair, 1.5f), kHair), kOutline,
                   outline);
    // Headband with its loose ends streaming back.
    c.FillOutlined(Capsule(local(-0.7f, 0.42f), local(0.88f, 0.42f), m.Len(0.16f)), kScarf, kOutline, outline * 0.8f);
    c.FillOutlined(TaperedCapsule(local(-0.9f, 0.4f), local(-1.75f, 0.05f), m.Len(0.14f), m.Len(0.07f)), kScarf,
                   kOutline, outline * 0.8f);
    // The eye has no outline, which at this size would swallow it; the white glint must follow the
    // dark stroke.
    c.Fill(Capsule(local(0.5f, 0.02f), local(0.62f, -0.02f), m.Len(0.13f)), Rgb(0x1A1420));
    c.Fill(Circle(local(0.58f, 0.05f), m.Len(0.045f)), Rgb(0xFFFFFF));
}

void Torso(Canvas& c, const Mapper& m, const Skeleton& s, const HeroPose& p)
{
    const float outline = m.Len(kOutlineUnits);
    // This is the whole vector from hip to neck, not a unit vector, so its factors are shares of
    // the torso: 0.12 is about 0.34 units. "across" has unit length, and its factors are world
    // units.
    const Point up = s.neck - s.hip;
    const float length = std::max(1e-3f, Length(up));
    const Point across{up.y / length, -up.x / length}; // towards the front
    // Coat skirt, swinging back with the scarf when the body moves.
    const Point tail = s.hip + Dir(std::clamp(p.scarf * 0.35f, -60.0f, 20.0f)) * 1.9f;
    // The front and tail corners are offset along the world axes so the cloth hangs down even when
    // the torso leans; the two upper corners follow the torso.
    const Shape skirt = Polygon({m.Px(s.hip + across * 0.7f + up * 0.12f), m.Px(s.hip + across * 0.75f + Point{0.2f, -1.3f}),
                                 m.Px(tail + Point{0.1f, 0.0f}), m.Px(tail + Point{-0.7f, 0.25f}),
                                 m.Px(s.hip - across * 0.72f + up * 0.12f)});
    // The skirt comes first so that the torso covers its top edge and the belt then hides the
    // join.
    c.FillOutlined(skirt, LinearGradient(m.Px(s.hip), m.Px(tail), kCoat, Shade(kCoat, 0.7f)), kOutline, outline);
    const Point ph = m.Px(s.hip);
    const Point pn = m.Px(s.neck);
    c.FillOutlined(TaperedCapsule(ph, pn, m.Len(0.68f), m.Len(0.82f)),
                   LinearGradient(m.Px(s.neck + across * 0.8f), m.Px(s.neck - across * 0.8f), kCoatLight, kCoat), kOutline,
                   outline);
    c.FillOutlined(Capsule(m.Px(s.hip + up * 0.18f - across * 0.66f), m.Px(s.hip + up * 0.18f + across * 0.66f),
                           m.Len(0.17f)),
                   kBelt, kOutline, outline * 0.8f);
}

void Scarf(Canvas& c, const Mapper& m, const Skeleton& s, const HeroPose& p)
{
    const float outline = m.Len(kOutlineUnits);
    // The two pieces meet 0.25 units to one side of the streaming line and end 0.1 to the other,
    // giving the tail a wave. The knot DrawHero paints later hides the start at the neck.
    const Point d = Dir(p.scarf);
    const Point across{-d.y, d.x};
    const Point mid = s.neck + d * 1.3f + across * 0.25f;
    const Point end = s.neck + d * 2.6f - across * 0.1f;
    c.FillOutlined(TaperedCapsule(m.Px(s.neck), m.Px(mid), m.Len(0.34f), m.Len(0.26f)), kScarfDark, kOutline, outline);
    c.FillOutlined(TaperedCapsule(m.Px(mid), m.Px(end), m.Len(0.26f), m.Len(0.1f)), kScarfDark, kOutline, outline);
}

void Trail(Canvas& c, const Mapper& m, const Skeleton& s, const HeroPose& p)
{
    if (p.trailAlpha <= 0.0f)
        return;
    // The trail angles go through PixelAngle so that the arc turns with the body's spin.
    const float from = m.PixelAngle(p.trailFrom);
    const float to = m.PixelAngle(p.trailTo);
    // Arc angles run counter-clockwise on the pixel grid; sweep the short way from "from" to "to".
    float start = from;
    float span = to - from;
    // Brings the difference into half a turn either way: -340 degrees becomes 20. A trail meant to
    // sweep more than 180 degrees would be drawn round the other side.
    while (span > kPi)
        span -= 2.0f * kPi;
    while (span < -kPi)
        span += 2.0f * kPi;
    // The arc is given a positive span, so a sweep the other way swaps its ends. An upward cut
    // from 40 to 170 has pixel angles 50 and -80: it starts at -80 with a span of 130, and the
    // flag keeps the fade running in the direction of the blow.
    const bool reversed = span < 0.0f;
    if (reversed)
    {
        start = to;
        span = -span;
    }
    const Point centre = m.Px(s.shoulder);
    const float radius = m.Len(kTrailRadius);
    const float alpha = p.trailAlpha;
    c.Fill(Arc(centre, radius, m.Len(1.5f), start, start + span), [=](Point q) {
        float angle = std::atan2(q.y - centre.y, q.x - centre.x) - start;
        // fmod keeps the sign of its input, so one turn is added and the remainder taken again:
        // -350 degrees becomes 10.
        angle = std::fmod(std::fmod(angle, 2.0f * kPi) + 2.0f * kPi, 2.0f * kPi);
        // t grows from 0 where the swing began to 1 where the blade is now, so the tail of the
        // trail is transparent.
        float t = std::clamp(angle / std::max(span, 1e-3f), 0.0f, 1.0f);
        if (reversed)
            t = 1.0f - t;
        // Full on the trail's radius and zero from 0.75 units to either side; the alpha below
        // still keeps 35 percent there.
        const float edge = std::clamp(1.0f - std::fabs(Length(q - centre) - radius) / m.Len(0.75f), 0.0f, 1.0f);
        return Color{0.85f, 0.93f, 1.0f, alpha * t * (0.35f + 0.65f * edge)};
    });
}

} // namespace

// Angles are mixed as plain numbers without wrapping, so a spin from 0 to 360 makes a full turn
// and 170 to -170 passes through 0. A t outside 0 to 1 extrapolates. A new field of HeroPose needs
// its own line here, or blends give it its default value.
HeroPose Blend(const HeroPose& a, const HeroPose& b, float t)
{
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    HeroPose r;
    r.hipX = mix(a.hipX, b.hipX);
    r.hipY = mix(a.hipY, b.hipY);
    r.lean = mix(a.lean, b.lean);
    r.headTilt = mix(a.headTilt, b.headTilt);
    r.frontThigh = mix(a.frontThigh, b.frontThigh);
    r.frontKnee = mix(a.frontKnee, b.frontKnee);
    r.backThigh = mix(a.backThigh, b.backThigh);
    r.backKnee = mix(a.backKnee, b.backKnee);
    r.frontUpperArm = mix(a.frontUpperArm, b.frontUpperArm);
    r.frontElbow = mix(a.frontElbow, b.frontElbow);
    r.backUpperArm = mix(a.backUpperArm, b.backUpperArm);
    r.backElbow = mix(a.backElbow, b.backElbow);
    r.sword = mix(a.sword, b.sword);
    r.scarf = mix(a.scarf, b.scarf);
    r.spin = mix(a.spin, b.spin);
    r.trailFrom = mix(a.trailFrom, b.trailFrom);
    r.trailTo = mix(a.trailTo, b.trailTo);
    r.trailAlpha = mix(a.trailAlpha, b.trailAlpha);
    r.glow = mix(a.glow, b.glow);
    return r;
}

// All joints hang from the hip, so moving it shifts both feet by the same amount and one
// correction is enough. groundY is a coordinate with y up, negative below the centre: with the
// lower ankle at -5.2 the sole is at -5.54, and a groundY of -6 lowers the hip by 0.46. Spin is
// not considered.
HeroPose Grounded(HeroPose pose, float groundY)
{
    constexpr float kBootBelowAnkle = 0.34f;
    const Skeleton s = Build(pose);
    const float lowest = std::min(s.frontFoot.y, s.backFoot.y) - kBootBelowAnkle;
    pose.hipY += groundY - lowest;
    return pose;
}

void DrawHero(Canvas& cell, const HeroPose& pose, float cellUnits)
{
    const Mapper m(cell, cellUnits, pose.spin);
    const Skeleton s = Build(pose);
    // The aura goes first so that it stays behind the figure; it fades to nothing 5.5 units out.
    if (pose.glow > 0.0f)
    {
        const Point centre = m.Px(Point{0.0f, -0.8f});
        const float radius = m.Len(5.5f);
        cell.Fill(Circle(centre, radius),
                  RadialGradient(centre, radius, Rgb(0xFFF2B0, 0.55f * pose.glow), Rgb(0xFFD860, 0.0f)));
    }
    Trail(cell, m, s, pose);
    Scarf(cell, m, s, pose);
    // The far arm and leg are darkened to 0.68 so they stand apart from the near ones. Their
    // starting points must match the offsets in Build.
    Arm(cell, m, s.shoulder + Point{-0.25f, 0.05f}, s.backElbow, s.backHand, 0.68f);
    Leg(cell, m, s.hip + Point{-0.15f, 0.05f}, s.backKnee, s.backFoot, s.backShin, 0.68f);
    Torso(cell, m, s, pose);
    Leg(cell, m, s.hip, s.frontKnee, s.frontFoot, s.frontShin, 1.0f);
    Head(cell, m, s);
    // Painted over torso and head to cover the seam at the neck and the root of the scarf's tail.
    cell.FillOutlined(Circle(m.Px(s.neck), m.Len(0.5f)), kScarf, kOutline, m.Len(kOutlineUnits));
    // The sword comes before the near arm so that the glove closes over the grip.
    Sword(cell, m, s.frontHand, pose.sword);
    Arm(cell, m, s.shoulder, s.frontElbow, s.frontHand, 1.0f);
}

} // namespace assetgen
