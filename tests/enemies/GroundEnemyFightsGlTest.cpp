// The hero against each ground enemy in a small arena under a display: recorded input walks him up to
// the enemy and fights it on a fixed time step, drawn with the shipped art. Each fight must end with
// the enemy beaten (the Statue, which nothing can hurt, is run past over its burning floor) and saves
// a picture of its last frame as a test artifact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/TypeRecords.h"
#include "engine/Camera.h"
#include "engine/Factory.h"
#include "engine/ObjectInfo.h"
#include "engine/TextureTypes.h"
#include "graphics/GraphicsManager.h"
#include "platform/Image.h"
#include "player/Player.h"
#include "support/Artifacts.h"
#include "support/DrawnWorld.h"
#include "support/EnemyWorld.h"
#include "support/ShippedGraphics.h"

namespace
{
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kHeroLevel = 5;
constexpr float kFloorBlock = 10.0f; // world units

struct KeyEvent
{
    int frame;
    int key;
    bool down;
};

// Builds a recording from held stretches and runs of taps.
class Recording
{
public:
    Recording& Hold(int key, int from, int to)
    {
        events.push_back({from, key, true});
        events.push_back({to, key, false});
        return *this;
    }
    // count presses of one frame each, every period frames from the first.
    Recording& Taps(int key, int first, int period, int count)
    {
        for (int i = 0; i < count; ++i)
            Hold(key, first + i * period, first + i * period + 1);
        return *this;
    }

    std::vector<KeyEvent> events;
};

struct Fight
{
    const char* kind;
    float enemyX;
    float enemyY;   // the enemy's centre; 0 stands it on the floor
    Recording recording;
    int frames;
    bool runPast;   // beaten by getting past it alive
};

// Light combos: four presses a quarter of a second apart, then a breath.
Recording Combos(Recording r, int first, int combos)
{
    for (int c = 0; c < combos; ++c)
        r.Taps(KEY_NUMPAD_4, first + c * 75, 15, 4);
    return r;
}

// Turns left and right in turn, ending to the right: enough turns to break a web of five even if a
// bite interrupts some, and only a shuffle on the spot for a hero who is free.
Recording BreakFree(Recording r, int first)
{
    for (int i = 0; i < 12; ++i)
        r.Hold(i % 2 ? KEY_D : KEY_A, first + 8 * i, first + 8 * i + 1);
    return r;
}

// Close in before the spider can spit; should a web or its leap after the sixth flinch part them, the
// hero breaks free, follows it and fights on.
Recording SpiderFight()
{
    Recording r = Combos(Recording().Hold(KEY_D, 5, 30), 32, 4);
    r = BreakFree(r, 335);
    r.Hold(KEY_D, 432, 500);
    r = BreakFree(r, 502);
    return Combos(r, 600, 4);
}

std::vector<Fight> Fights()
{
    return {
        {"Hono", 22.0f, 6.0f, Combos(Recording().Hold(KEY_D, 5, 40), 42, 2), 300, false},
        {"Shokobu", 24.0f, 0.0f, Combos(Recording().Hold(KEY_D, 5, 58), 62, 4), 480, false},
        {"Cannoneer", 30.0f, 0.0f, Combos(Recording().Hold(KEY_D, 5, 76), 78, 3), 420, false},
        {"Dark", 30.0f, 0.0f, Combos(Recording().Hold(KEY_D, 5, 76), 78, 3), 420, false},
        {"Jorogumo", 22.0f, 0.0f, SpiderFight(), 960, false},
        {"Basher", 36.0f, 0.0f, Combos(Recording().Hold(KEY_D, 5, 40), 42, 6), 720, false},
        {"Statue", 30.0f, 7.6f, Recording().Hold(KEY_D, 5, 170), 240, true},
    };
}

class GroundEnemyFightsGlTest : public DrawnWorld<EnemyWorld>, public testing::WithParamInterface<Fight>
{
protected:
    static void SetUpTestSuite() { StartShippedGraphics(kWidth, kHeight); }
    static void TearDownTestSuite() { StopShippedGraphics(); }

    static void AddScenery(int texture, int layer, const Vector3& at, const Vector3& size)
    {
        ObjectInfo info = MakeObjectInfo(GAME_OBJECT_TYPE::BACKGROUND_PROP, texture, layer, at, size, 0.0f, "scenery");
        CreateFromFactory("PropsFactory", "Props", &info);
    }
};

TEST_P(GroundEnemyFightsGlTest, TheHeroBeatsIt)
{
    const Fight& fight = GetParam();
    // A wall at each end keeps the fight in view; the cave's rock behind, rock blocks for a floor.
    AddLine(Vector3(-30.0f, 40.0f, 0.0f), Vector3(-30.0f, 0.0f, 0.0f));
    AddLine(Vector3(90.0f, 0.0f, 0.0f), Vector3(90.0f, 40.0f, 0.0f));
    AddScenery(TEXTURE_TYPE::BG1, LAYER_TYPE::LAYER_BACKGROUND, Vector3(30.0f, 10.0f, 0.0f), Vector3(160.0f, 80.0f, 0.0f));
    for (float x = -40.0f; x <= 100.0f; x += kFloorBlock)
        AddScenery(TEXTURE_TYPE::DESTRUCTIBLE_BLOCK, LAYER_TYPE::LAYER_FOREGROUND, Vector3(x, -kFloorBlock * 0.5f, 0.0f),
                   Vector3(kFloorBlock, kFloorBlock, 0.0f));
    while (gPlayerData.Level < kHeroLevel)
        gPlayerData.RaiseLevel();
    PlayerInfo heroRecord;
    LoadPlayerInfo("./bin/data/player_data/player.json", heroRecord);
    heroRecord.Position = Vector3(0.0f, 6.0f, 0.0f);
    namePlayer::Player* hero = MakePlayer(heroRecord);

    EnemyInfo record = gEnemyInfoTable.at(fight.kind);
    const float standingY = 0.9f * record.CircleRadius - record.CirclePos.y;
    record.Position = Vector3(fight.enemyX, fight.enemyY != 0.0f ? fight.enemyY : standingY, 0.0f);
    nameEnemy::Enemy* enemy = MakeEnemy(record);
    ASSERT_NE(enemy, nullptr);

    Camera::Camera& camera = *gGraphicsManager.camera;
    camera.followed = hero;
    camera.UpdateFollowTarget();
    *camera.GetPosition() = camera.target;
    ShowCollisionDebugSprites(false);
    gCollisionManager.debugDraw = false;

    // The picture is taken in the thick of it: once the enemy has lost half its health, or, for the
    // Statue, half way through the run.
    platform::Image picture;
    bool pictured = false;
    for (int frame = 0; frame < fight.frames; ++frame)
    {
        for (const KeyEvent& event : fight.recording.events)
        {
            if (event.frame == frame)
                gInputManager.keys[event.key] = event.down;
        }
        const bool thick = fight.runPast ? frame == fight.frames / 2 : enemy->health < 0.5f * enemy->maxHealth;
        const bool take = !pictured && (thick || frame == fight.frames - 1);
        DrawnFrame(take ? &picture : nullptr);
        pictured = pictured || take;
    }
    SaveArtifact(picture, std::string("fight_") + fight.kind + ".png");

    EXPECT_GT(gPlayerData.CurrHealth, 0.0f);
    if (fight.runPast)
        EXPECT_GT(hero->position.x, enemy->position.x + 10.0f);
    else
        EXPECT_TRUE(enemy->IsDead()) << enemy->health << " health left in " << enemy->stateMachine->current->name;
    ASSERT_EQ(picture.width, kWidth);
}

INSTANTIATE_TEST_SUITE_P(Arena, GroundEnemyFightsGlTest, testing::ValuesIn(Fights()),
                         [](const testing::TestParamInfo<Fight>& info) { return std::string(info.param.kind); });
}
