/*
 * Turns a window's place into one line of text and back, and works out how far a window's frame
 * must move to lie within a screen. Text that does not parse gives no place at all.
 */
#include "WindowPlace.h"

#include <QString>
#include <QStringList>

namespace brackwell::gui {

std::optional<WindowPlace> readPlace(const std::string& text)
{
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return WindowPlace{QPoint(values[0], values[1]), QSize(values[2], values[3]),
                       parts.size() > 4 && parts[4] == QLatin1String("maximized")};
}

std::string placeText(const WindowPlace& place)
{
    std::string text = std::to_string(place.corner.x()) + " " + std::to_string(place.corner.y()) + " " +
                       std::to_string(place.size.width()) + " " + std::to_string(place.size.height());
    return place.maximized ? text + " maximized" : text;
}

QPoint shiftWithin(const QRect& outer, const QRect& free)
{
    QPoint shift;
    if (outer.right() > free.right())
        shift.rx() = free.right() - outer.right();
    if (outer.bottom() > free.bottom())
        shift.ry() = free.bottom() - outer.bottom();
    // Left and top come last so that they win when the frame is too large. With free x from 0 to
    // 99 and a frame at 50, 120 wide, the right edge asks for -70, which would put the left at
    // -20; the shift becomes -50 and the left lands on 0.
    if (outer.left() + shift.x() < free.left())
        shift.rx() = free.left() - outer.left();
    if (outer.top() + shift.y() < free.top())
        shift.ry() = free.top() - outer.top();
    return shift;
}

} // namespace brackwell::gui
