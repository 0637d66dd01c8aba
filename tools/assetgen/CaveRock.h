// The cave's rock, shared by every cave level: one shape description feeds both a level's collision
// lines and its foreground picture, so the rock the player sees is the rock the player stands on.
// Shapes are in world units with y up, inside the 400 x 200 units around the origin that a cave
// foreground covers.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"
#include "Output.h"

namespace assetgen
{

// A slab the hero can jump up through and stand on: one line, drawn left to right.
struct Slab
{
    float left;
    float right;
    float top;
};

struct CaveShape
{
    // The open cave, counter-clockwise, and rock islands inside it, clockwise: walking each edge
    // from start to end keeps the open air on the left, so the game's line normal (the edge turned a
    // quarter counter-clockwise) points into the air, as the player's ground test needs.
    std::vector<Point> openCave;
    std::vector<std::vector<Point>> islands;
    std::vector<Slab> slabs;
    int seed = 0; // varies the stalactites and crystals from one cave to the next
};

constexpr float kCaveWidth = 400.0f; // the foreground's size in world units
constexpr float kCaveHeight = 200.0f;
constexpr float kSlabThickness = 2.6f; // drawn below a slab's line; only its top collides

// Deterministic value noise: the same picture on every machine and every run.
float Hash(int x, int y, int seed);
float Noise(float x, float y, int seed);

// Draws the shape's foreground (rock, moss, stalactites, glowing crystals) as one texture type.
void DrawCaveForeground(Output& out, int textureType, const std::string& imageName, const std::string& spriteName,
                        const CaveShape& shape);

// The level files' text. Numbers are written as the level writer writes them.
std::string Six(float value);
std::string CaveCollisionFile(const CaveShape& shape);
// Collision lines of any level; each line's normal is its direction turned a quarter counter-clockwise.
struct LevelLine
{
    Point start;
    Point end;
};
std::string LevelCollisionFile(const std::vector<LevelLine>& lines);

struct LevelEntry
{
    std::string name;
    int objectType;
    int layer;
    int textureType;
    std::string factory; // left out of the entry when empty (enemies)
    Point position;
    Point scale;
    bool flip = false;
    float rotation = 0.0f; // radians
};
std::string LevelEntryText(const LevelEntry& e);
// A level file of the given root key ("Props", "Enemy") listing the entries.
std::string LevelObjectFile(const std::string& key, const std::vector<LevelEntry>& entries);
// The editor's list of the sprite files the placed objects use, in the order first met.
std::string LevelTexturesFile(const std::vector<std::string>& files);

} // namespace assetgen
