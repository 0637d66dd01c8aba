// SpriteInfo: how one texture type's image is cut into frames, how long each frame lasts and which
// frame ranges make its named animations. Filled from the type's sprite description file by the
// resource store (graphics/ResourceManager.h), which keeps one per type for the whole run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Vector3.h"

// x: first frame, y: last frame, z: 0; frames are counted from 0.
using AnimationRange = Vector3;

struct SpriteInfo
{
    int frameCount = 0;
    // One frame's size as a fraction of the image's width (x) and height (y).
    Vector3 frameSize;
    // Top-left corner of frame i in texture coordinates (0..1 from the image's top-left, v downwards).
    std::vector<Vector3> frameOffsets;
    // Seconds each frame is shown.
    std::vector<float> frameTimes;
    std::map<std::string, AnimationRange> animations;
};
