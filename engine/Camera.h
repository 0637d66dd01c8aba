// Camera: the one view onto the world, a point in the plane z = 0 watched from `zoom` units in front.
// It eases towards the object it follows (or stands still), keeps inside rectangular bounds when asked,
// eases its zoom towards targetZoom, and shakes with gamepad rumble. GraphicsManager creates and owns
// it, updates it once a frame after the objects have moved, and builds the view from it; culling
// measures distances from it. Levels, bosses, the dialogue and the editors write its fields directly.
// Never registered with the object manager.
#pragma once

#include "engine/GameObj.h"
#include "engine/MobileObj.h"

namespace Camera
{
class Camera : public nameMobileObj::MobileObj
{
public:
    Camera(float x, float y, float z);

    void Init() override {}
    void Free() override {}
    // Writes the zoom into position.z first: whoever reads the camera position sees the eye distance.
    Vector3* GetPosition() override;

    void Update() override;
    // Follows object from now on and aims at it at once (its position + followOffset); null stops
    // following and leaves the camera where it is.
    void Follow(nameGameObj::GameObj* object);
    // target := followed position + followOffset, without moving; nothing without a followed object.
    void UpdateFollowTarget();
    // Jumps onto the clamped target at once when clamping is on; otherwise does nothing.
    void SnapToTarget();
    // A stronger shake replaces a running weaker one; a weaker or equal one is ignored, and nothing
    // shakes while no object is followed.
    void StartShake(float amplitude, float period, unsigned steps, int kind);
    // Without a followed object the shake ends instead.
    void NextShakeStep();
    // Stops a shake and the pad's motors at once; the next shake of any strength starts afresh.
    void EndShake();

    bool clampToBounds = false;
    Vector3 boundsTopLeft;     // x: left, y: top
    Vector3 boundsBottomRight; // x: right, y: bottom
    Vector3 followOffset;
    float followRate = 2.0f;  // share of the remaining distance closed per second
    float zoomRate = 10.0f;   // share of the remaining zoom difference closed per second
    float zoom = 60.0f;       // eye distance from z = 0
    float targetZoom = 60.0f;
    nameGameObj::GameObj* followed = nullptr;
    bool shaking = false;
    float shakeAmplitude = 0.0f;
    float shakeStartAmplitude = 0.0f;
    float shakeTimer = 0.0f; // seconds since the last shake step
    float shakePeriod = 0.0f;
    unsigned shakeStep = 0;
    unsigned shakeSteps = 0;
    unsigned shakeAngle = 0; // degrees, grows without wrapping
    int shakeKind = 0;       // 0: turn 180 + 0..29 degrees a step; 1: 180 + 0..9; other: no turn
    Vector3 target;
};

// The followed point kept inside the bounds: on or past a bound gives the bound.
Vector3 ClampToBounds(const Vector3& point, const Vector3& topLeft, const Vector3& bottomRight);
// The 16-bit motor speed for a shake amplitude: 1000 per whole unit, none for a negative amplitude
// (the last steps of a shake can swing below zero) and never past the motor's top speed.
unsigned short RumbleSpeed(float amplitude);
}
