// Banner: a short text ("LEVEL UP!") that appears above the player, rises and fades in and out
// again within a second. Owned by the scene manager; a new banner replaces the running one.
#pragma once

#include <string>

#include "engine/Vector3.h"
#include "graphics/TextItem.h"

class Banner
{
public:
    Banner();

    void Show(const std::string& text, unsigned colour);
    // player: the player's position, or null without a player (the banner then stays where it is).
    void Update(float dt, const Vector3* player);

    TextItem text;
    float offsetY = 5.0f; // above the player, world units
    float offsetX = 0.0f; // centres the text over the player
    bool active = false;
    bool fadingOut = false;
};
