/*
 * Maps text keys to the functions that carry out a front's commands on a Project. runAction finds
 * the key's entry through findAction and calls its function with the ActionInput, from which each
 * entry takes only the fields it needs: `argument`, `file` or `text`. Entries without a function
 * are known keys that runAction refuses, since the front has to carry them out itself. What an
 * action throws reaches the caller of runAction, as nothing here catches it.
 */
#include "front/Actions.h"

#include "base/Text.h"
#include "files/TextFile.h"
#include "store/ExistingScript.h"
#include "store/ModNameList.h"
#include "store/Project.h"
#include "formats/SavedFiles.h"
#include "store/TitleLogo.h"
#include "store/WeaponSlots.h"

#include <algorithm>
#include <stdexcept>

namespace brackwell {

namespace {

using In = const ActionInput&;

// An action that has nothing to tell.
template <class Run>
ActionResult done(Run run)
{
    // Runs at once, before the entry's lambda returns, so the lambdas passed in may capture their
    // parameters by reference.
    run();
    return {};
}

// The option actions share one signature, so one adapter serves them all: it reads the number from
// `argument` and puts the returned ModifyButton in the second member of the result, leaving the
// first empty.
ActionResult options(ModifyButton (*action)(Store&, int), Project& p, In in)
{
    return {{}, action(p.store(), toInt(in.argument))};
}

ExistingPart existingPartNamed(const std::string& name)
{
    if (name == "variables")
        return ExistingPart::Variables;
    if (name == "main")
        return ExistingPart::MainBlock;
    if (name == "combos")
        return ExistingPart::Combos;
    // The match is exact, so "Main" ends here too. It is a logic_error because the name comes from
    // the calling code and not from something the user typed.
    throw std::logic_error("No part of a script is named \"" + name + "\".");
}

} // namespace

const std::vector<Action>& actionTable()
{
    // Built on the first call and constant from then on. Entries use `done` when there is nothing
    // to hand back; loadModSet is the one that fills the first member of the result. In
    // loadModNames the file is read before applyModNameLines is called, so a read that throws
    // leaves the names as they were.
    static const std::vector<Action> actions = {
        {"generate", nullptr},
        {"openModsGuide", nullptr},
        {"openHomePage", nullptr},
        {"copySetupCode", nullptr},
        {"pasteSetupCode", nullptr},
        {"showOrHide", nullptr},
        {"runPreview", nullptr},
        {"restartPreview", nullptr},
        {"clearPreviewSlots", nullptr},
        {"saveButtonLayout", [](Project& p, In in) { return done([&] { saveButtonLayout(p.store(), in.file); }); }},
        {"loadButtonLayout", [](Project& p, In in) { return done([&] { loadButtonLayout(p.store(), in.file); }); }},
        {"moveModUp", [](Project& p, In) { return done([&] { p.mods().moveUp(); }); }},
        {"moveModDown", [](Project& p, In) { return done([&] { p.mods().moveDown(); }); }},
        {"removeMod", [](Project& p, In) { return done([&] { p.mods().removeCurrent(); }); }},
        {"saveModSet", [](Project& p, In in) { return done([&] { saveModSet(p, in.file); }); }},
        {"loadModSet", [](Project& p, In in) { return ActionResult{loadModSet(p, in.file)}; }},
        {"saveLines", [](Project& p, In in) { return done([&] { saveLinesFile(p.store(), in.argument, in.file); }); }},
        {"loadLines", [](Project& p, In in) { return done([&] { loadLinesFile(p.store(), in.argument, in.file); }); }},
        {"loadLogo", [](Project& p, In in) { return done([&] { loadLogoFile(p.store(), in.file); }); }},
        {"restoreModNames", [](Project& p, In) { return done([&] { p.names().restoreDefaults(); }); }},
        {"saveModNames", [](Project& p, In in) { return done([&] { writeLines(in.file, modNameLines(p.store())); }); }},
        {"loadModNames", [](Project& p, In in) { return done([&] { applyModNameLines(p.store(), readLines(in.file)); }); }},
        {"addWeaponStep", [](Project& p, In in) { return done([&] { addWeaponStep(p.store(), toInt(in.argument)); }); }},
        {"resetExistingScript", [](Project& p, In) { return done([&] { resetExistingScript(p.store()); }); }},
        {"sendToSlot", [](Project& p, In in) {
             // Needs two inputs: `argument` holds the slot's number and `text` what goes into it.
             return done([&] { sendToExistingSlot(p.store(), toInt(in.argument), in.text); });
         }},
        {"sendToPart", [](Project& p, In in) {
             return done([&] { setExistingPart(p.store(), existingPartNamed(in.argument), in.text); });
         }},
        {"addOption", [](Project& p, In in) { return options(addOption, p, in); }},
        {"chooseOption", [](Project& p, In in) { return options(chooseOption, p, in); }},
        {"modifyOption", [](Project& p, In in) { return options(modifyOption, p, in); }},
        {"deleteOption", [](Project& p, In in) { return options(deleteOption, p, in); }},
        {"deleteAllOptions", [](Project& p, In in) { return options(deleteAllOptions, p, in); }},
        {"generateMainBlock", [](Project& p, In in) {
             return done([&] { generateMainBlock(p.store(), toInt(in.argument)); });
         }},
        {"saveOptionList", [](Project& p, In in) {
             return done([&] { saveOptionList(p.store(), toInt(in.argument), in.file); });
         }},
        {"loadOptionList", [](Project& p, In in) {
             return done([&] { loadOptionList(p.store(), toInt(in.argument), in.file); });
         }},
    };
    return actions;
}

const Action* findAction(std::string_view key)
{
    const auto& all = actionTable();
    auto it = std::find_if(all.begin(), all.end(), [&](const Action& a) { return a.key == key; });
    // The pointer leads into the static table, so it stays valid after the call and callers may
    // keep it.
    return it == all.end() ? nullptr : &*it;
}

ActionResult runAction(Project& project, std::string_view key, const ActionInput& input)
{
    const Action* action = findAction(key);
    if (!action)
        throw std::logic_error("No action has the key \"" + std::string(key) + "\".");
    // Kept apart from the unknown key above, so that the message shows whether the key is misspelt
    // or was sent here instead of being handled by the front.
    if (!action->run)
        throw std::logic_error("The action \"" + std::string(key) + "\" is the front's own.");
    return action->run(project, input);
}

} // namespace brackwell
