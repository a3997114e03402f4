/*
 * Fills block templates with the user's button names and sends the lines to the script writer.
 * Slots whose text is unfit get a marker instead of a name, and the finished script is searched
 * for markers, so an unfit name matters only where a template used it.
 */
#include "writer/ScriptContext.h"

#include "description/FieldForm.h"

#include <algorithm>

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
        const int slot = static_cast<int>(i) + 1;
        const Setting* s = store.numbered("CurvyEdit", slot, Kind::NameField);
        // No entry means the template's default symbol stays as written.
        if (!s || s->text() == symbols[i])
            continue;
        vars[symbols[i]] = fieldFormProblem(s->def(), s->text()).empty() ? s->text() : roleMarker(slot);
    }
    return vars;
}

namespace {
constexpr char kMarker = '\x01';
}

std::string roleMarker(int slot) { return kMarker + std::string("ROLE") + std::to_string(slot) + kMarker; }

void refuseMarkedRoles(const Store& store, const std::vector<std::string>& script)
{
    for (const std::string& line : script) {
        const size_t at = line.find(kMarker);
        if (at == std::string::npos)
            continue;
        // Skips the control character and "ROLE", five characters; for slot 7 atoi reads "7" and
        // stops at the closing control character.
        const int slot = std::atoi(line.c_str() + at + 5);
        roleSymbol(store, slot);  // throws the slot's refusal
    }
}

bool ScriptContext::selected(int code) const
{
    return std::find(selectedCodes.begin(), selectedCodes.end(), code) != selectedCodes.end();
}

// Values in `extra` win over a role of the same key, since Holes looks them up first.
void ScriptContext::emit(std::string_view templ, const Vars& extra) const { out.emitFilled(templ, Holes(extra, roles)); }

void ScriptContext::emitIndented(int indent, std::string_view templ, const Vars& extra) const
{
    const Holes holes(extra, roles);
    eachTemplateLine(templ, [&](std::string_view line) {
        std::string text;
        // An empty template line stays empty instead of becoming a line of blanks.
        if (!line.empty()) {
            text.reserve(static_cast<size_t>(indent) + line.size());
            text.append(static_cast<size_t>(indent), ' ');
            appendSubstituted(text, line, holes);
        }
        out.line(std::move(text));
    });
}

} // namespace brackwell
