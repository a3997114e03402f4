#pragma once
#include "check/ScriptCheck.h"

#include <string>
#include <vector>

namespace brackwell {

class Setting;
struct ScriptContext;

// A name typed into a field (a button role, a toggle or value variable, a
// flag) can clash with another name of the script: another field's, one the
// script declares itself. The check of the finished script finds the clash,
// and the field that holds the name is refused with the check's finding.
class NameClashes {
public:
    explicit NameClashes(const ScriptContext& ctx);

    // A problem at a line the generator wrote: throws the refusal of the
    // field, or of the existing script's button slot, whose name explains it.
    // Problems that no such name explains are left to the caller.
    void refuseAtWrittenLine(const Problem& problem, const std::string& told) const;

    // A problem at a line of the user's own code (`place`: "User MOD 56, main
    // code, line 3"): a button role written with its usual name where this
    // project names it otherwise (the switchable in-game layout renames them)
    // is refused with the name to write.
    void refuseOldRoleName(const Problem& problem, const std::string& setting, int line,
                           const std::string& place) const;

private:
    void refuseExistingSlot(const std::string& name, const std::string& told) const;
    void refuseHolders(const std::string& name, const std::string& told) const;

    const ScriptContext& ctx_;
    std::vector<const Setting*> fields_;
};

} // namespace brackwell
