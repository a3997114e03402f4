#pragma once
#include "description/SettingDef.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

struct TabDef;

// What a search found: a shown setting, or, where the front adds them, a tab
// of the window or one of the window's own buttons.
enum class Found { Setting, Tab, Button };

struct SettingMatch {
    const SettingDef* setting = nullptr;  // null for a tab or a button
    Found found = Found::Setting;
    std::string name;     // the setting's or the button's name; empty for a tab
    std::string caption;  // settingCaption; a tab's or a button's caption
    std::string place;    // settingPlace; where a tab or a button is
    Place at;             // the tab, page and panel it is on (for a tab: the tab, and the page when nested)
    std::string hint;
    int mod = 0;          // the mod whose panel holds the setting; 0 for none
};

// The search field as the fronts show it: its placeholder, its name for
// screen readers and its hint.
inline constexpr const char* kSearchPlaceholder = "Find a setting (Ctrl+F)";
inline constexpr const char* kSearchName = "Find a setting";
inline constexpr const char* kSearchHint = "Type part of a caption, a MOD's name or number, or a setting's name.";

// What the search says when it finds nothing.
std::string nothingFoundText(std::string_view query);

// Finds the shown settings of the description by part of their caption, a
// mod's name or number, or the setting's name. A query of a number alone
// ("8", "mod 8") finds the settings of that mod. Several words must all
// occur, in the caption, the name or the place; the blanks of a caption
// spelled out letter by letter do not count ("generate" finds
// "G E N E R A T E"). When no entry holds every word, words with a typo or
// two find the nearest ("rapd fire" finds "Rapid Fire"). Controls of one
// caption in one place are found once.
class SettingSearch {
public:
    static constexpr size_t kMaxMatches = 50;

    explicit SettingSearch(const std::vector<SettingDef>& description);

    // Tabs and buttons are found too once added. A tab is also found by its
    // number: "8", "tab 8", "3b", "page 3b".
    void addTabs(const std::vector<TabDef>& tabs);
    void addButton(std::string name, std::string caption, const Place& at, std::string hint);

    // Best first: the setting of that exact name, captions that begin with
    // the query, captions that hold it, names that hold it, then the rest;
    // in design order within each. For a number, the mod's switch, the tab of
    // that number, then the mod's other settings ("tab 8": the tab first).
    // Near words, the fewest typos first, come after those, and before a
    // match of a word found only in a setting's name.
    std::vector<SettingMatch> find(std::string_view query, size_t limit = kMaxMatches) const;

private:
    struct Entry {
        SettingMatch match;
        std::string caption;  // lower case, as the queries
        std::string joined;   // the same without blanks when spelled out letter by letter
        std::string name;
        std::string context;  // place and mod names
        std::string number;   // a tab's number ("8", "3b"), lower case
        std::vector<std::string> captionWords;
        std::vector<std::string> otherWords;  // of the context, and the name
    };
    struct Ranked {
        const Entry* entry;
        int rank;       // the kind of match, best 0
        int typos = 0;  // within a rank, fewer first
    };
    void add(SettingMatch match, std::string context);
    std::vector<Ranked> byNumber(const std::string& tabNumber, bool tabNamed, std::optional<int> number) const;
    std::vector<Ranked> byWords(const std::vector<std::string>& parts, const std::string& joined,
                                const std::string& tabNumber) const;
    std::vector<Ranked> withTypos(const std::vector<std::string>& parts) const;
    static std::vector<SettingMatch> onceEach(const std::vector<Ranked>& ranked, size_t limit);
    std::vector<Entry> entries_;
};

} // namespace brackwell
