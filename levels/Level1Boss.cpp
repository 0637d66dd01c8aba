// The Genbu arena (state 6): the end of the cave, a closed room where the hero fights the giant turtle.
// Its Init builds the room, creates Genbu facing the door and holds the hero; the intro turns the
// camera to Genbu after 3 s, wakes it for its war cry at 6 s and hands the camera and the controls
// back once the roar is over. Genbu's own machine fights and, when it dies, fades to the cut-scene.
// 8 drops Genbu to 10 health, a development aid.
#include "bosses/BossHealthBar.h"
#include "bosses/Genbu.h"
#include "engine/Camera.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "levels/CaveLayouts.h"
#include "player/Player.h"

namespace
{
using namespace nameLevelScript;

constexpr SoundIndex kBossMusic = 16;
const Vector3 kGenbuSpawn(0.0f, -11.8f, 0.0f);
constexpr float kIntroTime = 6.0f;        // seconds before Genbu wakes, and again before the hand-back
constexpr float kCameraTurn = 3.0f;       // seconds left on the clock when the camera turns to Genbu
constexpr float kDebugHealth = 10.0f;

nameLevelScript::LevelLayout ArenaLayout()
{
    LevelLayout layout;
    layout.basePath = std::string(nameCaveLevels::kCaveFolder) + "level1BossMap2";
    layout.left = -59.6f;
    layout.top = 14.6f;
    layout.right = 60.0f;
    layout.bottom = -28.0f;
    layout.backgroundTexture = TEXTURE_TYPE::BG1;
    layout.backgroundScale = Vector3(300.0f, 200.0f, 0.0f);
    layout.foregroundTexture = TEXTURE_TYPE::FG4;
    layout.foregroundScale = Vector3(200.0f, 125.0f, 0.0f);
    layout.music = kBossMusic;
    return layout;
}

const LevelLayout kLayout = ArenaLayout();
LevelTriggers triggers; // the arena has none; Free still cancels through the common steps

nameGenbu::Genbu* gLevel1Genbu = nullptr;
float gGenbuIntroCountdown = kIntroTime;
bool gGenbuDeathCameraSet = false;

void Follow(nameGameObj::GameObj* object)
{
    if (Camera::Camera* camera = gGraphicsManager.camera)
        camera->Follow(object);
}

void Level1BossInit()
{
    const bool hasPlayer = BuildLevel(kLayout);
    gLevel1Genbu = nullptr;
    // Genbu looks for the hero when it is made; a props file without one gives no fight.
    if (hasPlayer)
    {
        gLevel1Genbu = new nameGenbu::Genbu(&kGenbuSpawn);
        gLevel1Genbu->FlipFacing();
    }
    FadeInLevel(kLayout.music, true, false);
    gGenbuIntroCountdown = kIntroTime;
    gGenbuDeathCameraSet = false;
    if (namePlayer::Player* player = gGameStateManager.player)
        player->frozen = true;
}

void RunIntro(nameGenbu::Genbu& genbu)
{
    float& clock = gGenbuIntroCountdown;
    if (!genbu.awake)
    {
        if (clock < 0.0f)
        {
            genbu.awake = true;
            clock = kIntroTime;
        }
        else if (clock < kCameraTurn)
            Follow(&genbu);
    }
    else if (!genbu.introDone)
    {
        if (genbu.animationName == "idle" && clock < kCameraTurn)
        {
            Follow(gGameStateManager.player);
            if (gGameStateManager.player)
                gGameStateManager.player->frozen = false;
            genbu.introDone = true;
        }
    }
    if (!(genbu.awake && genbu.introDone))
        clock -= static_cast<float>(gTimeManager.deltaTime);
}

void Level1BossUpdate()
{
    nameGenbu::Genbu* genbu = gLevel1Genbu;
    if (genbu)
    {
        RunIntro(*genbu);
        if (genbu->health <= 0.0f && !gGenbuDeathCameraSet)
        {
            gGenbuDeathCameraSet = true;
            Follow(genbu);
        }
        if (gInputManager.IsKeyTriggered(KEY_8))
        {
            genbu->health = kDebugHealth;
            genbu->healthBar->SetHealthFraction(kDebugHealth / nameGenbu::kMaxHealth);
        }
    }
    UpdateLevel();
}

void Level1BossFree()
{
    // The clear deletes Genbu with everything else.
    gLevel1Genbu = nullptr;
    FreeLevel(kLayout.music, triggers);
}

const bool registered =
    RegisterGameState(GS_LEVEL1_BOSS, {nullptr, Level1BossInit, Level1BossUpdate, nullptr, Level1BossFree, nullptr});
}
