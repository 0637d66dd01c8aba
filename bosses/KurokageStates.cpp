// KurokageSM: waiting with its hands out, blinking towards a distant hero and slamming, swiping at a
// close one, collapsing and rising again, and the last run at the arena's wall.
#include <cmath>

#include "bosses/Kurokage.h"
#include "engine/AnimationObj.h"
#include "engine/Camera.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/GameStateManager.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/SoundManager.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "platform/Random.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/PlayerSkill.h"
#include "player/SoulManager.h"

namespace nameKurokage
{
namespace
{
constexpr float kFacingPeriod = 1.5f;    // seconds between turns towards the hero
constexpr float kSmashAfter = 1.5f;      // seconds of the hero away before a blink
constexpr float kBlinkLongest = 2.0f;    // seconds
constexpr float kBlinkFadeTo = 0.2f;     // alpha
constexpr float kBlinkNear = 2.0f;       // units: close enough to slam
constexpr float kBlinkDashFrom = 5.0f;   // units: between these it glides at the dash speed
constexpr float kBlinkDashTo = 10.0f;
constexpr float kBlinkDashSpeed = 20.0f; // units per second
constexpr float kFlashStep = 0.01f;      // seconds
constexpr float kFlashLength = 0.1f;
constexpr float kFlashShiver = 0.3f;     // units
constexpr unsigned kHitTint = 0xFF7373;
constexpr unsigned kPlainColour = 0xFFFFFF;
constexpr float kLiftOntoHand = 1.5f;    // hand radii above a hand's centre
// The same numbers serve as an offset from the boss for the circles and as a world position for
// the props.
const Vector3 kParkedHands(100.0f, 100.0f, 0.0f);
const Vector3 kLeftHandOffset(-26.0f, -25.0f, 0.0f);
const Vector3 kRightHandOffset(26.0f, -25.0f, 0.0f);

constexpr int kSlamFrame = 20;           // the "punch" frame the hand comes down on
constexpr int kSwipeFrame = 9;           // the "swipe" frame the arm sweeps through
constexpr float kSlamPush = 50.0f;
constexpr float kSwipePush = 90.0f;
const Vector3 kSlamEffectRise(0.0f, 17.0f, 0.0f);
constexpr float kSlamShake = 30.0f;
constexpr float kSlamShakePeriod = 0.1f;
constexpr unsigned kSlamShakeSteps = 30;
constexpr float kSwipeShake = 10.0f;
constexpr float kSwipeShakePeriod = 0.05f;
constexpr unsigned kSwipeShakeSteps = 88;

constexpr float kFadeRate = 0.5f;        // alpha per second, out and back in
constexpr int kReviveDefeat = 3;         // the collapse that also drops a Revive soul
constexpr int kMostSouls = 3;

constexpr float kRunSpeed = 20.0f;       // units per second
constexpr float kWallX = 100.55f;
constexpr float kWallBreakX = 99.55f;
const Vector3 kWallDebris(100.55f, 60.55f, 0.0f);
constexpr float kBreakRotation = 0.8419469f; // radians
constexpr float kRunShake = 35.0f;
constexpr float kRunShakePeriod = 0.1f;
constexpr unsigned kRunShakeSteps = 30;
constexpr GameStateId kNextMap = GS_CITY_BOSS2;

constexpr SoundIndex kSwipeSound = 100;
constexpr SoundIndex kRiseSound = 123;
constexpr SoundIndex kCollapseSound = 124;
constexpr SoundIndex kSlamSound = 125;

float DeltaTime()
{
    return static_cast<float>(gTimeManager.deltaTime);
}

void Shake(float amplitude, float period, unsigned steps)
{
    if (Camera::Camera* camera = gGraphicsManager.camera)
        camera->StartShake(amplitude, period, steps, 0);
}

// The effect object exists for the whole fight; naming an animation and a play count of 1 sets it
// off again.
void PlayOnce(nameAnimationObj::AnimationObjClass* effect, const char* animation)
{
    if (!effect)
        return;
    effect->animationToPlay = animation;
    effect->playCount = 1;
}
}

void Kurokage::BuildStateMachine()
{
    using K = Kurokage;
    // The meshes join their groups before the machine that relies on their contacts is created.
    RegisterMeshes();
    stateMachine = gStateManager.CreateStateMachine(this);
    stateMachine->SetName("KurokageSM");
    auto* m = stateMachine;
    m->AddState("IdleState", &K::IdleEnter, &K::IdleUpdate, &K::ParkHands);
    m->AddState("BlinkState", &K::BlinkEnter, &K::BlinkUpdate, &K::BlinkExit);
    m->AddState("SmashState", &K::SmashEnter, &K::SmashUpdate, nullptr);
    m->AddState("SwipeState", &K::SwipeEnter, &K::SwipeUpdate, &K::SwipeExit);
    m->AddState("RecoveryState", &K::RecoveryEnter, &K::RecoveryUpdate, &K::RecoveryExit);
    m->AddState("RunAwayState", &K::RunAwayEnter, &K::RunAwayUpdate, nullptr);
    // The attacks and the collapse start from Idle and lead back to it, so a request raised during
    // one of them waits until it ends. RunAwayState has no transition out.
    auto* idle = m->GetState("IdleState");
    idle->AddTransition("RunAwayState", &K::IsRunningAway);
    idle->AddTransition("BlinkState", &K::WantsToSmash);
    idle->AddTransition("RecoveryState", &K::IsDown);
    idle->AddTransition("SwipeState", &K::WantsToSwipe);
    m->GetState("BlinkState")->AddTransition("SmashState", &K::IsSmashDue);
    m->GetState("SmashState")->AddTransition("IdleState", &K::IsAnimationFinished);
    m->GetState("SwipeState")->AddTransition("IdleState", &K::IsAnimationFinished);
    m->GetState("RecoveryState")->AddTransition("IdleState", &K::IsDown);
    m->SetInitialState("IdleState");
}

bool Kurokage::IsRunningAway()
{
    return runAway;
}

// Fleeing takes precedence: once runAway is set, neither a smash nor a swipe can start from Idle.
bool Kurokage::WantsToSmash()
{
    return smashRequest && !runAway;
}

// BlinkUpdate drops the request when the glide is over, and that is the signal to strike.
bool Kurokage::IsSmashDue()
{
    return !smashRequest;
}

// The flag serves two transitions. In Idle it means that health has run out and the collapse is
// due; in RecoveryState it means that the boss is fully back. RecoveryEnter and RecoveryExit clear
// it, since otherwise one meaning would be taken for the other and the state left at once.
bool Kurokage::IsDown()
{
    return recovering;
}

bool Kurokage::WantsToSwipe()
{
    return swipeRequest && !runAway;
}

// A null counter, as after ReleaseResources, counts as not finished.
bool Kurokage::IsAnimationFinished()
{
    return animLoopCount && *animLoopCount > 0;
}

// The limits are applied before the flash, so the shiver can put the boss up to 0.3 outside them
// until the next update. With updates of 0.016 seconds the flash toggles on each one and ends on
// the seventh, at 0.112 seconds.
void Kurokage::CommonUpdate()
{
    const float dt = DeltaTime();
    if (position.x < kLeftLimit)
        GetPosition()->x = kLeftLimit;
    else if (position.x > kRightLimit)
        GetPosition()->x = kRightLimit;
    if (!hitFlashOn)
        return;
    flashStepTime += dt;
    if (flashStepTime > kFlashStep)
    {
        flashStepTime = 0.0f;
        flashToggle = !flashToggle;
        colour = flashToggle ? kHitTint : kPlainColour;
        // The steps alternate in sign because flashToggle is kept between flashes, so the shiver
        // never adds up to more than 0.3 units.
        GetPosition()->x += flashToggle ? kFlashShiver : -kFlashShiver;
    }
    flashTotalTime += dt;
    if (flashTotalTime >= kFlashLength)
    {
        flashStepTime = flashTotalTime = 0.0f;
        hitFlashOn = false;
        colour = kPlainColour;
    }
}

void Kurokage::IdleEnter()
{
    gProcessManager.SetAnimation(this, "idle");
    // A hero caught inside a returning hand ends up standing on it.
    for (nameCollMesh::CollMesh_Circle* hand : {leftHand, rightHand})
    {
        if (namePlayer::Player* hero = PlayerIn(hand))
            hero->GetPosition()->y = hand->GetWorldPosition().y + kLiftOntoHand * hand->radius;
    }
    smashTimer = 0.0f;
    leftHand->offset = kLeftHandOffset;
    rightHand->offset = kRightHandOffset;
    // Comes after the offsets are restored, since the props are placed from the circles' world
    // positions.
    MoveHandProps();
}

// Contact with the body circle decides whether the hero counts as close. Away from it smashTimer
// runs, and contact resets it. The swipe countdown runs only during contact and is not reset when
// he leaves, so several short visits add up.
void Kurokage::IdleUpdate()
{
    const float dt = DeltaTime();
    if (facingTimer > kFacingPeriod)
    {
        FacePlayer();
        facingTimer = 0.0f;
    }
    facingTimer += dt;
    if (!PlayerIn(bodyCircle))
    {
        // The timer also runs during the intro, but the request waits for the intro to be over.
        if (gGameStateManager.bossIntroDone && smashTimer > kSmashAfter)
            smashRequest = true;
        smashTimer += dt;
    }
    else
    {
        smashTimer = 0.0f;
        swipeCountdown -= dt;
        if (swipeCountdown <= 0.0f)
            swipeRequest = true;
    }
    // No other state looks for zero health to start the collapse, so a boss beaten down during a
    // smash or swipe finishes it first.
    if (health <= 0.0f)
        recovering = true;
    CommonUpdate();
}

void Kurokage::ParkHands()
{
    // Out of the way while it attacks: the hands can neither be stood on nor hit.
    leftHand->offset = kParkedHands;
    rightHand->offset = kParkedHands;
    if (leftHandProp)
        *leftHandProp->GetPosition() = kParkedHands;
    if (rightHandProp)
        *rightHandProp->GetPosition() = kParkedHands;
}

void Kurokage::BlinkEnter()
{
    gProcessManager.SetAnimation(this, "idle");
    nameEnemyObj::BurstOnce(shadowEmitter);
    if (shadowEmitter)
        shadowEmitter->emitting = true;
    // From here until the next Idle the timer measures the blink instead of the hero's absence.
    smashTimer = 0.0f;
}

// Alpha falls by 1 per second, so the fade from 1 to about 0.2 takes 0.8 seconds. The speed
// normally equals the distance, which makes the glide slow down as it closes in. Without a hero
// the distance is 0 and the slam follows at once.
void Kurokage::BlinkUpdate()
{
    const float dt = DeltaTime();
    if (alpha > kBlinkFadeTo)
        alpha -= dt;
    const float dx = player ? player->position.x - position.x : 0.0f;
    velocity.x = dx;
    const float distance = std::fabs(dx);
    // At a distance of 30 the speed is 30, at 7 it is raised to 20, at 3 it is 3, and below 2 the
    // boss stops and the slam is due. Outside the band from 5 to 10, two seconds of blinking also
    // end the glide.
    if (distance > kBlinkDashFrom && distance < kBlinkDashTo)
        velocity.x = dx < 0.0f ? -kBlinkDashSpeed : kBlinkDashSpeed;
    else if (distance < kBlinkNear || smashTimer >= kBlinkLongest)
    {
        velocity.x = 0.0f;
        smashRequest = false;
    }
    smashTimer += dt;
    CommonUpdate();
}

void Kurokage::BlinkExit()
{
    alpha = 1.0f;
    nameEnemyObj::SwitchOff(shadowEmitter);
}

void Kurokage::SmashEnter()
{
    gProcessManager.SetAnimation(this, "punch");
    // The turn comes before the strike because it also moves handBox to the hero's side.
    // SmashUpdate does not turn again, so a hero who slips past can avoid the blow.
    FacePlayer();
    slamPlayed = false;
}

void Kurokage::SmashUpdate()
{
    if (frame == kSlamFrame)
    {
        HitPlayerFrom(handBox, kSlamPush);
        if (slamEffect)
        {
            const Vector3 at = handBox->GetWorldPosition();
            *slamEffect->GetPosition() = Vector3(at.x + kSlamEffectRise.x, at.y + kSlamEffectRise.y, 0.0f);
        }
        // The slam frame can last several updates, and slamPlayed limits the sound, effect and
        // shake to the first. They sit in the same block as the blow because a blow that lands
        // moves the frame on, so the next update may no longer find it.
        if (!slamPlayed)
        {
            gSoundManager.Play(kSlamSound);
            PlayOnce(slamEffect, "explode");
            Shake(kSlamShake, kSlamShakePeriod, kSlamShakeSteps);
            slamPlayed = true;
        }
    }
    CommonUpdate();
}

// There is no turn here, as the swipe strikes with wideBox, which is centred on the boss and
// reaches equally far to both sides.
void Kurokage::SwipeEnter()
{
    gProcessManager.SetAnimation(this, "swipe");
    slamPlayed = false;
}

void Kurokage::SwipeUpdate()
{
    if (frame == kSwipeFrame)
    {
        HitPlayerFrom(wideBox, kSwipePush);
        if (!slamPlayed)
        {
            gSoundManager.Play(kSwipeSound);
            Shake(kSwipeShake, kSwipeShakePeriod, kSwipeShakeSteps);
            slamPlayed = true;
        }
    }
    CommonUpdate();
}

void Kurokage::SwipeExit()
{
    swipeRequest = false;
    // The next swipe comes after 1 to 2 seconds of contact; a draw of half kRandomMax gives 1.5.
    swipeCountdown = 1.0f + static_cast<float>(platform::Random15()) / platform::kRandomMax;
}

// Clearing recovering here is what keeps the boss down, as the same flag would otherwise lead
// straight back to Idle.
void Kurokage::RecoveryEnter()
{
    gSoundManager.Play(kCollapseSound);
    gProcessManager.SetAnimation(this, "death");
    ++defeats;
    alpha = 1.0f;
    colour = kPlainColour;
    recovering = false;
    risingStarted = false;
    // The test is for equality, so later collapses do not give this soul again.
    if (defeats == kReviveDefeat)
        gSoulManager.GetSoul(SoulType::REVIVE, &position);
    // A draw of 7 gives 7 % 3 + 1 = 2 souls. This is an upper limit, as the loop stops at the
    // first draw that yields NONE.
    soulsDropped = platform::Random15() % kMostSouls + 1;
    for (int i = 0; i < soulsDropped; ++i)
    {
        const int type = gPlayerData.DrawSoulDrop(name);
        if (type == SoulType::NONE)
            break;
        gSoulManager.GetSoul(type, &position);
    }
}

// While health is at or below zero the boss fades by half per second, 2 seconds from full to gone.
// Once health is raised from outside it fades back in at the same rate from wherever it was, so
// from 0.4 it takes 1.2 seconds. If it is beaten down again while rising, it fades once more, and
// the next rise does not replay the animation or sound.
void Kurokage::RecoveryUpdate()
{
    const float dt = DeltaTime();
    if (alpha > 0.0f && health <= 0.0f)
        alpha -= kFadeRate * dt;
    // Raised before it has faded at all, it still gets up (else it would never leave the collapse).
    if (health > 0.0f && (alpha < 1.0f || !risingStarted))
    {
        if (!risingStarted)
        {
            gProcessManager.SetAnimation(this, "recovering");
            gSoundManager.Play(kRiseSound);
            risingStarted = true;
        }
        alpha += kFadeRate * dt;
        if (alpha >= 1.0f)
        {
            alpha = 1.0f;
            recovering = true;
        }
    }
    CommonUpdate();
}

// Health is set to full whatever amount it was raised with. Clearing recovering keeps Idle from
// starting another collapse immediately.
void Kurokage::RecoveryExit()
{
    health = kFullHealth;
    recovering = false;
}

void Kurokage::RunAwayEnter()
{
    gProcessManager.SetAnimation(this, "idle");
    nameEnemyObj::BurstOnce(shadowEmitter);
    if (shadowEmitter)
        shadowEmitter->emitting = true;
    slamPlayed = false;
    velocity.x = kRunSpeed;
    facingTimer = 0.0f;
    SetFlag(FLIP, false);
    Shake(kRunShake, kRunShakePeriod, kRunShakeSteps);
}

// CommonUpdate is left out on purpose here, as its right limit of 90 would hold the boss short of
// the wall. It runs until x passes 99.55, then stops and swipes once.
void Kurokage::RunAwayUpdate()
{
    if (kWallX - position.x >= 1.0f)
    {
        velocity.x = kRunSpeed;
        return;
    }
    if (position.x <= kWallBreakX || !runAway)
        return;
    velocity.x = 0.0f;
    const auto process = gProcessManager.animations.find(this);
    // The animation is set only when it is not already the swipe; setting it on every update would
    // keep restarting it, and the frame that breaks the wall would not be reached.
    if (process == gProcessManager.animations.end() || process->second.name != "swipe")
        gProcessManager.SetAnimation(this, "swipe");
    if (frame == kSwipeFrame && !slamPlayed)
    {
        Shake(kRunShake, kRunShakePeriod, kRunShakeSteps);
        if (breakEmitter)
        {
            // Detached first, so that the debris stays at the wall instead of following the boss.
            breakEmitter->attachedObject = nullptr;
            breakEmitter->MoveTo(kWallDebris);
            breakEmitter->emitting = true;
            breakEmitter->Emit();
        }
        if (slamEffect)
        {
            *slamEffect->GetPosition() = position;
            slamEffect->rotation = kBreakRotation;
            PlayOnce(slamEffect, "explode");
        }
        gSceneManager.FadeToState(kNextMap, 0.0f, nameSceneManager::StateFadeCause::BossDefeat);
        slamPlayed = true;
    }
    // Dropping runAway makes the check above return early from now on, so the swipe is not started
    // again while the fade runs.
    if (IsAnimationFinished())
        runAway = false;
}
}
