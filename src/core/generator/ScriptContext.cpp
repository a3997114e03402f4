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
        const Setting* s = store.numbered("CurvyEdit", static_cast<int>(i) + 1, Kind::NameField);
        if (s && s->text() != symbols[i])
            vars[symbols[i]] = s->text();
    }
    return vars;
}

void ScriptContext::emit(std::string_view templ, const Vars& extra) const
{
    if (extra.empty()) {
        out.emit(templ, roles);
        return;
    }
    Vars all = roles;
    for (const auto& [k, v] : extra)
        all[k] = v;
    out.emit(templ, all);
}

} // namespace brackwell
