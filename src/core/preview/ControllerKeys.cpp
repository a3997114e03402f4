#include "preview/ControllerKeys.h"

#include "preview/Channels.h"

#include <string>

namespace brackwell::preview {

namespace {

// USB keyboard numbers, as the adapter names its KEY_ constants.
constexpr int kFirstLetter = 4;   // KEY_A
constexpr int kFirstDigit = 30;   // KEY_1; KEY_0 follows KEY_9
constexpr int kEscape = 41;
constexpr int kTab = 43;
constexpr int kFirstFunction = 58; // KEY_F1
constexpr int kFunctionKeys = 12;

} // namespace

const std::vector<KeyBinding>& controllerKeys()
{
    static const std::vector<KeyBinding> keys = {
        {"Up",        UP,       100,  "Up"},
        {"Down",      DOWN,     100,  "Down"},
        {"Left",      LEFT,     100,  "Left"},
        {"Right",     RIGHT,    100,  "Right"},
        {"W",         LY,       -100, "Left stick up"},
        {"S",         LY,       100,  "Left stick down"},
        {"A",         LX,       -100, "Left stick left"},
        {"D",         LX,       100,  "Left stick right"},
        {"I",         RY,       -100, "Right stick up"},
        {"K",         RY,       100,  "Right stick down"},
        {"J",         RX,       -100, "Right stick left"},
        {"L",         RX,       100,  "Right stick right"},
        {"Q",         L2,       100,  "L2 (aim)"},
        {"E",         R2,       100,  "R2 (fire)"},
        {"1",         L1,       100,  "L1"},
        {"3",         R1,       100,  "R1"},
        {"Z",         L3,       100,  "L3"},
        {"C",         R3,       100,  "R3"},
        {"Space",     CROSS,    100,  "Cross"},
        {"B",         CIRCLE,   100,  "Circle"},
        {"X",         SQUARE,   100,  "Square"},
        {"Y",         TRIANGLE, 100,  "Triangle"},
        {"Return",    OPTIONS,  100,  "Options"},
        {"Backspace", SHARE,    100,  "Share"},
        {"H",         PS,       100,  "PS"},
        {"T",         TOUCH,    100,  "Touch pad"},
    };
    return keys;
}

const KeyBinding* controllerKey(std::string_view key)
{
    for (const KeyBinding& k : controllerKeys())
        if (k.key == key)
            return &k;
    return nullptr;
}

std::optional<int> adapterKeyboardKey(std::string_view key)
{
    if (key.empty() || controllerKey(key))
        return std::nullopt;
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z')
        return kFirstLetter + (key[0] - 'A');
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '9')
        return kFirstDigit + (key[0] - '1');
    if (key == "0")
        return kFirstDigit + 9;
    if (key == "Esc")
        return kEscape;
    if (key == "Tab")
        return kTab;
    for (int f = 1; f <= kFunctionKeys; ++f)
        if (key == "F" + std::to_string(f))
            return kFirstFunction + f - 1;
    return std::nullopt;
}

namespace {
constexpr std::string_view kMouseNote =
    "Mouse: press a button, drag a stick. A right click keeps a button held, or a stick where it is dragged.";
}

std::string_view keyMapNote()
{
    static const std::string note =
        "Other letters, digits, Esc, Tab and F1 to F12 are the keys of a keyboard plugged into the adapter.\n" +
        std::string(kMouseNote);
    return note;
}

std::string_view keyMapNoteWithEscapeBack()
{
    static const std::string note =
        "Other letters, digits, Tab and F1 to F12 are the keys of a keyboard plugged into the adapter.\n"
        "Esc gives the keyboard back to the window.\n" +
        std::string(kMouseNote);
    return note;
}

} // namespace brackwell::preview
