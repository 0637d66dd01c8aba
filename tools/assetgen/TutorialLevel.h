// The tutorial cave's shape, in world units with y up.
//
// Route: the hero wakes at the left end, walks right under a floating slab (jump onto it), past the
// sword sign, over a cliff into a lower chamber (the souls lesson), climbs a zigzag of slabs to a ledge
// (the wall-jump lesson), wall-jumps up a chimney onto a plateau and walks down to the exit.
#pragma once

#include <string>
#include <vector>

#include "CaveRock.h"

namespace assetgen
{

namespace tutorial
{

// The open cave with the chimney's pillar and the lesson slabs.
const CaveShape& Shape();

struct Sign
{
    int textureType;
    float x;
    float y;
};
const std::vector<Sign>& Signs();

constexpr float kSignWidth = 12.0f;
constexpr float kSignHeight = 6.0f;
constexpr float kStartX = -176.0f;

} // namespace tutorial

} // namespace assetgen
