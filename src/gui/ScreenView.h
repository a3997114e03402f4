#pragma once
#include "sim/Adapter.h"

#include <QImage>
#include <QWidget>

namespace brackwell::gui {

// The adapter's screen at 4 times its size, white on black.
class ScreenView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScale = 4;

    explicit ScreenView(QWidget* parent = nullptr);
    void show(const sim::Screen& screen);
    // The screen as shown, one pixel per pixel of the device.
    const QImage& image() const { return image_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace brackwell::gui
