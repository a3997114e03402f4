#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

// Writes JSON text in order: objects, arrays, strings, whole numbers and
// booleans. Commas and escapes are its business; callers only say what
// comes next. Strings are taken as UTF-8 and written as they are, except for
// quotes, backslashes and control characters.
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The name of the next member of the open object.
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    JsonWriter& value(int number);
    JsonWriter& value(bool flag);
    JsonWriter& value(const std::vector<std::string>& texts);

    const std::string& text() const { return out_; }

private:
    void next();
    void open(char bracket);
    void close(char bracket);

    std::string out_;
    std::vector<bool> empty_;  // per open container: nothing written in it yet
    bool afterKey_ = false;
};

} // namespace brackwell
