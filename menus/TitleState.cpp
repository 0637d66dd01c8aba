// Game state 0: the title screen. On the first visit of a run it shows that a gamepad works, for four
// seconds or until any key or pad input; then the main menu starts its intro. Later visits start the
// menu at once. No player exists here, so the pause menu cannot open.
#include "engine/Camera.h"
#include "engine/GameStateManager.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "engine/TimeManager.h"
#include "graphics/FontManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/TextItem.h"
#include "levels/LevelScript.h"
#include "menus/Menu.h"
#include "menus/MenuInput.h"
#include "menus/MenuPieces.h"
#include "menus/TitleState.h"

nameMenu::Menu* gMainMenu = nullptr;
bool gShowControllerIntro = true;
int gTitleIntroPhase = 0;
float gTitleIntroTime = 0.0f;
bool gMenuStarted = false;

namespace
{
constexpr int kControllerPictureTexture = 900;
constexpr int kMenuPictureType = 13;
constexpr int kControllerLayer = 18;
constexpr float kControllerShowTime = 4.0f; // seconds without input before the picture fades
constexpr float kControllerFadeSpeed = 2.0f; // alpha per second: half a second
constexpr int kMenuMusic = 5;

namePropsClass::PropsClass* gControllerPicture = nullptr;
TextItem gControllerText;

void TitleInit()
{
    gMenuStarted = false;
    gMainMenu = new nameMenu::Menu();
    nameLevelScript::HideCollisionDebug();
    if (gShowControllerIntro)
    {
        gControllerPicture = MenuPieces::MakeProp("controller_pic", kMenuPictureType, kControllerPictureTexture,
                                                  kControllerLayer, Vector3(0, 2, 0), Vector3(20, 15, 0));
        gControllerText.SetText("Gamepad is supported");
        gControllerText.position = Vector3(-12, -5, 0);
        gControllerText.scale = Vector3(3, 3, 0);
        gControllerText.alpha = 1.0f;
        gControllerText.visible = true;
        gControllerText.layer = kControllerLayer;
        gControllerText.lineLength = 30;
        gFontManager.AddText(&gControllerText);
    }
    if (Camera::Camera* camera = gGraphicsManager.camera)
    {
        camera->target = Vector3();
        camera->position.x = 0.0f;
        camera->position.y = 0.0f;
    }
    MenuPieces::FadeInFromBlack();
}

void TitleUpdate()
{
    if (gTitleIntroPhase == 0)
    {
        if (gTitleIntroTime > kControllerShowTime || MenuInput::AnyKey() || MenuInput::AnyPad())
        {
            gProcessManager.AddTween(0.0f, kControllerFadeSpeed, &gControllerText.alpha, false, false);
            if (gControllerPicture)
                gProcessManager.AddTween(0.0f, kControllerFadeSpeed, &gControllerPicture->alpha, false, false);
            ++gTitleIntroPhase;
        }
        gTitleIntroTime += gTimeManager.GetRealDeltaTime();
    }
    if ((gTitleIntroPhase == 1 || !gShowControllerIntro) && !gMenuStarted)
    {
        gMainMenu->Start();
        ++gTitleIntroPhase;
        gMenuStarted = true;
    }
}

void TitleFree()
{
    if (gShowControllerIntro)
    {
        MenuPieces::RemoveText(&gControllerText);
        gShowControllerIntro = false;
    }
    nameLevelScript::StopMusic(kMenuMusic);
    delete gMainMenu;
    gMainMenu = nullptr;
    gGameStateManager.ClearLevel();
    gControllerPicture = nullptr;
}

const bool registered = RegisterGameState(GS_TITLE, {nullptr, TitleInit, TitleUpdate, nullptr, TitleFree, nullptr});
}
