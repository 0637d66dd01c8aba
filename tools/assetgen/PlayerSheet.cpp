// The hero's sheet, texture type 2 ("Player"): every animation the player plays, in frame order.
// The frame numbers are part of the game's rules: the landing slam strikes on frame 44 and the camera
// shakes on frame 43 of "downSlash", so that range must hold both.
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Generators.h"
#include "HeroFigure.h"
#include "PlayerRecord.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

// Builds the hero's sprite sheet from poses written as numbers. One function per move returns its
// poses in playing order, most of them made by changing a few fields of a shared stance or by
// blending two key poses. GeneratePlayerSheet lines the moves up in one table, draws each pose
// into a cell and writes the sheet at the end. Frame numbers follow from that table, so adding or
// removing a pose shifts the number of every later frame.
constexpr int kCellPixels = 160;
// Eight columns by nine rows give 72 cells, and the animations below fill 69 of them. More than
// three extra frames need another row.
constexpr int kColumns = 8;
constexpr int kRows = 9;
constexpr float kTwoPi = 6.28318530718f;

using Field = float HeroPose::*;

// Fields left out keep the values of a default-constructed HeroPose. The list is applied in order,
// so a field given twice ends with its later value.
HeroPose Pose(std::initializer_list<std::pair<Field, float>> fields)
{
    HeroPose pose;
    for (const auto& [field, value] : fields)
        pose.*field = value;
    return pose;
}

// The pose is taken by value, so the stance passed in stays unchanged and can serve several
// frames. Values replace the old ones rather than add to them: With(IdleStance(), lean 14) leans
// 14, not 8 + 14.
HeroPose With(HeroPose pose, std::initializer_list<std::pair<Field, float>> fields)
{
    for (const auto& [field, value] : fields)
        pose.*field = value;
    return pose;
}

struct Animation
{
    const char* name;
    float frameSeconds;
    // When true, the pose is passed through Grounded before drawing. When false it is drawn with
    // the hip position it carries, so such poses set hipY themselves.
    bool grounded;
    std::vector<HeroPose> frames;
};

// Rest pose behind Idle, the standing part of Revive and the last frame of each slash and of
// Special2. A change here moves all of those, which keeps the return from a swing to idle smooth.
HeroPose IdleStance()
{
    return Pose({{&HeroPose::lean, 8}, {&HeroPose::frontThigh, 16}, {&HeroPose::frontKnee, 22},
                 {&HeroPose::backThigh, -14}, {&HeroPose::backKnee, 16}, {&HeroPose::frontUpperArm, 28},
                 {&HeroPose::frontElbow, 55}, {&HeroPose::backUpperArm, -18}, {&HeroPose::backElbow, 35},
                 {&HeroPose::sword, 112}, {&HeroPose::scarf, -80}});
}

std::vector<HeroPose> Idle()
{
    std::vector<HeroPose> frames;
    for (int i = 0; i < 6; ++i)
    {
        // Six steps cover one full turn without repeating its start: i = 6 would equal frame 0, so
        // the loop closes without a doubled frame.
        const float phase = kTwoPi * i / 6.0f;
        // Runs 0, 0.25, 0.75, 1, 0.75, 0.25 over the six frames. At the deepest point, i = 3, the
        // front knee has gone from 22 to 28 and the lean from 8 to 10.
        const float breath = 0.5f - 0.5f * std::cos(phase);
        HeroPose p = IdleStance();
        p.frontKnee += 6.0f * breath;
        p.backKnee += 5.0f * breath;
        p.frontThigh += 3.0f * breath;
        p.lean += 2.0f * breath;
        p.frontUpperArm -= 3.0f * breath;
        p.sword -= 4.0f * breath;
        // Sine instead of breath puts the scarf out of step with the body: it is back at -80 when
        // the knees are bent most.
        p.scarf += 10.0f * std::sin(phase);
        frames.push_back(p);
    }
    return frames;
}

// One stride in eight frames. The legs use the same curves half a turn apart, so frame i + 4 shows
// the front leg where the back leg was in frame i.
std::vector<HeroPose> Running()
{
    std::vector<HeroPose> frames;
    for (int i = 0; i < 8; ++i)
    {
        const float phase = kTwoPi * i / 8.0f;
        HeroPose p;
        p.lean = 18.0f;
        p.frontThigh = 8.0f + 40.0f * std::sin(phase);
        // The cosine is positive while the front thigh swings forward, so the knee folds only then
        // and stays at 12 on the way back. At i = 0 it is 82 with the thigh at 8; at i = 2 the
        // thigh reaches 48 and the knee is down to 12.
        p.frontKnee = 12.0f + 70.0f * std::max(0.0f, std::cos(phase));
        p.backThigh = 8.0f - 40.0f * std::sin(phase);
        p.backKnee = 12.0f + 70.0f * std::max(0.0f, -std::cos(phase));
        // The minus sign makes the front arm swing against the front leg; the back arm, with a
        // plus, swings against the back leg.
        p.frontUpperArm = 20.0f - 28.0f * std::sin(phase);
        p.frontElbow = 70.0f;
        p.backUpperArm = 10.0f + 35.0f * std::sin(phase);
        p.backElbow = 80.0f;
        p.sword = -125.0f + 6.0f * std::sin(phase);
        // Doubling the phase gives the scarf two waves per stride, one for each step, and still
        // closes the loop.
        p.scarf = -98.0f + 8.0f * std::sin(phase * 2.0f);
        p.headTilt = -4.0f;
        frames.push_back(p);
    }
    return frames;
}

// Crouch, stretch, then two tucked poses. The table draws this move ungrounded, so each pose
// carries its own hipY, lowest in the crouch at -1.9 and highest in the first tuck at -0.6.
std::vector<HeroPose> Jumping()
{
    return {
        Pose({{&HeroPose::lean, 16}, {&HeroPose::frontThigh, 45}, {&HeroPose::frontKnee, 80},
              {&HeroPose::backThigh, -5}, {&HeroPose::backKnee, 70}, {&HeroPose::frontUpperArm, 55},
              {&HeroPose::frontElbow, 60}, {&HeroPose::backUpperArm, -45}, {&HeroPose::sword, 130},
              {&HeroPose::scarf, -60}, {&HeroPose::hipY, -1.9f}}),
        Pose({{&HeroPose::lean, 4}, {&HeroPose::frontThigh, 12}, {&HeroPose::frontKnee, 8},
              {&HeroPose::backThigh, -18}, {&HeroPose::backKnee, 14}, {&HeroPose::frontUpperArm, 150},
              {&HeroPose::frontElbow, 20}, {&HeroPose::backUpperArm, -150}, {&HeroPose::backElbow, 20},
              {&HeroPose::sword, 168}, {&HeroPose::scarf, -25}, {&HeroPose::hipY, -0.9f}}),
        Pose({{&HeroPose::lean, 10}, {&HeroPose::frontThigh, 75}, {&HeroPose::frontKnee, 105},
              {&HeroPose::backThigh, 35}, {&HeroPose::backKnee, 95}, {&HeroPose::frontUpperArm, 105},
              {&HeroPose::frontElbow, 40}, {&HeroPose::backUpperArm, -80}, {&HeroPose::sword, 150},
              {&HeroPose::scarf, -30}, {&HeroPose::hipY, -0.6f}}),
        Pose({{&HeroPose::lean, 8}, {&HeroPose::frontThigh, 60}, {&HeroPose::frontKnee, 90},
              {&HeroPose::backThigh, 18}, {&HeroPose::backKnee, 75}, {&HeroPose::frontUpperArm, 95},
              {&HeroPose::frontElbow, 45}, {&HeroPose::backUpperArm, -70}, {&HeroPose::sword, 140},
              {&HeroPose::scarf, -45}, {&HeroPose::hipY, -0.8f}}),
    };
}

std::vector<HeroPose> OnAir()
{
    std::vector<HeroPose> frames;
    for (int i = 0; i < 4; ++i)
    {
        // s takes the values 0, 1, 0, -1, so the limbs sway around a middle pose; the front thigh
        // goes 32, 36, 32, 28.
        const float s = std::sin(kTwoPi * i / 4.0f);
        frames.push_back(Pose({{&HeroPose::lean, 2}, {&HeroPose::frontThigh, 32 + 4 * s}, {&HeroPose::frontKnee, 45},
                               {&HeroPose::backThigh, -22 - 4 * s}, {&HeroPose::backKnee, 55},
                               {&HeroPose::frontUpperArm, 112 + 6 * s}, {&HeroPose::frontElbow, 15},
                               {&HeroPose::backUpperArm, -112 - 6 * s}, {&HeroPose::backElbow, 15},
                               {&HeroPose::sword, 122}, {&HeroPose::scarf, -160 + 10 * s},
                               {&HeroPose::hipY, -1.2f}}));
    }
    return frames;
}

// The body holds one lunge while the scarf flutters through -85, -92, -99 and -90. Only the last
// frame also eases the lean, from 48 to 44.
std::vector<HeroPose> Thrust()
{
    const HeroPose lunge = Pose({{&HeroPose::lean, 48}, {&HeroPose::frontThigh, 70}, {&HeroPose::frontKnee, 80},
                                 {&HeroPose::backThigh, -58}, {&HeroPose::backKnee, 6}, {&HeroPose::frontUpperArm, 92},
                                 {&HeroPose::frontElbow, 0}, {&HeroPose::backUpperArm, -70}, {&HeroPose::backElbow, 10},
                                 {&HeroPose::sword, 92}, {&HeroPose::scarf, -92}, {&HeroPose::headTilt, -20}});
    return {With(lunge, {{&HeroPose::scarf, -85}}), lunge, With(lunge, {{&HeroPose::scarf, -99}}),
            With(lunge, {{&HeroPose::scarf, -90}, {&HeroPose::lean, 44}})};
}

// Death ends on this pose, and DeathIdle and Revive begin with it. Keeping it in one place
// prevents a jump where one of these animations hands over to the next.
HeroPose Lying()
{
    // The spin of -88 lays the whole figure almost flat, and the hip offsets place the turned
    // body. They belong together: changing the spin alone would shift the body in its cell.
    return Pose({{&HeroPose::spin, -88}, {&HeroPose::hipX, 2.7f}, {&HeroPose::hipY, -2.0f}, {&HeroPose::lean, 4},
                 {&HeroPose::frontThigh, 8}, {&HeroPose::frontKnee, 20}, {&HeroPose::backThigh, -6},
                 {&HeroPose::backKnee, 30}, {&HeroPose::frontUpperArm, 160}, {&HeroPose::frontElbow, 10},
                 {&HeroPose::backUpperArm, 15}, {&HeroPose::backElbow, 20}, {&HeroPose::sword, 165},
                 {&HeroPose::scarf, -20}, {&HeroPose::headTilt, 10}});
}

// Two key poses, recoil and kneel, lead to the shared lying pose, with blends filling the gaps.
// The hip heights are set by hand, as the table does not ground this move.
std::vector<HeroPose> Death()
{
    const HeroPose recoil = Pose({{&HeroPose::lean, -22}, {&HeroPose::headTilt, -18}, {&HeroPose::frontThigh, 20},
                                  {&HeroPose::frontKnee, 25}, {&HeroPose::backThigh, -20}, {&HeroPose::backKnee, 20},
                                  {&HeroPose::frontUpperArm, 70}, {&HeroPose::frontElbow, 10},
                                  {&HeroPose::backUpperArm, -90}, {&HeroPose::sword, 45}, {&HeroPose::scarf, 40},
                                  {&HeroPose::hipY, -1.4f}});
    const HeroPose kneel = Pose({{&HeroPose::lean, 24}, {&HeroPose::headTilt, 25}, {&HeroPose::frontThigh, 80},
                                 {&HeroPose::frontKnee, 95}, {&HeroPose::backThigh, -8}, {&HeroPose::backKnee, 100},
                                 {&HeroPose::frontUpperArm, 20}, {&HeroPose::frontElbow, 10},
                                 {&HeroPose::backUpperArm, -5}, {&HeroPose::sword, 150}, {&HeroPose::scarf, -10},
                                 {&HeroPose::hipY, -3.3f}});
    const HeroPose lying = Lying();
    // The fall from kneeling to lying has a single in-between. Its hipX is set after the blend, so
    // 0.9 replaces the blended value; the lying pose then moves on to 2.7.
    return {recoil, Blend(recoil, kneel, 0.5f), kneel, With(kneel, {{&HeroPose::lean, 48}, {&HeroPose::headTilt, 35}}),
            With(Blend(kneel, lying, 0.55f), {{&HeroPose::hipX, 0.9f}}), lying};
}

std::vector<HeroPose> DeathIdle()
{
    // The first frame equals the last one of Death, so the loop takes over without a visible
    // change.
    const HeroPose lying = Lying();
    return {lying, With(lying, {{&HeroPose::scarf, -30}, {&HeroPose::hipY, -1.05f}})};
}

// Goes from lying through kneeling to a raised sword and halfway back towards standing. The kneel
// is not the one in Death: the head is up and the front arm is lifted.
std::vector<HeroPose> Revive()
{
    const HeroPose lying = Lying();
    const HeroPose kneel = Pose({{&HeroPose::lean, 14}, {&HeroPose::headTilt, -10}, {&HeroPose::frontThigh, 80},
                                 {&HeroPose::frontKnee, 95}, {&HeroPose::backThigh, -8}, {&HeroPose::backKnee, 100},
                                 {&HeroPose::frontUpperArm, 60}, {&HeroPose::frontElbow, 40},
                                 {&HeroPose::backUpperArm, -20}, {&HeroPose::sword, 100}, {&HeroPose::scarf, -40},
                                 {&HeroPose::hipY, -3.3f}});
    // IdleStance sets no hipY because Idle is grounded. This move is not, so the height has to be
    // given here; triumph inherits it.
    const HeroPose stand = With(IdleStance(), {{&HeroPose::hipY, -1.3f}});
    const HeroPose triumph = With(stand, {{&HeroPose::frontUpperArm, 165}, {&HeroPose::frontElbow, 10},
                                          {&HeroPose::sword, 178}, {&HeroPose::scarf, -150}});
    std::vector<HeroPose> frames = {lying, Blend(lying, kneel, 0.5f), kneel, Blend(kneel, stand, 0.5f), triumph,
                                    Blend(triumph, stand, 0.5f)};
    // One brightness per frame, full at the kneel and at the blend after it. The loop below runs
    // over frames, so a pose added above needs an entry here too, or the index runs past the
    // array.
    const float glow[] = {0.4f, 0.7f, 1.0f, 1.0f, 0.9f, 0.5f};
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i].glow = glow[i];
    return frames;
}

// Lunging stance shared by the ground swings: front foot forward, back leg long.
HeroPose SwingStance()
{
    // Lean, front arm, sword and trail are left out on purpose of the stance: each swing sets its
    // own, and any it omits stay at the HeroPose defaults.
    return Pose({{&HeroPose::frontThigh, 42}, {&HeroPose::frontKnee, 48}, {&HeroPose::backThigh, -36},
                 {&HeroPose::backKnee, 14}, {&HeroPose::backUpperArm, -40}, {&HeroPose::backElbow, 40},
                 {&HeroPose::scarf, -100}});
}

// Seven frames, numbered 40 to 46 when counting from zero, since 40 frames come before them in the
// table. The impact pose is the fourth, frame 43, and its follow-through is frame 44, the two that
// the game's rules name. Adding or dropping a frame before them, here or in an earlier animation,
// breaks that match.
std::vector<HeroPose> DownSlash()
{
    const HeroPose s = SwingStance();
    // Kept as a named pose because the next frame is built from it: the sword sinks from 38 to 32
    // while the trail keeps its angles and fades from 0.95 to 0.5.
    const HeroPose impact =
        With(s, {{&HeroPose::lean, 42}, {&HeroPose::frontThigh, 75}, {&HeroPose::frontKnee, 100},
                 {&HeroPose::backThigh, -42}, {&HeroPose::backKnee, 70}, {&HeroPose::frontUpperArm, 62},
                 {&HeroPose::frontElbow, 4}, {&HeroPose::sword, 38}, {&HeroPose::trailFrom, 215},
                 {&HeroPose::trailTo, 40}, {&HeroPose::trailAlpha, 0.95f}, {&HeroPose::scarf, -30}});
    // The wind-up raises the sword from 192 to 218, and the first trail starts at that same 218,
    // so the arc begins where the blade was last seen. The wind-up and recovery frames set no
    // trail.
    return {
        With(s, {{&HeroPose::lean, -6}, {&HeroPose::frontUpperArm, 158}, {&HeroPose::frontElbow, 22},
                 {&HeroPose::sword, 192}, {&HeroPose::frontThigh, 25}, {&HeroPose::frontKnee, 30}}),
        With(s, {{&HeroPose::lean, -12}, {&HeroPose::frontUpperArm, 170}, {&HeroPose::frontElbow, 25},
                 {&HeroPose::sword, 218}, {&HeroPose::frontThigh, 28}, {&HeroPose::frontKnee, 34}}),
        With(s, {{&HeroPose::lean, 22}, {&HeroPose::frontUpperArm, 112}, {&HeroPose::frontElbow, 10},
                 {&HeroPose::sword, 122}, {&HeroPose::trailFrom, 218}, {&HeroPose::trailTo, 122},
                 {&HeroPose::trailAlpha, 0.8f}, {&HeroPose::frontThigh, 55}, {&HeroPose::frontKnee, 70}}),
        impact,
        With(impact, {{&HeroPose::sword, 32}, {&HeroPose::lean, 46}, {&HeroPose::trailAlpha, 0.5f}}),
        With(s, {{&HeroPose::lean, 26}, {&HeroPose::frontUpperArm, 55}, {&HeroPose::frontElbow, 30},
                 {&HeroPose::sword, 62}, {&HeroPose::frontThigh, 55}, {&HeroPose::frontKnee, 70}}),
        With(IdleStance(), {{&HeroPose::lean, 14}, {&HeroPose::sword, 90}}),
    };
}

// The sword swings from -95 to 150. In the three trail frames trailTo equals the sword angle,
// which ties the arc to the blade, so the two must be changed together. The trail is strongest in
// the middle frame and then fades.
std::vector<HeroPose> MidSlash()
{
    const HeroPose s = SwingStance();
    return {
        With(s, {{&HeroPose::lean, -4}, {&HeroPose::frontUpperArm, -15}, {&HeroPose::frontElbow, 95},
                 {&HeroPose::sword, -95}}),
        With(s, {{&HeroPose::lean, 14}, {&HeroPose::frontUpperArm, 68}, {&HeroPose::frontElbow, 22},
                 {&HeroPose::sword, 80}, {&HeroPose::trailFrom, -95}, {&HeroPose::trailTo, 80},
                 {&HeroPose::trailAlpha, 0.7f}}),
        With(s, {{&HeroPose::lean, 22}, {&HeroPose::frontUpperArm, 96}, {&HeroPose::frontElbow, 0},
                 {&HeroPose::sword, 104}, {&HeroPose::trailFrom, -80}, {&HeroPose::trailTo, 104},
                 {&HeroPose::trailAlpha, 0.95f}}),
        With(s, {{&HeroPose::lean, 18}, {&HeroPose::frontUpperArm, 112}, {&HeroPose::frontElbow, 30},
                 {&HeroPose::sword, 150}, {&HeroPose::trailFrom, -40}, {&HeroPose::trailTo, 150},
                 {&HeroPose::trailAlpha, 0.4f}}),
        With(IdleStance(), {{&HeroPose::lean, 12}, {&HeroPose::sword, 125}}),
    };
}

// Rises from -22 to 205 before settling at 150. As in MidSlash, trailTo repeats the sword angle.
// The two high frames also replace the thighs and knees of the stance with straighter ones, so the
// body stretches along with the blade.
std::vector<HeroPose> UpperSlash()
{
    const HeroPose s = SwingStance();
    return {
        With(s, {{&HeroPose::lean, 26}, {&HeroPose::frontUpperArm, -12}, {&HeroPose::frontElbow, 30},
                 {&HeroPose::sword, -22}, {&HeroPose::frontThigh, 55}, {&HeroPose::frontKnee, 75}}),
        With(s, {{&HeroPose::lean, 12}, {&HeroPose::frontUpperArm, 88}, {&HeroPose::frontElbow, 10},
                 {&HeroPose::sword, 92}, {&HeroPose::trailFrom, -20}, {&HeroPose::trailTo, 92},
                 {&HeroPose::trailAlpha, 0.7f}}),
        With(s, {{&HeroPose::lean, -6}, {&HeroPose::frontUpperArm, 160}, {&HeroPose::frontElbow, 5},
                 {&HeroPose::sword, 172}, {&HeroPose::trailFrom, 0}, {&HeroPose::trailTo, 172},
                 {&HeroPose::trailAlpha, 0.95f}, {&HeroPose::frontThigh, 20}, {&HeroPose::frontKnee, 12},
                 {&HeroPose::backThigh, -20}, {&HeroPose::backKnee, 10}}),
        With(s, {{&HeroPose::lean, -10}, {&HeroPose::frontUpperArm, 168}, {&HeroPose::frontElbow, 25},
                 {&HeroPose::sword, 205}, {&HeroPose::trailFrom, 40}, {&HeroPose::trailTo, 205},
                 {&HeroPose::trailAlpha, 0.4f}, {&HeroPose::frontThigh, 20}, {&HeroPose::frontKnee, 12},
                 {&HeroPose::backThigh, -20}, {&HeroPose::backKnee, 10}}),
        With(IdleStance(), {{&HeroPose::lean, 4}, {&HeroPose::sword, 150}}),
    };
}

std::vector<HeroPose> Special1()
{
    // The spin: arms out, blade level, the whole body turning a full circle over six frames.
    const HeroPose spin = Pose({{&HeroPose::lean, 6}, {&HeroPose::frontThigh, 55}, {&HeroPose::frontKnee, 90},
                                {&HeroPose::backThigh, 10}, {&HeroPose::backKnee, 80}, {&HeroPose::frontUpperArm, 92},
                                {&HeroPose::frontElbow, 0}, {&HeroPose::backUpperArm, -92}, {&HeroPose::backElbow, 10},
                                {&HeroPose::sword, 92}, {&HeroPose::scarf, -150}, {&HeroPose::trailFrom, -60},
                                {&HeroPose::trailTo, 92}, {&HeroPose::trailAlpha, 0.85f}, {&HeroPose::hipY, -1.0f}});
    std::vector<HeroPose> frames;
    for (int i = 0; i < 6; ++i)
        frames.push_back(With(spin, {{&HeroPose::spin, -60.0f * i}}));
    return frames;
}

std::vector<HeroPose> Special2()
{
    const HeroPose s = SwingStance();
    // The thrust half of the move. The following frame reuses it, pushed forward by hipX 0.7 and
    // with a stronger trail.
    const HeroPose lunge =
        With(s, {{&HeroPose::lean, 40}, {&HeroPose::frontThigh, 72}, {&HeroPose::frontKnee, 82},
                 {&HeroPose::backThigh, -60}, {&HeroPose::backKnee, 6}, {&HeroPose::frontUpperArm, 92},
                 {&HeroPose::frontElbow, 0}, {&HeroPose::sword, 92}, {&HeroPose::trailFrom, 70},
                 {&HeroPose::trailTo, 96}, {&HeroPose::trailAlpha, 0.6f}});
    // A thrust that turns into an upward cut: the first rising trail starts at 92, the sword angle
    // of the lunge, so the two arcs join. hipX goes 0.7, 0.5, 0.3 and is then left at its default,
    // which brings the body back in steps instead of one jump.
    return {
        With(s, {{&HeroPose::lean, -10}, {&HeroPose::frontUpperArm, 15}, {&HeroPose::frontElbow, 95},
                 {&HeroPose::sword, 96}, {&HeroPose::frontThigh, 30}, {&HeroPose::frontKnee, 40}}),
        lunge,
        With(lunge, {{&HeroPose::hipX, 0.7f}, {&HeroPose::trailAlpha, 0.8f}}),
        With(s, {{&HeroPose::lean, 6}, {&HeroPose::frontUpperArm, 150}, {&HeroPose::frontElbow, 10},
                 {&HeroPose::sword, 162}, {&HeroPose::trailFrom, 92}, {&HeroPose::trailTo, 162},
                 {&HeroPose::trailAlpha, 0.9f}, {&HeroPose::hipX, 0.5f}}),
        With(s, {{&HeroPose::lean, 0}, {&HeroPose::frontUpperArm, 165}, {&HeroPose::frontElbow, 20},
                 {&HeroPose::sword, 190}, {&HeroPose::trailFrom, 110}, {&HeroPose::trailTo, 190},
                 {&HeroPose::trailAlpha, 0.4f}, {&HeroPose::hipX, 0.3f}}),
        With(IdleStance(), {{&HeroPose::sword, 140}}),
    };
}

} // namespace

// Moves the poses through three stages: collected in the table, drawn cell by cell, then written
// through out. A failed write is for the caller to find in out.
void GeneratePlayerSheet(Output& out)
{
    // The order of the rows sets the frame numbers. Idle to revive take 6 + 8 + 4 + 4 + 4 + 6 + 2
    // + 6 = 40 frames, which puts downSlash at 40. New animations can go at the end without moving
    // any existing number. The second value is the time per frame, so idle lasts 6 * 0.14 = 0.84
    // seconds.
    const std::vector<Animation> animations = {
        {"idle", 0.14f, true, Idle()},
        {"running", 0.075f, true, Running()},
        {"jumping", 0.08f, false, Jumping()},
        {"onAir", 0.1f, false, OnAir()},
        {"thrust", 0.06f, true, Thrust()},
        {"death", 0.12f, false, Death()},
        {"deathIdle", 0.5f, false, DeathIdle()},
        {"revive", 0.12f, false, Revive()},
        {"downSlash", 0.06f, true, DownSlash()},
        {"midSlash", 0.05f, true, MidSlash()},
        {"upperSlash", 0.05f, true, UpperSlash()},
        {"special1", 0.05f, false, Special1()},
        {"special2", 0.05f, true, Special2()},
    };
    SpriteSheet sheet(2, "player.png", kCellPixels, kCellPixels, kColumns, kRows);
    for (const Animation& animation : animations)
    {
        sheet.AddPoseAnimation(animation.name, animation.frames, animation.frameSeconds,
                               [&](Canvas& cell, const HeroPose& frame) {
                                   // Grounded gets the level at which the feet circle rests, -4.5
                                   // - 0.9 * 1.5 = -5.85 from the centre, so the drawn boots agree
                                   // with the hero's record. Airborne, lying and spinning poses
                                   // skip it and keep their own height.
                                   DrawHero(cell, animation.grounded ? Grounded(frame, kPlayerGroundY) : frame,
                                            kPlayerScale);
                               });
    }
    // Comes after the loop because the sheet has to hold all its animations before it is written.
    sheet.Write(out, SpriteDataPath("player"));
}

} // namespace assetgen
