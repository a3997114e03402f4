#pragma once
#include "preview/OutputHistory.h"

#include <QWidget>

#include <array>
#include <optional>

namespace brackwell::gui {

// A scrolling plot of the preview's recent outputs, one lane each.
class OutputPlot : public QWidget {
    Q_OBJECT
public:
    explicit OutputPlot(const preview::OutputHistory& history, QWidget* parent = nullptr);
    QSize sizeHint() const override;

    // Paints the history again when its picture changed since the last
    // time: lanes that held one value over the whole span look the same
    // from one cycle to the next.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const preview::OutputHistory& history_;
    std::optional<std::array<int, preview::OutputHistory::kLanes>> still_;  // the values of a still picture
};

} // namespace brackwell::gui
