/*
 * Writes templates with the user's button names: roleSymbols maps the changed default symbols to
 * their new names, and the emit methods substitute the context's roles together with any extra
 * holes.
 */
#include "generator/ScriptContext.h"

namespace brackwell {

const std::vector<std::string>& defaultRoleSymbols()
{
    static const std::vector<std::string> symbols = {
        "FIRE_BTN", "ADS_BTN", "SPRINT_BTN", "PRONE_BTN", "JUMP_BTN", "SWITCHWEAPON_BTN",
        "RELOAD_BTN", "MELEE_BTN", "TACTICAL_BTN", "GRANADE_BTN", "UP", "RIGHT",
        "DOWN", "LEFT", "RX", "RY", "LX", "LY"};
    return symbols;
}

Vars roleSymbols(const Store& store)
{
    Vars vars;
    const auto& symbols = defaultRoleSymbols();
    for (size_t i = 0; i < symbols.size(); ++i) {
        // Slots count from 1, so index 0 reads CurvyEdit1. A role that is missing or still has its
        // default name gets no entry, and templates keep the symbol.
        const Setting* s = store.numbered("CurvyEdit", static_cast<int>(i) + 1, Kind::NameField);
        if (s && s->text() != symbols[i])
            vars[symbols[i]] = s->text();
    }
    return vars;
}

namespace {

Vars withRoles(const Vars& roles, const Vars& extra)
{
    Vars all = roles;
    // An extra entry replaces a role of the same name.
    for (const auto& [k, v] : extra)
        all[k] = v;
    return all;
}

} // namespace

void ScriptContext::emit(std::string_view templ, const Vars& extra) const
{
    if (extra.empty())
        out.emit(templ, roles);
    else
        out.emit(templ, withRoles(roles, extra));
}

void ScriptContext::emitIndented(int indent, std::string_view templ, const Vars& extra) const
{
    const Vars all = withRoles(roles, extra);
    const std::string margin(static_cast<size_t>(indent), ' ');
    // Empty lines get no margin, so they carry no trailing blanks.
    for (std::string_view line : templateLines(templ))
        out.line(line.empty() ? std::string() : margin + substitute(line, all));
}

} // namespace brackwell
