/*
 * Runs the title card as a small state machine over two text lines. Show resets both lines and the
 * phase, and Update then moves from title to name to fade-out, with one timer shared by both
 * holds. Cancel stops the card without Update reporting its end.
 */
#include "graphics/AreaTitle.h"

namespace
{
constexpr const char* kGameTitle = "Ashvale";
constexpr float kLineScale = 7.5f;
constexpr int kLineLength = 8;    // characters
constexpr int kLayer = 29;        // fixed to the screen, above everything else
constexpr float kLeft = -17.5f;   // screen units
constexpr float kTitleY = 0.0f;
constexpr float kNameY = -5.5f;
constexpr float kTitleHold = 1.0f; // seconds
constexpr float kNameHold = 3.0f;  // seconds

void SetUpLine(TextItem& line, float y)
{
    line.SetText(kGameTitle);
    line.visible = false;
    line.position = Vector3(kLeft, y, 0.0f);
    line.scale = Vector3(kLineScale, kLineScale, 0.0f);
    line.lineLength = kLineLength;
    line.layer = kLayer;
}

// Fades a line in, then holds it; true once it has been held for longer than hold.
bool FadeInAndHold(TextItem& line, float& timer, float hold, float dt)
{
    if (line.alpha < 1.0f)
    {
        line.alpha += dt;
        if (line.alpha >= 1.0f)
            line.alpha = 1.0f;
        return false;
    }
    // Holding starts in the call after full alpha is reached. With dt 0.25 and hold 1, four calls
    // fade, four bring the timer to 1.0, and the ninth passes it.
    timer += dt;
    if (timer <= hold)
        return false;
    // The next line uses the same timer and must start from zero.
    timer = 0.0f;
    return true;
}
}

AreaTitle::AreaTitle()
{
    SetUpLine(titleLine, kTitleY);
    titleLine.colour = 0xFFFFFF;
    SetUpLine(nameLine, kNameY);
}

void AreaTitle::Show(const std::string& name, unsigned colour)
{
    titleLine.alpha = 0.0f;
    titleLine.visible = true;
    nameLine.SetText(name);
    nameLine.colour = colour;
    nameLine.alpha = 0.0f;
    nameLine.visible = true;
    active = true;
    phase = TitleFadingIn;
    timer = 0.0f;
}

void AreaTitle::Cancel()
{
    titleLine.visible = false;
    nameLine.visible = false;
    active = false;
}

bool AreaTitle::Update(float dt, bool skipPressed)
{
    if (!active)
        return false;
    // Takes effect in this same call; a name that has not begun to fade in stays at alpha 0.
    if (skipPressed)
        phase = FadingOut;
    switch (phase)
    {
    case TitleFadingIn:
        if (FadeInAndHold(titleLine, timer, kTitleHold, dt))
            phase = NameFadingIn;
        return false;
    case NameFadingIn:
        if (FadeInAndHold(nameLine, timer, kNameHold, dt))
            phase = FadingOut;
        return false;
    default:
        if (titleLine.alpha > 0.0f)
            titleLine.alpha -= dt;
        if (nameLine.alpha > 0.0f)
            nameLine.alpha -= dt;
        // The title alone decides the end: the name starts only after the title is at full alpha,
        // so it is never the brighter one.
        if (titleLine.alpha > 0.0f)
            return false;
        titleLine.alpha = 0.0f;
        nameLine.alpha = 0.0f;
        active = false;
        return true;
    }
}
