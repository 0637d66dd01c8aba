// The sheets of the cave's crawlers, the Scanvenger (texture type 3) and the Gravenger (16), and the
// poison puff their cloud is made of (13). Both sheets share one layout, and its frame numbers are
// part of the game's rules: "attack" runs 4 to 9, its claw strikes from frame 7 on and the swing ends
// on frame 9. Both sprites face right; the game mirrors them to face left.
#include <cmath>
#include <vector>

#include "CrawlerMeasures.h"
#include "EnemyFigure.h"
#include "EnemySheet.h"
#include "Generators.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

constexpr float kPi = 3.14159265358979f;

float Wave(float t)
{
    return std::sin(t * 2.0f * kPi);
}

struct CrawlerPose
{
    float step = 0.0f;   // walk phase, 0..1
    float bob = 0.0f;    // body raised (+) or lowered (-)
    float rear = 0.0f;   // 0 on all fours, 1 reared up on the hind legs
    float claw = 0.0f;   // front claw: 0 on the ground, 1 raised high, 2 swept down and forward
    float jaw = 0.0f;    // 0 shut, 1 wide open
    float flinch = 0.0f; // recoil of a hit, 0..1
    float curl = 0.0f;   // 0 alive, 1 curled up dead
    float bloat = 0.0f;  // the Gravenger's swelling, 0..1
};

struct CrawlerStyle
{
    float scale;
    float groundY;
    float size;   // body proportions against the Scanvenger's
    Color skin;
    Color bone;
    Color eye;
    bool pustules;
};

Point Add(Point a, float x, float y)
{
    return Point{a.x + x, a.y + y};
}

void DrawCrawler(Canvas& cell, const CrawlerPose& p, const CrawlerStyle& s)
{
    EnemyFigure f(cell, s.scale, false);
    const float k = s.size;
    const float live = 1.0f - p.curl;
    const Point hip{-1.9f * k - 0.6f * p.flinch, s.groundY + 2.3f * k + p.bob - 0.8f * p.curl};
    const Point shoulder{1.5f * k - 0.8f * p.flinch - 0.5f * p.curl,
                         s.groundY + 3.0f * k + 2.2f * k * p.rear + p.bob - 1.0f * p.curl};
    // Hind legs: bent like a dog's, the far one darker.
    for (int side = 1; side >= 0; --side)
    {
        const float phase = p.step + side * 0.5f;
        const float swing = 0.9f * Wave(phase) * live;
        const Color legColour = side ? Shade(s.skin, 0.65f) : s.skin;
        const Point knee = Add(hip, 0.9f * k + swing * 0.5f, -0.9f * k + 0.6f * p.curl);
        Point foot = Add(hip, -0.6f * k + swing, s.groundY - hip.y + 0.35f);
        foot = Lerp(foot, Add(hip, 1.2f * k, 1.6f * k), p.curl);
        f.Limb(hip, knee, 0.75f * k, 0.55f * k, legColour);
        f.Limb(knee, foot, 0.5f * k, 0.35f * k, legColour);
        f.Limb(foot, Add(foot, 0.7f * k, -0.05f), 0.3f * k, 0.2f * k, Shade(s.bone, side ? 0.7f : 1.0f));
    }
    // Far front arm, always on the ground or tucked in.
    {
        const float swing = 0.8f * Wave(p.step + 0.25f) * live;
        const Point elbow = Add(shoulder, 0.5f * k + swing * 0.4f, -1.1f * k);
        Point hand = Add(shoulder, 1.0f * k + swing, s.groundY - shoulder.y + 0.3f);
        hand = Lerp(hand, Add(shoulder, 0.6f * k, 1.0f * k), std::max(p.curl, p.rear * 0.7f));
        f.Limb(shoulder, elbow, 0.55f * k, 0.45f * k, Shade(s.skin, 0.65f));
        f.Limb(elbow, hand, 0.45f * k, 0.3f * k, Shade(s.skin, 0.65f));
    }
    // The body: a hunched barrel from the hips up to the shoulders, swelling when bloated.
    const float swell = 1.0f + 0.45f * p.bloat;
    const Point middle = Lerp(hip, shoulder, 0.5f);
    f.Limb(hip, shoulder, 1.35f * k * swell, 1.55f * k * swell, s.skin);
    f.Blob(Add(middle, 0.0f, -0.35f * k), 1.6f * k * swell, 1.1f * k * swell, Shade(s.skin, 1.12f));
    // Bony ridges along the spine.
    for (int i = 0; i < 4; ++i)
    {
        const float t = 0.15f + 0.22f * i;
        const Point base = Add(Lerp(hip, shoulder, t), 0.0f, (1.3f + 0.15f * i) * k * swell);
        f.Plate({Add(base, -0.45f * k, -0.1f), Add(base, -0.05f * k, 0.75f * k), Add(base, 0.4f * k, -0.1f)}, s.bone);
    }
    if (s.pustules)
    {
        const Point spots[] = {{-0.9f, 0.2f}, {0.3f, 0.55f}, {0.9f, -0.3f}, {-0.2f, -0.6f}};
        for (const Point& spot : spots)
        {
            const Point at = Add(middle, spot.x * k * swell, spot.y * k * swell);
            f.Glow(at, (0.55f + 0.35f * p.bloat) * k, Rgb(0xC070FF), 0.35f + 0.4f * p.bloat);
            f.Blob(at, (0.28f + 0.12f * p.bloat) * k, (0.25f + 0.1f * p.bloat) * k, Rgb(0xB9F06A));
        }
    }
    // The head: a long skull thrust forward, with a hinged jaw.
    const Point neck = Add(shoulder, 0.9f * k, 0.2f * k);
    const Point head = Add(neck, 1.1f * k, (0.1f + 0.4f * p.rear) * k - 0.9f * p.curl);
    f.Limb(shoulder, neck, 0.95f * k, 0.7f * k, s.skin);
    const float jawDrop = (0.25f + 0.9f * p.jaw) * k;
    f.Limb(Add(head, -0.5f * k, -0.4f * k), Add(head, 1.4f * k, -0.4f * k - jawDrop), 0.35f * k, 0.22f * k,
           Shade(s.bone, 0.85f));
    f.Plate({Add(head, 1.1f * k, -0.45f * k), Add(head, 1.2f * k, -0.45f * k - jawDrop * 0.7f),
             Add(head, 1.3f * k, -0.45f * k)},
            Rgb(0xF4EEDC));
    f.Blob(head, 1.25f * k, 0.85f * k, s.bone);
    f.Limb(Add(head, 0.3f * k, 0.1f * k), Add(head, 1.6f * k, -0.2f * k), 0.55f * k, 0.3f * k, s.bone);
    f.Eye(Add(head, 0.55f * k, 0.15f * k), 0.28f * k, s.eye, p.curl > 0.5f ? 0.0f : 1.0f - 0.7f * p.flinch);
    // Near front arm: the claw that strikes.
    {
        const float swing = 0.8f * Wave(p.step + 0.75f) * live;
        Point elbow = Add(shoulder, 0.6f * k + swing * 0.4f, -1.2f * k);
        Point hand = Add(shoulder, 1.2f * k + swing, s.groundY - shoulder.y + 0.3f);
        if (p.claw > 0.0f)
        {
            const float raise = std::min(p.claw, 1.0f);
            const float sweep = std::max(p.claw - 1.0f, 0.0f);
            const Point raised = Add(shoulder, -0.2f * k, 2.4f * k);
            const Point swept = Add(shoulder, 3.0f * k, -1.2f * k);
            hand = Lerp(Lerp(hand, raised, raise), swept, sweep);
            elbow = Lerp(Lerp(elbow, Add(shoulder, 0.9f * k, 1.0f * k), raise), Add(shoulder, 1.7f * k, 0.4f * k), sweep);
        }
        hand = Lerp(hand, Add(shoulder, 1.0f * k, 1.2f * k), p.curl);
        f.Limb(shoulder, elbow, 0.6f * k, 0.5f * k, s.skin);
        f.Limb(elbow, hand, 0.5f * k, 0.35f * k, s.skin);
        for (int talon = -1; talon <= 1; ++talon)
        {
            const Point tip = Add(hand, (0.75f + 0.1f * talon) * k, (-0.25f + 0.3f * talon) * k);
            f.Limb(hand, tip, 0.2f * k, 0.06f * k, Rgb(0xF4EEDC));
        }
    }
}

// One layout for both crawlers: idle 0-3, attack 4-9, crawling 10-15, damaged 16-17, death 18-21.
void WriteCrawlerSheet(Output& out, int textureType, const char* image, const char* description,
                       const CrawlerStyle& style, bool swellsInDeath)
{
    EnemySheet sheet(textureType, image, style.scale, 6, 4);
    auto draw = [&](Canvas& cell, const CrawlerPose& pose) { DrawCrawler(cell, pose, style); };

    std::vector<CrawlerPose> idle;
    for (int i = 0; i < 4; ++i)
    {
        CrawlerPose p;
        p.bob = -0.15f * (0.5f - 0.5f * std::cos(i * 0.5f * kPi));
        p.jaw = i == 2 ? 0.3f : 0.0f;
        idle.push_back(p);
    }
    sheet.Add("idle", 0.2f, idle, draw);

    // The swing: it rears (4-6), and the claw comes down over frames 7 to 9.
    std::vector<CrawlerPose> attack;
    const float rears[] = {0.3f, 0.7f, 1.0f, 0.8f, 0.4f, 0.1f};
    const float claws[] = {0.4f, 0.8f, 1.0f, 1.5f, 2.0f, 1.8f};
    const float jaws[] = {0.3f, 0.7f, 1.0f, 1.0f, 0.6f, 0.2f};
    for (int i = 0; i < 6; ++i)
    {
        CrawlerPose p;
        p.rear = rears[i];
        p.claw = claws[i];
        p.jaw = jaws[i];
        attack.push_back(p);
    }
    sheet.AddTimed("attack", {0.1f, 0.1f, 0.12f, 0.07f, 0.07f, 0.1f}, attack, draw);

    std::vector<CrawlerPose> crawling;
    for (int i = 0; i < 6; ++i)
    {
        CrawlerPose p;
        p.step = i / 6.0f;
        p.bob = 0.2f * std::fabs(Wave(p.step));
        p.jaw = 0.15f;
        crawling.push_back(p);
    }
    sheet.Add("crawling", 0.08f, crawling, draw);

    std::vector<CrawlerPose> damaged(2);
    damaged[0].flinch = 1.0f;
    damaged[0].jaw = 0.8f;
    damaged[1].flinch = 0.6f;
    damaged[1].jaw = 0.5f;
    sheet.Add("damaged", 0.1f, damaged, draw);

    std::vector<CrawlerPose> death;
    for (int i = 0; i < 4; ++i)
    {
        CrawlerPose p;
        p.curl = swellsInDeath ? 0.35f : (i + 1) / 4.0f;
        p.jaw = swellsInDeath ? 0.2f : 1.0f - 0.2f * i;
        p.bloat = swellsInDeath ? (i + 1) / 4.0f : 0.0f;
        death.push_back(p);
    }
    sheet.Add("death", 0.15f, death, draw);
    sheet.Write(out, description);
}

// A soft, lumpy puff of gas; the particles tint it.
void WritePoisonPuff(Output& out)
{
    WriteSingleFrame(out, 13, "poison_puff.png", SpriteDataPath("poisonPuff"), 64, 64, [](Canvas& c) {
        const Point lumps[] = {{32, 34}, {22, 30}, {42, 28}, {30, 22}, {38, 38}};
        const float radii[] = {22, 14, 15, 13, 12};
        for (int i = 0; i < 5; ++i)
            c.Fill(Circle(lumps[i], radii[i]), RadialGradient(lumps[i], radii[i], Rgb(0xFFFFFF, 0.55f), Rgb(0xFFFFFF, 0.0f)));
    });
}

} // namespace

void GenerateCrawlerArt(Output& out)
{
    const CrawlerStyle scanvenger{kScanvengerMeasures.scale, kScanvengerMeasures.GroundY(), 1.0f,
                                  Rgb(0x6E6A86), Rgb(0xD8D0BC), Rgb(0xFF5A30), false};
    WriteCrawlerSheet(out, 3, "scanvenger.png", "scanvenger", scanvenger, false);
    const CrawlerStyle gravenger{kGravengerMeasures.scale, kGravengerMeasures.GroundY(), 1.12f,
                                 Rgb(0x5E7A4E), Rgb(0xC8C8A0), Rgb(0xD870FF), true};
    WriteCrawlerSheet(out, 16, "gravenger.png", "gravenger", gravenger, true);
    WritePoisonPuff(out);
}

} // namespace assetgen
