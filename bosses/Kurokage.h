// Kurokage: the flying eye's companion in the city arena, a huge shadow standing on the floor. Its
// two hands are its weak points and platforms the hero can stand on. When the hero keeps away it
// fades and glides after him (its blink, during which it takes no damage) and slams a hand down; when
// the hero stays close it swipes. It cannot die: at no health it collapses, drops souls (a Revive soul
// too at its third collapse) and fades out until the eye raises it again. When the eye flees, it runs
// to the arena's right wall, breaks it and the game fades to the next map.
//
// Only the EyeBoss creates it (a new Kurokage joins the object manager's lists, which own it); the
// eye writes its health, position and runAway, and the arena's intro may force "SmashState" on its
// machine "KurokageSM" (KurokageStates.cpp). Main thread only.
#pragma once

#include "engine/GameObj.h"
#include "engine/MobileObj.h"
#include "engine/StateMachine.h"
#include "player/EnemyObj.h"

class Emitter;
namespace nameCollMesh
{
class CollMesh_AABB;
class CollMesh_Base;
class CollMesh_Circle;
class CollMesh_Line;
}
namespace nameAnimationObj
{
class AnimationObjClass;
}
namespace namePlayer
{
class Player;
}
namespace namePropsClass
{
class PropsClass;
}

namespace nameKurokage
{
constexpr float kFullHealth = 500.0f;
constexpr int kHandLineCount = 8;
// The x it keeps to while it fights.
constexpr float kLeftLimit = -45.0f;
constexpr float kRightLimit = 90.0f;

class Kurokage : public nameMobileObj::MobileObj, public nameEnemyObj::EnemyObj, public nameGameObj::GameObj
{
public:
    explicit Kurokage(const Vector3* position);
    ~Kurokage() override;

    void Init() override;
    // Emitters, meshes, lines, machine and animation released, out of every list. Safe to repeat.
    void Free() override;
    Vector3* GetPosition() override;

    // Refused (false, no number) while it blinks towards a smash; otherwise counts the hit once and
    // shows a number at each hand the hero's attack touches. Health may fall below 0.
    bool TakeDamage(float damage, const Vector3* knockback, int slam, bool onGround) override;

    // The hand lines in the level-line group, the body in reach of the hero, the hands where his
    // attacks land, the hand and wide boxes in reach of him.
    void RegisterMeshes();
    // Turns to face the hero; the slam's box goes to the side it faces.
    void FacePlayer();
    // The x limits and the hit flash, at the end of every state but the run.
    void CommonUpdate();

    // KurokageSM (KurokageStates.cpp).
    void BuildStateMachine();
    void IdleEnter();
    void IdleUpdate();
    void ParkHands();
    void BlinkEnter();
    void BlinkUpdate();
    void BlinkExit();
    void SmashEnter();
    void SmashUpdate();
    void SwipeEnter();
    void SwipeUpdate();
    void SwipeExit();
    void RecoveryEnter();
    void RecoveryUpdate();
    void RecoveryExit();
    void RunAwayEnter();
    void RunAwayUpdate();
    bool IsRunningAway();
    bool WantsToSmash();
    bool IsSmashDue();
    bool IsDown();
    bool WantsToSwipe();
    bool IsAnimationFinished();

    float health = kFullHealth;
    namePlayer::Player* player = nullptr;
    int* animLoopCount = nullptr;
    StateManager::StateMachine<Kurokage>* stateMachine = nullptr; // "KurokageSM"
    nameCollMesh::CollMesh_Circle* leftHand = nullptr;
    nameCollMesh::CollMesh_Circle* rightHand = nullptr;
    nameCollMesh::CollMesh_Circle* bodyCircle = nullptr;
    nameCollMesh::CollMesh_AABB* handBox = nullptr;
    nameCollMesh::CollMesh_AABB* wideBox = nullptr;
    nameCollMesh::CollMesh_Line* handLines[kHandLineCount] = {};
    namePropsClass::PropsClass* leftHandProp = nullptr;  // owned by the object manager
    namePropsClass::PropsClass* rightHandProp = nullptr; // owned by the object manager
    Emitter* shadowEmitter = nullptr;
    Emitter* breakEmitter = nullptr;
    nameAnimationObj::AnimationObjClass* slamEffect = nullptr; // owned by the object manager
    float facingTimer = 0.0f;
    float flashStepTime = 0.0f;
    float flashTotalTime = 0.0f;
    float smashTimer = 0.0f;     // the hero away (Idle), or the blink's length (Blink)
    float swipeCountdown = 0.0f; // runs while the hero is close
    int defeats = 0;
    int soulsDropped = 0;
    bool flashToggle = false;
    bool smashRequest = false;
    bool hitFlashOn = false;
    bool recovering = false;
    bool swipeRequest = false;
    bool slamPlayed = false;
    bool risingStarted = false;
    bool runAway = false;

private:
    void CreateMeshes();
    void CreateHands();
    void CreateEmitters();
    void ReleaseResources();
    // Each hand prop goes to its circle's place (lines and all).
    void MoveHandProps();
public:
    // The hero the mesh touches in the enemy-attack group, or null.
    namePlayer::Player* PlayerIn(const nameCollMesh::CollMesh_Base* mesh) const;
    // A blow of the mesh at the hero inside it, pushed pushX away (sign by facing); the frame is then
    // moved on so the blow lands once.
    void HitPlayerFrom(nameCollMesh::CollMesh_Base* mesh, float pushX);

    bool listed = false;
};
}
