// DestructInfo: the record of a destructible block's type, as its type file gives it (the destructible
// table of data/TypeRecords.h), and the scratch copy the game-state manager keeps for level scripts.
#pragma once

#include <string>

#include "engine/Vector3.h"

struct DestructInfo
{
    bool IsHit = false;
    std::string Name;
    int GameObjType = 12;  // destructible
    int TextureType = 999; // none
    int LayerType = 3;
    Vector3 Position;
    Vector3 Scale;
    float Rotation = 0.0f;
    float Health = 0.0f;
    Vector3 CirclePos;
    float CircleRadius = 0.0f;
    Vector3 AABBPos;
    Vector3 AABBScale;
};
