// The forest's level files under ./bin/leveldata/Forest/: the four parts ("forestPart1Stable3",
// "forestpart2Stable8", "forestpart3stable20", "forestPart4Stable9") and the boss arena
// ("namahageForest4"), with the ground pieces and branches drawn where their lines are, the enemies a
// player meets on the way, and the forest's dialogue.
#include "ForestLevels.h"

#include <algorithm>
#include <cmath>

#include "CaveRock.h"
#include "Generators.h"
#include "PlacedEnemy.h"
#include "PlayerRecord.h"

namespace assetgen
{

namespace forest
{

const std::vector<Map>& Maps()
{
    // Ground heights come from the trigger circles: a hero standing there has its centre at the
    // circle's centre, kPlayerGroundY above the ground.
    static const std::vector<Map> maps = {
        // Part 1: a walk through the wet undergrowth to the exit at (204.4, -8.4).
        {"forestPart1Stable3",
         {{-10.0f, -14.3f}, {38.0f, -14.3f}, {50.0f, -10.3f}, {72.0f, -10.3f}, {84.0f, -14.3f}, {118.0f, -14.3f},
          {130.0f, -11.8f}, {146.0f, -11.8f}, {158.0f, -14.3f}, {240.0f, -14.3f}},
         60.0f,
         {{94.0f, 108.0f, -5.0f}},
         {{"Shokobu", 100.0f, -14.3f, true}, {"Hono", 178.0f, -14.3f, true}},
         {8.0f, -14.3f},
         false,
         {}},
        // Part 2: the talk at (-20.4, -7.6), then terraces up the hillside to the exit at (304.3, 95.7),
        // above the camera's reach.
        {"forestpart2Stable8",
         {{-50.0f, -13.47f}, {50.0f, -13.47f}, {80.0f, -3.47f}, {100.0f, -3.47f}, {100.0f, 4.53f}, {125.0f, 4.53f},
          {150.0f, 14.53f}, {165.0f, 14.53f}, {165.0f, 22.53f}, {190.0f, 32.53f}, {205.0f, 32.53f}, {205.0f, 40.53f},
          {230.0f, 50.53f}, {245.0f, 50.53f}, {245.0f, 58.53f}, {265.0f, 68.53f}, {275.0f, 68.53f}, {275.0f, 76.53f},
          {288.0f, 83.53f}, {292.0f, 83.53f}, {292.0f, 89.85f}, {340.0f, 89.85f}},
         150.0f,
         {{128.0f, 140.0f, 24.0f}},
         {{"Shokobu", 30.0f, -13.47f, true}, {"Jorogumo", 114.0f, 4.53f, true}, {"Cannoneer", 198.0f, 32.53f, true},
          {"Basher", 238.0f, 50.53f, true}},
         {-36.0f, -13.47f},
         false,
         {}},
        // Part 3: the valley floor, then a tall tree whose branches climb to the cliff top and the exit
        // at (235.3, 56.5). The camera draws back over the climb.
        {"forestpart3stable20",
         {{-95.0f, -13.5f}, {10.0f, -13.5f}, {22.0f, -9.5f}, {40.0f, -9.5f}, {52.0f, -13.5f}, {200.0f, -13.5f},
          {200.0f, 50.68f}, {280.0f, 50.68f}},
         120.0f,
         {{116.0f, 130.0f, -5.5f}, {127.0f, 141.0f, 2.5f}, {138.0f, 152.0f, 10.5f}, {149.0f, 163.0f, 18.5f},
          {160.0f, 174.0f, 26.5f}, {171.0f, 185.0f, 34.5f}, {182.0f, 199.0f, 42.5f}},
         {{"Hono", 30.0f, -9.5f, true}, {"Cannoneer", 160.0f, -13.5f, true}, {"Jorogumo", 250.0f, 50.68f, true}},
         {-75.0f, -13.5f},
         true,
         {158.0f, -13.5f}},
        // Part 4: the second talk at (35, 45.6) on the ridge, then the climb to the exit at (269.8, 104.3).
        {"forestPart4Stable9",
         {{-80.0f, 39.77f}, {70.0f, 39.77f}, {95.0f, 47.77f}, {110.0f, 47.77f}, {110.0f, 55.77f}, {135.0f, 63.77f},
          {150.0f, 63.77f}, {150.0f, 71.77f}, {175.0f, 79.77f}, {190.0f, 79.77f}, {190.0f, 87.77f}, {215.0f, 95.77f},
          {225.0f, 95.77f}, {225.0f, 98.44f}, {320.0f, 98.44f}},
         160.0f,
         {{0.0f, 14.0f, 48.0f}},
         {{"Jorogumo", 140.0f, 63.77f, true}, {"Hono", 182.0f, 79.77f, true}},
         {-62.0f, 39.77f},
         false,
         {}},
        // The arena: one clearing with a branch under the demon's head, the surest way to reach it and
        // high enough to stay clear of its shockwaves, climbed from the ledge beside it. The hero comes
        // in from the right, beyond the demon's reach.
        {"namahageForest4",
         {{-30.0f, -25.5f}, {115.0f, -25.5f}},
         40.0f,
         {{24.0f, 52.0f, -2.0f}, {66.0f, 84.0f, -14.0f}, {-24.0f, -8.0f, -14.0f}},
         {},
         {100.0f, -25.5f},
         false,
         {}},
    };
    return maps;
}

} // namespace forest

namespace
{

constexpr int kGroundTexture = 108; // FORESTPLATFORM1
constexpr int kBranchTexture = 109; // FORESTPLATFORM2
constexpr int kTreeTexture = 110;   // FORESTPLATFORM3
constexpr int kTreeLayer = 2;
// The tiles' forest reaches up to here; higher ground gets cedars behind it so the sky is not bare.
constexpr float kTilesTop = 12.0f;
constexpr float kTreeSpacing = 34.0f;
const Point kTreeScale{20.0f, 80.0f};
constexpr float kTreeFootBelowGround = 12.0f;
// Before every fire spirit, within its blast, a glowing mushroom marks the shelter from it.
constexpr int kMushroomTexture = 111; // FORESTPLATFORM4
constexpr int kMushroomLayer = 3;
constexpr float kShelterBefore = 9.0f; // units short of the spirit
const Point kMushroomScale{8.0f, 8.0f};
const Point kShelterSize{7.0f, 10.0f};
const Point kGreatTreeScale{44.0f, 120.0f};
constexpr int kGroundLayer = 3;
constexpr int kEnemyLayer = 4;
constexpr int kPlayerLayer = 4;
constexpr float kEnemyDrop = 1.0f;   // enemies are placed a little above the ground and land on it
constexpr float kPieceOverlap = 1.5f; // ground pieces reach past their line's ends to hide the joins
constexpr float kMaxPieceLength = 40.0f; // longer lines get several pieces, so the grass is not stretched

std::vector<LevelLine> Lines(const forest::Map& map)
{
    std::vector<LevelLine> lines;
    const Point first = map.floor.front();
    const Point last = map.floor.back();
    // The left wall runs down (air on its right), the floor left to right, the right wall up.
    lines.push_back(LevelLine{{first.x, map.wallTop}, first});
    for (size_t i = 0; i + 1 < map.floor.size(); ++i)
        lines.push_back(LevelLine{map.floor[i], map.floor[i + 1]});
    lines.push_back(LevelLine{last, {last.x, map.wallTop}});
    for (const forest::Branch& b : map.branches)
        lines.push_back(LevelLine{{b.left, b.top}, {b.right, b.top}});
    return lines;
}

// The floor's height at x, between its points.
float FloorY(const forest::Map& map, float x)
{
    for (size_t i = 0; i + 1 < map.floor.size(); ++i)
    {
        const Point a = map.floor[i];
        const Point b = map.floor[i + 1];
        if (x >= a.x && x <= b.x && b.x > a.x)
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return map.floor.back().y;
}

std::vector<LevelEntry> Cedars(const forest::Map& map)
{
    std::vector<LevelEntry> trees;
    const float left = map.floor.front().x;
    const float right = map.floor.back().x;
    for (float x = left + kTreeSpacing * 0.5f; x < right; x += kTreeSpacing)
    {
        const float ground = FloorY(map, x);
        if (ground < kTilesTop)
            continue;
        const float height = kTreeScale.y * (0.85f + 0.3f * std::fabs(std::sin(x * 0.37f)));
        trees.push_back(LevelEntry{"forestTree", 2, kTreeLayer, kTreeTexture, "PropsFactory",
                                   {x, ground - kTreeFootBelowGround + height * 0.5f}, {kTreeScale.x, height}});
    }
    if (map.greatTree)
    {
        const Point foot = map.greatTreeFoot;
        trees.push_back(LevelEntry{"forestTree", 2, kTreeLayer, kTreeTexture, "PropsFactory",
                                   {foot.x, foot.y - kTreeFootBelowGround + kGreatTreeScale.y * 0.5f},
                                   kGreatTreeScale});
    }
    return trees;
}

// A piece of earth under each line: its grassy top on the line, turned with it, reaching down (or, for
// a wall, away from the air) by the ground depth.
LevelEntry GroundPiece(const LevelLine& line)
{
    const Point along = line.end - line.start;
    const float length = Length(along);
    const Point normal{-along.y / length, along.x / length};
    const Point centre = Lerp(line.start, line.end, 0.5f) - normal * (forest::kGroundDepth * 0.5f);
    return LevelEntry{"forestGround", 2, kGroundLayer, kGroundTexture, "PropsFactory", centre,
                     {length + 2.0f * kPieceOverlap, forest::kGroundDepth}, false, std::atan2(along.y, along.x)};
}

void WriteMap(Output& out, const forest::Map& map)
{
    const std::vector<LevelLine> lines = Lines(map);
    std::vector<LevelEntry> props;
    const size_t wallAndFloorLines = map.floor.size() + 1;
    props = Cedars(map);
    for (size_t i = 0; i < wallAndFloorLines; ++i)
    {
        LevelLine line = lines[i];
        // The walls' earth reaches as deep as the floor's beside them.
        if (i == 0)
            line.end.y -= forest::kGroundDepth;
        if (i + 1 == wallAndFloorLines)
            line.start.y -= forest::kGroundDepth;
        const int pieces = std::max(1, int(std::ceil(Length(line.end - line.start) / kMaxPieceLength)));
        for (int k = 0; k < pieces; ++k)
            props.push_back(GroundPiece(LevelLine{Lerp(line.start, line.end, float(k) / pieces),
                                                Lerp(line.start, line.end, float(k + 1) / pieces)}));
    }
    for (const forest::Branch& b : map.branches)
    {
        props.push_back(LevelEntry{"forestBranch", 2, kGroundLayer, kBranchTexture, "PropsFactory",
                                  {(b.left + b.right) * 0.5f, b.top - forest::kBranchThickness * 0.4f},
                                  {b.right - b.left + 2.0f, forest::kBranchThickness}});
    }
    for (const forest::Placement& p : map.enemies)
    {
        if (std::string(p.kind) != "Hono")
            continue;
        const float x = p.x + (p.facingLeft ? -kShelterBefore : kShelterBefore);
        props.push_back(LevelEntry{"mushroom", 2, kMushroomLayer, kMushroomTexture, "PropsFactory",
                                   {x, p.groundY + kMushroomScale.y * 0.5f - 0.5f}, kMushroomScale});
        props.push_back(LevelEntry{"Safe", 2, kMushroomLayer, 999, "PropsFactory",
                                   {x, p.groundY + kShelterSize.y * 0.5f}, kShelterSize});
    }
    props.push_back(LevelEntry{"Vesker", 6, kPlayerLayer, 2, "PlayerFactory", {map.start.x, map.start.y - kPlayerGroundY},
                              {kPlayerScale, kPlayerScale}});

    std::vector<LevelEntry> enemies;
    for (const forest::Placement& p : map.enemies)
    {
        const PlacedEnemyKind kind = PlacedKind(p.kind);
        const float centreY = p.groundY - kind.measures.GroundY() + kEnemyDrop;
        enemies.push_back(LevelEntry{p.kind, 8, kEnemyLayer, kind.textureType, "", {p.x, centreY},
                                     {kind.measures.scale, kind.measures.scale}, p.facingLeft});
    }

    const std::string base = "leveldata/Forest/" + map.name;
    out.WriteText(base + "_Collision.json", LevelCollisionFile(lines));
    out.WriteText(base + "_Props.json", LevelObjectFile("Props", props));
    out.WriteText(base + "_Enemy.json", LevelObjectFile("Enemy", enemies));
    out.WriteText(base + "_Event.json", LevelObjectFile("Event", {}));
    out.WriteText(base + "_DestructibleObject.json", LevelObjectFile("DestructObj", {}));
    std::vector<std::string> sprites;
    if (!Cedars(map).empty())
        sprites.push_back("forestTree.json");
    sprites.push_back("forestGround.json");
    if (!map.branches.empty())
        sprites.push_back("forestBranch.json");
    for (const forest::Placement& p : map.enemies)
    {
        if (std::string(p.kind) == "Hono")
        {
            sprites.push_back("forestMushroom.json");
            break;
        }
    }
    sprites.push_back("player.json");
    out.WriteText(base + "_Textures.json", LevelTexturesFile(sprites));
}

// Portrait 0 is the hero, portrait 1 Vorirod.
const char* kDialogue =
    "#level2Start - 0 - 1\n"
    "0 Rain... and trees as far as I can see. The cave is behind me at last.\n"
    "1 Do not lower your sword yet. This forest has a keeper, and it does not like strangers.\n"
    "0 A keeper? Then I will be polite. Which way?\n"
    "1 Up the hillside and along the ridge. Creatures hide in the grass here, so watch your step.\n"
    "#level2Mid - 0 - 1\n"
    "1 Listen. Do you hear the ground shaking, far ahead?\n"
    "0 Footsteps. Heavy ones. Whatever makes them is huge.\n"
    "1 That is the Namahage, the demon of this forest. Its armour hardens wherever you strike too often.\n"
    "1 When it grows a shell, hit that part until it cracks. And aim for its head: that is where it is weakest.\n"
    "0 Its head, then. I will need those branches to reach it.\n"
    "#level2BossEnd - 0 - 1\n"
    "0 It is over. The rain is stopping, too.\n"
    "1 Look, the sky is growing light. The forest has not seen the dawn in a long time.\n"
    "1 Beyond the trees lies the city. Whatever took your memory, its trail leads there.\n"
    "0 Then that is where I am going.\n";

} // namespace

void GenerateForestLevels(Output& out)
{
    for (const forest::Map& map : forest::Maps())
        WriteMap(out, map);
    out.AddDialogue(kDialogue);
}

} // namespace assetgen
