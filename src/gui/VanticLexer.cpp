/*
 * Colours script text for the editor by running tokenizeVantic over it line by line and handing
 * each token's length and class to Scintilla. The number of a TokenClass serves directly as the
 * style number, so the name, colour and font of a style come from the looks table by the same
 * index. The line states kept in the editor carry the open block comment from one call of
 * styleText to the next.
 */
#include "VanticLexer.h"

#include "VanticLooks.h"
#include "VanticTokens.h"

#include <Qsci/qsciscintilla.h>

namespace brackwell::gui {

namespace {

// Guards the casts to TokenClass below, because the editor may ask about style numbers that are no
// token class.
bool valid(int style) { return style >= 0 && style < kTokenClassCount; }

} // namespace

VanticLexer::VanticLexer(QObject* parent) : QsciLexerCustom(parent) {}

QString VanticLexer::description(int style) const
{
    return valid(style) ? QString::fromLatin1(tokenLook(static_cast<TokenClass>(style)).name) : QString();
}

QColor VanticLexer::defaultColor(int style) const
{
    return valid(style) ? tokenLook(static_cast<TokenClass>(style)).colour : QsciLexerCustom::defaultColor(style);
}

QFont VanticLexer::defaultFont(int style) const
{
    return valid(style) ? tokenFont(static_cast<TokenClass>(style)) : tokenFont(TokenClass::Default);
}

QColor VanticLexer::defaultPaper(int) const { return Qt::white; }

void VanticLexer::styleText(int start, int end)
{
    QsciScintilla* ed = editor();
    if (!ed)
        return;
    // Styles whole lines. Each line's state records whether it ends inside a
    // block comment, so styling can restart at any line; when a line's state
    // changes, the lines after it are styled again as well.
    auto send = [ed](unsigned int msg, unsigned long w = 0, long l = 0) {
        return static_cast<int>(ed->SendScintilla(msg, w, l));
    };
    const int lineCount = send(QsciScintillaBase::SCI_GETLINECOUNT);
    int line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    const int lastLine = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end));
    // The line before tells whether this one starts inside a comment; the first line has none
    // before it and starts outside.
    bool inComment = line > 0 && send(QsciScintillaBase::SCI_GETLINESTATE, static_cast<unsigned long>(line - 1)) == 1;
    // Styling starts at the line's beginning even if `start` lies within it, and each setStyling
    // call moves on by its length, so the runs below must cover every byte.
    startStyling(send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
    for (; line < lineCount; ++line) {
        const int from = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const int to = line + 1 < lineCount
                           ? send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1))
                           : ed->length();
        QByteArray bytes = ed->bytes(from, to);
        bytes.truncate(to - from);  // the copy carries a terminating zero
        const std::vector<Token> tokens =
            tokenizeVantic(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), inComment);
        size_t pos = 0;
        for (const Token& t : tokens) {
            // Blanks are not reported as tokens; without this run the later colours would slide to
            // the left.
            if (t.start > pos)
                setStyling(static_cast<int>(t.start - pos), static_cast<int>(TokenClass::Default));
            setStyling(static_cast<int>(t.length), static_cast<int>(t.cls));
            pos = t.start + t.length;
        }
        if (static_cast<size_t>(bytes.size()) > pos)
            setStyling(static_cast<int>(static_cast<size_t>(bytes.size()) - pos), static_cast<int>(TokenClass::Default));
        const int state = inComment ? 1 : 0;
        const int oldState = send(QsciScintillaBase::SCI_GETLINESTATE, static_cast<unsigned long>(line));
        send(QsciScintillaBase::SCI_SETLINESTATE, static_cast<unsigned long>(line), state);
        if (line >= lastLine && state == oldState)
            break;
    }
}

} // namespace brackwell::gui
