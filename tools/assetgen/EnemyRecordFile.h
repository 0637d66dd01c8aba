// An enemy kind's type record (enemy_data/<Name>.json) in the layout the game reads, from the numbers
// a content generator tunes: the sheet's measures place the ground circle, the rest are the kind's own.
// Bullet kinds' records are written here too.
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

// A bullet kind's type record (bullet_data/<Name>.json).
struct BulletRecord
{
    const char* name;
    int textureType;
    float scale;
    float radius;
    float speed;
    float hitDamage;
    float impactX, impactY;
    float health;
    bool destroyable; // the hero's strikes can cut it
};

void WriteBulletRecord(Output& out, const BulletRecord& r);

} // namespace assetgen
