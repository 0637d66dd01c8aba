// SpriteSheet: the description of a packed sprite sheet (an image of equal-sized frames, described by
// a sheet-packing tool), read into the frame layout of a sprite description. The sprite editor's
// import checks the whole description with this before it touches the resource store.
#pragma once

#include <string>
#include <vector>

#include "engine/Vector3.h"

struct SpriteSheetLayout
{
    int frameCount = 0;
    Vector3 frameSize;                // texture-coordinate units: the first frame's size over the sheet's
    std::vector<Vector3> frameOffsets; // each frame's top-left corner, texture-coordinate units
    std::vector<float> frameTimes;     // seconds
};

// Every frame shows for this long after an import; the editor tunes them afterwards.
constexpr float kImportedFrameTime = 0.1f;

enum class SpriteSheetRead
{
    Read,
    Unreadable, // the file cannot be opened: nothing is reported
    Refused,    // parse error or a description without the needed members: reported in a message box
};

// Needs "meta"."size"."w" and "h" (positive integers, pixels) and a non-empty "frames" array whose
// elements hold "frame"."x" and "y" (numbers, pixels); the first frame's "w" and "h" give every
// frame's size.
SpriteSheetRead ReadSpriteSheet(const std::string& path, SpriteSheetLayout& layout);

// The sprite editor's "GenerateTexture": reads the sheet description at sheetPath, then makes the
// image at texturePath the texture of textureType (999 included) and the sheet's frames its
// description: frame size, one offset and 0.1 s per frame, and "idle" over every frame. The type's
// other animations stay. False, with the store untouched, when the description cannot be used.
bool ImportSpriteSheet(int textureType, const std::string& texturePath, const std::string& sheetPath);
