#pragma once
#include <QWidget>

class QButtonGroup;
class QTabWidget;

namespace brackwell::gui {

class RowFlowLayout;

// A page control whose tab captions wrap onto further rows when they do not
// fit in one, so every caption stays whole and readable. The pages live in a
// QTabWidget whose own tab bar is hidden.
class WrappingTabs : public QWidget {
    Q_OBJECT
public:
    explicit WrappingTabs(QWidget* parent = nullptr);

    QTabWidget* pages() const { return pages_; }
    int addTab(QWidget* page, const QString& caption);

private:
    QWidget* strip_ = nullptr;
    RowFlowLayout* flow_ = nullptr;
    QButtonGroup* buttons_ = nullptr;
    QTabWidget* pages_ = nullptr;
};

} // namespace brackwell::gui
