// The token classes that the script editors colour, and the editors' lexer.
#include "CodeEditor.h"
#include "VanticTokens.h"
#include "check/Builtins.h"
#include "check/Lexer.h"

#include <QTest>

using namespace brackwell::gui;

// Checks which class tokenizeVantic gives to pieces of script text: first for a table of samples,
// then for the word lists that the check uses, and last through the styles a CodeEditor holds
// after colouring. The first two go through classAt, which looks up the one token that starts at a
// given word. Whether a line begins inside a block comment is a bool the lexer both reads and
// writes, so lines have to be fed in order. The declaration here lets TokenClass be a column of
// QTest's data table.
Q_DECLARE_METATYPE(TokenClass)

class VanticTokensTest : public QObject {
    Q_OBJECT

    // The class of the token that starts at `word` in `text`.
    static TokenClass classAt(const std::string& text, const std::string& word, bool inComment = false)
    {
        // Only the first occurrence counts, so a sample must not hold the word earlier in its
        // text. In "wait(40);" the word "40" is found at 5, and the token starting at 5 is
        // compared.
        const size_t at = text.find(word);
        for (const Token& t : tokenizeVantic(text, inComment))
            if (t.start == at)
                return t.cls;
        // Also reached when the lexer cuts the text so that no token starts exactly at the word.
        // No row expects Default, so that shows as a failure.
        return TokenClass::Default;
    }

private slots:
    void classes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<TokenClass>("cls");
        auto row = [](const char* name, const char* text, const char* word, TokenClass cls) {
            QTest::newRow(name) << QString::fromLatin1(text) << QString::fromLatin1(word) << cls;
        };
        row("string", "print(\"a \\\" b\");", "\"a", TokenClass::String);
        row("identifier", "rapid_hold = 4;", "rapid_hold", TokenClass::Identifier);
        row("C keyword", "if(x) return;", "return", TokenClass::Keyword);
        row("device word", "combo RF_cmb {", "combo", TokenClass::Keyword);
        row("TRUE", "x = TRUE;", "TRUE", TokenClass::Device);
        row("hex", "data(0x1F, 2);", "0x1F", TokenClass::Hex);
        row("fraction", "y = 1.25;", "1.25", TokenClass::Fraction);
        row("whole number", "wait(40);", "40", TokenClass::Number);
        // The name gets this class from the define before it; a name in an assignment, as in the
        // "identifier" row, is a plain Identifier.
        row("defined name", "define FIRE_BTN = PS4_R2;", "FIRE_BTN", TokenClass::Define);
        // The token starts at the '#', index 2, and not at the blanks before it.
        row("hash line", "  #include x", "#include", TokenClass::Preprocessor);
        row("line comment", "x = 1; // note", "// note", TokenClass::Comment);
        row("block comment", "/* a */ b", "/* a */", TokenClass::Comment);
        // Only the start is compared, so the row holds whether "+=" is one token or two.
        row("operator", "a += 1;", "+", TokenClass::Operator);
        row("bracket", "f(a);", "(", TokenClass::Bracket);
        row("separator", "f(a, b);", ",", TokenClass::Bracket);
        row("character", "c = 'x';", "'x'", TokenClass::Character);
        row("PS4 identifier", "set_val(PS4_R2, 100);", "PS4_R2", TokenClass::Device);
        row("XB360 identifier", "get_val(XB360_A)", "XB360_A", TokenClass::Device);
        row("other console", "get_val(SWI_A)", "SWI_A", TokenClass::Device);
        row("device function", "wait(40);", "wait", TokenClass::Device);
        row("C word the language lacks", "float f;", "float", TokenClass::Identifier);
    }
    void classes()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(TokenClass, cls);
        QCOMPARE(classAt(text.toStdString(), word.toStdString()), cls);
    }

    // The editor's words are the check's: each of the language's words is
    // coloured as a word, each of the device's names as the device's, and a
    // word of C that the language lacks as a plain name.
    void theWordsAreTheChecks()
    {
        for (std::string_view word : brackwell::check::languageWords())
            QCOMPARE(classAt(std::string(word) + " x", std::string(word)), TokenClass::Keyword);
        for (std::string_view name : brackwell::check::builtinNames())
            QCOMPARE(classAt(std::string(name) + " x", std::string(name)), TokenClass::Device);
        // Each family gets the same ending, so the prefix alone has to be enough for the Device
        // class.
        for (std::string_view family : brackwell::check::identifierFamilies())
            QCOMPARE(classAt(std::string(family) + "A1 x", std::string(family) + "A1"), TokenClass::Device);
        for (const char* c : {"float", "struct", "void", "char", "static", "typedef", "unsigned", "long"})
            QCOMPARE(classAt(std::string(c) + " x", c), TokenClass::Identifier);
    }

    void aBlockCommentCarriesOverLines()
    {
        bool inComment = false;
        // The tokens are dropped here; what matters is that the call leaves inComment true for the
        // next line.
        tokenizeVantic("int a; /* open", inComment);
        QVERIFY(inComment);
        const auto tokens = tokenizeVantic("still */ int b;", inComment);
        QVERIFY(!inComment);
        QCOMPARE(tokens.front().cls, TokenClass::Comment);
        QCOMPARE(tokens.front().length, std::string("still */").size());
        // The keyword directly follows the comment in the list, so the blank between them makes no
        // token.
        QCOMPARE(tokens[1].cls, TokenClass::Keyword);
    }

    void theEditorIsColouredLineByLine()
    {
        CodeEditor editor;
        editor.setLines({"define FIRE = PS4_R2;", "/* opened", "still inside */ int x;", "wait(10);"});
        editor.recolor();
        auto styleAt = [&](int line, int index) {
            const long pos = editor.positionFromLineIndex(line, index);
            // The cast relies on the editor using the TokenClass values themselves as its style
            // numbers.
            return static_cast<TokenClass>(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos));
        };
        QCOMPARE(styleAt(0, 0), TokenClass::Keyword);
        QCOMPARE(styleAt(0, 7), TokenClass::Define);
        QCOMPARE(styleAt(0, 14), TokenClass::Device);
        QCOMPARE(styleAt(2, 0), TokenClass::Comment);  // the comment goes on from the line before
        QCOMPARE(styleAt(2, 16), TokenClass::Keyword);
        QCOMPARE(styleAt(3, 5), TokenClass::Number);

        // closing the comment on its first line restyles the lines after it
        editor.setSelection(1, 9, 1, 9);
        editor.insert(QStringLiteral(" */"));
        editor.recolor();
        QCOMPARE(styleAt(2, 0), TokenClass::Identifier);
    }
};

QTEST_MAIN(VanticTokensTest)
#include "VanticTokensTest.moc"
