/*
 * Builds JSON by appending straight to one string. Each key, value and opening bracket first goes
 * through next(), which uses the stack of open containers and afterKey_ to decide whether a comma
 * is due. The caller has to pair begin and end calls and follow each key with one value.
 */
#include "files/JsonWriter.h"

namespace brackwell {

namespace {

bool needsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

void appendEscaped(std::string& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    size_t plain = 0;  // start of the run of characters written as they are
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!needsEscape(c))
            continue;
        // Copies the pending run in one go; the escaped character itself is left out of the next
        // run.
        out.append(text, plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += kHex[(c >> 4) & 0xf];
            out += kHex[c & 0xf];
        }
    }
    out.append(text, plain, text.size() - plain);
    out += '"';
}

} // namespace

void JsonWriter::next()
{
    // The comma, if due, was already written before the key.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!empty_.empty()) {
        if (!empty_.back())
            out_ += ',';
        empty_.back() = false;
    }
}

void JsonWriter::open(char bracket)
{
    // Must precede the push, because the comma belongs to the enclosing container.
    next();
    out_ += bracket;
    empty_.push_back(true);
}

void JsonWriter::close(char bracket)
{
    out_ += bracket;
    if (!empty_.empty())
        empty_.pop_back();
}

JsonWriter& JsonWriter::beginObject() { open('{'); return *this; }
JsonWriter& JsonWriter::endObject() { close('}'); return *this; }
JsonWriter& JsonWriter::beginArray() { open('['); return *this; }
JsonWriter& JsonWriter::endArray() { close(']'); return *this; }

JsonWriter& JsonWriter::key(std::string_view name)
{
    next();
    appendEscaped(out_, name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text)
{
    next();
    appendEscaped(out_, text);
    return *this;
}

JsonWriter& JsonWriter::value(int number)
{
    next();
    out_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag)
{
    next();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(const std::vector<std::string>& texts)
{
    beginArray();
    for (const std::string& t : texts)
        value(t);
    return endArray();
}

} // namespace brackwell
