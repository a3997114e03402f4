#pragma once
#include "sim/Channels.h"

#include <QWidget>

#include <array>
#include <vector>

namespace brackwell::gui {

// A picture of the controller whose buttons, triggers and sticks answer the
// mouse, and show what the mouse and the keyboard hold. A left press holds a
// button while the mouse button is down and drags a stick that springs back;
// a right click keeps a button held (or lets it go) and leaves a stick where
// it is dragged.
class ControllerView : public QWidget {
    Q_OBJECT
public:
    explicit ControllerView(QWidget* parent = nullptr);

    // What the controller sends on a channel: the mouse's value where it
    // holds the channel, otherwise the keyboard's.
    int value(int channel) const;
    // The keyboard's values, set by the page from the keys held.
    void setKeyboardValue(int channel, int value);
    // Everything let go.
    void releaseAll();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Part;
    static const std::vector<Part>& parts();
    const Part* partAt(QPointF designPoint) const;
    QPointF toDesign(QPointF widgetPoint) const;
    void dragStick(const Part& stick, QPointF designPoint);
    void setMouseValue(int channel, int value);

    std::array<int, sim::kChannels> mouse_{};
    std::array<int, sim::kChannels> keyboard_{};
    std::array<bool, sim::kChannels> latched_{};
    const Part* pressed_ = nullptr;
    Qt::MouseButton pressedWith_ = Qt::NoButton;
};

} // namespace brackwell::gui
