// The tutorial's pictures: the cave foreground (type 304, drawn 400 x 200 units over the level, rock
// exactly where the collision lines are), the far cave wall behind it (type 200, 500 x 250 units,
// moved for parallax) and the five lesson signs.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Font.h"
#include "Generators.h"
#include "SpriteSheet.h"
#include "TutorialLevel.h"

namespace assetgen
{

namespace
{

const Color kOutline = Rgb(0x14101C);

void DrawBackground(Output& out)
{
    constexpr int kWidth = 2048;
    constexpr int kHeight = 1024;
    // 2048 x 1024 pixels keeps the 2:1 shape of the 500 x 250 units it is drawn at, about 4 pixels
    // a unit.
    WriteSingleFrame(out, 200, "cave_bg.png", SpriteDataPath("caveBackground"), kWidth, kHeight, [](Canvas& c) {
        c.FillRect(Rect{0, 0, float(kWidth), float(kHeight)},
                   LinearGradient({0, 0}, {0, float(kHeight)}, Rgb(0x1A2238), Rgb(0x0C0A14)));
        // Three rows of far pillars, lighter and bluer with distance.
        const Color rows[] = {Rgb(0x2C3654), Rgb(0x222840), Rgb(0x181C2C)};
        // Row 0 is the farthest and is painted first, so each nearer, darker row covers it. The
        // row terms below also make nearer pillars wider and push their gaps lower.
        for (int row = 0; row < 3; ++row)
        {
            for (int i = 0; i < 14; ++i)
            {
                // Before the Hash shift, the 14 pillars stand about 158 pixels apart, from -60 to
                // 1988, so the row spans the picture. Each quantity passes Hash a different last
                // number, 21 to 24, so that position, width and gap vary separately, yet each run
                // draws the same cave.
                const float x = (i + Hash(i, row, 21) * 0.8f) * kWidth / 13.0f - 60.0f;
                const float w = 40.0f + Hash(i, row, 22) * 90.0f + row * 30.0f;
                const float gapTop = 260.0f + Hash(i, row, 23) * 220.0f + row * 40.0f;
                const float gapBottom = gapTop + 120.0f + Hash(i, row, 24) * 260.0f;
                // A pillar is two pieces with a gap between them: one hangs down and narrows to a
                // quarter of its width at gapTop, the other widens from gapBottom to the floor.
                // Both run 10 pixels past the canvas so that no end shows.
                c.Fill(Polygon({{x - w, -10}, {x + w, -10}, {x + w * 0.25f, gapTop}, {x - w * 0.25f, gapTop}}), rows[row]);
                c.Fill(Polygon({{x - w * 0.2f, gapBottom}, {x + w * 0.2f, gapBottom}, {x + w * 1.1f, kHeight + 10.0f},
                                {x - w * 1.1f, kHeight + 10.0f}}),
                       rows[row]);
            }
        }
        // Faint motes of light drifting in the dark.
        for (int i = 0; i < 140; ++i)
        {
            const Point p{Hash(i, 1, 31) * kWidth, Hash(i, 2, 31) * kHeight};
            const float r = 2.0f + Hash(i, 3, 31) * 5.0f;
            // The gradient reaches zero opacity at the circle's own radius, so the glow has no
            // hard rim.
            c.Fill(Circle(p, r * 3.0f), RadialGradient(p, r * 3.0f, Rgb(0x80D8FF, 0.35f), Rgb(0x80D8FF, 0.0f)));
        }
    });
}

void DrawSigns(Output& out)
{
    struct Lesson
    {
        int type;
        const char* file;
        const char* keys;
        const char* action;
    };
    // The type numbers must match the textureType values in tutorial::Signs(), and the file names
    // the .json names GenerateTutorialLevel lists, or a sign in the level loses its picture.
    const Lesson lessons[] = {
        {32, "moveSign", "A  /  D", "MOVE"},
        {34, "jumpSign", "SPACE", "JUMP - AGAIN IN THE AIR"},
        {31, "slashSign", "NUMPAD 4  /  5", "LIGHT AND HEAVY STRIKES"},
        {33, "soulSign", "NUMPAD 6", "HOLD TO CHARGE SOULS"},
        {35, "wallSign", "SPACE AT A WALL", "WALL JUMP"},
    };
    const Font font(kDejaVuSansBold);
    for (const Lesson& lesson : lessons)
    {
        // 384 x 192 matches the sign's 12 x 6 world units at 32 pixels a unit; another ratio would
        // stretch the lettering.
        WriteSingleFrame(out, lesson.type, std::string(lesson.file) + ".png", SpriteDataPath(lesson.file), 384, 192,
                         [&](Canvas& c) {
                             const Shape stone = RoundedBox({192, 100}, 180, 84, 22);
                             // The grown shape goes down first, so the stone painted over it
                             // leaves a dark rim 5 pixels wide.
                             c.Fill(Grow(stone, 5.0f), kOutline);
                             c.Fill(stone, [](Point p) {
                                 // Coarse noise sets the broad patches and noise four times finer
                                 // adds grain. The weights 0.6 and 0.4 add up to 1, so the blend
                                 // keeps the range of Noise itself.
                                 const float n = Noise(p.x * 0.05f, p.y * 0.05f, 41) * 0.6f + Noise(p.x * 0.2f, p.y * 0.2f, 42) * 0.4f;
                                 return Mix(Rgb(0x4A4250), Rgb(0x7A7078), n);
                             });
                             // Taking the smaller box from the larger leaves only a thin frame,
                             // like a line carved just inside the stone's edge.
                             c.Fill(Subtract(RoundedBox({192, 100}, 166, 70, 14), RoundedBox({192, 100}, 160, 64, 11)),
                                    Rgb(0x2A2430, 0.8f));
                             // Posts into the ground.
                             c.FillOutlined(RoundedBox({100, 188}, 10, 8, 3), Rgb(0x4A3A30), kOutline, 3.0f);
                             // The posts mirror each other, 92 pixels either side of the middle at
                             // 192.
                             c.FillOutlined(RoundedBox({284, 188}, 10, 8, 3), Rgb(0x4A3A30), kOutline, 3.0f);
                             // Text sizes are fixed here, so a longer entry in the table is not
                             // shrunk to fit the sign.
                             DrawOutlinedText(c, font, lesson.keys, 50.0f, 192.0f, 80.0f, Solid(Rgb(0xFFE08A)), kOutline,
                                              3.0f);
                             DrawOutlinedText(c, font, lesson.action, 26.0f, 192.0f, 136.0f, Solid(Rgb(0xE8EEF8)),
                                              kOutline, 2.5f);
                         });
    }
}

void DrawWebParticle(Output& out)
{
    // A torn scrap of web, shaken off a caught hero.
    WriteSingleFrame(out, 26, "web.png", SpriteDataPath("web"), 64, 64, [](Canvas& c) {
        const Point centre{32, 32};
        for (int k = 0; k < 6; ++k)
        {
            // Six spokes 60 degrees apart, all turned by 0.2 radians so that none lies exactly
            // level.
            const float a = k * 3.14159265f / 3.0f + 0.2f;
            c.Fill(Capsule(centre, centre + Point{std::cos(a), std::sin(a)} * 29.0f, 1.1f), Rgb(0xF4F4FF, 0.9f));
        }
        // The widest ring, 26, stays inside the spokes' length of 29, so their tips stick out like
        // torn threads.
        for (float r : {10.0f, 18.0f, 26.0f})
            c.Fill(Ring(centre, r, 1.6f), Rgb(0xE8E8F8, 0.75f));
    });
}

} // namespace

void GenerateTutorialArt(Output& out)
{
    // The same Shape() also goes into the level's collision file, so a change to the cave needs
    // both the picture and the level files generated again.
    DrawCaveForeground(out, 304, "tutorial_fg.png", "tutorialForeground", tutorial::Shape());
    DrawBackground(out);
    DrawSigns(out);
    DrawWebParticle(out);
}

} // namespace assetgen
