// Game state 21: the credits roll until any key goes down, then a fade back to the title. Pad buttons
// do not leave it.
#include <cstdio>

#include "engine/Camera.h"
#include "engine/CollisionGroup.h"
#include "engine/CollisionManager.h"
#include "engine/GameStateManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "levels/LevelScript.h"
#include "menus/Credits.h"
#include "menus/MenuInput.h"
#include "menus/MenuPieces.h"

namespace
{
// Same index as kCreditsMusic in Credits.cpp, which starts the track; the two have to change
// together.
constexpr int kCreditsMusic = 16;

void CreditsLoad()
{
    std::puts("CreditsLoad");
}

void CreditsInit()
{
    nameLevelScript::HideCollisionDebug();
    gCollisionManager.groups[COLLISION_GROUP::EDITOR_PICK].active = false;
    if (Camera::Camera* camera = gGraphicsManager.camera)
    {
        // The credits' sprites are laid out around the origin, and a clamp left on would hold the
        // camera inside the bounds set for a level before.
        camera->position.x = 0.0f;
        camera->position.y = 0.0f;
        camera->clampToBounds = false;
    }
    gCreditScreen = new CREDIT::CreditClass();
    MenuPieces::FadeInFromBlack();
}

void CreditsUpdate()
{
    if (MenuInput::AnyKey())
        gSceneManager.FadeToState(GS_TITLE, 0.0f);
}

void CreditsFree()
{
    nameLevelScript::StopMusic(kCreditsMusic);
    // The roll goes before ClearLevel, because its destructor still hands its sprites to the
    // object manager and needs them not to be torn down yet.
    delete gCreditScreen;
    gCreditScreen = nullptr;
    gGameStateManager.ClearLevel();
    std::puts("CreditsFree");
}

void CreditsUnload()
{
    std::puts("CreditsUnload");
}

const bool registered =
    RegisterGameState(GS_CREDITS, {CreditsLoad, CreditsInit, CreditsUpdate, nullptr, CreditsFree, CreditsUnload});
}
