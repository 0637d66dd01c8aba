// GraphicsManager: engine manager (SubsystemId 4), one global object, gGraphicsManager.
#pragma once

#include "engine/Subsystem.h"

namespace GraphicsManager
{
class GraphicsManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}

    // Called by the frame before drawing; waits there while the device cannot be used.
    void CheckDevice() {}
    // The rest of the frame after the world layers: post passes, overlay layers, particles, text, present.
    void RenderFrame() {}
};
}

extern GraphicsManager::GraphicsManager gGraphicsManager;
