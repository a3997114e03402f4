/*
 * Draws the controller at whatever size the widget has and turns mouse events into presses, moves
 * and releases on the input object it was given. The input object is told where and with which
 * button, in the picture's own design coordinates, and decides what that means. Painting reads the
 * resulting channel values back through value(), so a mouse handler tells the input first and then
 * asks for a repaint. Painting and mouse handling must use the same scale, or clicks would land
 * beside the parts drawn.
 */
#include "ControllerView.h"

#include "preview/ControllerPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <optional>

namespace brackwell::gui {

namespace {

using preview::ControllerPart;
using preview::kDesignHeight;
using preview::kDesignWidth;

QRectF designRect(const preview::Area& a) { return {a.x, a.y, a.width, a.height}; }

// Left holds while pressed and right keeps the part held. Other buttons give nothing, so both
// press and release ignore them.
std::optional<preview::ControllerInput::MouseButton> mouseButton(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        return preview::ControllerInput::MouseButton::Hold;
    if (button == Qt::RightButton)
        return preview::ControllerInput::MouseButton::Keep;
    return std::nullopt;
}

} // namespace

ControllerView::ControllerView(preview::ControllerInput& input, QWidget* parent) : QWidget(parent), input_(input)
{
    setMinimumSize(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    // A click on the picture leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

QSize ControllerView::sizeHint() const { return {static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight)}; }

// Undoes the scaling of paintEvent(). The smaller ratio wins, so the picture fits whole and starts
// at the top left: twice the design width at the design height gives a scale of 1 and leaves the
// right half empty.
QPointF ControllerView::toDesign(QPointF p) const
{
    const double scale = std::min(width() / kDesignWidth, height() / kDesignHeight);
    return p / scale;
}

void ControllerView::mousePressEvent(QMouseEvent* event)
{
    if (const auto button = mouseButton(event->button())) {
        const QPointF p = toDesign(event->position());
        input_.press(p.x(), p.y(), *button);
        update();
    }
}

void ControllerView::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking stays off in the constructor, so Qt sends moves while a button is down. They
    // continue outside the widget, so the point can be negative or beyond the design size.
    const QPointF p = toDesign(event->position());
    input_.move(p.x(), p.y());
    update();
}

void ControllerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto button = mouseButton(event->button())) {
        // The release names the button and no position, so it also ends a press that was dragged
        // off its part.
        input_.release(*button);
        update();
    }
}

void ControllerView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = std::min(width() / kDesignWidth, height() / kDesignHeight);
    p.scale(scale, scale);

    // The union of the shapes: with the winding rule their overlaps are
    // filled and simplified() leaves one outline around them all.
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    for (const preview::BodyShape& shape : preview::controllerBody()) {
        if (shape.kind == preview::BodyShape::RoundedBox)
            body.addRoundedRect(designRect(shape.area), shape.cornerRadius, shape.cornerRadius);
        else
            body.addEllipse(designRect(shape.area));
    }
    p.setPen(QPen(QColor(60, 60, 70), 2));
    p.setBrush(QColor(215, 218, 225));
    p.drawPath(body.simplified());

    const QColor lit(40, 120, 230), idle(250, 250, 252);
    // The font size and the pen widths are in design units and grow with the picture.
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    for (const ControllerPart& part : preview::controllerParts()) {
        const QRectF area = designRect(part.area);
        // A stick never lights up; its knob shows its values instead.
        const bool held = value(part.channel) != 0 && part.shape != ControllerPart::Stick;
        p.setPen(QPen(QColor(60, 60, 70), 1.5));
        p.setBrush(held ? lit : idle);
        if (part.shape == ControllerPart::Box)
            p.drawRoundedRect(area, 4, 4);
        else
            p.drawEllipse(area);
        if (part.shape == ControllerPart::Stick) {
            const double r = area.width() / 2;
            // A value of 100 moves the knob's centre by the full radius. With a radius of 20,
            // values of -50 and 100 put it 10 to the left and 20 down, as y grows downwards.
            const QPointF knob = area.center() + QPointF(value(part.channel), value(part.yChannel)) * (r / 100);
            p.setBrush(QColor(80, 80, 90));
            p.drawEllipse(knob, r * 0.45, r * 0.45);
            continue;
        }
        p.setPen(held ? Qt::white : QColor(40, 40, 50));
        p.drawText(area, Qt::AlignCenter,
                   QString::fromUtf8(part.label.data(), static_cast<qsizetype>(part.label.size())));
    }
}

} // namespace brackwell::gui
