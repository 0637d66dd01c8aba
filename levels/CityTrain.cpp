/*
 * Plays the train level as a script of numbered phases: a short wait, enemy waves, the fight with
 * the eye, then a slow-motion finale with two key prompts. The train itself stands still while
 * ScrollTiles moves the backdrop left past it. Init builds the pool, the eye and the hidden
 * prompts up front, and CityTrainUpdate sends each frame to Waves, BossFight or Finish by
 * progress.phase. Those share one progress record, whose step restarts at 0 with each phase. Free
 * must run before the next Init, since it empties the pool and puts the time scale back.
 */
#include "levels/CityTrain.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "bosses/BossHealthBar.h"
#include "bosses/EyeBoss.h"
#include "data/ParticleFile.h"
#include "data/TypeRecords.h"
#include "enemies/Enemy.h"
#include "engine/AnimationObj.h"
#include "engine/Camera.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/ObjectInfo.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/Random.h"
#include "engine/StateManager.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "levels/CityLevels.h"
#include "levels/LevelEffects.h"
#include "levels/LevelScript.h"
#include "platform/Random.h"
#include "player/Player.h"

namespace nameCityLevels
{
namespace
{
using namespace nameLevelScript;

constexpr SoundIndex kTrainMusic = 82;
constexpr SoundIndex kWheelsSound = 84;
constexpr SoundIndex kSlashSound = 1;
constexpr const char* kTrainLevel = "cityTrain";

// The camera's default reach, and where it is held while the waves come and while the eye fights.
constexpr float kLeft = -1000.0f;
constexpr float kTop = -5.0f;
constexpr float kRight = 102.0f;
constexpr float kBottom = -50.0f;
constexpr float kWavesCameraX = 102.5f;
constexpr float kBossCameraX = 15.0f;
constexpr float kTrainZoom = 70.0f;
// x is the speed in units a second before each layer's share: the city moves at -15, the lamps at
// -150 and the girders at -50. y stands in for a camera height when the lamps are placed.
const Vector3 kScroll(-100.0f, -10.0f, 0.0f); // how fast the city passes

// Tiles: the passing city, the lamp posts, the girders in front.
constexpr float kCityTileWidth = 240.0f;
constexpr float kLampSpacing = 70.0f;
constexpr float kCityShare = 0.5f * 0.3f; // of the scroll
constexpr float kLampShare = 3.0f * 0.5f;
constexpr float kGirderShare = 0.5f;
constexpr float kLampLift = 10.0f;
constexpr float kGirderAlpha = 0.8f;

const nameLevelScript::LevelEffect kStars{"starsParticle", "./bin/data/particle_data/stars.json", 80};
const nameLevelScript::LevelEffect kSpeed{"speedParticle", "./bin/data/particle_data/speed.json", 300};
const Vector3 kSpeedOffset(50.0f, -25.0f, 0.0f);

// The waves.
constexpr float kSpawnEvery = 3.0f; // seconds
constexpr float kSpawnLeftX = 72.5f;
constexpr float kSpawnRightX = 130.0f;
constexpr float kSpawnY = 20.0f;
constexpr float kWalkOnX = 15.0f; // after the waves the hero walks left to here

// The eye.
const Vector3 kBossStart(15.3733f, 20.0f, 0.0f);
constexpr float kBossHealth = 1750.0f;
constexpr float kBossSinkSpeed = 7.5f;
constexpr float kBossFightY = -15.0f;
constexpr float kBossSlideSpeed = 10.0f;
constexpr float kBossSlideUntilX = -72.5f;
const Vector3 kBossRestsAt(-107.5f, -15.0f, 0.0f);
constexpr float kFollowBossToX = -82.5f;

// The rumble of the rails.
constexpr float kFirstRumble = 5.0f;

// The finish.
constexpr float kNearlyStopped = 1.1920929e-7f;
constexpr float kSlowMotion = 0.075f;
constexpr float kPromptBlink = 0.3f; // real seconds
constexpr float kRunSpeed = 20.0f;
constexpr float kCloseZoom = 25.0f;
constexpr float kJumpPromptX = -107.5f;
constexpr float kJumpSpeed = 70.0f;
constexpr float kJumpDrift = 20.0f;
constexpr float kStrikePromptX = -127.5f;
constexpr float kBlowLandsX = -137.5f;
const Vector3 kSpinScale(20.0f, 20.0f, 0.0f);
constexpr float kCrackGrowth = 10.0f;  // scale per real second
constexpr float kCrackFade = 0.5f;     // alpha per real second
constexpr unsigned kSliceColour = 0x888888;
constexpr float kTwoPi = 6.2831853f;

constexpr int kPromptType = 300;
constexpr int kPromptLayer = 18;
constexpr int kCrackLayer = 8;
const Vector3 kPromptAt(0.0f, -20.0f, 0.0f);

// The four prompt pictures and their blinking. With a toggle false the up picture shows; the first
// swap comes once the 0.3 seconds have run out.
struct Prompts
{
    namePropsClass::PropsClass* spaceUp = nullptr;
    namePropsClass::PropsClass* spaceDown = nullptr;
    namePropsClass::PropsClass* fiveUp = nullptr;
    namePropsClass::PropsClass* fiveDown = nullptr;
    float jumpBlink = kPromptBlink;
    float strikeBlink = kPromptBlink;
    bool jumpToggle = false;
    bool strikeToggle = false;
};

// The whole script's position; Init and Free both put it back to its defaults, so a retry starts
// from the beginning.
TrainProgress progress;
// Pointers to enemies of the current level, never deleted here: Free has ClearLevel run first,
// then empties the list.
std::vector<nameEnemy::Enemy*> pool;
nameEyeBoss::EyeBoss* boss = nullptr;
namePropsClass::PropsClass* crackedEye = nullptr;
Prompts prompts;
Emitter* speedEmitter = nullptr;
bool templatesRead = false;
float rumbleTimer = 0.0f;
float rumbleInterval = kFirstRumble;

Camera::Camera* TheCamera()
{
    return gGraphicsManager.camera;
}

namePlayer::Player* Hero()
{
    return gGameStateManager.player;
}

void SetHidden(nameGameObj::GameObj* object, bool hidden)
{
    if (object != nullptr)
        object->SetFlag(GAMEOBJ_FLAG::HIDDEN, hidden);
}

void Bounds(float left, float top, float right, float bottom)
{
    LevelLayout bounds;
    bounds.left = left;
    bounds.top = top;
    bounds.right = right;
    bounds.bottom = bottom;
    ClampCamera(bounds);
}

void DefaultBounds()
{
    Bounds(kLeft, kTop, kRight, kBottom);
}

namePropsClass::PropsClass* Prop(int type, int texture, int layer, const Vector3& at, const Vector3& scale,
                                  const char* name)
{
    return CreateLevelProp(MakeObjectInfo(type, texture, layer, at, scale, 0.0f, name));
}

// Made with the level and kept hidden, so the finale needs only to clear a flag. The cracked eye
// uses this too and is moved to the eye's place when shown.
namePropsClass::PropsClass* HiddenProp(int texture, int layer, const Vector3& scale, const char* name)
{
    namePropsClass::PropsClass* prop = Prop(kPromptType, texture, layer, kPromptAt, scale, name);
    SetHidden(prop, true);
    return prop;
}

void CreateTiles()
{
    GameStateManager::GameStateManager& game = gGameStateManager;
    game.propInfo = MakeObjectInfo(100, TEXTURE_TYPE::CITYFG2A, 0, Vector3(), Vector3(240.0f, 60.0f, 0.0f), 0.0f, "bg");
    game.bgProp = CreateLevelProp(game.propInfo);
    game.propInfo.position.x = kCityTileWidth;
    game.bgProp2 = CreateLevelProp(game.propInfo);
    if (game.bgProp != nullptr && game.bgProp2 != nullptr)
        game.bgProp2->SetFlag(GAMEOBJ_FLAG::FLIP, !game.bgProp->IsFlagSet(GAMEOBJ_FLAG::FLIP));
    game.propInfo.textureType = 999;
    game.propInfo.name = "fg";
    game.levelLineProp = CreateLevelProp(game.propInfo);

    // Each lamp tile is 140 wide but they stand 70 apart, so neighbours overlap by half.
    game.propInfo = MakeObjectInfo(102, TEXTURE_TYPE::LAMPOST, 1, Vector3(), Vector3(140.0f, 70.0f, 0.0f), 0.0f, "mg");
    game.mgProp = CreateLevelProp(game.propInfo);
    game.propInfo.position.x = kLampSpacing;
    game.mgProp2 = CreateLevelProp(game.propInfo);

    game.propInfo = MakeObjectInfo(101, TEXTURE_TYPE::CITYBG3, 8, Vector3(0.0f, -25.0f, 0.0f),
                                   Vector3(70.0f, 40.0f, 0.0f), 0.0f, "fg");
    game.fgProp = CreateLevelProp(game.propInfo);
    game.propInfo.position.x = 60.0f;
    game.fgProp2 = CreateLevelProp(game.propInfo);
    for (namePropsClass::PropsClass* girder : {game.fgProp, game.fgProp2})
        if (girder != nullptr)
            girder->alpha = kGirderAlpha;
}

// Dormant until the waves call them, each worth its EXP. A kind without a record is reported and
// left out; it is looked up without adding an empty record under its name.
void CreatePool()
{
    const char* kinds[] = {"Scanvenger", "Scanvenger", "Jorogumo", "Gravenger", "Gravenger", "Gravenger"};
    for (const char* kind : kinds)
    {
        const auto record = gEnemyInfoTable.find(kind);
        if (record == gEnemyInfoTable.end())
        {
            std::fprintf(stderr, "train: no \"%s\" record, that enemy is left out\n", kind);
            continue;
        }
        EnemyInfo info = record->second;
        auto* enemy = dynamic_cast<nameEnemy::Enemy*>(CreateFromFactory("EnemyFactory", kind, &info));
        if (enemy == nullptr)
            continue;
        // Dead is what SpawnNext looks for: a dead enemy is a free place in the pool.
        enemy->dead = true;
        enemy->givesExp = true;
        if (enemy->name == "Scanvenger")
            enemy->SetLayer(6);
        pool.push_back(enemy);
    }
}

void CreateBoss()
{
    namePlayer::Player* hero = Hero();
    if (hero == nullptr)
        return; // the eye needs the hero to look at; the level was reported without one
    boss = new nameEyeBoss::EyeBoss(&kBossStart, false, true);
    boss->player = hero;
    // The eye's own behaviour sleeps until BossFight has lowered it to fighting height; otherwise
    // it would run during the waves.
    if (boss->stateMachine != nullptr)
        gStateManager.DeactivateStateMachine(boss->stateMachine);
    boss->health = kBossHealth;
    if (boss->healthBar != nullptr)
    {
        PlayerHUD::PlayerHUD& bar = boss->healthBar->hud;
        for (PlayerHUD::ObjectHUD* piece :
             {bar.baseHUD, bar.healthHUD3, bar.healthHUD2, bar.healthHUD, bar.baseLogoHUD, bar.logoHUD})
            if (piece != nullptr)
                piece->alpha = 0.0f;
    }
}

// Keeps the hero and the living enemies inside a stretch of the train. Dead ones are passed over,
// since they are only waiting in the pool.
void HoldInStretch(float lo, float hi)
{
    if (namePlayer::Player* hero = Hero())
        hero->GetPosition()->x = HoldX(hero->position.x, lo, hi);
    for (nameEnemy::Enemy* enemy : pool)
        if (!enemy->dead)
            enemy->GetPosition()->x = HoldX(enemy->position.x, lo, hi);
}

void MoveX(namePropsClass::PropsClass* tile, float dx)
{
    if (tile != nullptr)
        tile->GetPosition()->x += dx;
}

// Moves the backdrop by one frame, then brings tiles round. A missing tile is skipped in the
// moves, but the leap-frog needs all four city and lamp tiles.
void ScrollTiles(float dt)
{
    GameStateManager::GameStateManager& game = gGameStateManager;
    MoveX(game.bgProp, kScroll.x * kCityShare * dt);
    MoveX(game.bgProp2, kScroll.x * kCityShare * dt);
    MoveX(game.mgProp, kScroll.x * kLampShare * dt);
    MoveX(game.mgProp2, kScroll.x * kLampShare * dt);
    MoveX(game.fgProp, kScroll.x * kGirderShare * dt);
    MoveX(game.fgProp2, kScroll.x * kGirderShare * dt);
    // TileHeight(-10, 10) is -10 - 10 + 0.32 = -19.68, the same every frame, as the camera's real
    // height is not used.
    const float lampY = TileHeight(kScroll.y, kLampLift);
    for (namePropsClass::PropsClass* lamp : {game.mgProp, game.mgProp2})
        if (lamp != nullptr)
            lamp->GetPosition()->y = lampY;

    Camera::Camera* camera = TheCamera();
    if (camera == nullptr || game.bgProp == nullptr || game.bgProp2 == nullptr || game.mgProp == nullptr ||
        game.mgProp2 == nullptr)
        return;
    // The tile the train has left behind comes round in front again; the girders pass once.
    const float x = camera->position.x;
    Vector3* cityA = game.bgProp->GetPosition();
    Vector3* cityB = game.bgProp2->GetPosition();
    Vector3* lampA = game.mgProp->GetPosition();
    Vector3* lampB = game.mgProp2->GetPosition();
    // With the camera at 102.5, city tiles at 0 and 240 stay in order until B has slid below
    // 102.5, after about 9.2 seconds; then A is set to B + 240. Placing one tile from the other,
    // not adding to its own x, keeps the gap exact however long the frame was. The B checks come
    // after the A checks, so they see a B that was just moved.
    if (x > cityA->x)
        cityB->x = cityA->x + kCityTileWidth;
    if (x > lampA->x)
        lampB->x = lampA->x + kLampSpacing;
    if (x > cityB->x)
        cityA->x = cityB->x + kCityTileWidth;
    if (x > lampB->x)
        lampA->x = lampB->x + kLampSpacing;
}

// Shakes the camera at random intervals. A due shake is dropped, not kept for later, when the
// camera follows nothing: the timer starts again either way.
void Rumble(float dt)
{
    rumbleTimer += dt;
    if (rumbleTimer <= rumbleInterval)
        return;
    // For draws from 0 to 32767 the period is 0.1 to 0.2, the amplitude 15 to 30, the steps 2 to
    // 9, and the next wait below 3 to 7 seconds.
    const float period = float(platform::Random15()) / 327670.0f + 0.1f;
    const float amplitude = float(platform::Random15()) / 2184.4666f + 15.0f;
    const unsigned steps = unsigned(platform::Random15() % 8 + 2);
    Camera::Camera* camera = TheCamera();
    if (camera != nullptr && camera->followed != nullptr)
        camera->StartShake(amplitude, period, steps, 1);
    rumbleTimer = 0.0f;
    rumbleInterval = float(platform::Random15()) / 8191.75f + 3.0f;
}

void DebugKeys()
{
    if (gInputManager.IsKeyTriggered(KEY_F12))
        gGraphicsManager.ToggleFullScreen();
    if (gInputManager.IsKeyTriggered(KEY_C))
    {
        gCollisionManager.debugDraw = !gCollisionManager.debugDraw;
        ShowCollisionDebugSprites(gCollisionManager.debugDraw);
    }
    const int current = gGameStateManager.currentState;
    if (gInputManager.IsKeyTriggered(KEY_PERIOD) && current < 25)
        gSceneManager.FadeToState(current + 1, 0.0f);
    if (gInputManager.IsKeyTriggered(KEY_COMMA) && current > 0)
        gSceneManager.FadeToState(current - 1, 0.0f);
}

// Calls up the first dead enemy in pool order, so one killed early comes back before later ones
// that have not been out yet. With no dead enemy nothing is counted, and Waves tries again after
// another full interval.
void SpawnNext()
{
    for (nameEnemy::Enemy* enemy : pool)
    {
        if (!enemy->dead)
            continue;
        const int side = int(RandomRange(0.0f, 2.0f));
        enemy->spawnPosition.x = side == 0 ? kSpawnLeftX : kSpawnRightX;
        enemy->spawnPosition.y = kSpawnY;
        enemy->Respawn();
        ++progress.spawned;
        return;
    }
}

// Phase 1: step 0 sets up, step 1 runs the waves, step 2 hands over to the eye's fight. Each step
// change takes effect on the next frame.
void Waves(float dt)
{
    if (progress.step == 0)
    {
        // Left and right bounds are equal, which pins the camera at x 102.5.
        Bounds(kWavesCameraX, -5.0f, kWavesCameraX, -50.0f);
        // The kill count is not reset here, so the goal is counted from this point: with 40 kills
        // so far, it is met at 40 + kKillsToMoveOn.
        progress.killBaseline = gEnemyKillCount;
        progress.spawnTimer = 0.0f;
        progress.step = 1;
        return;
    }
    if (progress.step == 2)
    {
        progress.phase = 2;
        progress.step = 0;
        return;
    }
    progress.spawnTimer += dt;
    if (progress.spawned < kMostSpawns && progress.spawnTimer >= kSpawnEvery)
    {
        progress.spawnTimer = 0.0f;
        SpawnNext();
    }
    // Short of the goal, hero and enemies are held. After it the hold ends and the camera is
    // freed, but the phase waits until the hero has walked left to x 15. Spawning above goes on
    // meanwhile if kMostSpawns is not yet used up.
    if (gEnemyKillCount < progress.killBaseline + kKillsToMoveOn)
    {
        HoldInStretch(kWavesLeft, kWavesRight);
        return;
    }
    DefaultBounds();
    if (Hero() != nullptr && Hero()->position.x <= kWalkOnX)
        progress.step = 2;
}

// Phase 2: the eye sinks in, fights, then retreats left, and the hero has to follow it. Until its
// health is gone, hero and enemies are held in the stretch.
void BossFight(float dt)
{
    if (progress.step == 0)
    {
        Bounds(kBossCameraX, -5.0f, kBossCameraX, -50.0f);
        progress.step = 1;
        std::printf("p2enter\n");
        return;
    }
    if (progress.step == 2)
    {
        std::printf("p2exit\n");
        DefaultBounds();
        progress.phase = 3;
        progress.step = 0;
        return;
    }
    if (boss == nullptr)
    {
        progress.step = 2;
        return;
    }
    Vector3* at = boss->GetPosition();
    if (progress.bossEntered == 0)
    {
        // From y 20 down to -15 at 7.5 a second takes about 4.7 seconds. bossEntered makes the
        // wake-up happen once.
        at->y -= kBossSinkSpeed * dt;
        if (at->y <= kBossFightY)
        {
            if (boss->stateMachine != nullptr)
                gStateManager.ActivateStateMachine(boss->stateMachine);
            progress.bossEntered = 1;
            progress.cutTimer = 0.0f;
        }
    }
    if (boss->health > 0.0f)
        HoldInStretch(kBossFightLeft, kBossFightRight);
    else
    {
        // This branch runs every frame after the defeat, so the lock-on effects and the pupil are
        // kept off the screen.
        for (Emitter* emitter : boss->lockOnEmitters)
            if (emitter != nullptr)
            {
                emitter->KillAll();
                emitter->emitting = false;
            }
        for (nameAnimationObj::AnimationObjClass* marker : boss->lockOnMarkers)
            if (marker != nullptr)
            {
                marker->alpha = 0.0f;
                marker->playCount = 0;
                marker->loop = false;
            }
        if (boss->pupil != nullptr)
            boss->pupil->alpha = 0.0f;
        // From its start x of 15.3733 the slide to -72.5 at 10 a second takes about 8.8 seconds,
        // with the eye's own states switched off meanwhile.
        if (at->x > kBossSlideUntilX)
        {
            if (boss->stateMachine != nullptr)
                gStateManager.DeactivateStateMachine(boss->stateMachine);
            at->x -= kBossSlideSpeed * dt;
            at->y = 0.0f;
        }
        else
        {
            // Past the mark the eye jumps to its resting place and is put back there each frame.
            // The camera is released only now, so it is still pinned during the slide.
            DefaultBounds();
            *at = kBossRestsAt;
        }
    }
    if (Hero() != nullptr && Hero()->position.x <= kFollowBossToX)
        progress.step = 2;
}

// Every kBlink real seconds the two pictures of a prompt swap.
void Blink(namePropsClass::PropsClass* up, namePropsClass::PropsClass* down, float& timer, bool& toggle, float realDt)
{
    timer -= realDt;
    if (timer <= 0.0f)
    {
        timer = kPromptBlink;
        toggle = !toggle;
    }
    // Both pictures are set on every call, so one is shown and the other hidden. Whoever ends the
    // prompt has to hide both.
    SetHidden(up, toggle);
    SetHidden(down, !toggle);
}

void SlowTime(float target, float rate)
{
    gTimeManager.targetTimeScale = target;
    gTimeManager.timeScaleRate = rate;
}

// Gives null when every effect is busy or missing; the callers then skip both picture and sound.
nameAnimationObj::AnimationObjClass* FirstIdle(const std::vector<nameAnimationObj::AnimationObjClass*>& effects)
{
    for (nameAnimationObj::AnimationObjClass* effect : effects)
        if (effect != nullptr && !namePlayer::IsEffectPlaying(*effect))
            return effect;
    return nullptr;
}

// Moves the finale on. bossEntered, a flag in the fight, serves here as the step within a stage,
// and clearing the timer makes each step's wait start from zero.
void NextCutStep(int stage, int step)
{
    progress.cutStage = stage;
    progress.bossEntered = step;
    progress.cutTimer = 0.0f;
}

void FadeIn()
{
    nameSceneManager::SceneManager& scene = gSceneManager;
    scene.fadeScreen->alpha = 1.0f;
    gProcessManager.AddTween(0.0f, 1.0f, &scene.fadeScreen->alpha, false, false, scene.loadingHiddenCallback);
    gProcessManager.AddTween(0.0f, 1.0f, &scene.loadingText.alpha, false, false);
}

// True while the hero's menu or the pause menu is open. The pause menu's callback is tested before
// the call, as it may be unset.
bool OverlayHoldsWorld()
{
    const namePlayer::Player* hero = Hero();
    if (hero != nullptr && hero->menu.isOpen)
        return true;
    return gSceneManager.isPauseMenuOpen && gSceneManager.isPauseMenuOpen();
}

// The eye is watched, the hero runs at it in slow motion, jumps on the first prompt, strikes on the
// second, and the last slash breaks the eye.
void Finish(float realDt)
{
    namePlayer::Player* hero = Hero();
    Camera::Camera* camera = TheCamera();
    if (progress.step == 0)
    {
        std::printf("entering phase 3\n");
        gSceneManager.ShowCinematicBars(1);
        progress.step = 1;
        if (hero != nullptr)
            hero->frozen = true;
        return;
    }
    if (progress.step != 1 || hero == nullptr || boss == nullptr || camera == nullptr)
        return;
    // Waits count real time: at the scale of 0.075 a three-second wait in game time would last 40
    // real seconds.
    progress.cutTimer += realDt;
    boss->velocity.y = 0.0f;
    // Step and timer are copied before the switch, so one frame takes at most one step.
    const int step = progress.bossEntered;
    const float waited = progress.cutTimer;
    switch (progress.cutStage)
    {
    case 0:
        if (step == 0 && waited >= 1.0f)
        {
            camera->Follow(nullptr);
            camera->target = *boss->GetPosition();
            NextCutStep(0, 1);
        }
        else if (step == 1)
            NextCutStep(0, 2);
        else if (step == 2 && !gSceneManager.dialogueActive)
            NextCutStep(0, 3);
        else if (step == 3 && waited >= 3.0f)
        {
            camera->Follow(hero);
            boss->velocity.x = -13.0f;
            NextCutStep(0, 4);
        }
        else if (step == 4 && waited >= 1.0f)
            NextCutStep(1, 0);
        break;
    case 1:
        if (step == 0)
        {
            hero->SetFlag(GAMEOBJ_FLAG::FLIP, !hero->IsFlagSet(GAMEOBJ_FLAG::FLIP));
            hero->speed = kRunSpeed;
            gProcessManager.SetAnimation(hero, "running");
            SlowTime(kSlowMotion, 1.0f);
            camera->zoomRate = 0.25f;
            camera->targetZoom = kCloseZoom;
            NextCutStep(1, 1);
        }
        else if (step == 1 && waited >= 0.25f)
        {
            camera->followOffset.x = -20.0f;
            NextCutStep(1, 2);
        }
        else if (step == 2 && hero->position.x < kJumpPromptX)
        {
            // The prompt has no time limit: the game stays nearly stopped until the key comes, so
            // the hero hardly moves on.
            Blink(prompts.spaceUp, prompts.spaceDown, prompts.jumpBlink, prompts.jumpToggle, realDt);
            SlowTime(kNearlyStopped, 0.5f);
            if (gInputManager.IsKeyTriggered(KEY_SPACE) || gInputManager.IsPadTriggered(PAD_A))
                NextCutStep(2, 0);
        }
        break;
    case 2:
        if (step == 0)
        {
            gProcessManager.SetAnimation(hero, "jumping");
            // Time has to go again, or the jump would hang at the prompt's near standstill.
            SlowTime(kSlowMotion, 1.0f);
            hero->velocity.y = kJumpSpeed;
            SetHidden(prompts.spaceUp, true);
            SetHidden(prompts.spaceDown, true);
            progress.bossEntered = 1;
        }
        else if (step == 1)
        {
            // Uses scaled game time, so the drift nearly stops with the rest while the strike
            // prompt is up.
            hero->GetPosition()->x -= kJumpDrift * float(gTimeManager.deltaTime);
            if (hero->position.x < kStrikePromptX)
            {
                Blink(prompts.fiveUp, prompts.fiveDown, prompts.strikeBlink, prompts.strikeToggle, realDt);
                SlowTime(kNearlyStopped, 0.5f);
                if (gInputManager.IsKeyTriggered(KEY_NUMPAD_5) || gInputManager.IsPadTriggered(PAD_Y))
                    NextCutStep(3, 0);
            }
        }
        break;
    case 3:
        if (step == 0)
        {
            gProcessManager.SetAnimation(hero, "special1");
            if (nameAnimationObj::AnimationObjClass* spin = FirstIdle(hero->swingEffects))
            {
                gSoundManager.Play(kSlashSound);
                *spin->GetPosition() = hero->bodyCircle->GetWorldPosition();
                spin->SetFlag(GAMEOBJ_FLAG::FLIP, hero->facing != 1);
                spin->animationToPlay = "spinSlice";
                spin->playCount = 1;
                *spin->GetScale() = kSpinScale;
            }
            SetHidden(prompts.fiveUp, true);
            SetHidden(prompts.fiveDown, true);
            SlowTime(kSlowMotion, 1.0f);
            progress.bossEntered = 1;
        }
        else if (step == 1 && hero->position.x <= kBlowLandsX)
        {
            // The screen goes black for the swap: three real seconds later the eye is hidden, its
            // cracked picture takes its place, and the hero is set just left of and above it.
            gSceneManager.FadeToBlack(1.0f);
            NextCutStep(3, 2);
        }
        else if (step == 2 && waited >= 3.0f)
        {
            boss->velocity = Vector3();
            const Vector3 eye = *boss->GetPosition();
            *hero->GetPosition() = Vector3(eye.x - 7.5f, eye.y + 2.5f, hero->position.z);
            hero->velocity = Vector3(1.0f, 0.5f, 0.0f);
            gProcessManager.SetAnimation(hero, "downSlash");
            boss->SetFlag(GAMEOBJ_FLAG::HIDDEN, true);
            if (crackedEye != nullptr)
            {
                SetHidden(crackedEye, false);
                crackedEye->GetPosition()->x = eye.x;
                crackedEye->GetPosition()->y = eye.y;
            }
            FadeIn();
            NextCutStep(3, 3);
        }
        else if (step == 3)
        {
            if (crackedEye != nullptr)
            {
                // Growth and fade run on real time, as game time nearly stands still: the size
                // goes from 11.5 to 61.5 in five seconds, and an alpha of 1 is used up after two.
                Vector3* scale = crackedEye->GetScale();
                scale->x += kCrackGrowth * realDt;
                scale->y += kCrackGrowth * realDt;
                crackedEye->alpha -= kCrackFade * realDt;
            }
            SlowTime(kNearlyStopped, 0.5f);
            // Runs every frame, so a new slash starts whenever one of the hero's sparks is free;
            // their number limits how many show at once.
            if (nameAnimationObj::AnimationObjClass* slice = FirstIdle(hero->hitSparks))
            {
                gSoundManager.Play(kSlashSound);
                if (crackedEye != nullptr)
                    *slice->GetPosition() = *crackedEye->GetPosition();
                slice->SetFlag(GAMEOBJ_FLAG::FLIP, hero->facing != 1);
                slice->animationToPlay = "slice";
                slice->playCount = 1;
                slice->colour = kSliceColour;
                Vector3* scale = slice->GetScale();
                *scale = Vector3(7.5f, RandomRange(50.0f, 100.0f), scale->z);
                slice->rotation = RandomRange(0.0f, kTwoPi);
            }
            if (waited >= 5.0f)
            {
                gSceneManager.FadeToState(GS_ENDING, 0.0f, nameSceneManager::StateFadeCause::BossDefeat);
                // No branch matches step 4, so the change of state is asked for once.
                progress.bossEntered = 4;
            }
        }
        // Reads the field, not the copy, so a step taken this frame already counts: the 0.5 set
        // with the downward slash is replaced by 1 in the same frame. Step 2 leaves the hero's
        // vertical speed alone.
        if (progress.bossEntered < 2)
            hero->velocity.y = 0.0f;
        else if (progress.bossEntered >= 3)
            hero->velocity.y = 1.0f;
        break;
    default:
        break;
    }
}

void CityTrainLoad()
{
    if (!templatesRead)
    {
        // The speed's file fills the stars' record further; what it leaves out keeps the stars' values.
        ParticleConfig config;
        LoadParticleData(kStars.file, config);
        gGraphicsManager.particles.templates[kStars.name] = config;
        LoadParticleData(kSpeed.file, config);
        gGraphicsManager.particles.templates[kSpeed.name] = config;
        templatesRead = true;
    }
    speedEmitter = MakeEffectEmitter(kSpeed);
}

void CityTrainInit()
{
    HideCollisionDebug();
    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = false;
    CreateTiles();
    LoadLevelWithPlayer(std::string(kCityFolder) + kTrainLevel, false);
    FadeInLevel(kTrainMusic, true, true);
    gSoundManager.Play(kWheelsSound);
    DefaultBounds();
    if (Camera::Camera* camera = TheCamera())
        camera->targetZoom = kTrainZoom;
    prompts = Prompts{};
    prompts.spaceUp = HiddenProp(605, kPromptLayer, Vector3(12.5f, 7.5f, 0.0f), "SPACEUP");
    prompts.spaceDown = HiddenProp(606, kPromptLayer, Vector3(12.5f, 7.5f, 0.0f), "SPACEDOWN");
    prompts.fiveUp = HiddenProp(607, kPromptLayer, Vector3(7.5f, 7.5f, 0.0f), "FIVEUP");
    prompts.fiveDown = HiddenProp(608, kPromptLayer, Vector3(7.5f, 7.5f, 0.0f), "FIVEDOWN");
    StartEmitter(speedEmitter);
    CreatePool();
    CreateBoss();
    crackedEye = HiddenProp(TEXTURE_TYPE::EYECRACK, kCrackLayer, Vector3(11.5f, 11.5f, 0.0f), "EYESCRACKED");
    progress = TrainProgress{};
    rumbleTimer = 0.0f;
    rumbleInterval = kFirstRumble;
}

void CityTrainUpdate()
{
    const float dt = float(gTimeManager.deltaTime);
    ScrollTiles(dt);
    Camera::Camera* camera = TheCamera();
    if (camera != nullptr && speedEmitter != nullptr)
        speedEmitter->position =
            Vector3(camera->position.x + kSpeedOffset.x, camera->position.y + kSpeedOffset.y, 0.0f);
    TogglePauseOnKey();
    DebugKeys();
    if (progress.phase != 3)
        Rumble(dt);
    switch (progress.phase)
    {
    // Phase 0 lets three updates pass: step goes to 1, then to 2, then the phase changes, so Waves
    // first runs in the fourth.
    case 0:
        if (progress.step < 2)
            ++progress.step;
        else
        {
            progress.phase = 1;
            progress.step = 0;
        }
        break;
    case 1:
        Waves(dt);
        break;
    case 2:
        BossFight(dt);
        break;
    default:
        // The finale runs on real time and eases the time scale itself: it waits while the pause menu
        // or the skills screen holds the world, so their keys and their time reach nothing of it.
        if (!OverlayHoldsWorld())
            Finish(float(gTimeManager.realDeltaTime));
        break;
    }
}

// Undoes what would outlast the level. The finale ends with time nearly stopped, so both the scale
// and its goal go back to 1; setting just the goal would leave the scale itself near zero at
// first.
void CityTrainFree()
{
    if (Camera::Camera* camera = TheCamera())
        camera->zoomRate = 10.0f;
    gTimeManager.scaleResetArmed = false;
    gTimeManager.scaleResetHeld = false;
    gTimeManager.timeScale = gTimeManager.targetTimeScale = 1.0f;
    StopMusic(kTrainMusic);
    StopMusic(kWheelsSound);
    // Objects are cleared first and the pointers to them dropped right after, so nothing here
    // keeps pointing at a cleared object.
    gGameStateManager.ClearLevel();
    pool.clear();
    boss = nullptr;
    crackedEye = nullptr;
    prompts = Prompts{};
    gSceneManager.HideCinematicBars();
    progress = TrainProgress{};
}

void CityTrainUnload()
{
    RemoveEffectEmitter(speedEmitter);
}

const bool registered = RegisterGameState(GS_CITY_TRAIN, {CityTrainLoad, CityTrainInit, CityTrainUpdate, nullptr,
                                                          CityTrainFree, CityTrainUnload});
}

// Limits x to the range: with 75 and 130, 140 gives 130, 60 gives 75 and 100 stays. lo must not be
// above hi.
float HoldX(float x, float lo, float hi)
{
    if (x > hi)
        return hi;
    if (x < lo)
        return lo;
    return x;
}

// The live record, not a copy: a write through it moves the running script.
TrainProgress& TheTrainProgress()
{
    return progress;
}

// Empty before Init and after Free. The list cannot be changed through this, but the enemies in it
// can.
const std::vector<nameEnemy::Enemy*>& TrainPool()
{
    return pool;
}

// Null before Init, after Free, and in a level without a hero.
nameEyeBoss::EyeBoss* TrainBoss()
{
    return boss;
}
}
