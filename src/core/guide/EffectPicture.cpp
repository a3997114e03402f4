/*
 * Draws a MOD's effect and the adapter's screen as SVG text. effectPlotSvg stacks one lane per
 * changed channel and puts a shared time axis below; within a lane, xAt and steps turn the
 * recorded cycles into points of a polyline. The lanes and the axis use the same left edge and
 * time scale, so those must change together. screenSvg is independent of this and turns lit pixels
 * into one path.
 */
#include "guide/EffectPicture.h"

#include "sim/Channels.h"

namespace brackwell {

namespace {

constexpr int kLeft = 70;       // room for the channel's name
constexpr int kPlotWidth = 560;
constexpr int kLaneHeight = 56;
constexpr int kLaneGap = 14;
constexpr int kAxisHeight = 24;

// Multiplies before dividing, since whole-number division first would lose the position within the
// plot.
int xAt(size_t cycle) { return kLeft + static_cast<int>(cycle) * kEffectCycleMs * kPlotWidth / kEffectMs; }

// The values as steps: a point only where the value changes.
std::string steps(const std::vector<int>& values, int channel, int top)
{
    const int low = sim::channelMin(channel), high = sim::channelMax(channel);
    // SVG's y grows downwards, so the channel's highest value lies at top and its lowest
    // kLaneHeight below. For a range of -100 to 100, the value 0 lies 28 below top.
    const auto yAt = [&](int v) { return top + (high - v) * kLaneHeight / (high - low); };
    std::string points;
    const auto add = [&](size_t cycle, int v) {
        points += std::to_string(xAt(cycle)) + "," + std::to_string(yAt(v)) + " ";
    };
    for (size_t i = 0; i < values.size(); ++i) {
        if (i == 0 || values[i] != values[i - 1]) {
            // The old value is repeated at the new cycle to make an upright edge instead of a
            // slope. For 0, 0, 100 the points are cycle 0 at 0, cycle 2 at 0 and cycle 2 at 100.
            if (i > 0)
                add(i, values[i - 1]);
            add(i, values[i]);
        }
    }
    // Carries the last value on to the end of the last cycle. It also adds a point when there are
    // no values, so the string is never empty when its trailing space is removed.
    add(values.size(), values.empty() ? 0 : values.back());
    points.pop_back();
    return points;
}

std::string lane(const ChannelTrace& t, int top)
{
    const std::string name(sim::channelName(t.channel));
    const int low = sim::channelMin(t.channel);
    // Takes 100 as the channel's highest value, unlike steps, which asks for it. A lowest value of
    // -100 puts the line in the middle, 0 puts it at the lane's bottom.
    const int zero = top + 100 * kLaneHeight / (100 - low);
    return "<text x=\"4\" y=\"" + std::to_string(top + kLaneHeight / 2 + 4) + "\">" + name + "</text>" +
           "<line class=\"zero\" x1=\"" + std::to_string(kLeft) + "\" y1=\"" + std::to_string(zero) + "\" x2=\"" +
           std::to_string(kLeft + kPlotWidth) + "\" y2=\"" + std::to_string(zero) + "\"/>" +
           "<polyline class=\"input\" points=\"" + steps(t.input, t.channel, top) + "\"/>" +
           "<polyline class=\"output\" points=\"" + steps(t.output, t.channel, top) + "\"/>";
}

// The ticks run from the picture's top edge down to the axis, through all the lanes. The label is
// built from whole numbers: 1500 ms gives 1 and 500 / 100 = 5, so "1.5 s".
std::string timeAxis(int top)
{
    std::string axis;
    for (int ms = 0; ms <= kEffectMs; ms += 500) {
        const int x = kLeft + ms * kPlotWidth / kEffectMs;
        axis += "<line class=\"tick\" x1=\"" + std::to_string(x) + "\" y1=\"0\" x2=\"" + std::to_string(x) +
                "\" y2=\"" + std::to_string(top) + "\"/><text x=\"" + std::to_string(x - 8) + "\" y=\"" +
                std::to_string(top + 16) + "\">" + std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100) +
                " s</text>";
    }
    return axis;
}

} // namespace

std::string effectPlotSvg(const ModEffect& effect, size_t lanes)
{
    // modEffect sorts the channels most changed first, so the cut drops those that changed least.
    const size_t shown = std::min(lanes, effect.changed.size());
    const int height = static_cast<int>(shown) * (kLaneHeight + kLaneGap) + kAxisHeight;
    std::string svg = "<svg class=\"plot\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(kLeft + kPlotWidth + 30) + "\" height=\"" + std::to_string(height) +
                      "\" role=\"img\">";
    // Half a gap goes above each lane and half below: the tops are at 7, 77, 147 and so on.
    for (size_t i = 0; i < shown; ++i)
        svg += lane(effect.changed[i], static_cast<int>(i) * (kLaneHeight + kLaneGap) + kLaneGap / 2);
    svg += timeAxis(height - kAxisHeight) + "</svg>";
    return svg;
}

// The path is drawn in screen pixels, and the viewBox enlarges it to the width and height given in
// kScale.
std::string screenSvg(const sim::Screen& screen)
{
    constexpr int kScale = 3;
    std::string svg = "<svg class=\"screen\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(sim::Screen::kWidth * kScale) + "\" height=\"" +
                      std::to_string(sim::Screen::kHeight * kScale) + "\" viewBox=\"0 0 " +
                      std::to_string(sim::Screen::kWidth) + " " + std::to_string(sim::Screen::kHeight) +
                      "\" role=\"img\"><rect width=\"100%\" height=\"100%\" fill=\"#000\"/><path fill=\"#e8f4ff\" d=\"";
    // One rectangle per run of lit pixels in a row.
    for (int y = 0; y < sim::Screen::kHeight; ++y)
        for (int x = 0; x < sim::Screen::kWidth;) {
            if (!screen.lit(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < sim::Screen::kWidth && screen.lit(end, y))
                ++end;
            // A closed rectangle one pixel high: pixels 5 to 8 lit in row 2 give "M5 2h4v1h-4z".
            svg += "M" + std::to_string(x) + " " + std::to_string(y) + "h" + std::to_string(end - x) + "v1h-" +
                   std::to_string(end - x) + "z";
            // The pixel at x was lit, so end lies beyond x and the loop always moves on.
            x = end;
        }
    return svg + "\"/></svg>";
}

} // namespace brackwell
