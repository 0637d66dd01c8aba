/*
 * Eases a camera point towards a target: the followed object plus an offset or, during a shake, a
 * point swung around that object. Update refreshes the target or takes a shake step that is due,
 * moves position by a share of the remaining distance, then eases zoom. StartShake sets the shake
 * state and takes the first step itself; Update calls NextShakeStep for the rest until the step
 * count runs out. GetPosition writes zoom into position.z, so a direct read of position can hold
 * an older depth.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/InputManager.h"
#include "engine/TimeManager.h"
#include "platform/Random.h"

namespace Camera
{
namespace
{
constexpr float kFrozenFrameTime = 2.3841858e-7f; // seconds: below this the game is paused
constexpr float kRumblePerUnit = 1000.0f;
constexpr float kMaxRumble = 65535.0f;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
constexpr unsigned kHalfTurn = 180;
constexpr int kWideTurnSpread = 30;   // degrees, shake kind 0
constexpr int kNarrowTurnSpread = 10; // degrees, shake kind 1
}

Camera::Camera(float x, float y, float z) : BaseObj("Camera", Vector3(x, y, z)) {}

Vector3* Camera::GetPosition()
{
    position.z = zoom;
    return &position;
}

Vector3 ClampToBounds(const Vector3& point, const Vector3& topLeft, const Vector3& bottomRight)
{
    Vector3 clamped = point;
    const float left = topLeft.x;
    const float right = bottomRight.x;
    const float top = topLeft.y;
    const float bottom = bottomRight.y;
    // y grows upwards, so top is the larger value. NaN fails both comparisons and gives right or
    // bottom. With left 0 and right 10, x = -3 gives 0 and x = 12 gives 10.
    if (!(left < point.x && point.x < right))
        clamped.x = point.x <= left ? left : right;
    if (!(bottom < point.y && point.y < top))
        clamped.y = point.y >= top ? top : bottom;
    return clamped;
}

unsigned short RumbleSpeed(float amplitude)
{
    const float speed = std::trunc(amplitude) * kRumblePerUnit;
    if (!(speed > 0.0f))
        return 0;
    // Capped before the cast, since converting a float too large for the type is undefined.
    // Amplitude 2.7 gives 2000; 70 would be 70000 and gives 65535.
    return static_cast<unsigned short>(speed > kMaxRumble ? kMaxRumble : speed);
}

void Camera::Update()
{
    const float dt = static_cast<float>(gTimeManager.deltaTime);
    // Losing the followed object (the level ended, the player went) ends a running shake: nothing
    // would ever take its last step, and the pad would rumble on through the menus.
    if (!followed && shaking)
        EndShake();
    if (followed)
    {
        if (!shaking)
        {
            const Vector3& followedPosition = followed->position;
            target = Vector3(followedPosition.x + followOffset.x, followedPosition.y + followOffset.y,
                             followedPosition.z + followOffset.z);
        }
        else
        {
            // At most one step a frame. A step already due is still taken on the first paused
            // frame; the motors then stop on the next and stay off until a later step.
            if (shakeTimer > shakePeriod)
                NextShakeStep();
            else if (dt < kFrozenFrameTime)
                gInputManager.SetVibration(0, 0);
            shakeTimer += dt;
        }

        // At most the whole distance in one frame: a long frame must not throw the camera past its target.
        const float follow = std::min(1.0f, followRate * dt);
        if (clampToBounds)
        {
            const Vector3 clamped = ClampToBounds(target, boundsTopLeft, boundsBottomRight);
            Vector3* p = GetPosition();
            p->x += (clamped.x - p->x) * follow;
            p->y += (clamped.y - p->y) * follow;
        }
        else
        {
            // Worked out before GetPosition, which overwrites position.z with zoom: the z share
            // comes from the old depth and is added to the fresh zoom.
            const Vector3 d((target.x - position.x) * follow, (target.y - position.y) * follow,
                            (target.z - position.z) * follow);
            Vector3* p = GetPosition();
            p->x += d.x;
            p->y += d.y;
            p->z += d.z;
        }
    }
    zoom += (targetZoom - zoom) * std::min(1.0f, zoomRate * dt);
}

void Camera::Follow(nameGameObj::GameObj* object)
{
    followed = object;
    if (followed)
        UpdateFollowTarget();
}

void Camera::UpdateFollowTarget()
{
    if (!followed)
        return;
    const Vector3& followedPosition = followed->position;
    target = Vector3(followedPosition.x + followOffset.x, followedPosition.y + followOffset.y,
                     followedPosition.z + followOffset.z);
}

void Camera::SnapToTarget()
{
    if (!clampToBounds)
        return;
    // Uses target as it stands: after moving the followed object, call UpdateFollowTarget first,
    // or the jump goes to the old place.
    const Vector3 clamped = ClampToBounds(target, boundsTopLeft, boundsBottomRight);
    Vector3* p = GetPosition();
    p->x = clamped.x;
    p->y = clamped.y;
}

void Camera::StartShake(float amplitude, float period, unsigned steps, int kind)
{
    // Compares with the present swing, not the starting one: a shake of 4 that has faded to 1.2
    // gives way to one of 2.
    if (!followed || !(shakeAmplitude < amplitude))
        return;
    shaking = true;
    shakeStartAmplitude = amplitude;
    shakeAmplitude = amplitude;
    shakePeriod = period;
    shakeSteps = steps;
    shakeKind = kind;
    shakeAngle = static_cast<unsigned>(platform::Random15() % 360);
    shakeTimer = 0.0f;
    shakeStep = 0;
    NextShakeStep();
}

void Camera::EndShake()
{
    shaking = false;
    shakeAmplitude = 0.0f;
    gInputManager.SetVibration(0, 0);
}

void Camera::NextShakeStep()
{
    if (!followed)
    {
        EndShake();
        return;
    }
    shakeStep += 1;
    // A divisor below, so shakeSteps and shakePeriod must be nonzero. With amplitude 4 and 10
    // steps of 0.05 s, the first step gives (0.5 - 0.05) * 8 = 3.6.
    const float total = static_cast<float>(shakeSteps) * shakePeriod;
    const float elapsed = static_cast<float>(shakeStep) * shakePeriod + shakeTimer;
    shakeTimer = 0.0f;
    // Falls in a straight line to 0 at the end; the last steps may swing to the opposite side.
    shakeAmplitude = (total - elapsed) * (shakeStartAmplitude / total);

    const float a = static_cast<float>(shakeAngle) * kDegreesToRadians;
    const Vector3& followedPosition = followed->position;
    target = Vector3(followedPosition.x + std::cos(a) * shakeAmplitude,
                     followedPosition.y + std::sin(a) * shakeAmplitude, followedPosition.z);

    if (shakeKind == 0)
        shakeAngle += kHalfTurn + static_cast<unsigned>(platform::Random15() % kWideTurnSpread);
    else if (shakeKind == 1)
        shakeAngle += kHalfTurn + static_cast<unsigned>(platform::Random15() % kNarrowTurnSpread);

    const unsigned short speed = RumbleSpeed(shakeAmplitude);
    gInputManager.SetVibration(speed, speed);

    // StartShake takes step 1, so shakeSteps 10 ends on step 11. shakeAmplitude keeps its last
    // value, which StartShake compares with the next shake.
    if (shakeStep > shakeSteps)
    {
        gInputManager.SetVibration(0, 0);
        shaking = false;
    }
}
}
