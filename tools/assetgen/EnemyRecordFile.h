// An enemy kind's type record (enemy_data/<Name>.json) in the layout the game reads, from the numbers
// a content generator tunes: the sheet's measures place the ground circle, the rest are the kind's own.
#pragma once

#include "GroundEnemyMeasures.h"
#include "Output.h"

namespace assetgen
{

struct Circle2
{
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;
};

struct EnemyRecord
{
    const char* name;
    int textureType;
    EnemyMeasures measures;
    float health;
    float hitDamage;
    float impactX, impactY;
    float pushUpTimer;
    Circle2 detect, body, attack;
    int moveDirection = -1; // the way the sprite faces: -1 left, 1 right
    float speed = 0.0f;     // units per second, for kinds whose behaviour reads it
};

void WriteEnemyRecord(Output& out, const EnemyRecord& r);

} // namespace assetgen
