#include "graphics/Splash.h"

#include <algorithm>

#include "engine/Factory.h"
#include "engine/GameObjectManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/ObjectInfo.h"
#include "engine/TimeManager.h"
#include "engine/Window.h"
#include "graphics/FontManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceLoader.h"

namespace
{
constexpr double kSplashFramesPerSecond = 60.0;
constexpr int kLogoLayer = 4;
// The text's layer is ours to pick: nothing else is drawn and the camera still sits at the origin,
// so screen-fixed and camera-relative give the same picture. Screen-fixed says what it is.
constexpr int kTextLayer = 20;

struct LogoInfo
{
    const char* name;
    int textureType;
    Vector3 scale;
};

const LogoInfo kLogos[2] = {
    {"korveth_struct", TEXTURE_TYPE::KORVETHLOGO, Vector3(60.0f, 17.0f, 0.0f)},
    {"team_struct", TEXTURE_TYPE::TEAMLOGO, Vector3(60.0f, 15.0f, 0.0f)},
};

nameGameObj::GameObj* MakeLogo(const LogoInfo& logo)
{
    ObjectInfo info = MakeObjectInfo(GAME_OBJECT_TYPE::MENU_PICTURE, logo.textureType, kLogoLayer, Vector3(),
                                     logo.scale, 0.0f, logo.name);
    auto* object = dynamic_cast<nameGameObj::GameObj*>(CreateFromFactory("PropsFactory", "Props", &info));
    if (!object)
        return nullptr;
    object->alpha = 0.0f;
    object->SetFlag(ALWAYS_UPDATE, true);
    object->SetFlag(IN_DRAW_LIST, true);
    return object;
}

bool SkipPressed()
{
    return gInputManager.IsKeyTriggered(KEY_ESCAPE) || gInputManager.IsKeyTriggered(KEY_SPACE) ||
           gInputManager.IsKeyTriggered(KEY_ENTER) || gInputManager.IsPadTriggered(PAD_START) ||
           gInputManager.IsPadTriggered(PAD_A);
}
}

StartupSplash::StartupSplash(ResourceLoader& loader) : loader_(loader), limiter_(kSplashFramesPerSecond)
{
    for (int i = 0; i < 2; ++i)
    {
        logos[i] = MakeLogo(kLogos[i]);
        if (logos[i])
            logoList_.push_back(logos[i]);
    }
    text.position = Vector3(25.0f, -20.0f, 0.0f);
    text.scale = Vector3(3.0f, 3.0f, 0.0f);
    text.alpha = 0.0f;
    text.visible = true;
    text.lineLength = 10;
    text.colour = 0xFFFFFF;
    text.SetText(timeline.text);
    text.layer = kTextLayer;
    gFontManager.AddText(&text);
    // The set-up's own time is not the first frame's.
    gTimeManager.Update();
}

StartupSplash::~StartupSplash()
{
    gFontManager.RemoveText(&text);
    // Nothing shows the logos again: left behind, every later frame would still test and draw them.
    for (nameGameObj::GameObj*& logo : logos)
    {
        if (logo)
            gGameObjectManager.QueueDestroy(logo);
        logo = nullptr;
    }
}

bool StartupSplash::Frame()
{
    gFontManager.Update();
    gTimeManager.Update();
    gInputManager.BeginFrame();
    PumpMessages();
    gInputManager.PollGamepad();
    loader_.StoreDecoded();

    timeline.Step(static_cast<float>(gTimeManager.realDeltaTime), static_cast<float>(gTimeManager.deltaTime),
                  SkipPressed(), gIsLoading.load());
    for (int i = 0; i < 2; ++i)
    {
        if (logos[i])
            logos[i]->alpha = timeline.logoAlpha[i];
    }
    text.alpha = timeline.textAlpha;
    text.SetText(timeline.text);

    Draw();
    limiter_.Wait();
    return timeline.done;
}

void StartupSplash::Draw()
{
    gGraphicsManager.BeginScene();
    // Each logo is a run of its own: they differ in texture.
    for (auto logo = logoList_.begin(); logo != logoList_.end(); ++logo)
        gGraphicsManager.DrawObjectRun(logo, std::next(logo), false);
    gGraphicsManager.RenderFrame();
}

void RunStartupSplash(ResourceLoader& loader)
{
    StartupSplash splash(loader);
    while (!splash.Frame())
    {
    }
}
