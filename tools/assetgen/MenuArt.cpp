// The title screen, the menus and the credits: the game's logo (type 4), the title backdrop (201), the
// press-start picture (410), the controls picture (413), the white bar the menus tint (700), the
// credits' header, pages, footer and small logos (800 to 805), the gamepad picture (900), the small
// pictures of the title's intro (on the icon sheet, 412), and the menus' music and cue.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "EnemyFigure.h"
#include "Font.h"
#include "Generators.h"
#include "HeroFigure.h"
#include "MenuPictures.h"
#include "SpriteSheet.h"
#include "Synth.h"

namespace assetgen
{

namespace
{

// Draws the title, menu and credits pictures on canvases and synthesises two looping tunes and a
// chime, then hands them to the shared Output. The drawing functions each paint one cell, with
// most sizes given as shares of its width or height, and the two Write functions pass them to
// WriteSingleFrame or add them to a SpriteSheet, which takes its frames, then its animations, and
// is then written. The music goes from note tables through ChordLoop to WAV bytes. The DrawMenu
// functions at the end stand outside this path: GenerateMenuArt does not call them, and they have
// external linkage for use from another source.
constexpr float kPi = 3.14159265358979f;
const Color kOutline = Rgb(0x0C0A10);
// The light and dark gold are used as a pair, as the top and bottom of the gradients that fill the
// lettering.
const Color kGoldLight = Rgb(0xFFE9A8);
const Color kGoldDark = Rgb(0xB8791E);
const Color kPale = Rgb(0xE8ECF4);

// Turns three integers into a repeatable value from 0 to 1, both ends included. It holds no state,
// so the scenery comes out the same on every run, whatever was drawn before it.
float Hash(int x, int y, int seed)
{
    // The casts to unsigned matter: these products overflow, which wraps harmlessly for unsigned
    // values but is undefined for signed ones.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps the low 16 bits after a last mix, so there are 65536 possible results: 0 gives 0.0 and
    // 65535 gives 1.0.
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// A night over the mountains with the cave's mouth below and a pale moon: the title's backdrop and
// the intro's small landscape share it.
void NightLandscape(Canvas& c)
{
    // Paints from far to near, sky, stars, moon, mountains, cave, because each layer covers the
    // ones before it. Positions are shares of the canvas, so the same scene fits both the wide
    // backdrop and a small cell.
    const float w = float(c.Width());
    const float h = float(c.Height());
    c.FillRect(Rect{0, 0, w, h}, LinearGradient({0, 0}, {0, h}, Rgb(0x0A0C1E), Rgb(0x3A1C30)));
    for (int k = 0; k < 90; ++k)
    {
        // The second argument of Hash (0 to 3) picks separate values for a star's x, y, size and
        // brightness; reusing one would tie them together, for example lining the stars up on a
        // diagonal. The 0.6 keeps them in the upper part of the sky.
        const Point star{w * Hash(k, 0, 3), h * 0.6f * Hash(k, 1, 3)};
        // Only the varying part scales with the width: at 1024 pixels the radius runs from 0.6 to
        // 2.2, and in a small picture it shrinks towards 0.6 but no further, so the stars don't
        // vanish.
        const float r = 0.6f + 1.6f * Hash(k, 2, 3) * w / 1024.0f;
        c.Fill(Circle(star, r), Rgb(0xFFFFFF, 0.4f + 0.6f * Hash(k, 3, 3)));
    }
    const Point moon{w * 0.74f, h * 0.24f};
    // The halo goes down before the disc, and fades to the same blue at zero alpha, so it ends
    // without a visible rim.
    c.Fill(Circle(moon, h * 0.2f), RadialGradient(moon, h * 0.2f, Rgb(0xC8D8FF, 0.35f), Rgb(0xC8D8FF, 0.0f)));
    c.Fill(Circle(moon, h * 0.085f), LinearGradient(moon - Point{h * 0.08f, h * 0.08f}, moon + Point{h * 0.08f, h * 0.08f},
                                                    Rgb(0xF4F8FF), Rgb(0x90A8D8)));
    // Three ranges of mountains, the nearer darker.
    const Color ranges[3] = {Rgb(0x2C2440), Rgb(0x1C1628), Rgb(0x0E0A14)};
    for (int r = 0; r < 3; ++r)
    {
        std::vector<Point> ridge;
        // The outline starts and ends in the bottom corners, so the polygon closes along the lower
        // edge and fills everything under the ridge.
        ridge.push_back({0, h});
        // Gives 7, 9 and 11 steps, so the nearer ranges are more finely jagged.
        const int peaks = 7 + r * 2;
        for (int k = 0; k <= peaks; ++k)
        {
            const float x = w * float(k) / float(peaks);
            // Y grows downwards, so even points dip and odd ones rise. For the farthest range (r =
            // 0) the even points lie between 0.45h and 0.59h and the odd ones between 0.408h and
            // 0.45h; each nearer range starts 0.12h lower, which leaves the one behind it showing.
            const float y = h * (0.45f + 0.12f * r + 0.14f * Hash(k, r, 9) * (k % 2 == 0 ? 1.0f : -0.3f));
            ridge.push_back({x, y});
        }
        ridge.push_back({w, h});
        c.Fill(Polygon(ridge), ranges[r]);
    }
    // The cave's mouth, glowing faintly from inside.
    const Point mouth{w * 0.32f, h * 0.86f};
    c.Fill(Ellipse(mouth, w * 0.09f, h * 0.1f), RadialGradient(mouth, w * 0.09f, Rgb(0xFF8040, 0.8f), Rgb(0x401008)));
    // The dark opening is smaller than the glow and sits 0.02h lower, so the rim of light is
    // uneven: about 0.05h at the top and 0.01h at the bottom.
    c.Fill(Ellipse(mouth + Point{0, h * 0.02f}, w * 0.06f, h * 0.07f), Rgb(0x060408));
}

// The letters are 0.8h high and centred, so the gradient from 0.1h to 0.9h runs its full range
// across them. The red stroke is drawn after the text and so lies over anything it meets.
void DrawGameLogo(Canvas& c)
{
    const Font serif(kDejaVuSerifBold);
    const float w = float(c.Width());
    const float h = float(c.Height());
    DrawOutlinedText(c, serif, "ASHVALE", h * 0.8f, w * 0.5f, h * 0.5f,
                     LinearGradient({0, h * 0.1f}, {0, h * 0.9f}, kGoldLight, kGoldDark), kOutline, h * 0.05f,
                     h * 0.12f);
    // A blade struck through under the letters.
    c.Fill(Capsule({w * 0.06f, h * 0.88f}, {w * 0.94f, h * 0.88f}, h * 0.03f), WithAlpha(Rgb(0xC90000), 0.9f));
}

void DrawPressStart(Canvas& c)
{
    const Font sans(kDejaVuSansBold);
    const float w = float(c.Width());
    const float h = float(c.Height());
    DrawOutlinedText(c, sans, "PRESS START", h * 0.34f, w * 0.5f, h * 0.5f, Solid(kPale), kOutline, h * 0.04f,
                     h * 0.02f);
}

// A rounded white bar, lit a little from above, so the menus can tint it red, green or white.
void DrawBar(Canvas& c)
{
    const float w = float(c.Width());
    const float h = float(c.Height());
    c.FillRect(Rect{0, 0, w, h}, LinearGradient({0, 0}, {0, h}, Rgb(0xFFFFFF, 0.95f), Rgb(0xC8C8C8, 0.85f)));
    // The mask must follow the fill, since it cuts the corners out of what is already on the
    // canvas. In the 256 x 32 bar the corner radius is 9.6 pixels.
    c.MaskAlpha(RoundedBox({w * 0.5f, h * 0.5f}, w * 0.5f, h * 0.5f, h * 0.3f));
}

// Key cap: a rounded box with its label.
void KeyCap(Canvas& c, const Font& font, Point centre, float width, float height, const std::string& label)
{
    c.FillOutlined(RoundedBox(centre, width * 0.5f, height * 0.5f, height * 0.2f),
                   LinearGradient({0, centre.y - height * 0.5f}, {0, centre.y + height * 0.5f}, Rgb(0x4A4A5C),
                                  Rgb(0x22222C)),
                   kOutline, 3.0f);
    // The label's size follows the cap's height alone and is not shrunk to the width, so the
    // caller has to pass a cap wide enough for its text.
    DrawOutlinedText(c, font, label, height * 0.5f, centre.x, centre.y, Solid(kPale), kOutline, 2.0f);
}

// What the keys and the pad's buttons do where they work: the hero's keys in play, which are fixed,
// and the menus', which follow the bindings file (arrows and Enter as shipped).
void DrawControls(Canvas& c)
{
    const Font sans(kDejaVuSansBold);
    const float w = float(c.Width());
    const float h = float(c.Height());
    c.Fill(RoundedBox({w * 0.5f, h * 0.5f}, w * 0.49f, h * 0.49f, 24.0f),
           LinearGradient({0, 0}, {0, h}, Rgb(0x1A1626, 0.92f), Rgb(0x0A0810, 0.92f)));
    struct Row
    {
        // The three pointers must not be null: a row with nothing to show for a key uses an empty
        // string, which is tested by reading its first character.
        const char* action; // a heading when key and pad are empty
        const char* key;
        const char* pad;
    };
    const Row rows[] = {
        {"IN PLAY", "", ""},
        {"MOVE", "A / D", "D-PAD / STICK"},
        {"JUMP", "SPACE", "A"},
        {"LIGHT ATTACK", "NUM 4", "X"},
        {"HEAVY ATTACK", "NUM 5", "Y"},
        {"DASH", "NUM 8", "B"},
        {"SOUL CHARGE", "NUM 6", "LT"},
        {"TURN SOULS", "NUM 7 / 9", "LB  RB"},
        {"ABSORB SOULS", "NUM 2", "RT"},
        {"SKILLS", "Q", "BACK"},
        {"PAUSE", "ESC", "START"},
        {"IN THE MENUS", "", ""},
        {"CHOOSE", "ARROWS", "D-PAD / STICK"},
        {"CONFIRM", "ENTER", "A"},
    };
    // Counted from the table, so a row can be added or removed without touching the layout below.
    const int count = int(sizeof(rows) / sizeof(rows[0]));
    const float top = h * 0.08f;
    // The rows share the space from 0.08h to 0.96h. With 14 rows on a 720-pixel picture that is
    // 633.6 / 14, about 45 pixels each; since text and caps are sized from the step, more rows
    // make everything smaller.
    const float step = (h * 0.96f - top) / float(count);
    // The columns are tied to the cap widths below: keys cover 0.45w to 0.65w and pad buttons
    // 0.67w to 0.93w, leaving a gap of only 0.02w. Widening either cap means moving a column.
    const float keyX = w * 0.55f;
    const float padX = w * 0.8f;
    DrawOutlinedText(c, sans, "KEYBOARD", step * 0.5f, keyX, top - step * 0.1f, Solid(kGoldLight), kOutline, 2.0f);
    DrawOutlinedText(c, sans, "GAMEPAD", step * 0.5f, padX, top - step * 0.1f, Solid(kGoldLight), kOutline, 2.0f);
    for (int i = 0; i < count; ++i)
    {
        // The 0.75 puts a row's middle low in its slot, which leaves room for the column titles
        // above the first one. The last row is centred near 680 of 720 pixels and its cap ends
        // near 699, inside the panel's edge at about 713.
        const float y = top + step * (float(i) + 0.75f);
        // Only the key is tested, so a row with a pad button but no key would be drawn as a
        // heading and its button left out.
        if (*rows[i].key == '\0')
        {
            DrawOutlinedText(c, sans, rows[i].action, step * 0.5f, w * 0.2f, y, Solid(kGoldLight), kOutline, 2.0f);
            continue;
        }
        DrawOutlinedText(c, sans, rows[i].action, step * 0.5f, w * 0.22f, y, Solid(kPale), kOutline, 2.0f);
        KeyCap(c, sans, {keyX, y}, w * 0.2f, step * 0.85f, rows[i].key);
        KeyCap(c, sans, {padX, y}, w * 0.26f, step * 0.85f, rows[i].pad);
    }
}

void DrawGamepad(Canvas& c)
{
    const float w = float(c.Width());
    const float h = float(c.Height());
    const Color body = Rgb(0x3A3A4C);
    // The body and both grips are joined into one shape before filling, so a single outline runs
    // round the whole pad with no lines where the parts overlap. It reaches from 0.25h to 0.9h,
    // the same span as the gradient.
    const Shape shell = Union(RoundedBox({w * 0.5f, h * 0.42f}, w * 0.3f, h * 0.17f, h * 0.12f),
                              Union(Capsule({w * 0.28f, h * 0.45f}, {w * 0.2f, h * 0.78f}, h * 0.12f),
                                    Capsule({w * 0.72f, h * 0.45f}, {w * 0.8f, h * 0.78f}, h * 0.12f)));
    c.FillOutlined(shell, LinearGradient({0, h * 0.25f}, {0, h * 0.9f}, Shade(body, 1.4f), Shade(body, 0.6f)), kOutline,
                   5.0f);
    // D-pad and the four buttons in the hero's colours.
    const Point dpad{w * 0.3f, h * 0.42f};
    // The cross is also a union of two bars, which keeps the outline from crossing its centre.
    c.FillOutlined(Union(RoundedBox(dpad, w * 0.07f, h * 0.025f, 3.0f), RoundedBox(dpad, w * 0.025f, h * 0.07f, 3.0f)),
                   Rgb(0x1A1A22), kOutline, 2.0f);
    const Point face{w * 0.7f, h * 0.42f};
    const Color buttons[4] = {Rgb(0x40C060), Rgb(0xE04040), Rgb(0x4080E0), Rgb(0xE0C040)};
    // Matched by index with the colours above: green at the bottom, red right, blue left, yellow
    // at the top. Sideways offsets use the width and upright ones the height; at 512 x 384 these
    // are 25.6 and 26.9 pixels, so the diamond is nearly even. Another aspect ratio would stretch
    // it.
    const Point offsets[4] = {{0, h * 0.07f}, {w * 0.05f, 0}, {-w * 0.05f, 0}, {0, -h * 0.07f}};
    for (int k = 0; k < 4; ++k)
        c.FillOutlined(Circle(face + offsets[k], h * 0.035f), buttons[k], kOutline, 2.0f);
    for (float side : {-1.0f, 1.0f})
        c.FillOutlined(Circle({w * (0.5f + side * 0.09f), h * 0.58f}, h * 0.06f), Rgb(0x20202A), kOutline, 2.0f);
}

// The credits' text pictures: lines of text on a transparent ground.
struct TextLine
{
    // Not owned: the text has to outlive the drawing, which the string literals used here do.
    const char* text;
    float size; // share of the picture's height
    bool gold;
};

// Both firstY and step are shares of the picture's height and place the middle of a line. The step
// is the same for large and small lines, and nothing checks that the last one fits: with 0.1 and
// 0.13, seven lines on 512 pixels run from about 51 to 451.
void DrawLines(Canvas& c, const std::vector<TextLine>& lines, float firstY, float step)
{
    const Font sans(kDejaVuSansBold);
    const float w = float(c.Width());
    const float h = float(c.Height());
    float y = h * firstY;
    for (const TextLine& line : lines)
    {
        // Built anew for each line because the gradient is placed in canvas coordinates; one made
        // for the first line would leave the later ones a flat dark gold.
        const PaintFn paint =
            line.gold ? LinearGradient({0, y - h * line.size}, {0, y + h * line.size}, kGoldLight, kGoldDark) : Solid(kPale);
        DrawOutlinedText(c, sans, line.text, h * line.size, w * 0.5f, y, paint, kOutline, 3.0f, 2.0f);
        y += h * step;
    }
}

void DrawCreditsHeader(Canvas& c, const char* title)
{
    const Font serif(kDejaVuSerifBold);
    const float w = float(c.Width());
    const float h = float(c.Height());
    DrawOutlinedText(c, serif, title, h * 0.55f, w * 0.5f, h * 0.5f,
                     LinearGradient({0, h * 0.2f}, {0, h * 0.8f}, kGoldLight, kGoldDark), kOutline, 4.0f, 6.0f);
}

// Kinds 0 and 1 are tested and any other value draws the flame. Round parts are sized from the
// height alone, so they keep their shape in a cell wider than it is tall.
void DrawCreditsLogo(Canvas& c, int kind)
{
    const float w = float(c.Width());
    const float h = float(c.Height());
    const Point centre{w * 0.5f, h * 0.5f};
    if (kind == 0) // a crescent moon
        c.Fill(Subtract(Circle(centre, h * 0.42f), Circle(centre + Point{h * 0.18f, -h * 0.1f}, h * 0.36f)), kPale);
    else if (kind == 1) // a sword
        c.Fill(Union(Capsule({w * 0.2f, h * 0.5f}, {w * 0.85f, h * 0.5f}, h * 0.07f),
                     Capsule({w * 0.3f, h * 0.25f}, {w * 0.3f, h * 0.75f}, h * 0.06f)),
               kPale);
    else // a soul flame
        c.Fill(Union(Circle({w * 0.5f, h * 0.6f}, h * 0.28f),
                     Polygon({{w * 0.5f - h * 0.27f, h * 0.55f}, {w * 0.5f, h * 0.05f}, {w * 0.5f + h * 0.27f, h * 0.55f}})),
               kPale);
}

void WriteTitleArt(Output& out)
{
    WriteSingleFrame(out, 4, "game_logo.png", SpriteDataPath("gameLogo"), 1024, 128, DrawGameLogo);
    WriteSingleFrame(out, 201, "title_backdrop.png", SpriteDataPath("titleBackdrop"), 1024, 640, NightLandscape);
    // This sheet is built by hand, not through WriteSingleFrame, because its one picture has to
    // answer to two animation names.
    SpriteSheet buttons(410, "menu_buttons.png", 384, 128, 1, 1);
    buttons.AddFrame(1.0f, DrawPressStart);
    buttons.AddAnimation("idle", 0, 0);
    buttons.AddAnimation("PressStart", 0, 0);
    buttons.Write(out, SpriteDataPath("menuButtons"));
    WriteSingleFrame(out, 413, "controls.png", SpriteDataPath("controls"), 1024, 720, DrawControls);
    WriteSingleFrame(out, 700, "menu_bar.png", SpriteDataPath("menuBar"), 256, 32, DrawBar);
    WriteSingleFrame(out, 900, "gamepad.png", SpriteDataPath("gamepad"), 512, 384, DrawGamepad);
}

void WriteCreditsArt(Output& out)
{
    WriteSingleFrame(out, 800, "credits_footer.png", SpriteDataPath("creditsFooter"), 1024, 56, [](Canvas& c) {
        // A step of 0 is enough here, as there is only one line.
        DrawLines(c, {{"QUENMARROW TEAM  -  THANK YOU FOR PLAYING", 0.6f, false}}, 0.5f, 0.0f);
    });
    SpriteSheet header(801, "credits_header.png", 640, 128, 1, 3);
    // The lambda copies the pointer, not the loop variable's address, so each frame keeps its own
    // title. The order of this list is the order of the frames.
    for (const char* title : {"DIRECTION", "GUIDANCE", "THE TEAM"})
        header.AddFrame(1.0f, [title](Canvas& c) { DrawCreditsHeader(c, title); });
    // First and last frame are both included, so 0 to 2 covers the three titles.
    header.AddAnimation("idle", 0, 2);
    header.Write(out, SpriteDataPath("creditsHeader"));
    WriteSingleFrame(out, 802, "credits_president.png", SpriteDataPath("creditsPresident"), 736, 160, [](Canvas& c) {
        DrawLines(c, {{"PROGRAMME DIRECTOR", 0.22f, true}, {"Maren Ostveld", 0.3f, false}}, 0.28f, 0.46f);
    });
    WriteSingleFrame(out, 803, "credits_instructors.png", SpriteDataPath("creditsInstructors"), 576, 512, [](Canvas& c) {
        DrawLines(c,
                  {{"MENTORS", 0.07f, true},
                   {"Ilse Brannock", 0.06f, false},
                   {"Tovan Reichel", 0.06f, false},
                   {"Perrin Achterberg", 0.06f, false},
                   {"ART ADVICE", 0.07f, true},
                   {"Solwyn Okafor", 0.06f, false},
                   {"Hadria Lund", 0.06f, false}},
                  0.1f, 0.13f);
    });
    WriteSingleFrame(out, 804, "credits_team.png", SpriteDataPath("creditsTeam"), 860, 500, [](Canvas& c) {
        DrawLines(c,
                  {{"DESIGN AND CODE", 0.065f, true},
                   {"Corin Vasquel   Ennis Hartgrove", 0.055f, false},
                   {"Jolan Merriweather   Tiva Sandoval", 0.055f, false},
                   {"ART AND ANIMATION", 0.065f, true},
                   {"Rusk Albemarle   Nadiya Feld", 0.055f, false},
                   {"MUSIC AND SOUND", 0.065f, true},
                   {"Oriel Thackeray", 0.055f, false}},
                  0.1f, 0.13f);
    });
    SpriteSheet logos(805, "credits_logos.png", 160, 64, 3, 1);
    // The loop's value is both the frame's index and the picture drawn, so reordering the kinds in
    // DrawCreditsLogo reorders the sheet.
    for (int kind = 0; kind < 3; ++kind)
        logos.AddFrame(1.0f, [kind](Canvas& c) { DrawCreditsLogo(c, kind); });
    logos.AddAnimation("idle", 0, 2);
    logos.Write(out, SpriteDataPath("creditsLogos"));
}

// Music: slow chords on a soft pad with a bell melody over them, looping seamlessly.
Samples ChordLoop(const int (*chords)[4], int barCount, float barSeconds, const int* melody, int melodyNotes,
                  float padGain, float bellGain)
{
    // Room past the loop's end for the last chord, which runs on for 1.5 seconds, and for late
    // bells and echoes. It must stay at least as long as what rings over.
    constexpr float kTail = 3.0f;
    Samples track = Silence(barSeconds * barCount + kTail);
    for (int bar = 0; bar < barCount; ++bar)
    {
        const size_t start = size_t(bar * barSeconds * kSampleRate);
        // Each chord is 1.5 seconds longer than its bar, so it fades under the start of the next
        // one and leaves no gap between them.
        Samples pad = Silence(barSeconds + 1.5f);
        // The filter carries its state from sample to sample, so it lives outside the sample loop;
        // a new one for each bar keeps one chord's state out of the next.
        Svf filter;
        for (size_t i = 0; i < pad.size(); ++i)
        {
            const float t = float(i) / kSampleRate;
            float v = 0.0f;
            // The upper three notes get two saws each, one 0.3 percent sharp and shifted in phase.
            // The slow beating between them makes the pad wide: 440 Hz against 441.32 Hz swells
            // about 1.3 times a second. Note 0 is left for the plain sine bass below.
            for (int k = 1; k < 4; ++k)
                v += Saw(NoteHz(chords[bar][k]) * t) + Saw(NoteHz(chords[bar][k]) * 1.003f * t + 0.4f);
            v += 1.5f * Sine(NoteHz(chords[bar][0]) * t);
            pad[i] = filter.Step(v, 900.0f, 1.1f).low * Envelope(t, 0.6f, 0.4f, 0.8f, 1.5f, barSeconds + 1.5f);
        }
        MixInto(track, pad, start, padGain);
    }
    // The melody is spread evenly over the whole loop, whatever the bar count: 16 notes over 16
    // seconds give 1 second each, and over 12 seconds 0.75.
    const float noteSeconds = barSeconds * barCount / float(melodyNotes);
    for (int n = 0; n < melodyNotes; ++n)
    {
        // A negative entry is a rest. Its time still passes, because each note's start is worked
        // out from its index and not from the note before.
        if (melody[n] < 0)
            continue;
        Samples bell = Silence(1.6f);
        const float hz = NoteHz(melody[n]);
        for (size_t i = 0; i < bell.size(); ++i)
        {
            const float t = float(i) / kSampleRate;
            // The overtone has its own faster decay, so a note starts bright and mellows. The ramp
            // over the first 3 milliseconds avoids a click at the strike.
            bell[i] = (Sine(hz * t) + 0.3f * Sine(hz * 2.0f * t) * std::exp(-t / 0.2f)) * std::exp(-t / 0.5f) *
                      std::min(1.0f, t / 0.003f);
        }
        MixInto(track, bell, size_t(n * noteSeconds * kSampleRate), bellGain);
    }
    // The delay is a quarter of a bar, which is one melody note in both tunes. The echo has to
    // come before the tail is wrapped, so that repeats falling past the end are carried round as
    // well.
    Echo(track, barSeconds / 4.0f, 0.4f, 0.35f);
    // Brings what rings past the loop's end back to its beginning, so the repeat starts with the
    // last chord still fading.
    WrapTail(track, size_t(barSeconds * barCount * kSampleRate));
    // The level is set last, since wrapping adds samples together and can raise the peak.
    Normalise(track, 0.65f);
    return track;
}

// Four bars of 4 seconds, a 16-second loop. In each chord the first number is the bass, 12
// semitones under the second; ChordLoop treats it differently, so the order within a row matters.
Samples TitleTheme()
{
    const int chords[4][4] = {{38, 50, 57, 62}, {34, 46, 53, 58}, {36, 48, 55, 60}, {33, 45, 52, 57}};
    const int melody[16] = {74, -1, 72, 69, 70, -1, 69, 65, 67, -1, 65, 64, 62, -1, -1, -1};
    return ChordLoop(chords, 4, 4.0f, melody, 16, 0.05f, 0.12f);
}

// Built like the title's tune but with 3-second bars, so it loops after 12 seconds and its notes
// come a third faster.
Samples MenuTheme()
{
    const int chords[4][4] = {{45, 57, 60, 64}, {41, 53, 57, 60}, {43, 55, 59, 62}, {40, 52, 55, 59}};
    const int melody[16] = {76, 79, 81, -1, 77, 76, 72, -1, 74, 71, 67, -1, 71, 72, 76, -1};
    return ChordLoop(chords, 4, 3.0f, melody, 16, 0.05f, 0.1f);
}

// The cue of a page or picture coming in: a short bright chime.
Samples MenuCue()
{
    Samples s = Glide(0.35f, 1320.0f, 1760.0f, 0.09f, Sine);
    // Steady at 2640 Hz, an octave above where the main tone starts. This layer and the next begin
    // at sample 0 and are shorter than 0.35 seconds, so they fit inside the first.
    MixInto(s, Glide(0.3f, 2640.0f, 2640.0f, 0.05f, Sine), 0, 0.3f);
    MixInto(s, Swish(0.12f, 3000.0f, 6000.0f, 71, 0.8f), 0, 0.15f);
    Normalise(s, 0.6f);
    Declick(s, 0.004f);
    return s;
}

} // namespace

// The intro's pictures leave a margin in their cells, so the collage they pop into keeps some air.
constexpr float kPictureUnits = 13.0f;

// Figure coordinates have their origin in the cell's centre with y upwards, unlike the canvas
// drawings above. Parts are laid from back to front: glow, legs, body, head, spines, eye.
void DrawMenuScanvenger(Canvas& cell)
{
    EnemyFigure f(cell, kPictureUnits, false);
    const Color hide = Rgb(0x5A4A3A);
    f.Glow({0.0f, 0.0f}, 4.6f, Rgb(0xFF6030), 0.25f);
    f.Limb({-1.8f, -1.0f}, {-2.4f, -3.6f}, 0.45f, 0.3f, Shade(hide, 0.8f));
    f.Limb({1.6f, -1.0f}, {2.2f, -3.6f}, 0.45f, 0.3f, Shade(hide, 0.8f));
    f.Blob({0.0f, 0.0f}, 3.0f, 2.0f, hide);
    f.Blob({2.4f, 1.2f}, 1.5f, 1.2f, Shade(hide, 1.1f));
    f.Plate({{-2.6f, 1.4f}, {-1.6f, 3.0f}, {-0.6f, 1.6f}, {0.4f, 3.2f}, {1.2f, 1.6f}}, Rgb(0x8A7050));
    f.Eye({3.0f, 1.5f}, 0.35f, Rgb(0xFFD040), 1.0f);
}

void DrawMenuCave(Canvas& cell)
{
    NightLandscape(cell);
    // Masks the finished landscape down to a rounded window 72 percent of the cell wide and 60
    // percent high, leaving the margin around it transparent.
    cell.MaskAlpha(RoundedBox({cell.Width() * 0.5f, cell.Height() * 0.5f}, cell.Width() * 0.36f,
                              cell.Height() * 0.3f, cell.Width() * 0.06f));
}

// The tail comes first so the body covers its root, and the eyes come last so the head does not
// hide them.
void DrawMenuCat(Canvas& cell)
{
    EnemyFigure f(cell, kPictureUnits, false);
    const Color fur = Rgb(0x2A2634);
    f.Limb({-2.6f, -1.0f}, {-4.0f, 2.6f}, 0.35f, 0.25f, fur);
    f.Blob({-0.6f, -1.6f}, 2.2f, 1.6f, fur);
    f.Blob({1.4f, 0.6f}, 1.4f, 1.3f, fur);
    f.Plate({{0.5f, 1.4f}, {0.8f, 2.8f}, {1.4f, 1.6f}}, fur);
    f.Plate({{1.6f, 1.6f}, {2.4f, 2.8f}, {2.4f, 1.2f}}, fur);
    f.Eye({1.0f, 0.8f}, 0.22f, Rgb(0x80FF90), 1.0f);
    f.Eye({1.9f, 0.8f}, 0.22f, Rgb(0x80FF90), 1.0f);
}

// Fields not set here keep HeroPose's defaults, so a change to those also changes this picture.
void DrawMenuHero(Canvas& cell)
{
    HeroPose pose;
    pose.frontUpperArm = 120.0f;
    pose.frontElbow = 20.0f;
    pose.sword = 150.0f;
    pose.frontThigh = 30.0f;
    pose.backThigh = -25.0f;
    pose.scarf = -100.0f;
    pose.trailFrom = 20.0f;
    pose.trailTo = 160.0f;
    pose.trailAlpha = 0.6f;
    DrawHero(cell, pose, kPictureUnits);
}

void DrawMenuHeroPortrait(Canvas& cell)
{
    const float w = float(cell.Width());
    // The width serves for both axes, so the portrait is centred only in a square cell.
    const Point centre{w * 0.5f, w * 0.5f};
    const float radius = w * 0.34f;
    // A dark disc of 0.37w under one of 0.34w leaves a ring 0.03w wide as the frame.
    cell.Fill(Circle(centre, radius + w * 0.03f), kOutline);
    cell.Fill(Circle(centre, radius), LinearGradient({0, 0}, {0, w}, Rgb(0x3A4A7A), Rgb(0x141828)));
    // Close on the head and shoulders: the figure drawn large and moved down under the frame.
    Canvas figure(cell.Width(), cell.Height());
    HeroPose pose;
    pose.headTilt = 8.0f;
    pose.frontUpperArm = 10.0f;
    pose.sword = 170.0f;
    // Fewer units across the cell make a larger figure: 7 against the usual 13 is about 1.86 times
    // the size.
    DrawHero(figure, pose, 7.0f);
    Canvas framed(cell.Width(), cell.Height());
    // Moves the enlarged figure left by 5 percent of the width and down by 30 percent, which
    // brings the head and shoulders into the circle.
    framed.Blit(figure, -int(w * 0.05f), int(w * 0.3f));
    // The figure is cut to the circle on its own canvas; masking the cell instead would also cut
    // away the ring already drawn there.
    framed.MaskAlpha(Circle(centre, radius));
    cell.Blit(framed, 0, 0);
}

// Returns nothing about failures: main looks at the Output once, after all generators have run and
// Finish has been called.
void GenerateMenuArt(Output& out)
{
    WriteTitleArt(out);
    WriteCreditsArt(out);
    out.AddSound(5, "menu_theme.wav", 0, WavBytes(MenuTheme()));
    out.AddSound(8, "menu_cue.wav", 1, WavBytes(MenuCue()));
    out.AddSound(9, "title_theme.wav", 0, WavBytes(TitleTheme()));
}

} // namespace assetgen
