// qrv_autopilot LAST_STATE [watch | from FIRST_DRIVEN]: plays the game from the configured first state like a patient player and
// records every key it presses, one file per game state, into the configuration's
// "inputRecordFolder"; entering LAST_STATE (after the first state: the title on its second entry ends
// a run begun there) it takes a last picture, "run-end", and ends the run there. The files
// are the campaign test's recordings (tests/campaign/recordings): run it from a fresh copy of bin/ (no
// save file: the run must start from a new game, as the test does) whose config.txt has the test's
// "gameState", "screenWidth" 640, "screenHeight" 400, "fixedTimeStep" and "frameCap 0", then copy
// the files over the old ones. A state's file starts with every key up and the same random numbers,
// so a changed level needs its own file made again, and those after it only when the hero leaves it
// with other experience, souls or health.
//
// In a level it walks the hero from waypoint to waypoint: towards the next one's x, jumping (twice if
// need be) when the point is higher up or the hero is stuck, wall-jumping up a chimney, striking at
// enemies close by, and confirming each line of a dialogue; in a boss's state it hands over to the
// state's fight once the route is walked (BossFight.h), having spent the hero's skill points first
// (SkillSpender.h). Outside a level it confirms now and
// then, which starts a new game from the title. With "watch" it presses nothing and only reports where
// the hero is, to follow a replayed recording ("inputReplayFolder") against the recorded run; with
// "from N" it does so until N is first entered, then stops the replay and plays the rest itself, so
// the states after the recorded ones can be recorded on the hero the recordings bring there.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "graphics/SceneManager.h"
#include "platform/Startup.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "tools/autopilot/BossFight.h"
#include "tools/autopilot/Keys.h"
#include "tools/autopilot/SkillSpender.h"

using namespace Autopilot;

namespace
{
constexpr float kReachedX = 1.5f;
constexpr float kJumpReachX = 10.0f;      // a higher point this close in x is jumped for
constexpr float kEnemyReach = 14.0f;
constexpr unsigned kStuckFrames = 12;
constexpr unsigned kConfirmPeriod = 30;   // frames between confirms of a dialogue line
constexpr unsigned kMenuConfirmPeriod = 90;
constexpr unsigned kMenuFirstConfirm = 150;
constexpr unsigned kLevelShotFrame = 200;
constexpr unsigned kEndingShotLead = 10;      // frames before the ending's picture is turned
constexpr unsigned kCreditsPageFrames = 300;  // five seconds a page
constexpr unsigned kCreditsFirstConfirm = 1140; // after the opening and the three pages
constexpr unsigned kDialogueShotFrames = 90; // after the dialogue began
constexpr unsigned kLastStateFrames = 120;
constexpr unsigned kProgressPeriod = 120; // frames between progress lines
constexpr int kPauseState = GS_LEVEL1_PART1; // where the pause menu is opened once for its picture
constexpr unsigned kPauseOpenFrame = 300;
constexpr unsigned kPauseShotFrames = 60;    // after opening
constexpr unsigned kPauseCloseFrames = 120;

constexpr float kBlastWatch = 25.0f;      // a burning fire spirit this close sends the hero to shelter

enum class Move
{
    Walk,  // to x, jumping when y is higher
    Climb, // up a chimney to y by wall jumps, then on to x
};

struct Waypoint
{
    float x;
    float feetY;
    Move move = Move::Walk;
};

// The city's first part: along the roofs to the tower's foot, straight up its fire escape (one
// landing a jump), onto the roof and along it to the exit.
std::vector<Waypoint> CityPart1Route()
{
    constexpr float kFootY = 0.37f;
    constexpr float kRoofY = 99.15f;
    constexpr int kLandings = 12;
    std::vector<Waypoint> route = {{176.0f, kFootY}};
    for (int i = 1; i <= kLandings; ++i)
        route.push_back({176.0f, kFootY + (kRoofY - kFootY) * float(i) / float(kLandings + 1)});
    route.push_back({183.0f, kFootY + (kRoofY - kFootY) * float(kLandings) / float(kLandings + 1)});
    route.push_back({191.0f, kRoofY});
    route.push_back({239.0f, kRoofY});
    return route;
}

const std::map<int, std::vector<Waypoint>>& Routes()
{
    static const std::map<int, std::vector<Waypoint>> routes = {
        {GS_TUTORIAL,
         {{-107.0f, -21.0f},  {-60.0f, -26.7f},  {-25.0f, -25.9f},  {-11.0f, -66.7f},  {27.0f, -57.7f},
          {13.0f, -48.7f},    {27.0f, -39.7f},   {13.0f, -30.7f},   {28.0f, -21.7f},   {44.0f, -12.9f},
          {73.0f, 18.0f, Move::Climb}, {180.0f, -11.0f}}},
        {GS_LEVEL1_PART1, {{50.0f, 43.5f}, {64.0f, -95.0f}}},
        {GS_LEVEL1_PART2, {{180.0f, -22.0f}}},
        {GS_LEVEL1_PART3, {{-2.0f, -14.3f}, {8.0f, -31.0f}, {-160.0f, -31.0f}}},
        {GS_LEVEL1_PART4, {{124.95f, -10.4f}, {185.0f, -23.0f}}},
        {GS_CITY_PART1, CityPart1Route()},
        {GS_CITY_PART2,
         {{0.0f, 40.0f}, {30.0f, 47.5f}, {80.0f, 55.0f}, {125.0f, 62.5f}, {170.0f, 70.0f}, {200.0f, 77.5f},
          {222.0f, 84.5f}, {248.0f, 91.15f}}},
        {GS_CITY_PART3, {{0.0f, 60.0f}, {284.0f, -9.85f}}},
        {GS_CITY_PART4, {{0.0f, 90.0f}, {30.0f, 97.0f}, {69.4f, 104.37f}, {254.8f, 87.45f}}},
        {GS_CITY_BOSS2, {{131.0f, -22.45f}}},
        {GS_FOREST_PART1, {{44.0f, -12.3f}, {61.0f, -10.3f}, {120.0f, -14.3f}, {138.0f, -11.8f}, {206.0f, -14.3f}}},
        {GS_FOREST_PART2,
         {{40.0f, -13.47f}, {90.0f, -3.47f}, {112.0f, 4.53f}, {158.0f, 14.53f}, {198.0f, 32.53f}, {238.0f, 50.53f},
          {270.0f, 68.53f}, {290.0f, 83.53f}, {306.0f, 89.85f}}},
        {GS_FOREST_PART3,
         {{110.0f, -13.5f}, {123.0f, -5.5f}, {134.0f, 2.5f}, {145.0f, 10.5f}, {156.0f, 18.5f}, {167.0f, 26.5f},
          {178.0f, 34.5f}, {192.0f, 42.5f}, {210.0f, 50.68f}, {236.0f, 50.68f}}},
        {GS_FOREST_PART4,
         {{35.0f, 39.77f}, {102.0f, 47.77f}, {142.0f, 63.77f}, {182.0f, 79.77f}, {220.0f, 95.77f}, {270.0f, 98.44f}}},
        // The demon's clearing: onto the ledge, then up to the branch under its head; the fight goes on
        // from there (Fight).
        {GS_FOREST_BOSS, {{76.0f, -14.0f}, {46.0f, -2.0f}}},
    };
    return routes;
}

class Pilot
{
public:
    // Watches the states before firstDriven's first entry (their recordings play) and drives from
    // there on; a firstDriven below 0 drives from the start.
    Pilot(int lastState_, bool watchOnly_, int firstDriven_)
        : lastState(lastState_), watchOnly(watchOnly_), firstDriven(firstDriven_),
          driving(!watchOnly_ && firstDriven_ < 0)
    {
    }

    void Frame(unsigned frame)
    {
        const int state = gGameStateManager.currentState;
        if (state != currentState)
            EnterState(state);
        if (!driving)
        {
            Watch(frame);
            return;
        }
        Release(KEY_SPACE);
        Release(KEY_ENTER);
        Release(KEY_NUMPAD_4);
        if (state == lastState && entries > 1)
        {
            if (frame == kLastStateFrames)
            {
                gEngine.replay.RequestShot("run-end");
                gEngine.replay.RequestQuit();
            }
            return;
        }
        namePlayer::Player* player = gGameStateManager.player;
        if (player == nullptr)
        {
            Confirm(frame, state);
            return;
        }
        if (frame == kLevelShotFrame)
            gEngine.replay.RequestShot("state-" + std::to_string(state));
        if (state == kPauseState && PauseForAPicture(frame))
            return;
        if (gSceneManager.dialogueActive)
        {
            Talk(frame);
            return;
        }
        talking = 0;
        if (fight != nullptr && !skillsPlanned && !player->frozen && player->onGround && !gSceneManager.areaTitle.active)
        {
            Release(KEY_A);
            Release(KEY_D);
            skills.Plan();
            skillsPlanned = true;
        }
        if (skills.Busy())
        {
            skills.Frame(frame);
            return;
        }
        if (fight != nullptr && (route == nullptr || next >= route->size()))
        {
            if (fight->Frame(frame, *player) == FightTurn::WalkAgain)
                next = 0;
            return;
        }
        Walk(frame, *player);
    }

private:
    // Replaying a recording: only says where the hero is, to compare with the recorded run. A dialogue
    // seen here had its picture taken by the recording.
    void Watch(unsigned frame)
    {
        dialogueShot = dialogueShot || gSceneManager.dialogueActive;
        const namePlayer::Player* player = gGameStateManager.player;
        if (player != nullptr && frame % kProgressPeriod == 0)
            std::printf("autopilot: state %d frame %u at (%.1f, %.1f)\n", currentState, frame, player->position.x,
                        player->position.y - kFeetBelowCentre);
    }

    void EnterState(int state)
    {
        currentState = state;
        next = 0;
        stuck = 0;
        jumped = 0;
        talking = 0;
        climbDirection = 1;
        const auto found = Routes().find(state);
        route = found != Routes().end() ? &found->second : nullptr;
        fight = MakeFight(state);
        skillsPlanned = false;
        ++entries;
        if (!watchOnly && !driving && state == firstDriven)
        {
            driving = true;
            gEngine.replay.StopPlaying();
        }
        // A watched state's keys are its recording's alone.
        if (driving)
        {
            for (int key : {KEY_A, KEY_D})
                Release(key);
        }
    }

    // Outside a level: confirms now and then, after a picture of the ending before each of its
    // pictures is turned, and only once the credits have shown every page.
    static void Confirm(unsigned frame, int state)
    {
        if (frame == kLevelShotFrame)
            gEngine.replay.RequestShot("state-" + std::to_string(state));
        if (state == GS_CREDITS && frame % kCreditsPageFrames == 0 && frame > kLevelShotFrame &&
            frame < kCreditsFirstConfirm)
            gEngine.replay.RequestShot("credits-" + std::to_string(frame / kCreditsPageFrames));
        const unsigned first = state == GS_CREDITS ? kCreditsFirstConfirm : kMenuFirstConfirm;
        const bool confirming = frame >= first && frame % kMenuConfirmPeriod == 0;
        if (state == GS_ENDING && frame + kEndingShotLead >= first &&
            (frame + kEndingShotLead) % kMenuConfirmPeriod == 0)
            gEngine.replay.RequestShot("ending-" + std::to_string((frame + kEndingShotLead - first) / kMenuConfirmPeriod + 1));
        if (confirming)
            Press(KEY_ENTER);
    }

    // Opens the pause menu, takes its picture and closes it again; true while the menu is open.
    bool PauseForAPicture(unsigned frame)
    {
        Release(KEY_ESCAPE);
        if (frame < kPauseOpenFrame || frame > kPauseOpenFrame + kPauseCloseFrames)
            return false;
        if (frame == kPauseOpenFrame || frame == kPauseOpenFrame + kPauseCloseFrames)
            Press(KEY_ESCAPE);
        if (frame == kPauseOpenFrame + kPauseShotFrames)
            gEngine.replay.RequestShot("pause-menu");
        return frame < kPauseOpenFrame + kPauseCloseFrames;
    }

    void Talk(unsigned frame)
    {
        Release(KEY_A);
        Release(KEY_D);
        ++talking;
        if (talking == kDialogueShotFrames && !dialogueShot)
        {
            gEngine.replay.RequestShot("dialogue");
            dialogueShot = true;
        }
        if (frame % kConfirmPeriod == 0)
            Press(KEY_ENTER);
    }

    void Walk(unsigned frame, namePlayer::Player& player)
    {
        if (route == nullptr || next >= route->size() || player.frozen)
        {
            Release(KEY_A);
            Release(KEY_D);
            return;
        }
        // Caught in a web: turn one way and the other until it tears.
        if (player.struggleCount > 0)
        {
            const bool left = frame % 4 < 2;
            Hold(KEY_A, left);
            Hold(KEY_D, !left);
            return;
        }
        const Vector3 at = player.position;
        // A fire spirit about to burst: wait out the blast in the shelter beside it.
        if (const nameBaseObject::BaseObj* shelter = ShelterFromBlast(at))
        {
            const float toShelter = shelter->position.x - at.x;
            Hold(KEY_D, toShelter > kReachedX * 0.5f);
            Hold(KEY_A, toShelter < -kReachedX * 0.5f);
            return;
        }
        const float feet = at.y - kFeetBelowCentre;
        const Waypoint& target = (*route)[next];
        if (frame % kProgressPeriod == 0)
            std::printf("autopilot: state %d frame %u at (%.1f, %.1f), heading for waypoint %zu (%.1f, %.1f)\n",
                        currentState, frame, at.x, feet, next, target.x, target.feetY);
        const float dx = target.x - at.x;
        const bool high = target.feetY > feet + 1.5f;

        if (player.onGround && std::fabs(dx) < kReachedX && !high)
        {
            ++next;
            return;
        }
        int direction = dx > 0.0f ? 1 : -1;
        if (target.move == Move::Climb && high)
            direction = Climb(player);
        else if (std::fabs(dx) < kReachedX)
            direction = 0;
        Hold(KEY_D, direction > 0);
        Hold(KEY_A, direction < 0);

        // Stuck against a step or an enemy: jump.
        stuck = std::fabs(at.x - lastX) < 0.02f && direction != 0 ? stuck + 1 : 0;
        lastX = at.x;
        if (player.onGround)
            jumped = 0;
        const bool wantsHeight = high && std::fabs(dx) < kJumpReachX;
        if (player.onGround && (wantsHeight || stuck > kStuckFrames))
            Jump(frame);
        else if (!player.onGround && jumped == 1 && player.velocity.y < 0.0f && (high || stuck > kStuckFrames))
            Jump(frame);
        if (EnemyNear(at) && frame % 8 == 0)
            Press(KEY_NUMPAD_4);
    }

    // Between two walls: jump, then spring off each wall in turn until the top is reached.
    int Climb(namePlayer::Player& player)
    {
        if (player.onGround)
            return climbDirection;
        if (player.IsTouchingWall())
        {
            Press(KEY_SPACE);
            climbDirection = -climbDirection;
        }
        return climbDirection;
    }

    // A key held from the frame before is no new press: a jump wanted in two frames running waits a
    // frame with the key up.
    void Jump(unsigned frame)
    {
        if (frame == lastJumpFrame + 1)
            return;
        lastJumpFrame = frame;
        Press(KEY_SPACE);
        ++jumped;
        stuck = 0;
    }

    // The "Safe" prop nearest the hero while a fire spirit near it is burning, or null.
    static const nameBaseObject::BaseObj* ShelterFromBlast(const Vector3& at)
    {
        bool burning = false;
        for (nameBaseObject::BaseObj* object : gGameStateManager.levelEnemies)
        {
            const auto* enemy = dynamic_cast<const nameEnemy::Enemy*>(object);
            if (enemy != nullptr && enemy->name == "Hono" && enemy->stateMachine != nullptr &&
                enemy->stateMachine->current != nullptr && enemy->stateMachine->current->name == "Exploding" &&
                std::fabs(enemy->position.x - at.x) < kBlastWatch && std::fabs(enemy->position.y - at.y) < kBlastWatch)
                burning = true;
        }
        if (!burning)
            return nullptr;
        const nameBaseObject::BaseObj* nearest = nullptr;
        for (const nameBaseObject::BaseObj* object : gGameStateManager.levelObjects)
        {
            if (object->name == "Safe" && std::fabs(object->position.x - at.x) < kBlastWatch &&
                (nearest == nullptr || std::fabs(object->position.x - at.x) < std::fabs(nearest->position.x - at.x)))
                nearest = object;
        }
        return nearest;
    }

    static bool EnemyNear(const Vector3& at)
    {
        for (nameBaseObject::BaseObj* object : gGameStateManager.levelEnemies)
        {
            // A dead enemy stays listed until it comes back; there is nothing to strike.
            const auto* enemy = dynamic_cast<const nameEnemy::Enemy*>(object);
            if (enemy == nullptr || enemy->dead)
                continue;
            // The position itself: GetPosition would mark the enemy's transform for rebuilding, and
            // the scripted player must change nothing the recording does not.
            const Vector3& p = enemy->position;
            if (std::fabs(p.x - at.x) < kEnemyReach && std::fabs(p.y - at.y) < kEnemyReach)
                return true;
        }
        return false;
    }

    int lastState;
    bool watchOnly;
    int firstDriven;
    bool driving;
    unsigned entries = 0; // states entered so far
    int currentState = -1;
    const std::vector<Waypoint>* route = nullptr;
    std::size_t next = 0;
    unsigned stuck = 0;
    int jumped = 0;
    unsigned talking = 0;
    bool dialogueShot = false;
    std::unique_ptr<BossFight> fight;
    SkillSpender skills;
    bool skillsPlanned = false;
    int climbDirection = 1;
    float lastX = 0.0f;
    unsigned lastJumpFrame = 0;
};
}

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: qrv_autopilot LAST_STATE [watch | from FIRST_DRIVEN] (from a folder holding bin/)\n");
        return 2;
    }
    const bool watch = argc > 2 && std::string(argv[2]) == "watch";
    const int firstDriven = argc > 3 && std::string(argv[2]) == "from" ? std::atoi(argv[3]) : -1;
    Pilot pilot(std::atoi(argv[1]), watch, firstDriven);

    gEngine.ReadConfigFile(gEngine.configPath);
    gEngine.RegisterManagers();
    gGameStateManager.onStateEntered = [](GameStateId id) { gPlayerData.Saved_Level = static_cast<unsigned>(id); };
    gEngine.StartUpAll();
    gEngine.ApplyRunSettings();
    gEngine.replay.driver = [&pilot](unsigned frame) { pilot.Frame(frame); };
    gEngine.RunGameStateLoop([] { gEngine.RunFrame(); });
    gEngine.ShutDownAll();
    platform::ShutDownPlatform();
    return 0;
}
