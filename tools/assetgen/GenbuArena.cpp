// Genbu's lair, "level1BossMap2": a closed room with a flat floor for the turtle, who stands at
// (0, -11.8) with its feet on y = -31.8, and a ledge on each side. The arena draws its foreground
// (type 303) 200 x 125 units over the level, so the rock is drawn on the shared 400 x 200 cave canvas
// and the collision lines are the same outline scaled to the arena's size.
#include <string>
#include <vector>

#include "CaveRock.h"
#include "Generators.h"
#include "PlayerRecord.h"

namespace assetgen
{

namespace
{

constexpr float kArenaWidth = 200.0f;
constexpr float kArenaHeight = 125.0f;
constexpr float kFloorY = -31.8f; // Genbu's feet
constexpr float kStartX = -70.0f;
constexpr int kPlayerType = 6;
constexpr int kPlayerLayer = 4;
constexpr int kPlayerTexture = 2;

// The room in world units.
CaveShape Lair()
{
    CaveShape lair;
    lair.seed = 616;
    lair.openCave = {
        {-96.0f, 40.0f}, {-96.0f, kFloorY}, {96.0f, kFloorY}, {96.0f, 40.0f}, // walls and floor
        {60.0f, 46.0f},  {20.0f, 38.0f},    {-20.0f, 40.0f},  {-60.0f, 46.0f}, // the vault
    };
    // Ledges to jump from onto the shell, out of the beam's reach.
    lair.slabs = {{-88.0f, -68.0f, -14.0f}, {68.0f, 88.0f, -14.0f}};
    return lair;
}

// The same room on the shared cave canvas.
CaveShape OnCanvas(const CaveShape& world)
{
    const float sx = kCaveWidth / kArenaWidth;
    const float sy = kCaveHeight / kArenaHeight;
    CaveShape canvas = world;
    for (Point& p : canvas.openCave)
        p = Point{p.x * sx, p.y * sy};
    for (Slab& s : canvas.slabs)
        s = Slab{s.left * sx, s.right * sx, s.top * sy};
    return canvas;
}

} // namespace

void GenerateGenbuArena(Output& out)
{
    const CaveShape lair = Lair();
    DrawCaveForeground(out, 303, "genbu_lair.png", "genbuLair", OnCanvas(lair));
    const std::string base = "leveldata/Level1/level1BossMap2";
    out.WriteText(base + "_Collision.json", CaveCollisionFile(lair));
    const LevelEntry player{"Vesker",          kPlayerType, kPlayerLayer, kPlayerTexture, "PlayerFactory",
                            {kStartX, kFloorY - kPlayerGroundY}, {kPlayerScale, kPlayerScale}};
    out.WriteText(base + "_Props.json", LevelObjectFile("Props", {player}));
    // The turtle is the arena script's; the files place nothing else.
    out.WriteText(base + "_Enemy.json", "{\n\"Enemy\": [\n]\n}\n");
    out.WriteText(base + "_Event.json", "{\n\"Event\": [\n]\n}\n");
    out.WriteText(base + "_DestructibleObject.json", "{\n\"DestructObj\": [\n]\n}\n");
    out.WriteText(base + "_Textures.json", LevelTexturesFile({"player.json"}));
}

} // namespace assetgen
