#pragma once
#include "preview/OutputHistory.h"

#include <QWidget>

namespace brackwell::gui {

// A scrolling plot of the preview's recent outputs, one lane each.
class OutputPlot : public QWidget {
    Q_OBJECT
public:
    explicit OutputPlot(const preview::OutputHistory& history, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const preview::OutputHistory& history_;
};

} // namespace brackwell::gui
