#include "sim/Screen.h"

#include "sim/Arithmetic.h"
#include "sim/Font.h"

#include <algorithm>
#include <cstdlib>

namespace brackwell::sim {

namespace {

uint8_t shade(int colour) { return colour != 0; }

} // namespace

bool Screen::operator==(const Screen& other) const { return pixels_ == other.pixels_; }

bool Screen::blank() const
{
    return std::all_of(pixels_.begin(), pixels_.end(), [](uint8_t p) { return p == 0; });
}

void Screen::fill(int colour)
{
    work_ += kWidth * kHeight;
    pixels_.fill(shade(colour));
}

void Screen::pixel(int x, int y, int colour)
{
    if (inside(x, y))
        pixels_[index(x, y)] = shade(colour);
}

void Screen::span(int x1, int x2, int y, int colour)
{
    ++work_;
    if (y < 0 || y >= kHeight)
        return;
    work_ += std::max(0, std::min(x2, kWidth - 1) - std::max(x1, 0) + 1);
    for (int x = std::max(x1, 0); x <= std::min(x2, kWidth - 1); ++x)
        pixels_[index(x, y)] = shade(colour);
}

void Screen::line(int x1, int y1, int x2, int y2, int thickness, int colour)
{
    // Bresenham's line; each point is a pen of the given thickness.
    const int pen = std::clamp(thickness, 1, kWidth);
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (int x = x1, y = y1;;) {
        // The pen is drawn only where it can touch the screen.
        ++work_;
        if (x + pen > 0 && x < kWidth && y + pen > 0 && y < kHeight)
            for (int py = std::max(0, -y); py < pen && y + py < kHeight; ++py)
                span(x, x + pen - 1, y + py, colour);
        if (x == x2 && y == y2)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Screen::rect(int x, int y, int width, int height, bool filled, int colour)
{
    if (width <= 0 || height <= 0)
        return;
    const int right = x + width - 1, bottom = y + height - 1;
    if (filled) {
        for (int row = std::max(y, 0); row <= std::min(bottom, kHeight - 1); ++row)
            span(x, right, row, colour);
        return;
    }
    span(x, right, y, colour);
    span(x, right, bottom, colour);
    for (int row = std::max(y, 0); row <= std::min(bottom, kHeight - 1); ++row) {
        pixel(x, row, colour);
        pixel(right, row, colour);
    }
}

// The circle is the pixels whose centres lie within radius + 1/2 of its
// centre, so that a filled one is 2r + 1 pixels across like a rect of that
// size; the outline is those of them with a neighbour beside, above or below
// outside the circle. Worked out row by row over the screen's own rows, so
// that a circle of any size and place costs the same.
void Screen::circle(int cx, int cy, int radius, bool filled, int colour)
{
    if (radius < 0)
        return;
    const int64_t r = radius, reach = r * r + r;
    // Half the width of the row dy from the centre; -1 for a row outside.
    const auto halfWidth = [&](int64_t dy) -> int64_t { return dy < -r || dy > r ? -1 : arith::wholeRoot(reach - dy * dy); };
    const auto draw = [&](int64_t from, int64_t to, int y) {
        const auto onScreen = [&](int64_t x) { return static_cast<int>(std::clamp<int64_t>(cx + x, -1, kWidth)); };
        span(onScreen(from), onScreen(to), y, colour);
    };
    for (int y = 0; y < kHeight; ++y) {
        const int64_t dy = int64_t{y} - cy;
        const int64_t half = halfWidth(dy);
        if (half < 0)
            continue;
        const int64_t inner = filled ? -1 : std::min({half - 1, halfWidth(dy - 1), halfWidth(dy + 1)});
        draw(-half, -inner - 1, y);
        draw(inner + 1, half, y);
    }
}

void Screen::text(int x, int y, int font, int colour, std::string_view characters)
{
    const Font* f = screenFont(font);
    if (!f)
        return;
    for (unsigned char c : characters) {
        if (x >= kWidth)
            break;
        work_ += f->width() * f->height();
        for (int row = 0; row < f->height(); ++row)
            for (int column = 0; column < f->width(); ++column)
                if (f->lit(c, column, row))
                    pixel(x + column, y + row, colour);
        x += f->width();
    }
}

GreyPicture picture(const Screen& screen, int scale)
{
    GreyPicture out{Screen::kWidth * scale, Screen::kHeight * scale, {}};
    out.pixels.resize(static_cast<size_t>(out.width * out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<size_t>(y * out.width + x)] = screen.lit(x / scale, y / scale) ? 255 : 0;
    return out;
}

} // namespace brackwell::sim
