// The tutorial level "FinalTutorial": its shape, its level files under ./bin/leveldata/Level1/ and the
// dialogue of its six lessons.
#include "TutorialLevel.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "Generators.h"
#include "PlayerRecord.h"

namespace assetgen
{

namespace tutorial
{

namespace
{
std::vector<Point> OpenCave()
{
    return {
        {-196.0f, 40.0f},   {-196.0f, -33.5f},                      // left wall
        {-118.0f, -33.5f},  {-90.0f, -26.7f},   {-40.0f, -26.7f},   // start floor, slope, sword lesson
        {-30.0f, -25.9f},   {-18.0f, -25.9f},                       // dash lesson, cliff edge
        {-18.0f, -66.7f},   {36.0f, -66.7f},                        // cliff face, chamber floor
        {36.0f, -12.9f},    {66.0f, -12.9f},                        // chamber wall, ledge and chimney floor
        {66.0f, 18.0f},     {80.0f, 18.0f},     {112.0f, -11.0f},   // chimney wall, plateau, slope down
        {196.0f, -11.0f},   {196.0f, 40.0f},                        // exit floor, right wall
        {150.0f, 34.0f},    {100.0f, 42.0f},    {60.0f, 38.0f},     // the ceiling, right to left
        {20.0f, 44.0f},     {-30.0f, 30.0f},    {-80.0f, 36.0f},    {-130.0f, 28.0f}, {-170.0f, 34.0f},
    };
}
}

const CaveShape& Shape()
{
    static const CaveShape shape = [] {
        CaveShape cave;
        cave.openCave = OpenCave();
        // The chimney's left side: a pillar the hero walks under and wall-jumps off.
        cave.islands = {{{52.0f, 0.0f}, {40.0f, 0.0f}, {40.0f, 32.0f}, {52.0f, 32.0f}}};
        // 9 units apart: one jump each (a jump rises about 10.7).
        cave.slabs = {
            {-114.0f, -100.0f, -21.0f}, // the jump lesson's slab
            {21.0f, 33.0f, -57.7f},     {8.0f, 18.0f, -48.7f}, {21.0f, 33.0f, -39.7f},
            {8.0f, 18.0f, -30.7f},      {22.0f, 34.0f, -21.7f},
        };
        return cave;
    }();
    return shape;
}

const std::vector<Sign>& Signs()
{
    static const std::vector<Sign> signs = {
        {32, -186.0f, -30.5f}, // MOVETUT beside the start
        {34, -128.0f, -30.5f}, // JUMPTUT before the slab
        {31, -70.0f, -23.7f},  // SLASHTUT
        {33, 2.0f, -63.7f},    // SOULTUT in the chamber
        {35, 59.0f, -9.9f},    // WALLTUT at the chimney's foot
    };
    return signs;
}

} // namespace tutorial

namespace
{

constexpr int kSignLayer = 2;
constexpr int kPlayerLayer = 4;

std::string PropsFile()
{
    std::vector<LevelEntry> props;
    const char* names[] = {"MoveSign", "JumpSign", "SlashSign", "SoulSign", "WallSign"};
    int index = 0;
    for (const tutorial::Sign& sign : tutorial::Signs())
    {
        props.push_back(LevelEntry{names[index++], 2, kSignLayer, sign.textureType, "PropsFactory", {sign.x, sign.y},
                                  {tutorial::kSignWidth, tutorial::kSignHeight}});
    }
    const float startY = -33.5f - kPlayerGroundY; // standing on the start floor
    props.push_back(LevelEntry{"Vesker", 6, kPlayerLayer, 2, "PlayerFactory", {tutorial::kStartX, startY},
                              {kPlayerScale, kPlayerScale}});
    return LevelObjectFile("Props", props);
}

// The tutorial's lessons, one section per trigger circle. Portrait 0 is the hero (lines marked 0),
// portrait 1 is Vorirod (lines marked 1).
const char* kDialogue =
    "#tutorialpart1 - 0 - 1\n"
    "1 You are awake at last. Do not be afraid, I am Vorirod. I found you at the cave's edge.\n"
    "0 My head... Where am I? I cannot remember how I got here.\n"
    "1 Deep under the mountain, and the only way out lies to the east. Walk with A and D.\n"
    "0 My legs still obey me. That is a start.\n"
    "#tutorialpart2 - 0 - 1\n"
    "1 That sword on your back is not for show. Strike with Numpad 4, swing hard with Numpad 5.\n"
    "1 Keep striking without a pause and your blows will chain into combos.\n"
    "0 Light, light, then heavy... my hands remember what my head has lost.\n"
    "#tutorialpart3 - 0 - 1\n"
    "1 Well jumped. Press Space to leap, and press it once more in the air to leap again.\n"
    "0 Two jumps. I will need both to climb out of here.\n"
    "#tutorialpart4 - 0 - 1\n"
    "1 When danger comes too close, dash through it. Numpad 8 dashes along the ground.\n"
    "1 Use it to close in on a foe, or to slip away from one.\n"
    "0 Quick feet for a quick blade. I understand.\n"
    "#tutorialpart5 - 0 - 1\n"
    "1 This chimney is the way up. Jump at a wall, then press Space again while you touch it.\n"
    "1 You will spring off the stone. Go from side to side until you reach the top.\n"
    "0 Wall to wall, higher each time. Here I go.\n"
    "#tutorialpart6 - 0 - 1\n"
    "1 Fallen creatures leave their souls behind. Walk into one to hold it beside your health.\n"
    "1 Hold Numpad 6 to charge your souls, and let go to release their power.\n"
    "1 Each kind of soul gives its own gift: healing, strength, speed or protection.\n"
    "1 Numpad 7 and 9 turn the row of souls, and Numpad 2 pulls nearby souls to you.\n"
    "0 And when I grow stronger?\n"
    "1 Press Q to spend your skill points. Now climb the stones and leave this place.\n";

} // namespace

void GenerateTutorialLevel(Output& out)
{
    const std::string base = "leveldata/Level1/FinalTutorial";
    out.WriteText(base + "_Collision.json", CaveCollisionFile(tutorial::Shape()));
    out.WriteText(base + "_Props.json", PropsFile());
    // No enemies, event objects or blocks in the tutorial; the empty files keep the level readers quiet.
    out.WriteText(base + "_Enemy.json", "{\n\"Enemy\": [\n]\n}\n");
    out.WriteText(base + "_Event.json", "{\n\"Event\": [\n]\n}\n");
    out.WriteText(base + "_DestructibleObject.json", "{\n\"DestructObj\": [\n]\n}\n");
    out.WriteText(base + "_Textures.json", LevelTexturesFile({"moveSign.json", "jumpSign.json", "slashSign.json",
                                                          "soulSign.json", "wallSign.json", "player.json"}));
    out.AddDialogue(kDialogue);
}

} // namespace assetgen
