/*
 * Sets up a Scintilla editor for scripts and changes how it treats a few keys. Tab is caught in
 * `event`, ahead of normal key handling, while the bracket shortcuts are handled in
 * `keyPressEvent`. Text goes in and out as a list of lines joined by line feeds.
 */
#include "CodeEditor.h"

#include "VanticLexer.h"

#include <QFontDatabase>
#include <QKeyEvent>

namespace brackwell::gui {

CodeEditor::CodeEditor(QWidget* parent) : QsciScintilla(parent)
{
    setUtf8(true);
    setLexer(new VanticLexer(this));
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    setMarginsFont(fixed);
    setMarginType(0, QsciScintilla::NumberMargin);
    setMarginWidth(0, QFontMetrics(fixed).horizontalAdvance(QStringLiteral("00000")));
    setMarginLineNumbers(0, true);
    setTabWidth(4);
    setIndentationsUseTabs(false);
    setAutoIndent(true);
    setBraceMatching(QsciScintilla::SloppyBraceMatch);
    setEolMode(QsciScintilla::EolUnix);
    setWrapMode(QsciScintilla::WrapNone);
    setAccessibleDescription(QStringLiteral("Tab moves on to the next control; Ctrl+] and Ctrl+[ indent and unindent "
                                            "the lines."));
}

bool CodeEditor::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Shift+Tab usually arrives as Key_Backtab, but Key_Tab with Shift held is taken as
            // backwards too.
            const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            // The qualified call uses QWidget's own focus step, whatever the Scintilla class does
            // in its override.
            QWidget::focusNextPrevChild(!back);
            return true;
        }
    }
    return QsciScintilla::event(event);
}

void CodeEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier &&
        (event->key() == Qt::Key_BracketRight || event->key() == Qt::Key_BracketLeft)) {
        indentSelection(event->key() == Qt::Key_BracketRight);
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

void CodeEditor::indentSelection(bool in)
{
    int fromLine = 0, fromIndex = 0, toLine = 0, toIndex = 0;
    if (hasSelectedText()) {
        getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
        if (toIndex == 0 && toLine > fromLine)
            --toLine;  // a selection that ends at a line's start leaves that line
    } else {
        getCursorPosition(&fromLine, &fromIndex);
        toLine = fromLine;
    }
    // Groups the changes to all lines, so one undo takes them back together.
    beginUndoAction();
    for (int line = fromLine; line <= toLine; ++line)
        in ? indent(line) : unindent(line);
    endUndoAction();
}

QStringList CodeEditor::lines() const
{
    QString all = text();
    all.remove(QLatin1Char('\r'));
    // Splitting an empty string would give one empty line, not an empty list.
    if (all.isEmpty())
        return {};
    return all.split(QLatin1Char('\n'));
}

void CodeEditor::setLines(const QStringList& lines)
{
    setText(lines.join(QLatin1Char('\n')));
}

} // namespace brackwell::gui
