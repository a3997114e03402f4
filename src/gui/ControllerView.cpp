#include "ControllerView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace brackwell::gui {

namespace {

// The picture is drawn on a design of this size and scaled to the widget.
constexpr double kDesignWidth = 420;
constexpr double kDesignHeight = 250;

} // namespace

// One part of the controller: a button (or trigger) on a channel, or a stick
// on two axes, in design coordinates.
struct ControllerView::Part {
    enum Shape { Box, Round, Stick } shape;
    QRectF area;
    QString label;
    int channel;       // the button, or the stick's X axis
    int yChannel = -1; // a stick's Y axis
};

const std::vector<ControllerView::Part>& ControllerView::parts()
{
    using P = ControllerView::Part;
    auto round = [](double cx, double cy, double r) { return QRectF(cx - r, cy - r, 2 * r, 2 * r); };
    static const std::vector<P> all = {
        {P::Box,   QRectF(40, 0, 70, 22),   QStringLiteral("L2"),       7},
        {P::Box,   QRectF(310, 0, 70, 22),  QStringLiteral("R2"),       4},
        {P::Box,   QRectF(40, 26, 70, 12),  QStringLiteral("L1"),       6},
        {P::Box,   QRectF(310, 26, 70, 12), QStringLiteral("R1"),       3},
        {P::Box,   QRectF(70, 66, 22, 22),  QStringLiteral("\u25B2"),   13},
        {P::Box,   QRectF(70, 110, 22, 22), QStringLiteral("\u25BC"),   14},
        {P::Box,   QRectF(48, 88, 22, 22),  QStringLiteral("\u25C0"),   15},
        {P::Box,   QRectF(92, 88, 22, 22),  QStringLiteral("\u25B6"),   16},
        {P::Round, round(340, 72, 12),      QStringLiteral("\u25B3"),   17},
        {P::Round, round(364, 98, 12),      QStringLiteral("\u25CB"),   18},
        {P::Round, round(340, 124, 12),     QStringLiteral("\u2715"),   19},
        {P::Round, round(316, 98, 12),      QStringLiteral("\u25A1"),   20},
        {P::Box,   QRectF(114, 56, 40, 14), QStringLiteral("SHARE"),    1},
        {P::Box,   QRectF(266, 56, 40, 14), QStringLiteral("OPTIONS"),  2},
        {P::Box,   QRectF(160, 46, 100, 50), QStringLiteral("TOUCH"),   27},
        {P::Round, round(210, 128, 10),     QStringLiteral("PS"),       0},
        {P::Stick, round(140, 170, 30),     QStringLiteral("left stick"),  11, 12},
        {P::Stick, round(280, 170, 30),     QStringLiteral("right stick"), 9, 10},
    };
    return all;
}

ControllerView::ControllerView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    setFocusPolicy(Qt::NoFocus);
}

QSize ControllerView::sizeHint() const { return {static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight)}; }

int ControllerView::value(int channel) const
{
    if (channel < 0 || channel >= sim::kChannels)
        return 0;
    const auto c = static_cast<size_t>(channel);
    return mouse_[c] != 0 ? mouse_[c] : keyboard_[c];
}

void ControllerView::setKeyboardValue(int channel, int value)
{
    if (channel < 0 || channel >= sim::kChannels || keyboard_[static_cast<size_t>(channel)] == value)
        return;
    keyboard_[static_cast<size_t>(channel)] = value;
    update();
}

void ControllerView::releaseAll()
{
    mouse_.fill(0);
    keyboard_.fill(0);
    latched_.fill(false);
    pressed_ = nullptr;
    update();
}

void ControllerView::setMouseValue(int channel, int value)
{
    mouse_[static_cast<size_t>(channel)] = value;
    update();
}

QPointF ControllerView::toDesign(QPointF p) const
{
    const double scale = std::min(width() / kDesignWidth, height() / kDesignHeight);
    return p / scale;
}

const ControllerView::Part* ControllerView::partAt(QPointF p) const
{
    for (const Part& part : parts())
        if (part.area.contains(p))
            return &part;
    return nullptr;
}

void ControllerView::dragStick(const Part& stick, QPointF p)
{
    const QPointF offset = p - stick.area.center();
    const double radius = stick.area.width() / 2;
    setMouseValue(stick.channel, static_cast<int>(std::clamp(offset.x() / radius * 100, -100.0, 100.0)));
    setMouseValue(stick.yChannel, static_cast<int>(std::clamp(offset.y() / radius * 100, -100.0, 100.0)));
}

void ControllerView::mousePressEvent(QMouseEvent* event)
{
    const Part* part = partAt(toDesign(event->position()));
    if (!part || pressed_)
        return;
    pressed_ = part;
    pressedWith_ = event->button();
    if (part->shape == Part::Stick) {
        dragStick(*part, toDesign(event->position()));
    } else if (event->button() == Qt::RightButton) {
        const auto c = static_cast<size_t>(part->channel);
        latched_[c] = !latched_[c];
        setMouseValue(part->channel, latched_[c] ? 100 : 0);
    } else {
        setMouseValue(part->channel, 100);
    }
}

void ControllerView::mouseMoveEvent(QMouseEvent* event)
{
    if (pressed_ && pressed_->shape == Part::Stick)
        dragStick(*pressed_, toDesign(event->position()));
}

void ControllerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != pressedWith_)
        return;
    if (pressedWith_ == Qt::LeftButton) {
        setMouseValue(pressed_->channel, latched_[static_cast<size_t>(pressed_->channel)] ? 100 : 0);
        if (pressed_->shape == Part::Stick)
            setMouseValue(pressed_->yChannel, 0);
    }
    pressed_ = nullptr;
}

void ControllerView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = std::min(width() / kDesignWidth, height() / kDesignHeight);
    p.scale(scale, scale);

    QPainterPath body;
    body.addRoundedRect(QRectF(20, 40, 380, 130), 50, 50);
    body.addEllipse(QRectF(40, 110, 140, 130));
    body.addEllipse(QRectF(240, 110, 140, 130));
    p.setPen(QPen(QColor(60, 60, 70), 2));
    p.setBrush(QColor(215, 218, 225));
    p.drawPath(body.simplified());

    const QColor lit(40, 120, 230), idle(250, 250, 252);
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    for (const Part& part : parts()) {
        const bool held = value(part.channel) != 0 && part.shape != Part::Stick;
        p.setPen(QPen(QColor(60, 60, 70), 1.5));
        p.setBrush(held ? lit : idle);
        if (part.shape == Part::Box) {
            p.drawRoundedRect(part.area, 4, 4);
        } else {
            p.drawEllipse(part.area);
        }
        if (part.shape == Part::Stick) {
            const double r = part.area.width() / 2;
            const QPointF knob = part.area.center() + QPointF(value(part.channel), value(part.yChannel)) * (r / 100);
            p.setBrush(QColor(80, 80, 90));
            p.drawEllipse(knob, r * 0.45, r * 0.45);
            continue;
        }
        p.setPen(held ? Qt::white : QColor(40, 40, 50));
        p.drawText(part.area, Qt::AlignCenter, part.label);
    }
}

} // namespace brackwell::gui
