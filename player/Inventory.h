// Inventory: engine manager (SubsystemId 17), one global object, gInventory.
// Owns the pool of thirty EXP orbs, made at start-up (last of the managers) and reused for the whole
// run: their props are persistent and their machines stay active across a level change, so an orb
// still flying when a level ends pays in the next one. Enemy and boss deaths and the level-up display
// call SpawnExpOrbs; nothing is allocated after start-up. Its Update does nothing.
#pragma once

#include <vector>

#include "engine/Subsystem.h"
#include "engine/Vector3.h"
#include "player/Item.h"

namespace nameInventory
{
class Inventory : public Subsystem
{
public:
    static constexpr int kOrbCount = 30;

    void StartUp() override;
    void ShutDown() override;
    void Reserved() override {}

    // Sends count orbs from the position, each worth total / count EXP (the remainder is not paid). An
    // orb taken from the ring while it is still flying or fading pays what it carries first, so no EXP
    // is ever lost to a busy pool.
    void SpawnExpOrbs(const Vector3* position, unsigned total, unsigned count, float speedFactor);

    std::vector<nameItems::Item> items;
    int nextItem = 0;

private:
    nameItems::Item& NextOrb();
};
}

extern nameInventory::Inventory gInventory;
