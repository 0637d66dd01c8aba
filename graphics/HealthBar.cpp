#include "graphics/HealthBar.h"

#include <algorithm>

#include "engine/GameObjectManager.h"
#include "engine/ObjectLists.h"
#include "engine/ProcessManager.h"
#include "engine/StateManager.h"
#include "engine/TextureTypes.h"
#include "engine/TimeManager.h"

namespace PlayerHUD
{
namespace
{
constexpr int kBaseLayer = 12;
constexpr int kThirdBarLayer = 13;
constexpr int kBarLayer = 14;
constexpr int kLogoLayer = 15;
constexpr float kFadePerSecond = 0.2f;        // alpha: a boss's bar is gone five seconds after a hit
constexpr float kSnapGap = 1.1920929e-7f;     // the delayed bar snaps once closer than float epsilon

// A bar never runs past its frame: at the top level the EXP keeps growing past its threshold.
void SetBarWidth(ObjectHUD* bar, float fullWidth, float fraction)
{
    bar->scale.x = fraction > 0.0f ? fullWidth * std::min(fraction, 1.0f) : 0.0f;
    bar->SetFlag(DIRTY, true);
}
}

ObjectHUD::ObjectHUD(const std::string& name, int textureType, const Vector3& position, const Vector3& scale,
                     int layer)
    : BaseObj(name, position), GameObj(GAME_OBJECT_TYPE::HUD_SPRITE, textureType, layer, scale, 0.0f)
{
}

ObjectHUD* ObjectHUD::Create(const std::string& name, int textureType, const Vector3& position, const Vector3& scale,
                             int layer)
{
    auto* object = new ObjectHUD(name, textureType, position, scale, layer);
    gGameObjectManager.AllObjects.push_back(object);
    object->Init();
    return object;
}

void ObjectHUD::Init()
{
    gProcessManager.PlayAnimation(this, "idle", true);
    ListObject(this);
}

void ObjectHUD::Free()
{
    UnlistObject(this);
    gProcessManager.RemoveAnimation(this);
}

PlayerHUD::PlayerHUD(float startFraction, int baseTexture, int thirdBarTexture, int delayedBarTexture, int barTexture,
                     int logoTexture, float barWidth, const Vector3& barPosition, const Vector3& barSize,
                     const Vector3& logoPosition, const Vector3& baseLogoSize, const Vector3& logoSize, bool fadingOut)
    : fading(fadingOut), maxWidth(barWidth)
{
    // Created in this order: within layer 12 the base and the delayed bar then draw by texture type.
    baseHUD = ObjectHUD::Create("baseHUD", baseTexture, barPosition, barSize, kBaseLayer);
    healthHUD3 = ObjectHUD::Create("healthHUD3", thirdBarTexture, barPosition, barSize, kThirdBarLayer);
    healthHUD2 = ObjectHUD::Create("healthHUD2", delayedBarTexture, barPosition, barSize, kBaseLayer);
    healthHUD = ObjectHUD::Create("healthHUD", barTexture, barPosition, barSize, kBarLayer);
    baseLogoHUD = ObjectHUD::Create("baseLogoHUD", TEXTURE_TYPE::NIL, logoPosition, baseLogoSize, kLogoLayer);
    logoHUD = ObjectHUD::Create("logoHUD", logoTexture, logoPosition, logoSize, kLogoLayer);

    stateMachine = gStateManager.CreateStateMachine(this);
    stateMachine->SetName("HudSM");
    stateMachine->AddState("HudState", nullptr, &PlayerHUD::UpdateHud, nullptr);
    stateMachine->SetInitialState("HudState");

    SetHealthFraction(startFraction);
}

void PlayerHUD::SetHealthFraction(float fraction)
{
    SetBarWidth(healthHUD, maxWidth, fraction);
}

void PlayerHUD::SetHealth3Fraction(float fraction)
{
    SetBarWidth(healthHUD3, maxWidth, fraction);
}

void PlayerHUD::UpdateHud()
{
    const float dt = gTimeManager.GetDeltaTime();
    float& delayed = healthHUD2->scale.x;
    const float bar = healthHUD->scale.x;
    if (delayed != bar)
    {
        healthHUD2->SetFlag(DIRTY, true);
        delayed += (bar - delayed) * dt;
        // A growing bar leaves a negative gap: the delayed bar jumps to it at once.
        if (delayed - bar < kSnapGap)
            delayed = bar;
    }
    if (fading)
    {
        for (ObjectHUD* piece : {baseHUD, healthHUD3, healthHUD2, healthHUD, baseLogoHUD, logoHUD})
            piece->alpha -= kFadePerSecond * dt;
    }
}
}
