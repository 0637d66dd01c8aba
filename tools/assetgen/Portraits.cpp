// The two dialogue portraits, drawn 8 to 10 units square at the bottom corners of the screen: the hero
// (600) and Vorirod (601), each a bust in a round frame.
#include "Generators.h"
#include "SpriteSheet.h"

namespace assetgen
{

namespace
{

const Color kOutline = Rgb(0x14101C);
constexpr float kLine = 4.0f;

void Frame(Canvas& c, const Color& backdrop, const Color& rim)
{
    // Three discs are painted from the largest down, each covering the middle of the one before.
    // What stays visible is an outline 5 units wide (126 to 121), a rim 11 wide (121 to 110) and
    // the backdrop; in the reverse order only the dark disc would show.
    c.Fill(Circle({128, 128}, 126), kOutline);
    c.Fill(Circle({128, 128}, 121), LinearGradient({0, 0}, {0, 256}, Shade(rim, 1.25f), Shade(rim, 0.6f)));
    c.Fill(Circle({128, 128}, 110), RadialGradient({128, 96}, 140, Shade(backdrop, 1.4f), Shade(backdrop, 0.5f)));
}

// Everything of the bust stays inside the frame's inner circle.
void ClipToFrame(Canvas& bust, Canvas& target)
{
    // The mask changes the bust canvas itself, so the bust must be finished by now. The radius 110
    // has to equal that of the backdrop disc in Frame; a larger one would let the bust paint over
    // the rim.
    bust.MaskAlpha(Circle({128, 128}, 110));
    target.Blit(bust, 0, 0);
}

void Hero(Canvas& c)
{
    Frame(c, Rgb(0x3A4A70), Rgb(0xD8A838));
    // The bust needs a canvas of its own: masking c directly would cut away the rim that Frame has
    // just drawn. Shapes are laid from back to front (coat, scarf, face, hair, headband), so later
    // ones hide the edges of earlier ones.
    Canvas bust(256, 256);
    const Color coat = Rgb(0x2E4375);
    // With its centre at y 250 and a half height of 60, the coat runs on past the canvas; the mask
    // ends at y 238.
    bust.FillOutlined(RoundedBox({128, 250}, 92, 60, 40), LinearGradient({40, 0}, {216, 0}, Shade(coat, 1.3f), coat),
                      kOutline, kLine);
    bust.FillOutlined(Capsule({84, 196}, {176, 188}, 24), Rgb(0xD02C40), kOutline, kLine);
    bust.FillOutlined(TaperedCapsule({86, 200}, {40, 236}, 18, 8), Rgb(0x8A1426), kOutline, kLine);
    bust.FillOutlined(Ellipse({132, 122}, 56, 62), LinearGradient({100, 70}, {170, 190}, Rgb(0xF7D2AC), Rgb(0xD8A880)),
                      kOutline, kLine);
    // Spiky hair over the brow and the back of the head.
    bust.FillOutlined(Polygon({{70, 128}, {62, 84}, {84, 48}, {98, 64}, {112, 30}, {128, 56}, {150, 28}, {160, 58},
                               {188, 46}, {184, 82}, {196, 104}, {170, 92}, {150, 78}, {124, 88}, {96, 92}, {84, 128}}),
                      LinearGradient({0, 30}, {0, 130}, Rgb(0x4A3F6A), Rgb(0x241E36)), kOutline, kLine);
    bust.FillOutlined(Capsule({80, 96}, {188, 92}, 8), Rgb(0xD02C40), kOutline, 3.0f);
    bust.FillOutlined(TaperedCapsule({76, 98}, {40, 120}, 7, 3), Rgb(0xD02C40), kOutline, 3.0f);
    // Eyes, brows and a determined mouth.
    for (float x : {112.0f, 156.0f})
    {
        bust.Fill(Ellipse({x, 126}, 8, 10), Rgb(0xFFFFFF));
        bust.Fill(Circle({x + 2, 127}, 5.5f), Rgb(0x3050A0));
        bust.Fill(Circle({x + 2, 127}, 2.5f), Rgb(0x101018));
        // The test x > 130 mirrors the tilt of the brows: the left one goes from y 112 at x 101 to
        // y 108 at x 122, the right one from y 108 at x 145 to y 112 at x 166.
        bust.Fill(Capsule({x - 11, 110 + (x > 130 ? -2.0f : 2.0f)}, {x + 10, 110 + (x > 130 ? 2.0f : -2.0f)}, 3), kOutline);
    }
    bust.Fill(Capsule({124, 160}, {146, 158}, 2.5f), Rgb(0x8A4A40));
    ClipToFrame(bust, c);
}

void Vorirod(Canvas& c)
{
    Frame(c, Rgb(0x4A3460), Rgb(0xB8C8E0));
    Canvas bust(256, 256);
    const Color robe = Rgb(0x5A3A8A);
    const Color hair = Rgb(0xE8E8F4);
    // Long pale hair behind the shoulders.
    bust.FillOutlined(RoundedBox({128, 170}, 74, 110, 60), LinearGradient({0, 60}, {0, 256}, hair, Rgb(0xA8B0D0)), kOutline,
                      kLine);
    // Drawn after the long hair so that the shoulders cover its lower part; the front hair has to
    // wait until the face is down.
    bust.FillOutlined(RoundedBox({128, 254}, 96, 64, 44), LinearGradient({40, 0}, {216, 0}, Shade(robe, 1.3f), robe),
                      kOutline, kLine);
    bust.FillOutlined(Polygon({{96, 196}, {160, 196}, {128, 240}}), Rgb(0xE0C060), kOutline, 3.0f);
    bust.FillOutlined(Ellipse({128, 124}, 50, 60), LinearGradient({100, 70}, {160, 190}, Rgb(0xFBE4D0), Rgb(0xE0B8A0)),
                      kOutline, kLine);
    bust.FillOutlined(Polygon({{76, 140}, {80, 84}, {104, 60}, {128, 56}, {156, 60}, {178, 84}, {182, 140}, {168, 104},
                               {150, 86}, {128, 98}, {104, 88}, {88, 104}}),
                      LinearGradient({0, 56}, {0, 140}, Rgb(0xFFFFFF), hair), kOutline, kLine);
    // A silver circlet with a violet stone.
    bust.FillOutlined(Capsule({84, 92}, {172, 92}, 5), Rgb(0xD0D8E8), kOutline, 3.0f);
    bust.FillOutlined(Circle({128, 92}, 9), Rgb(0xA050F0), kOutline, 3.0f);
    for (float x : {110.0f, 148.0f})
    {
        bust.Fill(Ellipse({x, 128}, 8, 7), Rgb(0xFFFFFF));
        bust.Fill(Circle({x, 129}, 5), Rgb(0x8A40C0));
        bust.Fill(Circle({x, 129}, 2.2f), Rgb(0x101018));
        bust.Fill(Capsule({x - 10, 116}, {x + 9, 115}, 2), kOutline);
    }
    bust.Fill(Capsule({120, 160}, {136, 160}, 2.2f), Rgb(0xC06070));
    ClipToFrame(bust, c);
}

} // namespace

void GeneratePortraits(Output& out)
{
    // Both drawers use fixed coordinates around (128, 128), so the 256 by 256 size cannot change
    // without them.
    WriteSingleFrame(out, 600, "portrait_hero.png", SpriteDataPath("playerPortrait"), 256, 256, Hero);
    WriteSingleFrame(out, 601, "portrait_vorirod.png", SpriteDataPath("vorirodPortrait"), 256, 256, Vorirod);
}

} // namespace assetgen
