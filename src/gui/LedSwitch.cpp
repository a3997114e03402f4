/*
 * Draws a button as a round light with an optional caption. setOn() sets the state that
 * paintEvent() turns into colours, repaints and tells assistive technology. sizeHint() and
 * paintEvent() rely on the same measures, so a change to one needs the other.
 */
#include "LedSwitch.h"

#include <QAccessible>
#include <QPainter>
#include <QRadialGradient>

namespace brackwell::gui {

namespace {
constexpr int kLed = 16;   // diameter of the light
constexpr int kGap = 6;    // between light and caption
} // namespace

LedSwitch::LedSwitch(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void LedSwitch::setOn(bool on)
{
    // Setting the same state again neither repaints nor announces anything.
    if (on_ == on)
        return;
    on_ = on;
    update();
    QAccessible::State changed;
    // Marks the checked state as the one that changed; it does not say that the light is on.
    changed.checked = true;
    QAccessibleStateChangeEvent told(this, changed);
    QAccessible::updateAccessibility(&told);
}

QSize LedSwitch::sizeHint() const
{
    const QFontMetrics fm(font());
    const int textWidth = text().isEmpty() ? 0 : kGap + fm.horizontalAdvance(text());
    // The 4 leaves 2 pixels on either side of the light. A caption 40 pixels wide gives 16 + 4 + 6
    // + 40 = 66.
    return {kLed + 4 + textWidth, qMax(kLed + 4, fm.height() + 2)};
}

void LedSwitch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF led(2, (height() - kLed) / 2.0, kLed, kLed);
    const QColor base = on_ ? onColour_ : QColor(70, 70, 70);
    // The bright centre sits up and to the left of the middle, which makes the light look round.
    QRadialGradient glow(led.center() - QPointF(3, 3), kLed * 0.8);
    glow.setColorAt(0, on_ ? base.lighter(170) : base.lighter(150));
    glow.setColorAt(1, on_ ? base : base.darker(130));
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(glow);
    p.drawEllipse(led);
    if (hasFocus()) {
        p.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // A one pixel outline reaches a pixel beyond its rectangle at the right and bottom, so
        // without the -1 those sides would be cut off.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (!text().isEmpty()) {
        p.setPen(palette().windowText().color());
        const QRect textRect(kLed + 4 + kGap, 0, width() - kLed - 4 - kGap, height());
        p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text());
    }
}

} // namespace brackwell::gui
