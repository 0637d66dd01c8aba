/*
 * Moves one soul through its states by changing flags, layers and collision groups rather than by
 * creating or deleting anything. Activate and Deactivate are opposites guarded by the in-vault
 * flag, so a repeated call does nothing. While a piece is out, the soul manager calls
 * MoveToTarget, Orbit or Float once a frame; the first two set velocity or position themselves,
 * while Float only prepares floatVelocity, which the manager copies later. The two emitters have
 * their own position and layer, so code that moves or relayers the piece must update them too.
 */
#include "player/SoulPiece.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/GameObjectManager.h"
#include "engine/ObjectLists.h"
#include "engine/TimeManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ParticleSystem.h"
#include "player/Player.h"
#include "player/PlayerSkill.h"
#include "player/SoulManager.h"

namespace
{
constexpr int kSoulObjectType = 4;
constexpr int kPlaceholderTexture = 1;
// Applies only at construction; GetSoul puts a dropped piece on layer 6.
constexpr int kFreeLayer = 5;
constexpr float kCircleRadius = 1.0f;
constexpr unsigned kCoreRing = 21;
constexpr unsigned kOuterRing = 15;
constexpr float kFreeLifetime = 8.0f;   // seconds a soul floats before it returns to the vault
constexpr float kBobTime = 0.3f;        // seconds between turns of the bobbing
constexpr float kOrbitApproach = 0.25f; // seconds to reach the circled object before circling it
constexpr float kOrbitBaseScale = 1.3f;
constexpr float kOrbitScaleSwing = 0.45f;
constexpr float kEpsilon = 1.1920929e-7f;
constexpr unsigned kPickUpGroup = 9;
constexpr unsigned kMagnetGroup = 10;

// By soul type 1 to 6: the piece's sprite and its particles' texture.
constexpr int kSpriteTexture[] = {0, 542, 540, 543, 541, 545, 546};
// Entry 0 is filler so that the type indexes directly: type 3 gives sprite 543 and particle
// texture 503.
constexpr int kParticleTexture[] = {0, 502, 500, 503, 501, 504, 505};

float DeltaTime()
{
    return static_cast<float>(gTimeManager.deltaTime);
}
}

namespace nameSoulPower
{
// BaseObj is a virtual base, so this most derived class has to initialise it itself.
SoulPiece::SoulPiece()
    : nameBaseObject::BaseObj("SoulPiece", Vector3()),
      nameGameObj::GameObj(kSoulObjectType, kPlaceholderTexture, kFreeLayer, Vector3(1.0f, 1.0f, 0.0f), 0.0f)
{
    circle = gCollisionManager.CreateCollMesh_Circle(this, &velocity, Vector3(), kCircleRadius);
    ParticleSystem& particles = gGraphicsManager.particles;
    coreEmitter = particles.CreateEmitter("SoulParticle", "coreSoulParticle", position.x, position.y, position.z, kCoreRing);
    outerEmitter =
        particles.CreateEmitter("SoulParticle", "outerSoulParticle", position.x, position.y, position.z, kOuterRing);
    Init();
    coreEmitter->attachedObject = this;
    outerEmitter->attachedObject = this;
}

SoulPiece::~SoulPiece() = default;

void SoulPiece::Init()
{
    ListObject(this);
    gGameObjectManager.MobileObjects.push_back(this);
}

void SoulPiece::Free()
{
    // Only the shutdown frees pieces; a hero still alive then lets go of this one, and the vault
    // forgets it, so neither touches a deleted piece.
    if (namePlayer::Player* hero = gGameObjectManager.FindPlayer("Vesker"))
        hero->souls.Forget(this);
    // Entries are cleared, not erased, so the vault keeps its size and a loop over it stays valid.
    for (SoulPiece*& entry : gSoulManager.vault)
    {
        if (entry == this)
            entry = nullptr;
    }
    coreEmitter->emitting = false;
    outerEmitter->emitting = false;
    DestroyCollMesh(circle);
    circle = nullptr;
    // In the vault too: an emitter left behind would point at a deleted piece.
    gGraphicsManager.particles.RemoveEmitter(coreEmitter);
    gGraphicsManager.particles.RemoveEmitter(outerEmitter);
    coreEmitter = outerEmitter = nullptr;
    gGameObjectManager.MobileObjects.remove(this);
    UnlistObject(this);
}

Vector3* SoulPiece::GetPosition()
{
    return nameGameObj::GameObj::GetPosition();
}

void SoulPiece::Move()
{
    nameMobileObj::MobileObj::Move();
    // Copied after the move, so the emitters get this frame's position and not the last one.
    coreEmitter->position = position;
    outerEmitter->position = position;
}

void SoulPiece::SetType(int type)
{
    soulType = type;
    // The type is stored even when invalid, but the check must stay ahead of the table lookups,
    // which have entries only for 0 to 6.
    if (!SoulType::IsValid(type))
        return;
    textureType = kSpriteTexture[type];
    coreEmitter->config.TextureType = kParticleTexture[type];
    outerEmitter->config.TextureType = kParticleTexture[type];
}

void SoulPiece::Activate()
{
    if (!Is(GAMEOBJ_FLAG_SOUL::SOUL_IN_VAULT))
        return;
    lifetime = kFreeLifetime;
    phase = 0.0f;
    coreEmitter->emitting = true;
    coreEmitter->Emit();
    outerEmitter->emitting = true;
    outerEmitter->Emit();
    SetFlag(HIDDEN, false);
    SetFlag(GAMEOBJ_FLAG_SOUL::SOUL_IN_VAULT, false);
    AddTo_CollisionGroup(circle, kPickUpGroup, true);
    AddTo_CollisionGroup(circle, kMagnetGroup, true);
}

void SoulPiece::Deactivate()
{
    if (Is(GAMEOBJ_FLAG_SOUL::SOUL_IN_VAULT))
        return;
    *GetScale() = Vector3(1.0f, 1.0f, 0.0f);
    // With no owner, a later timed move aims at moveTarget instead of the object last circled.
    owner = nullptr;
    // A piece called back in flight must not carry its move into its next drop.
    moveTime = 0.0f;
    moveTarget = Vector3();
    for (Emitter* emitter : {coreEmitter, outerEmitter})
    {
        emitter->KillAll();
        emitter->SkipDeadParticles();
        emitter->emitting = false;
    }
    SetFlag(HIDDEN, true);
    SetFlag(GAMEOBJ_FLAG_SOUL::SOUL_IN_VAULT, true);
    gCollisionManager.RemoveFrom_CollisionGroup(circle, kPickUpGroup);
    gCollisionManager.RemoveFrom_CollisionGroup(circle, kMagnetGroup);
    velocity = Vector3();
}

void SoulPiece::SetEmitterLayers(int emitterLayer)
{
    coreEmitter->config.Layer = emitterLayer;
    outerEmitter->config.Layer = emitterLayer;
    gGraphicsManager.particles.SortByLayer();
}

void SoulPiece::MoveEmittersTo(const Vector3& at)
{
    coreEmitter->MoveTo(at);
    outerEmitter->MoveTo(at);
}

void SoulPiece::PlaceAt(int newLayer, const Vector3* at)
{
    SetLayer(newLayer);
    SetEmitterLayers(newLayer - 1);
    *GetPosition() = *at;
    MoveEmittersTo(*at);
}

// Divides the remaining distance by the remaining time, again each frame, so the piece still
// arrives on time when its owner moves: 10 units with 0.25 s left gives 40 units per second. In
// the frame where the time runs out, the velocity is zeroed and the piece is set exactly on the
// end point, so the movement that follows cannot carry it past.
void SoulPiece::MoveToTarget()
{
    const Vector3 end = owner ? owner->position : moveTarget;
    if (moveTime > kEpsilon)
    {
        Vector3 towards((end.x - position.x) / moveTime, (end.y - position.y) / moveTime,
                        (end.z - position.z) / moveTime);
        SetVelocity(towards);
        moveTime -= DeltaTime();
    }
    if (moveTime <= 0.0f)
    {
        velocity = Vector3();
        *GetPosition() = end;
        MoveEmittersTo(end);
    }
}

// The piece must still be in its screen-fixed slot, because the camera position is added once
// here.
void SoulPiece::StartOrbit(float angle, float radius, nameGameObj::GameObj* circled, float speed)
{
    SetFlag(GAMEOBJ_FLAG_SOUL::SOUL_ORBITING, true);
    orbitSpeed = speed;
    // Emitters sit one layer below the piece, so the gaps keep them clear of the circled object
    // too: around layer 10 the piece uses 12 and 9, its emitters 11 and 8.
    frontLayer = circled->layer + 2;
    backLayer = circled->layer - 1;
    SetFlag(HIDDEN, true);
    orbitOffset = Vector3(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f);
    // Back from the screen-fixed slot to the world, at the same place on the screen.
    const Vector3 camera = gGraphicsManager.camera->position;
    const Vector3 inWorld(position.x + camera.x, position.y + camera.y, 0.0f);
    PlaceAt(frontLayer, &inWorld);
    owner = circled;
    // Sine of zero puts the first circling position at the owner's centre, just where the timed
    // move ends, so the piece does not jump.
    phase = 0.0f;
    moveTime = kOrbitApproach;
}

// The path is a straight swing through the owner's centre along orbitOffset, and the changing size
// and layer make it look like a circle. With offset (4, 0), a phase of 0 gives the centre at scale
// 1.75, a quarter turn gives 4 to the right at 1.3, and a half turn the centre again at 0.85.
// Needs the owner that StartOrbit sets.
void SoulPiece::Orbit()
{
    phase += DeltaTime() * orbitSpeed;
    const float s = std::sin(phase);
    const float c = std::cos(phase);
    Vector3* size = GetScale();
    size->x = size->y = kOrbitBaseScale + kOrbitScaleSwing * c;
    // In front of the circled object on one half of the swing, behind it on the other.
    if (s > 0.0f && layer == backLayer)
    {
        // The layer test lets this run only when the side changes, so the emitters are not sorted
        // again every frame.
        SetLayer(frontLayer);
        SetEmitterLayers(frontLayer - 1);
    }
    else if (s < 0.0f && layer == frontLayer)
    {
        SetLayer(backLayer);
        SetEmitterLayers(backLayer - 1);
    }
    const Vector3 centre = owner->position;
    *GetPosition() = Vector3(centre.x + orbitOffset.x * s, centre.y + orbitOffset.y * s, centre.z + orbitOffset.z * s);
}

// Turns the bobbing round each time phase runs below zero: 5 units per second for 0.3 s is a swing
// of about 1.5 units. Activate sets phase to 0, so the first step after a drop already turns it. A
// lifetime below zero is acted on by the next UpdateSouls, not here.
void SoulPiece::Float()
{
    const float dt = DeltaTime();
    lifetime -= dt;
    phase -= dt;
    if (phase < 0.0f)
    {
        phase = kBobTime;
        floatVelocity = Vector3(-floatVelocity.x, -floatVelocity.y, -floatVelocity.z);
    }
}
}
