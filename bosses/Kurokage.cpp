/*
 * Builds the boss's body, takes it apart again and handles the blows between it and the hero.
 * Collision circles and boxes hang on the boss itself, while the platform lines of the hands hang
 * on two separate props that have to be moved along with the circles. TakeDamage lowers health and
 * raises flags that the state updates act on later. In the other direction, the attack states call
 * HitPlayerFrom with the box that strikes. Free and the destructor share one release routine.
 */
#include "bosses/Kurokage.h"

#include <cmath>

#include "bosses/BossLists.h"
#include "data/ParticleFile.h"
#include "engine/AnimationObj.h"
#include "engine/CollMesh.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/Factory.h"
#include "engine/GameObjectManager.h"
#include "engine/ObjectInfo.h"
#include "engine/ObjectLists.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/TextureTypes.h"
#include "graphics/Emitter.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "player/EnemyObj.h"
#include "player/Player.h"

namespace nameKurokage
{
namespace
{
constexpr const char* kName = "Kurokage";
constexpr int kLayer = 3;
constexpr float kScale = 70.0f;

// Meshes about its centre; boxes take full widths and heights.
constexpr float kHandRadius = 6.0f;
const Vector3 kLeftHandOffset(-26.0f, -25.0f, 0.0f);
const Vector3 kRightHandOffset(26.0f, -25.0f, 0.0f);
constexpr float kBodyRadius = 25.0f;
const Vector3 kBodyOffset(0.0f, -15.0f, 0.0f);
// This is the place for facing left; FacePlayer negates x for the other side.
const Vector3 kHandBoxLeft(-10.0f, -25.0f, 0.0f);
const Vector3 kHandBoxSize(60.0f, 30.0f, 0.0f);
const Vector3 kWideBoxOffset(0.0f, -25.0f, 0.0f);
const Vector3 kWideBoxSize(100.0f, 80.0f, 0.0f);

// Each hand is a box 15.6 wide and 12 high whose top slopes down by 4.5 towards the middle.
constexpr float kHandHalfWidth = 7.8f;
constexpr float kHandHalfHeight = 6.0f;
constexpr float kHandTopLow = 1.5f;

const Vector3 kSlamEffectScale(60.0f, 60.0f, 0.0f);
constexpr int kSlamEffectLayer = 7;
constexpr float kHandPropLayer = 6;

constexpr unsigned kShadowRing = 10;   // particles
constexpr unsigned kBreakRing = 50;
constexpr const char* kShadowTemplate = "shadowParticle";
constexpr const char* kBreakTemplate = "breakParticle";
constexpr const char* kShadowFile = "./bin/data/particle_data/shadowFade.json";
constexpr const char* kBreakFile = "./bin/data/particle_data/breakWall2.json";

constexpr float kStartSwipeCountdown = 2.0f; // seconds
constexpr unsigned kHitTint = 0xFF7373;
constexpr float kBlowDamage = 50.0f; // a slam or a swipe
constexpr float kBlowLift = 80.0f;   // upward knock-back of a blow
constexpr unsigned kNumberColour = 0xFFAA00;

// The invisible carrier of a hand's platform lines.
const ObjectInfo& HandInfo()
{
    // Built once, on first use, and shared. MakeHandProp works on a copy and overwrites the
    // position, so the offset given here does not decide where a hand appears.
    static const ObjectInfo info =
        MakeObjectInfo(GAME_OBJECT_TYPE::ANIMATED_PROP, TEXTURE_TYPE::NIL, kHandPropLayer, kLeftHandOffset,
                       Vector3(), 0.0f, "leftArm");
    return info;
}

// The result is null when the factory's object is not a PropsClass, so users of the hand props
// have to allow for null.
namePropsClass::PropsClass* MakeHandProp(const Vector3& at)
{
    ObjectInfo info = HandInfo();
    info.position = at;
    return dynamic_cast<namePropsClass::PropsClass*>(CreateFromFactory("PropsFactory", "Props", &info));
}

// A hand shows a number only if it is in contact with the hero's attack, so one hit can show none,
// one or two. Damage is rounded up: 12.2 shows as 13, and a hit of 0.4 as 1 rather than 0.
void ShowNumberAt(const nameCollMesh::CollMesh_Circle* hand, const namePropsClass::PropsClass* prop, float damage)
{
    if (hand->GetContactsInGroup(COLLISION_GROUP::PLAYER_ATTACK).empty())
        return;
    const Vector3 at = prop ? prop->position : hand->GetWorldPosition();
    gSceneManager.AddFloatingNumber(at, static_cast<int>(std::ceil(damage)), kNumberColour);
}
}

// The given position must not be null. The order of the steps matters: the circles give the hand
// props their places, the props carry the lines, and BuildStateMachine comes last because it puts
// the finished meshes and lines into their collision groups.
Kurokage::Kurokage(const Vector3* at)
    : BaseObj(kName, *at),
      GameObj(GAME_OBJECT_TYPE::BOSS, TEXTURE_TYPE::KUROKAGE, kLayer, Vector3(kScale, kScale, 0.0f), 0.0f),
      player(gGameObjectManager.FindPlayer("Vesker")),
      swipeCountdown(kStartSwipeCountdown)
{
    velocity = Vector3();
    animLoopCount = gProcessManager.PlayAnimation(this, "idle", true);
    CreateMeshes();
    SetFlag(DIRTY, true);
    slamEffect = nameAnimationObj::AnimationObjClass::Create("handSlam", TEXTURE_TYPE::KUROKAGESLAM,
                                                             kSlamEffectLayer, &position, &kSlamEffectScale);
    CreateHands();
    Init();
    const Vector3 left = leftHandProp ? leftHandProp->position : leftHand->GetWorldPosition();
    const Vector3 right = rightHandProp ? rightHandProp->position : rightHand->GetWorldPosition();
    // Corners are offsets from the centre of a hand, and the end points run clockwise round each
    // box. For a hand centred at (0, 0), the left hand's top goes from (-7.8, 6) to (7.8, 1.5) and
    // the right hand's from (-7.8, 1.5) to (7.8, 6).
    auto line = [](namePropsClass::PropsClass* prop, const Vector3& c, float x0, float y0, float x1, float y1) {
        return gCollisionManager.CreateCollMesh_Line(prop, Vector3(c.x + x0, c.y + y0, 0.0f),
                                                     Vector3(c.x + x1, c.y + y1, 0.0f));
    };
    const float w = kHandHalfWidth;
    const float h = kHandHalfHeight;
    const float low = kHandTopLow;
    // Top, left, bottom, right; the left hand's top slopes down to the right, the right hand's to the left.
    handLines[0] = line(leftHandProp, left, -w, h, w, low);
    handLines[1] = line(leftHandProp, left, -w, -h, -w, h);
    handLines[2] = line(leftHandProp, left, w, -h, -w, -h);
    handLines[3] = line(leftHandProp, left, w, low, w, -h);
    handLines[4] = line(rightHandProp, right, -w, low, w, h);
    handLines[5] = line(rightHandProp, right, -w, -h, -w, low);
    handLines[6] = line(rightHandProp, right, w, -h, -w, -h);
    handLines[7] = line(rightHandProp, right, w, h, w, -h);
    CreateEmitters();
    BuildStateMachine();
}

void Kurokage::CreateMeshes()
{
    leftHand = gCollisionManager.CreateCollMesh_Circle(this, &velocity, kLeftHandOffset, kHandRadius);
    rightHand = gCollisionManager.CreateCollMesh_Circle(this, &velocity, kRightHandOffset, kHandRadius);
    bodyCircle = gCollisionManager.CreateCollMesh_Circle(this, &velocity, kBodyOffset, kBodyRadius);
    handBox = gCollisionManager.CreateCollMesh_AABB(this, &velocity, kHandBoxLeft, kHandBoxSize);
    wideBox = gCollisionManager.CreateCollMesh_AABB(this, &velocity, kWideBoxOffset, kWideBoxSize);
}

void Kurokage::CreateHands()
{
    leftHandProp = MakeHandProp(leftHand->GetWorldPosition());
    rightHandProp = MakeHandProp(rightHand->GetWorldPosition());
}

void Kurokage::CreateEmitters()
{
    // The wall's debris starts from the shadow's settings: what its file leaves out stays as they are.
    ParticleSystem& particles = gGraphicsManager.particles;
    ParticleConfig config;
    LoadParticleData(kShadowFile, config);
    // The template is filled in before an emitter is created from it by name.
    particles.GetSettings(kShadowTemplate) = config;
    shadowEmitter = particles.CreateEmitter(kShadowTemplate, kShadowTemplate, 0.0f, 0.0f, 0.0f, kShadowRing);
    shadowEmitter->attachedObject = this;
    LoadParticleData(kBreakFile, config);
    particles.GetSettings(kBreakTemplate) = config;
    breakEmitter = particles.CreateEmitter(kBreakTemplate, kBreakTemplate, 0.0f, 0.0f, 0.0f, kBreakRing);
    breakEmitter->attachedObject = this;
}

void Kurokage::RegisterMeshes()
{
    for (nameCollMesh::CollMesh_Line* line : handLines)
        AddTo_CollisionGroup(line, COLLISION_GROUP::GROUND);
    AddTo_CollisionGroup(bodyCircle, COLLISION_GROUP::ENEMY_ATTACK, true);
    AddTo_CollisionGroup(leftHand, COLLISION_GROUP::PLAYER_ATTACK, true);
    AddTo_CollisionGroup(rightHand, COLLISION_GROUP::PLAYER_ATTACK, true);
    AddTo_CollisionGroup(handBox, COLLISION_GROUP::ENEMY_ATTACK, true);
    AddTo_CollisionGroup(wideBox, COLLISION_GROUP::ENEMY_ATTACK, true);
}

Kurokage::~Kurokage()
{
    ReleaseResources();
}

void Kurokage::Init()
{
    ListBoss(this, listed);
}

void Kurokage::Free()
{
    ReleaseResources();
    UnlistBoss(this, listed);
}

// This may run twice on one object, through Free and then the destructor. The machine and
// animation pointers are therefore nulled, and the second pass skips them. The hand props and the
// slam effect are left to their owner.
void Kurokage::ReleaseResources()
{
    ReleaseHitSparks();
    nameEnemyObj::ReleaseEmitter(shadowEmitter);
    nameEnemyObj::ReleaseEmitter(breakEmitter);
    ReleaseMesh(leftHand);
    ReleaseMesh(rightHand);
    ReleaseMesh(bodyCircle);
    ReleaseMesh(handBox);
    ReleaseMesh(wideBox);
    for (auto*& line : handLines)
        ReleaseMesh(line);
    if (stateMachine)
        gStateManager.DestroyStateMachine(stateMachine);
    stateMachine = nullptr;
    if (animLoopCount)
        gProcessManager.RemoveAnimation(this);
    animLoopCount = nullptr;
}

// The caller gets a pointer it can write through, so the boss is marked DIRTY in advance. Code
// that only reads can use position directly and avoid the mark.
Vector3* Kurokage::GetPosition()
{
    SetFlag(DIRTY, true);
    return &position;
}

// smashRequest stays true from the moment IdleUpdate raises it until BlinkUpdate ends the glide.
// The tint is set at once, and CommonUpdate runs the rest of the flash and restores the colour.
// Reaching zero health changes no state here; IdleUpdate notices it.
bool Kurokage::TakeDamage(float damage, const Vector3*, int, bool)
{
    if (smashRequest)
        return false;
    health -= damage;
    hitFlashOn = true;
    colour = kHitTint;
    ShowNumberAt(leftHand, leftHandProp, damage);
    ShowNumberAt(rightHand, rightHandProp, damage);
    return true;
}

// FLIP means facing right. Turning right moves the slam box's x offset from -10 to 10 and leaves
// its height alone. A hero at exactly the same x changes nothing.
void Kurokage::FacePlayer()
{
    if (!player)
        return;
    if (position.x > player->position.x && IsFlagSet(FLIP))
    {
        SetFlag(FLIP, false);
        handBox->offset = kHandBoxLeft;
    }
    else if (player->position.x > position.x && !IsFlagSet(FLIP))
    {
        SetFlag(FLIP, true);
        handBox->offset = Vector3(-kHandBoxLeft.x, kHandBoxLeft.y, 0.0f);
    }
}

// The circles move with the boss but the props do not, so this has to be called after the circles'
// offsets change, as IdleEnter does.
void Kurokage::MoveHandProps()
{
    if (leftHandProp)
    {
        *leftHandProp->GetPosition() = leftHand->GetWorldPosition();
        leftHandProp->SetFlag(DIRTY, true);
    }
    if (rightHandProp)
    {
        *rightHandProp->GetPosition() = rightHand->GetWorldPosition();
        rightHandProp->SetFlag(DIRTY, true);
    }
}

// A contact is matched by name first, and the cast then confirms that its object really is a
// Player. The first such contact is enough.
namePlayer::Player* Kurokage::PlayerIn(const nameCollMesh::CollMesh_Base* mesh) const
{
    for (nameCollMesh::CollMesh_Base* contact : mesh->GetContactsByName("Vesker", COLLISION_GROUP::ENEMY_ATTACK))
    {
        if (auto* hero = dynamic_cast<namePlayer::Player*>(contact->object))
            return hero;
    }
    return nullptr;
}

// With no hero in the mesh the frame is left alone, so a later update on the same frame tries
// again.
void Kurokage::HitPlayerFrom(nameCollMesh::CollMesh_Base* mesh, float pushX)
{
    namePlayer::Player* hero = PlayerIn(mesh);
    if (!hero)
        return;
    const Vector3 knockback(IsFlagSet(FLIP) ? -pushX : pushX, kBlowLift, 0.0f);
    hero->TakeDamage(kBlowDamage, &knockback, false, kHitTint);
    // The blow lands once: the frame it strikes on is left at once.
    gProcessManager.AdvanceFrame(this);
}
}
