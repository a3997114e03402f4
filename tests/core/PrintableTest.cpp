/*
 * Checks that text from outside is shown with its control characters and malformed bytes escaped,
 * first in printable() itself and then in the messages of two errors that quote their input.
 */
#include "base/Printable.h"
#include "base/Errors.h"
#include "base/Text.h"

#include <gtest/gtest.h>

using namespace brackwell;

TEST(Printable, ControlCharactersAreEscapedAndTextStays)
{
    // Valid UTF-8 and backslashes pass unchanged, so the output cannot be turned back into the
    // input without doubt: a real carriage return and a typed \r look alike. The text with a zero
    // byte needs its length given, or it would end at that byte.
    const std::pair<std::string, std::string> cases[] = {
        {"1\r8", "1\\r8"},
        {"\x1b[2J", "\\x1b[2J"},
        {"bell\a", "bell\\x07"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"tab\tline\n", "tab\\tline\\n"},
        {"del\x7f", "del\\x7f"},
        {"\xC2\x9B" "31m", "\\u009b31m"},    // the 8-bit form of the escape sequence start
        {"\xE9t\xE9", "\\xe9t\\xe9"},         // not UTF-8
        {"\xE0\x80\x80", "\\xe0\\x80\\x80"},  // an overlong form
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAE", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAE"},
        {"back\\slash 'quotes\"", "back\\slash 'quotes\""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(printable(text), shown) << shown;
}

TEST(Printable, MessagesQuotingInputShowItEscaped)
{
    try {
        toInt("1\r8");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'1\\r8' is not a valid integer value");
    }
    EXPECT_STREQ(UnknownSettingError("\x1b]0;x\a").what(), "There is no setting named '\\x1b]0;x\\x07'.");
}
