// PropsClass: the plain drawn object of the game (backgrounds, platforms, foregrounds, pictures,
// overlays, portraits, menu art), made from an ObjectInfo by the "Props" creator of the factory
// registry, or constructed directly and then Init'ed. Every prop carries a circle of radius 0.5 on
// side A of the editor's pick group, so the level editor's cursor finds it. A prop named exactly
// "Safe" is an invisible safety zone: hidden, with a box of its scale on side A of the safe-zone
// group, where the player's body meets it. A prop named "mushroom" also puffs spores: a particle
// emitter of its own texture and size, attached to it, made by the spore starter the particle effect
// files register (data/MushroomSpores.cpp). Props never move on their own.
#pragma once

#include <string>

#include "engine/CollMesh.h"
#include "engine/GameObj.h"

class Emitter;

namespace namePropsClass
{
class PropsClass : public nameGameObj::GameObj
{
public:
    PropsClass(const std::string& name, int type, int textureType, int layer, const Vector3& position,
               const Vector3& scale, float rotation);

    void Init() override;
    // Takes the prop out of every list, destroys its meshes and removes its emitter; a second Free
    // changes nothing.
    void Free() override;

    // The "Props" creator: record is an ObjectInfo.
    static nameBaseObject::BaseObj* Create(void* record);

    // Makes the emitter of a prop named "mushroom" as the prop is constructed; the spores come from a
    // particle effect file, read above the engine, whose reader registers this from a static
    // initialiser. Null: mushrooms puff nothing.
    static Emitter* (*startSpores)(PropsClass& prop);

    CollMesh_Circle* circle = nullptr;
    CollMesh_AABB* safeBox = nullptr; // only on a prop named "Safe"
    Emitter* emitter = nullptr;       // only on a prop named "mushroom"
};
}
