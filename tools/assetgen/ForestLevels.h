// The forest's maps, in world units with y up: four parts and the arena of its boss. One description
// feeds each map's collision lines and the ground pieces drawn over them, so the earth the player sees
// is the earth the player stands on.
//
// Every map is a floor walked from left to right (steps no higher than one jump, gentle slopes), a wall
// at each end, and one-way branches to jump up through. The hero starts at the left; each dialogue
// circle lies on the way and the exit at the far right, on the highest ground.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen
{

namespace forest
{

struct Branch
{
    float left;
    float right;
    float top;
};

struct Placement
{
    const char* kind;
    float x;
    float groundY;
    bool facingLeft;
};

struct Map
{
    std::string name;          // the file name under leveldata/Forest/
    std::vector<Point> floor;  // left to right; its first and last points meet the end walls
    float wallTop;             // the end walls rise to here
    std::vector<Branch> branches;
    std::vector<Placement> enemies;
    Point start;               // where the hero's feet stand
    // A great tree whose branches the hero climbs: where its foot stands, or none.
    bool greatTree = false;
    Point greatTreeFoot;
};

const std::vector<Map>& Maps();

constexpr float kGroundDepth = 40.0f;  // how far a ground piece reaches down below its line
constexpr float kBranchThickness = 3.0f;

} // namespace forest

} // namespace assetgen
