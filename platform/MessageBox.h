// Message boxes: a caption, a text, the warning icon and one OK button.
// A box blocks until someone answers it, so it is shown only when a person can: a run is headless
// (QRV_HEADLESS=1, CI set, or no DISPLAY and no WAYLAND_DISPLAY) and then prints "caption: text" on
// standard error instead. Reports from threads other than the main one are queued and shown by the
// main thread at its next FlushQueuedMessages (the message pump calls it every frame).
#pragma once

#include <functional>
#include <string>

namespace platform
{
void ShowMessageBox(const std::string& caption, const std::string& text);

// True when no person can answer a message box.
bool IsHeadless();

// Shows the reports queued by other threads; main thread only.
void FlushQueuedMessages();

// Tests catch every report here instead of the box or standard error; an empty sink restores both.
using MessageSink = std::function<void(const std::string& caption, const std::string& text)>;
void SetMessageSink(MessageSink sink);
}
