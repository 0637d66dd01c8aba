// The tutorial cave's shape, in world units with y up. One description feeds both the level's collision
// lines and its foreground picture, so the rock the player sees is the rock the player stands on.
//
// Route: the hero wakes at the left end, walks right under a floating slab (jump onto it), past the
// sword sign, over a cliff into a lower chamber (the souls lesson), climbs a zigzag of slabs to a ledge
// (the wall-jump lesson), wall-jumps up a chimney onto a plateau and walks down to the exit.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen
{

namespace tutorial
{

// Closed outlines. The open cave is listed counter-clockwise and the rock island inside it clockwise,
// so that walking each edge from start to end keeps the open air on the left: the game's line normal
// (the edge turned a quarter counter-clockwise) then points into the air, as the player's ground test
// needs.
const std::vector<Point>& OpenCave();
const std::vector<Point>& RockIsland();

// Slabs the hero can jump up through and stand on: one line each, drawn left to right.
struct Slab
{
    float left;
    float right;
    float top;
};
const std::vector<Slab>& Slabs();

struct Sign
{
    int textureType;
    float x;
    float y;
};
const std::vector<Sign>& Signs();

constexpr float kSignWidth = 12.0f;
constexpr float kSignHeight = 6.0f;
constexpr float kSlabThickness = 2.6f;  // drawn below a slab's line; only its top collides
constexpr float kStartX = -176.0f;

// The foreground picture spans 400 x 200 units around the origin (the level draws it at that scale).
constexpr float kForegroundWidth = 400.0f;
constexpr float kForegroundHeight = 200.0f;

} // namespace tutorial

} // namespace assetgen
