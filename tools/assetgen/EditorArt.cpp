// The editors' pictures: the level editor's pick cursor (type 400, a ring that turns warm while it
// touches something) and the black box behind its texture preview (401). The particle editor's
// backdrop is the city's own sky and rooftops (CityArt).
#include <algorithm>
#include <cmath>

#include "Generators.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

const Color kOutline = Rgb(0x14101C);

// A ring with four ticks and a dot: the point under the mouse, clear of what it covers.
void Cursor(Canvas& c, const Color& colour)
{
    const float w = float(c.Width());
    const Point centre{w * 0.5f, w * 0.5f};
    c.FillOutlined(Ring(centre, w * 0.3f, w * 0.06f), colour, kOutline, 2.0f);
    for (int tick = 0; tick < 4; ++tick)
    {
        const float a = tick * 1.5707964f;
        const Point dir{std::cos(a), std::sin(a)};
        c.FillOutlined(Capsule(centre + dir * (w * 0.36f), centre + dir * (w * 0.46f), w * 0.025f), colour, kOutline,
                       1.5f);
    }
    c.FillOutlined(Circle(centre, w * 0.05f), colour, kOutline, 1.5f);
}

void WriteCursor(Output& out)
{
    SpriteSheet sheet(400, "editor_cursor.png", 64, 64, 2, 1);
    sheet.AddFrame(1.0f, [](Canvas& c) { Cursor(c, Rgb(0xE8F4FF)); });
    sheet.AddAnimation("idle", 0, 0);
    sheet.AddFrame(1.0f, [](Canvas& c) { Cursor(c, Rgb(0xFFB040)); });
    sheet.AddAnimation("collided", 1, 1);
    sheet.Write(out, SpriteDataPath("editorCursor"));
}

void WriteBlackBox(Output& out)
{
    WriteSingleFrame(out, 401, "black_box.png", SpriteDataPath("blackBox"), 64, 64, [](Canvas& c) {
        const float w = float(c.Width());
        c.Fill(RoundedBox({w * 0.5f, w * 0.5f}, w * 0.48f, w * 0.48f, w * 0.08f), Rgb(0x8090A0, 0.9f));
        c.Fill(RoundedBox({w * 0.5f, w * 0.5f}, w * 0.44f, w * 0.44f, w * 0.06f), Rgb(0x06070C, 0.92f));
    });
}

} // namespace

void GenerateEditorArt(Output& out)
{
    WriteCursor(out);
    WriteBlackBox(out);
}

} // namespace assetgen
