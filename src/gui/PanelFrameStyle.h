#pragma once
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>

namespace brackwell::gui {

// The desktop's style, except that under Fusion the frame of a panel is drawn
// from Fusion's own picture read here once as the PNG it is. Fusion itself
// loads it by name without its format, which has Qt load every image plugin
// to ask whether it reads the file, at the first panel the window paints.
// The style's standard icons, read by name in the same way, are read when
// first drawn or measured, not when a widget that may show one is made (the
// menu bar makes its overflow button's icon at once).
class PanelFrameStyle : public QProxyStyle {
public:
    // Over `base`, which it takes; without one, over the desktop's style.
    explicit PanelFrameStyle(QStyle* base = nullptr);
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    QPixmap frame_;  // null under another style
};

} // namespace brackwell::gui
