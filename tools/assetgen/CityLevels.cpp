// The city's level files under ./bin/leveldata/City/: the four parts ("CityFinalpart1ver2",
// "CityFinalPart2ver4", "CityFinalpart3ver2", "CityFinalpart4ver2"), the eye's two maps
// ("qelBossMap", "qelBOSSMAPNumber2") and the train chase ("cityTrain"), with the buildings drawn
// under their roofs, the fire escapes the hero climbs, the enemies met on the way, and the city's
// dialogue.
//
// Every map is a run of flat roofs walked from left to right, each step up no higher than one jump,
// with a wall at each end. Where the way rises faster than roofs can, fire escapes stand one above
// another, each one jump higher, for the hero to jump up through. Ground heights come from the
// trigger circles: a hero standing there has its centre at the circle's centre.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CaveRock.h"
#include "Generators.h"
#include "PlacedEnemy.h"
#include "PlayerRecord.h"

namespace assetgen
{

namespace
{

struct Roof
{
    float left;
    float right;
    float top;
};

struct Ledge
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
};

enum class Ground
{
    Buildings, // roofs over lit towers
    Train,     // car roofs over the train's sides
};

struct CityMap
{
    std::string name;
    std::vector<Roof> roofs; // left to right, each starting where the one before ends
    float wallTop;
    std::vector<Ledge> ledges;
    std::vector<Placement> enemies;
    Point start; // where the hero's feet stand
    Ground ground = Ground::Buildings;
};

// Where a hero standing on a trigger's point has its feet.
constexpr float FeetAt(float triggerY)
{
    return triggerY + kPlayerGroundY;
}

// A stack of fire escapes from above the ground to a roof: each one jump over the one below.
std::vector<Ledge> FireEscape(float left, float right, float ground, float roof)
{
    constexpr float kMaxRise = 7.6f;
    const int count = int(std::ceil((roof - ground) / kMaxRise)) - 1;
    const float rise = (roof - ground) / float(count + 1);
    std::vector<Ledge> ledges;
    for (int i = 1; i <= count; ++i)
        ledges.push_back(Ledge{left, right, ground + rise * float(i)});
    return ledges;
}

const std::vector<CityMap>& Maps()
{
    const float part1Talk = FeetAt(6.2194f);
    const float part1Exit = FeetAt(105.0f);
    const float part2Exit = FeetAt(97.0f);
    const float part3Exit = FeetAt(-4.0f);
    const float part4Talk = FeetAt(110.2194f);
    const float part4Exit = FeetAt(93.3f);
    const float secondMapExit = FeetAt(-16.5947f);
    constexpr float kArenaFloor = -25.0f; // the eye's star shots strike just above it
    static const std::vector<CityMap> maps = {
        // Part 1: the outskirts, Vorirod's word at (178.4, 6.2) at a tower's foot, then its fire
        // escape up to the roof and the exit at (239, 105).
        {"CityFinalpart1ver2",
         {{-75.0f, 40.0f, -20.0f}, {40.0f, 95.0f, -12.5f}, {95.0f, 140.0f, -5.0f}, {140.0f, 186.0f, part1Talk},
          {186.0f, 320.0f, part1Exit}},
         160.0f,
         FireEscape(168.0f, 184.0f, part1Talk, part1Exit),
         {{"Scanvenger", 70.0f, -12.5f}, {"Gravenger", 120.0f, -5.0f}, {"Scanvenger", 280.0f, part1Exit}},
         {-45.0f, -20.0f}},
        // Part 2: the lit streets, the towers stepping up to the high bridge and the exit at (248, 97).
        {"CityFinalPart2ver4",
         {{-95.0f, 10.0f, 40.0f}, {10.0f, 60.0f, 47.5f}, {60.0f, 105.0f, 55.0f}, {105.0f, 150.0f, 62.5f},
          {150.0f, 190.0f, 70.0f}, {190.0f, 215.0f, 77.5f}, {215.0f, 230.0f, 84.5f}, {230.0f, 320.0f, part2Exit}},
         170.0f,
         {},
         {{"Scanvenger", 40.0f, 47.5f}, {"Basher", 125.0f, 62.5f}, {"Shokobu", 175.0f, 70.0f}, {"Hono", 280.0f, part2Exit}},
         {-75.0f, 40.0f}},
        // Part 3: from the bridges down into the old market and the way out at (284, -4).
        {"CityFinalpart3ver2",
         {{-75.0f, 20.0f, 60.0f}, {20.0f, 70.0f, 45.0f}, {70.0f, 130.0f, 30.0f}, {130.0f, 180.0f, 15.0f},
          {180.0f, 230.0f, 2.0f}, {230.0f, 320.0f, part3Exit}},
         130.0f,
         {},
         {{"Cannoneer", 100.0f, 30.0f}, {"Statue", 160.0f, 15.0f}, {"Jorogumo", 205.0f, 2.0f},
          {"Dark", 262.0f, part3Exit}},
         {-55.0f, 60.0f}},
        // Part 4: the tower tops, the warning at (69.4, 110.2), then down to the lair's door at
        // (254.8, 93.3).
        {"CityFinalpart4ver2",
         {{-75.0f, 10.0f, 90.0f}, {10.0f, 45.0f, 97.0f}, {45.0f, 125.0f, part4Talk}, {125.0f, 185.0f, 96.0f},
          {185.0f, 320.0f, part4Exit}},
         180.0f,
         {},
         {{"Scanvenger", 30.0f, 97.0f}, {"Gravenger", 150.0f, 96.0f}, {"Basher", 205.0f, part4Exit}},
         {-50.0f, 90.0f}},
        // The eye's lair: one wide roof; the right wall is the one the shadow breaks.
        {"qelBossMap", {{-80.0f, 125.0f, kArenaFloor}}, 60.0f, {}, {}, {-30.0f, kArenaFloor}},
        // Beyond the broken wall: the rubble down to the station and the exit at (131.1, -16.6).
        {"qelBOSSMAPNumber2",
         {{-80.0f, 40.0f, kArenaFloor}, {40.0f, 85.0f, -20.0f}, {85.0f, 170.0f, secondMapExit}},
         60.0f,
         {},
         {{"Scanvenger", 60.0f, -20.0f}},
         {-40.0f, kArenaFloor}},
        // The train: one long roof over its cars, from past the eye's last flight to the engine.
        {"cityTrain", {{-200.0f, 175.0f, kArenaFloor}}, 40.0f, {}, {}, {100.0f, kArenaFloor}, Ground::Train},
    };
    return maps;
}

constexpr int kBuildingTexture = 112; // CITYPLATFORM1
constexpr int kLedgeTexture = 113;    // CITYPLATFORM2
constexpr int kTrainTexture = 62;     // TRAIN
constexpr int kGroundLayer = 3;
constexpr int kEnemyLayer = 4;
constexpr int kPlayerLayer = 4;
constexpr float kBuildingDepth = 60.0f; // a building reaches this far below its roof
constexpr float kTrainDepth = 14.0f;
constexpr float kMaxPieceWidth = 40.0f; // wider roofs get several buildings, so the windows keep their size
constexpr float kLedgeThickness = 2.5f;
constexpr float kEnemyDrop = 1.0f;

std::vector<LevelLine> Lines(const CityMap& map)
{
    std::vector<LevelLine> lines;
    const Roof& first = map.roofs.front();
    const Roof& last = map.roofs.back();
    // The left wall runs down (air on its right), each roof left to right with the step between
    // roofs, the right wall up.
    lines.push_back(LevelLine{{first.left, map.wallTop}, {first.left, first.top}});
    for (size_t i = 0; i < map.roofs.size(); ++i)
    {
        const Roof& roof = map.roofs[i];
        if (i > 0)
            lines.push_back(LevelLine{{roof.left, map.roofs[i - 1].top}, {roof.left, roof.top}});
        lines.push_back(LevelLine{{roof.left, roof.top}, {roof.right, roof.top}});
    }
    lines.push_back(LevelLine{{last.right, last.top}, {last.right, map.wallTop}});
    for (const Ledge& ledge : map.ledges)
        lines.push_back(LevelLine{{ledge.left, ledge.top}, {ledge.right, ledge.top}});
    return lines;
}

std::vector<LevelEntry> GroundProps(const CityMap& map)
{
    std::vector<LevelEntry> props;
    const bool train = map.ground == Ground::Train;
    const float depth = train ? kTrainDepth : kBuildingDepth;
    for (const Roof& roof : map.roofs)
    {
        const float width = roof.right - roof.left;
        const int pieces = std::max(1, int(std::ceil(width / kMaxPieceWidth)));
        const float pieceWidth = width / float(pieces);
        for (int k = 0; k < pieces; ++k)
        {
            const float centreX = roof.left + pieceWidth * (float(k) + 0.5f);
            props.push_back(LevelEntry{train ? "trainCar" : "cityBuilding", 2, kGroundLayer,
                                       train ? kTrainTexture : kBuildingTexture, "PropsFactory",
                                       {centreX, roof.top - depth * 0.5f}, {pieceWidth + 0.5f, depth}});
        }
    }
    for (const Ledge& ledge : map.ledges)
        props.push_back(LevelEntry{"cityLedge", 2, kGroundLayer, kLedgeTexture, "PropsFactory",
                                   {(ledge.left + ledge.right) * 0.5f, ledge.top - kLedgeThickness * 0.4f},
                                   {ledge.right - ledge.left + 2.0f, kLedgeThickness}});
    return props;
}

void WriteMap(Output& out, const CityMap& map)
{
    std::vector<LevelEntry> props = GroundProps(map);
    props.push_back(LevelEntry{"Vesker", 6, kPlayerLayer, 2, "PlayerFactory",
                               {map.start.x, map.start.y - kPlayerGroundY}, {kPlayerScale, kPlayerScale}});

    std::vector<LevelEntry> enemies;
    for (const Placement& p : map.enemies)
    {
        const PlacedEnemyKind kind = PlacedKind(p.kind);
        // The Statue stands on its drawn base rather than on its ground circle.
        const float feetBelowCentre = std::string(p.kind) == "Statue" ? kStatueBaseY : kind.measures.GroundY();
        const float centreY = p.groundY - feetBelowCentre + kEnemyDrop;
        enemies.push_back(LevelEntry{p.kind, 8, kEnemyLayer, kind.textureType, "", {p.x, centreY},
                                     {kind.measures.scale, kind.measures.scale}, true});
    }

    const std::string base = "leveldata/City/" + map.name;
    out.WriteText(base + "_Collision.json", LevelCollisionFile(Lines(map)));
    out.WriteText(base + "_Props.json", LevelObjectFile("Props", props));
    out.WriteText(base + "_Enemy.json", LevelObjectFile("Enemy", enemies));
    out.WriteText(base + "_Event.json", LevelObjectFile("Event", {}));
    out.WriteText(base + "_DestructibleObject.json", LevelObjectFile("DestructObj", {}));
    std::vector<std::string> sprites;
    sprites.push_back(map.ground == Ground::Train ? "trainCar.json" : "cityBuilding.json");
    if (!map.ledges.empty())
        sprites.push_back("cityLedge.json");
    sprites.push_back("player.json");
    out.WriteText(base + "_Textures.json", LevelTexturesFile(sprites));
}

// Portrait 0 is the hero, portrait 1 Vorirod.
const char* kDialogue =
    "#level3Start - 0 - 1\n"
    "0 So this is the city. Not one window is dark, and yet the streets are empty.\n"
    "1 The people hide behind their shutters. Something watches these roofs at night.\n"
    "0 Watches? From where?\n"
    "1 From above. Keep to the rooftops and keep on moving. Whatever it is, it has seen you.\n"
    "#level3End - 0 - 1\n"
    "1 Stop. That tower ahead is its nest. Do you feel it looking at you?\n"
    "0 An eye... a single great eye, and a shadow standing under it.\n"
    "1 The shadow is its servant. Strike it down and the eye will raise it again, so aim for the eye.\n"
    "1 Its shots seek you out. Keep running, and do not stand where its light falls.\n"
    "0 Then I will not stand still. Wait for me here.\n";

} // namespace

void GenerateCityLevels(Output& out)
{
    for (const CityMap& map : Maps())
        WriteMap(out, map);
    out.AddDialogue(kDialogue);
}

} // namespace assetgen
