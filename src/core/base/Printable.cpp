/*
 * Walks a text one UTF-8 sequence at a time, copying whole sequences and writing control
 * characters and malformed bytes as escapes.
 */
#include "base/Printable.h"

#include "base/Utf8.h"

namespace brackwell {

namespace {

void appendEscape(std::string& out, char kind, unsigned value, int digits)
{
    static const char kHex[] = "0123456789abcdef";
    out += '\\';
    out += kind;
    // Highest digit first: 0x1b with two digits takes the shifts 4 and 0.
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xF];
}

} // namespace

std::string printable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t len = utf8SequenceAt(text, i);
        if (b == '\t' || b == '\n' || b == '\r') {
            out += '\\';
            out += b == '\t' ? 't' : b == '\n' ? 'n' : 'r';
        } else if (b < 0x20 || b == 0x7F || len == 0) {
            appendEscape(out, 'x', b, 2);
        } else if (len == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            // In UTF-8, U+0080 to U+009F are C2 80 to C2 9F, so the second byte is already the
            // code point.
            appendEscape(out, 'u', static_cast<unsigned char>(text[i + 1]), 4);
        } else {
            out.append(text.substr(i, len));
        }
        // A malformed byte has length 0; without the 1 the loop would never advance.
        i += len == 0 ? 1 : len;
    }
    return out;
}

} // namespace brackwell
