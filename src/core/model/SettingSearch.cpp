#include "model/SettingSearch.h"

#include "model/Catalogue.h"
#include "model/SettingLabels.h"
#include "model/Text.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <tuple>

namespace brackwell {

namespace {

using PanelKey = std::tuple<std::string, std::string, std::string>;

PanelKey panelOf(const SettingDef& def) { return {def.place.tab, def.place.page, def.place.panel}; }

constexpr std::string_view kModSwitchPrefix = "ledRCode_";

// The code of a mod switch, or 0.
int modCode(const SettingDef& def)
{
    if (def.kind != Kind::Switch || def.name.rfind(kModSwitchPrefix, 0) != 0)
        return 0;
    const std::string digits = def.name.substr(kModSwitchPrefix.size());
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    return std::stoi(digits);
}

// "8", "mod 8", "MOD8", "#8": the number of a mod.
std::optional<int> modNumber(std::string_view query)
{
    if (query.rfind("mod", 0) == 0)
        query.remove_prefix(3);
    while (!query.empty() && (query.front() == ' ' || query.front() == '#'))
        query.remove_prefix(1);
    if (query.empty() || query.size() > 3 ||
        !std::all_of(query.begin(), query.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(std::string(query));
}

std::vector<std::string> words(std::string_view text)
{
    std::vector<std::string> out;
    for (std::string& w : split(text, ' '))
        if (!w.empty())
            out.push_back(std::move(w));
    return out;
}

} // namespace

SettingSearch::SettingSearch(const std::vector<SettingDef>& description)
{
    // The mods of the panels: a panel that holds a mod switch belongs to that mod.
    std::map<PanelKey, std::pair<int, std::string>> mods;
    for (const SettingDef& def : description)
        if (const int code = modCode(def))
            mods.emplace(panelOf(def), std::pair{code, plainCaption(def.caption)});

    for (const SettingDef& def : description) {
        if (def.hidden || def.place.tab.empty())
            continue;
        Entry e;
        e.match.setting = &def;
        e.match.caption = settingCaption(def);
        e.match.place = settingPlace(def);
        e.caption = toLower(e.match.caption);
        e.name = toLower(def.name);
        e.context = toLower(e.match.place);
        if (auto it = mods.find(panelOf(def)); it != mods.end()) {
            e.match.mod = it->second.first;
            e.context += " " + toLower(it->second.second) + " mod " + std::to_string(e.match.mod);
        }
        entries_.push_back(std::move(e));
    }
}

std::vector<SettingMatch> SettingSearch::find(std::string_view query, size_t limit) const
{
    const std::string q = toLower(query);
    const std::vector<std::string> parts = words(q);
    if (parts.empty())
        return {};
    const std::string joined = [&] {
        std::string j;
        for (const std::string& w : parts)
            j += (j.empty() ? "" : " ") + w;
        return j;
    }();

    std::vector<std::pair<int, const Entry*>> ranked;
    const std::optional<int> number = modNumber(joined);
    for (const Entry& e : entries_) {
        if (number) {
            if (e.match.mod == *number)
                ranked.emplace_back(e.match.setting->name == modSwitchName(*number) ? 0 : 1, &e);
            continue;
        }
        const bool all = std::all_of(parts.begin(), parts.end(), [&](const std::string& w) {
            return e.caption.find(w) != std::string::npos || e.name.find(w) != std::string::npos ||
                   e.context.find(w) != std::string::npos;
        });
        if (!all)
            continue;
        int rank = 4;
        if (e.name == joined)
            rank = 0;
        else if (e.caption.rfind(joined, 0) == 0)
            rank = 1;
        else if (e.caption.find(joined) != std::string::npos)
            rank = 2;
        else if (e.name.find(joined) != std::string::npos)
            rank = 3;
        ranked.emplace_back(rank, &e);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<SettingMatch> out;
    for (const auto& [rank, e] : ranked) {
        if (out.size() == limit)
            break;
        out.push_back(e->match);
    }
    return out;
}

} // namespace brackwell
