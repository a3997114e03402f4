/*
 * Checks that settings survive being written as INI text or as bytes for Windows and read back,
 * and that files from Windows programs are understood. Values go in through set, come out as
 * text() or windowsBytes(), and return through decodeText and IniFile::parse. The last test takes
 * the decoding step by itself.
 */
#include "files/Encoding.h"
#include "files/IniFile.h"

#include <gtest/gtest.h>

using namespace brackwell;

TEST(IniFile, EveryTextComesBackUnchanged)
{
    // Reading trims blanks and takes off a pair of quotes, so values that begin or end with either
    // are the hard ones: a bare 'single' would come back without its quotes.
    const std::vector<std::string> values = {
        "", " ", "_/_   ", " / Page ", "a=b;c[d]", "=", ";", "[x]", "\"quoted\"", "\"", "\"\"", " \"x\" ",
        "\"open", "close\"", "Grüße ✓ ñ", "\ttab\t", "two  blanks  inside", "'single'", "'", "''", "'x\"",
        "\xC2\xA0nbsp\xC2\xA0", "\xE3\x80\x80wide\xE3\x80\x80", "\xEF\xBB\xBFmark", "\vform\f",
    };
    IniFile ini;
    for (size_t i = 0; i < values.size(); ++i)
        ini.set("S", "k" + std::to_string(i), values[i]);
    // The check mark among the values is not in Windows-1252, so the second form also takes the
    // UTF-16 path.
    for (const std::string& text : {ini.text(), decodeText(ini.windowsBytes())}) {
        const IniFile back = IniFile::parse(text);
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(back.value("S", "k" + std::to_string(i)), values[i]) << "value #" << i;
    }
}

// The bytes are Windows-1252 where that reads back unambiguously, otherwise UTF-16 little-endian
// after the mark FF FE. U+4E2D, for one, becomes 2D 4E. The UTF-16 literals need an explicit
// length because they contain zero bytes.
TEST(IniFile, WindowsReadsTheBytesAsTheyWereMeant)
{
    // Windows reads a file without a byte-order mark in its ANSI code page.
    const std::pair<const char*, std::string> cases[] = {
        {"Caf\xC3\xA9 \xE2\x82\xAC", "[S]\r\nk=Caf\xE9 \x80\r\n"},
        {"plain", "[S]\r\nk=plain\r\n"},
        // Windows-1252 bytes that are also UTF-8 would be read as UTF-8 here.
        {"\xC3\x83\xC2\xA9", std::string("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\xC3\0\xA9\0\r\0\n\0", 24)},
        {"\xE4\xB8\xAD", std::string("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\x2D\x4E\r\0\n\0", 22)},
    };
    for (const auto& [value, bytes] : cases) {
        IniFile ini;
        ini.set("S", "k", value);
        EXPECT_EQ(ini.windowsBytes(), bytes) << value;
    }
}

TEST(IniFile, ReadsWhatAWindowsProgramWrites)
{
    // Windows-1252 bytes, CR LF, names in other letter cases, blanks around values.
    const std::string bytes = "[scriptbtn]\r\nDEFINE_1 = Fire \r\nname=Caf\xE9 \x80\r\n[Other]\r\nx=\" kept \"\r\n";
    // E9 followed by a blank is not valid UTF-8, so decodeText falls back to Windows-1252 for the
    // text.
    const IniFile ini = IniFile::parse(decodeText(bytes));
    EXPECT_EQ(ini.value("ScriptBTN", "define_1"), "Fire");
    EXPECT_EQ(ini.value("SCRIPTBTN", "Name"), "Café €");
    EXPECT_EQ(ini.value("other", "X"), " kept ");
    // Single quotes come off like double ones, and control characters at the ends are trimmed like
    // blanks.
    EXPECT_EQ(IniFile::parse("[S]\nq='single'\nv=\vx\x1a\n").value("S", "q"), "single");
    EXPECT_EQ(IniFile::parse("[S]\nv=\vx\x1a\n").value("S", "v"), "x");
    EXPECT_EQ(ini.value("Other", "missing"), std::nullopt);
}

TEST(IniFile, IgnoresGarbageAndKeepsFirstOfRepeatedKeys)
{
    const IniFile ini = IniFile::parse("orphan=1\n[A\nnot a key line\n; note=1\n[A]\nk=first\nk=second\n=novalue\n"
                                       "[B]\n[a]\nj=2\n");
    EXPECT_EQ(ini.value("A", "orphan"), std::nullopt);
    EXPECT_EQ(ini.value("A", "k"), "first");
    // The later [a] continues section A, since names ignore letter case, and does not appear as a
    // section of its own.
    EXPECT_EQ(ini.value("A", "j"), "2");
    EXPECT_EQ(ini.value("A", "; note"), std::nullopt);
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(ini.hasSection("b"));
    EXPECT_FALSE(ini.hasSection("C"));
}

TEST(IniFile, OverwritesInPlaceAndAppendsNewKeys)
{
    IniFile ini = IniFile::parse("[One]\r\na=1\r\nb=2\r\n[Two]\r\nc=3\r\n");
    ini.set("one", "B", "20");
    ini.set("Three", "d", "4");
    ini.set("One", "e", "5");
    // An overwritten key keeps its place and its old spelling, b and not B. The new key e goes to
    // the end of its own section, although [Three] was added before it.
    EXPECT_EQ(ini.text(), "[One]\r\na=1\r\nb=20\r\ne=5\r\n[Two]\r\nc=3\r\n[Three]\r\nd=4\r\n");
}

TEST(IniFile, TypedReadsFallBackOnMissingOrNonNumericValues)
{
    const IniFile ini = IniFile::parse("[S]\nn= 12 \nbad=12a\nempty=\nbig=99999999999\nneg=-3\non=1\n");
    EXPECT_EQ(ini.readInt("S", "n", 7), 12);
    // The whole value must be a number: 12a is not read as 12.
    EXPECT_EQ(ini.readInt("S", "bad", 7), 7);
    EXPECT_EQ(ini.readInt("S", "empty", 7), 7);
    // This number does not fit a 32-bit int, so the fallback is used instead of a wrapped value.
    EXPECT_EQ(ini.readInt("S", "big", 7), 7);
    EXPECT_EQ(ini.readInt("S", "neg", 7), -3);
    EXPECT_EQ(ini.readInt("S", "none", 7), 7);
    EXPECT_TRUE(ini.readBool("S", "on", false));
    EXPECT_FALSE(ini.readBool("S", "bad", false));
    // An empty value still counts as present for text, so the fallback serves missing keys alone.
    EXPECT_EQ(ini.readText("S", "empty", "x"), "");
    EXPECT_EQ(ini.readText("S", "none", " "), " ");
}

TEST(IniFile, WritesOnlyOneLineOfUtf8PerValue)
{
    IniFile ini;
    ini.set("S", "k", "two\r\nlines");
    ini.set("S", "latin", "Caf\xE9");
    // CR and LF each become a blank, hence two of them; a real line break would split the value.
    // The lone byte E9 is taken as Windows-1252 and written as UTF-8.
    EXPECT_EQ(ini.text(), "[S]\r\nk=two  lines\r\nlatin=Café\r\n");
}

TEST(Encoding, DecodesUtf8AsItIsAndAnythingElseAsWindows1252)
{
    EXPECT_TRUE(isValidUtf8("plain ASCII"));
    EXPECT_TRUE(isValidUtf8("Grüße \xF0\x9F\x8E\xAE"));
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));          // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(isValidUtf8("\xE2\x82"));          // cut short
    EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
    EXPECT_EQ(decodeText("\xEF\xBB\xBFtext"), "text");
    EXPECT_EQ(decodeText("\x80\x9F\xA0\xFF"), "€Ÿ\u00A0ÿ");
    // Windows-1252 assigns no character to 81, so the byte passes through as the code point of the
    // same number.
    EXPECT_EQ(decodeText("\x81"), "\u0081");
    EXPECT_EQ(decodeText("Grüße"), "Grüße");
}
