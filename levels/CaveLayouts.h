// The numbers the cave's level states share: every part plays the cave theme over the same far wall,
// and the first parts use the same camera bounds.
#pragma once

#include "engine/TextureTypes.h"
#include "graphics/SceneManager.h"
#include "levels/LevelScript.h"

namespace nameCaveLevels
{
constexpr SoundIndex kCaveMusic = 10;
constexpr unsigned kCaveTitleColour = 0x00FFFF;
constexpr const char* kCaveTitle = "Cave";
constexpr const char* kCaveFolder = "./bin/leveldata/Level1/";

inline nameLevelScript::LevelLayout CaveLayout(const char* levelName, float left, float top, float right, float bottom,
                                               int foregroundTexture)
{
    nameLevelScript::LevelLayout layout;
    layout.basePath = std::string(kCaveFolder) + levelName;
    layout.left = left;
    layout.top = top;
    layout.right = right;
    layout.bottom = bottom;
    layout.backgroundTexture = TEXTURE_TYPE::BG1;
    layout.backgroundScale = Vector3(500.0f, 250.0f, 0.0f);
    layout.foregroundTexture = foregroundTexture;
    layout.foregroundScale = Vector3(400.0f, 200.0f, 0.0f);
    layout.music = kCaveMusic;
    return layout;
}
}
