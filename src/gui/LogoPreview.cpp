/*
 * Decodes the picture data once, in setPicture, and paints every later repaint from the result,
 * each lit pixel as a 2 by 2 block.
 */
#include "LogoPreview.h"

#include "base/Errors.h"

#include <QPainter>

namespace brackwell::gui {

LogoPreview::LogoPreview(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LogoPreview::setPicture(const std::vector<std::string>& lines, bool blackBackground)
{
    black_ = blackBackground;
    try {
        picture_ = decodePicture(lines);
    } catch (const UserError&) {
        // Drops the earlier picture, so that paintEvent stops after the empty screen.
        picture_.reset();
    }
    update();
}

void LogoPreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor background = black_ ? Qt::black : Qt::white;
    const QColor lit = black_ ? Qt::white : Qt::black;
    p.fillRect(rect(), Qt::darkGray);
    // The offset of 2 leaves a dark grey border around the 256 by 128 screen.
    const QRect screen(2, 2, 2 * 128, 2 * 64);
    p.fillRect(screen, background);
    if (!picture_)
        return;
    for (int y = 0; y < picture_->height; ++y)
        for (int x = 0; x < picture_->width; ++x)
            if (picture_->lit(x, y))
                p.fillRect(screen.left() + 2 * x, screen.top() + 2 * y, 2, 2, lit);
}

} // namespace brackwell::gui
