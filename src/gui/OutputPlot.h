#pragma once
#include <QStringList>
#include <QWidget>

#include <array>
#include <deque>

namespace brackwell::gui {

// A scrolling plot of some outputs over the last seconds, one lane each:
// the rapid fire pulses on the fire lane, the anti-recoil pull on the
// right stick's.
class OutputPlot : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLanes = 4;
    static constexpr int kSpanMs = 3000;

    struct Lane {
        QString name;
        int min;
        int max;
    };

    explicit OutputPlot(QWidget* parent = nullptr);
    void setLanes(const std::array<Lane, kLanes>& lanes);
    void add(int ms, const std::array<int, kLanes>& values);
    void clear();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Sample {
        int ms;
        std::array<int, kLanes> values;
    };
    std::array<Lane, kLanes> lanes_;
    std::deque<Sample> samples_;
};

} // namespace brackwell::gui
