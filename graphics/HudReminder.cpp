#include "graphics/HudReminder.h"

namespace
{
constexpr float kSmallest = 1.5f;       // text scale
constexpr float kLargest = 1.6f;        // text scale
constexpr float kPulsePerSecond = 0.25f; // text scale
constexpr float kFadePerSecond = 1.0f;  // alpha
constexpr int kLineLength = 50;         // characters
constexpr int kLayer = 11;              // fixed to the screen
}

HudReminder::HudReminder()
{
    text.SetText("Press Q to add skill points");
    text.visible = false;
    // It fades in from nothing: a level entered without points to spend must not flash it.
    text.alpha = 0.0f;
    text.position = Vector3(-32.5f, 16.0f, 0.0f);
    text.scale = Vector3(kSmallest, kSmallest, 0.0f);
    text.lineLength = kLineLength;
    text.colour = 0xFFD300;
    text.layer = kLayer;
}

void HudReminder::Update(float dt, bool wanted)
{
    if (!wanted)
    {
        text.alpha -= kFadePerSecond * dt;
        if (text.alpha <= 0.0f)
        {
            text.alpha = 0.0f;
            text.visible = false;
        }
        return;
    }
    text.alpha += kFadePerSecond * dt;
    if (text.alpha > 1.0f)
        text.alpha = 1.0f;
    const float step = (growing ? kPulsePerSecond : -kPulsePerSecond) * dt;
    text.scale.x += step;
    text.scale.y += step;
    if (growing && text.scale.x >= kLargest)
        growing = false;
    else if (!growing && text.scale.x <= kSmallest)
        growing = true;
}
