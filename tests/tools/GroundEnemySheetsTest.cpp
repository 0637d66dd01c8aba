// The ground enemies' rules name sprite frames: a strike, a bite or a shot happens when its animation
// shows a given frame, so the shipped descriptions must hold those frames in those animations and
// nowhere a rule would read them twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/ResourceManager.h"

namespace
{

// Paths are relative to the working folder, so the tests must start where ./bin is found. A failed
// load uses EXPECT because gtest's ASSERT macros need a function returning void; the failure is
// recorded, and the caller goes on with whatever info the read left behind.
SpriteInfo ShippedSheet(const std::string& name)
{
    ResourceManager::LoadedSprite sprite;
    EXPECT_EQ(ResourceManager::ResourceManager::ReadSpriteFile("./bin/data/sprite_data/" + name + ".json", sprite),
              ResourceManager::SpriteFileResult::Loaded)
        << name;
    return sprite.info;
}

// An animation's x and y are its first and last frame, both included. An unknown animation name
// gives false, so a missing animation fails a check for a frame but passes a check against one.
bool Holds(const SpriteInfo& info, const std::string& animation, int frame)
{
    const auto it = info.animations.find(animation);
    return it != info.animations.end() && it->second.x <= frame && frame <= it->second.y;
}

} // namespace

TEST(GroundEnemySheetsTest, RuleFramesLieInTheirAnimations)
{
    struct Case
    {
        const char* sheet;
        const char* animation;
        int frame;
    };
    // The three bite rows of shokobu ask for one animation to span frames 10, 13 and 16 together.
    const Case cases[] = {
        {"basher", "attack", 6},         {"basher", "Lattack", 21},       {"shokobu", "bite", 10},
        {"shokobu", "bite", 13},         {"shokobu", "bite", 16},         {"jorogumo", "attack", 11},
        {"cannoneer", "moveFront", 5},   {"dark", "moveFront", 5},        {"dark", "moveDiagonal", 11},
        {"dark", "moveUp", 19},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Holds(ShippedSheet(c.sheet), c.animation, c.frame)) << c.sheet << " " << c.animation << " " << c.frame;
}

TEST(GroundEnemySheetsTest, EachDarkCastHoldsOnlyItsOwnReleaseFrame)
{
    const SpriteInfo dark = ShippedSheet("dark");
    const char* casts[] = {"moveFront", "moveDiagonal", "moveUp"};
    const int releases[] = {5, 11, 19};
    // All nine pairs are tried: a cast must hold its own release frame (c == r) and neither of the
    // others. If moveFront ran on to frame 11, the pair c = 0, r = 1 would fail.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(Holds(dark, casts[c], releases[r]), c == r) << casts[c] << " " << releases[r];
    // The Basher's blows: the light series strikes on 6 only, the heavy blow on 21 only.
    const SpriteInfo basher = ShippedSheet("basher");
    // These two would also pass if the animation were missing; the basher rows of
    // RuleFramesLieInTheirAnimations are what show that both exist and hold their own frames.
    EXPECT_FALSE(Holds(basher, "attack", 21));
    EXPECT_FALSE(Holds(basher, "Lattack", 6));
}

TEST(GroundEnemySheetsTest, EveryAnimationTheKindsPlayExists)
{
    struct Case
    {
        const char* sheet;
        std::vector<const char*> animations;
    };
    const Case cases[] = {
        {"basher", {"idle", "crawling", "attack", "Lattack", "damaged", "death"}},
        {"hono", {"idle", "eyeclosed", "explode", "death"}},
        {"shokobu", {"idle", "hideIdle", "appear", "bite", "hide", "damaged", "death"}},
        {"jorogumo", {"idle", "crawling", "attack", "shoot", "escape", "escapeIdle", "damaged", "death"}},
        {"cannoneer", {"idle", "moveFront", "damaged", "death"}},
        {"dark", {"idle", "moveFront", "moveDiagonal", "moveUp", "damaged", "death"}},
        {"statue", {"idle"}},
        {"circularWave", {"idle"}},
        {"enemyBomb", {"idle", "shoot"}},
        {"spiderSilk", {"idle", "shoot"}},
    };
    for (const Case& c : cases)
    {
        const SpriteInfo info = ShippedSheet(c.sheet);
        // Only the presence of the name is tested here, not the frames it spans.
        for (const char* animation : c.animations)
            EXPECT_EQ(info.animations.count(animation), 1u) << c.sheet << " " << animation;
    }
}
