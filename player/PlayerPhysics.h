// The hero's movement and damage rules as plain functions of numbers, so each rule can be checked alone.
// The player object feeds them its fields and its meshes' contacts; nothing here touches a manager.
#pragma once

#include "engine/Vector3.h"

struct PlayerData;

namespace PlayerPhysics
{
// What the ground response changes of the player.
struct Body
{
    Vector3 velocity;
    float speed = 0.0f;
    int facing = 1;
    bool dashing = false;
    bool onGround = false;
    float airTime = 0.0f;
    int airSpinCount = 0;
    int jumpCount = 0;
};

// One collision line touched by the feet: its angle points from its end to its start, its normal is a
// quarter turn counter-clockwise from start to end, its centre is its world position.
struct Line
{
    float angle = 0.0f;
    float length = 0.0f;
    Vector3 normal;
    Vector3 centre;
};

// Lines within the wall angle of 0 are walls and ceilings; the rest (a level drawn left to right lies
// near +-pi) are ground.
bool IsWallOrCeiling(float angle);

// Answers one line the feet touch: walks the body along ground, springs a dash off walls, stops a rise
// at ceilings. Returns the push that takes the feet out of the line (x only applies to walls).
Vector3 RespondToLine(const Line& line, const Vector3& feet, float feetRadius, Body& body);

// The ledge grace and the air steering after every line has been answered.
void FinishGroundStep(float frameTime, Body& body);

// Gravity with the fall speed limit; a frame of half a second or longer adds none.
float ApplyGravity(float velocityY, float frameTime, float gravity);

// Run speed from the swift-footwork skill, the soul blade while souls are held, and haste.
float RunSpeed(const PlayerData& record, int soulsHeld, float speedMultiplier);

// damage = attack x move factor x (1 + skill bonus + strength buff)
float OutgoingDamage(float attack, float moveFactor, float skillBonus, float strength);

// The colour of the running combo count and the rating a finished combo earns.
unsigned ComboColour(unsigned comboCount);
const char* ComboRating(unsigned comboCount);

// The number shown for a health change: jitter is -1, 0 or +1 and applies from one whole point up;
// heals round up, losses round down.
int ShownHealthNumber(float delta, int jitter);
}
