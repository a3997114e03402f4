#include "ControllerKeys.h"

#include <QKeySequence>

#include <algorithm>

namespace brackwell::gui {

namespace {

// PS4 channel numbers, the same on every console.
enum Channel {
    PS = 0, SHARE = 1, OPTIONS = 2, R1 = 3, R2 = 4, R3 = 5, L1 = 6, L2 = 7, L3 = 8, RX = 9, RY = 10, LX = 11, LY = 12,
    UP = 13, DOWN = 14, LEFT = 15, RIGHT = 16, TRIANGLE = 17, CIRCLE = 18, CROSS = 19, SQUARE = 20, TOUCH = 27,
};

} // namespace

const std::vector<KeyBinding>& controllerKeys()
{
    static const std::vector<KeyBinding> keys = {
        {Qt::Key_Up,        UP,       100,  "Up"},
        {Qt::Key_Down,      DOWN,     100,  "Down"},
        {Qt::Key_Left,      LEFT,     100,  "Left"},
        {Qt::Key_Right,     RIGHT,    100,  "Right"},
        {Qt::Key_W,         LY,       -100, "Left stick up"},
        {Qt::Key_S,         LY,       100,  "Left stick down"},
        {Qt::Key_A,         LX,       -100, "Left stick left"},
        {Qt::Key_D,         LX,       100,  "Left stick right"},
        {Qt::Key_I,         RY,       -100, "Right stick up"},
        {Qt::Key_K,         RY,       100,  "Right stick down"},
        {Qt::Key_J,         RX,       -100, "Right stick left"},
        {Qt::Key_L,         RX,       100,  "Right stick right"},
        {Qt::Key_Q,         L2,       100,  "L2 (aim)"},
        {Qt::Key_E,         R2,       100,  "R2 (fire)"},
        {Qt::Key_1,         L1,       100,  "L1"},
        {Qt::Key_3,         R1,       100,  "R1"},
        {Qt::Key_Z,         L3,       100,  "L3"},
        {Qt::Key_C,         R3,       100,  "R3"},
        {Qt::Key_Space,     CROSS,    100,  "Cross"},
        {Qt::Key_B,         CIRCLE,   100,  "Circle"},
        {Qt::Key_X,         SQUARE,   100,  "Square"},
        {Qt::Key_Y,         TRIANGLE, 100,  "Triangle"},
        {Qt::Key_Return,    OPTIONS,  100,  "Options"},
        {Qt::Key_Backspace, SHARE,    100,  "Share"},
        {Qt::Key_H,         PS,       100,  "PS"},
        {Qt::Key_T,         TOUCH,    100,  "Touch pad"},
    };
    return keys;
}

std::optional<int> adapterKeyboardKey(int qtKey)
{
    const auto& keys = controllerKeys();
    if (std::any_of(keys.begin(), keys.end(), [&](const KeyBinding& k) { return k.key == qtKey; }))
        return std::nullopt;
    // USB keyboard numbers, as the adapter names its KEY_ constants.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 4 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9)
        return 30 + (qtKey - Qt::Key_1);
    if (qtKey == Qt::Key_0)
        return 39;
    if (qtKey == Qt::Key_Escape)
        return 41;
    if (qtKey == Qt::Key_Tab)
        return 43;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 58 + (qtKey - Qt::Key_F1);
    return std::nullopt;
}

QString keyMapText()
{
    // Three pairs of columns: key, then what it works.
    constexpr int kColumns = 3;
    const auto& keys = controllerKeys();
    const int rows = (static_cast<int>(keys.size()) + kColumns - 1) / kColumns;
    QString html = QStringLiteral("<table cellspacing='0' cellpadding='1'>");
    for (int r = 0; r < rows; ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < kColumns; ++c) {
            const auto i = static_cast<size_t>(c * rows + r);
            if (i < keys.size())
                html += QStringLiteral("<td><b>%1</b></td><td>%2&nbsp;&nbsp;&nbsp;</td>")
                            .arg(QKeySequence(keys[i].key).toString(QKeySequence::NativeText).toHtmlEscaped(),
                                 QString::fromLatin1(keys[i].what).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral(
        "</table><p>Other letters, digits, Esc, Tab and F1 to F12 are the keys of a keyboard plugged into the "
        "adapter.<br>Mouse: press a button, drag a stick. A right click keeps a button held, or a stick where "
        "it is dragged.</p>");
    return html;
}

} // namespace brackwell::gui
