#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace brackwell::preview {

// Keys of the computer's keyboard are named as "W", "1", "Up", "Space",
// "Return", "Backspace", "Esc", "Tab", "F1": letters in capitals, digits,
// and these words for the others. Each front names its key events so.

// A key that works a channel of the simulated controller: held, the channel
// takes `value`.
struct KeyBinding {
    std::string_view key;
    int channel;
    int value;
    std::string_view what;
};

// The key map of the preview, shown beside the controller picture.
const std::vector<KeyBinding>& controllerKeys();
const KeyBinding* controllerKey(std::string_view key);

// Letters, digits and the like that the key map leaves free act as the keys
// of a keyboard plugged into the adapter (KEY_A, ...): their key number.
std::optional<int> adapterKeyboardKey(std::string_view key);

// What the key map does not list: the adapter's keyboard and the mouse.
std::string_view keyMapNote();
// The same for a front where Esc does not reach the adapter but gives the
// keyboard back to the rest of the window.
std::string_view keyMapNoteWithEscapeBack();

} // namespace brackwell::preview
