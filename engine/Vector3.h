// Vector3: positions, velocities and scales in world units (the camera sits 60 units in front of z = 0).
#pragma once

#include <cmath>

struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3() = default;
    Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    Vector3& Copy(const Vector3& other)
    {
        x = other.x;
        y = other.y;
        z = other.z;
        return *this;
    }
};

// Normalises by the length in the x-y plane; z is divided too. Shorter than float epsilon gives zero.
inline Vector3 Normalize2D(const Vector3& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length > 1.1920929e-7f)
        return Vector3(v.x / length, v.y / length, v.z / length);
    return Vector3();
}
