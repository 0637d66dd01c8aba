/*
 * Turns the lines under the hero's feet into velocity, ground contact and a push, and computes run
 * speed, damage and the combo and health displays. A movement step calls RespondToLine for each
 * touched line on the same Body, then FinishGroundStep once. airTime links the two: ground sets it
 * to zero, a dash into a wall sets it to the grace limit, and the closing step adds the frame and
 * decides from it whether the hero still counts as grounded.
 */
#include "player/PlayerPhysics.h"

#include <algorithm>
#include <cmath>

#include "player/PlayerData.h"
#include "player/PlayerTuning.h"

using namespace PlayerTuning;

namespace PlayerPhysics
{
namespace
{
float Dot(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Entry 0 of a table is never read; a level outside 1 to 2 gives no bonus.
float ByLevel(const float (&table)[3], int level)
{
    return (level >= 1 && level <= 2) ? table[level] : 0.0f;
}
}

bool IsWallOrCeiling(float angle)
{
    return angle > -kWallAngle && angle < kWallAngle;
}

Vector3 RespondToLine(const Line& line, const Vector3& feet, float feetRadius, Body& body)
{
    // A body already leaving the line gets no answer, so a jump is not cancelled by the ground it
    // starts from.
    if (Dot(line.normal, body.velocity) > 0.0f)
        return Vector3();

    // The angle points from end to start: length 10 at angle pi around (0, 0) gives start (-5, 0)
    // and end (5, 0).
    const float halfX = 0.5f * line.length * std::cos(line.angle);
    const float halfY = 0.5f * line.length * std::sin(line.angle);
    const Vector3 start(line.centre.x + halfX, line.centre.y + halfY, 0.0f);
    const Vector3 end(line.centre.x - halfX, line.centre.y - halfY, 0.0f);
    const float distance = Dot(line.normal, Vector3(feet.x - start.x, feet.y - start.y, feet.z));

    Vector3 along;
    const float span = std::sqrt((end.x - start.x) * (end.x - start.x) + (end.y - start.y) * (end.y - start.y));
    // A line without length leaves the direction at zero instead of dividing by zero.
    if (span > kEpsilon)
        along = Vector3((end.x - start.x) / span, (end.y - start.y) / span, 0.0f);

    const bool wall = IsWallOrCeiling(line.angle);
    const float moving = std::sqrt(body.velocity.x * body.velocity.x + body.velocity.y * body.velocity.y);
    if (moving > kEpsilon)
    {
        if (wall)
        {
            if (body.dashing)
            {
                body.velocity.x = body.speed * line.normal.x * kDashWallSpring;
                body.velocity.y = (line.normal.y + kDashWallLift) * body.speed * kDashWallSpring;
                body.onGround = false;
                // At the grace limit FinishGroundStep cannot put the springing hero back on the
                // ground.
                body.airTime = kLedgeGrace;
            }
            else if (line.normal.y < kCeilingNormalY && body.velocity.y > 0.0f)
            {
                body.velocity.y = 0.0f;
            }
        }
        else
        {
            // Standing still on a slope gives zero velocity: gravity never pulls a standing hero down it.
            const float walk = static_cast<float>(body.facing) * body.speed;
            body.airTime = 0.0f;
            body.airSpinCount = 0;
            body.onGround = true;
            // Replacing the whole velocity also discards the fall gathered from gravity.
            body.velocity = Vector3(along.x * walk, along.y * walk, along.z * walk);
            body.jumpCount = 0;
        }
    }

    const float reach = kPenetrationFactor * feetRadius;
    if (distance >= reach)
        return Vector3();
    const float depth = reach - distance;
    // Ground pushes straight up or down only, so a slope does not shift the hero sideways. With a
    // reach of 2 and a distance of 1.5 the depth is 0.5.
    return Vector3(wall ? line.normal.x * depth : 0.0f, line.normal.y * depth, 0.0f);
}

void FinishGroundStep(float frameTime, Body& body)
{
    body.airTime += frameTime;
    if (body.airTime < kLedgeGrace)
        body.onGround = true;
    else if (body.speed <= kRunSpeed)
        body.velocity.x = static_cast<float>(body.facing) * body.speed;
}

float ApplyGravity(float velocityY, float frameTime, float gravity)
{
    if (frameTime < kLongFrame)
        velocityY += frameTime * gravity;
    // Gravity is negative, so the larger value is the slower fall.
    return std::max(velocityY, gravity * kFallLimitFactor);
}

float RunSpeed(const PlayerData& record, int soulsHeld, float speedMultiplier)
{
    float bonus = ByLevel(kSwiftFootworkBonus, record.SkillLevel(PlayerSkill::SWIFT_FOOTWORK));
    if (soulsHeld > 0)
        bonus += ByLevel(kSoulBladeSpeedBonus, record.SkillLevel(PlayerSkill::SOUL_BLADE));
    // Bonuses add before haste multiplies: 0.1 and 0.2 at 1.5 give 1.95 times kRunSpeed.
    return speedMultiplier * kRunSpeed * (1.0f + bonus);
}

float OutgoingDamage(float attack, float moveFactor, float skillBonus, float strength)
{
    return attack * moveFactor * (1.0f + skillBonus + strength);
}

unsigned ComboColour(unsigned comboCount)
{
    if (comboCount > 99)
        return 0xFF2800;
    if (comboCount > 49)
        return 0xFF4F00;
    if (comboCount > 24)
        return 0xFF7B40;
    if (comboCount > 9)
        return 0xFF9E73;
    return 0xFFFFFF;
}

const char* ComboRating(unsigned comboCount)
{
    if (comboCount >= 100)
        return "SPECTACULAR";
    if (comboCount >= 50)
        return "AMAZING";
    if (comboCount >= 25)
        return "GREAT";
    if (comboCount >= 10)
        return "NICE";
    return "";
}

int ShownHealthNumber(float delta, int jitter)
{
    // A loss of 0.4 shows -1 whatever the jitter; a heal of 5.2 with jitter -1 shows 5.
    const float shift = std::fabs(delta) < 1.0f ? 0.0f : static_cast<float>(jitter);
    if (delta > 0.0f)
        return static_cast<int>(std::ceil(delta + shift));
    return static_cast<int>(std::floor(delta + shift));
}
}
