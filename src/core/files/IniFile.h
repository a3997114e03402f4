#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brackwell {

// A Windows-style initialisation file held in memory: sections of keys with
// text values, in the order they were read or first written. Section and key
// names are compared without regard to letter case.
//
// Every value written comes back unchanged, here and through Windows' own
// reader. Values are read the way Windows reads them (blanks around a value
// are dropped, and so is one pair of the same quotes, single or double,
// enclosing it), so a value that starts or ends with a blank or is enclosed
// in quotes is written inside an extra pair of double quotes. A line break
// cannot be part of a value and is written as a blank.
class IniFile {
public:
    // Parses UTF-8 text. Lines that are neither a "[section]" nor a "key=value"
    // line, and keys before the first section, are ignored; of a key repeated
    // in one section the first value counts.
    static IniFile parse(std::string_view text);

    // True when there is no section at all: nothing was read.
    bool empty() const { return sections_.empty(); }
    // The sections in file order, and whether one of that name is there.
    std::vector<std::string> sectionNames() const;
    bool hasSection(std::string_view name) const;

    // A line that opens a section but lacks its closing "]": the keys after
    // it, up to the next section, belong to no section and are not read.
    struct UnclosedSection {
        int line;          // 1-based
        std::string text;  // the line without the blanks around it
    };
    const std::vector<UnclosedSection>& unclosedSections() const { return unclosed_; }

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Overwrites the key when present, otherwise appends it (and its section).
    // The value is kept in its kept form.
    void set(std::string_view section, std::string_view key, std::string value);
    // What a value is kept as: one line of UTF-8. A line break is a blank, and
    // text that is not UTF-8 is read as Windows-1252.
    static std::string keptForm(std::string value);

    // The file's text: "[section]" lines followed by their "key=value" lines,
    // each ended by CR LF.
    std::string text() const;
    // The same text in the bytes Windows' reader of such files reads unchanged:
    // Windows-1252 when every line fits it, otherwise UTF-16 little-endian with
    // its byte-order mark (Windows reads a file without a mark in its ANSI
    // code page, UTF-8 included).
    std::string windowsBytes() const;

    // Typed reads: the default when the key is missing; integers (and switches,
    // stored as integers) also when the value is not a whole number.
    std::string readText(std::string_view section, std::string_view key, std::string_view fallback) const;
    int readInt(std::string_view section, std::string_view key, int fallback) const;
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;
    void writeInt(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        std::unordered_map<std::string, size_t> byKey;  // lower-case key -> entry
    };

    Section& section(std::string_view name);
    void add(Section& s, std::string_view key, std::string value, bool overwrite);

    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> byName_;  // lower-case name -> section
    std::vector<UnclosedSection> unclosed_;
};

} // namespace brackwell
