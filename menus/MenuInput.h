// The input tests every menu page shares. A key or button counts in the frame it goes down. Confirm
// is the "action" binding, Enter or Space; the four directions are their bindings (key or pad) or the
// left stick pushed past its dead zone. Esc and START are left to whoever opens and closes a menu.
#pragma once

namespace MenuInput
{
bool Confirm();
bool Up();
bool Down();
bool Left();
bool Right();
// Any keyboard key, and any pad input, went down this frame.
bool AnyKey();
bool AnyPad();
}
