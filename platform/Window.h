// The game window, backed by SDL2. It is made for OpenGL 3.3 core: the drawing layer creates its context
// on GetWindow(). The client area is exactly the size asked for; full screen is a borderless window
// covering the desktop mode of its display.
#pragma once

struct SDL_Window;

namespace platform
{
// Starts SDL's video and creates the window (hidden cursor, keyboard focus). Prints a message box and
// returns false when no window can be made.
bool CreateGameWindow(const char* title, bool fullScreen, int width, int height);

// Null until CreateGameWindow has succeeded.
SDL_Window* GetWindow();

// Switches the same window between framed (width x height client area) and desktop full screen.
void SetWindowFullScreen(bool fullScreen, int width, int height);

// Client area in window coordinates and in drawable pixels (they differ on HiDPI screens).
void GetWindowSize(int& width, int& height);
void GetDrawableSize(int& width, int& height);

// Size of the display holding the window (or the primary display before the window exists).
void GetDisplaySize(int& width, int& height);

void DestroyGameWindow();
}
