#include "generator/Generation.h"

#include "generator/Generator.h"
#include "model/Catalogue.h"
#include "mods/ProfileColours.h"

namespace brackwell {

std::string copiedMessage(const std::string& notice)
{
    std::string text = kCopiedMessage;
    if (!notice.empty())
        text += "\n\n" + notice;
    return text;
}

Generation generateForUser(Store& store, const std::tm& when)
{
    Generation out;
    CheckedScript checked = generateCheckedScript(store, when);
    settleProfileColours(store);
    out.lines = std::move(checked.lines);
    out.findings = std::move(checked.findings);
    out.script = joinLines(out.lines);
    out.message = copiedMessage(switchesOutOfStepNotice(store));
    return out;
}

} // namespace brackwell
