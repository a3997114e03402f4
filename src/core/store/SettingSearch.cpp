#include "store/SettingSearch.h"

#include "base/Blanks.h"
#include "base/Text.h"
#include "description/Catalogue.h"
#include "description/Description.h"
#include "description/SettingLabels.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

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
        if ((i > 0 && caption[i - 1] != ' ') || (i + 1 < caption.size() && caption[i + 1] != ' '))
            return false;
        ++letters;
    }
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

// The words of a text: its runs of letters and digits.
std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
        } else if (!word.empty()) {
            out.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty())
        out.push_back(std::move(word));
    return out;
}

// The fewest edits (a letter added, left out or changed, or two neighbours
// swapped) that make the query a part of the word ("recoill" is one edit
// from a part of "antirecoil"); `most` + 1 when more are needed.
int typos(std::string_view query, std::string_view word, int most)
{
    const size_t m = query.size();
    const size_t n = word.size();
    // three rows of the table: the query's letters down, the word's across;
    // the part may start anywhere in the word, so the top row is all nought
    std::vector<int> before(n + 1, 0), above(n + 1, 0), row(n + 1, 0);
    for (size_t i = 1; i <= m; ++i) {
        row[0] = static_cast<int>(i);
        for (size_t j = 1; j <= n; ++j) {
            const int change = query[i - 1] == word[j - 1] ? 0 : 1;
            row[j] = std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + change});
            if (i > 1 && j > 1 && query[i - 1] == word[j - 2] && query[i - 2] == word[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        std::swap(before, above);
        std::swap(above, row);
    }
    const int best = *std::min_element(above.begin(), above.end());
    return std::min(best, most + 1);
}

// How many typos a query word may hold: none in a short word, one from four
// letters on, two from seven.
int typosAllowed(std::string_view word) { return word.size() < 4 ? 0 : word.size() < 7 ? 1 : 2; }

// The typos of a query word against the nearest of some words; -1 for none near.
int nearest(std::string_view query, const std::vector<std::string>& words)
{
    const int most = typosAllowed(query);
    if (most == 0)
        return -1;
    int best = most + 1;
    for (const std::string& w : words)
        best = std::min(best, typos(query, w, most));
    return best <= most ? best : -1;
}

} // namespace

std::string nothingFoundText(std::string_view query)
{
    return "Nothing matches \"" + std::string(withoutBlanks(query)) +
           "\". Try part of a caption, a MOD's name or number, or a tab's number.";
}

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
        SettingMatch m;
        m.setting = &def;
        m.name = def.name;
        m.caption = settingCaption(def);
        m.place = settingPlace(def);
        m.at = def.place;
        m.hint = def.hint;
        std::string context;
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
    e.joined = spelledOut(e.caption) ? withoutSpaces(e.caption) : e.caption;
    e.name = toLower(match.name);
    e.context = toLower(match.place) + (context.empty() ? "" : " " + context);
    e.captionWords = wordsOf(e.caption);
    e.otherWords = wordsOf(e.context);
    e.otherWords.push_back(e.name);
    if (match.found == Found::Tab)
        e.number = tabNumber(match.caption);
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
    std::string joined;
    for (const std::string& w : parts)
        joined += (joined.empty() ? "" : " ") + w;

    std::vector<Ranked> ranked;
    const std::optional<TabQuery> tab = tabQuery(joined);
    std::optional<int> number = modNumber(joined);
    if (!number && tab && tab->named && tab->number.find_first_not_of("0123456789") == std::string::npos)
        number = std::stoi(tab->number);
    const std::string tabNumber = tab ? tab->number : std::string();
    if (number || (tab && tab->named))
        ranked = byNumber(tabNumber, tab && tab->named, number);
    else
        ranked = byWords(parts, joined, tabNumber);
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return std::tie(a.rank, a.typos) < std::tie(b.rank, b.typos);
    });
    return onceEach(ranked, limit);
}

std::vector<SettingSearch::Ranked> SettingSearch::byNumber(const std::string& tabNumber, bool tabNamed,
                                                           std::optional<int> number) const
{
    std::vector<Ranked> ranked;
    for (const Entry& e : entries_) {
        if (!e.number.empty() && e.number == tabNumber) {
            // after the switch of a mod of that number, unless the query names the tab
            ranked.push_back({&e, number && !tabNamed ? 1 : 0});
            continue;
        }
        if (number && e.match.mod == *number && e.match.found == Found::Setting)
            ranked.push_back({&e, e.match.setting->name == modSwitchName(*number) ? (tabNamed ? 1 : 0) : 2});
    }
    return ranked;
}

std::vector<SettingSearch::Ranked> SettingSearch::byWords(const std::vector<std::string>& parts,
                                                          const std::string& joined,
                                                          const std::string& tabNumber) const
{
    std::vector<Ranked> ranked;
    for (const Entry& e : entries_) {
        if (!e.number.empty() && e.number == tabNumber) {
            ranked.push_back({&e, 0});
            continue;
        }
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
        else if (!std::all_of(parts.begin(), parts.end(), [&](const std::string& w) {
                     return e.caption.find(w) != std::string::npos || e.joined.find(w) != std::string::npos ||
                            e.context.find(w) != std::string::npos;
                 }))
            rank = 6;  // a word only in the name, which the player does not see: after the near words
        ranked.push_back({&e, rank});
    }
    const std::vector<Ranked> near = withTypos(parts);
    ranked.insert(ranked.end(), near.begin(), near.end());
    return ranked;
}

// The entries that do not hold every word of the query but words near them:
// fewest typos first, and of as many those near in the caption.
std::vector<SettingSearch::Ranked> SettingSearch::withTypos(const std::vector<std::string>& parts) const
{
    std::vector<Ranked> ranked;
    for (const Entry& e : entries_) {
        int total = 0;
        bool inCaption = true;
        for (const std::string& w : parts) {
            if (e.caption.find(w) != std::string::npos || e.joined.find(w) != std::string::npos)
                continue;
            int t = nearest(w, e.captionWords);
            if (t < 0) {
                const bool elsewhere = e.name.find(w) != std::string::npos || e.context.find(w) != std::string::npos;
                t = elsewhere ? 0 : nearest(w, e.otherWords);
                inCaption = false;
            }
            if (t < 0) {
                total = -1;
                break;
            }
            total += t;
        }
        if (total > 0)  // none: the entry holds every word, and is found as such
            ranked.push_back({&e, 5, 2 * total + (inCaption ? 0 : 1)});
    }
    return ranked;
}

// The matches in turn, each once: controls of one caption in one place (a
// row's caption, its field and its choice) are one match, the control
// rather than its caption.
std::vector<SettingMatch> SettingSearch::onceEach(const std::vector<Ranked>& ranked, size_t limit)
{
    std::vector<SettingMatch> out;
    std::map<std::pair<std::string, std::string>, size_t> shown;
    for (const Ranked& r : ranked) {
        const SettingMatch& m = r.entry->match;
        const auto [at, isNew] = shown.emplace(std::pair(m.caption, m.place), out.size());
        if (!isNew) {
            const SettingMatch& first = out[at->second];
            const bool firstIsCaption = first.setting && first.setting->kind == Kind::Caption;
            if (firstIsCaption && m.setting && m.setting->kind != Kind::Caption)
                out[at->second] = m;
            continue;
        }
        if (out.size() == limit)
            break;
        out.push_back(m);
    }
    return out;
}

} // namespace brackwell
