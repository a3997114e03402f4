#include "generator/Generation.h"

#include "generator/Generator.h"
#include "model/Catalogue.h"
#include "mods/ProfileColours.h"

namespace brackwell {

namespace {

// How many of the check's findings the confirmation lists.
constexpr size_t kProblemsShown = 10;

} // namespace

std::string copiedMessage(const std::string& notice, const std::vector<Problem>& problems)
{
    std::string text = kCopiedMessage;
    if (!notice.empty())
        text += "\n\n" + notice;
    if (problems.empty())
        return text;
    text += "\n\nThe script check found " + std::to_string(problems.size()) + " problem(s):";
    for (size_t i = 0; i < problems.size() && i < kProblemsShown; ++i)
        text += "\nline " + std::to_string(problems[i].line) + ": " + problems[i].message;
    if (problems.size() > kProblemsShown)
        text += "\n...";
    return text;
}

Generation generateForUser(Store& store, const std::tm& when)
{
    Generation out;
    out.lines = generateScript(store, when);
    settleProfileColours(store);
    out.script = joinLines(out.lines);
    out.problems = checkScript(out.lines);
    out.message = copiedMessage(switchesOutOfStepNotice(store), out.problems);
    return out;
}

} // namespace brackwell
