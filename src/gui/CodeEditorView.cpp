#include "CodeEditorView.h"

#include "VanticLooks.h"
#include "VanticTokens.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace brackwell::gui {

namespace {

constexpr QColor kMarginPaper(0xe0, 0xe0, 0xe0);
constexpr QColor kMarginInk(0x00, 0x00, 0x00);
constexpr int kSymbolMargin = 16;  // the editor's margin for marks, right of the line numbers
constexpr int kNumberGap = 2;
constexpr int kTextIndent = 1;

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
    setFont(tokenFont(TokenClass::Default));
}

void CodeEditorView::setLines(const QStringList& lines)
{
    if (lines == lines_)
        return;
    lines_ = lines;
    update();
}

int CodeEditorView::marginWidth() const
{
    // Five digits plus the mark margin, the same number width that CodeEditor sets, so that the
    // text keeps its place when the editor takes over.
    return fontMetrics().horizontalAdvance(QStringLiteral("00000")) + kSymbolMargin;
}

void CodeEditorView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setClipRect(area);
    painter.fillRect(area, Qt::white);
    const int margin = marginWidth();
    painter.fillRect(QRect(area.topLeft(), QSize(margin, area.height())), kMarginPaper);
    const int lineHeight = fontMetrics().height();
    // the lines that show; an empty editor still shows its first line's number
    const int shown = std::min(area.height() / lineHeight + 1, std::max(static_cast<int>(lines_.size()), 1));
    // Handed by reference from line to line, so a comment opened on one line can colour the next;
    // lines must therefore be drawn in order from the top.
    bool inComment = false;
    for (int i = 0; i < shown; ++i) {
        const QRect row(area.left(), area.top() + i * lineHeight, area.width(), lineHeight);
        painter.setPen(kMarginInk);
        painter.setFont(font());
        painter.drawText(QRect(row.left(), row.top(), margin - kSymbolMargin - kNumberGap, row.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
        // An empty text still runs the loop once, for the number 1, but has no line to draw.
        if (i < lines_.size())
            drawLine(painter, row.adjusted(margin + kTextIndent, 0, 0, 0), lines_[i], inComment);
    }
}

// Draws one line in the editor's colours, token by token.
void CodeEditorView::drawLine(QPainter& painter, const QRect& row, const QString& line, bool& inComment) const
{
    // Token starts and lengths count UTF-8 bytes, so pieces are cut from the bytes and converted
    // back one by one.
    const QByteArray bytes = line.toUtf8();
    int x = row.left();
    auto draw = [&](size_t from, size_t length, TokenClass cls) {
        if (length == 0 || x > row.right())
            return;
        const QString piece = QString::fromUtf8(bytes.constData() + from, static_cast<qsizetype>(length));
        const QFont font = tokenFont(cls);
        painter.setFont(font);
        painter.setPen(tokenLook(cls).colour);
        painter.drawText(QRect(x, row.top(), row.right() - x + 1, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         piece);
        x += QFontMetrics(font).horizontalAdvance(piece);
    };
    size_t pos = 0;
    for (const Token& t : tokenizeVantic(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                                         inComment)) {
        // Draws the gap before a token, such as blanks, in the default look; skipping it would
        // also leave `x` too far left.
        draw(pos, t.start - pos, TokenClass::Default);
        draw(t.start, t.length, t.cls);
        pos = t.start + t.length;
    }
    draw(pos, static_cast<size_t>(bytes.size()) - pos, TokenClass::Default);
}

QWidget* CodeEditorView::want()
{
    if (!editor_)
        emit wanted();
    // Still null when nobody answered the signal with an editor, so callers must check before
    // using `editor_`.
    return editor_ ? viewportOf(editor_) : nullptr;
}

void CodeEditorView::handOver(QWidget* editor)
{
    editor_ = editor;
    if (QWidget* holder = parentWidget()) {
        editor->setParent(holder);
        // `replaceWidget` returns the layout item that held this view, and the caller owns it;
        // deleting null, when nothing was replaced, does no harm.
        if (QLayout* layout = holder->layout())
            delete layout->replaceWidget(this, editor, Qt::FindChildrenRecursively);
    }
    editor->setGeometry(geometry());
    // `setParent` hides a widget, so it must be shown again. `isHidden` is false for a view that
    // merely sits on a hidden page, and it has to be read before `hide` below.
    editor->setVisible(!isHidden());
    QWidget::setTabOrder(this, editor);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Deletion is put off because `handOver` can run inside one of this view's event handlers,
    // which still reads `editor_` afterwards.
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
    // The press is rebuilt with a position local to the editor's viewport, so the click that woke
    // the editor also reaches it, for instance to place the cursor.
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
        // An ignored wheel event goes on to the parent widget, which can then scroll.
        event->ignore();
        return;
    }
    QWheelEvent wheel(target->mapFromGlobal(event->globalPosition()), event->globalPosition(), event->pixelDelta(),
                      event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                      event->source());
    QCoreApplication::sendEvent(target, &wheel);
}

} // namespace brackwell::gui
