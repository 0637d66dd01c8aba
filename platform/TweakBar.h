// Tweak bars: the editors' in-game panels, over Dear ImGui drawn with OpenGL into the scene target.
// ImGui is immediate mode: the bars are rebuilt from what is registered every time TweakBarDraw runs.
// Every call made while no session is started is harmless and does nothing; TweakBarTerminate always
// ends the session, and starting again works.
#pragma once

#include <string>

union SDL_Event;

namespace platform
{
// Starts a session on the game window's GL context; false with the reason when it cannot.
bool TweakBarInit(std::string& error);
void TweakBarTerminate();
bool TweakBarActive();
// Builds and draws this frame's bars into the bound target; false with the reason on a failure.
bool TweakBarDraw(std::string& error);
// Size in pixels of the target the bars are drawn into.
void TweakBarWindowSize(int width, int height);
// Offers an event to the bars; true when they consume it (the game then never sees it). Releases are
// never consumed, so a key held when the pointer entered a bar is not left down.
bool TweakBarHandleEvent(const SDL_Event& event);
}
