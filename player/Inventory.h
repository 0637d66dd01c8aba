// Inventory: engine manager (SubsystemId 17), one global object, gInventory.
#pragma once

#include "engine/Subsystem.h"

namespace nameInventory
{
class Inventory : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern nameInventory::Inventory gInventory;
