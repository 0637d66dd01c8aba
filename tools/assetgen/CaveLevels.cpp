// The four parts of the cave after the tutorial: their shapes, level files under
// ./bin/leveldata/Level1/, foreground pictures and dialogue. Parts 3 and 4 are the upper galleries and
// the lowest tunnel of one deep cave, so they share its shape and its picture: part 3 walks down the
// galleries and drops into the tunnel, part 4 follows the tunnel east to the guardian's door.
#include <string>
#include <vector>

#include "CaveRock.h"
#include "Generators.h"
#include "PlayerRecord.h"

namespace assetgen
{

namespace
{

constexpr int kPlayerLayer = 4;
constexpr int kEnemyLayer = 4;
constexpr int kPlayerType = 6;
constexpr int kPlayerTexture = 2;
constexpr int kEnemyType = 8;
constexpr int kScanvengerTexture = 3;
constexpr int kGravengerTexture = 16;
constexpr float kScanvengerScale = 12.0f;
constexpr float kGravengerScale = 14.0f;
constexpr float kEnemyStandY = 6.0f; // enemies are placed this far above the floor and settle onto it

// The first cave: a long climb along the upper floor to Vorirod's lookout, then a deep pit.
CaveShape FirstCave()
{
    CaveShape cave;
    cave.seed = 101;
    cave.openCave = {
        {-196.0f, 60.0f}, {-196.0f, 24.0f}, {-120.0f, 24.0f}, {-80.0f, 36.0f}, {-10.0f, 36.0f},  // start, slope up
        {20.0f, 43.5f},   {56.0f, 43.5f},                                                     // the lookout
        {56.0f, -95.0f},  {100.0f, -95.0f}, {100.0f, 10.0f},                                  // the pit
        {150.0f, 20.0f},  {196.0f, 20.0f},  {196.0f, 80.0f},                                  // far ledge
        {150.0f, 86.0f},  {100.0f, 78.0f},  {60.0f, 84.0f},  {0.0f, 74.0f},  {-60.0f, 80.0f}, // the ceiling
        {-120.0f, 72.0f}, {-170.0f, 78.0f},
    };
    return cave;
}

// The second cave: down a long slope into a hollow and up again to the wide eastern floor.
CaveShape SecondCave()
{
    CaveShape cave;
    cave.seed = 202;
    cave.openCave = {
        {-196.0f, 50.0f}, {-196.0f, 20.0f}, {-140.0f, 20.0f}, {-100.0f, -10.0f}, {-60.0f, -10.0f}, // down
        {-40.0f, -40.0f}, {0.0f, -40.0f},   {30.0f, -22.0f},  {196.0f, -22.0f},                    // hollow
        {196.0f, 30.0f},  {150.0f, 26.0f},  {110.0f, 20.0f},  {70.0f, 24.0f},  {30.0f, 18.0f},     // ceiling
        {0.0f, 10.0f},    {-30.0f, 20.0f},  {-60.0f, 36.0f},  {-100.0f, 46.0f}, {-150.0f, 56.0f},
    };
    return cave;
}

// The deep cave: galleries falling to the east above a low tunnel that runs back west under them,
// then on east to the door. The rock between gallery and tunnel is one tongue of the outline.
CaveShape DeepCave()
{
    CaveShape cave;
    cave.seed = 303;
    cave.openCave = {
        {-196.0f, 60.0f},  {-196.0f, 36.0f}, {-140.0f, 36.0f},  {-100.0f, 20.0f}, {-60.0f, 20.0f}, // galleries
        {-30.0f, -14.3f},  {4.0f, -14.3f},                                                       // second talk
        {4.0f, -18.0f},    {-172.0f, -18.0f}, {-172.0f, -31.0f},                                 // the tunnel
        {40.0f, -31.0f},   {80.0f, -20.0f},   {110.0f, -10.4f}, {135.0f, -10.4f},                // the door
        {160.0f, -23.0f},  {196.0f, -23.0f},  {196.0f, 10.0f},                                   // the way in
        {160.0f, 12.0f},   {135.0f, 8.0f},    {100.0f, 14.0f},  {63.0f, 30.0f},  {30.0f, 56.0f}, // ceiling
        {-40.0f, 66.0f},   {-120.0f, 60.0f},  {-170.0f, 64.0f},
    };
    return cave;
}

struct Foe
{
    const char* kind; // "Scanvenger" or "Gravenger"
    float x;
    float floorY;
};

struct CavePart
{
    const char* name;
    CaveShape shape;
    Point start; // the hero's feet
    std::vector<Foe> foes;
    std::vector<LevelEntry> events; // torches
    std::vector<LevelEntry> blocks; // rock blocks
};

// A torch standing on the floor at x, and a rock block resting on it: behind each part's start, where
// the hero sees them first and the way on stays open.
LevelEntry TorchOn(float x, float floorY)
{
    return LevelEntry{"Torch", 10, 3, 102, "EventObjFactory", {x, floorY + 4.5f}, {6.0f, 9.0f}};
}

LevelEntry BlockOn(const char* kind, float x, float floorY, float width, float height)
{
    return LevelEntry{kind, 12, 3, 17, "DestructibleObjFactory", {x, floorY + height * 0.5f}, {width, height}};
}

LevelEntry PlayerEntry(Point feet)
{
    return LevelEntry{"Vesker", kPlayerType, kPlayerLayer, kPlayerTexture, "PlayerFactory",
                      {feet.x, feet.y - kPlayerGroundY}, {kPlayerScale, kPlayerScale}};
}

LevelEntry FoeEntry(const Foe& foe)
{
    const bool scanvenger = std::string(foe.kind) == "Scanvenger";
    const float scale = scanvenger ? kScanvengerScale : kGravengerScale;
    return LevelEntry{foe.kind, kEnemyType, kEnemyLayer, scanvenger ? kScanvengerTexture : kGravengerTexture, "",
                      {foe.x, foe.floorY + kEnemyStandY}, {scale, scale}};
}

void WriteCavePart(Output& out, const CavePart& part)
{
    const std::string base = std::string("leveldata/Level1/") + part.name;
    out.WriteText(base + "_Collision.json", CaveCollisionFile(part.shape));
    out.WriteText(base + "_Props.json", LevelObjectFile("Props", {PlayerEntry(part.start)}));
    std::vector<LevelEntry> foes;
    for (const Foe& foe : part.foes)
        foes.push_back(FoeEntry(foe));
    out.WriteText(base + "_Enemy.json", LevelObjectFile("Enemy", foes));
    out.WriteText(base + "_Event.json", LevelObjectFile("Event", part.events));
    out.WriteText(base + "_DestructibleObject.json", LevelObjectFile("DestructObj", part.blocks));
    out.WriteText(base + "_Textures.json", LevelTexturesFile({"player.json", "scanvenger.json", "gravenger.json"}));
}

// Portrait 0 is the hero (lines marked 0), portrait 1 is Vorirod (lines marked 1).
const char* kDialogue =
    "#level1part1 - 0 - 1\n"
    "1 Look down there. The cave goes deeper than any map of mine.\n"
    "0 Those creatures below... they were not in the tutorial stones.\n"
    "1 Scanvengers. They pick the bones of whatever falls. Strike first and keep moving.\n"
    "0 Then down we go. Into the pit.\n"
    "#level1part2 - 0 - 1\n"
    "1 Feel that? The air grows warm. Something big breathes beneath this rock.\n"
    "0 Whatever it is, it stands between me and the way out.\n"
    "1 Keep east. The tunnels all lead to its lair in the end.\n"
    "#level1part3 - 0 - 1\n"
    "0 These galleries fall away like steps for a giant.\n"
    "1 They were carved by water long ago. Follow them down, but mind the edges.\n"
    "#level1part3dialogue2 - 0 - 1\n"
    "1 The rock ends here. Beneath it runs the oldest tunnel of all.\n"
    "0 And it runs back the way we came?\n"
    "1 Under our feet, then far to the east. Drop down and follow it west first.\n"
    "#level1part4 - 0 - 1\n"
    "1 Stop. Behind that door sleeps the guardian of the cave, a beast with a shell of stone.\n"
    "0 Then I will wake it, and it will let me pass.\n"
    "1 Its shell turns any blade. Wait until it opens, then strike with everything you have.\n"
    "0 Understood. Vorirod, stay behind me.\n";

} // namespace

void GenerateCaveLevels(Output& out)
{
    const CaveShape first = FirstCave();
    const CaveShape second = SecondCave();
    const CaveShape deep = DeepCave();
    const CavePart parts[] = {
        {"level1-1-1Stable3", first, {-180.0f, 24.0f},
         {{"Scanvenger", -50.0f, 36.0f}, {"Gravenger", -100.0f, 30.0f}, {"Scanvenger", 5.0f, 39.75f}},
         {TorchOn(-190.0f, 24.0f)},
         {}},
        {"level1-2p2", second, {-180.0f, 20.0f},
         {{"Scanvenger", -20.0f, -40.0f}, {"Gravenger", 60.0f, -22.0f}, {"Scanvenger", 120.0f, -22.0f}},
         {TorchOn(-191.0f, 20.0f)},
         {BlockOn("RockBlock", -186.0f, 20.0f, 6.0f, 6.0f)}},
        {"Level1-1-3Stable4", deep, {-180.0f, 36.0f},
         {{"Scanvenger", -80.0f, 20.0f}, {"Gravenger", -120.0f, 28.0f}, {"Scanvenger", -100.0f, -31.0f}},
         {},
         {BlockOn("RockBlock", -190.0f, 36.0f, 8.0f, 8.0f)}},
        {"level4_3", deep, {-160.0f, -31.0f},
         {{"Scanvenger", -60.0f, -31.0f}, {"Gravenger", 30.0f, -31.0f}, {"Scanvenger", 70.0f, -22.6f}},
         {TorchOn(-169.0f, -31.0f)},
         {}},
    };
    for (const CavePart& part : parts)
        WriteCavePart(out, part);
    DrawCaveForeground(out, 300, "cave_fg1.png", "caveForeground1", first);
    DrawCaveForeground(out, 301, "cave_fg2.png", "caveForeground2", second);
    DrawCaveForeground(out, 302, "cave_fg3.png", "caveForeground3", deep);
    out.AddDialogue(kDialogue);
}

} // namespace assetgen
