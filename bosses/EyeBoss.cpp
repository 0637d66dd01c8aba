/*
 * Builds a flying eye boss with its beam, star shots, lock-on markers, pupil and pool of homing
 * bullets, and carries the behaviour its attacks share. At rest the eye is a ring of particles
 * over a transparent sprite; a hit swaps the ring for the tinted sprite, and CommonUpdate swaps
 * them back when the flash ends. The vertical arc between arcBottom and arcTop feeds both the
 * pupil's reach and the homing shots. Free and the destructor go through one release routine that
 * can run twice.
 */
#include "bosses/EyeBoss.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bosses/BossHealthBar.h"
#include "bosses/BossLists.h"
#include "bosses/Kurokage.h"
#include "data/ParticleFile.h"
#include "data/TypeRecords.h"
#include "enemies/Bullet.h"
#include "enemies/EyeHomingBullet.h"
#include "engine/AnimationObj.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/GameObjectManager.h"
#include "engine/GameStateManager.h"
#include "engine/ObjectInfo.h"
#include "engine/ObjectLists.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "platform/Random.h"
#include "player/Player.h"

namespace nameEyeBoss
{
namespace
{
constexpr const char* kName = "EyeMonster";
constexpr int kLayer = 4;
constexpr float kScale = 11.5f;
constexpr float kHurtRadius = 5.0f;
const Vector3 kCompanionStart(15.3733f, 0.0f, 0.0f);
const Vector3 kArenaHome(15.3733f, 10.0f, 0.0f);
const Vector3 kTrainHome(15.3733f, -7.0f, 0.0f);
constexpr float kArenaPeriod = 20.0f;      // seconds between attack requests at most
constexpr float kTrainPeriod = 10.0f;
constexpr float kTrainFirstRequests = 5.0f; // the train's request clocks start this far on

// The beam: its picture is 4 × 70 by 0.7 × 17.5 once it fires, and its box reaches that far either
// side of a point 0.48 of a picture left of the eye (boxes take full widths and heights).
const Vector3 kBeamBuildScale(70.0f, 17.5f, 0.0f);
const Vector3 kBeamScale(4.0f * 70.0f, 0.7f * 17.5f, 0.0f);
constexpr int kEffectLayer = 7;
// The offset comes to -134.4 and the box to 560 by 24.5, so it runs from 414.4 units left of the
// eye to 145.6 right of it.
const Vector3 kLaserBoxOffset(-0.48f * 4.0f * 70.0f, 1.0f, 0.0f);
const Vector3 kLaserBoxSize(2.0f * 4.0f * 70.0f, 2.0f * 0.7f * 17.5f, 0.0f);

const Vector3 kEyeShotStart(0.0f, -10.5f, 0.0f);
const Vector3 kEyeShotScale(35.0f, 35.0f, 0.0f);
const Vector3 kEyeShotBoxOffset(0.0f, -9.5f, 0.0f);
const Vector3 kEyeShotBoxSize(2.0f * 11.5f, 2.0f * 11.5f, 0.0f);
const Vector3 kMarkerScale(8.0f, 8.0f, 0.0f);
constexpr unsigned kMarkerColour = 0xFF330099;
constexpr float kLockOnScale = 6.4f;

// Each homing eye of a volley.
const Vector3 kShotVelocity(20.0f, -5.0f, 0.0f);
constexpr float kShotDamage = 40.0f;
constexpr float kShotHomingTime = 8.0f; // seconds
constexpr float kShotSpeed = 20.0f;     // units per second
constexpr float kShotLifetime = 10.0f;  // seconds

constexpr float kShotInterval = 1.0f;      // seconds between the volley's shots
constexpr float kLaserCharge = 2.0f;
constexpr float kStarStep = 0.75f;
constexpr float kStarFlight = 0.5f;
constexpr float kStarLock = 0.7f;

constexpr unsigned kEyeRing = 10;          // particles
constexpr unsigned kLockOnRing = 50;
constexpr const char* kEyeTemplate = "eyeParticle";
constexpr const char* kLockOnTemplate = "lockOnParticle";
constexpr const char* kEyeFile = "./bin/data/particle_data/eyeBalls.json";
constexpr const char* kLockOnFile = "./bin/data/particle_data/target.json";

// Damage factors: by the attack period, then by the mode.
constexpr float kPeriodEpsilon = 1.1920929e-7f;
// Applied one after the other in double, so a hit of 100 at ×0.6 shows 60 and not a float's
// 60.000004 rounded up to 61.
constexpr double kFactorAt15 = 0.8;
constexpr double kFactorAt10 = 0.6;
constexpr double kArenaFactor = 1.5;
constexpr unsigned kHitTint = 0xFF7373;
constexpr unsigned kNumberColour = 0xFFAA00;

constexpr float kPupilReach = 1.2f;       // units from the eye's centre, at the bottom of the arc
constexpr float kPupilReachLoss = 0.9f;   // less at the top
constexpr float kTwoPi = 6.2831853f;
// Shorter than a frame at 60 a second, so there the tint flips every frame, about six times in one
// flash.
constexpr float kFlashStep = 0.01f;       // seconds
constexpr float kFlashLength = 0.1f;
constexpr float kFlashShiver = 0.3f;      // units
constexpr float kBobHeight = 1.0f;        // units either side of the base height
constexpr float kBobSpeed = 1.7f;         // units per second at most
constexpr float kPi = 3.14159265f;
constexpr float kEpsilon = 1.1920929e-7f;

// The record is a local static, built on the first call, so it does not depend on the order in
// which other files' globals are set up.
const ObjectInfo& PupilInfo()
{
    static const ObjectInfo info = MakeObjectInfo(GAME_OBJECT_TYPE::ANIMATED_PROP, TEXTURE_TYPE::BOSSPUPIL, 5,
                                                  Vector3(0.0f, -25.5f, 0.0f), Vector3(10.0f, 10.5f, 0.0f), 0.0f,
                                                  "pupil");
    return info;
}

}

// Even shots aim straight at the player; odd ones land at random within 40 units of him, cut to
// low and high. With the player at 100 and bounds of -120 and 120 the range is 60 to 120, and a
// draw of half kRandomMax gives 90. The range stays in order only while low is not above high and
// the player is at most 40 outside them.
float StarTargetX(float playerX, int shot, float low, float high)
{
    if (shot % 2 == 0)
        return playerX;
    const float lo = std::max(playerX - 40.0f, low);
    const float hi = std::min(playerX + 40.0f, high);
    // When lo equals hi the inner float division gives infinity and the quotient 0, so the result
    // is lo.
    return lo + static_cast<float>(platform::Random15()) / (platform::kRandomMax / (hi - lo));
}

// The start position is dereferenced at once and must not be null. The initialisers hold the
// arena's settings, and the train's replace some of them further down.
EyeBoss::EyeBoss(const Vector3* at, bool arena, bool noCompanion)
    : BaseObj(kName, *at),
      GameObj(GAME_OBJECT_TYPE::BOSS, TEXTURE_TYPE::BOSSEYE, kLayer, Vector3(kScale, kScale, 0.0f), 0.0f),
      player(gGameObjectManager.FindPlayer("Vesker")),
      arenaMode(arena),
      attackPeriod(kArenaPeriod),
      homePoint(arena ? kArenaHome : kTrainHome)
{
    velocity = Vector3();
    // The sprite starts transparent; the ring from CreateEffects stands for the eye, and
    // TakeDamage raises alpha for its flash.
    alpha = 0.0f;
    healthBar = new BossHealthBar("miniKurokage");
    if (!noCompanion)
        companion = new nameKurokage::Kurokage(&kCompanionStart);
    // The factory is handed a local copy, which leaves the shared record untouched.
    ObjectInfo pupilInfo = PupilInfo();
    pupil = dynamic_cast<namePropsClass::PropsClass*>(CreateFromFactory("PropsFactory", "Props", &pupilInfo));
    animLoopCount = gProcessManager.PlayAnimation(this, "idle", true);
    hurtCircle = gCollisionManager.CreateCollMesh_Circle(this, &velocity, Vector3(), kHurtRadius);
    beamEffect = nameAnimationObj::AnimationObjClass::Create("eyeBeam", TEXTURE_TYPE::EYEBEAM, kEffectLayer,
                                                            &position, &kBeamBuildScale);
    laserBox = gCollisionManager.CreateCollMesh_AABB(this, &velocity, kLaserBoxOffset, kLaserBoxSize);
    baseHeight = position.y;
    // The arc starts one unit high rather than flat, with the eye at its bottom, so ArcFraction
    // begins at 0.
    arcTop = position.y + 1.0f;
    arcBottom = position.y;
    shotTimer.duration = kShotInterval;
    laserChargeTimer.duration = kLaserCharge;
    starStepTimer.duration = kStarStep;
    Init();
    if (!arenaMode)
    {
        laserRequestTimer = shootRequestTimer = starShotRequestTimer = kTrainFirstRequests;
        // A period of 10 also puts the train's boss in the 0.6 band of DamageAfterFactors, while
        // the arena's 20 has no period factor.
        attackPeriod = kTrainPeriod;
        baseHeight = kTrainHome.y;
    }
    for (int i = 0; i < kStarShots; ++i)
    {
        eyeShots[i] = nameAnimationObj::AnimationObjClass::Create("eyeShot", TEXTURE_TYPE::EYESHOT, kEffectLayer,
                                                                 &kEyeShotStart, &kEyeShotScale);
        // Made once: registering the meshes again only puts them back in their groups.
        eyeShotBoxes[i] = gCollisionManager.CreateCollMesh_AABB(eyeShots[i], &velocity, kEyeShotBoxOffset,
                                                                kEyeShotBoxSize);
    }
    CreateEffects();
    BuildStateMachine();
    if (pupil)
    {
        *pupil->GetPosition() = position;
        pupilScale = pupil->scale;
    }
    CreatePool();
    const namePlayer::Player* hero = gGameStateManager.player ? gGameStateManager.player : player;
    // Taken once, from the hero's height as the boss is made, and later handed to every homing
    // shot. Without a hero the eye's own height stands in.
    floorHeight = hero ? hero->position.y : position.y;
    if (beamEffect)
    {
        beamEffect->scale = kBeamScale;
        // The scale is written straight to the field, so the flag has to be raised by hand, as
        // GetPosition does for a move.
        beamEffect->SetFlag(DIRTY, true);
    }
}

void EyeBoss::CreateEffects()
{
    ParticleSystem& particles = gGraphicsManager.particles;
    ParticleConfig eye;
    LoadParticleData(kEyeFile, eye);
    // The settings go in under the template's name first, because the emitter is created from that
    // name.
    particles.GetSettings(kEyeTemplate) = eye;
    eyeEmitter = particles.CreateEmitter(kEyeTemplate, kEyeTemplate, position.x, position.y, position.z, kEyeRing);
    eyeEmitter->attachedObject = this;
    eyeEmitter->emitting = true;
    eyeEmitter->Emit();
    eyeScale = eye.ScaleHigh;

    ParticleConfig lockOn;
    LoadParticleData(kLockOnFile, lockOn);
    // Equal bounds leave no spread, so the file's scale range is replaced by one fixed size.
    lockOn.ScaleHigh = lockOn.ScaleLow = kLockOnScale;
    lockOn.Modulation = kMarkerColour;
    particles.GetSettings(kLockOnTemplate) = lockOn;
    for (int i = 0; i < kStarShots; ++i)
    {
        lockOnMarkers[i] = nameAnimationObj::AnimationObjClass::Create("LockOn", TEXTURE_TYPE::TARGET, layer + 1,
                                                                      &position, &kMarkerScale);
        lockOnMarkers[i]->SetFlag(HIDDEN, true);
        lockOnMarkers[i]->colour = kMarkerColour;
        lockTimers[i].duration = kStarLock;
        flightTimers[i].duration = kStarFlight;
        // Unlike the eye's ring, these are neither attached to anything nor started here.
        lockOnEmitters[i] = particles.CreateEmitter(kLockOnTemplate, kLockOnTemplate, 0.0f, 0.0f, 0.0f, kLockOnRing);
    }
}

void EyeBoss::CreatePool()
{
    const auto record = gBulletInfoTable.find("EyeHomingBullet");
    if (record == gBulletInfoTable.end())
    {
        // The boss still works without the record: the pool stays empty and FireNextBullet returns
        // false.
        std::fprintf(stderr, "EyeBoss: no \"EyeHomingBullet\" record; it fires no homing eyes\n");
        return;
    }
    for (int i = 0; i < kBulletPool; ++i)
    {
        BulletInfo info = record->second;
        // A failed creation or cast is skipped, so the pool can be smaller than kBulletPool; code
        // that walks it must use its size.
        if (auto* bullet = dynamic_cast<nameBullet::Bullet*>(CreateFromFactory("BulletFactory", "EyeHomingBullet", &info)))
            bullets.push_back(bullet);
    }
}

// The membership test keeps a mesh from entering its group twice, and null meshes are passed over,
// so repeated calls are harmless. The eye's own circle joins the group for the player's attacks;
// the beam and star boxes join the enemy's.
void EyeBoss::RegisterMeshes()
{
    auto enter = [](auto* mesh, unsigned group) {
        if (mesh && !mesh->IsInGroup(group))
            AddTo_CollisionGroup(mesh, group, true);
    };
    enter(hurtCircle, COLLISION_GROUP::PLAYER_ATTACK);
    enter(laserBox, COLLISION_GROUP::ENEMY_ATTACK);
    for (nameCollMesh::CollMesh_AABB* box : eyeShotBoxes)
        enter(box, COLLISION_GROUP::ENEMY_ATTACK);
}

EyeBoss::~EyeBoss()
{
    ReleaseResources();
}

void EyeBoss::Init()
{
    ListBoss(this, listed);
}

void EyeBoss::Free()
{
    ReleaseResources();
    UnlistBoss(this, listed);
}

// Runs from Free and again from the destructor. The pointers it releases are cleared or tested on
// the way, so the second pass finds nothing left to destroy.
void EyeBoss::ReleaseResources()
{
    ReleaseHitSparks();
    nameEnemyObj::ReleaseEmitter(eyeEmitter);
    ReleaseMesh(hurtCircle);
    ReleaseMesh(laserBox);
    for (int i = 0; i < kStarShots; ++i)
    {
        // The timers are members of this object, so the time manager must let go of their
        // addresses before the memory goes.
        gTimeManager.StopTimer(&flightTimers[i]);
        gTimeManager.StopTimer(&lockTimers[i]);
        nameEnemyObj::ReleaseEmitter(lockOnEmitters[i]);
        ReleaseMesh(eyeShotBoxes[i]);
    }
    for (Timer* timer : {&shotTimer, &laserChargeTimer, &starStepTimer})
        gTimeManager.StopTimer(timer);
    if (stateMachine)
        gStateManager.DestroyStateMachine(stateMachine);
    stateMachine = nullptr;
    // A non-null loop counter is the sign that this object still has an animation playing.
    if (animLoopCount)
        gProcessManager.RemoveAnimation(this);
    animLoopCount = nullptr;
    // The bar owns its pieces (they are not the level's to delete), so this is safe in any order.
    delete healthBar;
    healthBar = nullptr;
    // Only the pointer is dropped; the companion is not destroyed here.
    companion = nullptr;
}

// Marks the object dirty on every call, even if the caller only reads. That is why this class
// reads position directly and goes through here to write.
Vector3* EyeBoss::GetPosition()
{
    SetFlag(DIRTY, true);
    return &position;
}

float EyeBoss::ArcFraction() const
{
    const float height = arcTop - arcBottom;
    return std::fabs(height) <= kEpsilon ? 0.0f : (position.y - arcBottom) / height;
}

// Only periods of 15 and 10 reduce damage; anything else, such as 12 or 20, leaves it whole. A hit
// of 100 at period 15 in the arena becomes 100 × 0.8 × 1.5 = 120.
double EyeBoss::DamageAfterFactors(float amount) const
{
    double damage = amount;
    if (std::fabs(attackPeriod - 15.0f) <= kPeriodEpsilon)
        damage *= kFactorAt15;
    else if (std::fabs(attackPeriod - 10.0f) <= kPeriodEpsilon)
        damage *= kFactorAt10;
    return arenaMode ? damage * kArenaFactor : damage;
}

bool EyeBoss::TakeDamage(float amount, const Vector3*, int, bool)
{
    // While a volley is requested the eye cannot be hurt: the hit is refused before any spark,
    // flash or number.
    if (shootRequest)
        return false;
    if (hitSparks)
    {
        hitSparks->MoveTo(position);
        BurstHitSparks();
    }
    // The ring has to go before the tinted sprite is shown in its place; CommonUpdate brings it
    // back.
    ClearEye();
    const double damage = DamageAfterFactors(amount);
    colour = kHitTint;
    alpha = 1.0f;
    if (healthBar)
        healthBar->Show();
    health = static_cast<float>(health - damage);
    if (healthBar)
        healthBar->SetHealthFraction(health / kMaxHealth);
    // The flash's clocks are not restarted, so a second hit during a flash does not lengthen it.
    hitFlashOn = true;
    // The number is rounded up while health loses the exact amount: a loss of 24.6 shows as 25.
    gSceneManager.AddFloatingNumber(position, static_cast<int>(std::ceil(damage)), kNumberColour);
    return true;
}

void EyeBoss::ClearEye()
{
    if (!eyeEmitter)
        return;
    eyeEmitter->KillAll();
    eyeEmitter->SkipDeadParticles();
    eyeEmitter->emitting = false;
}

void EyeBoss::BurstEye()
{
    if (!eyeEmitter)
        return;
    eyeEmitter->emitting = true;
    eyeEmitter->Emit();
}

// Sets the alpha outright instead of scaling it, so repeated calls do not add up, and undimming
// gives 1 whatever the props had before.
void EyeBoss::DimLevel(bool dim)
{
    const float levelAlpha = dim ? 0.3f : 1.0f;
    for (namePropsClass::PropsClass* prop :
         {gGameStateManager.bgProp, gGameStateManager.bgProp2, gGameStateManager.mgProp, gGameStateManager.mgProp2})
    {
        if (prop)
            prop->alpha = levelAlpha;
    }
}

void EyeBoss::HurtPlayer(float damage, const Vector3& knockback)
{
    if (player)
        player->TakeDamage(damage, &knockback, true, kHitTint);
}

// Puts the pupil a short way from the eye's centre towards the player, closer in as the eye climbs
// its arc. A player exactly at the centre gives no direction, and the pupil stays in the middle.
void EyeBoss::TrackPupil()
{
    if (!player || !pupil)
        return;
    float dx = player->position.x - position.x;
    float dy = player->position.y - position.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > kEpsilon)
    {
        dx /= length;
        dy /= length;
    }
    else
        dx = dy = 0.0f;
    const float t = ArcFraction();
    // The reach falls from 1.2 at the bottom to 0.3 at the top; the cap holds it at 1.2 below the
    // arc, where the fraction is negative. Halfway up it is 0.75, so a player 30 right and 40
    // below, direction (0.6, -0.8), moves the pupil by (0.45, -0.6).
    const float reach = std::min(kPupilReach - kPupilReachLoss * t, kPupilReach);
    *pupil->GetPosition() = Vector3(position.x + dx * reach, position.y + dy * reach, position.z);
}

void EyeBoss::CommonUpdate()
{
    const float dt = static_cast<float>(gTimeManager.deltaTime);
    if (hitFlashOn)
    {
        flashStepTime += dt;
        if (flashStepTime > kFlashStep)
        {
            flashStepTime = 0.0f;
            // The toggle is not reset when a flash ends, so the shifts right and left keep
            // alternating across flashes and cannot pile up into a drift.
            flashToggle = !flashToggle;
            colour = flashToggle ? kHitTint : 0xFFFFFF;
            GetPosition()->x += flashToggle ? kFlashShiver : -kFlashShiver;
        }
        flashTotalTime += dt;
        if (flashTotalTime >= kFlashLength)
        {
            // The end of the flash: the ring returns, the sprite goes transparent again and the
            // clocks are cleared for the next hit.
            BurstEye();
            alpha = 0.0f;
            flashStepTime = flashTotalTime = 0.0f;
            hitFlashOn = false;
            colour = 0xFFFFFF;
        }
    }
    // Comes after the shiver, so the pupil follows the shaken eye.
    TrackPupil();
    if (velocity.x * velocity.x + velocity.y * velocity.y < 1.0f)
        velocity.y = std::sin(bobPhase) * kBobSpeed;
    if (bobPhase > kTwoPi)
        bobPhase = 0.0f;
    // Each limit is tested only while the eye moves outward, so one returning from beyond the band
    // is not snapped to its edge. The phase becomes pi at the top, where the sine turns negative,
    // and 0 at the bottom, where it turns positive.
    if (velocity.y > 0.0f && position.y > baseHeight + kBobHeight)
    {
        GetPosition()->y = baseHeight + kBobHeight;
        bobPhase = kPi;
    }
    else if (velocity.y < 0.0f && position.y < baseHeight - kBobHeight)
    {
        GetPosition()->y = baseHeight - kBobHeight;
        bobPhase = 0.0f;
    }
    bobPhase += dt;
}

// Searches the pool once round from shotIndex for a finished bullet. With four bullets, shotIndex
// 3, and 3 and 0 in flight, it fires 1 and leaves shotIndex at 2. If all are in flight it returns
// false and the index stays put; an empty pool skips the loop, so the remainder by size is never
// taken with zero.
bool EyeBoss::FireNextBullet()
{
    const unsigned size = static_cast<unsigned>(bullets.size());
    for (unsigned looked = 0; looked < size; ++looked)
    {
        const unsigned index = (shotIndex + looked) % size;
        nameBullet::Bullet* bullet = bullets[index];
        // A shot still in flight is never fired again.
        if (!bullet || !bullet->done)
            continue;
        nameBullet::FireEyeHoming(*bullet, position, kShotVelocity, player, kShotDamage, kShotHomingTime, kShotSpeed,
                                  kShotLifetime, arcTop, floorHeight);
        shotIndex = (index + 1) % size;
        return true;
    }
    return false;
}
}
