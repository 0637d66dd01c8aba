/*
 * Animates one floating text through a fade-in and a fade-out. Show restarts the animation, and
 * each Update of a running banner changes the alpha, places the text relative to the player and
 * then raises the offset for the next frame.
 */
#include "graphics/Banner.h"

namespace
{
constexpr float kGlyphScale = 3.0f;
constexpr int kLayer = 6;                 // moves with the world
constexpr int kLineLength = 30;           // characters
constexpr float kStartHeight = 5.0f;      // units above the player
constexpr float kHalfGlyphWidth = 0.4f;   // units left of the player per character
constexpr float kFadePerSecond = 2.0f;    // alpha: half a second in, half a second out
constexpr float kRisePerSecond = 3.0f;    // units
}

Banner::Banner()
{
    text.visible = false;
    text.scale = Vector3(kGlyphScale, kGlyphScale, 0.0f);
    text.layer = kLayer;
}

void Banner::Show(const std::string& newText, unsigned colour)
{
    active = true;
    fadingOut = false;
    text.visible = true;
    text.SetText(newText);
    text.colour = colour;
    text.alpha = 0.0f;
    text.scale = Vector3(kGlyphScale, kGlyphScale, 0.0f);
    text.lineLength = kLineLength;
    offsetY = kStartHeight;
    // Shifts the text left by half its estimated width: nine characters give -3.6.
    offsetX = -kHalfGlyphWidth * static_cast<float>(newText.size());
}

void Banner::Update(float dt, const Vector3* player)
{
    if (!active)
        return;
    if (!fadingOut)
    {
        text.alpha += kFadePerSecond * dt;
        if (text.alpha >= 1.0f)
        {
            // Clamped so that the fade-out starts from exactly 1 whatever the frame time.
            text.alpha = 1.0f;
            fadingOut = true;
        }
    }
    else
    {
        text.alpha -= kFadePerSecond * dt;
        if (text.alpha <= 0.0f)
        {
            text.visible = false;
            active = false;
        }
    }
    if (player)
        text.position = Vector3(player->x + offsetX, player->y + offsetY, player->z);
    // Raised after placing, so the first frame shows the starting height.
    offsetY += kRisePerSecond * dt;
}
