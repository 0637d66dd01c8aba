/*
 * Builds the turtle boss and gives its state machine the parts it works with: contact meshes,
 * timers, bullet and Leecher pools, particle emitters and the queries that tell where the hero is.
 * The constructor makes the meshes first, since the collision groups and the effects both read
 * them. After that, hits come in through TakeDamage, which changes health, phase and tint and
 * starts the flash timer; Update ends that flash and deals the shell's contact damage. FireFan
 * turns a FanShot into homing bullets drawn from a pool. Everything the boss holds itself is let
 * go in ReleaseResources, which both Free and the destructor call.
 */
#include "bosses/Genbu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bosses/BossHealthBar.h"
#include "data/ParticleFile.h"
#include "enemies/Bullet.h"
#include "enemies/Enemy.h"
#include "enemies/GenbuBullet.h"
#include "engine/Camera.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/GameObjectManager.h"
#include "engine/ObjectLists.h"
#include "engine/ProcessManager.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "platform/Random.h"
#include "player/Player.h"

namespace nameGenbu
{
namespace
{
constexpr const char* kName = "GenbuBoss";
constexpr float kScale = 85.0f;
constexpr int kLayer = 3;
constexpr float kCentreRise = 8.0f;       // units above the position: where side and height are judged
constexpr float kCannonBase = 3.2f;       // seconds
constexpr float kTimerRange = 0.5f;       // seconds of random length on the random timers
constexpr float kFlashTime = 0.2f;        // seconds of hit tint and recoil
constexpr float kBeamDelay = 0.05f;       // seconds before the beam hurts
constexpr float kContactPeriod = 0.5f;    // seconds between the shell's bites
constexpr float kSummonPeriod = 0.4f;     // seconds between summoned Leechers
constexpr float kArmourFactor = 0.25f;
constexpr float kWeakFactor = 2.0f;
constexpr float kRecoil = 0.5f;           // units
constexpr unsigned kHitTint = 0xFF7373;
constexpr unsigned kNumberColour = 0xFFAA00;
constexpr float kShakeAmplitude = 8.0f;
constexpr float kShakePeriod = 0.05f;
constexpr unsigned kShakeSteps = 5;
constexpr float kContactDamage = 5.0f;
constexpr unsigned kContactTint = 0xAE5DF9;
constexpr float kEpsilon = 1.1920929e-7f;
constexpr float kPi = 3.14159265358979f;
constexpr unsigned kBeamRing = 700;       // particles
constexpr unsigned kTargetRing = 50;
constexpr const char* kBeamTemplate = "Particle1";
constexpr const char* kTargetTemplate = "targetParticle";
constexpr const char* kTargetFile = "./bin/data/particle_data/target.json";
constexpr unsigned kMidFanTint = 0xFF8EFF;  // bullets fired below 60 % health
constexpr unsigned kLowFanTint = 0xFF00FF;  // below 30 %

ParticleConfig BeamSettings()
{
    // Two particles every 0.02 s make 100 a second, and with a life of 1.5 s about 150 are alive
    // at once, well inside the kBeamRing of 700. Raising the rate or the life needs that ring
    // checked again.
    ParticleConfig c;
    c.SpawnPosType = SPAWN_POS_TYPE::POINT;
    c.TextureType = 581;
    c.Layer = 5;
    c.BlendMode = BLEND_TYPE::ADDICTIVE;
    c.SpawnVelType = SPAWN_VEL_TYPE::RANGE_DIRECTION;
    c.UpdateVelType = UPDATE_VEL_TYPE::RAY;
    c.Radius = Vector3(1.0f, 1.0f, 0.0f);
    c.DirectionLow = 0.1f;
    c.DirectionHigh = 0.2f;
    c.SpeedLow = 70.0f;
    c.SpeedHigh = 72.0f;
    c.ParticlePerTick = 2;
    c.TimePerTick = 0.02f;
    c.LifeTime = 1.5f;
    c.Gravity = 0.0f;
    c.ScaleOutBool = true;
    c.ScaleOutType = SCALE_OUT_TYPE::LINEAR;
    c.ScaleOutDur = 0.0f;
    c.ScaleHigh = 35.5f;
    c.ScaleLow = 25.0f;
    c.ScaleRate = 3.0f;
    c.FadeInBool = false;
    c.FadeOutBool = true;
    c.FadeInDur = 0.3f;
    c.FadeOutDur = 0.5f;
    c.OpacityMax = 0.3f;
    c.OpacityMin = 0.0f;
    c.OpacityStart = 0.4f;
    c.FadeInRate = 1.0f;
    c.FadeOutRate = 5.0f;
    c.Modulation = 0xFFFFFF;
    return c;
}

// A type record the data lacks gives no pool at all: reported once, nothing inserted in its table.
template <typename Table>
const typename Table::mapped_type* FindRecord(const Table& table, const char* name)
{
    // The result points into the table itself, so it holds only while the entry stays there;
    // callers copy the record before they hand it on.
    const auto found = table.find(name);
    if (found != table.end())
        return &found->second;
    std::fprintf(stderr, "Genbu: no \"%s\" record; its pool stays empty\n", name);
    return nullptr;
}
}

// Draws a new length on each call: with a base of 3.2 and a range of 0.5 the duration runs from
// 3.2 s up to 3.7 s, the top being a draw of kRandomMax. Elapsed time goes back to zero, so
// HasRunOut answers false until the timer has advanced again.
void RandomTimer::Restart()
{
    gTimeManager.StartTimer(&timer);
    timer.elapsed = 0.0f;
    timer.duration = baseDuration;
    // A range of zero is skipped because it would be a divisor here.
    if (randomRange > 0.0f)
        timer.duration += platform::Random15() / (platform::kRandomMax / randomRange);
}

// The position is dereferenced at once and must not be null. homePosition, centreX and centreY are
// taken from it here, so recoil, which moves only the live position, doesn't shift the point from
// which the hero's side is judged.
Genbu::Genbu(const Vector3* at)
    : BaseObj(kName, *at),
      GameObj(GAME_OBJECT_TYPE::BOSS, TEXTURE_TYPE::GENBU, kLayer, Vector3(kScale, kScale, 0.0f), 0.0f),
      homePosition(*at),
      player(gGameObjectManager.FindPlayer("Vesker")),
      centreX(at->x),
      centreY(at->y + kCentreRise)
{
    velocity = Vector3();
    healthBar = new BossHealthBar("miniGenbu");
    animLoopCount = gProcessManager.PlayAnimation(this, "idle", true);
    CreateMeshes(*at);
    // The first durations are the plain bases of phase 0; the random share comes in only with
    // Restart.
    cannonTimer.timer.duration = cannonTimer.baseDuration = kCannonBase;
    cannonTimer.randomRange = kTimerRange;
    withdrawTimer.timer.duration = withdrawTimer.baseDuration = kWithdrawTimerBase[0];
    withdrawTimer.randomRange = kTimerRange;
    turtleTimer.timer.duration = turtleTimer.baseDuration = kTurtleTimerBase[0];
    turtleTimer.randomRange = kTimerRange;
    flashTimer.duration = kFlashTime;
    beamDelayTimer.duration = kBeamDelay;
    contactTimer.duration = kContactPeriod;
    summonTimer.duration = kSummonPeriod;
    Init();
    BuildStateMachine();

    // The group decides which question a mesh can answer. Head, mouth and weak points share the
    // group TakeDamage asks about, while sides, body and beam sit in the one PlayerOn asks about.
    // Moving a mesh to another group without changing its query makes that query stop matching.
    AddTo_CollisionGroup(headCircle, COLLISION_GROUP::PLAYER_ATTACK, true);
    AddTo_CollisionGroup(mouthCircle, COLLISION_GROUP::PLAYER_ATTACK, true);
    for (nameCollMesh::CollMesh_Circle* weak : weakCircles)
        AddTo_CollisionGroup(weak, COLLISION_GROUP::PLAYER_ATTACK, true);
    for (nameCollMesh::CollMesh_Circle* side : sideCircles)
        AddTo_CollisionGroup(side, COLLISION_GROUP::ENEMY_ATTACK, true);
    AddTo_CollisionGroup(bodyCircle, COLLISION_GROUP::ENEMY_ATTACK, true);
    AddTo_CollisionGroup(shellBox, COLLISION_GROUP::BOSS_PLATFORM, false);
    AddTo_CollisionGroup(beamBox, COLLISION_GROUP::ENEMY_ATTACK, true);
    for (nameCollMesh::CollMesh_Line* line : shellLines)
        AddTo_CollisionGroup(line, COLLISION_GROUP::GROUND);

    CreatePools();
    CreateEffects();
}

// Circles and boxes take an offset from the boss, written for facing +x: head and mouth at
// positive x, weak points at negative x. FlipFacing relies on this when it negates the offsets.
void Genbu::CreateMeshes(const Vector3& at)
{
    auto circle = [this](float x, float y, float radius) {
        return gCollisionManager.CreateCollMesh_Circle(this, &velocity, Vector3(x, y, 0.0f), radius);
    };
    bodyCircle = circle(0.0f, -5.0f, 20.0f);
    headCircle = circle(29.0f, -3.5f, 6.0f);
    mouthCircle = circle(33.0f, -1.0f, 2.0f);
    weakCircles[0] = circle(-24.0f, -4.0f, 1.0f);
    weakCircles[1] = circle(-30.0f, -3.5f, 1.0f);
    sideCircles[0] = circle(-30.0f, -7.0f, 10.0f);
    sideCircles[1] = circle(30.0f, -7.0f, 10.0f);
    // Boxes take full extents: the shell's feet box is 64 x 10, the beam's reach 150 x 26.
    shellBox = gCollisionManager.CreateCollMesh_AABB(this, &velocity, Vector3(0.0f, -15.0f, 0.0f),
                                                     Vector3(64.0f, 10.0f, 0.0f));
    // Centred 60 ahead and 150 wide, the box runs from 15 behind the boss's position to 135 in
    // front of it.
    beamBox = gCollisionManager.CreateCollMesh_AABB(this, &velocity, Vector3(60.0f, -5.0f, 0.0f),
                                                    Vector3(150.0f, 26.0f, 0.0f));
    // Lines take world points, unlike the circles and boxes, so the spawn position is added to
    // both ends here.
    auto line = [this, &at](float x0, float y0, float x1, float y1) {
        return gCollisionManager.CreateCollMesh_Line(this, Vector3(at.x + x0, at.y + y0, 0.0f),
                                                     Vector3(at.x + x1, at.y + y1, 0.0f));
    };
    shellLines[0] = line(5.0f, 14.0f, 22.5f, 1.5f);
    shellLines[1] = line(-5.0f, 14.0f, 5.0f, 14.0f);
    shellLines[2] = line(-22.5f, 1.5f, -5.0f, 14.0f);
}

// Either pool can end up smaller than its constant, or empty: a missing record skips the loop, and
// an object that the factory doesn't deliver as the expected type is left out. Code using the
// pools must go by their real size.
void Genbu::CreatePools()
{
    if (const BulletInfo* record = FindRecord(gBulletInfoTable, "GenbuBullet"))
    {
        for (int i = 0; i < kBulletPool; ++i)
        {
            // Each object gets a fresh copy, because the factory takes a pointer it could write
            // through; the table's record and the next bullet stay unaffected.
            BulletInfo info = *record;
            if (auto* bullet = dynamic_cast<nameBullet::Bullet*>(CreateFromFactory("BulletFactory", "GenbuBullet", &info)))
                bullets.push_back(bullet);
        }
    }
    if (const EnemyInfo* record = FindRecord(gEnemyInfoTable, "Leecher"))
    {
        for (int i = 0; i < kLeecherPool; ++i)
        {
            EnemyInfo info = *record;
            if (auto* leecher = dynamic_cast<nameEnemy::Enemy*>(CreateFromFactory("EnemyFactory", "Leecher", &info)))
            {
                // A pooled Leecher starts out marked dead, so it isn't a live enemy before it is
                // summoned.
                leecher->dead = true;
                leecher->groundResponse = false;
                leechers.push_back(leecher);
            }
        }
    }
}

// Needs headCircle and shellLines, so it must run after CreateMeshes. Each template's settings are
// stored before the emitter that names the template is created.
void Genbu::CreateEffects()
{
    ParticleSystem& particles = gGraphicsManager.particles;
    particles.GetSettings(kBeamTemplate) = BeamSettings();
    beamEmitter = particles.CreateEmitter(kBeamTemplate, kBeamTemplate, 0.0f, 0.0f, 0.0f, kBeamRing);
    beamEmitter->position.y = headCircle->GetWorldPosition().y;
    const nameCollMesh::CollMesh_Line* top = shellLines[1];
    // Half the length along the line's angle leads from its middle to its end. The top line is
    // level and 10 long, so the rest point lies 5 to the right of its middle.
    shellTopRest = Vector3(top->GetWorldPosition().x + std::cos(top->angle) * top->length * 0.5f, ShellTopEndY(), 0.0f);
    ParticleConfig target;
    LoadParticleData(kTargetFile, target);
    particles.GetSettings(kTargetTemplate) = target;
    targetEmitter = particles.CreateEmitter(kTargetTemplate, kTargetTemplate, 0.0f, 0.0f, 0.0f, kTargetRing);
}

Genbu::~Genbu()
{
    ReleaseResources();
}

void Genbu::Init()
{
    // Starting the timer here means the shell can't bite until the first contact period has
    // passed.
    gTimeManager.StartTimer(&contactTimer);
    gGameObjectManager.AllObjects.push_back(this);
    ListObject(this);
    gGameObjectManager.MobileObjects.push_back(this);
    listed = true;
}

// The listed flag makes a second call skip the lists, and ReleaseResources can be repeated, so
// deleting the boss after Free does no double release.
void Genbu::Free()
{
    ReleaseResources();
    if (listed)
    {
        gGameObjectManager.MobileObjects.remove(this);
        UnlistObject(this);
        listed = false;
    }
}

// Each pointer is tested or nulled as it is released, which is what makes a repeat harmless. The
// bullets and Leechers are left alone because the object manager owns them.
void Genbu::ReleaseResources()
{
    nameEnemyObj::ReleaseEmitter(beamEmitter);
    nameEnemyObj::ReleaseEmitter(targetEmitter);
    ReleaseHitSparks();
    auto destroy = [](auto*& mesh) {
        if (mesh)
            DestroyCollMesh(mesh);
        mesh = nullptr;
    };
    destroy(bodyCircle);
    destroy(headCircle);
    destroy(mouthCircle);
    for (auto*& mesh : weakCircles)
        destroy(mesh);
    for (auto*& mesh : sideCircles)
        destroy(mesh);
    destroy(shellBox);
    destroy(beamBox);
    for (auto*& mesh : shellLines)
        destroy(mesh);
    for (Timer* timer : {&flashTimer, &beamDelayTimer, &contactTimer, &summonTimer})
        gTimeManager.StopTimer(timer);
    if (stateMachine)
        gStateManager.DestroyStateMachine(stateMachine);
    stateMachine = nullptr;
    if (animLoopCount)
        gProcessManager.RemoveAnimation(this);
    animLoopCount = nullptr;
    delete healthBar;
    healthBar = nullptr;
}

// Callers get a pointer they can write through, so the boss is marked dirty on every call, even
// when they only read. Code that just needs the value can use position directly.
Vector3* Genbu::GetPosition()
{
    SetFlag(DIRTY, true);
    return &position;
}

void Genbu::HurtPlayer(float damage, const Vector3& knockback, bool force, unsigned colour)
{
    if (player)
        player->TakeDamage(damage, &knockback, force, colour);
}

// An immune boss returns before anything changes, so no bar, number, tint or shake appears.
// Otherwise the factors multiply: 100 on a weak point in phase 1 gives 100 x 2 x 0.8 = 160. Armour
// is tested first and cancels the weak point bonus, so 100 while armoured in phase 2 gives 100 x
// 0.25 x 0.6 = 15 wherever it lands.
bool Genbu::TakeDamage(float amount, const Vector3*, int, bool)
{
    if (IsFlagSet(GENBU_FLAG::IMMUNE))
        return false;
    healthBar->Show();
    Vector3 hitPoint = mouthCircle->GetWorldPosition();
    float damage = amount;
    if (IsFlagSet(GENBU_FLAG::ARMOURED))
        damage = amount * kArmourFactor;
    else if (weakCircles[0]->IsCollidingWith("Vesker", COLLISION_GROUP::PLAYER_ATTACK) ||
             weakCircles[1]->IsCollidingWith("Vesker", COLLISION_GROUP::PLAYER_ATTACK))
    {
        hitPoint = weakCircles[1]->GetWorldPosition();
        damage = amount * kWeakFactor;
    }
    // The multiplier is that of the phase before this hit; a step made further down counts from
    // the next hit on.
    damage *= kDamageMultiplier[phase];
    // The wobble of -1, 0 or +1 alters only the number shown; health and damageTaken use the exact
    // damage.
    const int wobble = platform::Random15() % 3;
    health = std::max(health - damage, 0.0f);
    gSceneManager.AddFloatingNumber(hitPoint, static_cast<int>(wobble - 1 + damage), kNumberColour);
    damageTaken += damage;
    // One phase step per hit at most, however far the hit went.
    if (phase < kPhaseCount - 1 && kPhaseThreshold[phase] > HealthPercent())
        ++phase;
    // A hit from 65 % to 25 % health moves phase 0 to 1 only, and the next accepted hit moves it
    // to 2. Until then the phase tables lag behind HealthPercent.
    colour = kHitTint;
    const bool heroOnLeft = player && centreX > player->position.x;
    // Recoil pushes away from the hero and is measured from home, so quick hits in a row can't add
    // up and walk the boss off its spot.
    GetPosition()->x = homePosition.x + (heroOnLeft ? kRecoil : -kRecoil);
    if (hitSparks && player && player->swordCircle)
    {
        Vector3 at = player->swordCircle->GetWorldPosition();
        // The sparks appear half a radius from the sword circle's centre, on the side the hero
        // faces.
        at.x += player->swordCircle->radius * 0.5f * player->facing;
        hitSparks->MoveTo(at);
        hitSparks->emitting = true;
        hitSparks->Emit();
    }
    if (Camera::Camera* camera = gGraphicsManager.camera)
        camera->StartShake(kShakeAmplitude, kShakePeriod, kShakeSteps, 0);
    gTimeManager.StartTimer(&flashTimer);
    healthBar->SetHealthFraction(health / kMaxHealth);
    return true;
}

// Contact damage needs both a touch and a finished timer, so standing on the shell costs at most 5
// every 0.5 s.
void Genbu::Update()
{
    if (shellBox->IsCollidingWith("Vesker", COLLISION_GROUP::BOSS_PLATFORM) && HasRunOut(contactTimer))
    {
        gTimeManager.StartTimer(&contactTimer);
        contactTimer.elapsed = 0.0f;
        HurtPlayer(kContactDamage, Vector3(), true, kContactTint);
    }
    // Nothing here clears the flash timer, so this branch can run on many frames after a flash; it
    // only sets fixed values, so repeating it changes nothing more.
    if (HasRunOut(flashTimer))
    {
        colour = 0xFFFFFF;
        *GetPosition() = homePosition;
        if (hitSparks)
            hitSparks->emitting = false;
    }
}

// Only the meshes that lie to one side are mirrored, such as the head from 29 to -29. Body and
// shell are centred, and the two side circles keep their left and right places, so
// IsPlayerOnFacingSide has to choose between them by the flag.
void Genbu::FlipFacing()
{
    SetFlag(FLIP, !IsFlagSet(FLIP));
    for (nameCollMesh::CollMesh_Base* mesh :
         std::initializer_list<nameCollMesh::CollMesh_Base*>{headCircle, mouthCircle, weakCircles[0], weakCircles[1],
                                                            beamBox})
        mesh->offset.x = -mesh->offset.x;
}

// Bullets are spread evenly with both end angles included: three from 0 to 90 degrees leave at 0,
// 45 and 90. When too few are free, the fan is cut short at its end rather than spread again, so
// the return value can be below shot.count.
int Genbu::FireFan(std::vector<nameBullet::Bullet*>& pool, unsigned& cursor, const FanShot& shot)
{
    // An empty pool fires nothing (and has no entry to move the cursor to).
    if (pool.empty() || shot.count <= 0)
        return 0;
    const float a0 = shot.startAngle * kPi / 180.0f;
    // A single bullet flies at the start angle; the test also keeps count - 1 from being a zero
    // divisor.
    const float step = shot.count >= 2 ? (shot.endAngle * kPi / 180.0f - a0) / (shot.count - 1) : 0.0f;
    // The halving is a whole-number one: three bullets aim at -1, 0 and +1 spacings from the
    // target base, but four aim at -2, -1, 0 and +1.
    const float h = static_cast<float>(shot.count / 2);
    const Vector3 base(shot.targetBase.x - h * shot.spacing.x, shot.targetBase.y - h * shot.spacing.y,
                       shot.targetBase.z - h * shot.spacing.z);
    const unsigned size = static_cast<unsigned>(pool.size());
    // The cursor is kept by the caller between fans, so it is brought into range before it is used
    // as an index.
    cursor %= size;
    int fired = 0;
    for (unsigned examined = 0; examined < size && fired < shot.count; ++examined)
    {
        nameBullet::Bullet* bullet = pool[cursor];
        // The cursor moves on before the bullet is tested, so the next fan resumes after the last
        // entry looked at and the pool is used in rotation.
        cursor = (cursor + 1) % size;
        if (!bullet || !bullet->done)
            continue;
        // The tint follows health itself and not the phase, which can be a step behind. At 60 %
        // and above the bullet keeps whatever colour it has.
        const float percent = HealthPercent();
        if (percent < 30.0f)
            bullet->colour = kLowFanTint;
        else if (percent < 60.0f)
            bullet->colour = kMidFanTint;
        // Angle and target count fired bullets, not examined entries, so a busy bullet leaves no
        // gap in the fan.
        const float angle = a0 + fired * step;
        const Vector3 launch(std::cos(angle) * shot.speed, std::sin(angle) * shot.speed, 0.0f);
        const Vector3 target(base.x + fired * shot.spacing.x, base.y + fired * shot.spacing.y,
                             base.z + fired * shot.spacing.z);
        nameBullet::FireHoming(*bullet, shot.start, launch, target, shot.targetObject, shot.damage, shot.homingTime,
                               shot.speed, shot.lifetime, false);
        ++fired;
    }
    return fired;
}

// A null mesh counts as no contact, so the queries built on this answer false once the meshes have
// been released.
bool Genbu::PlayerOn(const nameCollMesh::CollMesh_Base* mesh) const
{
    return mesh && mesh->IsCollidingWith("Vesker", COLLISION_GROUP::ENEMY_ATTACK);
}

bool Genbu::IsPlayerTouchingBody()
{
    return PlayerOn(bodyCircle);
}

bool Genbu::IsPlayerBesideShell()
{
    return PlayerOn(sideCircles[0]) || PlayerOn(sideCircles[1]);
}

bool Genbu::IsPlayerOnFacingSide()
{
    // FLIP set means facing left, which is side circle 0.
    return IsFlagSet(FLIP) ? PlayerOn(sideCircles[0]) : PlayerOn(sideCircles[1]);
}

bool Genbu::IsPlayerInBeam()
{
    return PlayerOn(beamBox);
}

bool Genbu::PlayerInFront() const
{
    // Both sides of the comparison mean "left", so they agree when the hero is where the boss
    // looks. A hero exactly at centreX counts as being on the right.
    return player && (centreX > player->position.x) == IsFlagSet(FLIP);
}

bool Genbu::IsAnimationFinished()
{
    // The counter rises above zero once the animation has played through; without a counter the
    // answer is false.
    return animLoopCount && *animLoopCount > 0;
}

// Gives the height of the same end point that CreateEffects stores in shellTopRest, but from where
// the line is now, so the two can be compared to see how far the shell has moved.
float Genbu::ShellTopEndY() const
{
    const nameCollMesh::CollMesh_Line* top = shellLines[1];
    return top->GetWorldPosition().y + std::sin(top->angle) * top->length * 0.5f;
}
}
