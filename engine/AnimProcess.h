// AnimProcess: the sprite animation playing on one object. The process manager keeps one per object
// and steps it every frame through a named frame range of the object's sprite description.
#pragma once

#include <string>

#include "engine/TimeManager.h"

namespace nameGameObj
{
class GameObj;
}

struct AnimProcess
{
    nameGameObj::GameObj* object = nullptr;
    int textureType = 0; // the object's texture type when the animation was started
    Timer timer;         // runs for the time of the frame shown
    // Passes through the range since it was started or switched; owners keep a pointer to it.
    int loops = 0;
    // Frames still to come before the range wraps, set as each frame is left (0 on the wrap).
    int framesLeft = 0;
    std::string name;
};
