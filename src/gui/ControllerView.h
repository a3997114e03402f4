#pragma once
#include "preview/ControllerInput.h"

#include <QWidget>

namespace brackwell::gui {

// The controller picture of the preview: draws what the controller holds
// and hands the mouse to it (left button: held while down; right button:
// kept).
class ControllerView : public QWidget {
    Q_OBJECT
public:
    explicit ControllerView(preview::ControllerInput& input, QWidget* parent = nullptr);

    int value(int channel) const { return input_.value(channel); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF toDesign(QPointF widgetPoint) const;

    preview::ControllerInput& input_;
};

} // namespace brackwell::gui
