/*
 * Carries the work the editor states share, on top of the engine's global managers. The key and
 * mouse tests compare this frame's input with the previous frame's; EditorDebugKeys uses them to
 * start fades to other states and then tells the tweak bars whether they may still take input. A
 * chosen file passes through Deferred, which queues the caller's function instead of running it
 * inside the dialog's answer. Closing clears the level before the bars are deleted and their
 * library is ended.
 */
#include "editors/EditorCommon.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/GameStateManager.h"
#include "engine/InputManager.h"
#include "engine/KeyCode.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "graphics/GraphicsManager.h"
#include "graphics/SceneManager.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

namespace
{
constexpr float kFadeInSpeed = 1.0f;
constexpr float kDefaultFade = 0.0f; // the fade's own default length

// The configuration's number as the text of a double, narrowed to float and cut to an int.
int ConfiguredSize(const char* key)
{
    auto entry = gEngine.config.find(key);
    if (entry == gEngine.config.end())
        return 0;
    // A missing key gives 0, and so does text that does not begin with a number, because atof
    // returns 0 for it. The last cast drops the fraction: 1279.5 becomes 1279.
    return static_cast<int>(static_cast<float>(std::atof(entry->second.c_str())));
}

void FadeTo(int state)
{
    gSceneManager.FadeToState(state, kDefaultFade);
}

platform::FileChosen Deferred(std::function<void(const std::string&)> chosen)
{
    return [chosen](const std::optional<std::string>& path) {
        if (!path || path->empty())
            return;
        // The path is copied because the queued function runs later, when the reference may no
        // longer hold.
        const std::string picked = *path;
        platform::TweakBarDefer([chosen, picked] { chosen(picked); });
    };
}
}

void EditorTweakBarsOpen(bool configuredSize)
{
    gGraphicsManager.InitAntTweakBar();
    if (configuredSize)
        platform::TweakBarWindowSize(ConfiguredSize("screenWidth"), ConfiguredSize("screenHeight"));
}

void EditorTweakBarsClose()
{
    gGameStateManager.ClearLevel();
    // A failed deletion is reported only if the bars were active, and the error text is fetched
    // before the library ends.
    if (!platform::TweakBarDeleteAll() && gGraphicsManager.tweakBarsActive)
        EditorReport(platform::TweakBarLastError());
    platform::TweakBarTerminate();
    gGraphicsManager.tweakBarsActive = false;
}

void EditorFadeIn()
{
    if (gSceneManager.fadeScreen)
        gSceneManager.FadeInFromBlack(kFadeInSpeed);
}

void EditorDebugKeys(bool withSwitchKeys)
{
    if (withSwitchKeys)
    {
        if (EditorKeyPressed(KEY_F12))
            gGraphicsManager.ToggleFullScreen();
        if (EditorKeyPressed(KEY_F3))
            FadeTo(GS_TITLE);
        if (EditorKeyPressed(KEY_F7))
            FadeTo(GS_LEVEL_EDITOR);
        if (EditorKeyPressed(KEY_F8))
            FadeTo(GS_SPRITE_EDITOR);
        if (EditorKeyPressed(KEY_F9))
            FadeTo(GS_PARTICLE_EDITOR);
    }
    // Read once, so both keys step from the same state. '.' stops at GS_PARTICLE_EDITOR and ',' at
    // GS_TITLE, so neither steps past its end.
    const GameStateId current = gGameStateManager.currentState;
    if (EditorKeyPressed(KEY_PERIOD) && current < GS_PARTICLE_EDITOR)
        FadeTo(current + 1);
    if (EditorKeyPressed(KEY_COMMA) && current > GS_TITLE)
        FadeTo(current - 1);
    // Once the editor fades out nothing on its bars may start: a dialog or question opened now would
    // answer into the next state, after this editor's objects are gone.
    platform::TweakBarTakeInput(!gSceneManager.StateFadePending());
}

bool EditorKeyPressed(int code)
{
    return gInputManager.keys[code] && !gInputManager.prevKeys[code];
}

bool EditorKeyReleased(int code)
{
    return !gInputManager.keys[code] && gInputManager.prevKeys[code];
}

bool EditorMousePressed(int button)
{
    return gInputManager.mouseButtons[button] && !gInputManager.prevMouseButtons[button];
}

bool EditorMouseHeld(int button)
{
    return gInputManager.mouseButtons[button] && gInputManager.prevMouseButtons[button];
}

void EditorReport(const std::string& text)
{
    platform::ShowMessageBox("ERROR", text);
}

void EditorChooseOpenFile(const std::string& folder, std::function<void(const std::string& path)> chosen)
{
    platform::ChooseOpenFile(folder, Deferred(std::move(chosen)));
}
