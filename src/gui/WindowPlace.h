#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <string>

namespace brackwell::gui {

// Where the window was: the corner of its frame, the size inside the frame,
// and whether it was maximized. Kept as "x y width height", and " maximized".
struct WindowPlace {
    QPoint corner;
    QSize size;
    bool maximized = false;
};

std::optional<WindowPlace> readPlace(const std::string& text);
std::string placeText(const WindowPlace& place);

// The frame a window manager puts round a window before the window knows it:
// a title bar's room.
inline constexpr QMargins kGuessedFrame{4, 30, 4, 4};

// The move that brings a window's frame (`outer`) within the free area of its
// screen: as little as will do, and its top left corner inside when the
// frame is larger than the area.
QPoint shiftWithin(const QRect& outer, const QRect& free);

} // namespace brackwell::gui
