// Tweak bars: the editors' in-game panels, over Dear ImGui drawn with OpenGL into the scene target.
// A session holds named bars; a bar holds, in the order they were added, variables (read-write or
// read-only, pointing straight at the editor's own values) and buttons. Settings come as definition
// strings (TweakBarDefinition.h): label, color, size, position, movable, resizable, iconified and
// readonly on bars and variables, group, min, max, step and key on variables and buttons, and
// "GLOBAL fontsize=1..3". An unknown key or target is recorded as the last error, never fatal.
// ImGui is immediate mode: the bars are rebuilt from what is registered every time TweakBarDraw runs,
// so refreshing is free. A pressed button, a button's key shortcut and an answered confirmation run
// their callback at the next RunTweakBarCallbacks (the message pump's), never in the middle of the
// frame's drawing. A shortcut does not fire while a text field has the keyboard.
// Every call made while no session is started is harmless and does nothing; TweakBarTerminate always
// ends the session (and drops every bar), and starting again works.
#pragma once

#include <functional>
#include <string>
#include <vector>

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
// While off, the bars, their question and the file dialog take no events at all (the bars show
// greyed): an editor on its way out must not be driven any further. A new session starts on.
void TweakBarTakeInput(bool take);

enum class TweakKind
{
    Bool,     // bool
    Uint32,   // std::uint32_t / unsigned
    Int32,    // int
    Float,    // float
    Color32,  // 0xAARRGGBB word: the bar edits red, green and blue and keeps the top byte
    StdString, // std::string
    Enum,     // int chosen from a label table
};

struct TweakType
{
    TweakKind kind = TweakKind::Bool;
    int enumId = -1; // for Enum: the table made by TweakBarDefineEnum
};

struct TweakEnumRow
{
    int value;
    std::string label;
};

// Registers a label table. A value the table does not hold shows as its number and is left as it is.
// Defining a name again replaces its rows.
TweakType TweakBarDefineEnum(const std::string& name, const std::vector<TweakEnumRow>& rows);

// Each returns false (and records why) without a session, for a bar that does not exist or a name
// the bar already has.
bool TweakBarNew(const std::string& bar);
bool TweakBarAddVarRW(const std::string& bar, const std::string& name, TweakType type, void* value,
                      const std::string& definition);
bool TweakBarAddVarRO(const std::string& bar, const std::string& name, TweakType type, const void* value,
                      const std::string& definition);
bool TweakBarAddButton(const std::string& bar, const std::string& name, std::function<void()> onPress,
                       const std::string& definition);
// Applies "bar key=value ...", "bar/name key=value ..." or "GLOBAL fontsize=n". False when the target
// is unknown; unknown keys are skipped (the rest still applies) and recorded.
bool TweakBarDefine(const std::string& definition);
void TweakBarRefresh(const std::string& bar);
// Drops every bar; false without a session.
bool TweakBarDeleteAll();
const std::string& TweakBarLastError();

// A yes-or-no question shown over the bars; answered with the OK and Cancel buttons, or Enter or
// Escape pressed while it is shown: a key already down when it opened answers only once it has been
// let go and pressed again. The answer is delivered by RunTweakBarCallbacks. Without a session the
// question is answered no.
void TweakBarConfirm(const std::string& caption, const std::string& text, std::function<void(bool)> answered);
// Queues work for the next RunTweakBarCallbacks (a file dialog's answer, for one).
void TweakBarDefer(std::function<void()> work);
// Runs, in order, what was pressed, answered or deferred since the last call.
void RunTweakBarCallbacks();

// What the bars showed in the last drawn frame, for tests that press them as a person would.
struct TweakItemBox
{
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f; // window pixels
};
bool TweakBarFindItem(const std::string& bar, const std::string& name, TweakItemBox& box);
// Scrolls the bar so the next drawn frame shows the entry.
void TweakBarScrollTo(const std::string& bar, const std::string& name);
// The open question's text, empty when none is open; answering it from code.
std::string TweakBarOpenQuestion();
void TweakBarAnswer(bool yes);
}
