/*
 * Stores an object's velocity and turns it into movement, one frame's worth per Move.
 */
#include "engine/MobileObj.h"

#include "engine/TimeManager.h"

namespace nameMobileObj
{
void MobileObj::SetVelocity(float x, float y)
{
    velocity.x = x;
    velocity.y = y;
}

void MobileObj::SetVelocity(const Vector3& v)
{
    velocity = v;
}

void MobileObj::Move()
{
    const float dt = static_cast<float>(gTimeManager.deltaTime);
    // At 120 units per second, a frame of 0.05 s moves 6 units.
    const Vector3 step(velocity.x * dt, velocity.y * dt, velocity.z * dt);
    Vector3* position_ = GetPosition();
    position_->x += step.x;
    position_->y += step.y;
    position_->z += step.z;
}
}
