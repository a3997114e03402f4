#include "sim/Font.h"

#include <functional>

namespace brackwell::sim {

namespace {

// A glyph as a grid of lit pixels; outside the grid is dark.
class Grid {
public:
    Grid(int width, int height) : width_(width), height_(height), cells_(static_cast<size_t>(width * height)) {}
    int width() const { return width_; }
    int height() const { return height_; }
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && cells_[static_cast<size_t>(y * width_ + x)];
    }
    void set(int x, int y, bool on) { cells_[static_cast<size_t>(y * width_ + x)] = on; }

private:
    int width_;
    int height_;
    std::vector<char> cells_;
};

Grid designOf(const GlyphDesign& g)
{
    Grid grid(kDesignWidth, kDesignHeight);
    for (int y = 0; y < kDesignHeight; ++y)
        for (int x = 0; g.rows[static_cast<size_t>(y)] && x < kDesignWidth; ++x)
            grid.set(x, y, g.rows[static_cast<size_t>(y)][x] == '#');
    return grid;
}

// Doubles a glyph, rounding its diagonals (the Scale2x rule) so that the
// larger font reads as drawn rather than as blocks.
Grid scale2(const Grid& g)
{
    Grid out(g.width() * 2, g.height() * 2);
    for (int y = 0; y < g.height(); ++y) {
        for (int x = 0; x < g.width(); ++x) {
            const bool e = g.at(x, y), a = g.at(x, y - 1), b = g.at(x + 1, y), c = g.at(x - 1, y), d = g.at(x, y + 1);
            out.set(2 * x, 2 * y, c == a && c != d && a != b ? a : e);
            out.set(2 * x + 1, 2 * y, a == b && a != c && b != d ? b : e);
            out.set(2 * x, 2 * y + 1, d == c && d != b && c != a ? c : e);
            out.set(2 * x + 1, 2 * y + 1, b == d && b != a && d != c ? d : e);
        }
    }
    return out;
}

// Triples a glyph by the Scale3x rule.
Grid scale3(const Grid& g)
{
    Grid out(g.width() * 3, g.height() * 3);
    for (int y = 0; y < g.height(); ++y) {
        for (int x = 0; x < g.width(); ++x) {
            const bool a = g.at(x - 1, y - 1), b = g.at(x, y - 1), c = g.at(x + 1, y - 1);
            const bool d = g.at(x - 1, y), e = g.at(x, y), f = g.at(x + 1, y);
            const bool gg = g.at(x - 1, y + 1), h = g.at(x, y + 1), i = g.at(x + 1, y + 1);
            const bool rows[3][3] = {
                {d == b && d != h && b != f ? d : e,
                 (d == b && d != h && b != f && e != c) || (b == f && b != d && f != h && e != a) ? b : e,
                 b == f && b != d && f != h ? f : e},
                {(d == b && d != h && b != f && e != gg) || (d == h && d != b && h != f && e != a) ? d : e,
                 e,
                 (b == f && b != d && f != h && e != i) || (h == f && d != h && b != f && e != c) ? f : e},
                {d == h && d != b && h != f ? d : e,
                 (d == h && d != b && h != f && e != i) || (h == f && d != h && b != f && e != gg) ? h : e,
                 h == f && d != h && b != f ? f : e},
            };
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    out.set(3 * x + dx, 3 * y + dy, rows[dy][dx]);
        }
    }
    return out;
}

// Builds a font whose glyphs are the design made by `make`, placed in the
// cell at column `left`; rows beyond the cell are cut.
Font buildFont(int width, int height, int left, const std::function<Grid(const Grid&)>& make)
{
    Font font(width, height);
    for (const GlyphDesign& design : glyphDesigns()) {
        const Grid glyph = make(designOf(design));
        for (int y = 0; y < glyph.height() && y < height; ++y)
            for (int x = 0; x < glyph.width() && left + x < width; ++x)
                if (glyph.at(x, y))
                    font.light(static_cast<unsigned char>(design.character), left + x, y);
    }
    return font;
}

} // namespace

const Font* screenFont(int size)
{
    // The small font is the design itself with a column either side; the
    // medium doubles it (10 x 18 in its 11 x 18 cell); the large triples it
    // (15 x 27) and gives up the lowest row of the tails to fit 26 rows.
    static const Font fonts[3] = {
        buildFont(7, 10, 1, [](const Grid& g) { return g; }),
        buildFont(11, 18, 0, scale2),
        buildFont(16, 26, 0, scale3),
    };
    return size >= 0 && size < 3 ? &fonts[size] : nullptr;
}

} // namespace brackwell::sim
