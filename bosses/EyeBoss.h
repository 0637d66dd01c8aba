// EyeBoss: the city's boss, a giant floating eye drawn mostly by its particle cloud and a pupil that
// looks towards the hero. It hovers above the arena following its companion Kurokage (or the hero, or
// its home point), and attacks from out of reach: four homing eyes fired from the top of a flight
// arc (it refuses all damage from the request to the end of the volley), a screen-wide laser, and six
// lock-on star shots. It fights twice:
//  - arena mode (the first city arena): Kurokage is created with it, its attacks unlock as its health
//    falls, damage to it counts ×1.5 (then ×1.2, then ×0.9 as its attack period shortens), and below
//    40 % it flees, handing the camera to Kurokage, who breaks out of the arena;
//  - train mode (the train chase): no companion, every attack from the start, damage ×0.6, and the
//    train's script owns the fight: it takes stateMachine off the active list and puts it back,
//    writes health and hides the bar, the pupil, the lock-on emitters and markers when it is beaten.
// Its health never kills it: the arena ends through its flight, the train through its script.
//
// A level's Init creates it after the level files (a new EyeBoss joins the object manager's lists,
// which own it). Everything the fight uses is made once here: the ten pooled shots, the six markers,
// eye-shot effects and their boxes, lock-on emitters and star timers. The pupil, markers, effects,
// bullets and Kurokage are objects of their own. The machine "EyeBossSM" is in EyeBossStates.cpp.
// Main thread only.
#pragma once

#include <vector>

#include "engine/GameObj.h"
#include "engine/MobileObj.h"
#include "engine/StateMachine.h"
#include "engine/Timer.h"
#include "player/EnemyObj.h"

class BossHealthBar;
class Emitter;
namespace nameCollMesh
{
class CollMesh_AABB;
class CollMesh_Circle;
}
namespace nameAnimationObj
{
class AnimationObjClass;
}
namespace nameBullet
{
class Bullet;
}
namespace nameKurokage
{
class Kurokage;
}
namespace namePlayer
{
class Player;
}
namespace namePropsClass
{
class PropsClass;
}

namespace nameEyeBoss
{
constexpr float kMaxHealth = 3500.0f;
constexpr int kStarShots = 6;
constexpr int kBulletPool = 10;
// The health fractions below which each thing happens in arena mode.
constexpr float kLaserFrom = 0.9f;
constexpr float kPeriod15From = 0.8f;
constexpr float kStarShotFrom = 0.75f;
constexpr float kPeriod10From = 0.5f;
constexpr float kFleeFrom = 0.4f;

// Where the star shots land: at the hero's x at every other shot, else at random within 40 units of
// him, cut to [low, high].
float StarTargetX(float playerX, int shot, float low, float high);

class EyeBoss : public nameMobileObj::MobileObj, public nameEnemyObj::EnemyObj, public nameGameObj::GameObj
{
public:
    // The arena passes (15.3733, 10, 0), true, false; the train (15.3733, 20, 0), false, true. The
    // level's player must exist already.
    EyeBoss(const Vector3* position, bool arenaMode, bool noCompanion);
    ~EyeBoss() override;

    void Init() override;
    // Emitters, meshes, timers, machine, animation and health bar released, out of every list. Safe
    // to repeat.
    void Free() override;
    Vector3* GetPosition() override;

    // Refused (false, nothing shown) while a shoot attack is requested or under way; otherwise the
    // damage after the period's and the mode's factors, shown rounded up; answers true.
    bool TakeDamage(float damage, const Vector3* knockback, int slam, bool onGround) override;
    // A hit after the period's and then the mode's factor.
    double DamageAfterFactors(float amount) const;
    float HealthFraction() const { return health / kMaxHealth; }
    // Where the eye stands between the bottom (0) and the top (1) of its flight arc; no arc is the bottom.
    float ArcFraction() const;

    // The hurt circle where the hero's attacks land, the laser's reach and the six eye-shot boxes in
    // reach of the hero. Safe to call again: the boxes are made only once.
    void RegisterMeshes();
    // The pupil looks from the eye's centre towards the hero, nearer the centre up high.
    void TrackPupil();
    // The hit flash, the pupil and the bobbing, run by Idle, StarShot and RunAway.
    void CommonUpdate();
    // One step along the attack's ellipse, shrinking the eye as it rises.
    void MoveOnArc();
    // Fires the next pooled shot that is done (an empty or busy pool fires nothing); answers whether
    // one left.
    bool FireNextBullet();

    // EyeBossSM (EyeBossStates.cpp).
    void BuildStateMachine();
    void IdleEnter();
    void IdleUpdate();
    void IdleExit();
    void FlyUpEnter();
    void FlyUpExit();
    void ArcUpdate();
    void FlyDownEnter();
    void FlyDownExit();
    void ShootBulletEnter();
    void ShootBulletUpdate();
    void ShootBulletExit();
    void RunAwayEnter();
    void RunAwayUpdate();
    void StarShotEnter();
    void StarShotUpdate();
    void StarShotExit();
    void LaserEnter();
    void LaserUpdate();
    void LaserExit();
    bool WantsToShoot();
    bool WantsStarShot();
    bool IsAtArcTop();
    bool IsVolleyOver();
    bool AreStarsOver();
    bool IsAtArcEnd();
    bool WantsLaser();
    bool HasLaserFired();
    bool WantsToFlee();

    float health = kMaxHealth;
    BossHealthBar* healthBar = nullptr;
    namePlayer::Player* player = nullptr;
    nameKurokage::Kurokage* companion = nullptr; // owned by the object manager
    StateManager::StateMachine<EyeBoss>* stateMachine = nullptr; // "EyeBossSM"
    namePropsClass::PropsClass* pupil = nullptr;                 // owned by the object manager
    Emitter* lockOnEmitters[kStarShots] = {};
    nameAnimationObj::AnimationObjClass* lockOnMarkers[kStarShots] = {}; // owned by the object manager
    bool hitFlashOn = false;
    bool laserActive = false;
    bool shootRequest = false;
    bool laserRequest = false;
    bool arenaMode = true;
    bool starShotRequest = false;
    float laserRequestTimer = 0.0f;
    float flashStepTime = 0.0f;
    float flashTotalTime = 0.0f;
    float reviveTimer = 0.0f;
    float shootRequestTimer = 0.0f;
    float attackPeriod = 20.0f;
    float shootStateTime = 0.0f;
    float runAwayTime = 0.0f; // real seconds
    float starShotRequestTimer = 0.0f;
    float bobPhase = 0.0f;    // radians
    int* animLoopCount = nullptr;
    nameCollMesh::CollMesh_Circle* hurtCircle = nullptr;
    Emitter* eyeEmitter = nullptr;
    nameAnimationObj::AnimationObjClass* beamEffect = nullptr; // owned by the object manager
    nameCollMesh::CollMesh_AABB* laserBox = nullptr;
    nameAnimationObj::AnimationObjClass* eyeShots[kStarShots] = {}; // owned by the object manager
    nameCollMesh::CollMesh_AABB* eyeShotBoxes[kStarShots] = {};
    float baseHeight = 0.0f;
    bool flashToggle = false;
    float arcTop = 0.0f;
    float arcBottom = 0.0f;
    float eyeScale = 0.0f;
    Vector3 pupilScale;
    float arcTargetAngle = 0.0f;
    Vector3 arcCentre;
    float arcDirection = 1.0f;
    float arcAngle = 0.0f;
    float arcPreviousAngle = 0.0f; // radians: where the last step along the arc began
    float arcStep = 0.0f;          // radians, signed: the last step along the arc
    unsigned shotIndex = 0;
    int shotsRemaining = 0;
    std::vector<nameBullet::Bullet*> bullets; // owned by the object manager
    Timer shotTimer;
    Timer laserChargeTimer;
    float floorHeight = 0.0f; // the lowest the hero has been seen
    Timer starStepTimer;
    Timer flightTimers[kStarShots];
    Timer lockTimers[kStarShots];
    // Where each star shot is: waiting, flying out to its spot, locking on, striking.
    enum class Star
    {
        IDLE,
        FLYING,
        LOCKING,
        STRIKING,
    };
    Star stars[kStarShots] = {};
    Vector3 homePoint;

private:
    void CreateEffects();
    void CreatePool();
    void ReleaseResources();
    // Every live particle of the eye gone, and no more until it emits again.
    void ClearEye();
    void BurstEye();
    // The level's four parallax props dim while an attack charges (slots may be empty).
    void DimLevel(bool dim);
    void HurtPlayer(float damage, const Vector3& knockback);

    bool listed = false;
};
}
