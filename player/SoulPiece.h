// SoulPiece: one pooled soul. The soul manager makes fifteen at start-up and keeps them for the whole
// run (persistent objects); a piece is in the vault, free in the world (floating, collectable in the
// pick-up and magnet groups), held in the player's row of slots (screen-fixed layer 14), or charged
// (circling the player in world space, only its particles showing).
#pragma once

#include "engine/GameObj.h"
#include "engine/MobileObj.h"

class Emitter;

namespace nameCollMesh
{
class CollMesh_Circle;
}

// The soul piece's own flag bits, after the shared ones.
namespace GAMEOBJ_FLAG_SOUL
{
constexpr unsigned SOUL_HELD = 6;
constexpr unsigned SOUL_ORBITING = 7;
constexpr unsigned SOUL_IN_VAULT = 8;
}

namespace nameSoulPower
{
class SoulPiece : public nameMobileObj::MobileObj, public nameGameObj::GameObj
{
public:
    SoulPiece();
    ~SoulPiece() override;

    // Moves by the velocity and carries both emitters along.
    void Move() override;
    void Init() override;
    void Free() override;
    Vector3* GetPosition() override;

    // Textures of the piece and its particles follow its type; other types change no texture.
    void SetType(int type);
    // Out of the vault into the world for eight seconds, collectable.
    void Activate();
    // Back into the vault: hidden, still, out of the soul groups, emitters emptied.
    void Deactivate();
    // Changes layer and position together, with the emitters one layer below the piece.
    void PlaceAt(int newLayer, const Vector3* at);
    void MoveToTarget();
    void StartOrbit(float angle, float radius, nameGameObj::GameObj* circled, float speed);
    void Orbit();
    void Float();

    bool Is(unsigned bit) const { return IsFlagSet(bit); }

    int frontLayer = 0;
    int backLayer = 0;
    Vector3 moveTarget;
    float moveTime = 0.0f; // seconds left of a timed move; none while 0 or less
    // Free flight: seconds to the next turn of the bobbing. Circling: the circling angle, radians.
    float phase = 0.3f;
    float lifetime = 0.0f; // seconds left in free flight
    Vector3 orbitOffset;
    nameBaseObject::BaseObj* owner = nullptr;
    float orbitSpeed = 0.0f; // radians per second
    int soulType = 0;
    Vector3 floatVelocity = Vector3(0.0f, 5.0f, 0.0f);
    nameCollMesh::CollMesh_Circle* circle = nullptr;
    Emitter* coreEmitter = nullptr;
    Emitter* outerEmitter = nullptr;

private:
    void SetEmitterLayers(int emitterLayer);
    void MoveEmittersTo(const Vector3& at);
};
}
