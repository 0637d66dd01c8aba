/*
 * Shows panels of editable values over the game with Dear ImGui. Bars hold entries that point at
 * the caller's variables or carry a button's callback, and each TweakBarDraw builds the widgets
 * afresh from them. SDL events arrive through TweakBarHandleEvent, which feeds ImGui and returns
 * whether the bars claim the event. Presses, shortcuts and answers are only queued in gPending;
 * RunTweakBarCallbacks runs them later, outside the drawing. TweakBarInit needs a current GL
 * context and must come before bars are made. The state is plain globals without a lock, so the
 * calls belong on one thread.
 */
#include "platform/TweakBar.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>

#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/FileDialog.h"
#include "platform/TweakBarDefinition.h"
#include "platform/Window.h"

namespace platform
{
namespace
{
constexpr float kLabelShare = 0.48f;  // of a bar's width, for the names left of the values
constexpr float kFontScales[] = {0.85f, 1.0f, 1.15f}; // fontsize 1, 2, 3
constexpr float kDefaultBarWidth = 220.0f;
constexpr float kDefaultBarHeight = 240.0f;
constexpr float kFirstFrameSeconds = 1.0f / 60.0f;
constexpr float kShortestFrameSeconds = 1.0e-6f; // the bars need time to move on between two draws

struct Item
{
    std::string name;
    std::string label;
    std::string widgetId; // ImGui's id: the shown label (buttons) or nothing, then "##" and the name
    std::string group;
    bool button = false;
    bool readOnly = false;
    TweakType type;
    // The caller's own variable, read and written in place on each draw. It has to outlive the
    // entry, and its real type must match type.kind, because DrawValue casts without a check.
    void* value = nullptr;
    std::function<void()> onPress;
    // Limits count only once a definition has set them, and are applied when someone edits the
    // field; a value the program itself puts out of range stays as it is.
    bool hasMin = false, hasMax = false;
    double min = 0.0, max = 0.0, step = 0.0;
    SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
    // Where the entry stood when last drawn; it goes stale while its group is closed or its bar
    // folded.
    TweakItemBox box;
    bool scrollTo = false;
};

struct Bar
{
    std::string name;
    std::string label;
    std::string title; // ImGui's id: the shown label, then "###" and the name
    ImVec4 colour = ImVec4(0.2f, 0.3f, 0.5f, 1.0f);
    ImVec2 position = ImVec2(16.0f, 16.0f);
    ImVec2 size = ImVec2(kDefaultBarWidth, kDefaultBarHeight);
    bool movable = true;
    bool resizable = true;
    bool iconified = false;
    // Starts true so that the first draw applies the position, size and folding given above.
    bool placeAgain = true; // position, size or folding changed by a definition
    bool readOnly = false;
    std::vector<std::unique_ptr<Item>> items;
};

struct AnswerKey
{
    SDL_Scancode key;
    bool yes;
};
constexpr AnswerKey kAnswerKeys[] = {{SDL_SCANCODE_RETURN, true}, {SDL_SCANCODE_KP_ENTER, true}, {SDL_SCANCODE_ESCAPE, false}};
constexpr size_t kAnswerKeyCount = std::size(kAnswerKeys);

struct Question
{
    std::string caption;
    std::string text;
    std::function<void(bool)> answered;
    // A key answers only once it has been seen up while the question is shown: Enter held on from
    // the dialog before it, and that key's repeat, must never answer a question nobody has read.
    bool keyArmed[kAnswerKeyCount] = {};
};

bool gStarted = false;
int gWidth = 0;
int gHeight = 0;
// 1 to 3, used less one as an index into kFontScales; TweakBarDefine refuses anything else.
int gFontSize = 2;
std::vector<std::unique_ptr<Bar>> gBars;
// A TweakType's enumId is an index into this table. Rows are replaced but tables are never
// removed, so ids stay valid even after TweakBarTerminate.
std::vector<std::vector<TweakEnumRow>> gEnums;
std::map<std::string, int> gEnumIds;
std::vector<std::function<void()>> gPending;
std::unique_ptr<Question> gQuestion;
std::string gLastError;
// While false, events pass the bars by and every entry is drawn disabled.
bool gTakingInput = true;
// The pointer as the last pointer event placed it, in window pixels (see TweakBarDraw).
bool gPointerSeen = false;
ImVec2 gPointer;
// The game clock's count at the last draw; 0 before the first.
std::int64_t gLastDrawTicks = 0;

// The bars keep the game's time, not the desktop's: on a fixed time step a slow frame must not turn a
// key held for one frame into a repeat, nor split two quick clicks that make a double click.
float SecondsSinceLastDraw()
{
    std::int64_t frequency = 0;
    std::int64_t now = 0;
    if (!GetClock().Frequency(frequency) || !GetClock().Counter(now))
        return kFirstFrameSeconds;
    const std::int64_t last = gLastDrawTicks;
    gLastDrawTicks = now;
    if (last == 0)
        return kFirstFrameSeconds;
    // The counts are subtracted as integers before anything is rounded to float, so a large count
    // costs no precision. At 1,000,000 counts a second, a difference of 20,000 gives 0.02 s.
    const auto seconds = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
    return std::max(seconds, kShortestFrameSeconds);
}

// Only motion and button events set the position; any other event, the wheel included, leaves the
// last one standing.
void RememberPointer(const SDL_Event& event)
{
    if (event.type == SDL_MOUSEMOTION)
        gPointer = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
    else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
        gPointer = ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    else
        return;
    gPointerSeen = true;
}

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

bool Fail(const std::string& why)
{
    gLastError = why;
    return false;
}

// Exact, case-sensitive match, or null. The pointer holds until gBars is cleared.
Bar* FindBar(const std::string& name)
{
    for (auto& bar : gBars)
        if (bar->name == name)
            return bar.get();
    return nullptr;
}

Item* FindItem(Bar& bar, const std::string& name)
{
    for (auto& item : bar.items)
        if (item->name == name)
            return item.get();
    return nullptr;
}

// Kept with the bar and the entry so a frame builds no strings.
void UpdateTitle(Bar& bar)
{
    // ImGui takes a window's identity from "###" onwards, so a new label does not make a new
    // window: name "cam" with label "Camera" gives "Camera###cam". Call this after each change of
    // the label.
    bar.title = (bar.label.empty() ? bar.name : bar.label) + "###" + bar.name;
}

void UpdateWidgetId(Item& item)
{
    // ImGui hides what follows "##" but still counts it in the id, so two buttons may share a
    // label: "Save##first" and "Save##second". A variable gets only "##name", as DrawItem writes
    // its label separately.
    item.widgetId = (item.button ? item.label : std::string()) + "##" + item.name;
}

// Key names as definitions spell them: SPACE, RETURN, TAB, a letter or a digit, F1 to F12.
SDL_Scancode ScancodeOfKeyName(const std::string& name)
{
    // The upper-case copy serves only the names compared here; SDL's own lookup ignores case.
    // "ENTER" is not a name SDL knows, so it is mapped to the Return key by hand.
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper == "SPACE")
        return SDL_SCANCODE_SPACE;
    if (upper == "RETURN" || upper == "ENTER")
        return SDL_SCANCODE_RETURN;
    if (upper == "TAB")
        return SDL_SCANCODE_TAB;
    return SDL_GetScancodeFromName(name.c_str());
}

// A key is taken only together with a value that parses. A bad value therefore falls through to
// the final false, just like an unknown key, and changes nothing in the bar. A new label shows
// only after the caller has run UpdateTitle.
bool ApplyBarKey(Bar& bar, const std::string& key, const std::string& value)
{
    int numbers[3] = {};
    bool flag = false;
    if (key == "label")
        bar.label = value;
    else if (key == "color" && ParseTweakNumbers(value, 3, numbers))
        bar.colour = ImVec4(numbers[0] / 255.0f, numbers[1] / 255.0f, numbers[2] / 255.0f, 1.0f);
    else if (key == "size" && ParseTweakNumbers(value, 2, numbers))
    {
        bar.size = ImVec2(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
        bar.placeAgain = true;
    }
    else if (key == "position" && ParseTweakNumbers(value, 2, numbers))
    {
        bar.position = ImVec2(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
        bar.placeAgain = true;
    }
    else if (key == "movable" && ParseTweakBool(value, flag))
        bar.movable = flag;
    else if (key == "resizable" && ParseTweakBool(value, flag))
        bar.resizable = flag;
    else if (key == "iconified" && ParseTweakBool(value, flag))
    {
        bar.iconified = flag;
        bar.placeAgain = true;
    }
    else if (key == "readonly" && ParseTweakBool(value, flag))
        bar.readOnly = flag;
    else
        return false;
    return true;
}

bool ApplyItemKey(Item& item, const std::string& key, const std::string& value)
{
    bool flag = false;
    char* end = nullptr;
    // Parsed ahead for every key, though only min, max and step use it. strtod leaves end at the
    // start when it finds no number, which tells "abc" from a real 0.
    const double number = std::strtod(value.c_str(), &end);
    const bool isNumber = end != value.c_str();
    if (key == "label")
        item.label = value;
    else if (key == "group")
        item.group = value;
    else if (key == "readonly" && ParseTweakBool(value, flag))
        item.readOnly = flag;
    else if (key == "min" && isNumber)
    {
        item.hasMin = true;
        item.min = number;
    }
    else if (key == "max" && isNumber)
    {
        item.hasMax = true;
        item.max = number;
    }
    else if (key == "step" && isNumber)
        item.step = number;
    else if (key == "key" && ScancodeOfKeyName(value) != SDL_SCANCODE_UNKNOWN)
        item.key = ScancodeOfKeyName(value);
    else
        return false;
    return true;
}

// Applies each pair in turn and carries on past a refused one, so a false result can still mean
// that other settings took hold. gLastError then names the last refused pair; success leaves it
// untouched.
template <typename Target, typename Apply>
bool ApplyPairs(const TweakDefinition& definition, Target& target, Apply apply)
{
    bool allKnown = definition.problem.empty();
    if (!allKnown)
        gLastError = definition.problem;
    for (const auto& pair : definition.pairs)
    {
        if (!apply(target, pair.first, pair.second))
        {
            allKnown = false;
            gLastError = "unknown setting '" + pair.first + "=" + pair.second + "'";
        }
    }
    return allKnown;
}

bool AddItem(const std::string& barName, std::unique_ptr<Item> item, const std::string& definition)
{
    if (!gStarted)
        return Fail("the tweak bars are not started");
    Bar* bar = FindBar(barName);
    if (!bar)
        return Fail("no bar named '" + barName + "'");
    if (FindItem(*bar, item->name))
        return Fail("bar '" + barName + "' already has '" + item->name + "'");
    // The name stands in as label until the definition gives another, so this has to come before
    // the pairs are applied, and the widget id, which may contain the label, after them.
    item->label = item->name;
    // The result is dropped on purpose of the flow: a refused setting leaves its message in
    // gLastError, but the entry is still added and the call succeeds.
    ApplyPairs(ParseTweakDefinition(definition), *item, ApplyItemKey);
    UpdateWidgetId(*item);
    bar->items.push_back(std::move(item));
    return true;
}

bool AddVariable(const std::string& bar, const std::string& name, TweakType type, void* value, bool readOnly,
                 const std::string& definition)
{
    // DrawValue indexes gEnums with this id unchecked, so a bad one has to be stopped here.
    if (type.kind == TweakKind::Enum && (type.enumId < 0 || type.enumId >= static_cast<int>(gEnums.size())))
        return Fail("'" + name + "' has no label table");
    auto item = std::make_unique<Item>();
    item->name = name;
    item->type = type;
    item->value = value;
    item->readOnly = readOnly;
    return AddItem(bar, std::move(item), definition);
}

// The first row with the value wins; null when no row has it, and the caller then shows the bare
// number.
const char* EnumLabel(const std::vector<TweakEnumRow>& rows, int value)
{
    for (const TweakEnumRow& row : rows)
        if (row.value == value)
            return row.label.c_str();
    return nullptr;
}

// The limits are converted to the value's own type first, so a maximum of 2.5 holds an integer to
// 2. The maximum is tested last and wins if the two limits cross. With min 0 and max 10, a typed
// 25 becomes 10.
template <typename Number>
void Clamp(const Item& item, Number& value)
{
    if (item.hasMin && value < static_cast<Number>(item.min))
        value = static_cast<Number>(item.min);
    if (item.hasMax && value > static_cast<Number>(item.max))
        value = static_cast<Number>(item.max);
}

void DrawValue(Item& item, bool readOnly)
{
    const std::string& id = item.widgetId;
    // A negative width is measured from the right edge, so the field fills the rest of the row.
    ImGui::SetNextItemWidth(-1.0f);
    switch (item.type.kind)
    {
    case TweakKind::Bool:
        ImGui::Checkbox(id.c_str(), static_cast<bool*>(item.value));
        break;
    case TweakKind::Uint32:
    case TweakKind::Int32:
    {
        const bool isUnsigned = item.type.kind == TweakKind::Uint32;
        const ImGuiDataType type = isUnsigned ? ImGuiDataType_U32 : ImGuiDataType_S32;
        // Integers cannot move by less than 1: an unset step of 0 becomes 1, and 2.5 is cut to 2.
        std::int64_t stepValue = item.step >= 1.0 ? static_cast<std::int64_t>(item.step) : 1;
        std::uint32_t unsignedStep = static_cast<std::uint32_t>(stepValue);
        std::int32_t signedStep = static_cast<std::int32_t>(stepValue);
        // Without a step ImGui leaves out the plus and minus buttons, which would be of no use on
        // a read-only field.
        const void* step = readOnly ? nullptr : (isUnsigned ? static_cast<const void*>(&unsignedStep) : &signedStep);
        if (ImGui::InputScalar(id.c_str(), type, item.value, step, nullptr))
        {
            if (isUnsigned)
                Clamp(item, *static_cast<std::uint32_t*>(item.value));
            else
                Clamp(item, *static_cast<std::int32_t*>(item.value));
        }
        break;
    }
    case TweakKind::Float:
    {
        float step = item.step > 0.0 ? static_cast<float>(item.step) : 0.1f;
        if (ImGui::InputScalar(id.c_str(), ImGuiDataType_Float, item.value, readOnly ? nullptr : &step, nullptr, "%.4g"))
            Clamp(item, *static_cast<float*>(item.value));
        break;
    }
    case TweakKind::Color32:
    {
        auto& word = *static_cast<std::uint32_t*>(item.value);
        // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0x80FF0000 is edited
        // as (1, 0, 0).
        float rgb[3] = {((word >> 16) & 0xFF) / 255.0f, ((word >> 8) & 0xFF) / 255.0f, (word & 0xFF) / 255.0f};
        if (ImGui::ColorEdit3(id.c_str(), rgb))
        {
            auto byte = [](float channel) { return static_cast<std::uint32_t>(channel * 255.0f + 0.5f) & 0xFF; };
            // The top byte is not shown in the editor and has to survive the edit: 0x80FF0000
            // turned to pure green becomes 0x8000FF00. Adding 0.5 rounds to the nearest byte, so a
            // channel of 0.5 gives 128.
            word = (word & 0xFF000000u) | (byte(rgb[0]) << 16) | (byte(rgb[1]) << 8) | byte(rgb[2]);
        }
        break;
    }
    case TweakKind::StdString:
        // As in a number field, clicking in selects the old text, so typing replaces it.
        ImGui::InputText(id.c_str(), static_cast<std::string*>(item.value), ImGuiInputTextFlags_AutoSelectAll);
        break;
    case TweakKind::Enum:
    {
        const auto& rows = gEnums[item.type.enumId];
        int& value = *static_cast<int*>(item.value);
        const char* shown = EnumLabel(rows, value);
        const std::string number = std::to_string(value);
        if (ImGui::BeginCombo(id.c_str(), shown ? shown : number.c_str()))
        {
            for (size_t row = 0; row < rows.size(); ++row)
            {
                // The row number goes into the id, so rows with equal labels stay separate
                // choices.
                ImGui::PushID(static_cast<int>(row));
                if (ImGui::Selectable(rows[row].label.c_str(), rows[row].value == value))
                    value = rows[row].value;
                ImGui::PopID();
            }
            ImGui::EndCombo();
        }
        break;
    }
    }
}

void DrawItem(Item& item, bool barReadOnly)
{
    // Either flag is enough; an entry cannot opt out of a read-only bar.
    const bool readOnly = item.readOnly || barReadOnly;
    if (item.button)
    {
        ImGui::BeginDisabled(readOnly);
        if (ImGui::Button(item.widgetId.c_str(), ImVec2(-1.0f, 0.0f)))
            gPending.push_back(item.onPress);
        ImGui::EndDisabled();
    }
    else
    {
        // A long name is cut at its column rather than run under the value.
        const float valueColumn = ImGui::GetWindowWidth() * kLabelShare;
        const ImVec2 start = ImGui::GetCursorScreenPos();
        // valueColumn counts from the window's left edge while clipping wants screen positions,
        // hence the window's own x. For a bar 220 wide at x = 16 with a spacing of 8, the label
        // ends at 16 + 105.6 - 8 = 113.6.
        const float labelRight = ImGui::GetWindowPos().x + valueColumn - ImGui::GetStyle().ItemSpacing.x;
        ImGui::AlignTextToFramePadding();
        ImGui::PushClipRect(start, ImVec2(labelRight, start.y + ImGui::GetFrameHeight()), true);
        ImGui::TextUnformatted(item.label.c_str());
        ImGui::PopClipRect();
        ImGui::SameLine(valueColumn);
        ImGui::BeginDisabled(readOnly);
        DrawValue(item, readOnly);
        ImGui::EndDisabled();
    }
    if (item.scrollTo)
        ImGui::SetScrollHereY(0.5f);
    // One request scrolls once; left set, it would pull the bar back on every frame.
    item.scrollTo = false;
    // ImGui reports the item submitted last, so the box covers the button or the value's field,
    // not the label beside it.
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    item.box = TweakItemBox{min.x, min.y, max.x - min.x, max.y - min.y};
}

void DrawBar(Bar& bar)
{
    // Normally the stored place counts only when the window appears, after which the user's
    // dragging and resizing stand. A definition that sets placeAgain forces it for one draw, and a
    // bar that cannot be moved or resized has it imposed on each draw.
    const ImGuiCond place = bar.placeAgain ? ImGuiCond_Always : ImGuiCond_Appearing;
    ImGui::SetNextWindowPos(bar.position, bar.movable ? place : ImGuiCond_Always);
    ImGui::SetNextWindowSize(bar.size, bar.resizable ? place : ImGuiCond_Always);
    // Folding is set only after a definition, so that a bar the user has opened or folded stays
    // that way.
    if (bar.placeAgain)
        ImGui::SetNextWindowCollapsed(bar.iconified, ImGuiCond_Always);
    bar.placeAgain = false;
    const ImVec4 dark(bar.colour.x * 0.6f, bar.colour.y * 0.6f, bar.colour.z * 0.6f, 1.0f);
    ImGui::PushStyleColor(ImGuiCol_TitleBg, dark);
    ImGui::PushStyleColor(ImGuiCol_TitleBgActive, bar.colour);
    ImGui::PushStyleColor(ImGuiCol_TitleBgCollapsed, dark);
    ImGui::PushStyleColor(ImGuiCol_Header, dark);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoSavedSettings;
    if (!bar.movable)
        flags |= ImGuiWindowFlags_NoMove;
    if (!bar.resizable)
        flags |= ImGuiWindowFlags_NoResize;
    if (ImGui::Begin(bar.title.c_str(), nullptr, flags))
    {
        ImGui::SetWindowFontScale(kFontScales[gFontSize - 1]);
        const bool readOnly = bar.readOnly || !gTakingInput;
        // Ungrouped entries stand where they were added; a group gathers its entries where its
        // first one was added.
        for (auto entryAt = bar.items.begin(); entryAt != bar.items.end(); ++entryAt)
        {
            Item* entry = entryAt->get();
            if (entry->group.empty())
            {
                DrawItem(*entry, readOnly);
                continue;
            }
            // Looks for an earlier entry of the same group. With A in group g, B in none and C in
            // g, the header g is drawn at A with A and C under it, then B; C is skipped when its
            // own turn comes.
            const bool groupDrawn = std::any_of(bar.items.begin(), entryAt, [entry](const std::unique_ptr<Item>& earlier) {
                return earlier->group == entry->group;
            });
            if (groupDrawn)
                continue;
            if (ImGui::CollapsingHeader(entry->group.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
            {
                for (auto& member : bar.items)
                    if (member->group == entry->group)
                        DrawItem(*member, readOnly);
            }
        }
    }
    // ImGui wants End even when Begin returned false for a folded window, and the four colours
    // pushed above have to be popped on that path too.
    ImGui::End();
    ImGui::PopStyleColor(4);
}

void DrawQuestion()
{
    if (!gQuestion)
        return;
    const std::string title = gQuestion->caption + "###TweakQuestion";
    // The popup is opened again whenever it is found closed, so a question stays up until it is
    // answered. The id after "###" is fixed and the caption can vary without breaking this test.
    if (!ImGui::IsPopupOpen("###TweakQuestion"))
        ImGui::OpenPopup(title.c_str());
    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    if (!ImGui::BeginPopupModal(title.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings))
        return;
    ImGui::TextUnformatted(gQuestion->text.c_str());
    bool yes = ImGui::Button("OK", ImVec2(120.0f, 0.0f));
    ImGui::SameLine();
    bool no = ImGui::Button("Cancel", ImVec2(120.0f, 0.0f));
    for (size_t i = 0; i < kAnswerKeyCount; ++i)
    {
        // Down in this frame only: a repeat is no press.
        if (gQuestion->keyArmed[i] && ImGui::IsKeyPressed(kAnswerKeys[i].key, false))
            (kAnswerKeys[i].yes ? yes : no) = true;
        // Arming comes after the test for a press, so a key needs one frame up before it counts.
        // Enter held through frames 1 to 3 and released in 4 arms then; pressed again in frame 6,
        // it answers.
        if (!ImGui::IsKeyDown(kAnswerKeys[i].key))
            gQuestion->keyArmed[i] = true;
    }
    if (yes || no)
    {
        // Empties gQuestion, so nothing below may use it. If both choices arrive in one frame, yes
        // wins.
        TweakBarAnswer(yes);
        ImGui::CloseCurrentPopup();
    }
    // Unlike End for a window, EndPopup is due only when the Begin call returned true, hence the
    // early return above.
    ImGui::EndPopup();
}

// A key shortcut of a button, unless a text field has the keyboard or a question is open.
bool RunShortcut(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0 || ImGui::GetIO().WantTextInput || gQuestion ||
        ActiveFileDialog())
        return false;
    // The first enabled button with this key wins, in the order bars and entries were added;
    // read-only ones are passed over and do not block a later match.
    for (auto& bar : gBars)
        for (auto& item : bar->items)
            if (item->button && item->key == event.key.keysym.scancode && !item->readOnly && !bar->readOnly)
            {
                gPending.push_back(item->onPress);
                return true;
            }
    return false;
}
}

bool TweakBarInit(std::string& error)
{
    // A repeated call succeeds and changes nothing.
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
    // The state below outlives TweakBarTerminate, so a new start has to reset it; a leftover
    // gLastDrawTicks would make the first frame as long as the whole pause.
    gStarted = true;
    gFontSize = 2;
    gLastError.clear();
    gPointerSeen = false;
    gLastDrawTicks = 0;
    gTakingInput = true;
    // Hooked in last, once ImGui and its backends exist to take events.
    SetNativeEventHook(TweakBarHandleEvent);
    return true;
}

void TweakBarTerminate()
{
    if (!gStarted)
        return;
    // Unhooked first, so that no event reaches ImGui while it is being taken down.
    SetNativeEventHook(nullptr);
    gBars.clear();
    // Queued presses and answers are dropped without being run.
    gPending.clear();
    // An open question or dialog goes unanswered: its asker is being left.
    gQuestion.reset();
    DropFileDialog();
    // The backends keep their data in the ImGui context, so they go before it does.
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
    // The time, pointer and size set from here on must come after the backends' NewFrame calls,
    // which write their own values, and before ImGui::NewFrame, which reads them.
    io.DeltaTime = SecondsSinceLastDraw();
    // The backend asks the desktop where the pointer is, which it only answers for a window with
    // focus; the events' positions are what the game itself goes by.
    if (gPointerSeen)
        io.MousePos = gPointer;
    if (gWidth > 0 && gHeight > 0)
    {
        io.DisplaySize = ImVec2(static_cast<float>(gWidth), static_cast<float>(gHeight));
        // The size above is already in drawable pixels, so no further scaling applies.
        io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    }
    ImGui::NewFrame();
    for (auto& bar : gBars)
        DrawBar(*bar);
    DrawQuestion();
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

// Takes effect at the next TweakBarDraw; a width or height of 0 or less leaves the backend's own
// size in force.
void TweakBarWindowSize(int width, int height)
{
    gWidth = width;
    gHeight = height;
}

bool TweakBarHandleEvent(const SDL_Event& event)
{
    if (!gStarted || !gTakingInput)
        return false;
    // Done before the shortcut test and ImGui, so that the position is kept whatever becomes of
    // the event.
    RememberPointer(event);
    // A key that fires a shortcut goes no further: ImGui never gets that press.
    if (RunShortcut(event))
        return true;
    ImGui_ImplSDL2_ProcessEvent(&event);
    // ImGui has had the release, but it is still reported as unclaimed. Otherwise a key pressed in
    // the game and let go over a bar could seem held down for ever.
    if (IsRelease(event))
        return false;
    // ImGui settles these wishes in NewFrame, so they reflect the last frame drawn, not this
    // event.
    const ImGuiIO& io = ImGui::GetIO();
    if (IsKeyboardEvent(event))
        return io.WantCaptureKeyboard;
    if (IsMouseEvent(event))
        return io.WantCaptureMouse;
    return false;
}

void TweakBarTakeInput(bool take)
{
    gTakingInput = take;
}

// Defining a known name again swaps its rows but keeps its id, so entries already using it show
// the new labels at the next draw. It does not need the bars to be started.
TweakType TweakBarDefineEnum(const std::string& name, const std::vector<TweakEnumRow>& rows)
{
    auto known = gEnumIds.find(name);
    if (known != gEnumIds.end())
    {
        gEnums[known->second] = rows;
        return TweakType{TweakKind::Enum, known->second};
    }
    gEnums.push_back(rows);
    const int id = static_cast<int>(gEnums.size()) - 1;
    gEnumIds[name] = id;
    return TweakType{TweakKind::Enum, id};
}

bool TweakBarNew(const std::string& name)
{
    if (!gStarted)
        return Fail("the tweak bars are not started");
    if (FindBar(name))
        return Fail("a bar named '" + name + "' exists");
    auto bar = std::make_unique<Bar>();
    bar->name = name;
    // Each bar starts 24 pixels further right and down than the one before: with two bars present,
    // the third lands at (64, 64).
    bar->position = ImVec2(16.0f + 24.0f * gBars.size(), 16.0f + 24.0f * gBars.size());
    UpdateTitle(*bar);
    gBars.push_back(std::move(bar));
    return true;
}

bool TweakBarAddVarRW(const std::string& bar, const std::string& name, TweakType type, void* value,
                      const std::string& definition)
{
    return AddVariable(bar, name, type, value, false, definition);
}

bool TweakBarAddVarRO(const std::string& bar, const std::string& name, TweakType type, const void* value,
                      const std::string& definition)
{
    // The bar never writes through a read-only entry.
    return AddVariable(bar, name, type, const_cast<void*>(value), true, definition);
}

bool TweakBarAddButton(const std::string& bar, const std::string& name, std::function<void()> onPress,
                       const std::string& definition)
{
    auto item = std::make_unique<Item>();
    item->name = name;
    item->button = true;
    // May be empty; RunTweakBarCallbacks skips an empty callback.
    item->onPress = std::move(onPress);
    return AddItem(bar, std::move(item), definition);
}

bool TweakBarDefine(const std::string& text)
{
    if (!gStarted)
        return Fail("the tweak bars are not started");
    const TweakDefinition definition = ParseTweakDefinition(text);
    // A definition addresses "GLOBAL", a bar by its name, or an entry as "bar/entry". A bar that
    // is itself named GLOBAL could not be reached here.
    if (definition.target == "GLOBAL")
    {
        return ApplyPairs(definition, gFontSize, [](int& fontSize, const std::string& key, const std::string& value) {
            // atoi gives 0 for text that is no number, which the range test then refuses.
            const int size = std::atoi(value.c_str());
            if (key != "fontsize" || size < 1 || size > 3)
                return false;
            fontSize = size;
            return true;
        });
    }
    const size_t slash = definition.target.find('/');
    // Without a slash, find gives npos and substr returns the whole target as the bar's name.
    Bar* bar = FindBar(definition.target.substr(0, slash));
    if (!bar)
        return Fail("no bar named '" + definition.target.substr(0, slash) + "'");
    if (slash == std::string::npos)
    {
        const bool known = ApplyPairs(definition, *bar, ApplyBarKey);
        // Rebuilt even when a setting was refused, since the label may be among those that took
        // hold.
        UpdateTitle(*bar);
        return known;
    }
    Item* item = FindItem(*bar, definition.target.substr(slash + 1));
    if (!item)
        return Fail("bar '" + bar->name + "' has no '" + definition.target.substr(slash + 1) + "'");
    const bool known = ApplyPairs(definition, *item, ApplyItemKey);
    UpdateWidgetId(*item);
    return known;
}

void TweakBarRefresh(const std::string&)
{
    // Every frame rebuilds the bars from the values themselves.
}

// Removes the bars only. Label tables and an open question stay, and presses already queued still
// run, because the queue holds its own copies of the callbacks.
bool TweakBarDeleteAll()
{
    if (!gStarted)
        return Fail("the tweak bars are not started");
    gBars.clear();
    return true;
}

const std::string& TweakBarLastError()
{
    // Later successes do not clear the text, so it is meaningful only right after a call has
    // returned false.
    return gLastError;
}

void TweakBarConfirm(const std::string& caption, const std::string& text, std::function<void(bool)> answered)
{
    if (!gStarted)
    {
        // With no bars nobody can answer, so the asker gets a no, still through the queue and not
        // from inside this call.
        gPending.push_back([answered] { answered(false); });
        return;
    }
    // Only one question can be open; the earlier one is answered no, so its asker is not left
    // waiting.
    if (gQuestion)
        TweakBarAnswer(false);
    gQuestion = std::make_unique<Question>(Question{caption, text, std::move(answered)});
}

// Works whether or not the bars are started, but TweakBarTerminate discards work still waiting.
void TweakBarDefer(std::function<void()> work)
{
    gPending.push_back(std::move(work));
}

void RunTweakBarCallbacks()
{
    // A callback may press, ask or defer again: those wait for the next call.
    std::vector<std::function<void()>> due;
    // Callbacks push onto gPending, which could move its storage in the middle of a loop; due
    // cannot change. If a callback ends the bars, the rest of due still runs.
    due.swap(gPending);
    for (auto& work : due)
        if (work)
            work();
}

bool TweakBarFindItem(const std::string& barName, const std::string& name, TweakItemBox& box)
{
    Bar* bar = FindBar(barName);
    Item* item = bar ? FindItem(*bar, name) : nullptr;
    if (!item)
        return false;
    // The place comes from the last draw, so it is meaningful only once the entry has been drawn.
    // When nothing is found, box is left as it was.
    box = item->box;
    return true;
}

// Unknown names are ignored. A request for an entry in a closed group or folded bar waits until
// that entry is next drawn.
void TweakBarScrollTo(const std::string& barName, const std::string& name)
{
    Bar* bar = FindBar(barName);
    if (Item* item = bar ? FindItem(*bar, name) : nullptr)
        item->scrollTo = true;
}

std::string TweakBarOpenQuestion()
{
    return gQuestion ? gQuestion->text : std::string();
}

void TweakBarAnswer(bool yes)
{
    if (!gQuestion)
        return;
    // Taken out before the answer is queued, so gQuestion is empty at once and the callback is
    // free to ask a new question.
    std::unique_ptr<Question> question = std::move(gQuestion);
    auto answered = std::move(question->answered);
    // Queued because DrawQuestion calls this in the middle of a frame, where a callback that
    // deleted bars or ended ImGui would pull them from under the drawing.
    gPending.push_back([answered, yes] {
        if (answered)
            answered(yes);
    });
}
}
