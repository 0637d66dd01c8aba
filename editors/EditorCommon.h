// What the three editor states share: opening and closing the tweak bars, the fade-in at Init, the
// keys that switch between the title and the editors, the frame's key and mouse tests, and the open
// dialog, whose answer arrives later (from the message pump) and only when a file was chosen.
#pragma once

#include <functional>
#include <string>

#include "platform/TweakBar.h"

// Starts the tweak bars. The particle and sprite editors size them by the configured screen; the
// level editor keeps the window's client size.
void EditorTweakBarsOpen(bool configuredSize);
// The last steps of every editor's Free: the level is cleared and the bars are dropped and ended.
void EditorTweakBarsClose();
// The same fade-in from black a level starts with.
void EditorFadeIn();

// F12 (full screen), F3 (title), F7, F8, F9 (the editors) when withSwitchKeys, and always '.' and
// ',' (the next and the previous game state). From the frame a fade to another state starts, the
// bars take no more input.
void EditorDebugKeys(bool withSwitchKeys);

// Down this frame and up the frame before; up now and down before.
bool EditorKeyPressed(int code);
bool EditorKeyReleased(int code);
// 0 is the left button, 1 the right.
bool EditorMousePressed(int button);
bool EditorMouseHeld(int button);

// The editors' messages: caption "ERROR".
void EditorReport(const std::string& text);

// The open dialog with its answer run from the message pump; a cancelled dialog calls nothing. The
// exports choose their files through ChooseExportFile (data/ExportFile.h).
void EditorChooseOpenFile(const std::string& folder, std::function<void(const std::string& path)> chosen);

// The tweak-bar types of the editors' values.
inline constexpr platform::TweakType kTweakBool{platform::TweakKind::Bool};
inline constexpr platform::TweakType kTweakUint{platform::TweakKind::Uint32};
inline constexpr platform::TweakType kTweakInt{platform::TweakKind::Int32};
inline constexpr platform::TweakType kTweakFloat{platform::TweakKind::Float};
inline constexpr platform::TweakType kTweakColour{platform::TweakKind::Color32};
inline constexpr platform::TweakType kTweakString{platform::TweakKind::StdString};
