// HealthBar: the on-screen health bars of the player (with its experience bar as the third bar) and
// of the bosses. A PlayerHUD is six screen-fixed sprites (layers 12 to 15): a base, the delayed bar
// that trails the bar when it shrinks, the third bar, the bar, an undrawn base for the logo and the
// logo. Its owner sets the bar's fill as a fraction; the HUD's own state machine ("HudSM") eases the
// delayed bar every frame and, for a boss, fades the whole group out. While paused, both stop.
// The owner destroys the machine (StateManager::DestroyStateMachine) and deletes the HUD when it is
// freed; the sprites are ordinary level objects, deleted with the level.
#pragma once

#include <string>

#include "engine/GameObj.h"
#include "engine/StateMachine.h"

namespace PlayerHUD
{
// One HUD sprite (object type 206). Quads are centred on their position, so a bar shrinks towards
// its middle.
class ObjectHUD : public nameGameObj::GameObj
{
public:
    ObjectHUD(const std::string& name, int textureType, const Vector3& position, const Vector3& scale, int layer);

    // Constructed, owned by the object manager's list of all objects, and registered (Init).
    static ObjectHUD* Create(const std::string& name, int textureType, const Vector3& position,
                             const Vector3& scale, int layer);

    // Starts its "idle" animation and joins the registered and drawable lists.
    void Init() override;
    // Leaves every list of the object manager and stops its animation.
    void Free() override;
};

class PlayerHUD
{
public:
    PlayerHUD(float startFraction, int baseTexture, int thirdBarTexture, int delayedBarTexture, int barTexture,
              int logoTexture, float barWidth, const Vector3& barPosition, const Vector3& barSize,
              const Vector3& logoPosition, const Vector3& baseLogoSize, const Vector3& logoSize, bool fadingOut);

    // The bar's width becomes barWidth × fraction; 0 or less empties it, above 1 overfills it.
    void SetHealthFraction(float fraction);
    void SetHealth3Fraction(float fraction);

    // The state "HudState": eases the delayed bar and, while fading, lowers every piece's alpha.
    void UpdateHud();

    bool fading;
    float maxWidth;
    ObjectHUD* baseHUD;
    ObjectHUD* healthHUD3;
    ObjectHUD* healthHUD2;
    ObjectHUD* healthHUD;
    ObjectHUD* baseLogoHUD;
    ObjectHUD* logoHUD;
    StateManager::StateMachine<PlayerHUD>* stateMachine;
};
}
