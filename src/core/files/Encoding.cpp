#include "files/Encoding.h"

#include "base/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace brackwell {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0xA0 to 0xFF equal their code points.
const char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

// UTF-16 without its mark; a lone surrogate or an odd last byte becomes U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    auto unit = [&](size_t i) -> char32_t {
        const auto a = static_cast<uint8_t>(bytes[i]);
        const auto b = static_cast<uint8_t>(bytes[i + 1]);
        return bigEndian ? (char32_t(a) << 8 | b) : (char32_t(b) << 8 | a);
    };
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        appendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? kReplacement : u);
    }
    if (i < bytes.size())
        appendUtf8(out, kReplacement);
    return out;
}

} // namespace

CodePoint codePointAt(std::string_view text, size_t i)
{
    const size_t length = utf8SequenceAt(text, i);
    const auto lead = static_cast<uint8_t>(text[i]);
    if (length <= 1)
        return {length == 1 ? char32_t(lead) : kReplacement, 1};
    char32_t cp = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k)
        cp = cp << 6 | (static_cast<uint8_t>(text[i + k]) & 0x3F);
    return {cp, length};
}

std::optional<std::string> utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const CodePoint cp = codePointAt(text, i);
        i += cp.length;
        if (cp.value < 0x80 || (cp.value >= 0xA0 && cp.value <= 0xFF)) {
            out += static_cast<char>(cp.value);
            continue;
        }
        const char32_t* high = std::find(std::begin(kHighControls), std::end(kHighControls), cp.value);
        if (high == std::end(kHighControls) || cp.value < 0xA0)  // a C1 control: no printable byte of the page
            return std::nullopt;
        out += static_cast<char>(0x80 + (high - std::begin(kHighControls)));
    }
    return out;
}

std::string utf8ToUtf16WithMark(std::string_view text)
{
    std::string out(kUtf16LittleEndianMark);
    out.reserve(2 + text.size() * 2);
    auto unit = [&out](char32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    for (size_t i = 0; i < text.size();) {
        const CodePoint cp = codePointAt(text, i);
        i += cp.length;
        if (cp.value < 0x10000) {
            unit(cp.value);
        } else {
            unit(0xD800 + ((cp.value - 0x10000) >> 10));
            unit(0xDC00 + ((cp.value - 0x10000) & 0x3FF));
        }
    }
    return out;
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<uint8_t>(c) < 0x80; });
}

bool isValidUtf8(std::string_view bytes)
{
    for (size_t i = 0; i < bytes.size();) {
        const size_t len = utf8SequenceAt(bytes, i);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        if (b < 0x80)
            out += c;
        else if (b < 0xA0)
            appendUtf8(out, kHighControls[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

std::string decodeText(std::string_view bytes) { return decodeTextLines(bytes).text; }

DecodedText decodeTextLines(std::string_view bytes)
{
    if (bytes.starts_with(kUtf16LittleEndianMark))
        return {utf16ToUtf8(bytes.substr(2), false), {}};
    if (bytes.starts_with(kUtf16BigEndianMark))
        return {utf16ToUtf8(bytes.substr(2), true), {}};
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    if (isValidUtf8(bytes))
        return {std::string(bytes), {}};
    DecodedText decoded;
    decoded.text.reserve(bytes.size() + bytes.size() / 8);
    bool utf8BeyondAscii = false;
    int number = 0;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        end += bytes.compare(end, 2, "\r\n") == 0 ? 2 : end < bytes.size() ? 1 : 0;
        const std::string_view line = bytes.substr(start, end - start);
        ++number;
        if (isValidUtf8(line)) {
            decoded.text += line;
            utf8BeyondAscii = utf8BeyondAscii || !isAscii(line);
        } else {
            decoded.text += windows1252ToUtf8(line);
            decoded.windows1252Lines.push_back(number);
        }
        start = end;
    }
    if (!utf8BeyondAscii)
        decoded.windows1252Lines.clear();  // a file of Windows-1252 alone
    return decoded;
}

} // namespace brackwell
