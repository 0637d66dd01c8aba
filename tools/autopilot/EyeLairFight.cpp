// The eye's lair: the eye floats out of reach above its shadow, so the hero first cuts the shadow
// down at a hand, from the floor just outside the reach of its swipe, and gets clear of each slam by
// a dash, a jump out of it and the second jump. While the shadow lies collapsed the eye drifts home:
// the hero rises to it on both jumps and the air spins and strikes combo after combo while each
// landed blow holds him up; he keeps far off while it shoots, cuts down its shots once they are down
// on the floor, jumps high over the laser and makes way before the eye raises the shadow again.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "bosses/EyeBoss.h"
#include "bosses/Kurokage.h"
#include "enemies/Bullet.h"
#include "enemies/EyeHomingBullet.h"
#include "engine/CollMesh.h"
#include "engine/Engine.h"
#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/KeyCode.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "tools/autopilot/BossFight.h"
#include "tools/autopilot/Keys.h"

namespace Autopilot
{
namespace
{
constexpr float kHandSpot = 35.5f;        // from the shadow's centre: on the floor against a hand, its body out of reach
constexpr float kBodyReach = 28.0f;       // on the floor nearer the shadow than this, its swipe counts down
constexpr float kArenaMiddle = 22.5f;     // between the shadow's limits
constexpr float kReviveLead = 2.5f;       // seconds before the eye raises the shadow the hero makes way
constexpr unsigned kStuckFrames = 8;
constexpr float kLeftWall = -76.0f;
constexpr float kRightWall = 121.0f;
constexpr float kReachedX = 1.0f;
constexpr int kSlamFrame = 20;            // the shadow's punch frame that lands
constexpr float kEyeReach = 11.5f;        // a blow in the air lands on the eye this close
constexpr float kUnderEye = 2.0f;
constexpr float kShotWatch = 14.0f;       // a landed eye shot this close is met
constexpr float kShotCut = 8.5f;          // and struck at this close
constexpr float kShotLow = 4.0f;          // or dashed through when it is down to the hero's height
constexpr float kBelowFloor = -30.0f;
constexpr float kUnderShot = 6.0f;        // a falling shot this near in x and
constexpr float kShotAbove = 20.0f;       // this little above the hero is stepped away from
constexpr float kVolleyDistance = 45.0f;  // the eye's shots run out of time before they come this far
constexpr float kLaserJumpLead = 1.05f;   // seconds before the beam fires the jump starts
constexpr float kLaserCharge = 2.0f;
constexpr float kLaserLastLift = 0.3f;
constexpr float kSpinLiftBelow = 3.0f;    // an air spin lifts only below this rise
constexpr float kEyeLevel = 1.5f;         // the hero rises to within this below the eye before striking
constexpr float kAirReachDrop = -0.5f;    // the hero's blows in the air reach round this point below his centre
constexpr int kAirSpins = 3;
constexpr float kNextLight = 0.16f;       // just past the hero's own combo windows
constexpr float kNextHeavy = 0.14f;
constexpr unsigned kProgressPeriod = 120;
constexpr float kFightShotHealth = 0.8f;

bool In(const namePlayer::Player& player, const char* state)
{
    return player.stateMachine != nullptr && player.stateMachine->current != nullptr &&
           player.stateMachine->current->name == state;
}

template <typename T>
std::string StateOf(const StateManager::StateMachine<T>* machine)
{
    return machine != nullptr && machine->current != nullptr ? machine->current->name : std::string("-");
}

class EyeLairFight : public BossFight
{
public:
    FightTurn Frame(unsigned frame, namePlayer::Player& player) override
    {
        now = frame;
        Release(KEY_NUMPAD_5);
        Release(KEY_NUMPAD_8);
        nameEyeBoss::EyeBoss* eye = FindObject<nameEyeBoss::EyeBoss>();
        if (eye == nullptr)
            return FightTurn::Fighting;
        const nameKurokage::Kurokage* shadow = eye->companion;
        const std::string eyeState = StateOf(eye->stateMachine);
        const std::string shadowState = shadow != nullptr ? StateOf(shadow->stateMachine) : std::string("-");
        if (frame % kProgressPeriod == 0)
            std::printf("autopilot: fight frame %u hero (%.1f, %.1f) health %.0f %s, eye (%.1f, %.1f) health %.0f "
                        "%s, shadow (%.1f) health %.0f %s swipe in %.2f\n",
                        frame, player.position.x, player.position.y - kFeetBelowCentre, gPlayerData.CurrHealth,
                        StateOf(player.stateMachine).c_str(), eye->position.x, eye->position.y, eye->health,
                        eyeState.c_str(), shadow != nullptr ? shadow->position.x : 0.0f,
                        shadow != nullptr ? shadow->health : 0.0f, shadowState.c_str(),
                        shadow != nullptr ? shadow->swipeCountdown : 0.0f);
        TakePictures(*eye, shadowState);
        if (eyeState == "RunAway" || player.frozen)
        {
            Release(KEY_A);
            Release(KEY_D);
            return FightTurn::Fighting;
        }
        const bool shadowUp = shadow != nullptr && shadow->health > 0.0f;
        const bool shadowStrikes = shadowUp && shadowState == "SmashState" && shadow->frame <= kSlamFrame;
        // Clearing the slam, and making way for the shadow as it is raised, come before the shots still
        // far off.
        const bool rising = shadow != nullptr && (shadowState == "RecoveryState" || shadow->health <= 0.0f) &&
                            (shadow->health > 0.0f || eye->reviveTimer > eye->attackPeriod - kReviveLead);
        if (!laserJump && !shadowStrikes && !(rising && !ShotClose(*eye, player.position)) &&
            CutDownShots(*eye, player))
            return FightTurn::Fighting;

        if (eyeState == "LaserState" && !shadowStrikes && DodgeLaser(*eye, player))
            return FightTurn::Fighting;
        laserJump = false;
        if (shadowUp)
            FightShadow(*eye, *shadow, shadowState, player);
        else if (shadow != nullptr && eye->reviveTimer > eye->attackPeriod - kReviveLead)
            AwaitShadow(*eye, player);
        else
            FightEye(*eye, player);
        return FightTurn::Fighting;
    }

private:
    // The shadow stands: at a hand while it waits, over it when it slams.
    void FightShadow(const nameEyeBoss::EyeBoss& eye, const nameKurokage::Kurokage& shadow, const std::string& state,
                     namePlayer::Player& player)
    {
        const Vector3& at = player.position;
        const float dx = shadow.position.x - at.x;
        if (state == "SmashState" && shadow.frame <= kSlamFrame)
        {
            EscapeSlam(eye, player);
            return;
        }
        if (state == "SwipeState")
        {
            Steer(dx > 0.0f ? -1 : 1);
            return;
        }
        if (state == "BlinkState")
        {
            // It glides up to the hero to slam: wait for it turned away, ready to dash off.
            if (player.onGround && !Attacking(player))
            {
                const int away = AwaySide(at.x);
                Steer(player.facing != away ? away : 0);
            }
            return;
        }
        int side = dx > 0.0f ? -1 : 1;
        if (shadow.position.x + side * kHandSpot < kLeftWall || shadow.position.x + side * kHandSpot > kRightWall)
            side = -side;
        const float spot = shadow.position.x + side * kHandSpot;
        if (!player.onGround)
        {
            Steer(spot > at.x ? 1 : -1);
            if (EyeOpen(eye) && InEyeReach(eye, at))
                Combo(player);
            return;
        }
        if (std::fabs(spot - at.x) > kReachedX && !Attacking(player))
        {
            WalkTo(spot, player);
            // Inside its reach it counts down to a swipe: a dash gets out at once.
            if (std::fabs(dx) < kBodyReach && In(player, "RunningState") && player.facing == side &&
                player.dashCooldown <= 0.0f)
                Tap(KEY_NUMPAD_8, lastDash);
            return;
        }
        Steer(0);
        if (!Attacking(player) && player.facing != -side)
        {
            Steer(-side);
            return;
        }
        Combo(player);
    }

    // Towards the middle of the arena, away from the shadow or over it: the fight keeps off the walls.
    static int AwaySide(float x) { return x < kArenaMiddle ? 1 : -1; }

    // The slam reaches far in front of the shadow: a dash, a jump out of the dash at its speed and the
    // second jump carry the hero over it and clear of the shadow's body by the time it stands again.
    void EscapeSlam(const nameEyeBoss::EyeBoss& eye, namePlayer::Player& player)
    {
        if (player.onGround && !player.dashing)
            jumpSide = AwaySide(player.position.x);
        if (player.onGround)
        {
            if (player.dashing)
            {
                Steer(jumpSide);
                Jump();
            }
            else if (player.facing != jumpSide || Attacking(player))
                Steer(jumpSide);
            else if (player.dashCooldown > 0.0f)
            {
                Steer(jumpSide);
                Jump();
            }
            else
            {
                Steer(In(player, "RunningState") ? jumpSide : 0);
                Tap(KEY_NUMPAD_8, lastDash);
            }
            return;
        }
        Steer(jumpSide);
        if (player.jumpCount < 2 && !Attacking(player))
            JumpHigh(player);
        else if (EyeOpen(eye) && InEyeReach(eye, player.position))
            Combo(player);
    }

    // The eye is about to raise the shadow where it hovers: down and off to a hand's place first.
    void AwaitShadow(const nameEyeBoss::EyeBoss& eye, namePlayer::Player& player)
    {
        if (!player.onGround)
        {
            Steer(0);
            return;
        }
        int side = player.position.x < eye.position.x ? -1 : 1;
        if (eye.position.x + side * kHandSpot < kLeftWall || eye.position.x + side * kHandSpot > kRightWall)
            side = -side;
        const float spot = eye.position.x + side * kHandSpot;
        if (std::fabs(spot - player.position.x) > kReachedX)
            WalkTo(spot, player);
        else
            Steer(-side);
    }

    // Towards x, over a hand in the way.
    void WalkTo(float x, namePlayer::Player& player)
    {
        Steer(x > player.position.x ? 1 : -1);
        stuck = std::fabs(player.position.x - lastX) < 0.02f ? stuck + 1 : 0;
        lastX = player.position.x;
        if (stuck > kStuckFrames)
        {
            Jump();
            stuck = 0;
        }
    }

    // The shadow is down: under the eye, up at it, and in the air a combo on it, an air spin to rise
    // again, another combo, as long as the spins last.
    void FightEye(const nameEyeBoss::EyeBoss& eye, namePlayer::Player& player)
    {
        const Vector3& at = player.position;
        const float dx = eye.position.x - at.x;
        const bool open = EyeOpen(eye);
        if ((!open || ShotsInFlight(eye)) && player.onGround)
        {
            // Far off while it shoots and its shots fly: up high they drift after the hero slowly and give out.
            int side = at.x < eye.position.x ? -1 : 1;
            if (eye.position.x + side * kVolleyDistance < kLeftWall || eye.position.x + side * kVolleyDistance > kRightWall)
                side = -side;
            const float spot = eye.position.x + side * kVolleyDistance;
            if (std::fabs(spot - at.x) > kReachedX)
                WalkTo(spot, player);
            else
                Steer(0);
            return;
        }
        if (player.onGround)
        {
            if (!Attacking(player) && std::fabs(dx) > kUnderEye)
            {
                Steer(dx > 0.0f ? 1 : -1);
                return;
            }
            Steer(0);
            if (open && !Attacking(player) && std::fabs(player.velocity.x) < 0.01f)
                Jump();
            return;
        }
        Steer(0);
        if (open)
            StrikeInTheAir(player, eye);
        else if (!Attacking(player))
            Rise(player);
    }

    static bool EyeOpen(const nameEyeBoss::EyeBoss& eye)
    {
        const std::string state = StateOf(eye.stateMachine);
        return !eye.shootRequest && state != "FlyUp" && state != "ShootBullet";
    }

    static bool InEyeReach(const nameEyeBoss::EyeBoss& eye, const Vector3& at)
    {
        const float dx = eye.position.x - at.x;
        const float dy = eye.position.y - (at.y + kAirReachDrop);
        return dx * dx + dy * dy < kEyeReach * kEyeReach;
    }

    // Up to the eye's height first, on the second jump and the air spins, then combo after combo
    // while it stays in reach.
    void StrikeInTheAir(namePlayer::Player& player, const nameEyeBoss::EyeBoss& eye)
    {
        if (Attacking(player))
        {
            Combo(player);
            return;
        }
        if (!In(player, "OnAirState") && !In(player, "JumpingState"))
            return; // the press would be lost on the way into the air state
        const bool canRise = player.jumpCount < 2 || player.airSpinCount < kAirSpins;
        if (canRise && player.position.y < eye.position.y - kEyeLevel)
            Rise(player);
        else if (InEyeReach(eye, player.position))
            Tap(KEY_NUMPAD_4, lastLight);
    }

    // The second jump at the first one's top, then the air spins' lift at each top.
    void Rise(namePlayer::Player& player)
    {
        if (player.velocity.y >= kSpinLiftBelow)
            return;
        if (player.jumpCount < 2)
            Jump();
        else if (player.airSpinCount < kAirSpins && (In(player, "OnAirState") || In(player, "JumpingState")))
            Tap(KEY_NUMPAD_5, lastHeavy);
    }

    // The beam sweeps the floor's height band: be above it, on both jumps and the air spins' lift,
    // when it fires.
    bool DodgeLaser(const nameEyeBoss::EyeBoss& eye, namePlayer::Player& player)
    {
        if (!eye.laserActive)
            return false;
        Steer(0);
        const float left = kLaserCharge - eye.laserChargeTimer.elapsed;
        if (!player.onGround && !laserJump && left < kLaserLastLift)
        {
            // Caught in the air: what lift is left, at the last moment.
            if (!Attacking(player))
                Rise(player);
            return true;
        }
        if (left > kLaserJumpLead && !laserJump)
            return true; // down to the floor first, to have both jumps
        if (player.onGround)
        {
            laserJump = true;
            Jump();
            return true;
        }
        if (laserJump && !Attacking(player))
            Rise(player);
        return true;
    }

    // An eye shot that has come down homes on the hero: a dash through it, or one blow, ends it.
    bool CutDownShots(const nameEyeBoss::EyeBoss& eye, namePlayer::Player& player)
    {
        const nameBullet::Bullet* shot = NearestLandedShot(eye, player.position);
        if (shot == nullptr)
            return StepFromUnderShots(eye, player);
        const float dx = shot->position.x - player.position.x;
        const float dy = shot->position.y - player.position.y;
        const bool close = dx * dx + dy * dy < kShotCut * kShotCut;
        if (!player.onGround)
        {
            // Blows in the air reach all round.
            if (close)
                Combo(player);
            return true;
        }
        const int towards = dx > 0.0f ? 1 : -1;
        if (!Attacking(player) && player.facing != towards)
        {
            Steer(towards);
            return true;
        }
        if (!Attacking(player) && !player.dashing && player.dashCooldown <= 0.0f && std::fabs(dy) < kShotLow)
        {
            // Dashed through, it flies on harmless. A run goes on into the dash with its key held; a
            // key pressed standing would start a run instead.
            Steer(In(player, "RunningState") ? towards : 0);
            Tap(KEY_NUMPAD_8, lastDash);
            return true;
        }
        Steer(0);
        if (close)
            Combo(player);
        return true;
    }

    // A shot coming down on top of the hero lands too close to be struck: out from under it, so it
    // comes down behind and follows along the floor.
    bool StepFromUnderShots(const nameEyeBoss::EyeBoss& eye, namePlayer::Player& player)
    {
        if (!player.onGround)
            return false;
        for (const nameBullet::Bullet* shot : eye.bullets)
        {
            if (!Live(shot) || shot->IsFlagSet(nameBullet::EYE_BULLET_FLAG::LANDED))
                continue;
            const float dx = shot->position.x - player.position.x;
            if (std::fabs(dx) > kUnderShot || shot->position.y > player.position.y + kShotAbove)
                continue;
            int away = dx > 0.0f ? -1 : 1;
            if (player.position.x + away * kUnderShot < kLeftWall || player.position.x + away * kUnderShot > kRightWall)
                away = -away;
            Steer(away);
            return true;
        }
        return false;
    }

    static bool ShotClose(const nameEyeBoss::EyeBoss& eye, const Vector3& at)
    {
        const nameBullet::Bullet* shot = NearestLandedShot(eye, at);
        if (shot == nullptr)
            return false;
        const float dx = shot->position.x - at.x;
        const float dy = shot->position.y - at.y;
        return dx * dx + dy * dy < kShotCut * kShotCut;
    }

    static const nameBullet::Bullet* NearestLandedShot(const nameEyeBoss::EyeBoss& eye, const Vector3& at)
    {
        const nameBullet::Bullet* nearest = nullptr;
        float nearestDistance = kShotWatch * kShotWatch;
        for (const nameBullet::Bullet* shot : eye.bullets)
        {
            if (!Live(shot) || !shot->IsFlagSet(nameBullet::EYE_BULLET_FLAG::LANDED))
                continue;
            const float dx = shot->position.x - at.x;
            const float dy = shot->position.y - at.y;
            if (dx * dx + dy * dy < nearestDistance)
            {
                nearest = shot;
                nearestDistance = dx * dx + dy * dy;
            }
        }
        return nearest;
    }

    // A shot that has passed through a dashing hero flies on outside every collision group, harmless.
    static bool Live(const nameBullet::Bullet* shot)
    {
        return shot != nullptr && shot->circle != nullptr && !shot->circle->groups.empty() &&
               StateOf(shot->stateMachine) == "ChaseState";
    }

    // Shots still up in the air (those flown on below the floor are gone for good).
    static bool ShotsInFlight(const nameEyeBoss::EyeBoss& eye)
    {
        return std::any_of(eye.bullets.begin(), eye.bullets.end(), [](const nameBullet::Bullet* shot) {
            return Live(shot) && shot->position.y > kBelowFloor;
        });
    }

    // Light, light, light, heavy: the third light blow opens the spinning finisher.
    void Combo(namePlayer::Player& player)
    {
        if (In(player, "XButtonState"))
            Tap(KEY_NUMPAD_4, lastLight);
        else if (In(player, "XXButtonState"))
        {
            if (player.comboTimer > kNextLight)
                Tap(KEY_NUMPAD_4, lastLight);
        }
        else if (In(player, "XXXButtonState"))
        {
            if (player.comboTimer > kNextHeavy)
                Tap(KEY_NUMPAD_5, lastHeavy);
        }
        else if (In(player, "IdleState") || In(player, "RunningState") || In(player, "OnAirState") ||
                 In(player, "JumpingState"))
            Tap(KEY_NUMPAD_4, lastLight);
    }

    static bool Attacking(const namePlayer::Player& player)
    {
        const std::string& name = player.stateMachine->current->name;
        return name.find("Button") != std::string::npos;
    }

    // Up from the ground, and again at the top of the first jump.
    void JumpHigh(namePlayer::Player& player)
    {
        if (player.onGround)
            Jump();
        else if (player.jumpCount < 2 && player.velocity.y < 0.0f && !Attacking(player))
            Jump();
    }

    void Jump() { Tap(KEY_SPACE, lastJump); }

    // A new press, never on two frames running (a key held over is no press).
    void Tap(int key, unsigned& last)
    {
        if (now == last + 1)
            return;
        last = now;
        Press(key);
    }

    static void Steer(int direction)
    {
        Hold(KEY_D, direction > 0);
        Hold(KEY_A, direction < 0);
    }

    void TakePictures(const nameEyeBoss::EyeBoss& eye, const std::string& shadowState)
    {
        if (!fightShot && eye.health < nameEyeBoss::kMaxHealth * kFightShotHealth)
        {
            gEngine.replay.RequestShot("eye-lair-fight");
            fightShot = true;
        }
        if (!breakoutShot && shadowState == "RunAwayState" && eye.companion != nullptr &&
            eye.companion->position.x > nameKurokage::kRightLimit)
        {
            gEngine.replay.RequestShot("kurokage-breakout");
            breakoutShot = true;
        }
    }

    unsigned now = 0;
    unsigned lastLight = 0;
    unsigned lastHeavy = 0;
    unsigned lastJump = 0;
    unsigned lastDash = 0;
    int jumpSide = 1;
    unsigned stuck = 0;
    float lastX = 0.0f;
    bool laserJump = false; // the jump over the beam has begun
    bool fightShot = false;
    bool breakoutShot = false;
};

const bool registered =
    RegisterFight(GS_CITY_BOSS1, [] { return std::unique_ptr<BossFight>(std::make_unique<EyeLairFight>()); });
}
}
