#include "VanticLexer.h"

#include "VanticTokens.h"

#include <Qsci/qsciscintilla.h>
#include <QFontDatabase>

namespace brackwell::gui {

namespace {

struct StyleLook {
    const char* name;
    QColor colour;
    bool bold;
    bool italic;
};

// One entry per TokenClass, in its order.
const StyleLook kLooks[kTokenClassCount] = {
    {"Default", QColor(0x20, 0x20, 0x20), false, false},
    {"String", QColor(0xa3, 0x15, 0x15), false, false},
    {"Identifier", QColor(0x00, 0x00, 0x00), false, false},
    {"Reserved word", QColor(0x00, 0x00, 0xc0), true, false},
    {"Hexadecimal number", QColor(0x80, 0x00, 0x80), false, false},
    {"Number with fraction", QColor(0x80, 0x00, 0x80), false, false},
    {"Whole number", QColor(0x80, 0x00, 0x80), false, false},
    {"Define", QColor(0x00, 0x70, 0x70), true, false},
    {"Line beginning with #", QColor(0x80, 0x50, 0x00), false, false},
    {"Comment", QColor(0x00, 0x80, 0x00), false, true},
    {"Operator", QColor(0x60, 0x60, 0x60), false, false},
    {"Bracket or separator", QColor(0x40, 0x40, 0x40), true, false},
    {"Character", QColor(0xa3, 0x15, 0x15), false, false},
    {"Device name", QColor(0xc0, 0x40, 0x00), true, false},
};

bool valid(int style) { return style >= 0 && style < kTokenClassCount; }

} // namespace

VanticLexer::VanticLexer(QObject* parent) : QsciLexerCustom(parent) {}

QString VanticLexer::description(int style) const
{
    return valid(style) ? QString::fromLatin1(kLooks[style].name) : QString();
}

QColor VanticLexer::defaultColor(int style) const
{
    return valid(style) ? kLooks[style].colour : QsciLexerCustom::defaultColor(style);
}

QFont VanticLexer::defaultFont(int style) const
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (valid(style)) {
        font.setBold(kLooks[style].bold);
        font.setItalic(kLooks[style].italic);
    }
    return font;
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
    bool inComment = line > 0 && send(QsciScintillaBase::SCI_GETLINESTATE, static_cast<unsigned long>(line - 1)) == 1;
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
