// The three sprite files the resource store reads before anything else: the two splash logos (types
// 417 and 418, drawn at 60 x 17 and 60 x 15 world units) and the collision debug sprites (type 403).
#include <cmath>

#include "Font.h"
#include "Generators.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

const Color kOutline = Rgb(0x0C0A10);

// The bite is given as an offset from the centre, not as a point on the canvas. For the team logo,
// (130, 128) plus (38, -22) puts it at (168, 106). That offset is about 44 long, and 44 + 84
// exceeds the radius 96, so the bite breaks through the edge and leaves horns instead of a closed
// ring.
Shape Crescent(Point centre, float radius, Point bite, float biteRadius)
{
    return Subtract(Circle(centre, radius), Circle(centre + bite, biteRadius));
}

void DrawStudioLogo(Canvas& c)
{
    const Font serif(kDejaVuSerifBold);
    const Font sans(kDejaVuSansBold);
    const Color goldLight = Rgb(0xFFE9A8);
    const Color goldDark = Rgb(0xB8791E);

    // Crest: a pointed shield with a gold rim and a sword down its middle.
    const Point crest{150.0f, 145.0f};
    const Shape shield = Polygon({{crest.x - 82, crest.y - 112}, {crest.x + 82, crest.y - 112},
                                  {crest.x + 82, crest.y + 10}, {crest.x, crest.y + 122},
                                  {crest.x - 82, crest.y + 10}});
    // The largest goes first: what the next fill leaves uncovered becomes a dark edge about 3
    // units wide, then a gold rim of about 7.
    c.Fill(Grow(shield, 10.0f), kOutline);
    c.Fill(Grow(shield, 7.0f), LinearGradient({0, 30}, {0, 260}, goldLight, goldDark));
    c.Fill(shield, LinearGradient({0, 30}, {0, 260}, Rgb(0x7A1420), Rgb(0x2A0610)));
    // The sword points down: the guard crosses it at y 105, and the pommel at y 45, drawn last,
    // hides the blade's upper end at y 53.
    c.FillOutlined(Capsule({crest.x, crest.y - 92}, {crest.x, crest.y + 70}, 7.0f),
                   LinearGradient({crest.x - 7, 0}, {crest.x + 7, 0}, Rgb(0xF4F6FA), Rgb(0x9AA4B4)), kOutline, 3.0f);
    c.FillOutlined(Capsule({crest.x - 38, crest.y - 40}, {crest.x + 38, crest.y - 40}, 7.0f),
                   LinearGradient({0, crest.y - 47}, {0, crest.y - 33}, goldLight, goldDark), kOutline, 3.0f);
    c.FillOutlined(Circle({crest.x, crest.y - 100}, 10.0f), goldLight, kOutline, 3.0f);

    DrawOutlinedText(c, serif, "KORVETH", 124.0f, 640.0f, 112.0f,
                     LinearGradient({0, 60}, {0, 170}, goldLight, goldDark), kOutline, 5.0f, 6.0f);
    // The rule runs from x 350 to 930, so its middle is the 640 given to both lines of text; move
    // them together.
    c.Fill(Capsule({350, 190}, {930, 190}, 2.5f), WithAlpha(goldDark, 0.9f));
    DrawOutlinedText(c, sans, "SOLVANRIC", 46.0f, 640.0f, 238.0f, Solid(Rgb(0xD8DCE6)), kOutline, 3.0f, 18.0f);
}

void DrawTeamLogo(Canvas& c)
{
    const Font sans(kDejaVuSansBold);
    const Color moonLight = Rgb(0xE8F4FF);
    const Color moonDark = Rgb(0x7EA6D8);

    const Point moon{130.0f, 128.0f};
    const Shape crescent = Crescent(moon, 96.0f, {38.0f, -22.0f}, 84.0f);
    c.Fill(Grow(crescent, 5.0f), kOutline);
    c.Fill(crescent, LinearGradient({40, 40}, {200, 220}, moonLight, moonDark));
    // A blade standing through the crescent.
    const Shape blade = Polygon({{moon.x + 22, moon.y - 108}, {moon.x + 34, moon.y - 88}, {moon.x + 34, moon.y + 62},
                                 {moon.x + 10, moon.y + 62}, {moon.x + 10, moon.y - 88}});
    c.FillOutlined(blade, LinearGradient({moon.x + 10, 0}, {moon.x + 34, 0}, Rgb(0xFFFFFF), Rgb(0xA8B4C8)), kOutline,
                   4.0f);
    // Guard and grip sit on the blade's axis, moon.x + 22, midway between its sides at +10 and
    // +34. The guard covers the blade's flat lower end, and the grip, drawn later, overlaps the
    // guard.
    c.FillOutlined(Capsule({moon.x - 14, moon.y + 66}, {moon.x + 58, moon.y + 66}, 8.0f), Rgb(0x3C5A8C), kOutline, 4.0f);
    c.FillOutlined(Capsule({moon.x + 22, moon.y + 72}, {moon.x + 22, moon.y + 108}, 7.0f), Rgb(0x5A3A22), kOutline,
                   4.0f);

    DrawOutlinedText(c, sans, "QUENMARROW", 94.0f, 628.0f, 104.0f,
                     LinearGradient({0, 50}, {0, 150}, Rgb(0xFFFFFF), Rgb(0x9CC4F0)), kOutline, 5.0f, 4.0f);
    DrawOutlinedText(c, sans, "TEAM", 40.0f, 628.0f, 200.0f, Solid(Rgb(0xB8C8E0)), kOutline, 3.0f, 26.0f);
}

// Debug outlines: green while nothing touches the mesh, red while its contact list is not empty.
void DrawCollisionFrames(SpriteSheet& sheet)
{
    const Color idle = Rgb(0x30FF60);
    const Color hit = Rgb(0xFF3030);
    // This is 32 for the 64-pixel cell. The rectangles below are fixed at 64, so another cell size
    // means changing them too.
    const float half = sheet.CellWidth() * 0.5f;
    for (const Color& colour : {idle, hit})
    {
        // The lambda can hold colour and half by reference because AddFrame calls it before
        // returning.
        sheet.AddFrame(1.0f, [&](Canvas& cell) {
            cell.FillRect(Rect{0, 0, 64, 64}, Solid(WithAlpha(colour, 0.18f)));
            cell.Fill(Subtract(RoundedBox({half, half}, half, half, 0.0f), RoundedBox({half, half}, half - 3, half - 3, 0)),
                      colour);
        });
    }
    for (const Color& colour : {idle, hit})
    {
        sheet.AddFrame(1.0f, [&](Canvas& cell) {
            cell.Fill(Circle({half, half}, half - 0.5f), WithAlpha(colour, 0.18f));
            cell.Fill(Ring({half, half}, half - 2.0f, 3.0f), colour);
        });
    }
    // Lines are drawn 0.2 units thick: the whole cell is the bar.
    for (const Color& colour : {idle, hit})
        sheet.AddFrame(1.0f, [&](Canvas& cell) { cell.FillRect(Rect{0, 0, 64, 64}, Solid(colour)); });
    // These numbers rely on the order of the loops above: box, circle, line, each idle and then
    // hit. A frame added in between would shift the names onto the wrong pictures.
    sheet.AddAnimation("idleBox", 0, 0);
    sheet.AddAnimation("collidedBox", 1, 1);
    sheet.AddAnimation("idleCircle", 2, 2);
    sheet.AddAnimation("collidedCircle", 3, 3);
    sheet.AddAnimation("idleLine", 4, 4);
    sheet.AddAnimation("collidedLine", 5, 5);
    // A second name for frame 0, the same one WriteSingleFrame gives its pictures.
    sheet.AddAnimation("idle", 0, 0);
}

} // namespace

void GenerateStartUpSprites(Output& out)
{
    // The pixel sizes keep the proportions of the drawn sizes: 1024 * 17 / 60 is about 290, and
    // for the team logo 1024 * 15 / 60 is 256.
    WriteSingleFrame(out, 417, "korveth_logo.png", "data/start_up_data/KorvethSolvanric.json", 1024, 290,
                     DrawStudioLogo);
    WriteSingleFrame(out, 418, "team_logo.png", "data/start_up_data/teamLogo.json", 1024, 256, DrawTeamLogo);

    SpriteSheet collision(403, "collision_box.png", 64, 64, 6, 1);
    DrawCollisionFrames(collision);
    collision.Write(out, "data/start_up_data/collisionBox.json");
}

} // namespace assetgen
