/*
 * Turns the weapon slots' fields and switches into weapon names for the script, a name list for
 * the window and lines of slot code. The script side and the window side both take their names
 * through normaliseWeaponName, so they agree on spelling. weaponNames is the strict reader, which
 * throws on a name that cannot be used or is repeated, while the window list accepts whatever is
 * typed. addWeaponStep works apart from the names and only extends a slot's stored code.
 */
#include "store/WeaponSlots.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "description/FieldForm.h"
#include "store/SelectedMods.h"
#include "store/Store.h"

#include <algorithm>
#include <cctype>

namespace brackwell {

std::string weaponSlotSetting(int slot) { return "syProfile" + std::to_string(slot); }

namespace {

std::string slotName(const char* prefix, int slot) { return prefix + std::to_string(slot); }
// The slot number takes the place of the final l: slot 1 is "edtHorizontal", slot 2 is
// "edtHorizonta2".
std::string horizontalField(int slot) { return slot == 1 ? "edtHorizontal" : slotName("edtHorizonta", slot); }

std::string trimmed(std::string_view text)
{
    // The cast keeps bytes above 127, such as those of UTF-8 letters, from counting as negative
    // and so as blanks.
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    return std::string(text.substr(b, e - b));
}

// Normalised names of the slots in use, slot order, with their slot numbers.
std::vector<std::pair<int, std::string>> slotsInUse(const Store& store)
{
    std::vector<std::pair<int, std::string>> out;
    for (int slot = 1; slot <= kWeaponSlots; ++slot)
        if (store.isOn(slotName("led_Weapon", slot)))
            out.emplace_back(slot, normaliseWeaponName(store.text(slotName("edtWeapon", slot))));
    return out;
}

// What keeps a normalised weapon name from naming the weapon in the script
// (as <name>_Weapon), as the user reads it; empty when nothing does. Blanks
// before the name do no harm there.
std::string weaponNameProblem(const std::string& normalised)
{
    // For a name of blanks only, find_first_not_of returns npos; the min turns that into the size,
    // so substr gives an empty text instead of throwing.
    const std::string name = normalised.substr(std::min(normalised.find_first_not_of(" \t"), normalised.size()));
    if (name.empty())
        return "is empty; type the weapon's name there";
    // This test alone decides whether the name is accepted. The checks after it only choose the
    // most helpful message, and the last return catches whatever they do not explain.
    if (isScriptName(name + "_Weapon"))
        return {};
    if (name.back() == ' ' || name.back() == '\t')
        return "ends with a blank; remove the blank";
    if (name.front() >= '0' && name.front() <= '9')
        return "starts with a digit; begin it with a letter or _";
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != ' ' && c != '.')
            return "holds " + quotedForMessage(std::string(1, c)) + "; use letters, digits, blanks, full stops and _ only";
    return "cannot name the weapon in the script; use letters, digits, blanks, full stops and _ only";
}


} // namespace

std::string normaliseWeaponName(std::string_view text)
{
    std::string name = trimmed(text);
    bool replaced = false;
    // " AK 47 " becomes "AK_47", but " M4 " has nothing to replace inside and comes back with its
    // outer blanks. Callers that compare names therefore have to trim them first.
    for (char& c : name)
        if (c == ' ' || c == '.') {
            c = '_';
            replaced = true;
        }
    return replaced ? name : std::string(text);
}

std::vector<std::string> weaponNames(const Store& store)
{
    const auto slots = slotsInUse(store);
    std::vector<std::string> names;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Setting& field = store.at(slotName("edtWeapon", slots[i].first));
        if (const std::string problem = weaponNameProblem(slots[i].second); !problem.empty())
            throw SettingRefused(field.name(), "The weapon name " + quotedForMessage(field.text()) + " in " +
                                                   controlPlace(field.def()) + " " + problem +
                                                   ", and generate again.");
        // Blanks around a name vanish in the script, so " M4A1" and "M4A1"
        // would define the same weapon.
        for (size_t j = 0; j < i; ++j)
            if (trimmed(slots[j].second) == trimmed(slots[i].second))
                throw SettingRefused(field.name(), "The weapon name " + quotedForMessage(field.text()) + " in " +
                                                       controlPlace(field.def()) + " names the weapon of slot " +
                                                       std::to_string(slots[j].first) +
                                                       " again. Give each weapon its own name, and generate "
                                                       "again.");
        names.push_back(slots[i].second);
    }
    return names;
}

// ---- Window behaviour of the weapon list ---------------------------------

void attachWeaponBehaviour(Store& store, SelectedMods& mods)
{
    // Switching the mod on rebuilds the list in slot order; switching it off empties it. The
    // behaviours keep a reference to the store, so the store must outlive them.
    mods.setExtraBehaviour(80, [&store](bool on) {
        std::vector<std::string> names;
        if (on)
            for (auto& [slot, name] : slotsInUse(store))
                names.push_back(name);
        store.setItems("LB_WeaponNames", std::move(names));
    });
    for (int slot = 1; slot <= kWeaponSlots; ++slot)
        store.onClick(slotName("led_Weapon", slot), [&store, slot](Setting& s) {
            // Works on a copy of the list that is written back whole. A name switched on goes to
            // the end, so the order follows the clicks until the next rebuild; switching off
            // removes the first equal name, if there is one.
            auto names = store.items("LB_WeaponNames");
            const std::string name = normaliseWeaponName(store.text(slotName("edtWeapon", slot)));
            if (s.on())
                names.push_back(name);
            else if (auto it = std::find(names.begin(), names.end(), name); it != names.end())
                names.erase(it);
            store.setItems("LB_WeaponNames", std::move(names));
        });
}

void addWeaponStep(Store& store, int slot)
{
    const std::string holdText = store.text(slotName("edtMs", slot));
    // Converted before anything is stored, so a hold time that is no number leaves the slot's code
    // unchanged.
    const int hold = toInt(holdText);
    const std::string& vertical = store.text(slotName("edtVertical", slot));
    const std::string& horizontal = store.text(horizontalField(slot));
    auto lines = store.lines(weaponSlotSetting(slot));
    // A hold time of 150 wraps the two assignments in a test for >= 150. Zero or a negative number
    // writes them bare, so they apply from the start of the press, followed by a blank line.
    if (hold > 0) {
        // Later steps override earlier ones in the same cycle, so steps with
        // growing hold times strengthen the pull the longer fire is held.
        lines.push_back("if(get_ptime(" + store.text("CurvyEdit1") + ") >= " + holdText + ")   ");
        lines.push_back("{");
        lines.push_back("   AR_5W_Vertical   = " + vertical + "; ");
        lines.push_back("   AR_5W_Horizontal = " + horizontal + "; ");
        lines.push_back("}");
    } else {
        lines.push_back("AR_5W_Vertical   = " + vertical + "; ");
        lines.push_back("AR_5W_Horizontal = " + horizontal + "; ");
        lines.push_back("   ");
    }
    store.setItems(weaponSlotSetting(slot), std::move(lines));
}

} // namespace brackwell
