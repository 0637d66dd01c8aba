// Kurokage (texture type 56), the eye's companion: a towering hooded shadow with burning eyes and two
// great clawed hands, drawn from poses in the hero's style; and its slam's burst (58). It faces left
// (the game mirrors it to face right).
//
// The sheet's cells stand for its 70 x 70 quad around its centre. Its hands rest where their hit
// circles are, 26 units either side and 25 below the centre; the base of its smoke stands on y - 32.
// Animations, in frame order: "idle" 0-5; "swipe" 6-13, the arm sweeping through on frame 9;
// "punch" 14-23, the raised hand coming down on frame 20, at the slam box 10 units in front; "death"
// 24-29, sinking into its smoke; "recovering" 30-35, rising again.
// The slam's cell is its 60 x 60 quad: "idle" an empty frame, "explode" 1-6 a dark burst of dust and
// violet sparks.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CaveRock.h"
#include "EnemyFigure.h"
#include "Generators.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

constexpr float kPi = 3.14159265358979f;
constexpr float kCellUnits = 70.0f;
constexpr int kCellPixels = 384;
constexpr float kBaseY = -32.0f;

const Color kBody = Rgb(0x2C2238);
const Color kBodyLight = Rgb(0x4A3A60);
const Color kHand = Rgb(0x3A2C4C);
const Color kClaw = Rgb(0xD8D0E8);
const Color kEyeGlow = Rgb(0xFFB03A);
const Color kSmoke = Rgb(0x1A1424);
const Color kSpark = Rgb(0xB070FF);

struct ShadowPose
{
    Point front{-26.0f, -25.0f}; // the hand on the side it faces
    Point back{26.0f, -25.0f};
    float sink = 0.0f;  // units the whole figure has sunk into its smoke
    float lean = 0.0f;  // units the head and shoulders move forward (left)
    float eyes = 1.0f;  // 0 dark, 1 burning
    float trail = 0.0f; // the swipe's blur behind the front hand
    float fade = 1.0f;  // the figure's opacity while it melts away
};

ShadowPose Mix(const ShadowPose& a, const ShadowPose& b, float t)
{
    ShadowPose p;
    p.front = Lerp(a.front, b.front, t);
    p.back = Lerp(a.back, b.back, t);
    p.sink = a.sink + (b.sink - a.sink) * t;
    p.lean = a.lean + (b.lean - a.lean) * t;
    p.eyes = a.eyes + (b.eyes - a.eyes) * t;
    p.trail = a.trail + (b.trail - a.trail) * t;
    p.fade = a.fade + (b.fade - a.fade) * t;
    return p;
}

void DrawHand(EnemyFigure& fig, Point shoulder, Point hand, float side, const Color& tint)
{
    const Point elbow = Lerp(shoulder, hand, 0.5f) + Point{side * 6.0f, 3.0f};
    fig.Limb(shoulder, elbow, 5.0f, 4.2f, tint);
    fig.Limb(elbow, hand, 4.2f, 4.8f, tint);
    fig.Blob(hand, 7.0f, 5.5f, tint);
    for (int k = 0; k < 4; ++k)
    {
        const float x = hand.x + (k - 1.5f) * 3.2f;
        fig.Limb(Point{x, hand.y - 3.0f}, Point{x + side * 0.8f, hand.y - 7.0f}, 1.1f, 0.3f, kClaw);
    }
}

void DrawShadow(Canvas& cell, const ShadowPose& pose)
{
    Canvas layer(cell.Width(), cell.Height());
    EnemyFigure fig(layer, kCellUnits, false);
    const float s = pose.sink;
    // The smoke it stands in.
    for (int k = 0; k < 7; ++k)
    {
        const float x = (k - 3) * 7.0f;
        fig.Glow(Point{x, kBaseY + 3.0f}, 9.0f + 3.0f * Hash(k, 1, 561), kSmoke, 0.9f);
    }
    // Cloak: wide at the base, narrowing to the shoulders.
    const float top = 12.0f - s;
    fig.Plate({{-15.0f + pose.lean, top}, {15.0f + pose.lean, top}, {21.0f, -10.0f - s * 0.5f}, {25.0f, kBaseY},
               {-25.0f, kBaseY}, {-21.0f, -10.0f - s * 0.5f}},
              kBody);
    // Ragged hem of smoke tongues.
    for (int k = 0; k < 6; ++k)
    {
        const float x = -22.0f + k * 8.8f;
        fig.Limb(Point{x, kBaseY + 4.0f}, Point{x + 2.0f, kBaseY - 2.5f - 2.0f * Hash(k, 2, 562)}, 3.0f, 0.8f, kBody);
    }
    const Point leftShoulder{-14.0f + pose.lean, top - 3.0f};
    const Point rightShoulder{14.0f + pose.lean, top - 3.0f};
    DrawHand(fig, rightShoulder, Point{pose.back.x, pose.back.y - s * 0.3f}, 1.0f, kHand);
    // The hood, pointed, leaning forward.
    const Point head{-2.0f + pose.lean * 1.3f, top + 9.0f};
    fig.Plate({{head.x - 10.0f, head.y - 6.0f}, {head.x - 7.0f, head.y + 6.0f}, {head.x + 3.0f, head.y + 14.0f},
               {head.x + 9.0f, head.y + 4.0f}, {head.x + 8.0f, head.y - 7.0f}},
              kBodyLight);
    fig.Blob(Point{head.x - 1.0f, head.y - 0.5f}, 6.5f, 5.5f, Rgb(0x0C0814));
    if (pose.eyes > 0.05f)
    {
        fig.Glow(Point{head.x - 3.5f, head.y}, 4.0f, kEyeGlow, 0.6f * pose.eyes);
        fig.Glow(Point{head.x + 1.5f, head.y}, 4.0f, kEyeGlow, 0.6f * pose.eyes);
    }
    fig.Eye(Point{head.x - 3.5f, head.y}, 1.4f, kEyeGlow, pose.eyes);
    fig.Eye(Point{head.x + 1.5f, head.y}, 1.4f, kEyeGlow, pose.eyes);
    // The swipe's blur follows the front hand back along its sweep.
    if (pose.trail > 0.0f)
    {
        for (int k = 1; k <= 4; ++k)
            fig.Glow(pose.front + Point{k * 7.0f, k * 2.5f}, 8.0f, kSpark, 0.35f * pose.trail / k);
    }
    DrawHand(fig, leftShoulder, Point{pose.front.x, pose.front.y - s * 0.3f}, -1.0f, kHand);
    if (pose.fade < 1.0f)
        layer.MaskAlpha(Shape{[f = pose.fade](Point) { return 0.5f - f; },
                              Rect{0, 0, float(layer.Width()), float(layer.Height())}});
    cell.Blit(layer, 0, 0);
}

using Poses = std::vector<ShadowPose>;

ShadowPose Rest(float breath)
{
    ShadowPose p;
    p.sink = breath;
    p.front.y -= breath * 0.3f;
    p.back.y -= breath * 0.3f;
    return p;
}

Poses IdlePoses()
{
    Poses poses;
    for (int f = 0; f < 6; ++f)
        poses.push_back(Rest(0.8f - 0.8f * std::cos(f * kPi / 3.0f)));
    return poses;
}

Poses SwipePoses()
{
    ShadowPose windUp = Rest(0.0f);
    windUp.front = {6.0f, 4.0f};
    windUp.lean = 3.0f;
    ShadowPose sweep = Rest(0.0f);
    sweep.front = {-40.0f, -22.0f};
    sweep.lean = -4.0f;
    sweep.trail = 1.0f;
    ShadowPose after = Rest(0.0f);
    after.front = {-30.0f, -12.0f};
    after.lean = -2.0f;
    after.trail = 0.3f;
    const ShadowPose rest = Rest(0.0f);
    // 6-8 winding up, 9 the sweep, 10-13 back to rest.
    return {Mix(rest, windUp, 0.4f), Mix(rest, windUp, 0.8f), windUp, sweep, after,
            Mix(after, rest, 0.35f), Mix(after, rest, 0.7f), rest};
}

Poses PunchPoses()
{
    ShadowPose raised = Rest(-1.0f);
    raised.front = {-16.0f, 26.0f};
    raised.lean = 2.0f;
    ShadowPose slam = Rest(1.5f);
    slam.front = {-10.0f, -25.0f};
    slam.lean = -5.0f;
    slam.trail = 0.5f;
    const ShadowPose rest = Rest(0.0f);
    // 14-19 raising the hand, 20 the slam, 21-23 holding, then lifting.
    Poses poses;
    for (int f = 0; f < 6; ++f)
        poses.push_back(Mix(rest, raised, (f + 1) / 6.0f));
    ShadowPose held = slam;
    held.trail = 0.0f;
    poses.push_back(slam);
    poses.push_back(held);
    poses.push_back(held);
    poses.push_back(Mix(held, rest, 0.5f));
    return poses;
}

Poses DeathPoses()
{
    ShadowPose down = Rest(0.0f);
    down.sink = 20.0f;
    down.front = {-24.0f, -31.0f};
    down.back = {24.0f, -31.0f};
    down.eyes = 0.0f;
    down.fade = 0.35f;
    Poses poses;
    for (int f = 0; f < 6; ++f)
        poses.push_back(Mix(Rest(0.0f), down, f / 5.0f));
    return poses;
}

Poses RecoveringPoses()
{
    Poses poses = DeathPoses();
    std::reverse(poses.begin(), poses.end());
    return poses;
}

void AddAnimation(SpriteSheet& sheet, const std::string& name, const Poses& poses, float seconds)
{
    sheet.AddPoseAnimation(name, poses, seconds, [](Canvas& cell, const ShadowPose& pose) { DrawShadow(cell, pose); });
}

void WriteKurokage(Output& out)
{
    SpriteSheet sheet(56, "kurokage.png", kCellPixels, kCellPixels, 6, 6);
    AddAnimation(sheet, "idle", IdlePoses(), 0.18f);
    AddAnimation(sheet, "swipe", SwipePoses(), 0.09f);
    AddAnimation(sheet, "punch", PunchPoses(), 0.1f);
    AddAnimation(sheet, "death", DeathPoses(), 0.15f);
    AddAnimation(sheet, "recovering", RecoveringPoses(), 0.15f);
    sheet.Write(out, SpriteDataPath("kurokage"));
}

void DrawSlamBurst(Canvas& c, float t)
{
    const float w = float(c.Width());
    const Point ground{w * 0.5f, w * 0.72f};
    const float fade = 1.0f - t * t;
    for (int k = 0; k < 9; ++k)
    {
        const float x = ground.x + (k - 4) * w * 0.05f * (0.5f + t);
        const float r = w * (0.06f + 0.03f * Hash(k, 1, 581)) * (0.6f + t);
        c.Fill(Circle({x, ground.y - r * 0.6f}, r), Rgb(0x3A3048, 0.75f * fade));
    }
    c.Fill(Ellipse(ground, w * 0.45f * (0.3f + t), w * 0.08f), RadialGradient(ground, w * 0.45f, Rgb(0xE0C0FF, 0.8f * fade), Rgb(0x6020A0, 0.0f)));
    for (int k = 0; k < 10; ++k)
    {
        const float a = kPi + kPi * (k + 0.5f) / 10.0f;
        const float d = w * 0.42f * t * (0.6f + 0.4f * Hash(k, 2, 582));
        const Point p = ground + Point{std::cos(a), std::sin(a)} * d;
        c.Fill(Circle(p, w * 0.018f), WithAlpha(kSpark, fade));
    }
}

void WriteSlam(Output& out)
{
    SpriteSheet sheet(58, "kurokage_slam.png", 192, 192, 7, 1);
    sheet.AddFrame(0.1f, [](Canvas&) {});
    for (int f = 0; f < 6; ++f)
        sheet.AddFrame(0.06f, [f](Canvas& c) { DrawSlamBurst(c, (f + 1) / 6.0f); });
    sheet.AddAnimation("idle", 0, 0);
    sheet.AddAnimation("explode", 1, 6);
    sheet.Write(out, SpriteDataPath("kurokageSlam"));
}

} // namespace

void GenerateKurokageArt(Output& out)
{
    WriteKurokage(out);
    WriteSlam(out);
}

} // namespace assetgen
