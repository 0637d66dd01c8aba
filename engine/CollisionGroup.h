// CollisionGroup: one of the sixteen numbered pairings of side-A and side-B meshes that the collision
// manager tests every frame while the group is active. Each side keeps one list per mesh kind, so the
// update skips empty kind pairs without looking at a mesh; lines only ever sit on side A. Meshes on
// the same side of a group are never tested against each other.
#pragma once

#include <vector>

#include "engine/CollMesh.h"

// The group numbers and what the game's actors put on each side.
namespace COLLISION_GROUP
{
enum : unsigned
{
    GROUND = 0,            // A: level, block and boss lines; B: feet and ground circles, bullets, orbs
    PLAYER_FEET_AUX = 1,   // B: the player's feet only; never pairs
    ENEMY_ATTACK = 2,      // A: enemy detect and attack meshes; B: the player's body
    PLAYER_ATTACK = 3,     // A: enemy and boss hurt meshes, destroyable bullets, block lines; B: the player's attacks
    ENEMY_BODY = 4,        // A: enemy bodies; B: the player's body
    BULLET = 6,            // A: bullets; B: the player's body
    PLAYER_ATTACK_AUX = 7, // B: the player's sword only; never pairs
    EDITOR_PICK = 8,       // A: every placed object and level line; B: the level editor's cursor
    SOUL_PICKUP = 9,       // A: soul pieces; B: the player's body
    SOUL_MAGNET = 10,      // A: soul pieces; B: the player's soul magnet
    EVENT_TRIGGER = 11,    // A: torches and flares; B: the player's body
    SAFE_ZONE = 13,        // A: boxes of props named "Safe"; B: the player's body
    BOSS_PLATFORM = 15,    // A: the player's feet; B: Genbu's shell box
};
constexpr unsigned kCount = 16;
}

struct CollisionGroup
{
    bool active = true;
    std::vector<CollMesh_AABB*> boxesA;
    std::vector<CollMesh_Circle*> circlesA;
    std::vector<CollMesh_Line*> linesA;
    std::vector<CollMesh_AABB*> boxesB;
    std::vector<CollMesh_Circle*> circlesB;
};
