/*
 * Turns one generation into everything the user receives. The script is written and checked first,
 * and the profile colours are settled only afterwards, so they take effect in the next script, not
 * this one. The closing message then gathers the notices drawn from the store.
 */
#include "generator/Generation.h"

#include "description/Catalogue.h"
#include "generator/Generator.h"
#include "generator/SlotLayout.h"
#include "mods/AntiRecoil.h"
#include "store/SelectedMods.h"

namespace brackwell {

std::string copiedMessage(const std::vector<std::string>& notices)
{
    std::string text = kCopiedMessage;
    for (const std::string& notice : notices)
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
    // Joined from out.lines, because checked.lines has been moved from.
    out.script = joinLines(out.lines);
    out.layoutMark = checked.layoutMark;
    out.message = copiedMessage({slotLayoutNotice(store, out.layoutMark), switchesOutOfStepNotice(store)});
    return out;
}

} // namespace brackwell
