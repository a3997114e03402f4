#include "OutputPlot.h"

#include <QPainter>
#include <QPainterPath>

namespace brackwell::gui {

namespace {

constexpr int kLabelWidth = 90;
constexpr int kLaneHeight = 64;

} // namespace

OutputPlot::OutputPlot(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(kLanes * kLaneHeight);
    setFocusPolicy(Qt::NoFocus);
}

QSize OutputPlot::sizeHint() const { return {500, kLanes * kLaneHeight}; }

void OutputPlot::setLanes(const std::array<Lane, kLanes>& lanes)
{
    lanes_ = lanes;
    update();
}

void OutputPlot::add(int ms, const std::array<int, kLanes>& values)
{
    samples_.push_back({ms, values});
    while (!samples_.empty() && samples_.front().ms < ms - kSpanMs)
        samples_.pop_front();
}

void OutputPlot::clear()
{
    samples_.clear();
    update();
}

void OutputPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int plotWidth = width() - kLabelWidth - 4;
    const int laneHeight = height() / kLanes;
    const int newest = samples_.empty() ? 0 : samples_.back().ms;
    for (int lane = 0; lane < kLanes; ++lane) {
        const Lane& l = lanes_[static_cast<size_t>(lane)];
        const QRect area(kLabelWidth, lane * laneHeight + 4, plotWidth, laneHeight - 8);
        p.setPen(QColor(200, 200, 205));
        p.drawRect(area);
        p.setPen(Qt::black);
        p.drawText(QRect(4, area.top(), kLabelWidth - 8, area.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("%1\n%2 .. %3").arg(l.name).arg(l.min).arg(l.max));
        if (l.max <= l.min)
            continue;
        // A step line: each value holds until the next cycle's.
        QPainterPath path;
        bool first = true;
        for (const Sample& s : samples_) {
            const double x = area.right() - double(newest - s.ms) * plotWidth / kSpanMs;
            const double y = area.bottom() -
                             double(s.values[static_cast<size_t>(lane)] - l.min) * area.height() / (l.max - l.min);
            if (first) {
                path.moveTo(x, y);
                first = false;
            } else {
                path.lineTo(x, path.currentPosition().y());
                path.lineTo(x, y);
            }
        }
        p.setPen(QPen(QColor(20, 90, 200), 1.5));
        p.drawPath(path);
    }
}

} // namespace brackwell::gui
