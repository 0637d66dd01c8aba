// The flying eye and Kurokage in a small arena under a display, with the shipped art: the hero walks
// up to Kurokage's hands and fights while the eye flies its arc and drops its homing eyes; and a hero
// standing still under the wounded eye's star shots and laser. Pictures of the volley, the fight's
// last frame, the stars striking and the laser are saved as test artifacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bosses/EyeBoss.h"
#include "bosses/Kurokage.h"
#include "data/TypeRecords.h"
#include "enemies/Bullet.h"
#include "engine/AnimationObj.h"
#include "engine/Camera.h"
#include "engine/Factory.h"
#include "engine/GameStateManager.h"
#include "engine/KeyCode.h"
#include "engine/ObjectInfo.h"
#include "engine/Props.h"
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
constexpr float kFloorY = -25.0f; // the city arena's floor
constexpr int kFrames = 480;
constexpr int kHeroLevel = 8;

class CityBossesGlTest : public DrawnWorld<EnemyWorld>
{
protected:
    static void SetUpTestSuite() { StartShippedGraphics(kWidth, kHeight); }
    static void TearDownTestSuite() { StopShippedGraphics(); }

    void TearDown() override
    {
        gGameStateManager.bgProp = gGameStateManager.mgProp = nullptr;
        gGameStateManager.bossIntroDone = false;
        DrawnWorld<EnemyWorld>::TearDown();
    }

    static namePropsClass::PropsClass* AddScenery(int type, int texture, int layer, const Vector3& at, const Vector3& size)
    {
        ObjectInfo info = MakeObjectInfo(type, texture, layer, at, size, 0.0f, "scenery");
        return dynamic_cast<namePropsClass::PropsClass*>(CreateFromFactory("PropsFactory", "Props", &info));
    }

    // The arena's floor in place of the test world's own.
    void LayTheArenaFloor()
    {
        for (CollMesh_Line* line : gCollisionManager.levelLines)
            DestroyCollMesh(line);
        gCollisionManager.levelLines.clear();
        AddLine(Vector3(-70.0f, kFloorY, 0.0f), Vector3(110.0f, kFloorY, 0.0f));
        AddLine(Vector3(-60.0f, 40.0f, 0.0f), Vector3(-60.0f, kFloorY, 0.0f));
        AddLine(Vector3(100.0f, kFloorY, 0.0f), Vector3(100.0f, 40.0f, 0.0f));
    }

    namePlayer::Player* MakeHero(float x)
    {
        while (gPlayerData.Level < kHeroLevel)
            gPlayerData.RaiseLevel();
        PlayerInfo heroRecord;
        LoadPlayerInfo("./bin/data/player_data/player.json", heroRecord);
        heroRecord.Position = Vector3(x, kFloorY + 6.0f, 0.0f);
        return MakePlayer(heroRecord);
    }

    static void HoldCameraOnTheArena()
    {
        Camera::Camera& camera = *gGraphicsManager.camera;
        camera.followed = nullptr; // held on the arena; the eye itself zooms out for its volley
        camera.target = Vector3(15.0f, -8.0f, 0.0f);
        *camera.GetPosition() = Vector3(15.0f, -8.0f, camera.zoom);
        ShowCollisionDebugSprites(false);
        gCollisionManager.debugDraw = false;
    }

    static int InFlight(const nameEyeBoss::EyeBoss& boss)
    {
        return static_cast<int>(std::count_if(boss.bullets.begin(), boss.bullets.end(),
                                              [](const nameBullet::Bullet* b) { return b && !b->done; }));
    }
};

TEST_F(CityBossesGlTest, TheEyeShootsFromItsArcWhileTheHeroFightsKurokagesHands)
{
    LayTheArenaFloor();
    gGameStateManager.bgProp = AddScenery(GAME_OBJECT_TYPE::BACKGROUND_PROP, TEXTURE_TYPE::CITYBG1A, 0,
                                          Vector3(20.0f, 0.0f, 0.0f), Vector3(150.0f, 75.0f, 0.0f));
    gGameStateManager.mgProp = AddScenery(GAME_OBJECT_TYPE::MIDDLEGROUND_PROP, TEXTURE_TYPE::CITYFG1A, 1,
                                          Vector3(20.0f, 0.0f, 0.0f), Vector3(300.0f, 75.0f, 0.0f));
    namePlayer::Player* hero = MakeHero(-40.0f);
    gGameStateManager.bossIntroDone = true;

    const Vector3 at(15.3733f, 10.0f, 0.0f);
    auto* boss = new nameEyeBoss::EyeBoss(&at, true, false);
    boss->player = hero;
    ASSERT_NE(boss->companion, nullptr);
    boss->shootRequestTimer = boss->attackPeriod - 1.0f; // the volley comes a second in

    HoldCameraOnTheArena();

    // Up to Kurokage's left hand, then light combos at it.
    auto keyDown = [](int frame) -> int {
        if (frame >= 5 && frame < 70)
            return KEY_D;
        if (frame >= 80 && (frame - 80) % 15 == 0)
            return KEY_NUMPAD_4;
        return -1;
    };
    platform::Image volley;
    platform::Image last;
    bool volleyPictured = false;
    int mostInFlight = 0;
    for (int frame = 0; frame < kFrames; ++frame)
    {
        gInputManager.keys[KEY_D] = keyDown(frame) == KEY_D;
        gInputManager.keys[KEY_NUMPAD_4] = keyDown(frame) == KEY_NUMPAD_4;
        const int flying = InFlight(*boss);
        mostInFlight = std::max(mostInFlight, flying);
        const bool takeVolley = !volleyPictured && flying >= 3;
        DrawnFrame(takeVolley ? &volley : frame == kFrames - 1 ? &last : nullptr);
        volleyPictured = volleyPictured || takeVolley;
    }
    if (volleyPictured)
        SaveArtifact(volley, "city_bosses_volley.png");
    SaveArtifact(last, "city_bosses_fight.png");

    EXPECT_TRUE(volleyPictured);
    EXPECT_GE(mostInFlight, 3);
    EXPECT_TRUE(boss->companion->health < nameKurokage::kFullHealth || boss->companion->defeats > 0);
    ASSERT_EQ(last.width, kWidth);
}

TEST_F(CityBossesGlTest, TheWoundedEyesStarsAndLaserStrikeAHeroStandingBelow)
{
    LayTheArenaFloor();
    AddScenery(GAME_OBJECT_TYPE::BACKGROUND_PROP, TEXTURE_TYPE::CITYBG1A, 0, Vector3(20.0f, 0.0f, 0.0f),
               Vector3(150.0f, 75.0f, 0.0f));
    namePlayer::Player* hero = MakeHero(-20.0f);
    const Vector3 at(15.3733f, 10.0f, 0.0f);
    auto* boss = new nameEyeBoss::EyeBoss(&at, true, false);
    boss->player = hero;
    boss->health = 0.7f * nameEyeBoss::kMaxHealth; // past the star shots' and the laser's marks
    boss->starShotRequestTimer = boss->attackPeriod + 1.0f;
    HoldCameraOnTheArena();

    platform::Image stars;
    platform::Image laser;
    bool starsPictured = false;
    bool laserPictured = false;
    bool laserAsked = false;
    const float startHealth = gPlayerData.CurrHealth;
    for (int frame = 0; frame < 720 && !laserPictured; ++frame)
    {
        const bool striking = boss->stars[2] == nameEyeBoss::EyeBoss::Star::STRIKING;
        const bool beaming = boss->beamEffect && !boss->beamEffect->IsFlagSet(HIDDEN);
        platform::Image* capture = nullptr;
        if (!starsPictured && striking)
            capture = &stars;
        else if (!laserPictured && beaming)
            capture = &laser;
        DrawnFrame(capture);
        starsPictured = starsPictured || capture == &stars;
        laserPictured = laserPictured || capture == &laser;
        // Once the stars are over, the laser.
        if (!laserAsked && boss->stateMachine->current->name == "IdleState" && starsPictured)
        {
            boss->laserRequestTimer = boss->attackPeriod + 1.0f;
            laserAsked = true;
        }
    }
    if (starsPictured)
        SaveArtifact(stars, "city_eye_stars.png");
    if (laserPictured)
        SaveArtifact(laser, "city_eye_laser.png");

    EXPECT_TRUE(starsPictured);
    EXPECT_TRUE(laserPictured);
    // Three stars fall where he stands, and nothing on the floor escapes the laser.
    EXPECT_LE(gPlayerData.CurrHealth, startHealth - 30.0f);
}
}
