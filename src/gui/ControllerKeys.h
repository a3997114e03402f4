#pragma once
#include <QString>

#include <optional>
#include <vector>

namespace brackwell::gui {

// A key of the computer's keyboard that works a channel of the simulated
// controller: held, the channel takes `value`.
struct KeyBinding {
    int key;  // Qt::Key
    int channel;
    int value;
    const char* what;
};

// The key map of the preview, shown beside the controller picture.
const std::vector<KeyBinding>& controllerKeys();

// Letters, digits and the like that the key map leaves free act as the keys
// of a keyboard plugged into the adapter (KEY_A, ...): their key number.
std::optional<int> adapterKeyboardKey(int qtKey);

// The key map as lines for the page: "W / S  left stick up / down", ...
QString keyMapText();

} // namespace brackwell::gui
