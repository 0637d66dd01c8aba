#include "platform/TweakBar.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "platform/Events.h"
#include "platform/FileDialog.h"
#include "platform/Window.h"

namespace platform
{
namespace
{
bool gStarted = false;
int gWidth = 0;
int gHeight = 0;

bool IsRelease(const SDL_Event& event)
{
    return event.type == SDL_KEYUP || event.type == SDL_MOUSEBUTTONUP;
}

bool IsKeyboardEvent(const SDL_Event& event)
{
    return event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT;
}

bool IsMouseEvent(const SDL_Event& event)
{
    return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEWHEEL || event.type == SDL_MOUSEMOTION;
}
}

bool TweakBarInit(std::string& error)
{
    if (gStarted)
        return true;
    SDL_Window* window = GetWindow();
    SDL_GLContext context = window ? SDL_GL_GetCurrentContext() : nullptr;
    if (!context)
    {
        error = "The tweak bars need the game window's OpenGL device.";
        return false;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // the editors place their bars themselves
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, context) || !ImGui_ImplOpenGL3_Init("#version 330 core"))
    {
        error = "The tweak bars could not start their OpenGL renderer.";
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return false;
    }
    GetDrawableSize(gWidth, gHeight);
    gStarted = true;
    SetNativeEventHook(TweakBarHandleEvent);
    return true;
}

void TweakBarTerminate()
{
    if (!gStarted)
        return;
    SetNativeEventHook(nullptr);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    gStarted = false;
}

bool TweakBarActive()
{
    return gStarted;
}

bool TweakBarDraw(std::string& error)
{
    if (!gStarted)
        return true;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    if (gWidth > 0 && gHeight > 0)
    {
        io.DisplaySize = ImVec2(static_cast<float>(gWidth), static_cast<float>(gHeight));
        io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    }
    ImGui::NewFrame();
    // The editors' open and save dialogs are modal popups of the same frame.
    DrawFileDialog();
    ImGui::Render();
    ImDrawData* drawData = ImGui::GetDrawData();
    if (!drawData)
    {
        error = "The tweak bars produced nothing to draw.";
        return false;
    }
    ImGui_ImplOpenGL3_RenderDrawData(drawData);
    return true;
}

void TweakBarWindowSize(int width, int height)
{
    gWidth = width;
    gHeight = height;
}

bool TweakBarHandleEvent(const SDL_Event& event)
{
    if (!gStarted)
        return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (IsRelease(event))
        return false;
    const ImGuiIO& io = ImGui::GetIO();
    if (IsKeyboardEvent(event))
        return io.WantCaptureKeyboard;
    if (IsMouseEvent(event))
        return io.WantCaptureMouse;
    return false;
}
}
