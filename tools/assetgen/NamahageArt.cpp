// The forest demon (texture type 18): a towering ogre in a straw cape with a red horned mask, a white
// mane and a great cleaver-sword, drawn from poses like the hero and in the hero's outlined, shaded
// style. It always faces left, where its sword is. Its stomp's shockwave is texture type 19.
//
// The sheet's cells stand for 55 x 55 world units around the demon's centre, which it keeps 24 units
// above the floor; the head, the shoulders and the sword hand sit where the demon's hit circles are.
//
// Animations, in frame order: "idle" 0-5, "crusher" 6-15 (the foot lands on the last frames, when the
// shockwave starts), "darkSlash" 16-25 (the blade sweeps down from its sixth frame on, the moment with
// five frames left), "soulStrike" 26-33, "soulStrikeIdle" 34-37, "jump" 38-43, "jumpIdle" 44-45,
// "deathAnimation" 46-55, "death" 56.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Generators.h"
#include "CaveRock.h"
#include "EnemyFigure.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

constexpr float kPi = 3.14159265358979f;
constexpr float kDegrees = kPi / 180.0f;
constexpr float kCellUnits = 55.0f;
// With 256 pixels for 55 units, one world unit is about 4.65 pixels, so the 0.35 unit outline
// comes out about 1.6 pixels wide.
constexpr int kCellPixels = 256;
constexpr float kFeetY = -24.0f;

// Body measures, world units.
constexpr float kThigh = 9.0f;
constexpr float kShin = 8.5f;
constexpr float kTorso = 13.0f;
constexpr float kUpperArm = 8.0f;
constexpr float kForeArm = 7.0f;
constexpr float kHeadRadius = 6.2f;
constexpr float kBladeLength = 21.0f;
constexpr float kOutlineUnits = 0.35f;

const Color kOutline = InkColour();
const Color kSkin = Rgb(0x4A5C96);
const Color kMask = Rgb(0xC8342C);
const Color kHorn = Rgb(0xEAE0C4);
const Color kMane = Rgb(0xE8E8EE);
const Color kStraw = Rgb(0xC49A4C);
const Color kStrawDark = Rgb(0x7A5A28);
const Color kBlade = Rgb(0x8E98AC);
const Color kBladeEdge = Rgb(0xE4ECF8);
const Color kGrip = Rgb(0x3A2418);
const Color kSoul = Rgb(0xB070FF);

// Limb angles in degrees from straight down, growing towards the side the demon faces (its left).
struct DemonPose
{
    // The defaults are the idle stance. Other poses start as a copy of it and change a few fields,
    // so editing a default here shifts each pose that leaves that field alone. The hip stands
    // right of centre to leave room for the sword: in the default pose the blade's tip reaches x
    // of about -24.6, and the cell ends at -27.5.
    float hipX = 4.0f;
    float hipY = -6.5f;
    float lean = -4.0f; // forward (towards the left) positive
    float headTilt = 0.0f;
    float frontThigh = 14.0f;
    // Build subtracts a knee from its thigh but adds an elbow to its upper arm, so positive values
    // bend the shin back and the forearm forward. The defaults give 14 - 14 = 0, an upright front
    // shin, and 60 + 30 = 90, a level front forearm.
    float frontKnee = 14.0f;
    float backThigh = -12.0f;
    float backKnee = 8.0f;
    float frontUpperArm = 60.0f;
    float frontElbow = 30.0f;
    float backUpperArm = -12.0f;
    float backElbow = 24.0f;
    // An absolute direction, not relative to the forearm: moving the arm alone leaves the blade's
    // angle as it was.
    float blade = 150.0f;
    float mane = 0.0f;       // sway of the mane, degrees
    float glow = 0.0f;       // gathered soul light, 0 to 1
    float trailFrom = 0.0f;  // sword trail, in the limb angle convention
    float trailTo = 0.0f;
    float trailAlpha = 0.0f;
};

// Mixes field by field: t = 0 gives a, t = 1 gives b. The result starts from the defaults, so a
// field added to DemonPose but not mixed here would fall back to its default in tweened frames.
DemonPose Blend(const DemonPose& a, const DemonPose& b, float t)
{
    // Angles are mixed as plain numbers, without taking the short way round. Key poses must
    // therefore be written so that the values between them pass through the wanted side: a blade
    // going from 215 to 95 sweeps past 180 (up) towards the front, while the equal angle -145
    // would send it through 0 (down).
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    DemonPose r;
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
    r.blade = mix(a.blade, b.blade);
    r.mane = mix(a.mane, b.mane);
    r.glow = mix(a.glow, b.glow);
    r.trailFrom = mix(a.trailFrom, b.trailFrom);
    r.trailTo = mix(a.trailTo, b.trailTo);
    r.trailAlpha = mix(a.trailAlpha, b.trailAlpha);
    return r;
}

// A direction of the pose convention as a unit vector, y up; forward is -x.
Point Dir(float degrees)
{
    // 0 gives (0, -1), straight down; 90 gives (-1, 0), level to the front; 180 is straight up,
    // and negative angles point behind the demon.
    return Point{-std::sin(degrees * kDegrees), -std::cos(degrees * kDegrees)};
}

// Joint positions in world units, y up, worked out from one pose by Build. The painting code reads
// them and does not change them.
struct Skeleton
{
    Point hip, neck, head, frontShoulder, backShoulder;
    Point frontKnee, frontFoot, backKnee, backFoot;
    Point frontElbow, frontHand, backElbow, backHand;
    float headAngle = 0.0f;
};

// Forward kinematics: start at the hip, go up the torso to neck, head and shoulders, then out
// along each limb. The hip position is only added in, so moving the hip moves all joints by the
// same amount, which Grounded depends on.
Skeleton Build(const DemonPose& p)
{
    Skeleton s;
    s.hip = Point{p.hipX, p.hipY};
    const Point up{-std::sin(p.lean * kDegrees), std::cos(p.lean * kDegrees)};
    const Point forward{up.y * -1.0f, up.x}; // a quarter turn of up, towards -x
    s.neck = s.hip + up * kTorso;
    // The tilt is added to the lean, so the head follows the torso. Fallen has 80 + 10 = 90, which
    // lays the head level.
    s.headAngle = p.lean + p.headTilt;
    s.head = s.neck + Point{-std::sin(s.headAngle * kDegrees), std::cos(s.headAngle * kDegrees)} * 6.0f;
    s.frontShoulder = s.neck - up * 1.5f + forward * 5.0f;
    s.backShoulder = s.neck - up * 1.5f - forward * 6.0f;
    const Point frontHip = s.hip + forward * 3.0f;
    const Point backHip = s.hip - forward * 3.0f;
    s.frontKnee = frontHip + Dir(p.frontThigh) * kThigh;
    s.frontFoot = s.frontKnee + Dir(p.frontThigh - p.frontKnee) * kShin;
    s.backKnee = backHip + Dir(p.backThigh) * kThigh;
    s.backFoot = s.backKnee + Dir(p.backThigh - p.backKnee) * kShin;
    s.frontElbow = s.frontShoulder + Dir(p.frontUpperArm) * kUpperArm;
    s.frontHand = s.frontElbow + Dir(p.frontUpperArm + p.frontElbow) * kForeArm;
    s.backElbow = s.backShoulder + Dir(p.backUpperArm) * kUpperArm;
    s.backHand = s.backElbow + Dir(p.backUpperArm + p.backElbow) * kForeArm;
    return s;
}

// Draws body parts in world units and turns them into pixels through m. Later calls paint over
// earlier ones, so the caller decides what overlaps what. It keeps a reference to the canvas,
// which must outlive it.
class Painter
{
public:
    explicit Painter(Canvas& canvas) : c(canvas), m(canvas, kCellUnits, false) {}

    void Limb(Point a, Point b, float ra, float rb, const Color& colour) { m.Limb(a, b, ra, rb, colour); }

    // A bundle of straw strands hanging from a line, spread like a skirt.
    void Straw(Point left, Point right, float length, float spread, float shade, int seed)
    {
        constexpr int kStrands = 16;
        for (int i = 0; i < kStrands; ++i)
        {
            const float t = (i + 0.5f) / kStrands;
            const Point root = Lerp(left, right, t);
            // The fan runs from one end of the line to the other: with a spread of 40 the first of
            // 16 strands has t = 0.03125 and a swing of -18.75 degrees before jitter, and the last
            // has +18.75. Dir counts towards -x, hence the minus sign in the next line. The jitter
            // takes only the strand number and the seed, nothing about the frame, so that the
            // straw doesn't flicker between frames.
            const float swing = (t - 0.5f) * spread + (Hash(i, 1, seed) - 0.5f) * 6.0f;
            const Point tip = root + Dir(-swing) * (length * (0.85f + 0.3f * Hash(i, 2, seed)));
            const Color colour = Shade(Mix(kStraw, kStrawDark, Hash(i, 3, seed) * 0.7f), shade);
            c.FillOutlined(TaperedCapsule(m.Px(root), m.Px(tip), m.Len(1.3f), m.Len(0.35f)), colour, kOutline,
                           m.Len(kOutlineUnits * 0.7f));
        }
    }

    // The shade darkens the whole leg, which sets the far leg apart from the near one. Wraps and
    // sandal go on after the bare limb because they cover it.
    void Leg(Point hip, Point knee, Point foot, float shade)
    {
        Limb(hip, knee, 2.8f, 2.4f, Shade(kSkin, shade));
        Limb(knee, foot, 2.3f, 1.9f, Shade(kSkin, shade));
        // Straw wraps on the shin and a sandal under the foot.
        Limb(Lerp(knee, foot, 0.3f), Lerp(knee, foot, 0.8f), 2.5f, 2.2f, Shade(kStrawDark, shade));
        // The sandal is laid along the world's x axis, so it stays level at whatever angle the
        // shin has, with the toe to the left. Its underside is 0.3 + 1.3 = 1.6 units below the
        // foot joint, close to the 1.5 that Grounded allows for.
        Limb(foot + Point{1.6f, -0.3f}, foot + Point{-3.2f, -0.3f}, 1.3f, 1.2f, Shade(Rgb(0x5A3A22), shade));
    }

    void Arm(Point shoulder, Point elbow, Point hand, float shade)
    {
        Limb(shoulder, elbow, 2.6f, 2.2f, Shade(kSkin, shade));
        Limb(elbow, hand, 2.2f, 1.9f, Shade(kSkin, shade));
        // The straw sleeve covers 10 to 55 percent of the upper arm and is wider than the arm, so
        // it must come after it. The fist is last, over the end of the forearm.
        Limb(Lerp(shoulder, elbow, 0.1f), Lerp(shoulder, elbow, 0.55f), 3.0f, 2.7f, Shade(kStraw, shade * 0.9f));
        c.FillOutlined(Circle(m.Px(hand), m.Len(2.1f)), Shade(kSkin, shade * 1.1f), kOutline, m.Len(kOutlineUnits));
    }

    // The blade starts 2 units beyond the hand and ends kBladeLength from it, so 19 units of it
    // show. It is 3.4 units wide at the guard and 5.2 near the tip, where one corner is cut back
    // by 2 units.
    void Sword(Point hand, float angle)
    {
        const Point dir = Dir(angle);
        const Point across{-dir.y, dir.x};
        const Point base = hand + dir * 2.0f;
        const Point tip = hand + dir * kBladeLength;
        // A broad cleaver: straight back, the edge widening towards the squared tip.
        const Shape blade = Polygon({m.Px(base + across * 1.6f), m.Px(tip + across * 2.6f), m.Px(tip - across * 1.4f),
                                     m.Px(tip - dir * 2.0f - across * 2.6f), m.Px(base - across * 1.8f)});
        c.FillOutlined(blade, LinearGradient(m.Px(base + across * 2.0f), m.Px(base - across * 2.6f), kBlade, kBladeEdge),
                       kOutline, m.Len(kOutlineUnits));
        c.Fill(Capsule(m.Px(base + dir * 2.0f), m.Px(tip - dir * 2.5f), m.Len(0.35f)), Rgb(0x2A2E3A, 0.6f));
        // The grip runs through the hand, from 3.5 units behind it to 1.2 in front. The front arm
        // has to be drawn after the sword for the fist to close over it.
        Limb(hand - dir * 3.5f, hand + dir * 1.2f, 0.9f, 0.9f, kGrip);
        Limb(base - across * 3.0f, base + across * 3.0f, 0.9f, 0.9f, Rgb(0xB08A30));
    }

    void Trail(const Skeleton& s, const DemonPose& p)
    {
        if (p.trailAlpha <= 0.0f)
            return;
        const Point centre = m.Px(s.frontShoulder);
        // Arm's full length plus 60 percent of the blade: 8 + 7 + 12.6 = 27.6 units around the
        // shoulder, so the streak follows the outer part of the blade.
        const float radius = m.Len(kUpperArm + kForeArm + kBladeLength * 0.6f);
        // Pixel angles (y down) of the two blade directions; the trail runs the short way between them.
        auto pixelAngle = [](float degrees) {
            const Point d = Dir(degrees);
            return std::atan2(-d.y, d.x);
        };
        float start = pixelAngle(p.trailFrom);
        float span = pixelAngle(p.trailTo) - start;
        // atan2 jumps at half a turn, so the raw difference can be the long way round. A trail
        // from 120 to 40 gives pixel angles of -150 and 130, a span of 280 degrees; taking off a
        // full turn leaves -80.
        while (span > kPi)
            span -= 2.0f * kPi;
        while (span < -kPi)
            span += 2.0f * kPi;
        // The arc is passed as a start and a larger end. A span of -80 from -150 becomes a start
        // of -230 and a span of 80, which covers the same sector.
        if (span < 0.0f)
        {
            start += span;
            span = -span;
        }
        const float alpha = p.trailAlpha;
        c.Fill(Arc(centre, radius, m.Len(7.0f), start, start + span), [=](Point q) {
            // Strength is 1 on the arc's centre line and falls to 0 at 3.5 units to either side.
            // Even there 30 percent of the alpha remains, so the streak keeps a visible body.
            const float edge = std::clamp(1.0f - std::fabs(Length(q - centre) - radius) / m.Len(3.5f), 0.0f, 1.0f);
            return Color{0.45f, 0.2f, 0.75f, alpha * (0.3f + 0.7f * edge)};
        });
    }

    void Head(const Skeleton& s, const DemonPose& p)
    {
        const float a = s.headAngle * kDegrees;
        const Point up{-std::sin(a), std::cos(a)};
        const Point fwd{-std::cos(a), -std::sin(a)};
        // Face coordinates: x towards the side the demon faces, y towards the top of the head. All
        // points of the mask go through this, so the face turns as one piece with the head angle.
        auto local = [&](float x, float y) { return m.Px(s.head + fwd * x + up * y); };
        const float outline = m.Len(kOutlineUnits);
        // The mane streams back behind the mask.
        for (int i = 0; i < 9; ++i)
        {
            // These are ordinary angles, counted from +x with y up, not the pose convention. Nine
            // locks run from -40 to 112 degrees, from low behind the head to just past upright.
            // Only the sway turns them; the head angle moves their root but not their direction.
            const float angle = -40.0f + i * 19.0f + p.mane;
            const Point root = s.head + Point{1.5f, 1.0f};
            const Point tip = root + Point{std::cos(angle * kDegrees), std::sin(angle * kDegrees)} *
                                         (6.0f + 2.5f * Hash(i, 1, 301));
            c.FillOutlined(TaperedCapsule(m.Px(root), m.Px(tip), m.Len(2.6f), m.Len(0.6f)),
                           Shade(kMane, 0.8f + 0.25f * Hash(i, 2, 301)), kOutline, outline);
        }
        // Horns.
        for (float side : {-1.0f, 1.0f})
        {
            const Point root = s.head + fwd * (side * 2.8f) + up * 4.0f;
            const Point bend = root + up * 2.2f + fwd * (side * 1.4f);
            // The tip steps back against the outward bend, which curls both horns inwards at the
            // end.
            const Point tip = bend + up * 1.8f + fwd * (side * -0.6f);
            c.FillOutlined(TaperedCapsule(m.Px(root), m.Px(bend), m.Len(1.4f), m.Len(0.9f)), kHorn, kOutline, outline);
            c.FillOutlined(TaperedCapsule(m.Px(bend), m.Px(tip), m.Len(0.9f), m.Len(0.2f)), kHorn, kOutline, outline);
        }
        // The red mask: a broad face with a heavy jaw.
        const Shape face = Polygon({local(-5.5f, 4.5f), local(5.0f, 4.8f), local(6.8f, 0.5f), local(6.0f, -4.5f),
                                    local(2.5f, -6.8f), local(-3.5f, -6.2f), local(-6.2f, -2.0f)});
        c.FillOutlined(face, LinearGradient(local(4.0f, 4.0f), local(-4.0f, -6.0f), Shade(kMask, 1.2f), Shade(kMask, 0.7f)),
                       kOutline, outline);
        // Brows, eyes, nose and the fanged mouth.
        c.FillOutlined(Polygon({local(0.8f, 2.6f), local(6.0f, 3.8f), local(5.6f, 2.0f), local(1.0f, 1.4f)}),
                       Rgb(0x3A0E10), kOutline, outline * 0.6f);
        c.FillOutlined(Polygon({local(-0.6f, 2.6f), local(-4.6f, 3.4f), local(-4.4f, 1.8f), local(-0.8f, 1.4f)}),
                       Rgb(0x3A0E10), kOutline, outline * 0.6f);
        c.FillOutlined(Circle(local(3.4f, 0.3f), m.Len(1.3f)), Rgb(0xFFD040), kOutline, outline * 0.6f);
        c.FillOutlined(Circle(local(-2.2f, 0.3f), m.Len(1.1f)), Rgb(0xFFD040), kOutline, outline * 0.6f);
        c.Fill(Circle(local(3.7f, 0.3f), m.Len(0.45f)), Rgb(0x1A0808));
        c.Fill(Circle(local(-1.9f, 0.3f), m.Len(0.4f)), Rgb(0x1A0808));
        c.FillOutlined(Ellipse(local(5.4f, -1.6f), m.Len(1.5f), m.Len(1.2f)), Shade(kMask, 0.9f), kOutline, outline * 0.6f);
        const Shape mouth = Polygon({local(-3.0f, -3.2f), local(4.8f, -3.0f), local(3.6f, -5.6f), local(-2.0f, -5.4f)});
        c.FillOutlined(mouth, Rgb(0x2A0808), kOutline, outline * 0.6f);
        for (float x : {-1.6f, 0.4f, 2.4f})
            c.Fill(Polygon({local(x - 0.5f, -3.1f), local(x + 0.5f, -3.1f), local(x, -4.4f)}), Rgb(0xF4F0E0));
        // The lower fangs sit one unit further forward than the upper ones, so the two rows
        // interlock instead of meeting point to point.
        for (float x : {-0.6f, 1.4f, 3.4f})
            c.Fill(Polygon({local(x - 0.5f, -5.5f), local(x + 0.5f, -5.5f), local(x, -4.3f)}), Rgb(0xF4F0E0));
    }

    void Torso(const Skeleton& s)
    {
        const float outline = m.Len(kOutlineUnits);
        c.FillOutlined(TaperedCapsule(m.Px(s.hip), m.Px(s.neck), m.Len(5.5f), m.Len(7.0f)),
                       LinearGradient(m.Px(s.neck + Point{-5.0f, 0.0f}), m.Px(s.hip + Point{6.0f, 0.0f}),
                                      Shade(kSkin, 1.25f), Shade(kSkin, 0.7f)),
                       kOutline, outline);
        // A rope belt over the straw skirt.
        c.FillOutlined(Capsule(m.Px(s.hip + Point{-6.0f, 1.0f}), m.Px(s.hip + Point{6.0f, 1.0f}), m.Len(1.3f)),
                       Rgb(0x8A2A24), kOutline, outline);
    }

    void Glow(const Skeleton& s, const DemonPose& p)
    {
        if (p.glow <= 0.0f)
            return;
        // The light gathers between the two hands, 3 units above their midpoint, so it follows the
        // arms from frame to frame.
        const Point centre = m.Px(Lerp(s.frontHand, s.backHand, 0.5f) + Point{0.0f, 3.0f});
        // At a glow of 0.8 this is 10.8 units, which gives a halo of about 19.4 and a bright core
        // of about 4.9. Size and alpha grow together.
        const float radius = m.Len(6.0f + 6.0f * p.glow);
        c.Fill(Circle(centre, radius * 1.8f), RadialGradient(centre, radius * 1.8f, WithAlpha(kSoul, 0.5f * p.glow),
                                                            WithAlpha(kSoul, 0.0f)));
        c.Fill(Circle(centre, radius * 0.45f), RadialGradient(centre, radius * 0.45f, Rgb(0xF4E8FF, 0.95f * p.glow),
                                                             WithAlpha(kSoul, 0.6f * p.glow)));
    }

    Canvas& c;
    EnemyFigure m; // already facing left: never mirrored
};

// Paints from back to front: the trail, the far arm and leg in darker shades, the torso and skirt,
// then the near leg over the straw. Cape, head, sword and near arm follow, and the glow lies over
// all of it. Changing the order changes what hides what.
void DrawDemon(Canvas& cell, const DemonPose& pose)
{
    Painter p(cell);
    const Skeleton s = Build(pose);
    p.Trail(s, pose);
    p.Arm(s.backShoulder, s.backElbow, s.backHand, 0.7f);
    p.Leg(s.hip + Point{3.0f, 0.0f}, s.backKnee, s.backFoot, 0.72f);
    p.Torso(s);
    p.Straw(s.hip + Point{-7.0f, 1.5f}, s.hip + Point{7.0f, 1.5f}, 11.0f, 40.0f, 0.95f, 310);
    p.Leg(s.hip + Point{-3.0f, 0.0f}, s.frontKnee, s.frontFoot, 1.0f);
    // The straw cape over the shoulders.
    p.Straw(s.backShoulder + Point{1.5f, 1.5f}, s.frontShoulder + Point{-1.0f, 1.5f}, 9.0f, 60.0f, 1.05f, 311);
    p.Head(s, pose);
    p.Sword(s.frontHand, pose.blade);
    p.Arm(s.frontShoulder, s.frontElbow, s.frontHand, 1.0f);
    p.Glow(s, pose);
}

// The pose moved up or down so the lower foot stands on the floor line.
DemonPose Grounded(DemonPose pose)
{
    const Skeleton s = Build(pose);
    // The lower foot joint goes to -24 + 1.5 = -22.5, leaving room for the sandal's sole. The
    // default pose has its lower foot at about -23.52, so its hip rises by 1.02 to about -5.48.
    // Whatever hipY came in is replaced by this height; only the pose's shape counts.
    pose.hipY += kFeetY + 1.5f - std::min(s.frontFoot.y, s.backFoot.y);
    return pose;
}

using Frames = std::vector<DemonPose>;

// Frames in between key poses, the last key included.
Frames Tween(const std::vector<DemonPose>& keys, const std::vector<int>& steps)
{
    // Needs at least one key, and a step count for each gap between keys. The result has one frame
    // more than the sum of the steps.
    Frames frames;
    frames.push_back(keys.front());
    // Each gap adds its steps without repeating the key it starts from. Naming the same key twice
    // in a row holds it for that many frames. A step count of 0 adds nothing, so the motion would
    // jump past that key.
    for (size_t k = 0; k + 1 < keys.size(); ++k)
        for (int i = 1; i <= steps[k]; ++i)
            frames.push_back(Blend(keys[k], keys[k + 1], float(i) / steps[k]));
    return frames;
}

DemonPose Idle()
{
    return DemonPose{};
}

Frames IdleFrames()
{
    Frames frames;
    for (int i = 0; i < 6; ++i)
    {
        // Six samples 60 degrees apart: 0, 0.87, 0.87, 0, -0.87, -0.87. The next would be 0 again,
        // so the last frame leads back into the first without a repeated one.
        const float breath = std::sin(i * 2.0f * kPi / 6.0f);
        DemonPose p = Idle();
        p.hipY += 0.4f * breath;
        p.frontUpperArm += 3.0f * breath;
        p.blade -= 4.0f * breath;
        p.mane = 6.0f * breath;
        frames.push_back(Grounded(p));
    }
    return frames;
}

Frames CrusherFrames()
{
    // With the front knee up, the back foot is the lower one and carries the figure; the front
    // foot hangs about 8.9 units above it.
    DemonPose lift = Idle();
    lift.frontThigh = 85.0f;
    lift.frontKnee = 95.0f;
    lift.lean = -12.0f;
    lift.frontUpperArm = 110.0f;
    lift.blade = 175.0f;
    lift.backUpperArm = -50.0f;
    lift.mane = -10.0f;
    // Here the front foot is lower by about 5.8 units, so Grounded puts that one on the floor and
    // the back foot lifts off.
    DemonPose slam = Idle();
    slam.frontThigh = 30.0f;
    slam.frontKnee = 10.0f;
    slam.backThigh = -30.0f;
    slam.backKnee = 35.0f;
    slam.lean = 14.0f;
    slam.frontUpperArm = 40.0f;
    slam.blade = 120.0f;
    slam.mane = 14.0f;
    // Frame 0 is idle, 1 to 3 raise the leg, 4 to 6 hold it, 7 is the slam and 8 to 9 hold that.
    // The single step from lift to slam makes the blow sudden.
    Frames raw = Tween({Idle(), lift, lift, slam, slam}, {3, 3, 1, 2});
    Frames frames;
    // Grounding comes after tweening: limb angles blend evenly but foot heights do not, so frames
    // between two grounded keys could still float or sink.
    for (DemonPose& p : raw)
        frames.push_back(Grounded(p));
    return frames;
}

Frames DarkSlashFrames()
{
    DemonPose raise = Idle();
    raise.frontUpperArm = 165.0f;
    raise.frontElbow = 20.0f;
    raise.blade = 215.0f;
    raise.lean = -10.0f;
    raise.backUpperArm = -40.0f;
    DemonPose swing = Idle();
    swing.frontUpperArm = 95.0f;
    swing.frontElbow = 0.0f;
    swing.blade = 95.0f;
    swing.lean = 12.0f;
    // The trail starts near the raised blade's 215 degrees and ends at 95, exactly where the blade
    // is in this frame. The same holds for the low pose, whose trail ends at its blade angle of
    // 40.
    swing.trailFrom = 205.0f;
    swing.trailTo = 95.0f;
    swing.trailAlpha = 0.9f;
    DemonPose low = Idle();
    low.frontUpperArm = 35.0f;
    low.frontElbow = 10.0f;
    low.blade = 40.0f;
    low.lean = 18.0f;
    low.trailFrom = 120.0f;
    low.trailTo = 40.0f;
    low.trailAlpha = 0.5f;
    low.frontThigh = 30.0f;
    // One step each to swing and low shows both at full strength, with no half-faded trail before
    // the blow. On the three steps back to idle the trail alpha falls from 0.5 through 0.33 and
    // 0.17 to 0.
    Frames raw = Tween({Idle(), raise, raise, swing, low, Idle()}, {3, 1, 1, 1, 3});
    Frames frames;
    for (DemonPose& p : raw)
        frames.push_back(Grounded(p));
    return frames;
}

// The arms mirror each other, forearms at 130 and -130 degrees, which puts the middle of the
// hands, and so the glow, above the body.
DemonPose ArmsRaised(float glow)
{
    DemonPose p = Idle();
    p.frontUpperArm = 150.0f;
    p.frontElbow = -20.0f;
    p.backUpperArm = -150.0f;
    p.backElbow = 20.0f;
    p.blade = 160.0f;
    p.lean = -8.0f;
    p.headTilt = -8.0f;
    p.glow = glow;
    return p;
}

Frames SoulStrikeFrames()
{
    Frames frames;
    // Four steps raise the arms while the glow reaches 0.3, then three hold the arms still and
    // only strengthen it to 0.8.
    for (const DemonPose& p : Tween({Idle(), ArmsRaised(0.3f), ArmsRaised(0.8f)}, {4, 3}))
        frames.push_back(Grounded(p));
    return frames;
}

Frames SoulStrikeIdleFrames()
{
    Frames frames;
    // Starts at 0.8, the glow soulStrike ends with, so the light does not jump between the two.
    // The mane sways with it: 1.0 gives 6 degrees and 0.75 gives -4.
    for (float glow : {0.8f, 1.0f, 0.9f, 0.75f})
    {
        DemonPose p = ArmsRaised(glow);
        p.mane = (glow - 0.85f) * 40.0f;
        frames.push_back(Grounded(p));
    }
    return frames;
}

// Both shins fold back under the body, at 70 - 110 = -40 and 40 - 100 = -60 degrees. Grounding
// then lowers the hip, which makes the squat. The airborne tuck reuses these legs.
DemonPose Crouch()
{
    DemonPose p = Idle();
    p.frontThigh = 70.0f;
    p.frontKnee = 110.0f;
    p.backThigh = 40.0f;
    p.backKnee = 100.0f;
    p.lean = 22.0f;
    p.frontUpperArm = 20.0f;
    p.backUpperArm = -40.0f;
    p.blade = 110.0f;
    return p;
}

Frames JumpFrames()
{
    DemonPose spring = Idle();
    spring.frontThigh = 5.0f;
    spring.frontKnee = 0.0f;
    spring.backThigh = -15.0f;
    spring.backKnee = 5.0f;
    spring.frontUpperArm = 150.0f;
    spring.backUpperArm = -140.0f;
    spring.blade = 180.0f;
    spring.mane = -20.0f;
    Frames frames;
    // All frames are grounded, the stretched last one too: the hip rises as the legs straighten,
    // but the sheet itself holds no lift off the floor.
    for (const DemonPose& p : Tween({Idle(), Crouch(), spring}, {3, 2}))
        frames.push_back(Grounded(p));
    return frames;
}

Frames JumpIdleFrames()
{
    // These two frames must not go through Grounded, which would replace the hip height set below
    // and pull the feet down to the floor line.
    DemonPose tuck = Crouch();
    tuck.lean = 5.0f;
    tuck.frontUpperArm = 110.0f;
    tuck.backUpperArm = -100.0f;
    tuck.blade = 160.0f;
    tuck.hipY = -2.0f; // in the air the figure stays centred in its cell
    DemonPose sway = tuck;
    sway.mane = 15.0f;
    sway.frontUpperArm = 120.0f;
    return {tuck, sway};
}

// Used both as the last key of the collapse and as the single "death" frame, so the body does not
// move when one gives way to the other.
DemonPose Fallen()
{
    DemonPose p = Idle();
    p.lean = 80.0f;
    p.headTilt = 10.0f;
    p.frontThigh = 95.0f;
    p.frontKnee = 100.0f;
    p.backThigh = 80.0f;
    p.backKnee = 110.0f;
    p.frontUpperArm = 100.0f;
    p.frontElbow = 10.0f;
    p.backUpperArm = 60.0f;
    p.blade = 95.0f;
    p.mane = 30.0f;
    return p;
}

Frames DeathFrames()
{
    DemonPose stagger = Idle();
    stagger.lean = -20.0f;
    stagger.headTilt = -15.0f;
    stagger.frontUpperArm = 20.0f;
    stagger.blade = 60.0f;
    stagger.backUpperArm = -60.0f;
    DemonPose knees = Idle();
    knees.lean = 20.0f;
    knees.frontThigh = 90.0f;
    knees.frontKnee = 95.0f;
    knees.backThigh = 60.0f;
    knees.backKnee = 130.0f;
    knees.frontUpperArm = 10.0f;
    knees.blade = 70.0f;
    Frames frames;
    for (const DemonPose& p : Tween({Idle(), stagger, knees, Fallen()}, {3, 3, 3}))
        frames.push_back(Grounded(p));
    return frames;
}

// Frames take their place in the sheet in the order of these calls, so adding or reordering calls
// shifts the frame numbers listed at the top.
void AddAnimation(SpriteSheet& sheet, const std::string& name, const Frames& frames, float seconds)
{
    sheet.AddPoseAnimation(name, frames, seconds, [](Canvas& cell, const DemonPose& pose) { DrawDemon(cell, pose); });
}

void DrawNamahage(Output& out)
{
    // The grid has 64 cells and the animations fill 57 of them, which leaves room for seven more
    // frames.
    SpriteSheet sheet(18, "namahage.png", kCellPixels, kCellPixels, 8, 8);
    AddAnimation(sheet, "idle", IdleFrames(), 0.15f);
    AddAnimation(sheet, "crusher", CrusherFrames(), 0.08f);
    AddAnimation(sheet, "darkSlash", DarkSlashFrames(), 0.07f);
    AddAnimation(sheet, "soulStrike", SoulStrikeFrames(), 0.09f);
    AddAnimation(sheet, "soulStrikeIdle", SoulStrikeIdleFrames(), 0.12f);
    AddAnimation(sheet, "jump", JumpFrames(), 0.08f);
    AddAnimation(sheet, "jumpIdle", JumpIdleFrames(), 0.15f);
    AddAnimation(sheet, "deathAnimation", DeathFrames(), 0.12f);
    AddAnimation(sheet, "death", {Grounded(Fallen())}, 1.0f);
    sheet.Write(out, SpriteDataPath("namahage"));
}

// The stomp's shockwave: the ground bursts, rocks fly and a ring of dust spreads and fades.
void DrawStomp(Output& out)
{
    constexpr int kCell = 128;
    constexpr int kFrames = 6;
    SpriteSheet sheet(19, "namahage_stomp.png", kCell, kCell, kFrames, 1);
    for (int f = 0; f < kFrames; ++f)
    {
        // Runs from 1/6 to 1, not from 0, so the burst is already open in the first frame.
        const float t = (f + 1.0f) / kFrames;
        // Captures t and f by value, so the drawing does not depend on the loop's variables still
        // being there. It works straight in pixels of the 128 pixel cell, y down, without the
        // demon's world units.
        sheet.AddFrame(0.05f, [t, f](Canvas& c) {
            const Point ground{64.0f, 100.0f};
            // Falls slowly at first: 0.97 in the first frame, 0.75 in the third and 0 in the last,
            // where the dust is gone and the rocks keep an alpha of 0.2.
            const float fade = 1.0f - t * t;
            // The dust cloud, wider and paler as it spreads.
            for (int k = 0; k < 7; ++k)
            {
                // Seven puffs around the centre: the gap between them grows from about 7.4 pixels
                // in the first frame to 18.2 in the last.
                const float x = ground.x + (k - 3) * 13.0f * (0.4f + t);
                const float r = (10.0f + 6.0f * Hash(k, 1, 401)) * (0.5f + t);
                c.Fill(Circle({x, ground.y - r * 0.5f}, r), Rgb(0xB8A888, 0.7f * fade));
            }
            // The crack's flash at the start.
            if (f < 2)
                c.Fill(Ellipse(ground, 50.0f, 9.0f), RadialGradient(ground, 50.0f, Rgb(0xFFF0C0, 0.9f), Rgb(0xFFB040, 0.0f)));
            // Rocks thrown up and falling.
            for (int k = 0; k < 6; ++k)
            {
                const float vx = (Hash(k, 2, 402) - 0.5f) * 80.0f;
                const float vy = 70.0f + 40.0f * Hash(k, 3, 402);
                const float s = t * 1.2f;
                // A throw under gravity, subtracted because y points down. A rock with vy = 90 is
                // 14.4 pixels up in the first frame, 21.6 in the second and third, 14.4 in the
                // fourth and back at ground level in the fifth.
                const Point rock{ground.x + vx * s, ground.y - (vy * s - 90.0f * s * s)};
                c.FillOutlined(Circle(rock, 3.0f + 3.0f * Hash(k, 4, 402)), Rgb(0x5A4A3A, fade + 0.2f), kOutline, 1.5f);
            }
        });
    }
    // The end is inclusive, hence kFrames - 1. It refers to frames by number, so it comes after
    // the loop that adds them.
    sheet.AddAnimation("idle", 0, kFrames - 1);
    sheet.Write(out, SpriteDataPath("namahageStomp"));
}

} // namespace

void GenerateNamahageArt(Output& out)
{
    DrawNamahage(out);
    DrawStomp(out);
}

} // namespace assetgen
