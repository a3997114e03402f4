#include "generator/NameClashes.h"

#include "base/Errors.h"
#include "description/Catalogue.h"
#include "description/FieldForm.h"
#include "store/ExistingScript.h"
#include "writer/ScriptContext.h"

#include <algorithm>

namespace brackwell {

namespace {

// The code of the mod whose switch sits in the same panel, 0 for none.
int panelMod(const Store& store, const SettingDef& def)
{
    for (const auto& s : store.all()) {
        const Place& p = s->def().place;
        if (s->kind() != Kind::Switch || !s->name().starts_with("ledRCode_") || p.tab != def.place.tab ||
            p.page != def.place.page || p.panel != def.place.panel)
            continue;
        const int code = std::atoi(s->name().c_str() + 9);
        if (findMod(code))
            return code;
    }
    return 0;
}

// Fields whose names the script may hold: the button roles, and the names of
// the mods in the selected list.
std::vector<const Setting*> namesInUse(const ScriptContext& ctx)
{
    std::vector<const Setting*> fields;
    for (const auto& s : ctx.store.all()) {
        if (s->def().form != FieldForm::ScriptName || s->text().empty())
            continue;
        const int mod = panelMod(ctx.store, s->def());
        if (mod == 0 || ctx.selected(mod))
            fields.push_back(s.get());
    }
    return fields;
}

bool changedByUser(const Setting& s) { return s.text() != s.def().text; }

// The slots the switchable in-game layout renames: every role but the D-pad.
bool renamedByLayout(int slot) { return slot < 11 || slot > 14; }

} // namespace

NameClashes::NameClashes(const ScriptContext& ctx) : ctx_(ctx), fields_(namesInUse(ctx)) {}

void NameClashes::refuseAtWrittenLine(const Problem& problem, const std::string& told) const
{
    if (problem.name.empty())
        return;
    refuseExistingSlot(problem.name, told);
    refuseHolders(problem.name, told);
}

// A button slot taken from the existing script leaves its define to that
// script: when the parts added from it do not define the name, every line
// that uses the button fails.
void NameClashes::refuseExistingSlot(const std::string& name, const std::string& told) const
{
    const Store& store = ctx_.store;
    if (!store.isOn("led_ExistingScript"))
        return;
    for (int n = 1; n <= static_cast<int>(existingSlotCaptions().size()); ++n) {
        if (existingSlot(store, n) != name)
            continue;
        throw SettingRefused("SyMemoCustomScript",
                             "The button \"" + existingSlotCaptions()[static_cast<size_t>(n - 1)] +
                                 "\" is taken from the existing script as " + quotedForMessage(name) +
                                 ", but the parts added from that script do not define it (" + told +
                                 "). Add the part that defines it with \"Add to Variables\", or press \"Reset "
                                 "All \", and generate again.");
    }
}

// The fields that hold the name. When two fields hold it, the one the user
// changed is named first: the other most likely still holds its design text.
void NameClashes::refuseHolders(const std::string& name, const std::string& told) const
{
    std::vector<const Setting*> holders;
    std::copy_if(fields_.begin(), fields_.end(), std::back_inserter(holders),
                 [&name](const Setting* s) { return s->text() == name; });
    if (holders.empty())
        return;
    std::stable_partition(holders.begin(), holders.end(), [](const Setting* s) { return changedByUser(*s); });
    const Setting& blamed = *holders.front();
    const std::string where = "The name " + quotedForMessage(name) + " in " + controlPlace(blamed.def());
    if (holders.size() == 1)
        throw SettingRefused(blamed.name(), where + " does not work in the script (" + told +
                                                "). Choose another name there and generate again.");
    std::string others;
    for (size_t i = 1; i < holders.size(); ++i) {
        const SettingDef& other = holders[i]->def();
        const bool samePanel = other.place.tab == blamed.def().place.tab &&
                               other.place.page == blamed.def().place.page &&
                               other.place.panel == blamed.def().place.panel;
        others += (i == 1 ? "" : " and ") + (samePanel ? "\"" + other.caption + "\"" : controlPlace(other));
    }
    throw SettingRefused(blamed.name(), where + " is also the name in " + others +
                                            ", and one name cannot stand for both in the script (" + told +
                                            "). Choose another name in \"" + blamed.def().caption +
                                            "\" and generate again.");
}

void NameClashes::refuseOldRoleName(const Problem& problem, const std::string& setting, int line,
                                    const std::string& place) const
{
    if (!problem.undeclared)
        return;
    const auto& usual = defaultRoleSymbols();
    const auto at = std::find(usual.begin(), usual.end(), problem.name);
    if (at == usual.end())
        return;
    const int slot = static_cast<int>(at - usual.begin()) + 1;
    const Setting* role = ctx_.store.numbered("CurvyEdit", slot, Kind::NameField);
    if (!role || role->text() == *at || role->text().empty())
        return;
    const std::string why = ctx_.selected(81) && renamedByLayout(slot)
                                ? " (the switchable in-game button layout, MOD 81, renames the buttons)"
                                : "";
    throw SettingRefused(setting,
                         place + " names the button " + role->def().caption + " " + quotedForMessage(*at) +
                             ", but this script names it " + quotedForMessage(role->text()) + why + ". Write " +
                             role->text() + " there instead, and generate again.",
                         line);
}

} // namespace brackwell
