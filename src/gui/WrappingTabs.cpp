/*
 * Shows a strip of wrapping tab buttons above a QTabWidget and keeps the two in step. A click or
 * key sets the current page of the QTabWidget; its currentChanged signal then reaches shown(),
 * which checks the matching button and moves the focus. The link between them is the button's id,
 * equal to its page's index, so pages have to come in through addTab() and keep their order.
 * RowFlowLayout places the buttons, and stepRow() reads the rows back from their geometry.
 */
#include "WrappingTabs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace brackwell::gui {

// Places widgets left to right and starts a new row when the next one does
// not fit; the rows' height follows the width.
class RowFlowLayout : public QLayout {
public:
    explicit RowFlowLayout(QWidget* parent) : QLayout(parent)
    {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(1);
    }
    // QLayout does not delete the items a subclass stores, so this class has to. The buttons
    // themselves belong to the strip widget, not to the items.
    ~RowFlowLayout() override
    {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override { items_.push_back(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int i) const override { return i >= 0 && i < items_.size() ? items_[i] : nullptr; }
    QLayoutItem* takeAt(int i) override { return i >= 0 && i < items_.size() ? items_.takeAt(i) : nullptr; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // Runs the same pass as setGeometry() without moving anything, so the height asked for and the
    // rows placed agree.
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override { return minimumSize(); }
    // As wide as the widest tab, so the strip can shrink until tabs stand one to a row. The height
    // is that of a single row; heightForWidth() gives the real one.
    QSize minimumSize() const override
    {
        QSize size;
        for (QLayoutItem* item : items_)
            size = size.expandedTo(item->minimumSize());
        return size;
    }
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    int arrange(const QRect& rect, bool apply) const
    {
        int x = rect.x();
        int y = rect.y();
        int rowHeight = 0;
        for (QLayoutItem* item : items_) {
            const QSize hint = item->sizeHint();
            // QRect's right() is the last pixel inside, hence the + 1. A tab wider than the whole
            // row stays at the row's start instead of leaving an empty row above it. With width
            // 100, spacing 1 and three tabs of 40 by 20, the third would end at 122, so it goes to
            // y 21 and the height returned is 41.
            if (x + hint.width() > rect.right() + 1 && x > rect.x()) {
                x = rect.x();
                y += rowHeight + spacing();
                rowHeight = 0;
            }
            if (apply)
                item->setGeometry(QRect(QPoint(x, y), hint));
            x += hint.width() + spacing();
            rowHeight = std::max(rowHeight, hint.height());
        }
        return y + rowHeight - rect.y();
    }

    QList<QLayoutItem*> items_;
};

// A tab of the strip: a frame open at the bottom, white while its page
// shows, with a line under its caption while it has the focus. Painted here
// rather than through a style sheet, which would cost every start the
// styling of each of the window's tabs.
class TabButton : public QAbstractButton {
public:
    TabButton(const QString& caption, WrappingTabs& strip) : strip_(strip)
    {
        setText(caption);  // "&&" shows one ampersand, as on a tab
        setAccessibleName(QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&")).trimmed());
        setCheckable(true);
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::NoFocus);  // the strip's one stop is the tab of the shown page
        connect(this, &QAbstractButton::toggled, this, [this] {
            QAccessible::State changed;
            // The state names what has changed, not its new value, so selected is set for checking
            // and unchecking alike.
            changed.selected = true;
            QAccessibleStateChangeEvent told(this, changed);
            QAccessible::updateAccessibility(&told);
        });
    }

    // The caption is set once; the size is measured again only when the font changes.
    QSize sizeHint() const override
    {
        if (!size_.isValid()) {
            const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
            size_ = {caption.width() + 2 * kPadX, caption.height() + 2 * kPadY};
        }
        return size_;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange)
            size_ = QSize();
        QAbstractButton::changeEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            QAbstractButton::keyPressEvent(event);
            return;
        }
        // These keys change the page, and the focus follows in shown(). With five pages and the
        // fourth shown, Home steps by -3 and End by 1. The event counts as handled even when
        // stepRow() finds no row, so Up on the top row goes no further.
        switch (event->key()) {
        case Qt::Key_Left: strip_.step(-1); break;
        case Qt::Key_Right: strip_.step(1); break;
        case Qt::Key_Home: strip_.step(-strip_.pages()->currentIndex()); break;
        case Qt::Key_End: strip_.step(strip_.pages()->count() - 1 - strip_.pages()->currentIndex()); break;
        case Qt::Key_Up: strip_.stepRow(-1); break;
        case Qt::Key_Down: strip_.stepRow(1); break;
        default: QAbstractButton::keyPressEvent(event); return;
        }
        event->accept();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor fill = isChecked() ? QColor(Qt::white) : underMouse() ? QColor(0xf0f0f0) : QColor(0xdcdcdc);
        QPainterPath frame;
        // Half a pixel in, the one pixel pen falls on whole pixels. The path is left unclosed:
        // filling closes it by itself, while drawing it leaves the bottom without a line.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, 0);
        frame.moveTo(box.bottomLeft());
        frame.lineTo(box.left(), box.top() + kRadius);
        frame.quadTo(box.topLeft(), QPointF(box.left() + kRadius, box.top()));
        frame.lineTo(box.right() - kRadius, box.top());
        frame.quadTo(box.topRight(), QPointF(box.right(), box.top() + kRadius));
        frame.lineTo(box.bottomRight());
        p.fillPath(frame, fill);
        p.setPen(QColor(0xa0a0a0));
        p.drawPath(frame);
        p.setPen(isChecked() ? QColor(0x0040a0) : palette().color(QPalette::ButtonText));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
        if (hasFocus()) {
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(QRect(kPadX - 2, height() - 4, width() - 2 * kPadX + 4, 2), palette().color(QPalette::Highlight));
            p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            p.drawRect(rect().adjusted(2, 2, -3, -1));
        }
    }

private:
    WrappingTabs& strip_;
    mutable QSize size_;  // invalid until measured
    static constexpr int kPadX = 7;
    static constexpr int kPadY = 3;
    static constexpr qreal kRadius = 3;
};

namespace {

// The tab bar of the pages, which stays hidden: the strip stands in for it.
// Qt lays out all of a tab bar's tabs again at each tab added, measuring
// every caption; hidden, the tabs need no size, nor scroll buttons.
class HiddenTabBar : public QTabBar {
public:
    HiddenTabBar() { setUsesScrollButtons(false); }

protected:
    QSize tabSizeHint(int) const override { return {1, 1}; }
    QSize minimumTabSizeHint(int) const override { return {1, 1}; }
};

class Pages : public QTabWidget {
public:
    Pages()
    {
        // setTabBar() is protected, so it takes a subclass to call it, and it has to come before
        // the first page is added.
        setTabBar(new HiddenTabBar);
        tabBar()->hide();
    }
};

} // namespace

WrappingTabs::WrappingTabs(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    strip_ = new QWidget;
    flow_ = new RowFlowLayout(strip_);
    buttons_ = new QButtonGroup(this);
    buttons_->setExclusive(true);
    pages_ = new Pages;
    // The strip stands in for the hidden tab bar, which must take no focus.
    pages_->setFocusPolicy(Qt::NoFocus);
    pages_->tabBar()->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(strip_);
    layout->addWidget(pages_, 1);

    // idClicked comes from clicks, not from setChecked(), so checking a button in shown() does not
    // come back here.
    connect(buttons_, &QButtonGroup::idClicked, pages_, &QTabWidget::setCurrentIndex);
    connect(pages_, &QTabWidget::currentChanged, this, &WrappingTabs::shown);
}

int WrappingTabs::addTab(QWidget* page, const QString& caption)
{
    const int index = pages_->addTab(page, caption);
    auto* button = new TabButton(caption, *this);
    button->setObjectName(QStringLiteral("tab:") + caption);
    buttons_->addButton(button, index);
    flow_->addWidget(button);
    // The first page becomes current inside pages_->addTab(), before its button exists, so the
    // shown() called by that signal finds nothing to check. This call makes up for it.
    if (index == pages_->currentIndex())
        shown(index);
    return index;
}

void WrappingTabs::shown(int index)
{
    const QList<QAbstractButton*> tabs = buttons_->buttons();
    // The focus moves to the new tab only if a tab held it, so a page changed from elsewhere does
    // not take the focus from another widget.
    const bool hadFocus = std::any_of(tabs.begin(), tabs.end(), [](const QAbstractButton* b) { return b->hasFocus(); });
    for (QAbstractButton* b : tabs)
        b->setFocusPolicy(buttons_->id(b) == index ? Qt::TabFocus : Qt::NoFocus);
    if (QAbstractButton* b = buttons_->button(index)) {
        b->setChecked(true);
        if (hadFocus)
            b->setFocus(Qt::TabFocusReason);
    }
}

// TabButton has no Q_OBJECT, so qobject_cast cannot be used for it. Null gives false.
bool WrappingTabs::isTab(const QWidget* widget) { return dynamic_cast<const TabButton*>(widget) != nullptr; }

bool WrappingTabs::isStrip(const QWidget* widget)
{
    const auto* tabs = widget ? qobject_cast<const WrappingTabs*>(widget->parentWidget()) : nullptr;
    return tabs && tabs->strip_ == widget;
}

QAbstractButton* WrappingTabs::currentTab() const { return buttons_->button(pages_->currentIndex()); }

void WrappingTabs::step(int steps)
{
    const int count = pages_->count();
    if (count == 0)
        return;
    // In C++ the remainder of a negative number is not positive, so count is added before the
    // second %. With five pages, a step of -1 from page 0 gives -1, then 4.
    pages_->setCurrentIndex(((pages_->currentIndex() + steps) % count + count) % count);
}

bool WrappingTabs::stepRow(int rows)
{
    const QAbstractButton* from = currentTab();
    if (!from)
        return false;
    const int x = from->geometry().center().x();
    const int y = from->geometry().center().y();
    QAbstractButton* best = nullptr;
    int bestRow = 0;
    for (QAbstractButton* b : buttons_->buttons()) {
        // Only the sign of rows counts. Rows are told apart by the height of the tabs' centres, so
        // the strip must have been laid out, and tabs in one row must be equally high. With rows
        // 23 apart, going up from the third row gives -46 and -23, and the smaller distance wins.
        const int dy = b->geometry().center().y() - y;
        if (dy == 0 || (dy < 0) != (rows < 0))
            continue;
        // the nearest row in that direction, then the tab nearest across
        const int row = std::abs(dy);
        if (!best || row < bestRow ||
            (row == bestRow && std::abs(b->geometry().center().x() - x) < std::abs(best->geometry().center().x() - x))) {
            best = b;
            bestRow = row;
        }
    }
    // The top and bottom rows are the end; nothing goes round here as it does in step().
    if (!best)
        return false;
    pages_->setCurrentIndex(buttons_->id(best));
    return true;
}

} // namespace brackwell::gui
