// What the ground enemies throw and send out: the Basher's circular wave (texture type 42, drawn into
// the distortion mask), the bombs (8: the Cannoneer's hot bomb, the Dark's plasma ball tinted by its
// owner, the Statue's fire bomb, and the hot bomb's sparks) and the Jorogumo's ball of silk (603, also
// the silk's particles). A bullet plays "shoot" in flight and "idle" in its pool.
#include <cmath>

#include "Generators.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

constexpr float kPi = 3.14159265358979f;

void WriteCircularWave(Output& out)
{
    // Six frames of a ring that thins and fades as its owner scales it up.
    SpriteSheet sheet(42, "circular_wave.png", 128, 128, 6, 1);
    for (int i = 0; i < 6; ++i)
    {
        const float t = i / 5.0f;
        sheet.AddFrame(0.05f, [&](Canvas& c) {
            const Point centre{64.0f, 64.0f};
            const float thickness = 14.0f * (1.0f - 0.7f * t);
            const float radius = 60.0f - thickness * 0.5f;
            c.Fill(Ring(centre, radius, thickness), [=](Point q) {
                const float edge = 1.0f - std::fabs(Length(q - centre) - radius) / (thickness * 0.5f);
                return Rgb(0xFFFFFF, std::max(0.0f, edge) * (1.0f - 0.8f * t));
            });
        });
    }
    sheet.AddAnimation("idle", 0, 5);
    sheet.Write(out, SpriteDataPath("circularWave"));
}

// A bullet picture of one frame serving both of a bullet's animations.
void WriteShot(Output& out, int textureType, const char* name, const FrameDrawer& draw)
{
    SpriteSheet sheet(textureType, std::string(name) + ".png", 64, 64, 1, 1);
    sheet.AddFrame(1.0f, draw);
    sheet.AddAnimation("idle", 0, 0);
    sheet.AddAnimation("shoot", 0, 0);
    sheet.Write(out, SpriteDataPath(name));
}

void WriteShots(Output& out)
{
    // A white-hot core in a warm halo: owners tint it, and it reads as fire untinted.
    WriteShot(out, 8, "enemyBomb", [](Canvas& c) {
        const Point centre{32.0f, 32.0f};
        c.Fill(Circle(centre, 31.0f), RadialGradient(centre, 31.0f, Rgb(0xFFD890, 0.8f), Rgb(0xFF7A20, 0.0f)));
        c.Fill(Circle(centre, 15.0f), RadialGradient(centre, 15.0f, Rgb(0xFFFFFF), Rgb(0xFFC060, 0.9f)));
        for (int k = 0; k < 4; ++k)
        {
            const float a = k * kPi / 2.0f + 0.4f;
            const Point dir{std::cos(a), std::sin(a)};
            c.Fill(TaperedCapsule(centre + dir * 10.0f, centre + dir * 24.0f, 3.5f, 0.5f), Rgb(0xFFF0C0, 0.8f));
        }
    });
    // A wet ball of silk, strands wound round it.
    WriteShot(out, 603, "spiderSilk", [](Canvas& c) {
        const Point centre{32.0f, 32.0f};
        c.Fill(Circle(centre, 30.0f), RadialGradient(centre, 30.0f, Rgb(0xFFFFFF, 0.5f), Rgb(0xE0E8FF, 0.0f)));
        c.FillOutlined(Circle(centre, 13.0f), RadialGradient(centre + Point{-4, -4}, 16.0f, Rgb(0xFFFFFF), Rgb(0xC8CCE0)),
                       Rgb(0x14101C), 1.8f);
        for (int k = 0; k < 5; ++k)
        {
            const float a = k * kPi / 5.0f;
            const Point dir{std::cos(a), std::sin(a)};
            c.Fill(Capsule(centre - dir * 12.0f, centre + dir * 12.0f, 0.9f), Rgb(0x9098B8, 0.9f));
        }
    });
}

} // namespace

void GenerateEnemyShotArt(Output& out)
{
    WriteCircularWave(out);
    WriteShots(out);
}

} // namespace assetgen
