// TypeRecords: the type records of the actors the levels place, read from one JSON file each.
// The enemy, bullet, destructible and event-object records live in four tables by their "Name";
// the folder readers fill them once, from the factories' static initialisers, before main runs.
// The player's record has no table: whoever places the player reads it with LoadPlayerInfo.
// Main thread only. A bad file is reported and skipped; it never stops the program.
#pragma once

#include <map>
#include <string>

#include "engine/DestructInfo.h"
#include "engine/Vector3.h"

struct PlayerInfo
{
    int GameObjType = 0;
    int TextureType = 0;
    int LayerType = 0;
    Vector3 Position;
    Vector3 Scale;
    float Rotation = 0.0f;
    float Speed = 0.0f;
    float JumpPow = 0.0f;
    float LagTime = 0.0f;
    float ComboTimer = 0.0f;
    float Timer = 0.0f;
    int JumpCounter = 0;
    int MoveDirection = 0;
    float Gravity = 0.0f;
    float xHitImpact_x = 0.0f;
    float xHitImpact_y = 0.0f;
    float yHitImpact_x = 0.0f;
    float yHitImpact_y = 0.0f;
    float yAirImpact_x = 0.0f;
    float yAirImpact_y = 0.0f;
    bool IsSlashing = false;
    bool IsMoving = false;
    bool IsOnPlatform = false;
    bool IsJumping = false;
    bool Invulnerable = false;
    bool UpdateGravity = false;
    bool AirSlash = false;
    std::string Name;
    Vector3 PlayerCirclePos;
    float PlayerCircleRadius = 0.0f;
    Vector3 PlayerSwordCirclePos;
    float PlayerSwordCircleRadius = 0.0f;
    Vector3 PlayerBodyCirclePos;
    float PlayerBodyCircleRadius = 0.0f;
    Vector3 PlayerAOECirclePos;
    float PlayerAOERadius = 0.0f;
};

struct EnemyInfo
{
    std::string Name;
    int GameObjType = 8;   // enemy
    int TextureType = 999; // none
    int LayerType = 4;
    float Rotation = 0.0f;
    Vector3 Position;
    Vector3 Scale;
    Vector3 ImpactOnPlayer;
    float Health = 0.0f;
    float HitDamage = 0.0f;
    int MoveDirection = 0;
    int HitUpCounter = 0;
    float ChaseSpeed = 0.0f;
    float Gravity = 0.0f;
    float Speed = 0.0f;
    float LagTime = 0.0f;
    float PushUpTimer = 0.0f;
    Vector3 CirclePos;
    float CircleRadius = 0.0f;
    Vector3 DetectCirclePos;
    float DetectCircleRadius = 0.0f;
    Vector3 BodyCirclePos;
    float BodyCircleRadius = 0.0f;
    Vector3 AttackCirclePos;
    float AttackCircleRadius = 0.0f;
    bool IsAttacking = false;
    bool IsChasing = false;
    bool IsPatroling = false;
    bool IsOnPlatform = false;
    bool IsPlatformAhead = false;
    bool IsHit = false;
};

struct BulletInfo
{
    int GameObjType = 0;
    int TextureType = 0;
    int LayerType = 0;
    float Rotation = 0.0f;
    Vector3 Position;
    Vector3 Scale;
    Vector3 ImpactOnPlayer;
    float HitDamage = 0.0f;
    float Health = 0.0f;
    int MoveDirection = 0;
    float Range = 0.0f;
    float BulletSpeed = 0.0f;
    Vector3 CirclePos;
    float CircleRadius = 0.0f;
    bool Destroyable = false;
    std::string Name;
};

// Laid out as ObjectInfo, so an event object's record converts to a prop description field by field.
struct EventInfo
{
    std::string Name;
    int GameObjType = 0;
    int TextureType = 0;
    int LayerType = 0;
    Vector3 Position;
    Vector3 Scale;
    float Rotation = 0.0f;
};

// A lookup of a name that no file gave inserts a default record (empty Name) under that name.
using EnemyInfoTable = std::map<std::string, EnemyInfo>;
using BulletInfoTable = std::map<std::string, BulletInfo>;
using DestructInfoTable = std::map<std::string, DestructInfo>;
using EventInfoTable = std::map<std::string, EventInfo>;

// The tables are filled from other translation units' static initialisers, so each is a function-local
// object built on first use; the globals are references to them for the code that runs after main.
EnemyInfoTable& EnemyInfoTableInstance();
BulletInfoTable& BulletInfoTableInstance();
DestructInfoTable& DestructInfoTableInstance();
EventInfoTable& EventInfoTableInstance();

extern EnemyInfoTable& gEnemyInfoTable;
extern BulletInfoTable& gBulletInfoTable;
extern DestructInfoTable& gDestructInfoTable;
extern EventInfoTable& gEventInfoTable;

// Fills info from the file's "PlayerInfo" object. A missing, malformed or incomplete file is reported
// ("<path> failed to load, continue loading...") and leaves info exactly as it was.
void LoadPlayerInfo(const std::string& path, PlayerInfo& info);

// Each reads every "*.json" file of folder (a path ending in "/") into its table, replacing a record
// stored earlier under the same Name. An empty or missing folder shows "No files found!".
void LoadEnemyInfoDir(const std::string& folder);
void LoadBulletInfoDir(const std::string& folder);
void LoadDestructInfoDir(const std::string& folder);
void LoadEventInfoDir(const std::string& folder);

