#pragma once
#include <QAbstractButton>
#include <QColor>

namespace brackwell::gui {

// A round light that shows an on/off value, with its caption beside it. A
// click only asks for a change: the owner decides the new value (the store
// keeps exclusive groups), so the light never flips on its own.
class LedSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit LedSwitch(const QString& caption, QWidget* parent = nullptr);

    bool isOn() const { return on_; }
    void setOn(bool on);
    void setOnColour(QColor colour) { onColour_ = colour; update(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The value changes only through setOn, never by the button's own toggling.
    void nextCheckState() override {}

private:
    bool on_ = false;
    QColor onColour_{40, 220, 60};
};

} // namespace brackwell::gui
