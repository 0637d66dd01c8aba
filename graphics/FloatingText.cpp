/*
 * Throws short texts upwards, pulls them back with gravity and fades them, reusing a fixed ring of
 * slots. AddText fills the slot at tail, and Update hides expired entries and advances head. The
 * items stay at fixed addresses, so visible alone tells whether a slot shows.
 */
#include "graphics/FloatingText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Random.h"

namespace
{
constexpr float kPi = 3.14159265358979f;
constexpr float kRiseSpeed = 30.0f;               // units per second
constexpr float kGravity = 90.8f;                 // units per second squared
constexpr float kLowestAngle = 70.0f * kPi / 180.0f;  // radians
constexpr float kHighestAngle = 110.0f * kPi / 180.0f; // radians
constexpr float kFadePerSecond = 1.0f;            // alpha; every entry lives one second
constexpr float kGlyphScale = 3.0f;               // world units per glyph at text scale 1
constexpr int kLayer = 6;                         // moves with the world
}

FloatingTextRing::FloatingTextRing()
{
    for (TextItem& text : texts)
    {
        text.visible = false;
        text.scale = Vector3(kGlyphScale, kGlyphScale, 0.0f);
        text.layer = kLayer;
    }
}

void FloatingTextRing::AddNumber(const Vector3& position, int value, unsigned colour)
{
    // A value of 5 gives size 1, 12 gives 1.2 and 40 gives 1.5. Converting to float before taking
    // the absolute value keeps the lowest int from overflowing.
    const float size = std::clamp(std::abs(static_cast<float>(value)) / 10.0f, 1.0f, 1.5f);
    AddText(position, std::to_string(value), colour, size);
}

void FloatingTextRing::AddText(const Vector3& position, const std::string& text, unsigned colour, float scale)
{
    if (LiveCount() == kSlots - 1)
        return;
    TextItem& item = texts[tail];
    item.visible = true;
    item.position = position;
    item.SetText(text);
    item.colour = colour;
    item.scale = Vector3(kGlyphScale * scale, kGlyphScale * scale, 0.0f);
    // The angle lies within 20 degrees of straight up, so the upward speed starts between about
    // 28.2 and 30 and gravity turns it downwards after about a third of a second.
    const float angle = RandomRange(kLowestAngle, kHighestAngle);
    velocities[tail] = Vector3(std::cos(angle) * kRiseSpeed, std::sin(angle) * kRiseSpeed, 0.0f);
    tail = (tail + 1) % kSlots;
}

void FloatingTextRing::Update(float dt)
{
    for (int i = head; i != tail; i = (i + 1) % kSlots)
    {
        TextItem& item = texts[i];
        Vector3& velocity = velocities[i];
        velocity.y -= kGravity * dt;
        item.position.x += velocity.x * dt;
        item.position.y += velocity.y * dt;
        item.position.z += velocity.z * dt;
        item.alpha -= kFadePerSecond * dt;
        if (item.alpha <= 0.0f)
        {
            // Alpha is restored here because AddText does not set it when the slot is reused.
            item.alpha = 1.0f;
            item.visible = false;
            // Entries fade at the same rate, so they expire in the order they were added and the
            // one expiring is the one at head.
            head = (head + 1) % kSlots;
        }
    }
}
