// The eye's lair (state 18): the flying eye and its shadow under the stars. The eye shows itself
// while the shadow slams twice before the hero is let go; the shadow's own attacks wait a little
// longer. The fight ends with the eye's flight and the shadow breaking out through the right wall,
// whose last swipe fades to the walk beyond.
#include "bosses/EyeBoss.h"
#include "bosses/Kurokage.h"
#include "engine/Camera.h"
#include "engine/StateMachine.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "levels/CityArena.h"
#include "levels/ForestBossIntro.h"
#include "player/Player.h"

namespace
{
using namespace nameLevelScript;
using namespace nameCityLevels;

const Vector3 kBossPosition(15.3733f, 10.0f, 0.0f);
constexpr const char* kSlamState = "SmashState";

CityArenaLayout Layout()
{
    CityArenaLayout layout;
    layout.levelName = "qelBossMap";
    layout.bottom = -15.5f;
    layout.alwaysFullHealth = true;
    layout.releasePlayer = false; // the intro lets the hero go
    return layout;
}

CityArena arena(Layout());
// The same timeline as the forest's boss: the boss shown at 2 s, the fight from 5 s, its companion's
// own attacks from 10 s.
nameForestLevels::ForestBossIntro intro;
nameEyeBoss::EyeBoss* gCityEyeBoss = nullptr;

void ForceSlam()
{
    if (gCityEyeBoss == nullptr || gCityEyeBoss->companion == nullptr)
        return;
    if (auto* machine = gCityEyeBoss->companion->stateMachine)
        machine->ForceState(kSlamState);
}

void PlayIntro()
{
    if (gCityEyeBoss == nullptr)
        return;
    const nameForestLevels::IntroCues cues = intro.Advance(float(gTimeManager.deltaTime));
    if (cues.showBoss)
    {
        if (Camera::Camera* camera = gGraphicsManager.camera)
            camera->Follow(gCityEyeBoss);
        ForceSlam();
    }
    if (cues.startFight)
        ForceSlam();
    nameForestLevels::HandOverToHero(cues);
}

void AddBoss(LevelTriggers&)
{
    namePlayer::Player* player = gGameStateManager.player;
    if (player == nullptr)
        return; // the eye needs the hero to look at; the level was reported without one
    gCityEyeBoss = new nameEyeBoss::EyeBoss(&kBossPosition, true, false);
    gCityEyeBoss->player = player;
}

void CityBoss1Load()
{
    arena.Load();
}

void CityBoss1Init()
{
    intro.Reset();
    arena.Init(AddBoss);
}

void CityBoss1Update()
{
    arena.Update(PlayIntro);
}

void CityBoss1Free()
{
    intro.Reset();
    arena.Free();
    gCityEyeBoss = nullptr;
}

void CityBoss1Unload()
{
    arena.Unload();
}

const bool registered = RegisterGameState(GS_CITY_BOSS1, {CityBoss1Load, CityBoss1Init, CityBoss1Update, nullptr,
                                                          CityBoss1Free, CityBoss1Unload});
}
