#include "store/SelectedMods.h"

#include "base/Text.h"
#include "description/Catalogue.h"
#include "store/Store.h"

#include <algorithm>
#include <set>

namespace brackwell {

bool isSelectionSetting(std::string_view name)
{
    for (const char* selection : {"LB_Mods", "LB_SelectMod", "LB_SelModNumb", "led_TickAll"})
        if (equalsIgnoreCase(name, selection))
            return true;
    return toLower(name).starts_with("ledrcode_");
}

SelectedMods::SelectedMods(Store& store) : store_(store) {}

std::string SelectedMods::rowText(int code) const
{
    const ModEntry* mod = findMod(code);
    if (!mod)
        return {};
    const std::string& name = code == 19 ? store_.text("Label20") : store_.text(modNameField(code));
    return name + store_.text("edtAddSufix") + mod->tabLabel;
}

void SelectedMods::rebuild()
{
    std::vector<std::string> rows;
    std::vector<std::string> numbers;
    const auto& list = store_.items("LB_Mods");
    for (size_t i = 0; i < list.size(); ++i) {
        rows.push_back(rowText(toInt(list[i])));
        numbers.push_back(std::to_string(i + 1));
    }
    Setting& display = store_.at("LB_SelectMod");
    store_.setItems(store_.at("LB_SelModNumb"), std::move(numbers));
    store_.setItems(display, std::move(rows));
    bool inList = current_ >= 0 && static_cast<size_t>(current_) < list.size();
    store_.setIndex(display, inList ? current_ : -1);
}

void SelectedMods::append(int code)
{
    auto list = store_.items("LB_Mods");
    const std::string entry = std::to_string(code);
    if (std::find(list.begin(), list.end(), entry) != list.end())
        return;  // a code is listed once at most
    list.push_back(entry);
    store_.setItems("LB_Mods", std::move(list));
}

void SelectedMods::remove(int code)
{
    auto list = store_.items("LB_Mods");
    auto it = std::find(list.begin(), list.end(), std::to_string(code));
    if (it == list.end())
        return;
    list.erase(it);
    store_.setItems("LB_Mods", std::move(list));
}

void SelectedMods::switchClicked(int code)
{
    const bool on = store_.modOn(code);
    if (on) {
        if (const ModEntry* mod = findMod(code)) {
            for (int other : mod->excludes) {
                if (Setting* s = store_.find(modSwitchName(other), Kind::Switch))
                    store_.setOn(*s, false);
                remove(other);
            }
        }
        append(code);
    } else {
        remove(code);
    }
    auto extra = extra_.find(code);
    if (extra != extra_.end())
        extra->second(on);
    rebuild();
}

void SelectedMods::setExtraBehaviour(int code, std::function<void(bool)> behaviour)
{
    extra_[code] = std::move(behaviour);
}

void SelectedMods::moveUp()
{
    auto list = store_.items("LB_Mods");
    const int k = current_;
    if (k <= 0 || static_cast<size_t>(k) >= list.size())
        return;
    std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(k - 1)]);
    store_.setItems("LB_Mods", std::move(list));
    current_ = k - 1;
    rebuild();
}

void SelectedMods::moveDown()
{
    auto list = store_.items("LB_Mods");
    const int k = current_;
    if (k < 0 || static_cast<size_t>(k) + 1 >= list.size())
        return;
    std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(k + 1)]);
    store_.setItems("LB_Mods", std::move(list));
    current_ = k + 1;
    rebuild();
}

void SelectedMods::removeCurrent()
{
    auto list = store_.items("LB_Mods");
    const int k = current_;
    if (k < 0 || static_cast<size_t>(k) >= list.size())
        return;
    const std::string entry = list[static_cast<size_t>(k)];
    list.erase(list.begin() + k);
    store_.setItems("LB_Mods", std::move(list));
    rebuild();
    if (Setting* s = store_.find("ledRCode_" + entry, Kind::Switch))
        store_.setOn(*s, false);
}

void SelectedMods::load(const std::vector<std::string>& entries)
{
    // Codes are numbers: "01" and "+1" are code 1, listed once as "1". Every
    // entry is converted first, so that a bad file changes nothing.
    std::vector<std::string> list;
    std::set<int> seen;
    for (const std::string& e : entries) {
        const int code = toInt(e);
        if (seen.insert(code).second)
            list.push_back(std::to_string(code));
    }
    for (const ModEntry& mod : modCatalogue()) {
        if (Setting* s = store_.find(modSwitchName(mod.code), Kind::Switch))
            store_.setOn(*s, seen.count(mod.code) > 0);
    }
    store_.setItems("LB_Mods", std::move(list));
    rebuild();
}

std::vector<std::string> SelectedMods::entries() const { return store_.items("LB_Mods"); }

std::vector<int> SelectedMods::codes() const
{
    std::vector<int> out;
    for (const std::string& e : store_.items("LB_Mods"))
        out.push_back(toInt(e));
    return out;
}

void SelectedMods::tickAll(bool on)
{
    for (int code = 1; code <= 14; ++code) {
        Setting* s = store_.find(modSwitchName(code), Kind::Switch);
        if (s && s->on() != on)
            store_.click(*s);
    }
}

namespace {

std::string codeList(const std::vector<int>& codes)
{
    std::string out;
    for (int code : codes)
        out += (out.empty() ? "" : ", ") + std::to_string(code);
    return out;
}

} // namespace

std::string switchesOutOfStepNotice(const Store& store)
{
    const auto& listed = store.items("LB_Mods");
    std::vector<int> onNotListed, listedOff;
    for (const ModEntry& mod : modCatalogue()) {
        const Setting* sw = store.find(modSwitchName(mod.code), Kind::Switch);
        if (!sw)
            continue;
        const bool inList = std::find(listed.begin(), listed.end(), std::to_string(mod.code)) != listed.end();
        if (sw->on() && !inList)
            onNotListed.push_back(mod.code);
        else if (!sw->on() && inList)
            listedOff.push_back(mod.code);
    }
    std::string notice;
    if (!onNotListed.empty())
        notice = "The switches of the MODs " + codeList(onNotListed) +
                 " are on, but these MODs are not in the selected list, so the script leaves them out.";
    if (!listedOff.empty())
        notice += (notice.empty() ? "" : " ") + std::string("The MODs ") + codeList(listedOff) +
                  " are in the selected list with their switches off; the script carries them.";
    return notice;
}

} // namespace brackwell
