#include "WrappingTabs.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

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
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override { return minimumSize(); }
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
// shows. Painted here rather than through a style sheet, which would cost
// every start the styling of each of the window's tabs.
class TabButton : public QAbstractButton {
public:
    explicit TabButton(const QString& caption)
    {
        setText(caption);  // "&&" shows one ampersand, as on a tab
        setCheckable(true);
        setAttribute(Qt::WA_Hover);
    }

    QSize sizeHint() const override
    {
        const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
        return {caption.width() + 2 * kPadX, caption.height() + 2 * kPadY};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor fill = isChecked() ? QColor(Qt::white) : underMouse() ? QColor(0xf0f0f0) : QColor(0xdcdcdc);
        QPainterPath frame;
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
    }

private:
    static constexpr int kPadX = 7;
    static constexpr int kPadY = 3;
    static constexpr qreal kRadius = 3;
};

WrappingTabs::WrappingTabs(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    strip_ = new QWidget;
    flow_ = new RowFlowLayout(strip_);
    buttons_ = new QButtonGroup(this);
    buttons_->setExclusive(true);
    pages_ = new QTabWidget;
    pages_->tabBar()->hide();
    layout->addWidget(strip_);
    layout->addWidget(pages_, 1);

    connect(buttons_, &QButtonGroup::idClicked, pages_, &QTabWidget::setCurrentIndex);
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (QAbstractButton* b = buttons_->button(index))
            b->setChecked(true);
    });
}

int WrappingTabs::addTab(QWidget* page, const QString& caption)
{
    const int index = pages_->addTab(page, caption);
    auto* button = new TabButton(caption);
    button->setObjectName(QStringLiteral("tab:") + caption);
    buttons_->addButton(button, index);
    flow_->addWidget(button);
    if (index == pages_->currentIndex())
        button->setChecked(true);
    return index;
}

} // namespace brackwell::gui
