#pragma once
#include "description/Logos.h"

#include <QWidget>

#include <optional>

namespace brackwell::gui {

// Shows the title picture as the device's screen would: lit pixels white on
// black, or black on white.
class LogoPreview : public QWidget {
    Q_OBJECT
public:
    explicit LogoPreview(QWidget* parent = nullptr);

    // Decodes the picture data; data that is no picture shows an empty screen.
    void setPicture(const std::vector<std::string>& lines, bool blackBackground);

    QSize sizeHint() const override { return {2 * 128 + 4, 2 * 64 + 4}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Picture> picture_;
    bool black_ = true;
};

} // namespace brackwell::gui
