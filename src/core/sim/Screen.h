#pragma once
#include "files/Png.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace brackwell::sim {

// The adapter's 128 x 64 monochrome screen. Colours are 1 (white) and 0
// (black); any other number counts as white. What falls outside is not drawn.
// Coordinates are expected within kReach of the screen, where callers keep
// them, so that no drawing walks far through empty space.
class Screen {
public:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 64;
    static constexpr int kReach = 4096;

    bool lit(int x, int y) const { return inside(x, y) && pixels_[index(x, y)]; }
    bool blank() const;
    bool operator==(const Screen& other) const;

    void fill(int colour);
    void pixel(int x, int y, int colour);
    // A thickness above 1 draws a square pen of that size at each point.
    void line(int x1, int y1, int x2, int y2, int thickness, int colour);
    void rect(int x, int y, int width, int height, bool filled, int colour);
    // Any centre and radius; a negative radius draws nothing.
    void circle(int cx, int cy, int radius, bool filled, int colour);
    // Draws the lit pixels of each character in its cell of the font, left
    // to right from the top-left corner x, y; the rest of the cells is left
    // as it was. Unknown fonts draw nothing.
    void text(int x, int y, int font, int colour, std::string_view characters);

    // The pixels and points the drawing went through since the last call:
    // what a drawing cost, for whoever counts the work of a cycle.
    int64_t takeWork() { return std::exchange(work_, 0); }

private:
    static bool inside(int x, int y) { return x >= 0 && y >= 0 && x < kWidth && y < kHeight; }
    static size_t index(int x, int y) { return static_cast<size_t>(y * kWidth + x); }
    void span(int x1, int x2, int y, int colour);

    std::array<uint8_t, kWidth * kHeight> pixels_{};
    int64_t work_ = 0;
};

// The screen as a picture, each pixel `scale` times as wide and high, in the
// device's white on black.
GreyPicture picture(const Screen& screen, int scale);

} // namespace brackwell::sim
