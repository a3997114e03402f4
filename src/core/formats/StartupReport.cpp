/*
 * Merges the problems of the start into one message: startupReport drops empty and repeated texts
 * through distinctProblems, then counts and lists what is left.
 */
#include "formats/StartupReport.h"

#include <algorithm>

namespace brackwell {

std::vector<std::string> distinctProblems(const std::vector<std::string>& problems)
{
    std::vector<std::string> out;
    for (const std::string& p : problems)
        if (!p.empty() && std::find(out.begin(), out.end(), p) == out.end())
            out.push_back(p);
    return out;
}

std::string startupReport(const std::vector<std::string>& problems)
{
    // Counting comes after the duplicates are gone: "A", "", "B", "A" gives "2 things went wrong"
    // and two items.
    const std::vector<std::string> distinct = distinctProblems(problems);
    if (distinct.empty())
        return {};
    std::string text = distinct.size() == 1 ? "Brackwell started, but one thing went wrong:"
                                            : "Brackwell started, but " + std::to_string(distinct.size()) +
                                                  " things went wrong:";
    for (const std::string& p : distinct)
        text += "\n\n- " + p;
    return text;
}

} // namespace brackwell
