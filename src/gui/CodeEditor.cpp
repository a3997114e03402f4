#include "CodeEditor.h"

#include "VanticLexer.h"

#include <QFontDatabase>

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
}

QStringList CodeEditor::lines() const
{
    QString all = text();
    all.remove(QLatin1Char('\r'));
    if (all.isEmpty())
        return {};
    return all.split(QLatin1Char('\n'));
}

void CodeEditor::setLines(const QStringList& lines)
{
    setText(lines.join(QLatin1Char('\n')));
}

} // namespace brackwell::gui
