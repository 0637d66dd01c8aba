/*
 * Creates and manages the game's single SDL window, set up for an OpenGL 3.3 core context.
 * CreateGameWindow fills a shared pointer that the other functions read, and DestroyGameWindow
 * clears it. Without a window the two window size queries report zero, and switching full screen
 * does nothing.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <string>

#include "platform/MessageBox.h"

namespace
{
SDL_Window* gWindow = nullptr;

constexpr int kGlMajorVersion = 3;
constexpr int kGlMinorVersion = 3;
}

namespace platform
{
bool CreateGameWindow(const char* title, bool fullScreen, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        ShowMessageBox("ERROR", std::string("Failed to start the video system: ") + SDL_GetError());
        return false;
    }
    // SDL uses these attributes when it creates an OpenGL window, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_INPUT_FOCUS;
    if (fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    gWindow = SDL_CreateWindow(title, 0, 0, width, height, flags);
    if (gWindow == nullptr)
    {
        ShowMessageBox("ERROR", std::string("Failed to create the window: ") + SDL_GetError());
        return false;
    }
    SDL_RaiseWindow(gWindow);
    SDL_ShowCursor(SDL_DISABLE);
    return true;
}

SDL_Window* GetWindow()
{
    return gWindow;
}

void SetWindowFullScreen(bool fullScreen, int width, int height)
{
    if (gWindow == nullptr)
        return;
    if (fullScreen)
    {
        SDL_SetWindowFullscreen(gWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Full screen is left first, so that the size and position apply to an ordinary window.
    SDL_SetWindowFullscreen(gWindow, 0);
    SDL_SetWindowSize(gWindow, width, height);
    SDL_SetWindowPosition(gWindow, 0, 0);
}

void GetWindowSize(int& width, int& height)
{
    width = height = 0;
    if (gWindow != nullptr)
        SDL_GetWindowSize(gWindow, &width, &height);
}

void GetDrawableSize(int& width, int& height)
{
    // Counts OpenGL pixels, which SDL keeps separate from the window's own size units.
    width = height = 0;
    if (gWindow != nullptr)
        SDL_GL_GetDrawableSize(gWindow, &width, &height);
}

void GetDisplaySize(int& width, int& height)
{
    width = height = 0;
    const int display = gWindow != nullptr ? SDL_GetWindowDisplayIndex(gWindow) : 0;
    SDL_DisplayMode mode;
    // With no window, or when its display lookup fails with a negative index, display 0 is asked.
    // If this query fails too, both sizes stay zero.
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0)
    {
        width = mode.w;
        height = mode.h;
    }
}

void DestroyGameWindow()
{
    if (gWindow != nullptr)
        SDL_DestroyWindow(gWindow);
    gWindow = nullptr;
    // Runs even without a window, because a failed SDL_CreateWindow leaves the video system
    // started.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
}
