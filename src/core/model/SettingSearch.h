#pragma once
#include "model/SettingDef.h"

#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

// A shown setting that a search found, with what the list of matches shows.
struct SettingMatch {
    const SettingDef* setting = nullptr;
    std::string caption;  // settingCaption
    std::string place;    // settingPlace
    int mod = 0;          // the mod whose panel holds the setting; 0 for none
};

// Finds the shown settings of the description by part of their caption, a
// mod's name or number, or the setting's name. A query of a number alone
// ("8", "mod 8") finds the settings of that mod. Several words must all
// occur, in the caption, the name or the place.
class SettingSearch {
public:
    static constexpr size_t kMaxMatches = 50;

    explicit SettingSearch(const std::vector<SettingDef>& description);

    // Best first: the setting of that exact name, captions that begin with
    // the query, captions that hold it, names that hold it, then the rest;
    // in design order within each.
    std::vector<SettingMatch> find(std::string_view query, size_t limit = kMaxMatches) const;

private:
    struct Entry {
        SettingMatch match;
        std::string caption;  // lower case, as the queries
        std::string name;
        std::string context;  // place and mod names
    };
    std::vector<Entry> entries_;
};

} // namespace brackwell
