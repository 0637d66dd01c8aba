/*
 * Places, launches and ages particles through small functions that share one signature per stage,
 * so an emitter can hold plain function pointers chosen from its config's kind numbers. The
 * lookups at the end turn a number into a function or null, and the caller must test for null
 * before calling. The functions keep no state of their own: they read the config and emitter
 * position, draw random values and write only through the reference passed in. A position has to
 * be set before a velocity that depends on it.
 */
#include "graphics/ParticleHandlers.h"

#include <cmath>

#include "engine/Random.h"

namespace
{
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
constexpr float kBoxLinePercent = 100.0f; // the edge point is drawn as a percentage of the side
constexpr float kBoxSides = 4.0f;

// Only x and y are written, so z keeps whatever the caller put there. Zero degrees lies on the +x
// side and angles grow towards +y: with a radius of (4, 2), 90 degrees lands 2 above the emitter
// and 180 degrees 4 to its left.
void PlaceOnEllipse(Vector3& position, const Vector3& emitterPos, const Vector3& radius, float degrees)
{
    const float angle = degrees * kDegreesToRadians;
    position.x = emitterPos.x + std::cos(angle) * radius.x;
    position.y = emitterPos.y + std::sin(angle) * radius.y;
}

void SpawnPoint(Vector3& position, const Vector3& emitterPos, const ParticleConfig&)
{
    position = emitterPos;
}

// The emitter is the corner of the box, not its centre: a radius of (8, 4) covers x from 0 to 8
// and y from 0 to 4 relative to it.
void SpawnBoxFill(Vector3& position, const Vector3& emitterPos, const ParticleConfig& config)
{
    position.x = emitterPos.x + RandomRange(0.0f, config.Radius.x);
    position.y = emitterPos.y + RandomRange(0.0f, config.Radius.y);
}

void SpawnBoxLine(Vector3& position, const Vector3& emitterPos, const ParticleConfig& config)
{
    const Vector3& r = config.Radius;
    const float along = RandomRange(0.0f, kBoxLinePercent);
    // The draw reaches 4.0 exactly for the generator's top value; that counts as the last side, so
    // every particle lands on an edge.
    int side = static_cast<int>(RandomRange(0.0f, kBoxSides));
    if (side > 3)
        side = 3;
    switch (side)
    {
    case 0: // top
        position.x = emitterPos.x + r.x / kBoxLinePercent * along;
        position.y = emitterPos.y + r.y;
        break;
    case 1: // bottom
        position.x = emitterPos.x + r.x / kBoxLinePercent * along;
        position.y = emitterPos.y;
        break;
    case 2: // left
        position.x = emitterPos.x;
        position.y = emitterPos.y + r.y / kBoxLinePercent * along;
        break;
    default: // right
        position.x = emitterPos.x + r.x;
        position.y = emitterPos.y + r.y / kBoxLinePercent * along;
        break;
    }
}

// One angle but two separate radius draws, so a point need not lie on the ray at that angle. It
// still stays inside the ellipse, because neither axis exceeds its own radius.
void SpawnCircleFill(Vector3& position, const Vector3& emitterPos, const ParticleConfig& config)
{
    const float angle = RandomRange(0.0f, 360.0f) * kDegreesToRadians;
    const float radiusX = RandomRange(0.0f, config.Radius.x);
    position.x = emitterPos.x + std::cos(angle) * radiusX;
    const float radiusY = RandomRange(0.0f, config.Radius.y);
    position.y = emitterPos.y + std::sin(angle) * radiusY;
}

void SpawnCircleLine(Vector3& position, const Vector3& emitterPos, const ParticleConfig& config)
{
    PlaceOnEllipse(position, emitterPos, config.Radius, RandomRange(0.0f, 360.0f));
}

void SpawnCircleLineTopHalf(Vector3& position, const Vector3& emitterPos, const ParticleConfig& config)
{
    PlaceOnEllipse(position, emitterPos, config.Radius, RandomRange(-50.0f, 70.0f));
}

// Between 90 and 270 degrees the cosine is zero or negative, which keeps the arc on the left half
// of the ellipse.
void SpawnCurvedDownSlashLeft(Vector3& position, const Vector3& emitterPos, const ParticleConfig& config)
{
    PlaceOnEllipse(position, emitterPos, config.Radius, RandomRange(90.0f, 270.0f));
}

void SpawnCurvedDownSlashRight(Vector3& position, const Vector3& emitterPos, const ParticleConfig& config)
{
    // Swept from 90 degrees down to -90: the mirror of the draw from -90 up to 90.
    PlaceOnEllipse(position, emitterPos, config.Radius, -RandomRange(-90.0f, 90.0f));
}

void SpawnLine(Vector3& position, const Vector3& emitterPos, const ParticleConfig& config)
{
    // The sine bunches the points towards the far end of the segment.
    const float along = std::sin(RandomRange(0.0f, 180.0f) * kDegreesToRadians);
    position.x = emitterPos.x + config.Radius.x * along;
    position.y = emitterPos.y + config.Radius.y * along;
}

void VelocityAtAngle(Particle& particle, float degrees, const ParticleConfig& config)
{
    const float angle = degrees * kDegreesToRadians;
    // A single speed scales both components, so the velocity's length equals the draw: speed 3 at
    // 90 degrees gives (0, 3, 0).
    const float speed = RandomRange(config.SpeedLow, config.SpeedHigh);
    particle.velocity = Vector3(std::cos(angle) * speed, std::sin(angle) * speed, 0.0f);
}

void SpawnAllDirection(Particle& particle, const Vector3&, const ParticleConfig& config, float)
{
    VelocityAtAngle(particle, RandomRange(0.0f, 360.0f), config);
}

void SpawnRangeDirection(Particle& particle, const Vector3&, const ParticleConfig& config, float)
{
    VelocityAtAngle(particle, RandomRange(config.DirectionLow, config.DirectionHigh), config);
}

// Velocity as a share of the distance to the emitter per second, on all three axes.
void TowardsEmitter(Particle& particle, const Vector3& emitterPos, const ParticleConfig& config, float)
{
    const float k = RandomRange(config.SpeedLow, config.SpeedHigh);
    particle.velocity = Vector3(k * (emitterPos.x - particle.position.x), k * (emitterPos.y - particle.position.y),
                                k * (emitterPos.z - particle.position.z));
}

// A particle exactly on the emitter has no distance to scale and gets zero velocity, so this kind
// needs a spawn shape that places particles off the centre.
void AwayFromEmitter(Particle& particle, const Vector3& emitterPos, const ParticleConfig& config, float)
{
    const float k = RandomRange(config.SpeedLow, config.SpeedHigh);
    particle.velocity = Vector3(k * (particle.position.x - emitterPos.x), k * (particle.position.y - emitterPos.y),
                                k * (particle.position.z - emitterPos.z));
}

void SpawnZero(Particle& particle, const Vector3&, const ParticleConfig&, float)
{
    particle.velocity = Vector3();
}

// Deliberately empty: the spawn velocity stays as it is and the particle flies straight. It fills
// slot 0 of the update table, so this kind yields a callable function rather than null.
void Ray(Particle&, const Vector3&, const ParticleConfig&, float)
{
}

void RayWithGravity(Particle& particle, const Vector3&, const ParticleConfig& config, float dt)
{
    particle.velocity.y -= config.Gravity * dt;
}

// Both fades close a fixed share of the remaining gap per second.
void FadeInLinear(float& opacity, float rate, const ParticleConfig& config, float dt)
{
    if (opacity <= config.OpacityMax)
        opacity += dt * (config.OpacityMax - opacity) * rate;
}

void FadeOutLinear(float& opacity, float rate, const ParticleConfig& config, float dt)
{
    if (opacity >= config.OpacityMin)
        opacity += dt * (config.OpacityMin - opacity) * rate;
}

// A particle that starts shrinking above its largest starting scale vanishes at once.
void ScaleOutLinear(float& scale, float rate, const ParticleConfig& config, float dt)
{
    // The loss is proportional to the current size: scale 2 at rate 1 over 0.1 s becomes 1.8. A
    // step with dt times rate above 1 would turn the scale negative, hence the clamp to zero.
    scale -= dt * scale * rate;
    if (scale < 0.0f || scale > config.ScaleHigh)
        scale = 0.0f;
}

// Growth compounds and has no upper limit here; a scale of zero stays zero.
void ScaleOutUp(float& scale, float rate, const ParticleConfig&, float dt)
{
    scale += dt * scale * rate;
}

// N is deduced from the table, so the bounds follow its length. Each NONE value equals its table's
// length and therefore yields null, as do negative numbers. Table order must match the enum
// values, and a new kind has to move NONE along with it.
template <typename Fn, int N>
Fn Lookup(const Fn (&table)[N], int kind)
{
    return kind >= 0 && kind < N ? table[kind] : nullptr;
}
}

namespace ParticleHandlers
{
SpawnPosFn SpawnPosition(int spawnPosType)
{
    static const SpawnPosFn kTable[] = {SpawnPoint, SpawnBoxFill, SpawnBoxLine, SpawnCircleFill,
                                        SpawnCircleLine, SpawnCircleLineTopHalf, SpawnCurvedDownSlashLeft,
                                        SpawnCurvedDownSlashRight, SpawnLine};
    return Lookup(kTable, spawnPosType);
}

VelocityFn SpawnVelocity(int spawnVelType)
{
    static const VelocityFn kTable[] = {SpawnAllDirection, SpawnRangeDirection, TowardsEmitter, SpawnZero};
    return Lookup(kTable, spawnVelType);
}

VelocityFn UpdateVelocity(int updateVelType)
{
    static const VelocityFn kTable[] = {Ray, RayWithGravity, TowardsEmitter, AwayFromEmitter};
    return Lookup(kTable, updateVelType);
}

ValueStepFn FadeIn(int opacityInType)
{
    static const ValueStepFn kTable[] = {FadeInLinear};
    return Lookup(kTable, opacityInType);
}

ValueStepFn FadeOut(int opacityOutType)
{
    static const ValueStepFn kTable[] = {FadeOutLinear};
    return Lookup(kTable, opacityOutType);
}

ValueStepFn ScaleOut(int scaleOutType)
{
    static const ValueStepFn kTable[] = {ScaleOutLinear, ScaleOutUp};
    return Lookup(kTable, scaleOutType);
}
}
