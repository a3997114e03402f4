/*
 * Draws a history of output values as step lines, one horizontal lane per output, with the newest
 * sample at the right edge. The widget holds only a reference to the history, which must therefore
 * outlive it. refresh() merely decides whether a repaint is worthwhile; paintEvent() reads the
 * history afresh each time and keeps nothing.
 */
#include "OutputPlot.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace brackwell::gui {

namespace {

using preview::OutputHistory;

constexpr int kLabelWidth = 90;
constexpr int kLaneHeight = 64;
constexpr int kCycleMs = 10;  // the adapter's cycle: one sample each

} // namespace

OutputPlot::OutputPlot(const OutputHistory& history, QWidget* parent) : QWidget(parent), history_(history)
{
    setMinimumHeight(OutputHistory::kLanes * kLaneHeight);
    setFocusPolicy(Qt::NoFocus);
}

QSize OutputPlot::sizeHint() const { return {500, OutputHistory::kLanes * kLaneHeight}; }

void OutputPlot::refresh()
{
    using preview::OutputHistory;
    const auto& samples = history_.samples();
    // Set only when every sample equals the first and the history is full; while it still fills,
    // the line grows and must be repainted. The slack of two cycles accepts a stored span up to 20
    // ms short of kSpanMs.
    std::optional<std::array<int, OutputHistory::kLanes>> still;
    // the whole span is covered, and by one value per lane
    if (!samples.empty() && samples.back().ms - samples.front().ms >= OutputHistory::kSpanMs - 2 * kCycleMs &&
        std::all_of(samples.begin(), samples.end(),
                    [&](const OutputHistory::Sample& s) { return s.values == samples.front().values; }))
        still = samples.front().values;
    if (still && still == still_)
        return;
    // Storing the empty value while lanes move makes the next still picture count as new, even
    // with the same values as the last one.
    still_ = still;
    update();
}

void OutputPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int plotWidth = width() - kLabelWidth - 4;
    const int laneHeight = height() / OutputHistory::kLanes;
    const auto& samples = history_.samples();
    const int64_t newest = samples.empty() ? 0 : samples.back().ms;
    for (size_t lane = 0; lane < OutputHistory::kLanes; ++lane) {
        const OutputHistory::Lane& l = history_.lanes()[lane];
        const QRect area(kLabelWidth, static_cast<int>(lane) * laneHeight + 4, plotWidth, laneHeight - 8);
        p.setPen(QColor(200, 200, 205));
        p.drawRect(area);
        p.setPen(Qt::black);
        p.drawText(QRect(4, area.top(), kLabelWidth - 8, area.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("%1\n%2 .. %3").arg(QString::fromStdString(l.name)).arg(l.min).arg(l.max));
        // An empty range would divide by zero below; such a lane keeps its frame and label but
        // gets no line.
        if (l.max <= l.min)
            continue;
        // A step line: each value holds until the next cycle's.
        QPainterPath path;
        bool first = true;
        for (const OutputHistory::Sample& s : samples) {
            const double x = area.right() - double(newest - s.ms) * plotWidth / OutputHistory::kSpanMs;
            // The lane's minimum lies on the bottom edge. With a range of 0 to 200 and a height of
            // 56, the value 50 is drawn 14 pixels above it.
            const double y = area.bottom() - double(s.values[lane] - l.min) * area.height() / (l.max - l.min);
            if (first) {
                path.moveTo(x, y);
                first = false;
            } else {
                // Runs level at the old value up to this sample's time, then the next line steps
                // to the new value.
                path.lineTo(x, path.currentPosition().y());
                path.lineTo(x, y);
            }
        }
        p.setPen(QPen(QColor(20, 90, 200), 1.5));
        p.drawPath(path);
    }
}

} // namespace brackwell::gui
