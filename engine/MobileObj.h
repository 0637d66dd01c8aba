// MobileObj: an object that moves by its velocity, in units per second of scaled game time.
// GameObjectManager::Update calls Move for every registered moving object once a frame, after the
// transforms are rebuilt; the engine's update calls Update (the actor's own behaviour) before that.
#pragma once

#include "engine/BaseObj.h"

namespace nameMobileObj
{
class MobileObj : public virtual nameBaseObject::BaseObj
{
public:
    // Leaves z alone.
    virtual void SetVelocity(float x, float y);
    virtual void SetVelocity(const Vector3& v);
    // position += velocity * deltaTime, written through GetPosition so a drawn object is re-placed.
    virtual void Move();
    virtual void Update() {}

    Vector3 velocity;
};
}
