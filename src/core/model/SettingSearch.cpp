/*
 * Indexes settings, tabs and buttons as lower-case entries and ranks them against a typed query.
 * The constructor adds the settings, while addTabs and addButton append to the same list, so their
 * order of calls decides the order among equal ranks. A query is read as a tab number, a mod
 * number or plain words, in that order of precedence for each entry. Entries and the matches
 * handed out point into the description, which must outlive them and must not be moved or resized.
 */
#include "model/SettingSearch.h"

#include "model/Catalogue.h"
#include "model/Description.h"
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
    // Other switches may share the prefix, so the rest of the name must be digits alone before it
    // counts as a code.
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
    // Expects lower case, which find provides. "mod" alone leaves nothing and "model" leaves "el",
    // so neither is a number and both are searched as words.
    if (query.rfind("mod", 0) == 0)
        query.remove_prefix(3);
    while (!query.empty() && (query.front() == ' ' || query.front() == '#'))
        query.remove_prefix(1);
    // At most three digits, which also keeps stoi within range.
    if (query.empty() || query.size() > 3 ||
        !std::all_of(query.begin(), query.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(std::string(query));
}

// "tab 8", "page 3b", "8", "3b": the number of a tab, and whether the query
// names a tab outright.
struct TabQuery {
    std::string number;
    bool named = false;
};
std::optional<TabQuery> tabQuery(std::string_view query)
{
    TabQuery q;
    for (std::string_view word : {"tab", "page"}) {
        // A blank or digit must follow, so that "table" is not taken for "tab" and "le".
        if (query.rfind(word, 0) == 0 && query.size() > word.size() && (query[word.size()] == ' ' || std::isdigit(static_cast<unsigned char>(query[word.size()])))) {
            query.remove_prefix(word.size());
            q.named = true;
            break;
        }
    }
    while (!query.empty() && (query.front() == ' ' || query.front() == '#'))
        query.remove_prefix(1);
    size_t digits = 0;
    while (digits < query.size() && std::isdigit(static_cast<unsigned char>(query[digits])))
        ++digits;
    // One or two digits and at most one letter after them: "8" and "3b" pass, "123" and "3bc" do
    // not.
    if (digits == 0 || digits > 2 || query.size() > digits + 1 ||
        (query.size() == digits + 1 && !std::isalpha(static_cast<unsigned char>(query.back()))))
        return std::nullopt;
    q.number = std::string(query);
    return q;
}

// The number a tab's caption starts with: " 8 SPECIAL MODS" is "8", "3b FIRE MODS" "3b".
std::string tabNumber(std::string_view caption)
{
    const std::string text = toLower(trimmedCaption(caption));
    const size_t end = text.find(' ');
    // Only the first word is tested, as the rest of the caption would make tabQuery fail.
    const std::string first = text.substr(0, end);
    const auto q = tabQuery(first);
    return q ? q->number : std::string();
}

std::string withoutSpaces(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

// "g e n e r a t e": a word spelled out letter by letter.
bool spelledOut(std::string_view caption)
{
    size_t letters = 0;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == ' ')
            continue;
        // A letter with a neighbour other than a blank belongs to an ordinary word, which rules
        // out the whole caption.
        if ((i > 0 && caption[i - 1] != ' ') || (i + 1 < caption.size() && caption[i + 1] != ' '))
            return false;
        ++letters;
    }
    // Two single letters, as in "a b", are too few to tell a spelled-out word from initials.
    return letters >= 3;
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
    // A pass of its own, because a panel's values may come before its switch. Hidden switches
    // count too, so the shown settings beside them still get their mod. emplace keeps the first
    // switch if a panel has several.
    for (const SettingDef& def : description)
        if (const int code = modCode(def))
            mods.emplace(panelOf(def), std::pair{code, plainCaption(def.caption)});

    for (const SettingDef& def : description) {
        if (def.hidden || def.place.tab.empty())
            continue;
        SettingMatch m;
        m.setting = &def;
        m.name = def.name;
        m.caption = settingCaption(def);
        m.place = settingPlace(def);
        m.at = def.place;
        m.hint = def.hint;
        std::string context;
        // In the panel of switch 29 this gives "rumble ar mod 29", so the mod's name finds its
        // settings even where their captions lack it.
        if (auto it = mods.find(panelOf(def)); it != mods.end()) {
            m.mod = it->second.first;
            context = toLower(it->second.second) + " mod " + std::to_string(m.mod);
        }
        add(std::move(m), std::move(context));
    }
}

void SettingSearch::add(SettingMatch match, std::string context)
{
    Entry e;
    e.caption = toLower(match.caption);
    // "g e n e r a t e" is also kept as "generate", so that the word typed normally finds it.
    e.joined = spelledOut(e.caption) ? withoutSpaces(e.caption) : e.caption;
    e.name = toLower(match.name);
    e.context = toLower(match.place) + (context.empty() ? "" : " " + context);
    if (match.found == Found::Tab)
        e.number = tabNumber(match.caption);
    // Must come last: the lines above still read the match, which is empty after the move.
    e.match = std::move(match);
    entries_.push_back(std::move(e));
}

void SettingSearch::addTabs(const std::vector<TabDef>& tabs)
{
    for (const TabDef& tab : tabs) {
        SettingMatch m;
        m.found = Found::Tab;
        m.caption = trimmedCaption(tab.caption);
        m.place = "tab";
        m.at.tab = tab.caption;
        add(m, {});
        for (const std::string& page : tab.pages) {
            SettingMatch p;
            p.found = Found::Tab;
            p.caption = trimmedCaption(page);
            p.place = "page of " + trimmedCaption(tab.caption);
            p.at.tab = tab.caption;
            p.at.page = page;
            add(p, {});
        }
    }
}

void SettingSearch::addButton(std::string name, std::string caption, const Place& at, std::string hint)
{
    SettingMatch m;
    m.found = Found::Button;
    m.name = std::move(name);
    m.caption = trimmedCaption(caption);
    // settingPlace takes a definition, so the place is wrapped in one that is otherwise empty.
    SettingDef where;
    where.place = at;
    m.place = settingPlace(where);
    m.at = at;
    m.hint = std::move(hint);
    add(std::move(m), "button");
}

std::vector<SettingMatch> SettingSearch::find(std::string_view query, size_t limit) const
{
    const std::string q = toLower(query);
    const std::vector<std::string> parts = words(q);
    if (parts.empty())
        return {};
    // Rejoining the words with single blanks makes "  rumble   ar " compare as "rumble ar".
    const std::string joined = [&] {
        std::string j;
        for (const std::string& w : parts)
            j += (j.empty() ? "" : " ") + w;
        return j;
    }();

    std::vector<std::pair<int, const Entry*>> ranked;
    const std::optional<TabQuery> tab = tabQuery(joined);
    std::optional<int> number = modNumber(joined);
    // "tab 8" is no mod number by itself, yet mod 8 is listed after the tab. "tab 3b" has a letter
    // and so names no mod.
    if (!number && tab && tab->named && tab->number.find_first_not_of("0123456789") == std::string::npos)
        number = std::stoi(tab->number);
    for (const Entry& e : entries_) {
        if (tab && !e.number.empty() && e.number == tab->number) {
            // after the switch of a mod of that number, unless the query names the tab
            ranked.emplace_back(number && !tab->named ? 1 : 0, &e);
            continue;
        }
        if (number) {
            // For "8" the mod's switch ranks 0, the tab 1 and the mod's other settings 2; for "tab
            // 8" the tab and the switch change places. The test for Found::Setting must precede
            // the use of setting, which is null for tabs and buttons.
            if (e.match.mod == *number && e.match.found == Found::Setting)
                ranked.emplace_back(e.match.setting->name == modSwitchName(*number) ? (tab && tab->named ? 1 : 0) : 2, &e);
            continue;
        }
        // Only tabs can answer a query such as "tab 3b", so word matches are left out.
        if (tab && tab->named)
            continue;
        // The words may occur in different fields and in any order; rank 4 is for entries where
        // they match only in that scattered way.
        const bool all = std::all_of(parts.begin(), parts.end(), [&](const std::string& w) {
            return e.caption.find(w) != std::string::npos || e.joined.find(w) != std::string::npos ||
                   e.name.find(w) != std::string::npos || e.context.find(w) != std::string::npos;
        });
        if (!all)
            continue;
        int rank = 4;
        if (!e.name.empty() && e.name == joined)
            rank = 0;
        else if (e.caption.rfind(joined, 0) == 0 || e.joined.rfind(withoutSpaces(joined), 0) == 0)
            rank = 1;
        else if (e.caption.find(joined) != std::string::npos || e.joined.find(withoutSpaces(joined)) != std::string::npos)
            rank = 2;
        else if (e.name.find(joined) != std::string::npos)
            rank = 3;
        ranked.emplace_back(rank, &e);
    }
    // Stability matters here: within a rank the entries keep the order in which they were added.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<SettingMatch> out;
    for (const auto& [rank, e] : ranked) {
        // Tested before the push, so a limit of 0 gives no matches.
        if (out.size() == limit)
            break;
        out.push_back(e->match);
    }
    return out;
}

} // namespace brackwell
