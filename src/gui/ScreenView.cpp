/*
 * Copies the device's screen into an image of one byte per pixel and paints it enlarged inside a
 * fixed border.
 */
#include "ScreenView.h"

#include <QPainter>

namespace brackwell::gui {

namespace {

constexpr int kBorder = 6;

} // namespace

ScreenView::ScreenView(QWidget* parent)
    : QWidget(parent), image_(sim::Screen::kWidth, sim::Screen::kHeight, QImage::Format_Grayscale8)
{
    image_.fill(Qt::black);
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::NoFocus);
}

QSize ScreenView::sizeHint() const
{
    return {sim::Screen::kWidth * kScale + 2 * kBorder, sim::Screen::kHeight * kScale + 2 * kBorder};
}

void ScreenView::show(const sim::Screen& screen)
{
    bool changed = false;
    for (int y = 0; y < sim::Screen::kHeight; ++y) {
        uchar* row = image_.scanLine(y);
        for (int x = 0; x < sim::Screen::kWidth; ++x) {
            const uchar shade = screen.lit(x, y) ? 255 : 0;
            // Compared before the write, while row[x] still holds the shade shown last; one
            // differing pixel is enough for a repaint.
            changed = changed || row[x] != shade;
            row[x] = shade;
        }
    }
    if (changed)
        update();  // a screen that stays as it was is not painted again
}

void ScreenView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(30, 30, 34));
    // The target is kScale times the image, so a device pixel becomes a block of 4 by 4.
    p.drawImage(QRect(kBorder, kBorder, sim::Screen::kWidth * kScale, sim::Screen::kHeight * kScale), image_);
}

} // namespace brackwell::gui
