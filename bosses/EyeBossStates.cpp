// EyeBossSM: hovering after its companion or the hero while the request clocks run, and the three
// attacks: the flight arc with its volley of homing eyes, the laser from the right of the view, the
// six star shots; and, in the arena, the flight away once its health is low.
#include <cmath>

#include "bosses/EyeBoss.h"
#include "bosses/Kurokage.h"
#include "enemies/Bullet.h"
#include "engine/AnimationObj.h"
#include "engine/Camera.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/Props.h"
#include "engine/SoundManager.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"
#include "platform/Random.h"
#include "player/Player.h"

namespace nameEyeBoss
{
namespace
{
// Request clocks restart at random within these, in seconds.
constexpr float kStarRestartLow = 0.0f, kStarRestartHigh = 10.0f;
constexpr float kLaserRestartLow = 5.0f, kLaserRestartHigh = 10.0f;
constexpr float kShootRestartLow = 0.0f, kShootRestartHigh = 5.0f;
constexpr float kReviveRestartLow = 0.0f, kReviveRestartHigh = 5.0f;

constexpr float kArcStartRight = 5.4977875f; // 7pi/4: the lower right of the ellipse
constexpr float kArcStartLeft = 3.926991f;   // 5pi/4: the lower left
constexpr float kArcHalfWidth = 10.0f;
constexpr float kArcHalfHeight = 5.0f;
// A third of a turn per second. From either start to the top is 3pi/4, so the climb takes 1.125 s,
// and the way down to the far end takes the same.
constexpr float kArcSpeed = 2.0943952f;      // radians per second
constexpr float kTwoPi = 6.2831853f;
constexpr float kArcTop = 1.5707964f;        // pi/2
constexpr float kArcTopLow = 1.5271631f;     // pi/2 -+ 0.0436: the top's window
constexpr float kArcTopHigh = 1.6144296f;
constexpr float kArcEndWindow = 0.043633234f;
constexpr float kShrinkAtTop = 0.75f;        // of the eye's size lost at the top of the arc
constexpr float kEyeLowGap = 0.5f;           // the eye particles' low scale below their high one
constexpr float kArcZoom = 80.0f;
constexpr float kNormalZoom = 60.0f;

constexpr int kVolley = 4;
// Tested together with the shot count in IsVolleyOver, so the state lasts more than 8 s even when
// the fourth shot left long before.
constexpr float kVolleyLongest = 8.0f;       // seconds in ShootBullet before it flies down
constexpr float kDimmed = 0.3f;

const Vector3 kLaserFromCamera(25.0f, 0.0f, 0.0f); // x right of the camera; y above the floor
constexpr float kLaserAboveFloor = 5.0f;
// The product comes to -134.4: LaserUpdate places the beam effect that far left of the eye and 1
// unit above it.
const Vector3 kBeamShift(-0.48f * 4.0f * 70.0f, 1.0f, 0.0f);
constexpr float kLaserDamage = 30.0f;
const Vector3 kLaserPush(-30.0f, 10.0f, 0.0f);

constexpr float kStarGround = -22.9f;        // where the markers come to rest
constexpr float kStarFlightRate = 2.0f;      // 1 / the marker's 0.5 s flight
const Vector3 kEyeShotRise(0.0f, 10.5f, 0.0f);
constexpr float kStarDamage = 10.0f;
const Vector3 kStarPush(0.0f, 20.0f, 0.0f);
// The star shots' bounds with the arena's companion, and on the train.
constexpr float kStarLowWithCompanion = -35.0f, kStarHighWithCompanion = 95.0f;
constexpr float kStarLowAlone = -20.0f, kStarHighAlone = 50.0f;

const Vector3 kFleeTo(86.55f, 1.43f, 0.0f);
constexpr float kFleeSpeed = 20.0f;          // units per second
constexpr float kSlowMotionEnds = 2.5f;      // real seconds into the flight
constexpr float kEpsilon = 1.1920929e-7f;

constexpr SoundIndex kLaserSound = 120;
constexpr SoundIndex kStarSound = 121;

float DeltaTime()
{
    return static_cast<float>(gTimeManager.deltaTime);
}

float RandomIn(float low, float high)
{
    return low + static_cast<float>(platform::Random15()) / (platform::kRandomMax / (high - low));
}

bool HasRunOut(const Timer& timer)
{
    return timer.elapsed >= timer.duration;
}

void SetPupilAlpha(namePropsClass::PropsClass* pupil, float alpha)
{
    if (pupil)
        pupil->alpha = alpha;
}

void RestartTimer(Timer& timer)
{
    gTimeManager.StopTimer(&timer);
    gTimeManager.StartTimer(&timer);
}

Camera::Camera* TheCamera()
{
    return gGraphicsManager.camera;
}

// Whether one step along the flight arc, from previous by step radians (signed, less than a turn),
// passed over target or ended on it; angles in [0, 2pi]. A long frame steps right over the narrow
// windows of the top and the end, and the eye would fly round and round: the crossing still counts.
bool ArcPassed(float previous, float step, float target)
{
    // Distance to the target measured in the direction of travel. From 1.50 by +0.10, the top at
    // 1.5708 is 0.0708 ahead, so it counts as passed. A target just behind comes out negative,
    // becomes nearly a full turn and fails. The same addition carries a step across the 0/2pi
    // seam: from 6.20 by +0.20, a target of 0.10 is 0.183 ahead.
    float ahead = step >= 0.0f ? target - previous : previous - target;
    if (ahead < 0.0f)
        ahead += kTwoPi;
    return ahead <= std::fabs(step);
}
}

// IdleState is the hub. The volley goes FlyUp, ShootBullet, FlyDown and back to it, while the star
// shots and the laser each return straight to it. RunAway is given no transition out, so once
// entered the machine stays there.
void EyeBoss::BuildStateMachine()
{
    using E = EyeBoss;
    // Meshes come before the machine because LaserUpdate uses laserBox without testing it for
    // null.
    RegisterMeshes();
    stateMachine = gStateManager.CreateStateMachine(this);
    stateMachine->SetName("EyeBossSM");
    auto* m = stateMachine;
    m->AddState("IdleState", &E::IdleEnter, &E::IdleUpdate, &E::IdleExit);
    m->AddState("FlyUp", &E::FlyUpEnter, &E::ArcUpdate, &E::FlyUpExit);
    m->AddState("FlyDown", &E::FlyDownEnter, &E::ArcUpdate, &E::FlyDownExit);
    m->AddState("ShootBullet", &E::ShootBulletEnter, &E::ShootBulletUpdate, &E::ShootBulletExit);
    m->AddState("RunAway", &E::RunAwayEnter, &E::RunAwayUpdate, nullptr);
    m->AddState("StarShot", &E::StarShotEnter, &E::StarShotUpdate, &E::StarShotExit);
    m->AddState("MoveState", nullptr, nullptr, nullptr);
    m->AddState("LaserState", &E::LaserEnter, &E::LaserUpdate, &E::LaserExit);
    auto* idle = m->GetState("IdleState");
    // Several requests can be up at once. Each attack clears its own flag when it ends, so a
    // request that was passed over stays set and is served on a later return to idle.
    idle->AddTransition("FlyUp", &E::WantsToShoot);
    idle->AddTransition("StarShot", &E::WantsStarShot);
    m->GetState("FlyUp")->AddTransition("ShootBullet", &E::IsAtArcTop);
    m->GetState("ShootBullet")->AddTransition("FlyDown", &E::IsVolleyOver);
    m->GetState("StarShot")->AddTransition("IdleState", &E::AreStarsOver);
    m->GetState("FlyDown")->AddTransition("IdleState", &E::IsAtArcEnd);
    idle->AddTransition("LaserState", &E::WantsLaser);
    m->GetState("LaserState")->AddTransition("IdleState", &E::HasLaserFired);
    idle->AddTransition("RunAway", &E::WantsToFlee);
    m->SetInitialState("IdleState");
}

bool EyeBoss::WantsToShoot()
{
    return shootRequest;
}

bool EyeBoss::WantsStarShot()
{
    return starShotRequest;
}

bool EyeBoss::IsAtArcTop()
{
    return (arcAngle > kArcTopLow && arcAngle < kArcTopHigh) || ArcPassed(arcPreviousAngle, arcStep, kArcTop);
}

bool EyeBoss::IsVolleyOver()
{
    // Both conditions must hold. With a slow shotTimer the volley still fires all its shots and
    // the state runs past eight seconds.
    return shootStateTime > kVolleyLongest && shotsRemaining <= 0;
}

bool EyeBoss::AreStarsOver()
{
    // The count reaches zero when the sixth star is launched, not when it lands. That same update
    // shows the last marker, which stays visible until its strike, so the state can't end between
    // launch and strike.
    return shotsRemaining <= 0 && lockOnMarkers[kStarShots - 1] &&
           lockOnMarkers[kStarShots - 1]->IsFlagSet(HIDDEN);
}

bool EyeBoss::IsAtArcEnd()
{
    // A plain difference is enough here: both possible ends, 5pi/4 and 7pi/4, lie far from the
    // seam where the angle wraps.
    return std::fabs(arcAngle - arcTargetAngle) < kArcEndWindow || ArcPassed(arcPreviousAngle, arcStep, arcTargetAngle);
}

bool EyeBoss::WantsLaser()
{
    return laserRequest;
}

bool EyeBoss::HasLaserFired()
{
    // The blend mode doubles as the signal that the beam has left: LaserEnter sets it to ADDICTIVE
    // and LaserUpdate puts it back to 0 on firing. The loop count must also be non-zero before the
    // eye goes back to idle.
    return eyeEmitter && eyeEmitter->config.BlendMode == 0 && animLoopCount && *animLoopCount != 0;
}

bool EyeBoss::WantsToFlee()
{
    // Strictly below 40 % of 3500, so at exactly 1400 health it still fights.
    return arenaMode && HealthFraction() < kFleeFrom;
}

void EyeBoss::IdleEnter()
{
    // FlyUpEnter hides the pupil and FlyDownExit leaves it hidden, so this is what brings it back
    // after a flight.
    SetPupilAlpha(pupil, 1.0f);
}

void EyeBoss::IdleUpdate()
{
    const float dt = DeltaTime();
    const float fraction = HealthFraction();
    starShotRequestTimer += dt;
    // The clock runs even while health is too high for this attack. If it has already passed the
    // period when health drops below 2625, the first star shot is requested at once.
    if (starShotRequestTimer > attackPeriod && (fraction < kStarShotFrom || !arenaMode))
    {
        starShotRequest = true;
        // Restarting part-way makes the gaps uneven. With a period of 20 and a restart at 7, the
        // next request comes after 13 more seconds of idling; with a period of 10 and a restart
        // near 10, it comes almost immediately.
        starShotRequestTimer = RandomIn(kStarRestartLow, kStarRestartHigh);
    }
    laserRequestTimer += dt;
    if (laserRequestTimer > attackPeriod && (fraction < kLaserFrom || !arenaMode))
    {
        laserRequest = true;
        laserRequestTimer = RandomIn(kLaserRestartLow, kLaserRestartHigh);
    }
    shootRequestTimer += dt;
    if (shootRequestTimer > attackPeriod)
    {
        // No health condition here, so the volley is available from the start. TakeDamage refuses
        // hits from this moment, while the eye is still hovering, until ShootBulletExit clears the
        // flag.
        shootRequest = true;
        shootRequestTimer = RandomIn(kShootRestartLow, kShootRestartHigh);
    }
    if (companion && companion->health <= 0.0f)
    {
        // With Kurokage down it drifts home and, one period later, raises it where it hovers.
        reviveTimer += dt;
        if (reviveTimer >= attackPeriod)
        {
            companion->GetPosition()->x = position.x;
            if (companion->health <= 0.0f)
                companion->health = 1.0f;
            reviveTimer = RandomIn(kReviveRestartLow, kReviveRestartHigh);
        }
        // The velocity is the remaining distance itself, so the eye moves at 10 units per second
        // when 10 units away and slows as it closes in. The hover below follows its target the
        // same way.
        velocity = Vector3(homePoint.x - position.x, homePoint.y - position.y, homePoint.z - position.z);
    }
    else
    {
        velocity.y = homePoint.y - position.y;
        if (companion)
            velocity.x = companion->position.x - position.x;
        else if (player)
            velocity.x = player->position.x - position.x;
    }
    CommonUpdate();
}

void EyeBoss::IdleExit()
{
    // Cleared so the chase speed doesn't carry into the next state; the laser, for one, sets a
    // position but no velocity.
    velocity = Vector3();
    const float fraction = HealthFraction();
    // At most one step per exit. If health falls from 85 % to 45 % during a single hover, this
    // exit gives 15 and the next one gives 10. The damage factor follows the period, so hits also
    // start to count for less here.
    if (attackPeriod > 15.0f && fraction < kPeriod15From)
        attackPeriod = 15.0f;
    else if (attackPeriod > 10.0f && fraction < kPeriod10From)
        attackPeriod = 10.0f;
}

void EyeBoss::FlyUpEnter()
{
    // In flight the eye's own sprite stands in for the particle cloud, which ClearEye removes
    // below. FlyDownExit swaps them back.
    alpha = 1.0f;
    // The eye crosses over towards the hero's side. With him to the right it starts at the lower
    // left and turns clockwise over the top to the lower right.
    arcDirection = (player && player->position.x > position.x) ? -1.0f : 1.0f;
    arcAngle = arcDirection > 0.0f ? kArcStartRight : kArcStartLeft;
    arcTargetAngle = arcDirection > 0.0f ? kArcStartLeft : kArcStartRight;
    // The centre is worked back from the current position, so the flight starts without a jump.
    // From (0, 10) at the lower left, the centre is (7.07, 13.54), the top is at 18.54, and the
    // flight ends at (14.14, 10), level with its start.
    arcCentre = Vector3(position.x - kArcHalfWidth * std::cos(arcAngle),
                        position.y - kArcHalfHeight * std::sin(arcAngle), position.z);
    arcTop = arcCentre.y + kArcHalfHeight;
    arcBottom = arcCentre.y + kArcHalfHeight * std::sin(arcTargetAngle);
    SetPupilAlpha(pupil, 0.0f);
    ClearEye();
    if (Camera::Camera* camera = TheCamera())
        camera->targetZoom = kArcZoom;
    velocity = Vector3();
}

void EyeBoss::ArcUpdate()
{
    MoveOnArc();
    TrackPupil();
}

void EyeBoss::MoveOnArc()
{
    const float dt = static_cast<float>(gTimeManager.deltaTime);
    // Kept before the step is added: IsAtArcTop and IsAtArcEnd need where the step began as well
    // as its length to notice a crossing.
    arcPreviousAngle = arcAngle;
    arcStep = arcDirection * kArcSpeed * dt;
    arcAngle += arcStep;
    *GetPosition() = Vector3(arcCentre.x + kArcHalfWidth * std::cos(arcAngle),
                             arcCentre.y + kArcHalfHeight * std::sin(arcAngle), 0.0f);
    // Full size at the bottom, 0.625 halfway up and 0.25 at the top. It is worked out after the
    // move so size and height belong to the same frame.
    const float shrink = 1.0f - kShrinkAtTop * ArcFraction();
    if (pupil)
    {
        *pupil->GetScale() = Vector3(pupilScale.x * shrink, pupilScale.y * shrink, pupilScale.z * shrink);
        pupil->SetFlag(DIRTY, true);
    }
    const float size = eyeScale * shrink;
    *GetScale() = Vector3(size, size, 0.0f);
    if (eyeEmitter)
    {
        eyeEmitter->config.ScaleHigh = size;
        eyeEmitter->config.ScaleLow = size - kEyeLowGap;
    }
    // Every flight crosses the seam once, on the way up or on the way down. ArcPassed and the
    // window tests expect angles within one turn; a single correction is enough while a step is
    // shorter than that.
    if (arcAngle < 0.0f)
        arcAngle += kTwoPi;
    else if (arcAngle > kTwoPi)
        arcAngle -= kTwoPi;
}

void EyeBoss::FlyUpExit()
{
    if (!eyeEmitter)
        return;
    // The small size is set before the burst, so the cloud that returns for the volley matches the
    // eye at the top of the arc.
    eyeEmitter->config.ScaleHigh = eyeScale * (1.0f - kShrinkAtTop * ArcFraction());
    eyeEmitter->config.ScaleLow = eyeEmitter->config.ScaleHigh - kEyeLowGap;
    BurstEye();
}

void EyeBoss::ShootBulletEnter()
{
    shotsRemaining = kVolley;
    // The first shot waits a full timer length after arrival, as do the ones after it.
    RestartTimer(shotTimer);
    if (eyeEmitter)
        eyeEmitter->config.BlendMode = BLEND_TYPE::ADDICTIVE;
    DimLevel(true);
}

void EyeBoss::ShootBulletUpdate()
{
    TrackPupil();
    if (shotsRemaining > 0 && HasRunOut(shotTimer))
    {
        // LaserEnter takes the beam's height from this. Keeping the minimum means a hero caught in
        // mid-jump doesn't raise it.
        if (player)
            floorHeight = std::min(floorHeight, player->position.y);
        RestartTimer(shotTimer);
        FireNextBullet();
        // Counted down whether or not a bullet left, so a busy pool costs a shot instead of
        // holding the eye at the top.
        --shotsRemaining;
    }
    shootStateTime += DeltaTime();
}

void EyeBoss::ShootBulletExit()
{
    shootStateTime = 0.0f;
    gTimeManager.StopTimer(&shotTimer);
    if (eyeEmitter)
        eyeEmitter->config.BlendMode = 0;
    DimLevel(false);
    // Cleared here and not at take-off, which keeps the eye immune through the climb and the
    // volley. It can be hurt again on the way down.
    shootRequest = false;
}

void EyeBoss::FlyDownEnter()
{
    ClearEye();
}

void EyeBoss::FlyDownExit()
{
    alpha = 0.0f;
    if (eyeEmitter)
    {
        // Set outright, because the end test may stop the flight slightly off the bottom, where
        // the shrink isn't exactly 1.
        eyeEmitter->config.ScaleHigh = eyeScale;
        eyeEmitter->config.ScaleLow = eyeScale - kEyeLowGap;
    }
    BurstEye();
    if (pupil)
    {
        *pupil->GetScale() = pupilScale;
        pupil->SetFlag(DIRTY, true);
    }
    *GetScale() = Vector3(eyeScale, eyeScale, 0.0f);
    if (Camera::Camera* camera = TheCamera())
        camera->targetZoom = kNormalZoom;
}

void EyeBoss::LaserEnter()
{
    if (beamEffect)
        beamEffect->SetFlag(FLIP, true);
    if (eyeEmitter)
    {
        // The old cloud is removed before the eye jumps to the right of the view, so none of it
        // stays behind at the hover point.
        eyeEmitter->KillAll();
        eyeEmitter->SkipDeadParticles();
    }
    BurstEye();
    const float cameraX = TheCamera() ? TheCamera()->position.x : position.x;
    *GetPosition() = Vector3(cameraX + kLaserFromCamera.x, floorHeight + kLaserAboveFloor, 0.0f);
    if (eyeEmitter)
        eyeEmitter->config.BlendMode = BLEND_TYPE::ADDICTIVE;
    SetPupilAlpha(pupil, 0.0f);
    DimLevel(true);
    laserActive = true;
    RestartTimer(laserChargeTimer);
}

void EyeBoss::LaserUpdate()
{
    // Fires once, when the charge is full.
    if (laserActive && HasRunOut(laserChargeTimer))
    {
        gSoundManager.Play(kLaserSound);
        if (eyeEmitter)
            eyeEmitter->config.BlendMode = 0;
        SetPupilAlpha(pupil, 1.0f);
        DimLevel(false);
        // The charge timer isn't restarted, so HasRunOut stays true on later frames; this flag is
        // what prevents a second shot.
        laserActive = false;
        if (beamEffect)
        {
            *beamEffect->GetPosition() =
                Vector3(position.x + kBeamShift.x, position.y + kBeamShift.y, position.z);
            beamEffect->animationToPlay = "fastBeam";
            beamEffect->playCount = 1;
        }
        // Tested once, in the frame of firing. Walking into the beam while its animation still
        // plays does no damage.
        if (laserBox->IsCollidingWith("Vesker", COLLISION_GROUP::ENEMY_ATTACK))
            HurtPlayer(kLaserDamage, kLaserPush);
    }
    TrackPupil();
}

void EyeBoss::LaserExit()
{
    gTimeManager.StopTimer(&laserChargeTimer);
    laserRequest = false;
}

void EyeBoss::StarShotEnter()
{
    shotsRemaining = kStarShots;
    RestartTimer(starStepTimer);
    shotIndex = 0;
    if (eyeEmitter)
        eyeEmitter->config.BlendMode = BLEND_TYPE::ADDICTIVE;
    SetPupilAlpha(pupil, 0.0f);
    DimLevel(true);
}

void EyeBoss::StarShotUpdate()
{
    CommonUpdate();
    TrackPupil();
    // One star leaves per run of starStepTimer. The index also guards the six-element arrays,
    // since shotsRemaining is shared with the bullet volley.
    if (shotsRemaining > 0 && HasRunOut(starStepTimer) && shotIndex < static_cast<unsigned>(kStarShots))
    {
        const unsigned i = shotIndex;
        RestartTimer(starStepTimer);
        RestartTimer(flightTimers[i]);
        const float low = companion ? kStarLowWithCompanion : kStarLowAlone;
        const float high = companion ? kStarHighWithCompanion : kStarHighAlone;
        // With the companion's bounds and the hero at x = 80, a random shot falls between 40 and
        // 95, as the upper end of 120 is cut.
        const float targetX = StarTargetX(player ? player->position.x : position.x, static_cast<int>(i), low, high);
        stars[i] = Star::FLYING;
        *eyeShots[i]->GetPosition() = position;
        nameAnimationObj::AnimationObjClass* marker = lockOnMarkers[i];
        *marker->GetPosition() = position;
        // Twice the distance per second covers it in half a second. From (10, 10) to x = 30 the
        // velocity is (40, -65.8), which ends at (30, -22.9).
        marker->velocity = Vector3((targetX - position.x) * kStarFlightRate, (kStarGround - position.y) * kStarFlightRate,
                                   (0.0f - position.z) * kStarFlightRate);
        marker->SetFlag(HIDDEN, false);
        --shotsRemaining;
        ++shotIndex;
    }
    // Stars already launched advance independently, so one can strike while another is still
    // flying. The else-if chain moves each by at most one phase per frame.
    for (unsigned i = 0; i < shotIndex && i < static_cast<unsigned>(kStarShots); ++i)
    {
        nameAnimationObj::AnimationObjClass* marker = lockOnMarkers[i];
        nameAnimationObj::AnimationObjClass* shot = eyeShots[i];
        if (stars[i] == Star::FLYING && HasRunOut(flightTimers[i]))
        {
            stars[i] = Star::LOCKING;
            RestartTimer(lockTimers[i]);
            // The marker stops where it is, without being snapped to its target. The lock-on
            // emitter and the eye shot are then placed from its actual position, so they line up
            // even after a long frame.
            marker->velocity = Vector3();
            if (Emitter* lockOn = lockOnEmitters[i])
            {
                lockOn->MoveTo(marker->position);
                lockOn->emitting = true;
                lockOn->Emit();
            }
            *shot->GetPosition() = Vector3(marker->position.x + kEyeShotRise.x, marker->position.y + kEyeShotRise.y,
                                           marker->position.z);
        }
        else if (stars[i] == Star::LOCKING && HasRunOut(lockTimers[i]) && !marker->IsFlagSet(HIDDEN))
        {
            shot->animationToPlay = "shoot";
            shot->playCount = 1;
            gSoundManager.Play(kStarSound);
            stars[i] = Star::STRIKING;
        }
        else if (stars[i] == Star::STRIKING && shot->playCount == 0)
        {
            // The effect's "shoot" has played to its end: the strike lands now.
            if (eyeShotBoxes[i] && eyeShotBoxes[i]->IsCollidingWith("Vesker", COLLISION_GROUP::ENEMY_ATTACK))
                HurtPlayer(kStarDamage, kStarPush);
            // On the sixth star, hiding the marker is also what lets AreStarsOver end the state.
            marker->SetFlag(HIDDEN, true);
            nameEnemyObj::SwitchOff(lockOnEmitters[i]);
            stars[i] = Star::IDLE;
        }
    }
}

void EyeBoss::StarShotExit()
{
    starShotRequest = false;
    if (eyeEmitter)
        eyeEmitter->config.BlendMode = 0;
    SetPupilAlpha(pupil, 1.0f);
    DimLevel(false);
    laserActive = false;
}

void EyeBoss::RunAwayEnter()
{
    if (companion)
    {
        if (Camera::Camera* camera = TheCamera())
            camera->Follow(companion);
        // A fallen Kurokage is raised with 1 health beside the eye, because the escape and the
        // camera both depend on it.
        if (companion->health <= 0.0f)
        {
            companion->GetPosition()->x = position.x;
            companion->health = 1.0f;
        }
        companion->runAway = true;
    }
    if (player)
        player->frozen = true;
    if (eyeEmitter)
        eyeEmitter->config.BlendMode = BLEND_TYPE::ADDICTIVE;
    BurstEye();
    SetPupilAlpha(pupil, 0.0f);
}

void EyeBoss::RunAwayUpdate()
{
    if (runAwayTime > kSlowMotionEnds)
    {
        // Setting the target along with the current scale keeps the time from easing back into
        // slow motion. This repeats every frame from here on, so normal speed is held for the rest
        // of the flight.
        gTimeManager.timeScale = gTimeManager.targetTimeScale = 1.0f;
        gTimeManager.scaleResetArmed = false;
        gTimeManager.scaleResetHeld = false;
    }
    // Counted in real time, since slowed time would stretch the wait: at a quarter speed, 2.5
    // scaled seconds would last 10 real ones.
    runAwayTime += static_cast<float>(gTimeManager.realDeltaTime);
    const float dx = kFleeTo.x - position.x;
    const float dy = kFleeTo.y - position.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The direction is scaled to a fixed speed: with 40 to go in x and -30 in y, the length is 50
    // and the velocity (16, -12). On the target itself the length is zero, and the test avoids
    // dividing by it.
    velocity = length > kEpsilon ? Vector3(dx / length * kFleeSpeed, dy / length * kFleeSpeed, 0.0f) : Vector3();
    CommonUpdate();
}
}
