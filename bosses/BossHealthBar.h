// BossHealthBar: a boss's health bar along the bottom of the screen, with the boss's icon beside it.
// It shows at full alpha when the boss is hit and fades out by itself. The bar owns its six HUD
// sprites: they leave the object manager's list of all objects when made, so a level clear never
// deletes them on their own, and the bar frees and deletes them (and the HUD's machine) in its
// destructor. The boss owns the bar and deletes it in its own Free. Main thread only.
#pragma once

#include <string>

#include "graphics/HealthBar.h"

class BossHealthBar
{
public:
    // Full, with the icon's animation ("miniGenbu", "miniNamahage" ...) on the logo.
    explicit BossHealthBar(const std::string& icon);
    ~BossHealthBar();
    BossHealthBar(const BossHealthBar&) = delete;
    BossHealthBar& operator=(const BossHealthBar&) = delete;

    // Every piece back to full alpha; the bar's fade then starts over.
    void Show();
    // Every piece at the given alpha (0 hides the bar until the next Show).
    void SetAlpha(float alpha);
    void SetHealthFraction(float fraction);

    PlayerHUD::PlayerHUD hud;
};
