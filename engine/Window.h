// The game window and the message pump. The window is made once, by the graphics manager's start-up;
// PumpMessages empties the event queue once a frame (and while the device waits or the splash runs):
// the tweak bars see every event first, then keys, mouse buttons and the wheel reach the input manager,
// closing the window requests the quit state, and losing focus releases every held key and button.
#pragma once

// Creates and shows the window "Ashvale" with a client area of width x height pixels (truncated), or
// borderless over the whole display when fullScreen. False when no window could be made.
bool CreateAppWindow(bool fullScreen, float width, float height);

void PumpMessages();

namespace platform
{
struct Event;
}

// What the pump does with one event; tests feed it events directly.
void HandleWindowEvent(const platform::Event& event);
