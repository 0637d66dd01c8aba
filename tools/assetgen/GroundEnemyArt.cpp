// The sheets of the walking and lurking enemies: the Basher (texture type 27), the Hono (25), the
// Shokobu (14) and the Jorogumo (15). Frame numbers are part of the game's rules: the Basher strikes
// on frames 6 ("attack") and 21 ("Lattack"), the Shokobu bites on frames 10, 13 and 16 of "bite", and
// the Jorogumo's bite hurts from frame 11 of "attack" on.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EnemyFigure.h"
#include "EnemySheet.h"
#include "Generators.h"
#include "GroundEnemyMeasures.h"

namespace assetgen
{

namespace
{

// Draws four enemies from simple shapes and packs their animation frames into one sheet each. For
// each enemy a pose struct holds the few numbers that change between frames, a Draw function turns
// one pose into shapes on a cell, and a Write function builds a list of poses per clip and hands
// it to an EnemySheet with the Draw function. Frame numbers come from the order of the Add calls
// and the number of poses in each, so inserting, removing or reordering either shifts each later
// frame. Write comes last, once the clips are all in. The enemies share only Wave and the angle
// constants.
constexpr float kPi = 3.14159265358979f;
constexpr float kDegrees = kPi / 180.0f;

// Takes its phase in whole turns, not radians: 0.25 gives 1, 0.5 gives 0 and 0.75 gives -1. The
// sine repeats, so callers may add offsets and go past 1 without wrapping the phase first.
float Wave(float t)
{
    return std::sin(t * 2.0f * kPi);
}

// ---- Basher: a hunched brute of hide and iron with a stone maul; its sprite faces left. ----

struct BasherPose
{
    float step = 0.0f;     // walk phase, 0..1
    float lean = 10.0f;    // torso lean forward, degrees
    // In degrees. Legs use angles near 0 in this convention, while the maul raised for the heavy
    // blow reaches 215.
    float arm = 25.0f;     // maul arm direction in the limb convention
    float bob = 0.0f;      // body raised (+) or crouched (-)
    float squint = 1.0f;   // eye openness
    float slump = 0.0f;    // 0 standing, 1 fallen forward (death)
};

void DrawBasher(Canvas& cell, const BasherPose& p)
{
    // The figure is built with its front towards +x. The last argument is true for the two sheets
    // whose sprites face left, this one and the Shokobu, and false for the other two.
    EnemyFigure f(cell, kBasherMeasures.scale, true);
    const Color hide = Rgb(0x7A4E3C);
    const Color iron = Rgb(0x5C6474);
    const Color stone = Rgb(0x8E929C);
    const Color eye = Rgb(0xFFB030);
    const float ground = kBasherMeasures.GroundY();
    // Everything above the legs hangs off this point, so bob and slump move the whole upper body.
    // A bob of -0.6 puts the hip at -3.9, and a full slump at -4.8.
    const float hipY = -3.3f + p.bob - p.slump * 1.5f;
    const Point hip{0.0f, hipY};
    // Legs: short and thick, swinging with the step.
    for (int side = 0; side < 2; ++side)
    {
        // The second leg runs half a cycle behind the first, so when one swings to +22 degrees the
        // other is at -22.
        const float phase = p.step + side * 0.5f;
        const float swing = 22.0f * Wave(phase) * (1.0f - p.slump);
        // The fixed -6 and 8 degrees keep the legs apart when the swing is zero, as in the idle
        // and attack clips.
        const Point knee = hip + LimbDirection(swing + (side ? -6.0f : 8.0f)) * 2.2f;
        Point foot = knee + LimbDirection(swing * 0.4f) * 2.1f;
        // A crouch or a slump lowers the hip but not the floor, so the foot is held at or above
        // this height. The shin then gets shorter instead of sinking into the ground.
        foot.y = std::max(foot.y, ground + 0.45f);
        const Color legColour = side ? Shade(hide, 0.7f) : hide;
        f.Limb(hip + Point{side ? -0.8f : 0.8f, 0.0f}, knee, 1.2f, 1.0f, legColour);
        f.Limb(knee, foot, 1.0f, 0.9f, legColour);
        f.Limb(foot + Point{-0.6f, -0.1f}, foot + Point{0.9f, -0.1f}, 0.55f, 0.5f, Shade(iron, side ? 0.7f : 1.0f));
    }
    // Slump adds up to 50 degrees to the pose's own lean. The last death frame keeps the default
    // 10 and so ends at 60 degrees.
    const float lean = (p.lean + p.slump * 50.0f) * kDegrees;
    // The torso's axis: zero lean is straight up, and a positive lean tips it towards +x. Chest,
    // collar, head and both arms are placed from it, so they follow the lean without angles of
    // their own.
    const Point up{std::sin(lean), std::cos(lean)};
    const Point chest = hip + up * 3.2f;
    // Back arm: a fist hanging behind.
    const Point backShoulder = chest + Point{-1.4f, 0.4f};
    const Point backHand = backShoulder + LimbDirection(-15.0f + 10.0f * Wave(p.step)) * 3.4f;
    f.Limb(backShoulder, backHand, 1.0f, 0.9f, Shade(hide, 0.7f));
    f.Blob(backHand, 1.0f, 1.0f, Shade(iron, 0.7f));
    // Torso: a barrel of hide under an iron collar.
    f.Blob(hip + up * 1.6f, 3.6f, 3.4f, hide);
    f.Plate({chest + Point{-3.0f, 0.6f}, chest + Point{-1.0f, 2.0f}, chest + Point{2.6f, 1.5f}, chest + Point{3.2f, -0.6f},
             chest + Point{0.4f, 0.1f}},
            iron);
    // The band's ends are offset along x and not across the torso's axis, so it stays level
    // however far the body leans.
    f.Limb(hip + up * 0.2f + Point{-3.0f, 0.0f}, hip + up * 0.2f + Point{3.0f, 0.0f}, 0.45f, 0.45f, Rgb(0x4A3020));
    // Head low between the shoulders, horned helm, glowing eyes.
    const Point head = chest + up * 0.9f + Point{2.1f, 0.0f};
    // The horn goes down before the helm so that the helm covers its root.
    f.Limb(head + Point{-0.4f, 0.9f}, head + Point{-1.6f, 2.3f}, 0.4f, 0.1f, Rgb(0xE8DCC0));
    f.Blob(head, 1.6f, 1.45f, iron);
    f.Plate({head + Point{0.2f, -0.2f}, head + Point{1.7f, -0.1f}, head + Point{1.5f, -1.1f}, head + Point{0.3f, -1.2f}},
            Shade(hide, 1.1f));
    f.Eye(head + Point{0.95f, 0.2f}, 0.32f, eye, p.squint);
    // Front arm with the maul.
    const Point shoulder = chest + Point{1.0f, 0.2f};
    // The upper arm trails the forearm by 20 degrees, which keeps the elbow bent in every pose.
    // With arm at 95, the upper arm points along 75 and the forearm along 95.
    const Point elbow = shoulder + LimbDirection(p.arm - 20.0f) * 2.1f;
    const Point hand = elbow + LimbDirection(p.arm) * 1.9f;
    f.Limb(shoulder, elbow, 1.15f, 1.0f, hide);
    f.Limb(elbow, hand, 1.0f, 0.9f, hide);
    const Point shaftEnd = hand + LimbDirection(p.arm) * 2.3f;
    f.Limb(hand - LimbDirection(p.arm) * 0.8f, shaftEnd, 0.35f, 0.35f, Rgb(0x5A3E26));
    // Together with the arm direction this gives the maul's head its own axes: 1.4 to either side
    // of the shaft, and from 0.7 before the shaft's end to 1.1 beyond it. The head therefore turns
    // with the arm.
    const Point across = LimbDirection(p.arm + 90.0f);
    f.Plate({shaftEnd + across * 1.4f - LimbDirection(p.arm) * 0.7f, shaftEnd + across * 1.4f + LimbDirection(p.arm) * 1.1f,
             shaftEnd - across * 1.4f + LimbDirection(p.arm) * 1.1f, shaftEnd - across * 1.4f - LimbDirection(p.arm) * 0.7f},
            stone);
    // Painted last so that the fist closes over the shaft.
    f.Blob(hand, 0.95f, 0.95f, iron);
}

void WriteBasherSheet(Output& out)
{
    // The grid of 8 by 4 has 32 cells for the 31 frames added below, so one more pose fits and a
    // second would need a larger grid.
    EnemySheet sheet(27, "basher.png", kBasherMeasures.scale, 8, 4);
    // Starts each pose from the struct's defaults, so a clip sets only what differs from standing
    // still. The callback runs before the lambda returns, which is why the callers can capture
    // their loop index by reference.
    auto pose = [](std::function<void(BasherPose&)> set) {
        BasherPose p;
        set(p);
        return p;
    };
    std::vector<BasherPose> idle;
    for (int i = 0; i < 2; ++i)
        idle.push_back(pose([&](BasherPose& p) { p.bob = i ? -0.15f : 0.0f; }));
    sheet.Add("idle", 0.4f, idle, DrawBasher); // frames 0-1

    // "attack": a wind-up over the shoulder, the blow on frame 6, the follow-through.
    const float attackArms[] = {60.0f, 140.0f, 185.0f, 200.0f, 95.0f, 60.0f, 45.0f, 30.0f};
    std::vector<BasherPose> attack;
    for (int i = 0; i < 8; ++i)
        attack.push_back(pose([&](BasherPose& p) {
            p.arm = attackArms[i];
            // Leans back 0, -3, -6, -9 degrees through the wind-up, then jumps to 28 at index 4
            // and recovers by 4 a frame. The clip starts at frame 2, so index 4 is frame 6, where
            // the maul drops to 95 and the body crouches as well.
            p.lean = i < 4 ? 0.0f - 3.0f * i : 28.0f - 4.0f * (i - 4);
            p.bob = i == 4 ? -0.6f : 0.0f;
        }));
    // One duration in seconds for each of the eight poses. The first four add up to 0.34 s, which
    // is the warning the player gets before the blow.
    sheet.AddTimed("attack", {0.08f, 0.08f, 0.08f, 0.1f, 0.1f, 0.1f, 0.08f, 0.08f}, attack, DrawBasher); // 2-9

    std::vector<BasherPose> walk;
    for (int i = 0; i < 6; ++i)
        walk.push_back(pose([&](BasherPose& p) {
            // Dividing by 6 stops one step short of a full cycle, so the last frame leads into the
            // first without showing the same pose twice.
            p.step = i / 6.0f;
            // Half a sine wave over the six frames: the body rises from 0 to 0.25 at index 3 and
            // sinks again, never going below its standing height.
            p.bob = 0.25f * std::fabs(Wave(i / 12.0f));
            p.arm = 30.0f + 8.0f * Wave(i / 6.0f);
        }));
    sheet.Add("crawling", 0.11f, walk, DrawBasher); // 10-15

    // "Lattack": the heavy overhead blow, landing on frame 21.
    const float heavyArms[] = {50.0f, 120.0f, 170.0f, 205.0f, 215.0f, 100.0f, 75.0f, 55.0f, 35.0f};
    std::vector<BasherPose> heavy;
    for (int i = 0; i < 9; ++i)
        heavy.push_back(pose([&](BasherPose& p) {
            p.arm = heavyArms[i];
            // Index 5 is frame 21, as the clip starts at 16. The lean goes from -16 to 34 there,
            // while the body, raised to 0.6 on the frame before, drops to -0.9. That makes this
            // blow read as heavier than the plain attack.
            p.lean = i < 5 ? -4.0f * i : 34.0f - 6.0f * (i - 5);
            p.bob = i < 5 ? 0.15f * i : (i == 5 ? -0.9f : -0.3f);
        }));
    // The five wind-up frames last 0.47 s, against 0.34 s for "attack". Changing them moves the
    // moment of the hit.
    sheet.AddTimed("Lattack", {0.08f, 0.08f, 0.09f, 0.1f, 0.12f, 0.12f, 0.1f, 0.08f, 0.08f}, heavy, DrawBasher); // 16-24

    std::vector<BasherPose> damaged;
    for (int i = 0; i < 2; ++i)
        damaged.push_back(pose([&](BasherPose& p) {
            p.lean = -14.0f - 4.0f * i;
            p.squint = 0.3f;
            p.arm = 10.0f;
        }));
    sheet.Add("damaged", 0.1f, damaged, DrawBasher); // 25-26

    std::vector<BasherPose> death;
    for (int i = 0; i < 4; ++i)
        death.push_back(pose([&](BasherPose& p) {
            // Runs 0, 1/3, 2/3, 1, so the clip begins upright and its last frame is fully fallen
            // with the eyes shut.
            p.slump = i / 3.0f;
            p.squint = 1.0f - i / 3.0f;
            p.arm = 20.0f - 5.0f * i;
        }));
    sheet.Add("death", 0.15f, death, DrawBasher); // 27-30
    sheet.Write(out, "basher");
}

// ---- Hono: a floating flame with a face; no facing of its own. ----

struct HonoPose
{
    float flicker = 0.0f; // 0..1 phase of the flame's lick
    float eyes = 1.0f;    // openness
    float swell = 0.0f;   // 0 calm, 1 about to burst
    float fade = 1.0f;    // death: the flame gutters out
};

// The flame is built around the cell's origin, and nearly all its measures are multiplied by one
// size, so swelling and guttering keep its proportions.
void DrawHono(Canvas& cell, const HonoPose& p)
{
    EnemyFigure f(cell, kHonoMeasures.scale, false);
    // A calm flame is 0.8, a full swell 1.05. Fade cannot shrink it to nothing: even at 0 the
    // second factor leaves 0.55.
    const float size = (0.8f + 0.25f * p.swell) * (0.55f + 0.45f * p.fade);
    // The outer colour goes only 60 percent of the way to yellow while the core goes all the way
    // to near white, so a flame about to burst still has a visible rim.
    const Color outer = Mix(Rgb(0xE8401C), Rgb(0xFFE070), p.swell * 0.6f);
    const Color inner = Mix(Rgb(0xFFB030), Rgb(0xFFFFF0), p.swell);
    f.Glow(Point{0.0f, 0.0f}, 4.8f * size, Mix(outer, Rgb(0xFFFFFF), 0.2f), 0.5f * p.fade);
    // Tongues of flame rising from the head.
    for (int k = 0; k < 3; ++k)
    {
        const float x = (k - 1) * 1.2f * size;
        // The tongues are about a third of a cycle apart, so they don't lick in step.
        const float lick = 0.5f * Wave(p.flicker + k * 0.33f);
        f.Limb(Point{x, 0.8f * size}, Point{x * 1.3f + lick, (3.4f + (k == 1 ? 1.0f : 0.0f) + lick) * size}, 1.1f * size,
               0.12f, outer);
    }
    f.Blob(Point{0.0f, -0.2f}, 2.6f * size, 2.4f * size, outer);
    f.Blob(Point{0.0f, -0.5f}, 1.8f * size, 1.6f * size, inner);
    const Color eyeColour = Rgb(0x2A0A04);
    const float open = p.eyes;
    for (int side = -1; side <= 1; side += 2)
    {
        const Point at{side * 0.7f * size, -0.2f * size};
        // A closed eye is drawn by Eye with zero openness, because the ellipse below takes its
        // height from the openness and would shrink to nothing.
        if (open <= 0.05f)
            f.Eye(at, 0.35f * size, eyeColour, 0.0f);
        else
            f.Blob(at, 0.28f * size, 0.42f * size * open, eyeColour);
    }
}

void WriteHonoSheet(Output& out)
{
    EnemySheet sheet(25, "hono.png", kHonoMeasures.scale, 8, 3);
    std::vector<HonoPose> idle, closed, explode, death;
    for (int i = 0; i < 4; ++i)
    {
        HonoPose p;
        p.flicker = i / 4.0f;
        // The same pose goes into both lists, first with open eyes and then with closed ones.
        // Equal indices therefore share a flicker phase, and the two clips differ only in the
        // eyes.
        idle.push_back(p);
        p.eyes = 0.0f;
        closed.push_back(p);
    }
    // The fuse: eight frames that swell and whiten over 1.2 s.
    for (int i = 0; i < 8; ++i)
    {
        HonoPose p;
        // Runs up to 1.75, which Wave accepts, so the flame licks through two full cycles during
        // the fuse.
        p.flicker = i / 4.0f;
        p.swell = (i + 1) / 8.0f;
        p.eyes = 1.3f;
        explode.push_back(p);
    }
    for (int i = 0; i < 4; ++i)
    {
        HonoPose p;
        p.flicker = i / 4.0f;
        p.eyes = 0.0f;
        // Gives 1, 0.75, 0.5 and 0.25: the last frame still shows a small, dim flame, with size
        // about 0.53.
        p.fade = 1.0f - i / 4.0f;
        death.push_back(p);
    }
    sheet.Add("idle", 0.12f, idle, DrawHono);        // 0-3
    sheet.Add("eyeclosed", 0.15f, closed, DrawHono); // 4-7
    sheet.Add("explode", 0.15f, explode, DrawHono);  // 8-15
    sheet.Add("death", 0.15f, death, DrawHono);      // 16-19
    sheet.Write(out, "hono");
}

// ---- Shokobu: a biting plant that hides under its leaves; its sprite faces left. ----

struct ShokobuPose
{
    float rise = 1.0f;  // 0 under the leaves, 1 fully up
    float reach = 0.0f; // head thrust forward
    float jaw = 0.2f;   // mouth opening, 0..1
    float sway = 0.0f;
    float wilt = 0.0f;  // death
};

void DrawShokobu(Canvas& cell, const ShokobuPose& p)
{
    EnemyFigure f(cell, kShokobuMeasures.scale, true);
    const Color leaf = Rgb(0x3E8C3A);
    const Color stalk = Rgb(0x5A9A38);
    const Color head = Rgb(0xB8344A);
    const Color lip = Rgb(0xF0D070);
    const float ground = kShokobuMeasures.GroundY();
    // Leaves fanned on the ground.
    for (int k = -2; k <= 2; ++k)
    {
        const float a = k * 28.0f + 180.0f;
        const Point base{0.0f, ground + 0.6f};
        f.Limb(base, base + LimbDirection(a) * -1.0f + Point{k * 1.2f, 1.3f + 0.2f * (2 - std::abs(k))}, 0.8f, 0.2f,
               Shade(leaf, 0.8f + 0.1f * std::abs(k)));
    }
    // With the plant down only the leaves are drawn, which is the whole picture of "hideIdle" and
    // of the last "hide" frame.
    if (p.rise > 0.02f)
    {
        // Wilting halves the height, and the neck sinks by a further 2. A fully risen, fully
        // wilted plant holds its neck 1.25 above the root instead of 6.5.
        const float height = 6.5f * p.rise * (1.0f - 0.5f * p.wilt);
        const Point root{0.0f, ground + 0.8f};
        // Sway shifts the bend and the neck but not the root, so the stalk bends from a fixed
        // foot. Reach moves the neck alone, by up to 2.4 forward.
        const Point bend = root + Point{-0.8f + p.sway, height * 0.55f};
        const Point neck = root + Point{0.6f + p.reach * 2.4f + p.sway, height - p.wilt * 2.0f};
        f.Limb(root, bend, 0.7f, 0.55f, stalk);
        f.Limb(bend, neck, 0.55f, 0.5f, stalk);
        // Two leaves on the stalk.
        f.Limb(bend, bend + Point{-2.2f, 0.9f}, 0.55f, 0.1f, leaf);
        f.Limb(bend + Point{0.1f, 0.6f}, bend + Point{2.0f, 1.5f}, 0.5f, 0.1f, Shade(leaf, 1.1f));
        // The head: two lips hinged at the back, teeth between.
        const float open = p.jaw * 40.0f;
        const Point hinge = neck + Point{-0.6f, 0.0f};
        const float size = 0.6f + 0.4f * p.rise;
        // Draws one lip along d, with n at right angles to it. The sign s is taken from the angle
        // and turns the bulge outwards and the teeth inwards for either lip, so one shape serves
        // for both.
        auto lipPlate = [&](float angle, const Color& colour) {
            const Point d{std::cos(angle * kDegrees), std::sin(angle * kDegrees)};
            const Point n{-d.y, d.x};
            const float s = angle > 0.0f ? 1.0f : -1.0f;
            f.Plate({hinge, hinge + d * (3.4f * size) + n * (0.3f * s), hinge + d * (2.4f * size) + n * (1.5f * s * size),
                     hinge + d * (0.6f * size) + n * (1.4f * s * size)},
                    colour);
            for (int t = 1; t <= 3; ++t)
            {
                const Point at = hinge + d * (0.8f * t * size);
                f.Plate({at, at + d * (0.5f * size), at + d * (0.25f * size) - n * (0.6f * s * size)}, Rgb(0xF4F0E0));
            }
        };
        // The fixed 5 degrees keep the two angles on opposite sides of zero even with the mouth
        // shut, which the sign test in lipPlate relies on. At jaw 1 the upper lip stands at 45
        // degrees and the lower at -29.
        lipPlate(-open * 0.6f - 5.0f, Shade(head, 0.8f));
        lipPlate(open + 5.0f, head);
        f.Blob(hinge + Point{0.4f, 0.3f}, 0.35f, 0.3f, lip);
    }
}

void WriteShokobuSheet(Output& out)
{
    // The 7 by 4 grid has 28 cells and the clips below fill 28 frames, so a further pose needs a
    // larger grid.
    EnemySheet sheet(14, "shokobu.png", kShokobuMeasures.scale, 7, 4);
    auto make = [](float rise, float reach, float jaw, float sway, float wilt) {
        ShokobuPose p;
        p.rise = rise;
        p.reach = reach;
        p.jaw = jaw;
        p.sway = sway;
        p.wilt = wilt;
        return p;
    };
    sheet.Add("hideIdle", 0.3f, std::vector<ShokobuPose>{make(0.0f, 0, 0, 0, 0)}, DrawShokobu); // 0
    std::vector<ShokobuPose> appear, idle, bite, hide, damaged, death;
    for (int i = 0; i < 4; ++i)
        appear.push_back(make((i + 1) / 4.0f, 0.0f, 0.1f + 0.1f * i, 0.0f, 0.0f));
    for (int i = 0; i < 3; ++i)
        idle.push_back(make(1.0f, 0.0f, 0.2f + 0.1f * i, 0.4f * Wave(i / 3.0f), 0.0f));
    // Three snaps: jaws wide, then shut on frames 10, 13 and 16.
    const float jaws[] = {0.6f, 1.0f, 0.0f, 0.8f, 1.0f, 0.0f, 0.8f, 1.0f, 0.0f, 0.4f, 0.2f};
    // The head is thrust out fully at indices 2, 5 and 8, the same ones at which the jaws shut.
    // With the clip starting at frame 8 these are frames 10, 13 and 16. Both tables need one entry
    // for each of the eleven poses.
    const float reaches[] = {0.2f, 0.5f, 1.0f, 0.6f, 0.7f, 1.0f, 0.6f, 0.7f, 1.0f, 0.5f, 0.1f};
    for (int i = 0; i < 11; ++i)
        bite.push_back(make(1.0f, reaches[i], jaws[i], 0.0f, 0.0f));
    // Sinks through 0.75, 0.5 and 0.25 to 0, so the clip ends on the picture that "hideIdle"
    // holds.
    for (int i = 0; i < 4; ++i)
        hide.push_back(make(1.0f - (i + 1) / 4.0f, 0.0f, 0.1f, 0.0f, 0.0f));
    // The negative reach and sway together put the neck at -0.72, behind the root, so the plant
    // recoils from the hit.
    for (int i = 0; i < 2; ++i)
        damaged.push_back(make(0.9f, -0.3f, 0.7f, -0.6f, 0.0f));
    for (int i = 0; i < 3; ++i)
        death.push_back(make(1.0f, 0.0f, 0.5f, 0.0f, (i + 1) / 3.0f));
    sheet.Add("appear", 0.1f, appear, DrawShokobu);   // 1-4
    sheet.Add("idle", 0.2f, idle, DrawShokobu);       // 5-7
    sheet.Add("bite", 0.07f, bite, DrawShokobu);      // 8-18
    sheet.Add("hide", 0.1f, hide, DrawShokobu);       // 19-22
    sheet.Add("damaged", 0.1f, damaged, DrawShokobu); // 23-24
    sheet.Add("death", 0.15f, death, DrawShokobu);    // 25-27
    sheet.Write(out, "shokobu");
}

// ---- Jorogumo: a great spider with a crimson-marked body; its sprite faces right. ----

struct SpiderPose
{
    float step = 0.0f;   // walk phase
    float rear = 0.0f;   // front raised, 0..1
    float fangs = 0.0f;  // bite, 0..1
    float spit = 0.0f;   // abdomen swung forward to spit, 0..1
    float tuck = 0.0f;   // legs drawn in (leap)
    float lift = 0.0f;   // body raised off the ground
    float curl = 0.0f;   // death: legs curled up
};

void DrawJorogumo(Canvas& cell, const SpiderPose& p)
{
    EnemyFigure f(cell, kJorogumoMeasures.scale, false);
    const Color shell = Rgb(0x2C2438);
    const Color legColour = Rgb(0x3A2F4A);
    const Color mark = Rgb(0xD02C40);
    const Color eye = Rgb(0xFF5050);
    const float ground = kJorogumoMeasures.GroundY();
    const float bodyY = ground + 3.3f + p.lift;
    const Point body{0.0f, bodyY};
    // Rearing tips the body's axis up by as much as 18 degrees and spitting tips it down by as
    // much as 12. Head and abdomen sit at opposite ends of this axis, so as one rises the other
    // sinks.
    const float tilt = (p.rear * 18.0f - p.spit * 12.0f) * kDegrees;
    const Point forward{std::cos(tilt), std::sin(tilt)};
    const Point head = body + forward * 2.6f;
    const Point abdomen = body - forward * 3.0f + Point{0.0f, 0.6f + p.spit * 1.6f};
    // Four legs a side; the far side drawn darker first.
    for (int side = 0; side < 2; ++side)
    {
        for (int k = 0; k < 4; ++k)
        {
            // Neighbouring legs are a quarter of a cycle apart and the two sides half a cycle, so
            // the feet don't all leave the ground together.
            const float phase = p.step + k * 0.25f + side * 0.5f;
            const float spread = (k - 1.5f) * 2.1f;
            const Point hip = body + forward * (1.2f - k * 0.7f) + Point{0.0f, 0.2f};
            Point knee = hip + Point{spread * 0.7f + 0.4f * Wave(phase), 2.2f - p.tuck * 1.2f};
            // The foot lifts only during the positive half of the wave. In the other half it
            // slides along at a fixed height above the ground, which reads as the leg carrying
            // weight.
            Point foot = Point{hip.x + spread * 1.35f + 0.6f * Wave(phase), ground + 0.3f + std::max(0.0f, Wave(phase)) * 0.6f};
            // Only the leg with k equal to 0 on either side is raised when rearing, in proportion
            // to rear. The rest keep standing.
            if (k == 0 && p.rear > 0.0f)
            {
                knee = knee + Point{0.6f, 1.2f} * p.rear;
                foot = Lerp(foot, hip + Point{3.2f, 2.6f}, p.rear);
            }
            // The blends run in this order on purpose: each pulls the result of the one before it,
            // so the last one wins. At curl 1 the leg is folded under the body whatever the walk,
            // rear or tuck values were.
            foot = Lerp(foot, hip + Point{spread * 0.35f, -1.4f}, p.tuck);
            knee = Lerp(knee, hip + Point{spread * 0.25f, 2.6f}, p.curl);
            foot = Lerp(foot, hip + Point{spread * 0.1f, 1.0f}, p.curl);
            const Color c = side == 0 ? Shade(legColour, 0.65f) : legColour;
            f.Limb(hip, knee, 0.38f, 0.3f, c);
            f.Limb(knee, foot, 0.3f, 0.12f, c);
        }
        // Abdomen and body go between the two passes, so they cover the far legs and are crossed
        // by the near ones.
        if (side == 0)
        {
            f.Blob(abdomen, 3.0f, 2.5f, shell);
            f.Plate({abdomen + Point{-0.9f, 1.1f}, abdomen + Point{0.8f, 1.2f}, abdomen + Point{0.2f, 0.0f},
                     abdomen + Point{0.8f, -1.1f}, abdomen + Point{-0.9f, -1.0f}, abdomen + Point{-0.3f, 0.0f}},
                    mark);
            f.Blob(body, 2.0f, 1.6f, Shade(shell, 1.15f));
        }
    }
    f.Blob(head, 1.4f, 1.2f, Shade(shell, 1.3f));
    for (int k = 0; k < 3; ++k)
        f.Eye(head + Point{0.5f + 0.35f * k, 0.35f - 0.12f * k}, 0.16f, eye, 1.0f - p.curl);
    // Fangs: apart at rest, crossing in the bite.
    for (int side = -1; side <= 1; side += 2)
    {
        const Point root = head + Point{1.1f, -0.5f + side * 0.25f};
        // At rest the two fangs point along 170 and 130 degrees. In a full bite both come to 165.
        const float a = 150.0f - side * 20.0f * (1.0f - p.fangs) + p.fangs * 15.0f;
        f.Limb(root, root + LimbDirection(a) * 1.3f, 0.22f, 0.06f, Rgb(0xE8E0D0));
    }
    // The shoot clip passes through 1/3, 2/3, 1, 2/3, 1/3, so the glow shows on its middle three
    // frames, 15 to 17.
    if (p.spit > 0.6f)
        f.Glow(abdomen - forward * 2.6f, 1.4f, Rgb(0xF0F0FF), 0.8f);
}

void WriteJorogumoSheet(Output& out)
{
    EnemySheet sheet(15, "jorogumo.png", kJorogumoMeasures.scale, 8, 4);
    auto make = [](std::function<void(SpiderPose&)> set) {
        SpiderPose p;
        set(p);
        return p;
    };
    std::vector<SpiderPose> idle, walk, attack, shoot, escape, escapeIdle, damaged, death;
    for (int i = 0; i < 2; ++i)
        idle.push_back(make([&](SpiderPose& p) { p.lift = i ? -0.15f : 0.0f; }));
    // A step of a quarter cycle equals the offset between neighbouring legs, so in each frame a
    // leg takes over the phase its neighbour had, and four frames close the loop.
    for (int i = 0; i < 4; ++i)
        walk.push_back(make([&](SpiderPose& p) { p.step = i / 4.0f; }));
    // Rear up over frames 6-10, bite on 11-13.
    for (int i = 0; i < 8; ++i)
        attack.push_back(make([&](SpiderPose& p) {
            // Rises by 0.2 a frame to 1 at index 4, then falls by 0.25. The fangs switch on at
            // index 5, which is frame 11 and comes 0.4 s into the clip.
            p.rear = i < 5 ? (i + 1) / 5.0f : 1.0f - (i - 4) / 4.0f;
            p.fangs = i < 5 ? 0.0f : 1.0f;
        }));
    for (int i = 0; i < 5; ++i)
        shoot.push_back(make([&](SpiderPose& p) { p.spit = i < 3 ? (i + 1) / 3.0f : 1.0f - (i - 2) / 3.0f; }));
    for (int i = 0; i < 3; ++i)
        escape.push_back(make([&](SpiderPose& p) {
            // The legs are fully drawn in by the third frame, while the body climbs 0, 0.6, 1.2
            // off the ground.
            p.tuck = (i + 1) / 3.0f;
            p.lift = 0.6f * i;
        }));
    for (int i = 0; i < 2; ++i)
        escapeIdle.push_back(make([&](SpiderPose& p) {
            p.tuck = 0.8f + 0.2f * i;
            p.lift = 1.0f;
        }));
    for (int i = 0; i < 2; ++i)
        damaged.push_back(make([&](SpiderPose& p) {
            p.rear = 0.4f;
            p.tuck = 0.3f;
        }));
    // Ends at a curl of 1, where the legs are folded in and the eyes, whose openness is 1 minus
    // curl, are shut.
    for (int i = 0; i < 3; ++i)
        death.push_back(make([&](SpiderPose& p) { p.curl = (i + 1) / 3.0f; }));
    sheet.Add("idle", 0.4f, idle, DrawJorogumo);             // 0-1
    sheet.Add("crawling", 0.1f, walk, DrawJorogumo);         // 2-5
    sheet.Add("attack", 0.08f, attack, DrawJorogumo);        // 6-13
    sheet.Add("shoot", 0.1f, shoot, DrawJorogumo);           // 14-18
    sheet.Add("escape", 0.1f, escape, DrawJorogumo);         // 19-21
    sheet.Add("escapeIdle", 0.15f, escapeIdle, DrawJorogumo); // 22-23
    sheet.Add("damaged", 0.1f, damaged, DrawJorogumo);       // 24-25
    sheet.Add("death", 0.15f, death, DrawJorogumo);          // 26-28
    sheet.Write(out, "jorogumo");
}

} // namespace

// Each writer fills and writes a sheet of its own, with frames counted from 0, so a change to one
// enemy's clips leaves the frame numbers of the others alone.
void GenerateGroundEnemyArt(Output& out)
{
    WriteBasherSheet(out);
    WriteHonoSheet(out);
    WriteShokobuSheet(out);
    WriteJorogumoSheet(out);
}

} // namespace assetgen
