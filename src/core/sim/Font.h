#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace brackwell::sim {

// One character of the hand-drawn design: up to 9 rows of 5 columns, '#'
// lit; rows not given are blank.
struct GlyphDesign {
    char character;
    std::array<const char*, 9> rows;
};
inline constexpr int kDesignWidth = 5;
inline constexpr int kDesignHeight = 9;

// The printable ASCII characters, 32 to 126, in order.
const std::array<GlyphDesign, 95>& glyphDesigns();

// A font of the screen: every character takes a cell of width x height
// pixels; its pixels are lit or not.
class Font {
public:
    Font(int width, int height) : width_(width), height_(height), rows_(95 * static_cast<size_t>(height)) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // Codes outside printable ASCII are blank cells.
    bool lit(int code, int x, int y) const
    {
        if (code < 32 || code > 126 || x < 0 || x >= width_ || y < 0 || y >= height_)
            return false;
        return (rows_[static_cast<size_t>((code - 32) * height_ + y)] >> x) & 1;
    }
    void light(int code, int x, int y)
    {
        rows_[static_cast<size_t>((code - 32) * height_ + y)] |= static_cast<uint16_t>(1u << x);
    }

private:
    int width_;
    int height_;
    std::vector<uint16_t> rows_;  // bit x of a row is column x
};

// The screen's fonts by the number a script names them with:
// 0 OLED_FONT_SMALL (7 x 10), 1 OLED_FONT_MEDIUM (11 x 18),
// 2 OLED_FONT_LARGE (16 x 26); null for any other number.
const Font* screenFont(int size);

} // namespace brackwell::sim
