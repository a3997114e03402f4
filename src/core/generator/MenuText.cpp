#include "generator/MenuText.h"

namespace brackwell {

void emitIndented(const ScriptContext& ctx, int indent, std::string_view templ, const Vars& extra)
{
    Vars all = ctx.roles;
    for (const auto& [k, v] : extra)
        all[k] = v;
    const std::string margin(static_cast<size_t>(indent), ' ');
    for (const std::string& line : templateLines(templ))
        ctx.out.line(line.empty() ? line : margin + substitute(line, all));
}

} // namespace brackwell
