/*
 * Turns a physical key's scancode into the engine's key code with one array lookup. A readable
 * list of number and key pairs is expanded at compile time into a table indexed by scancode, and
 * the lookup function reads that table after a range check. Numbers without a pair give -1, just
 * like numbers outside the table, so callers have a single value to test for.
 */
#include "engine/KeyCode.h"

#include <array>

namespace
{
// Physical keys by USB HID usage number; this is the layout-independent number SDL reports.
struct ScancodeKey
{
    int scancode;
    KeyCode code;
};

// Order does not matter here, and two numbers may share a code: 40 and 88 both give KEY_ENTER.
constexpr ScancodeKey kScancodeKeys[] = {
    {4, KEY_A}, {5, KEY_B}, {6, KEY_C}, {7, KEY_D}, {8, KEY_E}, {9, KEY_F}, {10, KEY_G},
    {11, KEY_H}, {12, KEY_I}, {13, KEY_J}, {14, KEY_K}, {15, KEY_L}, {16, KEY_M}, {17, KEY_N},
    {18, KEY_O}, {19, KEY_P}, {20, KEY_Q}, {21, KEY_R}, {22, KEY_S}, {23, KEY_T}, {24, KEY_U},
    {25, KEY_V}, {26, KEY_W}, {27, KEY_X}, {28, KEY_Y}, {29, KEY_Z},
    {30, KEY_1}, {31, KEY_2}, {32, KEY_3}, {33, KEY_4}, {34, KEY_5}, {35, KEY_6}, {36, KEY_7},
    {37, KEY_8}, {38, KEY_9},
    {40, KEY_ENTER}, {41, KEY_ESCAPE}, {42, KEY_BACKSPACE}, {43, KEY_TAB}, {44, KEY_SPACE},
    {45, KEY_MINUS}, {46, KEY_EQUALS}, {47, KEY_LEFT_BRACKET}, {48, KEY_RIGHT_BRACKET},
    {49, KEY_BACKSLASH}, {51, KEY_SEMICOLON}, {52, KEY_APOSTROPHE}, {54, KEY_COMMA},
    {55, KEY_PERIOD}, {56, KEY_SLASH}, {57, KEY_CAPS_LOCK},
    {58, KEY_F1}, {59, KEY_F2}, {60, KEY_F3}, {61, KEY_F4}, {62, KEY_F5}, {63, KEY_F6},
    {64, KEY_F7}, {65, KEY_F8}, {66, KEY_F9}, {67, KEY_F10}, {68, KEY_F11}, {69, KEY_F12},
    {73, KEY_INSERT}, {74, KEY_HOME}, {75, KEY_PAGE_UP}, {76, KEY_DELETE}, {77, KEY_END},
    {78, KEY_PAGE_DOWN}, {79, KEY_RIGHT}, {80, KEY_LEFT}, {81, KEY_DOWN}, {82, KEY_UP},
    {83, KEY_NUM_LOCK}, {84, KEY_NUMPAD_DIVIDE}, {85, KEY_NUMPAD_MULTIPLY}, {86, KEY_NUMPAD_MINUS},
    {87, KEY_NUMPAD_PLUS}, {88, KEY_ENTER}, {89, KEY_NUMPAD_1}, {90, KEY_NUMPAD_2},
    {91, KEY_NUMPAD_3}, {92, KEY_NUMPAD_4}, {93, KEY_NUMPAD_5}, {94, KEY_NUMPAD_6},
    {95, KEY_NUMPAD_7}, {96, KEY_NUMPAD_8}, {97, KEY_NUMPAD_9}, {98, KEY_NUMPAD_0},
    {99, KEY_NUMPAD_DECIMAL},
    {224, KEY_LEFT_CTRL}, {225, KEY_LEFT_SHIFT}, {226, KEY_LEFT_ALT}, {227, KEY_LEFT_WINDOWS},
    {228, KEY_RIGHT_CTRL}, {229, KEY_RIGHT_SHIFT}, {230, KEY_RIGHT_ALT}, {231, KEY_RIGHT_WINDOWS},
};

// One past the highest listed scancode, 231. Raise it when adding a higher one, or the table no
// longer compiles.
constexpr int kScancodeLimit = 232;

constexpr std::array<int, kScancodeLimit> BuildScancodeTable()
{
    std::array<int, kScancodeLimit> table{};
    // Gaps must not keep the zero that table{} gives them, which could pass for a key code.
    for (int& code : table)
        code = -1;
    for (const ScancodeKey& key : kScancodeKeys)
        table[static_cast<std::size_t>(key.scancode)] = key.code;
    return table;
}

constexpr std::array<int, kScancodeLimit> kScancodeTable = BuildScancodeTable();
}

int KeyCodeFromScancode(int scancode)
{
    if (scancode < 0 || scancode >= kScancodeLimit)
        return -1;
    return kScancodeTable[static_cast<std::size_t>(scancode)];
}
