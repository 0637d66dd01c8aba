/*
 * Turns the shared HUD into a boss's bar: the constructor takes its six sprites over from the
 * object manager and starts the icon's animation on the logo, the setters write through to the
 * pieces, and the destructor tears the whole thing down.
 */
#include "bosses/BossHealthBar.h"

#include "engine/GameObjectManager.h"
#include "engine/ProcessManager.h"
#include "engine/StateManager.h"
#include "engine/TextureTypes.h"
#include "graphics/GraphicsManager.h"

namespace
{
constexpr float kBarWidth = 130.0f;
const Vector3 kBarPosition(-30.0f, -20.0f, 0.0f);
const Vector3 kBarSize(130.0f, 8.0f, 0.0f);
const Vector3 kLogoPosition(-35.0f, -20.0f, 0.0f);
const Vector3 kLogoBaseSize(8.0f, 8.0f, 0.0f);
const Vector3 kLogoSize(9.0f, 9.0f, 0.0f);
}

BossHealthBar::BossHealthBar(const std::string& icon)
    : hud(1.0f, TEXTURE_TYPE::NIL, TEXTURE_TYPE::BOSS_HUD_BASE, TEXTURE_TYPE::BOSS_HUD_HEALTH2,
          TEXTURE_TYPE::BOSS_HUD_HEALTH, TEXTURE_TYPE::MENUPIC, kBarWidth, kBarPosition, kBarSize, kLogoPosition,
          kLogoBaseSize, kLogoSize, true)
{
    for (PlayerHUD::ObjectHUD* piece :
         {hud.baseHUD, hud.healthHUD3, hud.healthHUD2, hud.healthHUD, hud.baseLogoHUD, hud.logoHUD})
        gGameObjectManager.AllObjects.remove(piece);
    gProcessManager.SetAnimation(hud.logoHUD, icon);
}

BossHealthBar::~BossHealthBar()
{
    // The machine goes before the sprites, so none of its states can act on a deleted piece. The
    // pointer is cleared because hud itself is destroyed only after this body ends.
    gStateManager.DestroyStateMachine(hud.stateMachine);
    hud.stateMachine = nullptr;
    for (PlayerHUD::ObjectHUD* piece :
         {hud.baseHUD, hud.healthHUD3, hud.healthHUD2, hud.healthHUD, hud.baseLogoHUD, hud.logoHUD})
    {
        piece->Free();
        // Both calls need the piece alive, so delete comes last.
        gGraphicsManager.particles.DetachObject(piece);
        delete piece;
    }
}

void BossHealthBar::Show()
{
    SetAlpha(1.0f);
}

void BossHealthBar::SetAlpha(float alpha)
{
    for (PlayerHUD::ObjectHUD* piece :
         {hud.baseHUD, hud.healthHUD3, hud.healthHUD2, hud.healthHUD, hud.baseLogoHUD, hud.logoHUD})
        piece->alpha = alpha;
}

void BossHealthBar::SetHealthFraction(float fraction)
{
    hud.SetHealthFraction(fraction);
}
