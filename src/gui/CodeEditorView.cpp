#include "CodeEditorView.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace brackwell::gui {

namespace {

constexpr QColor kMarginPaper(0xe8, 0xe8, 0xe8);
constexpr QColor kMarginInk(0x70, 0x70, 0x70);
constexpr QColor kTextInk(0x20, 0x20, 0x20);
constexpr int kTextIndent = 4;

// The editor's viewport, which takes its mouse events.
QWidget* viewportOf(QWidget* editor)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(editor);
    return area ? area->viewport() : editor;
}

} // namespace

CodeEditorView::CodeEditorView(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CodeEditorView::setLines(const QStringList& lines)
{
    if (lines == lines_)
        return;
    lines_ = lines;
    update();
}

int CodeEditorView::marginWidth() const { return fontMetrics().horizontalAdvance(QStringLiteral("00000")); }

void CodeEditorView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setClipRect(area);
    const int margin = marginWidth();
    painter.fillRect(QRect(area.topLeft(), QSize(margin, area.height())), kMarginPaper);
    const QFontMetrics metrics = fontMetrics();
    const int shown = std::min<int>(static_cast<int>(lines_.size()), area.height() / metrics.height() + 1);
    for (int i = 0; i < std::max(shown, 1); ++i) {
        const QRect row(area.left(), area.top() + i * metrics.height(), area.width(), metrics.height());
        painter.setPen(kMarginInk);
        painter.drawText(QRect(row.left(), row.top(), margin - kTextIndent, row.height()), Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
        if (i < shown) {
            painter.setPen(kTextInk);
            painter.drawText(row.adjusted(margin + kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             lines_[i]);
        }
    }
}

QWidget* CodeEditorView::want()
{
    if (!editor_)
        emit wanted();
    return editor_ ? viewportOf(editor_) : nullptr;
}

void CodeEditorView::handOver(QWidget* editor)
{
    editor_ = editor;
    if (QWidget* holder = parentWidget()) {
        editor->setParent(holder);
        if (QLayout* layout = holder->layout())
            delete layout->replaceWidget(this, editor, Qt::FindChildrenRecursively);
    }
    editor->setGeometry(geometry());
    editor->setVisible(!isHidden());
    QWidget::setTabOrder(this, editor);
    setFocusPolicy(Qt::NoFocus);
    hide();
    deleteLater();
}

void CodeEditorView::focusInEvent(QFocusEvent* event)
{
    if (want())
        editor_->setFocus(event->reason());
}

void CodeEditorView::mousePressEvent(QMouseEvent* event)
{
    QWidget* target = want();
    if (!target)
        return;
    editor_->setFocus(Qt::MouseFocusReason);
    QMouseEvent press(event->type(), target->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(target, &press);
}

void CodeEditorView::contextMenuEvent(QContextMenuEvent* event)
{
    QWidget* target = want();
    if (!target)
        return;
    QContextMenuEvent menu(event->reason(), target->mapFromGlobal(event->globalPos()), event->globalPos(),
                           event->modifiers());
    QCoreApplication::sendEvent(target, &menu);
}

// A wheel over text that all shows scrolls the page, as over any other
// control; over longer text it scrolls the text, which takes the editor.
void CodeEditorView::wheelEvent(QWheelEvent* event)
{
    const bool longer = lines_.size() * fontMetrics().height() > contentsRect().height();
    QWidget* target = longer ? want() : nullptr;
    if (!target) {
        event->ignore();
        return;
    }
    QWheelEvent wheel(target->mapFromGlobal(event->globalPosition()), event->globalPosition(), event->pixelDelta(),
                      event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                      event->source());
    QCoreApplication::sendEvent(target, &wheel);
}

} // namespace brackwell::gui
