// The sheets of the enemies that stand their ground and shoot: the Cannoneer (texture type 9), the
// Dark (41) and the Statue (43). Frame numbers are part of the game's rules: the Cannoneer fires on
// frame 5 of "moveFront"; the Dark releases forward on frame 5 ("moveFront"), diagonally on frame 11
// ("moveDiagonal") and upwards on frame 19 ("moveUp").
#include <cmath>
#include <vector>

#include "EnemyFigure.h"
#include "EnemySheet.h"
#include "Generators.h"
#include "GroundEnemyMeasures.h"

namespace assetgen
{

namespace
{

// ---- Cannoneer: a squat iron gunner with a barrel on its shoulder; its sprite faces left. ----

struct CannoneerPose
{
    float recoil = 0.0f; // barrel pushed back, 0..1
    float flash = 0.0f;  // muzzle flash, 0..1
    float bob = 0.0f;
    float wreck = 0.0f;  // death: the barrel droops, the body sags
};

void DrawCannoneer(Canvas& cell, const CannoneerPose& p)
{
    EnemyFigure f(cell, kCannoneerMeasures.scale, true);
    const Color iron = Rgb(0x4E5868);
    const Color brass = Rgb(0xC89A3A);
    const Color cloth = Rgb(0x6A3C2A);
    const float ground = kCannoneerMeasures.GroundY();
    const Point hip{0.0f, ground + 2.4f + p.bob - p.wreck * 0.8f};
    for (int side = 0; side < 2; ++side)
    {
        const float x = side ? -1.0f : 1.1f;
        const Color c = side ? Shade(iron, 0.7f) : iron;
        f.Limb(hip + Point{x, 0.0f}, Point{x * 1.2f, ground + 0.5f}, 0.75f, 0.7f, c);
        f.Limb(Point{x * 1.2f - 0.5f, ground + 0.35f}, Point{x * 1.2f + 0.8f, ground + 0.35f}, 0.45f, 0.4f, c);
    }
    const Point body = hip + Point{0.0f, 2.0f};
    f.Blob(body, 3.0f, 2.6f, cloth);
    f.Plate({body + Point{-2.8f, 0.9f}, body + Point{2.6f, 1.2f}, body + Point{2.9f, -0.8f}, body + Point{-2.6f, -1.1f}},
            iron);
    f.Limb(body + Point{-2.7f, -0.2f}, body + Point{2.8f, 0.1f}, 0.25f, 0.25f, brass);
    // Helmet with a slit visor.
    const Point head = body + Point{0.6f, 2.6f - p.wreck * 1.2f};
    f.Blob(head, 1.5f, 1.3f, iron);
    f.Limb(head + Point{-0.2f, 0.0f}, head + Point{1.3f, 0.0f}, 0.22f, 0.22f, Rgb(0xFFC040));
    // The barrel over the shoulder, pointing ahead.
    const float droop = p.wreck * 35.0f;
    const Point d = LimbDirection(90.0f + droop);
    const Point breech = body + Point{-1.6f - p.recoil * 0.8f, 1.8f};
    const Point muzzle = breech + d * 6.4f;
    f.Limb(breech, muzzle, 1.05f, 0.85f, Shade(iron, 1.15f));
    f.Limb(muzzle - d * 0.2f, muzzle + d * 0.4f, 1.05f, 1.05f, brass);
    f.Limb(breech + d * 2.4f, breech + d * 2.8f, 1.15f, 1.15f, brass);
    if (p.flash > 0.0f)
    {
        f.Glow(muzzle + d * 1.6f, 2.6f * p.flash, Rgb(0xFFC850), 0.9f);
        f.Glow(muzzle + d * 1.0f, 1.2f * p.flash, Rgb(0xFFFFE0), 1.0f);
    }
}

void WriteCannoneerSheet(Output& out)
{
    EnemySheet sheet(9, "cannoneer.png", kCannoneerMeasures.scale, 7, 2);
    auto make = [](float recoil, float flash, float bob, float wreck) {
        CannoneerPose p;
        p.recoil = recoil;
        p.flash = flash;
        p.bob = bob;
        p.wreck = wreck;
        return p;
    };
    sheet.Add("idle", 0.4f, std::vector<CannoneerPose>{make(0, 0, 0, 0), make(0, 0, -0.12f, 0)}, DrawCannoneer); // 0-1
    // Brace over frames 2-4, fire on frame 5, recover.
    sheet.AddTimed("moveFront", {0.1f, 0.1f, 0.1f, 0.08f, 0.08f, 0.1f, 0.12f},
                   std::vector<CannoneerPose>{make(0, 0, -0.1f, 0), make(-0.2f, 0, -0.25f, 0), make(-0.3f, 0.15f, -0.35f, 0),
                                              make(1.0f, 1.0f, -0.2f, 0), make(0.7f, 0.5f, 0, 0), make(0.4f, 0, 0, 0),
                                              make(0.1f, 0, 0, 0)},
                   DrawCannoneer); // 2-8
    sheet.Add("damaged", 0.1f, std::vector<CannoneerPose>{make(0.6f, 0, 0.2f, 0.15f), make(0.4f, 0, 0.1f, 0.1f)},
              DrawCannoneer); // 9-10
    sheet.Add("death", 0.15f,
              std::vector<CannoneerPose>{make(0.2f, 0, 0, 0.35f), make(0.2f, 0, 0, 0.7f), make(0.2f, 0, 0, 1.0f)},
              DrawCannoneer); // 11-13
    sheet.Write(out, "cannoneer");
}

// ---- Dark: a hooded caster whose arm holds a ball of plasma; its sprite faces left. ----

struct DarkPose
{
    float aim = 60.0f;   // casting arm, limb convention: 90 ahead, 135 diagonal, 180 up
    float charge = 0.3f; // orb size and glow, 0..1
    float sway = 0.0f;
    float fade = 0.0f;   // death: the robe collapses
};

void DrawDark(Canvas& cell, const DarkPose& p)
{
    EnemyFigure f(cell, kDarkMeasures.scale, true);
    const Color robe = Rgb(0x2A2140);
    const Color trim = Rgb(0x7A54C8);
    const Color plasma = Rgb(0xFCFF8A);
    const float ground = kDarkMeasures.GroundY();
    const float height = 8.6f * (1.0f - 0.45f * p.fade);
    const Point hem{p.sway * 0.3f, ground + 0.2f};
    const Point shoulders{p.sway * 0.6f, ground + height * 0.72f};
    // The robe: a tall bell, frayed at the hem.
    std::vector<Point> bell = {shoulders + Point{-1.6f, 0.4f}, shoulders + Point{1.5f, 0.4f}, hem + Point{3.0f, 0.0f}};
    for (int k = 0; k <= 6; ++k)
        bell.push_back(hem + Point{3.0f - k, (k % 2) ? 0.7f : 0.0f});
    bell.push_back(hem + Point{-3.2f, 0.0f});
    f.Plate(bell, robe);
    f.Limb(hem + Point{-2.9f, 0.5f}, hem + Point{2.8f, 0.5f}, 0.2f, 0.2f, trim);
    // Back arm.
    f.Limb(shoulders + Point{-1.0f, 0.0f}, shoulders + Point{-1.6f, -2.6f}, 0.55f, 0.45f, Shade(robe, 0.8f));
    // Hood with two glowing eyes inside.
    const Point head = shoulders + Point{0.4f, 1.6f};
    f.Plate({head + Point{-1.6f, -0.8f}, head + Point{-1.2f, 1.2f}, head + Point{0.0f, 2.0f}, head + Point{1.6f, 0.6f},
             head + Point{1.7f, -0.9f}},
            Shade(robe, 1.2f));
    f.Blob(head + Point{0.55f, -0.05f}, 1.05f, 0.95f, Rgb(0x0C0814));
    f.Eye(head + Point{0.35f, 0.0f}, 0.16f, plasma, 1.0f - p.fade);
    f.Eye(head + Point{0.95f, 0.05f}, 0.16f, plasma, 1.0f - p.fade);
    // Casting arm and orb.
    const Point shoulder = shoulders + Point{0.9f, 0.0f};
    const Point hand = shoulder + LimbDirection(p.aim) * 3.0f;
    f.Limb(shoulder, hand, 0.6f, 0.45f, robe);
    f.Limb(hand - LimbDirection(p.aim) * 0.6f, hand, 0.5f, 0.5f, trim);
    const Point orb = hand + LimbDirection(p.aim) * (0.9f + 0.5f * p.charge);
    f.Glow(orb, 1.2f + 2.0f * p.charge, plasma, 0.75f * (1.0f - p.fade));
    f.Blob(orb, 0.35f + 0.55f * p.charge, 0.35f + 0.55f * p.charge, Mix(plasma, Rgb(0xFFFFFF), 0.5f));
}

void WriteDarkSheet(Output& out)
{
    EnemySheet sheet(41, "dark.png", kDarkMeasures.scale, 8, 4);
    auto make = [](float aim, float charge, float sway, float fade) {
        DarkPose p;
        p.aim = aim;
        p.charge = charge;
        p.sway = sway;
        p.fade = fade;
        return p;
    };
    sheet.Add("idle", 0.3f, std::vector<DarkPose>{make(40, 0.3f, 0, 0), make(45, 0.35f, 0.4f, 0)}, DrawDark); // 0-1
    // Each cast: the orb swells, flies off on its release frame and the arm drops back.
    auto cast = [&](float aim, int charging, int after) {
        std::vector<DarkPose> frames;
        for (int i = 0; i < charging; ++i)
            frames.push_back(make(40.0f + (aim - 40.0f) * (i + 1) / charging, 0.4f + 0.6f * (i + 1) / charging, 0, 0));
        frames.push_back(make(aim + 5.0f, 0.1f, -0.3f, 0));
        for (int i = 0; i < after; ++i)
            frames.push_back(make(aim - 20.0f * (i + 1), 0.15f + 0.1f * i, -0.2f, 0));
        return frames;
    };
    sheet.Add("moveFront", 0.1f, cast(90.0f, 3, 2), DrawDark);     // 2-7, release on 5
    sheet.Add("moveDiagonal", 0.1f, cast(135.0f, 3, 2), DrawDark); // 8-13, release on 11
    sheet.Add("moveUp", 0.1f, cast(178.0f, 5, 2), DrawDark);       // 14-21, release on 19
    sheet.Add("damaged", 0.1f, std::vector<DarkPose>{make(20, 0.1f, -0.8f, 0), make(25, 0.1f, -0.5f, 0)}, DrawDark); // 22-23
    sheet.Add("death", 0.15f, std::vector<DarkPose>{make(20, 0.1f, 0, 0.35f), make(10, 0.05f, 0, 0.7f), make(0, 0, 0, 1.0f)},
              DrawDark); // 24-26
    sheet.Write(out, "dark");
}

// ---- Statue: a stone lantern whose fire window is its throwing point. ----

void DrawStatue(Canvas& cell, float flicker)
{
    EnemyFigure f(cell, kStatueMeasures.scale, false);
    const Color stone = Rgb(0x8A8676);
    const Color moss = Rgb(0x5E7048);
    const float base = kStatueBaseY;
    const float window = kStatueMeasures.groundCircleY;
    f.Plate({{-3.6f, base}, {3.6f, base}, {3.0f, base + 1.4f}, {-3.0f, base + 1.4f}}, Shade(stone, 0.85f));
    f.Plate({{-1.3f, base + 1.4f}, {1.3f, base + 1.4f}, {1.0f, window - 1.8f}, {-1.0f, window - 1.8f}}, stone);
    f.Plate({{-2.8f, window - 1.8f}, {2.8f, window - 1.8f}, {2.4f, window - 1.2f}, {-2.4f, window - 1.2f}}, stone);
    // The fire chamber, open at the front.
    f.Plate({{-2.2f, window - 1.2f}, {2.2f, window - 1.2f}, {2.2f, window + 2.0f}, {-2.2f, window + 2.0f}},
            Shade(stone, 1.05f));
    f.Glow(Point{0.0f, window + 0.2f}, 2.6f + 0.3f * flicker, Rgb(0xFF8A30), 0.8f);
    f.Plate({{-1.2f, window - 0.9f}, {1.2f, window - 0.9f}, {1.2f, window + 1.4f}, {0.0f, window + 1.9f},
             {-1.2f, window + 1.4f}},
            Mix(Rgb(0xFF7A20), Rgb(0xFFD060), flicker));
    // The roof: a wide curved cap with a knob.
    f.Plate({{-4.6f, window + 2.0f}, {4.6f, window + 2.0f}, {3.2f, window + 3.2f}, {0.6f, window + 4.2f},
             {-0.6f, window + 4.2f}, {-3.2f, window + 3.2f}},
            Shade(stone, 1.1f));
    f.Blob(Point{0.0f, window + 4.9f}, 0.8f, 0.8f, stone);
    f.Limb(Point{-4.2f, window + 2.1f}, Point{-2.4f, window + 2.2f}, 0.25f, 0.15f, moss);
    f.Limb(Point{-2.6f, base + 0.2f}, Point{-0.8f, base + 0.3f}, 0.3f, 0.15f, moss);
}

void WriteStatueSheet(Output& out)
{
    EnemySheet sheet(43, "statue.png", kStatueMeasures.scale, 4, 1);
    sheet.Add("idle", 0.15f, std::vector<float>{0.0f, 0.6f, 1.0f, 0.4f}, DrawStatue); // 0-3
    sheet.Write(out, "statue");
}

} // namespace

void GenerateTurretEnemyArt(Output& out)
{
    WriteCannoneerSheet(out);
    WriteDarkSheet(out);
    WriteStatueSheet(out);
}

} // namespace assetgen
