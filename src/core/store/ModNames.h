#pragma once
#include <functional>
#include <string>
#include <vector>

namespace brackwell {

class Store;

// The display-name fields and the rule that keeps them short enough for the
// device's menu line.
class ModNames {
public:
    struct Events {
        std::function<void(const std::string&)> caption;  // new window caption
        std::function<void(const std::string&)> warning;  // a warning to show
    };

    ModNames(Store& store, Events events);

    // Names of every field the length rule watches, those the store has.
    std::vector<std::string> watchedFields() const;
    // The rule, as run on every change of a watched field.
    void applyRule(const std::string& field);
    // Writes the default texts back into the standard names.
    void restoreDefaults();

    static std::string noticeText();
    static std::string windowCaption();
    // The caption shown while a name (or the title) is edited: the text and its length.
    static std::string editCaption(const std::string& text);

private:
    Store& store_;
    Events events_;
};

// Length of a UTF-8 text in characters, and its first n characters.
size_t charCount(const std::string& text);
std::string firstChars(const std::string& text, size_t n);

} // namespace brackwell
