// FloatingText: the ring of damage numbers and short texts that rise from where they were shown and
// fade out in one second. Owned by the scene manager, which lists the texts with the font manager
// once at start-up and updates the ring every frame with the scaled frame time.
#pragma once

#include <string>

#include "engine/Vector3.h"
#include "graphics/TextItem.h"

class FloatingTextRing
{
public:
    static constexpr int kSlots = 20;

    FloatingTextRing();

    // A number, sized by |value| / 10 within [1, 1.5].
    void AddNumber(const Vector3& position, int value, unsigned colour);
    // Dropped without a report while 19 entries are live: the ring keeps one slot free.
    void AddText(const Vector3& position, const std::string& text, unsigned colour, float scale);
    void Update(float dt);
    int LiveCount() const { return (tail - head + kSlots) % kSlots; }

    TextItem texts[kSlots];
    Vector3 velocities[kSlots];
    int head = 0; // oldest live entry
    int tail = 0; // next free entry
};
