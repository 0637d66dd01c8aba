// The game's graphics under a display with the shipped art, for the GL tests that draw it: the
// shipped configuration in a window of the given size, and the graphics, font and resource managers
// started as the game starts them. The first start-up's splash has tests of its own, so the
// resources load on the main thread here.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "graphics/FontManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceManager.h"

inline void StartShippedGraphics(int width, int height)
{
    gEngine.ReadConfigFile("./bin/data/config.txt");
    gEngine.config["fullScreen"] = "0";
    gEngine.config["screenWidth"] = std::to_string(width);
    gEngine.config["screenHeight"] = std::to_string(height);
    gGraphicsManager.StartUp();
    gFontManager.StartUp();
    gResourceManager.firstStartUp = false;
    gResourceManager.StartUp();
}

inline void StopShippedGraphics()
{
    gResourceManager.ReleaseAll();
    gGraphicsManager.ShutDown();
}
