#pragma once
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QTabWidget;

namespace brackwell::gui {

class RowFlowLayout;

// A page control whose tab captions wrap onto further rows when they do not
// fit in one, so every caption stays whole and readable. The pages live in a
// QTabWidget whose own tab bar is hidden.
// By keyboard the strip is one stop of Tab, the tab of the shown page, which
// shows the focus; the arrows move along the rows (Left, Right, Home, End)
// and between them (Up, Down).
class WrappingTabs : public QWidget {
    Q_OBJECT
public:
    explicit WrappingTabs(QWidget* parent = nullptr);

    QTabWidget* pages() const { return pages_; }
    int addTab(QWidget* page, const QString& caption);

    // Whether a widget is a tab of a strip, or the strip that holds the tabs.
    static bool isTab(const QWidget* widget);
    static bool isStrip(const QWidget* widget);

    // The tab of the shown page, which takes the focus for the strip.
    QAbstractButton* currentTab() const;
    // Shows the page `steps` further on, round from the last to the first.
    void step(int steps);
    // Shows the page of the tab in the row above (-1) or below (1), the one
    // nearest across; false when there is no such row.
    bool stepRow(int rows);

private:
    void shown(int index);

    QWidget* strip_ = nullptr;
    RowFlowLayout* flow_ = nullptr;
    QButtonGroup* buttons_ = nullptr;
    QTabWidget* pages_ = nullptr;
};

} // namespace brackwell::gui
