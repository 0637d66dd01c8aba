// FontManager: engine manager (SubsystemId 7), one global object, gFontManager.
#pragma once

#include "engine/Subsystem.h"

namespace FontManager
{
class FontManager : public Subsystem
{
public:
    void StartUp() override {}
    void ShutDown() override {}
    void Reserved() override {}
};
}

extern FontManager::FontManager gFontManager;
