#include "generator/NameClashes.h"

#include "check/ScriptCheck.h"
#include "generator/ScriptContext.h"
#include "model/Catalogue.h"
#include "model/Errors.h"
#include "model/FieldForm.h"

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

// The names a finding quotes: 'name'.
std::vector<std::string> quotedNames(const std::string& message)
{
    std::vector<std::string> names;
    size_t open = message.find('\'');
    while (open != std::string::npos) {
        const size_t close = message.find('\'', open + 1);
        if (close == std::string::npos)
            break;
        names.push_back(message.substr(open + 1, close - open - 1));
        open = message.find('\'', close + 1);
    }
    return names;
}

} // namespace

void refuseClashingNames(const ScriptContext& ctx, const std::vector<std::string>& script,
                         const std::vector<bool>& userCode)
{
    const std::vector<Problem> problems = checkScript(script);
    if (problems.empty())
        return;
    const std::vector<const Setting*> fields = namesInUse(ctx);
    for (const Problem& problem : problems) {
        const auto at = static_cast<size_t>(problem.line - 1);
        if (at < userCode.size() && userCode[at])
            continue;
        for (const std::string& name : quotedNames(problem.message)) {
            const auto field = std::find_if(fields.begin(), fields.end(),
                                            [&name](const Setting* s) { return s->text() == name; });
            if (field == fields.end())
                continue;
            throw SettingRefused((*field)->name(),
                                 "The name " + quotedForMessage(name) + " in " + controlPlace((*field)->def()) +
                                     " clashes with another name of the script (line " +
                                     std::to_string(problem.line) + ": " + problem.message +
                                     "). Choose another name there and generate again.");
        }
    }
}

} // namespace brackwell
