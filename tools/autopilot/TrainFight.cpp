// The train chase: cut down the waves on the roof, walk on to the next car, fight the eye, follow it
// when it slides away and answer the finale's two prompts.
//
// The eye is struck from a low jump, where the hero's air blows reach all round: a light, light,
// light, heavy chain ends in the spin. Its attacks are dodged by looking a moment ahead: the hero
// tries running either way or standing, jumping or not, against where the homing eyes will fly (they
// steer after the hero) and where the star shots will strike, and takes the least hurtful way; a
// landed homing eye in reach is cut down. The beam covers the roof, so the hero strikes the charging
// eye from beside it and then jumps twice and spins above the beam's reach as it fires.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "bosses/EyeBoss.h"
#include "enemies/Bullet.h"
#include "enemies/Enemy.h"
#include "enemies/EyeHomingBullet.h"
#include "enemies/GenbuBullet.h"
#include "engine/AnimationObj.h"
#include "engine/Engine.h"
#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/KeyCode.h"
#include "levels/CityTrain.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "tools/autopilot/BossFight.h"
#include "tools/autopilot/Keys.h"

namespace Autopilot
{
namespace
{
constexpr unsigned kProgressPeriod = 120;
constexpr float kReachedX = 1.0f;

// The waves.
constexpr float kStrikeReach = 6.0f;
constexpr float kWavesMiddle = 100.0f;
constexpr unsigned kStrikeEvery = 8; // frames

// The eye.
constexpr float kRoofLeft = nameCityLevels::kBossFightLeft + 1.0f;
constexpr float kRoofRight = nameCityLevels::kBossFightRight - 1.0f;

// What the hero's dodging foresees: how far ahead, how it moves, what hurts it.
constexpr float kLookAhead = 1.7f;        // seconds
constexpr float kBulletLookAhead = 1.0f;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kRunSpeed = 20.0f;
constexpr float kRoofY = -25.0f;
constexpr float kBodyOffsetY = -0.8f;     // the hero's body circle below its centre
constexpr float kBodyRadius = 2.6f;
constexpr float kBulletTouch = 2.0f + kBodyRadius + 0.5f; // with a margin
constexpr float kLandingHeight = 5.0f;    // a homing eye harms once this close above the floor
constexpr float kDropAim = -10.0f;        // a homing eye's aim below itself before it lands
constexpr float kBulletDamage = 40.0f;
constexpr float kStarReach = 11.5f + kBodyRadius + 1.0f; // from the marker's x, with a margin
constexpr float kStarTop = -10.4f + 1.0f;
constexpr float kStarDamage = 10.0f;
constexpr float kStrikePlay = 0.42f;      // the strike's picture plays this long before it lands
constexpr float kHurtWeight = 10.0f;      // cost of a point of damage against a unit of distance
constexpr float kDistanceWeight = 1.0f;
constexpr float kJumpCost = 2.0f;
constexpr float kWaitCost = 30.0f;        // per second a run is put off
constexpr float kSwitchCost = 5.0f;
constexpr float kWallRoom = 15.0f;        // star shots still to come corner a hero this near an end of the roof
constexpr float kWallCost = 4.0f;       // a new way must be this much better than the one taken
constexpr float kBlowOffsetY = -0.5f;     // the hero's blows are centred this far below it
constexpr float kAirBlowReach = 7.0f + 2.0f - 0.5f; // the all-round blow's radius and a homing eye's
constexpr float kSwordAhead = 4.5f;
constexpr float kSwordReach = 3.5f + 2.0f - 0.5f;
constexpr float kBulletWatch = 25.0f;    // a landed homing eye this close keeps the hero on the roof
constexpr float kNoJump = -1.0f;
constexpr float kRunStarts[] = {0.0f, 0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f, 1.05f}; // seconds
constexpr float kRunTimes[] = {0.2f, 0.4f, 0.7f, 1.0f, 1.7f};
constexpr float kJumpTimes[] = {kNoJump, 0.0f, 0.15f, 0.3f, 0.5f};
constexpr float kRoofMiddle = 15.0f;
constexpr float kStarsLeft = 0.0f;
constexpr float kStarsRight = 30.0f;
constexpr float kBeamStandOff = 6.0f;    // left of the charging eye
constexpr float kBeamFirstJump = 0.95f;  // seconds into the charge
constexpr float kBeamLastStrike = 0.3f;  // before the first jump
constexpr float kBeamLastDodgeJump = 0.25f; // a dodging jump later than this would still be in the air
constexpr unsigned kChainBeat = 48;      // frames from one jump to the next
constexpr float kEyeFollowToX = -90.0f;
constexpr float kEyeRestsBeyondX = -100.0f; // the beaten eye's resting place is past this
constexpr float kEyeFollowBehind = 8.0f;
constexpr float kEyeStartHealth = 1750.0f;
constexpr float kFightShotHealth = 0.9f; // of the eye's starting health
constexpr unsigned kFinaleShotFrames = 100; // once the screen has come back from black

const char* StateName(const nameEyeBoss::EyeBoss& boss)
{
    return boss.stateMachine != nullptr && boss.stateMachine->current != nullptr
               ? boss.stateMachine->current->name.c_str()
               : "-";
}

bool InState(const nameEyeBoss::EyeBoss& boss, const char* name)
{
    return boss.stateMachine != nullptr && boss.stateMachine->current != nullptr &&
           boss.stateMachine->current->name == name;
}

// A way to move for the next moments.
struct Plan
{
    int direction;
    float runFrom; // seconds from now
    float runFor;  // seconds, then the keys are let go
    float jumpAt; // seconds from now, or kNoJump
    bool twice = false; // and again at the top of the jump
};

class TrainFight : public BossFight
{
public:
    FightTurn Frame(unsigned frame, namePlayer::Player& player) override
    {
        Release(KEY_NUMPAD_5);
        const nameCityLevels::TrainProgress& progress = nameCityLevels::TheTrainProgress();
        if (frame % kProgressPeriod == 0)
            Report(frame, player, progress);
        switch (progress.phase)
        {
        case 0:
        case 1:
            Waves(frame, player, progress);
            break;
        case 2:
            EyeFight(frame, player);
            break;
        default:
            Finale(progress);
            break;
        }
        return FightTurn::Fighting;
    }

private:
    static void Report(unsigned frame, const namePlayer::Player& player, const nameCityLevels::TrainProgress& progress)
    {
        const nameEyeBoss::EyeBoss* boss = nameCityLevels::TrainBoss();
        std::printf("autopilot: train frame %u phase %d.%d hero (%.1f, %.1f) health %.0f/%.0f level %d kills %d "
                    "eye (%.1f, %.1f) health %.0f %s\n",
                    frame, progress.phase, progress.step, player.position.x, player.position.y - kFeetBelowCentre,
                    gPlayerData.CurrHealth, gPlayerData.MaxHealth, gPlayerData.Level,
                    gEnemyKillCount - progress.killBaseline, boss ? boss->position.x : 0.0f,
                    boss ? boss->position.y : 0.0f, boss ? boss->health : 0.0f, boss ? StateName(*boss) : "-");
    }

    void Waves(unsigned frame, namePlayer::Player& player, const nameCityLevels::TrainProgress& progress)
    {
        const Vector3 at = player.position;
        if (progress.phase == 1 && gEnemyKillCount >= progress.killBaseline + nameCityLevels::kKillsToMoveOn)
        {
            Hold(KEY_A, true);
            Hold(KEY_D, false);
            return;
        }
        const nameEnemy::Enemy* target = NearestEnemy(at);
        if (target != nullptr && !wavesShot && target->position.y < at.y + 5.0f)
        {
            gEngine.replay.RequestShot("train-waves");
            wavesShot = true;
        }
        const float wanted = target != nullptr ? target->position.x : kWavesMiddle;
        const float dx = wanted - at.x;
        if (target == nullptr || std::fabs(dx) > kStrikeReach)
        {
            Walk(dx);
            return;
        }
        Face(player, dx);
        if (frame % kStrikeEvery == 0)
            Press(KEY_NUMPAD_4);
    }

    void EyeFight(unsigned frame, namePlayer::Player& player)
    {
        const nameEyeBoss::EyeBoss* boss = nameCityLevels::TrainBoss();
        const Vector3 at = player.position;
        if (boss == nullptr || boss->health <= 0.0f)
        {
            // Behind the beaten eye as it slides away, on to the next car once it has come to rest
            // there: the finale runs at it from here.
            const bool sliding = boss != nullptr && boss->position.x > kEyeRestsBeyondX;
            Walk((sliding ? boss->position.x + kEyeFollowBehind : kEyeFollowToX) - at.x);
            return;
        }
        if (!fightShot && boss->health < kEyeStartHealth * kFightShotHealth)
        {
            gEngine.replay.RequestShot("train-eye-fight");
            fightShot = true;
        }
        WatchStars(*boss, frame);
        const bool beamJumping = InState(*boss, "LaserState") && boss->laserActive &&
                                 boss->laserChargeTimer.elapsed >= kBeamFirstJump;
        if (!beamJumping && StrikeBullet(frame, player, *boss))
            return;
        if (InState(*boss, "LaserState") && boss->laserActive)
        {
            DodgeBeam(frame, player, *boss);
            return;
        }
        const bool volley = boss->shootRequest || InState(*boss, "FlyUp") || InState(*boss, "ShootBullet") ||
                            InState(*boss, "FlyDown");
        float wanted = boss->position.x;
        if (volley)
        {
            // Well aside from where the eyes come down.
            wanted = boss->position.x > kRoofMiddle ? kRoofLeft : kRoofRight;
        }
        // Star shots fall round the hero: away from the ends of the roof there is room to run either way.
        const bool stars = InState(*boss, "StarShot");
        if (stars)
            wanted = std::min(std::max(wanted, kStarsLeft), kStarsRight);
        if (Dodge(frame, player, *boss, wanted, true, stars && boss->shotsRemaining > 0))
            return;
        // Once every star shot is on its way the rest of the volley is known: strike the eye between.
        if (volley || (stars && boss->shotsRemaining > 0))
        {
            Walk(wanted - at.x);
            return;
        }
        Walk(std::fabs(wanted - at.x) > 2.0f * kReachedX ? wanted - at.x : 0.0f);
        // A jump draws a landed homing eye up after the hero: wait on the roof till it is gone.
        if (!player.onGround || !LandedBulletNear(*boss, at))
            Chain(frame, player);
    }

    // Jump, then light, light, light and the heavy spin, all in the air.
    void Chain(unsigned frame, const namePlayer::Player& player)
    {
        const unsigned beat = frame - chainStart;
        if (player.onGround && beat >= kChainBeat)
        {
            Press(KEY_SPACE);
            chainStart = frame;
            return;
        }
        if (beat == 3 || beat == 13 || beat == 24)
            Press(KEY_NUMPAD_4);
        if (beat == 34)
            Press(KEY_NUMPAD_5);
    }

    // The beam covers the whole roof up to well above a standing hero: strike the charging eye from
    // beside it, then be at the top of a double jump, spinning higher, when it fires.
    void DodgeBeam(unsigned frame, const namePlayer::Player& player, const nameEyeBoss::EyeBoss& boss)
    {
        const float charged = boss.laserChargeTimer.elapsed;
        const Vector3 at = player.position;
        if (charged < kBeamFirstJump)
        {
            const float wanted = boss.position.x - kBeamStandOff;
            if (Dodge(frame, player, boss, wanted, charged < kBeamLastDodgeJump))
                return;
            if (std::fabs(wanted - at.x) > kReachedX && player.onGround)
            {
                Walk(wanted - at.x);
                return;
            }
            Walk(0.0f);
            Face(player, boss.position.x - at.x);
            if (player.onGround && frame % 10 == 0 && charged < kBeamFirstJump - kBeamLastStrike)
                Press(frame % 40 == 30 ? KEY_NUMPAD_5 : KEY_NUMPAD_4);
            return;
        }
        Walk(0.0f);
        if (frame == lastPress + 1)
            return;
        const bool rising = player.velocity.y > 0.0f;
        if (player.onGround && player.jumpCount == 0)
            Tap(frame, KEY_SPACE);
        else if (!player.onGround && player.jumpCount == 1 && !rising)
            Tap(frame, KEY_SPACE);
        else if (!player.onGround && player.jumpCount >= 2 && !rising)
            Tap(frame, KEY_NUMPAD_5);
    }

    // A fresh press: the key was up the frame before.
    void Tap(unsigned frame, int key)
    {
        if (frame == lastPress + 1)
            return;
        Press(key);
        lastPress = frame;
    }

    // Tries ways to move for the next moments (run left or right for a while, now or a little later,
    // or stand, with or without a jump now or a little later) against where the homing eyes fly and
    // where the star shots strike, and takes the least hurtful one nearest the wanted x. A way taken
    // is kept unless another is clearly better, so the hero does not dither between two. Unless told
    // to plan always, answers false, pressing nothing, when standing still is safe.
    bool Dodge(unsigned frame, const namePlayer::Player& player, const nameEyeBoss::EyeBoss& boss, float wanted,
               bool mayJump = true, bool always = false)
    {
        const Plan stand{0, 0.0f, 0.0f, kNoJump};
        if (!always && Hurt(player, boss, stand) == 0.0f)
        {
            committed = false;
            return false;
        }
        Plan best = stand;
        float bestCost = Cost(player, boss, stand, wanted);
        const bool canJump = player.onGround || player.jumpCount < 2;
        for (int direction = -1; direction <= 1; ++direction)
            for (float runFrom : kRunStarts)
                for (float runFor : kRunTimes)
                    for (float jumpAt : kJumpTimes)
                        for (bool twice : {false, true})
                        {
                            if ((direction == 0 && (runFor != kRunTimes[0] || runFrom != 0.0f)) ||
                                (jumpAt != kNoJump && (!canJump || !mayJump)) || (twice && jumpAt == kNoJump))
                                continue;
                            const Plan plan{direction, runFrom, runFor, jumpAt, twice};
                            const float cost = Cost(player, boss, plan, wanted);
                            if (cost < bestCost)
                            {
                                bestCost = cost;
                                best = plan;
                            }
                        }
        if (committed)
        {
            const Plan rest = Remaining(frame);
            if (Cost(player, boss, rest, wanted) <= bestCost + kSwitchCost)
            {
                Follow(frame, player, rest);
                return true;
            }
        }
        committed = true;
        plan = best;
        planFrame = frame;
        Follow(frame, player, best);
        return true;
    }

    // The way taken, from this frame on.
    Plan Remaining(unsigned frame) const
    {
        const float gone = float(frame - planFrame) * kStep;
        Plan rest = plan;
        rest.runFrom = std::max(plan.runFrom - gone, 0.0f);
        rest.runFor = plan.runFor - std::max(gone - plan.runFrom, 0.0f);
        if (rest.runFor <= 0.0f)
            rest.direction = 0;
        rest.jumpAt = plan.jumpAt == kNoJump || plan.jumpAt < gone ? kNoJump : plan.jumpAt - gone;
        rest.twice = plan.twice && (rest.jumpAt != kNoJump || !secondJumpDone);
        return rest;
    }

    void Follow(unsigned frame, const namePlayer::Player& player, const Plan& way)
    {
        Walk(way.runFrom == 0.0f ? float(way.direction) * 10.0f : 0.0f);
        if (way.jumpAt != kNoJump && way.jumpAt < kStep)
        {
            Tap(frame, KEY_SPACE);
            secondJumpDone = false;
        }
        else if (way.twice && way.jumpAt == kNoJump && !player.onGround && player.jumpCount == 1 &&
                 player.velocity.y <= 0.0f && !secondJumpDone)
        {
            Tap(frame, KEY_SPACE);
            secondJumpDone = true;
        }
    }


    float Cost(const namePlayer::Player& player, const nameEyeBoss::EyeBoss& boss, const Plan& plan, float wanted) const
    {
        float endX = 0.0f;
        const float hurt = Hurt(player, boss, plan, &endX);
        // Waiting costs: a way that only starts later would be put off again every frame.
        const float cornered = std::max(kWallRoom - std::min(endX - nameCityLevels::kBossFightLeft,
                                                              nameCityLevels::kBossFightRight - endX), 0.0f);
        return hurt * kHurtWeight + std::fabs(endX - wanted) * kDistanceWeight + plan.runFrom * kWaitCost +
               (plan.jumpAt != kNoJump ? kJumpCost : 0.0f) + (boss.shotsRemaining > 0 && InState(boss, "StarShot") ? cornered * kWallCost : 0.0f);
    }

    // The damage the hero would take following the plan. The homing eyes are flown along with it,
    // steering after the hero as they do; the star shots strike where their markers came down.
    float Hurt(const namePlayer::Player& player, const nameEyeBoss::EyeBoss& boss, const Plan& plan,
               float* endX = nullptr) const
    {
        struct Flight
        {
            Vector3 at;
            Vector3 velocity;
            float flown;
            bool homing;
            bool landed;
            bool hit;
            const nameBullet::Bullet* bullet;
        };
        Flight flights[nameEyeBoss::kBulletPool];
        int flightCount = 0;
        for (const nameBullet::Bullet* bullet : boss.bullets)
            if (bullet != nullptr && !bullet->done && flightCount < nameEyeBoss::kBulletPool)
                flights[flightCount++] = Flight{bullet->position, bullet->velocity, bullet->deathTimer, bullet->workFlag,
                                                bullet->IsFlagSet(nameBullet::EYE_BULLET_FLAG::LANDED), false, bullet};

        const float ground = kRoofY + kFeetBelowCentre;
        const float gravity = gGameObjectManager.Gravity;
        float x = player.position.x;
        float y = player.position.y;
        bool airborne = !player.onGround;
        int jumps = player.onGround ? 0 : player.jumpCount;
        float rise = player.onGround ? 0.0f : player.velocity.y;
        // In the air the hero keeps going without a key held; on the roof it stops.
        float drift = player.onGround ? 0.0f : player.velocity.x;
        float hurt = 0.0f;
        const int steps = int(kLookAhead / kStep);
        for (int k = 1; k <= steps; ++k)
        {
            const float t = float(k) * kStep;
            const bool jumpNow = plan.jumpAt != kNoJump && t - kStep <= plan.jumpAt && plan.jumpAt < t;
            const bool againNow = plan.twice && airborne && jumps == 1 && rise <= 0.0f && t > plan.jumpAt;
            if ((jumpNow || againNow) && jumps < 2)
            {
                rise = player.jumpPower;
                airborne = true;
                ++jumps;
            }
            const bool running = plan.direction != 0 && t > plan.runFrom && t <= plan.runFrom + plan.runFor;
            const float across = running ? float(plan.direction) * kRunSpeed : (airborne ? drift : 0.0f);
            if (running)
                drift = across;
            x = std::min(std::max(x + across * kStep, nameCityLevels::kBossFightLeft), nameCityLevels::kBossFightRight);
            if (airborne)
            {
                rise += gravity * kStep;
                y += rise * kStep;
                if (y <= ground)
                {
                    y = ground;
                    airborne = false;
                    drift = 0.0f;
                    jumps = 0;
                }
            }
            const Vector3 hero(x, y, 0.0f);
            for (int i = 0; i < flightCount && t <= kBulletLookAhead; ++i)
            {
                Flight& flight = flights[i];
                if (flight.hit)
                    continue;
                Fly(flight.at, flight.velocity, flight.flown, flight.homing, flight.landed, *flight.bullet, hero);
                const float dx = flight.at.x - x;
                const float dy = flight.at.y - (y + kBodyOffsetY);
                if (flight.landed && dx * dx + dy * dy < kBulletTouch * kBulletTouch)
                {
                    flight.hit = true;
                    hurt += kBulletDamage;
                }
            }
            for (int i = 0; i < nameEyeBoss::kStarShots; ++i)
            {
                const float strike = StrikeIn(boss, i, frameNow);
                if (strike > t || (k > 1 && strike <= t - kStep))
                    continue;
                if (std::fabs(StrikeX(boss, i) - x) < kStarReach && y + kBodyOffsetY - kBodyRadius < kStarTop)
                    hurt += kStarDamage;
            }
        }
        if (endX != nullptr)
            *endX = x;
        return hurt;
    }

    // One step of a homing eye's flight after the hero at `hero`, as the eye steers itself: slow and
    // sinking up high, straight at the hero once down, straight on once close.
    static void Fly(Vector3& at, Vector3& velocity, float& flown, bool& homing, bool& landed,
                    const nameBullet::Bullet& bullet, const Vector3& hero)
    {
        flown += kStep;
        float speed = bullet.workValue[nameBullet::kHomingSpeed];
        const float top = bullet.workVector[1].x;
        const float floor = bullet.workVector[1].y;
        if (!landed)
        {
            speed = nameBullet::EyeSizeFactor(speed, nameBullet::EyeHeightFraction(at.y, top, floor));
            if (at.y < floor + kLandingHeight)
                landed = true;
        }
        if (homing)
        {
            const float dx = hero.x - at.x;
            const float dy = hero.y - at.y;
            if (landed && std::sqrt(dx * dx + dy * dy) < nameBullet::kHomingStopRange)
                homing = false;
            const Vector3 aim(hero.x, at.y + (landed ? dy : kDropAim), 0.0f);
            velocity = nameBullet::SteerTowards(at, velocity, aim, flown,
                                                bullet.workValue[nameBullet::kHomingTime], speed);
        }
        at.x += velocity.x * kStep;
        at.y += velocity.y * kStep;
    }

    // A landed homing eye can be cut down: in the air the hero's blow reaches all round, on the roof
    // only in front. Answers whether a blow was struck.
    bool StrikeBullet(unsigned frame, const namePlayer::Player& player, const nameEyeBoss::EyeBoss& boss)
    {
        const Vector3 at = player.position;
        for (const nameBullet::Bullet* bullet : boss.bullets)
        {
            if (bullet == nullptr || bullet->done || !bullet->IsFlagSet(nameBullet::EYE_BULLET_FLAG::LANDED))
                continue;
            const float dx = bullet->position.x - at.x;
            const float dy = bullet->position.y - (at.y + kBlowOffsetY);
            bool inReach = false;
            if (!player.onGround)
                inReach = dx * dx + dy * dy < kAirBlowReach * kAirBlowReach;
            else
            {
                const float ahead = dx * float(player.facing) - kSwordAhead;
                inReach = ahead * ahead + dy * dy < kSwordReach * kSwordReach;
            }
            if (inReach)
            {
                Tap(frame, KEY_NUMPAD_4);
                return true;
            }
        }
        return false;
    }

    static bool LandedBulletNear(const nameEyeBoss::EyeBoss& boss, const Vector3& at)
    {
        for (const nameBullet::Bullet* bullet : boss.bullets)
            if (bullet != nullptr && !bullet->done && bullet->IsFlagSet(nameBullet::EYE_BULLET_FLAG::LANDED) &&
                std::fabs(bullet->position.x - at.x) < kBulletWatch && std::fabs(bullet->position.y - at.y) < kBulletWatch)
                return true;
        return false;
    }

    // Seconds until star shot i strikes (a large number for one that is not on its way).
    float StrikeIn(const nameEyeBoss::EyeBoss& boss, int i, unsigned frame) const
    {
        const nameAnimationObj::AnimationObjClass* marker = boss.lockOnMarkers[i];
        if (marker == nullptr || marker->IsFlagSet(GAMEOBJ_FLAG::HIDDEN))
            return 1e9f;
        switch (boss.stars[i])
        {
        case nameEyeBoss::EyeBoss::Star::FLYING:
            return std::max(boss.flightTimers[i].duration - boss.flightTimers[i].elapsed, 0.0f) +
                   boss.lockTimers[i].duration + kStrikePlay;
        case nameEyeBoss::EyeBoss::Star::LOCKING:
            return std::max(boss.lockTimers[i].duration - boss.lockTimers[i].elapsed, 0.0f) + kStrikePlay;
        case nameEyeBoss::EyeBoss::Star::STRIKING:
            return std::max(kStrikePlay - float(frame - strikingSince[i]) * kStep, 0.0f);
        default:
            return 1e9f;
        }
    }

    // Notes when each star shot began its strike.
    void WatchStars(const nameEyeBoss::EyeBoss& boss, unsigned frame)
    {
        frameNow = frame;
        for (int i = 0; i < nameEyeBoss::kStarShots; ++i)
        {
            if (boss.stars[i] == nameEyeBoss::EyeBoss::Star::STRIKING && lastStars[i] != boss.stars[i])
                strikingSince[i] = frame;
            lastStars[i] = boss.stars[i];
        }
    }

    // Where a star shot strikes: a marker still flying is followed to the end of its flight.
    static float StrikeX(const nameEyeBoss::EyeBoss& boss, int i)
    {
        const nameAnimationObj::AnimationObjClass* marker = boss.lockOnMarkers[i];
        if (boss.stars[i] != nameEyeBoss::EyeBoss::Star::FLYING)
            return marker->position.x;
        const Timer& flight = boss.flightTimers[i];
        return marker->position.x + marker->velocity.x * std::max(flight.duration - flight.elapsed, 0.0f);
    }

    void Finale(const nameCityLevels::TrainProgress& progress)
    {
        Walk(0.0f);
        // The last slash in the cracked eye.
        if (progress.cutStage == 3 && progress.bossEntered == 3 && ++finaleFrames == kFinaleShotFrames)
            gEngine.replay.RequestShot("train-finale");
        for (const char* name : {"SPACEUP", "SPACEDOWN", "FIVEUP", "FIVEDOWN"})
        {
            if (!Shown(name))
                continue;
            if (!promptShot)
            {
                gEngine.replay.RequestShot("train-prompt");
                promptShot = true;
            }
            const bool jump = name[0] == 'S';
            Press(jump ? KEY_SPACE : KEY_NUMPAD_5);
        }
    }

    static bool Shown(const std::string& name)
    {
        for (const nameBaseObject::BaseObj* object : gGameObjectManager.AllObjects)
        {
            const auto* drawn = dynamic_cast<const nameGameObj::GameObj*>(object);
            if (drawn != nullptr && object->name == name && !drawn->IsFlagSet(GAMEOBJ_FLAG::HIDDEN))
                return true;
        }
        return false;
    }

    static void Walk(float dx)
    {
        Hold(KEY_D, dx > kReachedX);
        Hold(KEY_A, dx < -kReachedX);
    }

    static void Face(const namePlayer::Player& player, float dx)
    {
        Hold(KEY_D, dx >= 0.0f && player.facing < 0);
        Hold(KEY_A, dx < 0.0f && player.facing > 0);
    }

    static const nameEnemy::Enemy* NearestEnemy(const Vector3& at)
    {
        const nameEnemy::Enemy* nearest = nullptr;
        for (const nameEnemy::Enemy* enemy : nameCityLevels::TrainPool())
        {
            if (enemy->dead)
                continue;
            if (nearest == nullptr || std::fabs(enemy->position.x - at.x) < std::fabs(nearest->position.x - at.x))
                nearest = enemy;
        }
        return nearest;
    }

    unsigned chainStart = 0;
    bool committed = false;
    Plan plan{0, 0.0f, 0.0f, kNoJump};
    unsigned planFrame = 0;
    bool secondJumpDone = false;
    unsigned frameNow = 0;
    unsigned strikingSince[nameEyeBoss::kStarShots] = {};
    nameEyeBoss::EyeBoss::Star lastStars[nameEyeBoss::kStarShots] = {};
    unsigned lastPress = 0;
    int beamJumps = 0;
    bool wavesShot = false;
    bool fightShot = false;
    bool promptShot = false;
    unsigned finaleFrames = 0;
};

const bool registered =
    RegisterFight(GS_CITY_TRAIN, [] { return std::unique_ptr<BossFight>(std::make_unique<TrainFight>()); });
}
}
